#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"

#include "tables/meetings/TableBrv_SessionRencontre.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiDisponibiliteRencontre_Base)
TLX_CLASS_IMPL(TXiDisponibiliteRencontre)

TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base(TXiProfesseur* AProfesseurs,
                                                               TXiRencontre* ARencontres,
                                                               TXiResponsable* AResponsables,
                                                               TXiSessionRencontre* ASessions)
    : FProfesseurs(AProfesseurs), FRencontres(ARencontres), FResponsables(AResponsables),
      FSessions(ASessions) {
    IndexSessionGenreElement =
        DeclarerIndex(true, {u"NumeroSessionRencontre", u"GenreElement", u"NumeroElement"});
    IndexGenreElementSession =
        DeclarerIndex(false, {u"GenreElement", u"NumeroElement", u"NumeroSessionRencontre"});
}

void TXiDisponibiliteRencontre_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FSessions) DeclarerReferencement(u"NumeroSessionRencontre", FSessions, false);
    DeclarerReferencementParGenre<TypeGenreRencontre>(u"NumeroElement", u"GenreElement", false);
}

uint32_t TXiDisponibiliteRencontre::DisponibiliteDe(uint32_t ASession, TypeGenreRencontre AGenre,
                                                    uint32_t AElement) {
    TypeDisponibiliteRencontre cle{};
    cle.NumeroSessionRencontre = ASession;
    cle.GenreElement = AGenre;
    cle.NumeroElement = AElement;
    return IndexSessionGenreElement->Chercher(cle);
}

std::vector<uint32_t> TXiDisponibiliteRencontre::DisponibilitesDeLElement(uint32_t AElement,
                                                                          TypeGenreRencontre AGenre) {
    TypeDisponibiliteRencontre cle{};
    cle.GenreElement = AGenre;
    cle.NumeroElement = AElement;
    return IndexGenreElementSession->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiDisponibiliteRencontre::DisponibilitesDuResponsable(uint32_t AResponsable) {
    std::vector<uint32_t> numeros = DisponibilitesDeLElement(AResponsable, GR_Responsable);
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}
