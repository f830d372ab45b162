// The timetable fields read from text: class designations, alternations, weightings (also in
// sixtieths), structures and sites, the mobile-phone export and the columns inserted into a view, each a table of cells with what the field holds or its refusal.

#include "exchange/timetable/ChampExportPortable.h"
#include "exchange/timetable/ChampImportAlternanceTlx.h"
#include "exchange/timetable/ChampImportClasseTlx.h"
#include "exchange/timetable/ChampImportPonderationTlx.h"
#include "exchange/timetable/ChampImportResponsable.h"
#include "exchange/timetable/ChampImportSitesTlx.h"
#include "exchange/timetable/ChampImportStructuresTlx.h"
#include "exchange/timetable/UtilitaireImport.h"

#include <gtest/gtest.h>

TEST(ChampsTlx, DesignationDeClasse) {
    struct Cas {
        const char16_t* Cellule;
        const char16_t *Classe, *Partition, *Partie;
        TypeGenreRessource Genre;
        bool Renseignee;
    } cas[] = {
        {u"6A", u"6A", u"", u"", Classe, true},
        {u" <6A> ", u"6A", u"", u"", Classe, true},
        {u"<6A> <P1>", u"6A", u"P1", u"", PartieDivision, true},
        {u"<6A> <Langues> Allemand", u"6A", u"Langues", u"Allemand", PartieDivision, true},
        {u"<6A> Allemand", u"6A", u"", u"Allemand", Classe, true},
        {u"<6A", u"<6A", u"", u"", Classe, true},
        {u"<>", u"", u"", u"", Classe, false},
    };
    for (const Cas& c : cas) {
        TChampImportClasseTlx champ(u"CLASSE", false);
        champ.InitialiserValeur();
        // Auto-corrected: surrounding blanks are dropped rather than refused.
        champ.SetFrom(c.Cellule, nullptr, true);
        const std::string t = ToUtf8(c.Cellule);
        EXPECT_EQ(champ.FClasse, c.Classe) << t;
        EXPECT_EQ(champ.FPartition, c.Partition) << t;
        EXPECT_EQ(champ.FPartie, c.Partie) << t;
        EXPECT_EQ(champ.FGenre, c.Genre) << t;
        EXPECT_EQ(champ.ValeurEstRenseignee(), c.Renseignee) << t;
    }
}

TEST(ChampsTlx, AlternanceDansUneAnneeDe36Semaines) {
    struct Cas {
        const char16_t* Cellule;
        bool Valide;
        const char16_t* Code;
        int32_t Numerateur;
    } cas[] = {
        {u"Q1 (18/36)", true, u"Q1", 18},  {u"Q1 (18/35)", false, u"Q1", 18}, {u"ABCD", false, u"ABCD", 36},
        {u"Q1", true, u"Q1", 36},          {u"9", true, u"9", 9},             {u"40", true, u"40", 36},
        {u"Q1 (0/36)", false, u"Q1", 0},   {u"Q1 (18/36) x", false, u"Q1", 18}, {u"Q1 (18", false, u"Q1", 36},
        {u"Q1 (18/36", false, u"Q1", 36},
    };
    for (const Cas& c : cas) {
        TChampImportAlternanceTlx champ(u"ALTERNANCE", false, 36);
        champ.InitialiserValeur();
        const std::string t = ToUtf8(c.Cellule);
        if (c.Valide) {
            EXPECT_NO_THROW(champ.SetFrom(c.Cellule, nullptr, false)) << t;
        } else {
            try {
                champ.SetFrom(c.Cellule, nullptr, false);
                ADD_FAILURE() << t << " accepted";
            } catch (const EExceptionImportExportAlternance& e) {
                EXPECT_EQ(e.FSolution, SEI_Modification) << t;
                EXPECT_NE(e.Message().find(u"(##/36)"), String::npos) << t;
            }
            // Auto-corrected, the field keeps what it read.
            champ.InitialiserValeur();
            EXPECT_NO_THROW(champ.SetFrom(c.Cellule, nullptr, true)) << t;
        }
        EXPECT_EQ(champ.FCodeAlternance, c.Code) << t;
        EXPECT_EQ(champ.FNumerateur, c.Numerateur) << t;
    }
    TChampImportAlternanceTlx vide(u"ALTERNANCE", false, 36);
    vide.InitialiserValeur();
    EXPECT_EQ(vide.FCodeAlternance, u"H");
    EXPECT_EQ(vide.FNumerateur, 36);
}

TEST(ChampsTlx, Ponderation) {
    struct Cas {
        const char16_t* Cellule;
        bool Soixantiemes;
        bool Valide;
        double Numerateur, Denominateur;
    } cas[] = {
        {u"1,5", true, true, 90, 60},   {u"1.5", true, true, 90, 60},  {u"3/2", true, true, 90, 60},
        {u"30/60", true, true, 30, 60}, {u"1,5", false, true, 1.5, 1}, {u"3/2", false, true, 3, 2},
        {u"-3/2", false, true, 3, 2},   {u"1/0", true, false, 60, 60}, {u"abc", false, false, 1, 1},
        {u"1/x", false, false, 1, 1},
    };
    for (const Cas& c : cas) {
        TChampImportPonderationTlx champ(u"PONDERATION", false, c.Soixantiemes);
        champ.InitialiserValeur();
        const std::string t = ToUtf8(c.Cellule);
        if (c.Valide) {
            EXPECT_NO_THROW(champ.SetFrom(c.Cellule, nullptr, false)) << t;
        } else {
            EXPECT_THROW(champ.SetFrom(c.Cellule, nullptr, false), EExceptionImportExportPonderation) << t;
            champ.FNumerateur = champ.FDenominateur = 7;
            champ.SetFrom(c.Cellule, nullptr, true);
        }
        EXPECT_DOUBLE_EQ(champ.FNumerateur, c.Numerateur) << t;
        EXPECT_DOUBLE_EQ(champ.FDenominateur, c.Denominateur) << t;
    }
}

TEST(ChampsTlx, StructuresEtSites) {
    struct Cas {
        const char16_t* Valeur;
        TypeGenreRessource Genre;
        const char16_t *Groupe, *Classe, *Partition, *Partie;
    } cas[] = {
        {u"[G1]", Groupe, u"G1", u"", u"", u""},
        {u"[G1] 6A", Classe, u"G1", u"6A", u"", u""},
        {u"[G1] <6A> <Langues> All", PartieDivision, u"G1", u"6A", u"Langues", u"All"},
        {u"<6A> Allemand", Classe, u"", u"6A", u"", u""},
        {u"6A", Classe, u"", u"6A", u"", u""},
    };
    for (const Cas& c : cas) {
        const typeStructure s = TChampImportStructuresTlx::Decomposer(c.Valeur);
        const std::string t = ToUtf8(c.Valeur);
        EXPECT_EQ(s.FGenre, c.Genre) << t;
        EXPECT_EQ(s.FGroupe, c.Groupe) << t;
        EXPECT_EQ(s.FClasse, c.Classe) << t;
        EXPECT_EQ(s.FPartition, c.Partition) << t;
        EXPECT_EQ(s.FPartie, c.Partie) << t;
    }
    TChampImportStructuresTlx liste(u"STRUCTURES", false);
    liste.InitialiserValeur();
    liste.SetFrom(u"[G1];6A", nullptr, false);
    ASSERT_EQ(liste.FTableau.size(), 2u);
    EXPECT_EQ(liste.GetGenre(0), Groupe);
    EXPECT_EQ(liste.GetClasse(1), u"6A");
    EXPECT_EQ(liste.GetGenre(2), Classe);
    EXPECT_EQ(liste.GetGroupe(-1), u"");

    TChampImportSitesTlx sites(u"SITES", false);
    sites.InitialiserValeur();
    sites.SetFrom(u"Nord (B12);Sud;(X);Est (C3", nullptr, false);
    const std::vector<std::pair<String, String>> attendu = {
        {u"Nord", u"B12"}, {u"Sud", u""}, {u"(X)", u""}, {u"Est", u""}};
    ASSERT_EQ(sites.FTableau.size(), attendu.size());
    for (size_t i = 0; i < attendu.size(); ++i) {
        EXPECT_EQ(sites.GetSite(int32_t(i)), attendu[i].first) << i;
        EXPECT_EQ(sites.GetSalle(int32_t(i)), attendu[i].second) << i;
    }
    EXPECT_EQ(sites.GetSite(9), u"");
}

TEST(ChampsTlx, PortableExporte) {
    struct Cas {
        const char16_t *Indicatif, *Numero;
        const char16_t *Portable, *AvecIndicatif;
    } cas[] = {
        {u"33", u" 06 12.34-56 78 ", u"06 12.34-56 78", u"+33612345678"},
        {u" +33 ", u"06 12 34 56 78", u"06 12 34 56 78", u"+33612345678"},
        {u"", u"06 12 34 56 78", u"06 12 34 56 78", u""},
        {u"33", u"  ", u"", u""},
        // Already international, typed without its trunk zero, from a country without one, or
        // pasted with no-break spaces: no digit of the number is lost, no code written twice.
        {u"33", u"+33 6 12 34 56 78", u"+33 6 12 34 56 78", u"+33612345678"},
        {u"33", u"6 12 34 56 78", u"6 12 34 56 78", u"+33612345678"},
        {u"39", u"347 123 4567", u"347 123 4567", u"+393471234567"},
        {u"33", u"06\u00A012\u00A034\u00A056\u00A078", u"06\u00A012\u00A034\u00A056\u00A078", u"+33612345678"},
    };
    for (const Cas& c : cas) {
        TChampExportPortable portable(u"PORTABLE", u"PORTABLE", false);
        TChampExportPortable indic(u"PORTINDIC", u"PORTINDIC", false);
        portable.SetValeur({c.Indicatif, c.Numero}, false);
        indic.SetValeur({c.Indicatif, c.Numero}, true);
        EXPECT_EQ(portable.FVal, c.Portable) << ToUtf8(c.Numero);
        EXPECT_EQ(indic.FVal, c.AvecIndicatif) << ToUtf8(c.Numero);
    }
}

TEST(ChampsTlx, ColonnesInsereesApresLeurReference) {
    const std::vector<TypeViewImportExportChamp> vue = {{u"NOM", u"Nom", 30}, {u"RESP1", u"Responsable", 0},
                                                        {u"FIN", u"Fin", 5}};
    auto noms = [](const std::vector<TypeViewImportExportChamp>& AVue) {
        std::vector<String> r;
        for (const auto& c : AVue) r.push_back(c.NomRef);
        return r;
    };
    const auto coordonnees = TUtilitaireImport::InsererColonnesCoordonneesSuffixe(u"NOM", u"_1", vue);
    ASSERT_EQ(coordonnees.size(), 23u);
    EXPECT_EQ(coordonnees[1].NomRef, u"ADRESSE1_1");
    EXPECT_EQ(coordonnees[1].TailleFixe, 32);
    EXPECT_EQ(coordonnees[20].NomRef, u"AdrPrivee_1");
    EXPECT_EQ(coordonnees[21].NomRef, u"RESP1");
    EXPECT_EQ(noms(TUtilitaireImport::InsererColonnesCoordonnees(u"ABSENT", vue)), noms(vue));

    const auto responsable = TUtilitaireImport::InsererColonnesResponsable(u"RESP1", u"1", vue);
    ASSERT_EQ(responsable.size(), 3u + 18u + 20u);
    EXPECT_EQ(responsable[2].NomRef, u"CIVILITE1");
    EXPECT_EQ(responsable[11].NomRef, u"COORD1");
    EXPECT_EQ(responsable[12].NomRef, u"ADRESSE11");
    EXPECT_EQ(responsable[31].NomRef, u"AdrPrivee1");
    EXPECT_EQ(responsable[32].NomRef, u"PARENTE1");
    EXPECT_EQ(responsable.back().NomRef, u"FIN");
}

TEST(ChampsTlx, SousChampsDuResponsable) {
    auto noms = [](TChampImportExport& AChamp) {
        std::vector<String> r;
        for (TChampImportExport* c : AChamp.GetListeSousChamps()) r.push_back(c->Nom());
        return r;
    };
    TChampImportResponsable avecCode(nullptr, u"RESP1", {trespAvecCode, trespParente, trespCivilite, trespLogin}, false,
                                     u"1");
    EXPECT_EQ(noms(avecCode), (std::vector<String>{u"CIVILITE1", u"NOM1", u"PRENOM1", u"COORD1", u"SITULIB1",
                                                   u"SITUCODE1", u"PROFLIB1", u"PROFCODE1", u"PARENTLIB1",
                                                   u"PARENTCODE1", u"UID1", u"MDP1"}));
    EXPECT_EQ(noms(*avecCode.FCoordonnees),
              (std::vector<String>{u"ADRESSE11", u"ADRESSE21", u"ADRESSE31", u"ADRESSE41", u"CODEPOSTAL1", u"VILLE1",
                                   u"PAYS1", u"TEL1", u"PORTABLE1", u"INDIC1", u"BUREAU1", u"EMAIL1"}));
    TChampImportResponsable simple(nullptr, u"RESP2", {trespCoordAccepteSMS, trespAccepteCourrier}, false, u"2");
    EXPECT_EQ(noms(simple), (std::vector<String>{u"NOM2", u"PRENOM2", u"COORD2", u"SITUATION2", u"PROFESSION2",
                                                 u"COURRIER2"}));
    EXPECT_NE(simple.FCoordonnees->SousChamp(u"AvecSMS"), nullptr);
    EXPECT_FALSE(simple.ValeurEstRenseignee());
    simple.FNom->SetFrom(u"Martin", nullptr, false);
    EXPECT_TRUE(simple.ValeurEstRenseignee());
}
