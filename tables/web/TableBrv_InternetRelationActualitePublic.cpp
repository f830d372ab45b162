#include "tables/web/TableBrv_InternetRelationActualitePublic.h"

#include "tables/web/TableBrv_InternetInfosDiverses.h"

TLX_CLASS_IMPL(TXiInternetRelationActualitePublic_Base)
TLX_CLASS_IMPL(TXiInternetRelationActualitePublic)

TXiInternetRelationActualitePublic_Base::TXiInternetRelationActualitePublic_Base(
    TXiClientServeur_* AClasses, TXiClientServeur_* AEleves, TXiClientServeur_* AGroupes,
    TXiClientServeur_* AInspecteurs, TXiInternetInfosDiverses* AInfos, TXiClientServeur_* AMaitresDeStage,
    TXiClientServeur_* APersonnels, TXiClientServeur_* AProfesseurs, TXiClientServeur_* AResponsables)
    : FClasses(AClasses), FEleves(AEleves), FGroupes(AGroupes), FInspecteurs(AInspecteurs), FInfos(AInfos),
      FMaitresDeStage(AMaitresDeStage), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FResponsables(AResponsables) {
    IndexActualitePublic = DeclarerIndex(true, {u"NumeroInternetActualite", u"GenrePublic", u"NumeroPublic"});
    IndexPublicActualite =
        DeclarerIndex(false, {u"GenrePublic", u"NumeroPublic", u"NumeroInternetActualite"});
    IndexGenrePublic = DeclarerIndex(false, {u"GenrePublic"});
    IndexActualite = DeclarerIndex(false, {u"NumeroInternetActualite"});
}

void TXiInternetRelationActualitePublic_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FInfos) DeclarerReferencement(u"NumeroInternetActualite", FInfos, false);
    DeclarerReferencementParGenre<TypeGenreInternetPublic>(u"NumeroPublic", u"GenrePublic", false);
}

uint32_t TXiInternetRelationActualitePublic::RelationDe(uint32_t AActualite, uint32_t APublic,
                                                        TypeGenreInternetPublic AGenre) {
    TypeInternetRelationActualitePublic cle{};
    cle.NumeroInternetActualite = AActualite;
    cle.GenrePublic = AGenre;
    cle.NumeroPublic = APublic;
    return IndexActualitePublic->Chercher(cle);
}

std::vector<uint32_t>
TXiInternetRelationActualitePublic::NumerosRelationsDuPublic(uint32_t APublic,
                                                             TypeGenreInternetPublic AGenre) {
    TypeInternetRelationActualitePublic cle{};
    cle.GenrePublic = AGenre;
    cle.NumeroPublic = APublic;
    return IndexPublicActualite->NumerosCorrespondants(cle, 2);
}
