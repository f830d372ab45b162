#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"

#include "tables/web/TableBrv_InternetEvenement.h"

TLX_CLASS_IMPL(TXiInternetRelationEvenementPublic_Base)
TLX_CLASS_IMPL(TXiInternetRelationEvenementPublic)

TXiInternetRelationEvenementPublic_Base::TXiInternetRelationEvenementPublic_Base(
    TXiClientServeur_* AClasses, TXiClientServeur_* AGroupes, TXiClientServeur_* AInspecteurs,
    TXiInternetEvenement* AEvenements, TXiClientServeur_* APersonnels, TXiClientServeur_* AProfesseurs)
    : FClasses(AClasses), FGroupes(AGroupes), FInspecteurs(AInspecteurs), FEvenements(AEvenements),
      FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    IndexEvenementPublic = DeclarerIndex(true, {u"NumeroInternetEvenement", u"GenrePublic", u"NumeroPublic"});
    IndexPublicEvenement =
        DeclarerIndex(false, {u"GenrePublic", u"NumeroPublic", u"NumeroInternetEvenement"});
}

void TXiInternetRelationEvenementPublic_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEvenements) DeclarerReferencement(u"NumeroInternetEvenement", FEvenements, false);
    DeclarerReferencementParGenre<TypeGenreInternetPublic>(u"NumeroPublic", u"GenrePublic", false);
}

std::vector<uint32_t>
TXiInternetRelationEvenementPublic::NumerosRelationsDuPublic(uint32_t APublic,
                                                             TypeGenreInternetPublic AGenre) {
    TypeInternetRelationEvenementPublic cle{};
    cle.GenrePublic = AGenre;
    cle.NumeroPublic = APublic;
    return IndexPublicEvenement->NumerosCorrespondants(cle, 2);
}
