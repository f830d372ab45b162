#include "tables/web/TableBrv_InternetInfosDiverses.h"

#include "tables/web/TableBrv_InternetCategorie.h"
#include "tables/web/TableBrv_InternetEnumere.h"

TLX_CLASS_IMPL(TXiInternetInfosDiverses_Base)
TLX_CLASS_IMPL(TXiInternetInfosDiverses)

TXiInternetInfosDiverses_Base::TXiInternetInfosDiverses_Base(TXiInternetCategorie* ACategories,
                                                             TXiInternetEnumere* AEnumeres,
                                                             TXiClientServeur_* APersonnels,
                                                             TXiClientServeur_* AProfesseurs)
    : FCategories(ACategories), FEnumeres(AEnumeres), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    IndexEnumere = DeclarerIndex(false, {u"NumeroEnumere"});
    IndexTitre = DeclarerIndex(true, {u"Titre"});
    IndexPublication = DeclarerIndex(false, {u"DateDePublicationDebut", u"DateDePublicationFin"});
    IndexCategorie = DeclarerIndex(false, {u"NumeroCategorie"});
    IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiInternetInfosDiverses_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCategories) DeclarerReferencement(u"NumeroCategorie", FCategories, false);
    if (FEnumeres) DeclarerReferencement(u"NumeroEnumere", FEnumeres, true);
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", true);
}

uint32_t TXiInternetInfosDiverses::InfoDeTitre(const String& ATitre) {
    TypeInternetInfosDiverses cle{};
    cle.Titre = ATitre;
    return IndexTitre->Chercher(cle);
}

std::vector<uint32_t> TXiInternetInfosDiverses::NumerosInfosDeLIndividu(uint32_t AIndividu,
                                                                        TypeGenreIndividu AGenre) {
    TypeInternetInfosDiverses cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return IndexIndividu->NumerosCorrespondants(cle, 2);
}
