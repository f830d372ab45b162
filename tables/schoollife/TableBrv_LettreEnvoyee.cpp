#include "tables/schoollife/TableBrv_LettreEnvoyee.h"

TLX_CLASS_IMPL(TXiLettreEnvoyee)

void TXiLettreEnvoyee::DeclarerReferencements() {
    TXiLettreEnvoyeeCP::DeclarerReferencements();
    DeclarerReferencementParGenre<TypeGenreIndividuMessage>(u"NumeroDestinataire", u"_GenreDestinataire", true);
    DeclarerReferencementParGenre<TypeGenreIndividuMessage>(u"NumeroCible", u"_GenreCible", true);
}

std::vector<uint32_t> TXiLettreEnvoyee::LettresDuDestinataire(uint32_t ADestinataire,
                                                              TypeGenreIndividuMessage AGenre) {
    return TXiLettreEnvoyeeCP::LettresDuDestinataire(ADestinataire, GenreIndividuMessageEnEntier(AGenre));
}

std::vector<uint32_t> TXiLettreEnvoyee::LettresDeLaCible(uint32_t ACible, TypeGenreIndividuMessage AGenre) {
    return TXiLettreEnvoyeeCP::LettresDeLaCible(ACible, GenreIndividuMessageEnEntier(AGenre));
}
