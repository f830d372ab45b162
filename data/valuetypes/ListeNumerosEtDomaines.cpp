#include "data/valuetypes/ListeNumerosEtDomaines.h"

void TypeListeNumerosEtDomaines::Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences) {
    if (size_t(FNbItems) >= FItems.size()) FItems.resize(FItems.size() + (FNbItems < 29 ? 10 : 100));
    FItems[size_t(FNbItems++)] = {ANumero, ADomaine, ANbOccurrences};
}
