// The history of past years and its lists of past pupils, teachers, staff and classes: the
// tables the genres designate, the checks that tie entries to what they name, the searches by
// year with and without child entries, and the tolerant searches by name.

#include "data/xi/SetupBaseXi.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosHisto = std::vector<uint32_t>;
constexpr uint32_t ToutesAnnees = TXiHistorique::ToutesLesAnnees;

class Historique : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
        for (auto p = B->XiNiveau()->GetEnumerator(); p.Suivant();) {
            FNiveau = p.Numero();
            break;
        }
        ASSERT_NE(FNiveau, 0u);
    }

    uint32_t ElevePasse(const String& ANom, double ANaissance = 36000) {
        TypeEleveHistorique e{0, ANom, u"Jean", TDateTime(ANaissance), u""};
        return B->XiEleveHistorique()->CreerArticle(e);
    }
    uint32_t ClassePassee(const String& ANom) {
        TypeClasseHistorique c{0, ANom, FNiveau};
        return B->XiClasseHistorique()->CreerArticle(c);
    }
    uint32_t ProfesseurPasse(const String& ANom, const String& APrenom = u"Anne") {
        TypeProfesseurHistorique p{0, ANom, APrenom, 0};
        return B->XiProfesseurHistorique()->CreerArticle(p);
    }
    uint32_t EleveCourant(const String& ANom) {
        TypeAuthentifiant login = B->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, GAut_Brivel);
        login.Login.DeChaine(Format(u"histo%d", int32_t(++FLogins)));
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.NumeroAuthentifiant = B->XiAuthentifiant()->CreerArticle(login);
        TypeAuthentifiant ent = B->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, GAut_ENT);
        ent.Login.DeChaine(Format(u"histo%d", int32_t(++FLogins)));
        e.NumeroAuthentifiantENT = B->XiAuthentifiant()->CreerArticle(ent);
        return B->XiEleve()->CreerArticle(e);
    }
    // A history entry of a past pupil in a past class; a father unless APere (a number) is given.
    TypeHistorique Entree(uint32_t AAnnee, uint32_t AEleve, uint32_t AClasse, uint32_t APere = 0) {
        TypeHistorique h;
        B->XiHistorique()->InitialiserArticle(&h);
        h.Annee = AAnnee;
        h.GenreEleveHistorique = EH_EleveHistorique;
        h.NumeroEleve = AEleve;
        h.GenreClasseHistorique = CH_ClasseHistorique;
        h.NumeroClasse = AClasse;
        h.NumeroNiveau = FNiveau;
        h.EstPere = APere == 0;
        if (APere) {
            h.IdentHistoriquePere = Ident(APere);
            // A child differs from its father by its teacher.
            h.NumeroProfesseur = FProfesseurFils;
            h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
        }
        return h;
    }
    uint32_t Creer(TypeHistorique AEntree) { return B->XiHistorique()->CreerArticle(AEntree); }
    uint32_t Ident(uint32_t ANumero) {
        TypeHistorique h;
        B->XiHistorique()->LireArticle(ANumero, h);
        return h.Ident;
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    uint32_t FNiveau = 0;
    uint32_t FProfesseurFils = 0;
    uint32_t FLogins = 0;
};

TEST_F(Historique, GenresDesignateTheCurrentAndThePastTables) {
    TAssocParGenreValeurEtTable* genres = B->AssocGenre();
    EXPECT_EQ(genres->TableDuGenre(TypeInfo<TypeGenreEleveHistorique>(), EH_Eleve), B->XiEleve());
    EXPECT_EQ(genres->TableDuGenre(TypeInfo<TypeGenreEleveHistorique>(), EH_EleveHistorique),
              B->XiEleveHistorique());
    EXPECT_EQ(genres->TableDuGenre(TypeInfo<TypeGenreProfesseurHistorique>(), PH_Professeur), B->XiProfesseur());
    EXPECT_EQ(genres->TableDuGenre(TypeInfo<TypeGenreProfesseurHistorique>(), PH_ProfesseurHistorique),
              B->XiProfesseurHistorique());
    EXPECT_EQ(genres->TableDuGenre(TypeInfo<TypeGenreClasseHistorique>(), CH_Classe), B->XiClasse());
    EXPECT_EQ(genres->TableDuGenre(TypeInfo<TypeGenreClasseHistorique>(), CH_ClasseHistorique),
              B->XiClasseHistorique());
}

TEST_F(Historique, EntriesAndListsAreCheckedAgainstWhatTheyName) {
    const uint32_t eleve = ElevePasse(u"Durand");
    const uint32_t classe = ClassePassee(u"3A");
    const uint32_t prof = ProfesseurPasse(u"Martin");
    const uint32_t pere = Creer(Entree(2020, eleve, classe));
    FProfesseurFils = prof;
    Creer(Entree(2020, eleve, classe, pere));

    enum TypeIssue { Accepte, ReferenceRefusee, CleRefusee, SuppressionRefusee };
    struct TCas {
        const char* Cas;
        std::function<void()> Action;
        TypeIssue Issue;
    };
    const TCas cas[] = {
        {"an entry without pupil",
         [&] {
             TypeHistorique h = Entree(2021, eleve, classe);
             h.NumeroEleve = 0;
             Creer(h);
         },
         ReferenceRefusee},
        {"a missing past pupil", [&] { Creer(Entree(2021, eleve + 10, classe)); }, ReferenceRefusee},
        {"a past pupil's number as a current pupil",
         [&] {
             TypeHistorique h = Entree(2021, eleve, classe);
             h.GenreEleveHistorique = EH_Eleve;
             Creer(h);
         },
         ReferenceRefusee},
        {"a missing past class", [&] { Creer(Entree(2021, eleve, classe + 10)); }, ReferenceRefusee},
        {"a missing past teacher",
         [&] {
             TypeHistorique h = Entree(2021, eleve, classe);
             h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
             h.NumeroProfesseur = prof + 10;
             Creer(h);
         },
         ReferenceRefusee},
        {"an entry without class or teacher", [&] { Creer(Entree(2021, eleve, 0)); }, Accepte},
        {"a past class without level",
         [&] {
             TypeClasseHistorique c{0, u"4B", 0};
             B->XiClasseHistorique()->CreerArticle(c);
         },
         ReferenceRefusee},
        {"a past class with a missing level",
         [&] {
             TypeClasseHistorique c{0, u"4B", FNiveau + 1000};
             B->XiClasseHistorique()->CreerArticle(c);
         },
         ReferenceRefusee},
        {"a second entry with the same key", [&] { Creer(Entree(2020, eleve, classe)); }, CleRefusee},
        {"a second past pupil of the same identity", [&] { ElevePasse(u"Durand"); }, CleRefusee},
        {"a past pupil of the same names born another day", [&] { ElevePasse(u"Durand", 36001); }, Accepte},
        {"a second past teacher of the same names", [&] { ProfesseurPasse(u"Martin"); }, CleRefusee},
        {"a second past staff member of the same names",
         [&] {
             TypePersonnelHistorique p{0, u"Petit", u"Paul", 0, 0};
             B->XiPersonnelHistorique()->CreerArticle(p);
             B->XiPersonnelHistorique()->CreerArticle(p);
         },
         CleRefusee},
        {"a second past class of the same name", [&] { ClassePassee(u"3A"); }, CleRefusee},
        {"deleting a father with a child", [&] { B->XiHistorique()->Supprimer(pere); }, SuppressionRefusee},
        {"deleting a named past pupil", [&] { B->XiEleveHistorique()->Supprimer(eleve); }, SuppressionRefusee},
        {"deleting a named past class", [&] { B->XiClasseHistorique()->Supprimer(classe); }, SuppressionRefusee},
        {"deleting a named past teacher", [&] { B->XiProfesseurHistorique()->Supprimer(prof); },
         SuppressionRefusee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        switch (c.Issue) {
        case Accepte:
            EXPECT_NO_THROW(c.Action());
            break;
        case ReferenceRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementInvalide);
            break;
        case CleRefusee:
            EXPECT_THROW(c.Action(), EExceptionCreationImpossible);
            break;
        case SuppressionRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementArticleSurSuppression);
            break;
        }
    }
}

TEST_F(Historique, SearchesByYearWithAndWithoutChildren) {
    TXiHistorique& histo = *B->XiHistorique();
    const uint32_t durand = ElevePasse(u"Durand");
    const uint32_t autre = ElevePasse(u"Bernard");
    const uint32_t courant = EleveCourant(u"Lefebvre");
    ASSERT_EQ(courant, durand); // a current and a past pupil of the same number
    const uint32_t troisA = ClassePassee(u"3A");
    FProfesseurFils = ProfesseurPasse(u"Martin");

    // Made out of year order, so that the order of the answers is the index's.
    const uint32_t e2020 = Creer(Entree(2020, durand, troisA));
    const uint32_t e2021 = Creer(Entree(2021, durand, troisA));
    const uint32_t e2019 = Creer(Entree(2019, durand, troisA));
    const uint32_t fils2020 = Creer(Entree(2020, durand, troisA, e2020));
    const uint32_t autre2020 = Creer(Entree(2020, autre, troisA));
    TypeHistorique h = Entree(2020, courant, troisA);
    h.GenreEleveHistorique = EH_Eleve;
    const uint32_t courant2020 = Creer(h);

    struct TCasEleve {
        TypeGenreEleveHistorique Genre;
        uint32_t Eleve;
        uint32_t Annee;
        bool AvecFils;
        TNumerosHisto Attendu;
    };
    const TCasEleve casEleves[] = {
        {EH_EleveHistorique, durand, ToutesAnnees, false, {e2021, e2020, e2019}},
        {EH_EleveHistorique, durand, ToutesAnnees, true, {e2021, e2020, fils2020, e2019}},
        {EH_EleveHistorique, durand, 2020, false, {e2020}},
        {EH_EleveHistorique, durand, 2020, true, {e2020, fils2020}},
        {EH_EleveHistorique, durand, 2018, true, {}},
        {EH_EleveHistorique, durand, 2022, true, {}},
        {EH_EleveHistorique, autre, ToutesAnnees, true, {autre2020}},
        {EH_Eleve, durand, ToutesAnnees, true, {courant2020}},
        {EH_Eleve, durand, 2019, true, {}},
    };
    for (const auto& c : casEleves) {
        SCOPED_TRACE(testing::Message() << int(c.Genre) << " " << c.Eleve << " " << c.Annee << " " << c.AvecFils);
        EXPECT_EQ(histo.NumerosHistoriquesDeLEleve(c.Genre, c.Eleve, c.Annee, c.AvecFils), c.Attendu);
    }

    struct TCasClasse {
        uint32_t Annee;
        bool AvecFils;
        TNumerosHisto Attendu;
    };
    const TCasClasse casClasses[] = {
        {ToutesAnnees, false, {e2019, e2020, autre2020, courant2020, e2021}},
        {2020, false, {e2020, autre2020, courant2020}},
        {2020, true, {e2020, fils2020, autre2020, courant2020}},
        {2021, false, {e2021}},
        {2022, true, {}},
    };
    for (const auto& c : casClasses) {
        SCOPED_TRACE(testing::Message() << c.Annee << " " << c.AvecFils);
        EXPECT_EQ(histo.NumerosHistoriquesDeLaClasseParAnnee(CH_ClasseHistorique, troisA, c.Annee, c.AvecFils),
                  c.Attendu);
    }
    EXPECT_EQ(histo.NumerosHistoriquesDeLaClasseParAnnee(CH_Classe, troisA, ToutesAnnees, true), TNumerosHisto{});
    EXPECT_EQ(histo.NumerosHistoriquesDeLaClasse(troisA, CH_ClasseHistorique).size(), 6u);
    EXPECT_EQ(histo.NumerosHistoriquesDuProfesseur(FProfesseurFils, PH_ProfesseurHistorique),
              TNumerosHisto{fils2020});
    EXPECT_EQ(histo.NumerosHistoriquesDuProfesseur(FProfesseurFils, PH_Professeur), TNumerosHisto{});
    EXPECT_EQ(histo.NumerosHistoriquesDuNiveau(FNiveau).size(), 6u);

    // The key tells a current pupil from a past one of the same number.
    const auto chercher = [&](TypeGenreEleveHistorique AGenre) {
        return histo.ChercherHistorique(2020, FNiveau, AGenre, durand, 0, 0, PH_Professeur, 0, CH_ClasseHistorique,
                                        troisA);
    };
    EXPECT_EQ(chercher(EH_EleveHistorique), e2020);
    EXPECT_EQ(chercher(EH_Eleve), courant2020);
    EXPECT_EQ(histo.ChercherHistorique(2020, FNiveau, EH_Eleve, durand, 0, 0, PH_Professeur, 0, CH_Classe, troisA),
              0u);

    // Children: only those of the father, the father itself left out.
    EXPECT_EQ(histo.NumerosHistoriquesFils(e2020), TNumerosHisto{fils2020});
    EXPECT_EQ(histo.NumerosHistoriquesFils(e2019), TNumerosHisto{});
    EXPECT_THROW(histo.NumerosHistoriquesFils(courant2020 + 100), EExceptionArticleInexistant);
}

TEST_F(Historique, ListsAreSearchedByNameExactlyOrTolerantly) {
    TXiClasseHistorique& classes = *B->XiClasseHistorique();
    const uint32_t premiere = ClassePassee(u"Premiere S");
    EXPECT_EQ(classes.ChercherParNom(u"Premiere S"), premiere);
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"Première S", true), premiere);
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"PREMIÈRE S", true), premiere);
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"Première S ", true), 0u); // blanks count
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"Première T", true), 0u);
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"Zèbre", true), 0u); // nothing at or after the key

    // The key is the name's closest ASCII form: an accented first letter does not put the
    // walk before the names of another letter (a key of "?" would start it at Atelier). Only
    // the first row at or after the key is looked at: a name holding more words behind it is
    // not that row.
    const uint32_t eleve = ClassePassee(u"Eleves");
    ClassePassee(u"Atelier");
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"Élèves", true), eleve);
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"ÉLÈVES", true), eleve);
    ClassePassee(u"Ecole A");
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"École", true), 0u);

    // A name with the other apostrophe (typographic as pasted, plain as typed) is the same.
    const uint32_t ulysse = ClassePassee(u"4e d'Ulysse");
    const uint32_t oreal = ClassePassee(u"Seconde L\u2019Oréal");
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"4e d\u2019Ulysse", true), ulysse);
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"4E D\u2019ULYSSE", true), ulysse);
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"Seconde L'Oréal", true), oreal);
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"seconde l'oreal", true), oreal);
    // Another name with a typographic apostrophe at that place sorts before it: still found.
    ClassePassee(u"Seconde L\u2019Abbaye");
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"Seconde L\u2019Oréal", true), oreal);
    EXPECT_EQ(classes.ChercherParNomAvecTolerance(u"SECONDE L\u2019OREAL", true), oreal);

    TXiProfesseurHistorique& profs = *B->XiProfesseurHistorique();
    const uint32_t martin = ProfesseurPasse(u"Martin", u"Helene");
    EXPECT_EQ(profs.ChercherParNomEtPrenom(u"Martin", u"Helene"), martin);
    EXPECT_EQ(profs.ChercherParNom(u"Martin", u"Hélène", true), martin);
    EXPECT_EQ(profs.ChercherParNom(u"Martin", u"Hélène", false), profs.ChercherParNomEtPrenom(u"Martin", u"Hélène"));
    EXPECT_EQ(profs.ChercherParNom(u"Martin", u"Helena", true), 0u);
    const uint32_t ndiaye = ProfesseurPasse(u"N'Diaye", u"Awa");
    EXPECT_EQ(profs.ChercherParNom(u"N\u2019DIAYE", u"awa", true), ndiaye);

    TypeEleveHistorique e{0, u"Durand", u"Léa", TDateTime(36000), u"123456789AB"};
    const uint32_t lea = B->XiEleveHistorique()->CreerArticle(e);
    EXPECT_EQ(B->XiEleveHistorique()->ChercherParIdentite(u"Durand", u"Léa", TDateTime(36000)), lea);
    EXPECT_EQ(B->XiEleveHistorique()->ChercherParIdentite(u"Durand", u"Léa", TDateTime(36001)), 0u);

    TypePersonnelHistorique p{0, u"Petit", u"Paul", 0, 0};
    const uint32_t petit = B->XiPersonnelHistorique()->CreerArticle(p);
    EXPECT_EQ(B->XiPersonnelHistorique()->ChercherParNomEtPrenom(u"Petit", u"Paul"), petit);
    EXPECT_EQ(B->XiPersonnelHistorique()->ChercherParNomEtPrenom(u"Petit", u"Pierre"), 0u);
}

} // namespace
