#include "tables/messaging/TableBrv_SMSEnvoye.h"

TLX_CLASS_IMPL(TXiSMSEnvoye)

void TXiSMSEnvoye::DeclarerReferencements() {
    TXiSMSEnvoyeCP::DeclarerReferencements();
    DeclarerReferencementParGenre<TypeGenreIndividuMessage>(u"NumeroDestinataire", u"_GenreDestinataire",
                                                            true);
    DeclarerReferencementParGenre<TypeGenreIndividuMessage>(u"NumeroCible", u"_GenreCible", true);
}

std::vector<uint32_t> TXiSMSEnvoye::NumerosSMSEnvoyesADestinataire(uint32_t ADestinataire,
                                                                   TypeGenreIndividuMessage AGenre) {
    return TXiSMSEnvoyeCP::NumerosSMSEnvoyesADestinataire(ADestinataire,
                                                          GenreIndividuMessageEnEntier(AGenre));
}

std::vector<uint32_t> TXiSMSEnvoye::NumerosSMSEnvoyesSurCible(uint32_t ACible,
                                                              TypeGenreIndividuMessage AGenre) {
    return TXiSMSEnvoyeCP::NumerosSMSEnvoyesSurCible(ACible, GenreIndividuMessageEnEntier(AGenre));
}

TypeGenreIndividuMessage TXiSMSEnvoye::GenreDestinataire(const TypeSMSEnvoyeCP& ASMS) {
    return TypeGenreIndividuMessage(
        OrdinalDEnumere(ASMS._GenreDestinataire, TypeInfo<TypeGenreIndividuMessage>()));
}

TypeGenreIndividuMessage TXiSMSEnvoye::GenreCible(const TypeSMSEnvoyeCP& ASMS) {
    return TypeGenreIndividuMessage(OrdinalDEnumere(ASMS._GenreCible, TypeInfo<TypeGenreIndividuMessage>()));
}
