#include "storage/Type_OptionVisibiliteMessage.h"

uint32_t
TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AValeur) {
    return AValeur.Data()[0];
}

TypeOptionsVisibiliteMessage TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(uint32_t AValeur) {
    TypeOptionsVisibiliteMessage ensemble;
    ensemble.Data()[0] = uint8_t(AValeur & 0xFF);
    return ensemble;
}
