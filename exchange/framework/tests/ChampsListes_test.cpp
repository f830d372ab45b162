#include "exchange/framework/ChampsListes.h"

#include <gtest/gtest.h>

TEST(ChampsListes, ListesSallesEtTextesComposes) {
    TOptionsFormatImportExport options;
    options.FSeparateurListe = u';';
    TChampImportListe liste(u"Liste", false);
    liste.SetFrom(u"a;;b", &options, false);
    EXPECT_EQ(liste.FVal, (std::vector<String>{u"a", u"", u"b"}));
    liste.FAvecBlancAutorise = false;
    liste.SetFrom(u"a;;b", &options, false);
    EXPECT_EQ(liste.FVal, (std::vector<String>{u"a", u"b"}));
    liste.SetFrom(u"\"x;y\";z", &options, false);
    EXPECT_EQ(liste.FVal, (std::vector<String>{u"x;y", u"z"}));

    String groupe, salle;
    DecomposerSalle(u" <Groupe A> Salle 12 ", groupe, salle);
    EXPECT_EQ(groupe, u"Groupe A");
    EXPECT_EQ(salle, u"Salle 12");
    DecomposerSalle(u"Salle 3", groupe, salle);
    EXPECT_EQ(groupe, u"");
    EXPECT_EQ(salle, u"Salle 3");

    TChampImportMulti multi(u"Code", false);
    multi.InitSousChamps(u'/', {u"A", u"B"}, {3, 5});
    try {
        multi.SetFrom(u"abc/defgh/ij", &options, false);
        ADD_FAILURE();
    } catch (const EExceptionImportExportChampsMultiples& e) {
        EXPECT_EQ(e.FSolution, SEI_Modification);
        EXPECT_EQ(e.Message(), u"Le champ B est trop long (5 caractères maximum)\r\n"
                               u"Infos : Ce champ est un champ composé des sous-champs séparés par \"/\"\r\n"
                               u"Sous-champ A (3 caractères maximum)\r\nSous-champ B (5 caractères maximum)");
    }
    EXPECT_EQ(multi.GetValeur(0), u"abc");
    EXPECT_EQ(multi.GetValeur(1), u"");
    multi.SetFrom(u"abc/defgh/ij", &options, true);
    EXPECT_EQ(multi.GetValeur(1), u"defgh");
}

TEST(ChampsListes, ExportDesFamillesUneParLigne) {
    struct TFamilles : TChampExportFamille {
        TFamilles() : TChampExportFamille(u"Fam", u"Familles", true) {}
        std::vector<String> InitialiserSousChamps(TOptionsFormatImportExport*) override { return {u"F1", u"F2"}; }
        int32_t InitialiserNombreFamille() override { return 2; }
        std::vector<String> GetValeurParRang(uint32_t, int32_t ARang) override {
            return ARang == 1 ? FPremiere : std::vector<String>{};
        }
        std::vector<String> FPremiere{u"a", u"b"};
    } familles;
    TOptionsFormatImportExport options;
    options.FOptionListe = tfelUneParLigne;
    options.FSeparateurListe = u',';
    familles.Initialiser(&options);
    familles.SetValeur(&options, 1, 1);
    EXPECT_EQ(familles.GetNombreLignes(), 1);
    String valeur;
    familles.GetAs(valeur, &options);
    EXPECT_EQ(valeur, u"a, b");
    familles.GetAs(valeur, &options);
    EXPECT_EQ(valeur, u"");

    // In one column, a family without a name is not written.
    options.FOptionListe = tfelEnListe;
    familles.FPremiere = {u"a", u"", u"b"};
    familles.SetValeur(&options, 1, 1);
    familles.GetAs(valeur, &options);
    EXPECT_EQ(valeur, u"a, b");
}

// Every list a list export writes reads back through the list import, value by value: a value
// holding the separator or a quote is quoted, an empty one kept, one with a blank at an edge
// quoted so that its blanks stay.
TEST(ChampsListes, UneListeExporteeRevientValeurParValeur) {
    const struct {
        const char* Cas;
        char16_t Separateur;
        std::vector<String> Valeurs;
        String Texte;
    } cas[] = {
        {"plain", u',', {u"Maths", u"Anglais"}, u"Maths, Anglais"},
        {"the separator", u',', {u"Histoire, géographie", u"SVT"}, u"\"Histoire, géographie\", SVT"},
        {"quotes", u',', {u"a \"b\"", u"\"", u"c"}, u"\"a \"\"b\"\"\",\"\"\"\", c"},
        {"an empty value", u',', {u"a", u"", u"b"}, u"a,\"\", b"},
        {"empty first and last", u';', {u"", u"x", u""}, u"\"\"; x;\"\""},
        {"one empty value", u',', {u""}, u"\"\""},
        {"a line break", u',', {u"a\r\nb", u"c"}, u"\"a\r\nb\", c"},
        {"no value", u',', {}, u""},
        {"edge blanks", u',', {u" espace", u"fin ", u"Maths"}, u"\" espace\",\"fin \", Maths"},
        {"blanks alone", u';', {u"a", u"  ", u"\t"}, u"a;\"  \";\"\t\""},
        {"a blank inside", u',', {u"Arts plastiques"}, u"Arts plastiques"},
        {"pasted spaces at the edges", u',', {u"Anglais\u00A0", u"\u202FLV2"}, u"\"Anglais\u00A0\",\"\u202FLV2\""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TOptionsFormatImportExport options;
        options.FSeparateurListe = c.Separateur;
        options.FOptionListe = tfelEnListe;
        TChampExportListeSimple simple(u"Liste", u"Liste", false);
        simple.FVal = c.Valeurs;
        String texte;
        simple.GetAs(texte, &options);
        EXPECT_EQ(texte, c.Texte);
        TChampExportListe liste(u"Liste", u"Liste", false);
        liste.FVal = c.Valeurs;
        String enListe;
        liste.GetAs(enListe, &options);
        EXPECT_EQ(enListe, c.Texte);

        TChampImportListe lue(u"Liste", false);
        lue.SetFrom(texte, &options, false);
        ASSERT_EQ(lue.GetNbValeurs(), int32_t(c.Valeurs.size()));
        for (size_t i = 0; i < c.Valeurs.size(); ++i) EXPECT_EQ(lue.GetValeur(int32_t(i)), c.Valeurs[i]) << i;
    }
}

// A list typed by hand: blanks around a value are no part of it, a quote after blanks still
// groups a value, and a quoted value keeps its blanks.
TEST(ChampsListes, UneListeSaisieALaMain) {
    const struct {
        const char16_t* Texte;
        std::vector<String> Valeurs;
    } cas[] = {
        {u" Maths ,  Anglais ", {u"Maths", u"Anglais"}},
        {u"a, \"b, c\" , d", {u"a", u"b, c", u"d"}},
        {u"a, \" b \"", {u"a", u" b "}},
        {u"a, \"b\" c", {u"a", u"b", u"c"}},
        {u"a, ,b", {u"a", u"", u"b"}},
        // Pasted from a web page or an office program: its spaces are blanks too.
        {u"\u00A0Anglais\u00A0,\u2009Espagnol\uFEFF", {u"Anglais", u"Espagnol"}},
        {u"a,\u00A0\"b \"", {u"a", u"b "}},
    };
    TOptionsFormatImportExport options;
    options.FSeparateurListe = u',';
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        TChampImportListe lue(u"Liste", false);
        lue.SetFrom(c.Texte, &options, false);
        std::vector<String> valeurs;
        for (int32_t i = 0; i < lue.GetNbValeurs(); ++i) valeurs.push_back(lue.GetValeur(i));
        EXPECT_EQ(valeurs, c.Valeurs);
    }
}
