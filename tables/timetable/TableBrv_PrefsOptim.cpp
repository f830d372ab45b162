#include "tables/timetable/TableBrv_PrefsOptim.h"

TLX_CLASS_IMPL(TXiPrefsOptim_Base)
TLX_CLASS_IMPL(TXiPrefsOptim)

TXiPrefsOptim_Base::TXiPrefsOptim_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FProfesseurs(AProfesseurs) {
    IndexRessource = DeclarerIndex(true, {u"GenreRessource", u"NumeroRessource"});
}

void TXiPrefsOptim_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencementParGenre<TypeGenreRessource>(u"NumeroRessource", u"GenreRessource", false);
}

void TXiPrefsOptim::RemplirArticleDefaut(TypePrefsOptim& ARecord) {
    TXiPrefsOptim_Base::RemplirArticleDefaut(ARecord);
    ARecord.GenreRessource = Professeur;
    ARecord.Preference = paoAucune;
    ARecord.NbTrous = NbTrousParDefaut;
}

std::vector<uint32_t> TXiPrefsOptim::PrefsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) {
    TypePrefsOptim cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return IndexRessource->NumerosCorrespondants(cle, 2);
}

void TXiPrefsOptim::PreferencesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, TypePrefsOptim& APrefs) {
    RemplirArticleDefaut(APrefs);
    APrefs.GenreRessource = AGenre;
    APrefs.NumeroRessource = ARessource;
    if (const uint32_t numero = IndexRessource->Chercher(APrefs)) LireArticle(numero, APrefs);
}
