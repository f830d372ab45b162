#include "tables/web/TableBrv_InternetEvenement.h"

TLX_CLASS_IMPL(TXiInternetEvenement_Base)
TLX_CLASS_IMPL(TXiInternetEvenement)

TXiInternetEvenement_Base::TXiInternetEvenement_Base(TXiClientServeur_* AInspecteurs,
                                                     TXiClientServeur_* APersonnels,
                                                     TXiClientServeur_* AProfesseurs)
    : FInspecteurs(AInspecteurs), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    IndexDebut = DeclarerIndex(false, {u"DateDeDebut"});
    IndexGenreDebut = DeclarerIndex(false, {u"Genre", u"DateDeDebut"});
    IndexSession = DeclarerIndex(false, {u"IdentTlxSession"});
    IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiInternetEvenement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", true);
}

std::vector<uint32_t> TXiInternetEvenement::NumerosEvenementsDeLIndividu(uint32_t AIndividu,
                                                                         TypeGenreIndividu AGenre) {
    TypeInternetEvenement cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return IndexIndividu->NumerosCorrespondants(cle, 2);
}

uint32_t TXiInternetEvenement::EvenementDeSession(uint32_t AIdentSession) {
    if (AIdentSession == 0) return 0;
    TypeInternetEvenement cle{};
    cle.IdentTlxSession = AIdentSession;
    return IndexSession->ChercherPremier(cle, 1);
}
