#include "exchange/framework/ChampsStandards.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// The minutes of a duration, rounded.
int32_t Minutes(TypeDuree ADuree) {
    return int32_t(std::lround(ADuree.FValeur * 1440));
}

// What a conversion gave: the value's text or the class and message of the refusal.
struct TIssue {
    String Valeur;
    String Classe;
    String Message;
    TypeSolutionErreurImportation Solution = SEI_OK;
};

template <class C>
TIssue Convertir(C& AChamp, const String& ATexte, bool AAutoCorrection) {
    TOptionsFormatImportExport options;
    AChamp.InitialiserValeur();
    try {
        AChamp.SetFrom(ATexte, &options, AAutoCorrection);
        TIssue issue;
        issue.Valeur = AChamp.StrValeur();
        return issue;
    } catch (const EExceptionImportStatut& e) {
        return {{}, e.ClassName(), e.Message(), e.FSolution};
    }
}

} // namespace

TEST(ChampsStandards, Durees) {
    TChampImportDuree champ(u"Duree", false);
    constexpr int32_t Refusee = INT32_MIN;
    struct Cas {
        const char16_t* Texte;
        bool Auto;
        int32_t Minutes; // Refusee: refused
    } cas[] = {{u"1h15", false, 75},  {u"1:15", false, 75},  {u"2", false, 120},     {u"-0h30", false, -30},
               {u"- 0h30", false, -30}, {u"1h60", false, Refusee}, {u"1h1h", false, Refusee},   {u"1,25", false, 75},
               {u"1h60", true, 0},    {u"1x5", false, Refusee},   {u" 0h45 ", false, 45},
               // A spreadsheet's time cells and decimals saved under either locale.
               {u"08:30:00", false, 510}, {u"8:30", false, 510}, {u"-1:30:00", false, -90}, {u"1.5", false, 90},
               {u"1,5", false, 90},    {u"8:30:60", false, Refusee}, {u"8:60:00", false, Refusee},
               {u"8:3:0", false, Refusee}, {u"8:30h00", false, Refusee}, {u"1:15:00:00", false, Refusee},
               {u"1.5.0", false, Refusee}, {u"1,5h", false, Refusee}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        const TIssue issue = Convertir(champ, c.Texte, c.Auto);
        if (c.Minutes == Refusee) {
            EXPECT_EQ(issue.Classe, u"EExceptionImportExportDureeIncorrecte");
            EXPECT_EQ(issue.Solution, SEI_ValeurDefaut);
        } else {
            EXPECT_EQ(issue.Classe, u"");
            EXPECT_EQ(Minutes(champ.FVal), c.Minutes);
        }
    }
    // The refusal quotes the text as read, without its sign.
    EXPECT_EQ(Convertir(champ, u"-1h1h", false).Message.find(u"La valeur 1h1h ne peut"), 0u);
    // An empty hours part is the platform conversion's own error.
    EXPECT_THROW(Convertir(champ, u"h15", false), EConvertError);
    // Seconds count: half a minute over 55.
    ASSERT_EQ(Convertir(champ, u"0:55:30", false).Classe, u"");
    EXPECT_DOUBLE_EQ(champ.FVal.FValeur * 86400, 55 * 60 + 30);
}

TEST(ChampsStandards, DureesBornesPasEtValeursSpeciales) {
    TChampImportDuree champ(u"Duree", false);
    champ.FDureePasHoraire = TypeDuree(30.0 / 1440);
    struct Cas {
        const char16_t* Texte;
        bool Auto;
        int32_t Minutes;
        const char16_t* Classe;
    } cas[] = {{u"0h50", true, 60, u""},
               {u"0h40", true, 30, u""},
               {u"0h45", true, 60, u""}, // 1.5 steps: the even one
               {u"0h50", false, 0, u"EExceptionImportExportDureeMultiplePasHoraire"},
               {u"5h00", true, 240, u""},
               {u"5h00", false, 0, u"EExceptionImportExportHorsBornes"},
               {u"DEMI", false, 720, u""}}; // a special value ignores bounds and step
    champ.FValMax = TypeDuree(240.0 / 1440);
    champ.AjouterValeurSpeciale(u"DEMI", TypeDuree(0.5));
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        const TIssue issue = Convertir(champ, c.Texte, c.Auto);
        EXPECT_EQ(issue.Classe, c.Classe);
        if (issue.Classe.empty()) {
            EXPECT_EQ(Minutes(champ.FVal), c.Minutes);
        }
    }
    TChampImportDuree borne(u"Duree", false);
    borne.FValMax = TypeDuree(240.0 / 1440);
    EXPECT_EQ(Convertir(borne, u"5h00", false).Message, u"La valeur est hors bornes.\r\nElle doit être inférieure ou égale à 4h00.");
}

TEST(ChampsStandards, EntiersReelsEtDates) {
    TChampImportInteger entier(u"Age", false, 0, 10);
    EXPECT_EQ(Convertir(entier, u"12a", false).Message, u"La valeur \"12a\" n'est pas un nombre entier valide.");
    EXPECT_EQ(Convertir(entier, u"11", false).Message,
              u"La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 0 et inférieure ou égale à 10.");
    EXPECT_EQ(Convertir(entier, u"11", true).Valeur, u"0");

    TChampImportDouble reel(u"Taille", false);
    EXPECT_EQ(Convertir(reel, u"3.5", false).Valeur, u"3,5"); // the user's separator is ","
    EXPECT_EQ(Convertir(reel, u"3,5", false).Valeur, u"3,5");
    EXPECT_EQ(Convertir(reel, u"-1", false).Message, u"La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 0.");
    EXPECT_EQ(Convertir(reel, u"", false).Classe, u"EExceptionImportExportFormatDouble");

    TChampImportDate date(u"Naissance", false);
    struct Cas {
        const char16_t* Texte;
        int Annee, Mois, Jour;
    } cas[] = {{u"25122024", 2024, 12, 25}, {u"251224", 2024, 12, 25}, {u" 01/02/2003 ", 2003, 2, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        EXPECT_EQ(Convertir(date, c.Texte, false).Classe, u"");
        EXPECT_EQ(date.FVal.Valeur, EncodeDate(c.Annee, c.Mois, c.Jour).Valeur);
    }
    // A compact date has six or eight digits: any other count is a format error, as any text
    // that is no date. Five digits are what a spreadsheet writes for a date cell formatted as a
    // number (30125 is 22/06/1982, never 30/12/2005); seven a year of three digits; nine a digit
    // past the year, never dropped.
    for (const char16_t* texte :
         {u"32/13/2020", u"1", u"12", u"123", u"0109", u"30125", u"45170", u"1012026", u"251220241"})
        EXPECT_EQ(Convertir(date, texte, false).Classe, u"EExceptionImportExportFormatDate") << ToUtf8(texte);
}

// Dates as spreadsheets and other programs save them: ISO 8601, dots or dashes for the
// separator, a date-time cell whose time a date has no use for. Each was refused as no date, and
// with auto-correction the pupil's birth date was left out without a word.
TEST(ChampsStandards, LesDatesEcritesParLesTableurs) {
    TChampImportDate date(u"Naissance", false);
    struct Cas {
        const char16_t* Texte;
        int Annee, Mois, Jour;
    } cas[] = {
        {u"2026-09-01", 2026, 9, 1},          {u"2026-9-1", 2026, 9, 1},
        {u"2026-09-01T00:00:00", 2026, 9, 1}, {u"2011-03-12 08:30", 2011, 3, 12},
        {u"01.09.2026", 2026, 9, 1},          {u"1.9.26", 2026, 9, 1},
        {u"01-09-2026", 2026, 9, 1},          {u"29.02.2028", 2028, 2, 29},
        {u"12/03/2011 00:00", 2011, 3, 12},   {u"12/03/2011 00:00:00", 2011, 3, 12},
        {u"12/03/2011 23:59:59.999", 2011, 3, 12}, {u"12.03.2011 0:00", 2011, 3, 12},
        // Eight digits year first, when day first they make no date of a four-digit year; day
        // first stays the reading whenever it makes one.
        {u"20110312", 2011, 3, 12},           {u"19991231", 1999, 12, 31},
        {u"20260901", 2026, 9, 1},            {u"01022010", 2010, 2, 1},
        {u"12122012", 2012, 12, 12},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        const TIssue issue = Convertir(date, c.Texte, false);
        EXPECT_EQ(issue.Classe, u"") << ToUtf8(issue.Message);
        EXPECT_EQ(date.FVal.Valeur, EncodeDate(c.Annee, c.Mois, c.Jour).Valeur);
    }
    // A day that does not exist, a time that is none, a mix of forms: still no date.
    for (const char16_t* texte : {u"2027-02-29", u"29.02.2027", u"2026-13-01", u"26-09-01x", u"2026-09-01T",
                                  u"12/03/2011 24:00", u"12/03/2011 8h30", u"12/03/2011 08:60", u"01.09/2026",
                                  u"20260901T0000", u"2026-09-01T08:30Z", u"12/03/2011 00:00 00:00",
                                  u"20270229", u"00000000", u"99999999", u"1.5", u"1-2", u"01.09-2026",
                                  u"01.09.2026.", u"-01.09.2026"})
        EXPECT_EQ(Convertir(date, texte, false).Classe, u"EExceptionImportExportFormatDate") << ToUtf8(texte);

    // Month first, the compact forms keep the format's order.
    TFormatSettings& reglages = FormatSettings();
    const TFormatSettings avant = reglages;
    reglages.ShortDateFormat = u"mm/dd/yyyy";
    for (const char16_t* texte : {u"03122011", u"20110312", u"2011-03-12", u"03.12.2011"}) {
        SCOPED_TRACE(ToUtf8(texte));
        EXPECT_EQ(Convertir(date, texte, false).Classe, u"");
        EXPECT_EQ(date.FVal.Valeur, EncodeDate(2011, 3, 12).Valeur);
    }
    reglages = avant;

    // A birth keeps its century rule in these forms too.
    TChampImportDate naissance(u"Naissance", false);
    naissance.FDatePassee = true;
    EXPECT_EQ(Convertir(naissance, u"03.04.75", false).Valeur, u"03/04/1975");
    EXPECT_EQ(Convertir(naissance, u"03/04/75 00:00", false).Valeur, u"03/04/1975");
}

// A cell copied from a web page or an office program keeps a no-break, narrow or zero-width
// space at its edge: a date, number, duration or yes/no word is read as its text without them,
// as a name is.
TEST(ChampsStandards, LesValeursTypeesSansLesBlancsDUnePageWeb) {
    TChampImportDate date(u"Naissance", false);
    TChampImportInteger entier(u"Capacite", false);
    TChampImportDouble reel(u"Note", false);
    TChampImportDuree duree(u"Service", false);
    TChampImportBoolean booleen(u"Transport", false);
    TChampImportSexe sexe(u"Sexe", false);
    const auto lu = [](auto& AChamp, const String& ATexte) {
        const TIssue issue = Convertir(AChamp, ATexte, false);
        EXPECT_EQ(issue.Classe, u"") << ToUtf8(ATexte) << " " << ToUtf8(issue.Message);
        return issue.Valeur;
    };
    EXPECT_EQ(lu(date, u"12/03/2012\u00A0"), u"12/03/2012");
    EXPECT_EQ(lu(date, u"\u202F12/03/2012\u200B"), u"12/03/2012");
    EXPECT_EQ(lu(entier, u"30\u00A0"), u"30");
    EXPECT_EQ(lu(reel, u"\u00A012,5"), u"12,5");
    EXPECT_EQ(Minutes((lu(duree, u"18h30\u00A0"), duree.FVal)), 18 * 60 + 30);
    EXPECT_EQ(lu(booleen, u"Oui\u00A0"), u"O");
    EXPECT_EQ(lu(sexe, u"F\u202F"), u"F");
    // A blank inside is still no number.
    EXPECT_EQ(Convertir(entier, u"3\u00A00", false).Classe, u"EExceptionImportExportFormatEntier");
}

TEST(ChampsStandards, BooleensSexesEtEnumeres) {
    TChampImportBoolean booleen(u"Actif", false);
    EXPECT_EQ(Convertir(booleen, u"oui", false).Valeur, u"O");
    const TIssue y = Convertir(booleen, u"Y", false);
    EXPECT_EQ(y.Classe, u"EExceptionImportExportEnumere");
    EXPECT_EQ(y.Message, u"La valeur doit appartenir à la liste de valeurs suivantes : \r\n 1, 0, OUI, NON, O, N, VRAI, FAUX, V, F.");
    TChampImportSexe sexe(u"Sexe", false);
    EXPECT_EQ(Convertir(sexe, u"Garçon", false).Valeur, u"M");
    EXPECT_EQ(Convertir(sexe, u"2", false).Valeur, u"F");
    // Twelve values: a line break after the tenth.
    std::vector<String> valeurs;
    for (int i = 0; i < 12; ++i) valeurs.push_back(IntToStr(i));
    EXPECT_EQ(TexteListeValeurs(valeurs), u"0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, \r\n11.");
}

TEST(ChampsStandards, ChainesEtTelephones) {
    struct Cas {
        const char* Nom;
        int32_t LongueurMax;
        String Texte;
        bool Auto;
        String Valeur;
        String Classe;
        bool MultiLigne = false;
    };
    const Cas cas[] = {
        {"trop longue", 5, u"Dupont", false, u"", u"EExceptionImportExportChaineTropLongue"},
        {"coupée", 5, u"Dupont", true, u"Dupon", u""},
        {"espace en tête", -1, u" Dupont", false, u"", u"EExceptionImportExportTrim"},
        {"espace retiré", -1, u" Dupont", true, u"Dupont", u""},
        // Left by a web page or an office program at a value's edges.
        {"espace insécable en fin", -1, u"Dupont\u00A0", false, u"", u"EExceptionImportExportTrim"},
        {"espaces insécables retirés", -1, u"\u202FDupont\u00A0\u200B", true, u"Dupont", u""},
        {"marque d'ordre retirée", -1, u"\uFEFFDupont", true, u"Dupont", u""},
        {"espace insécable intérieur gardé", -1, u"Le\u00A0Gall", false, u"Le\u00A0Gall", u""},
        // A Mac's accents decomposed (a letter, then its mark): composed, counted as letters.
        {"accents décomposés", 6, u"He\u0301le\u0300ne", false, u"Hélène", u""},
        {"cédille décomposée", -1, u"C\u0327a", false, u"Ça", u""},
        {"caractère nul", -1, String(u"Du\0pont", 7), false, u"", u"EExceptionImportExportCaractereControle"},
        {"caractères de contrôle retirés", -1, String(u"Du\0po\anT", 8), true, u"DuponT", u""},
        {"tabulation admise", -1, u"a\tb", false, u"a\tb", u""},
        {"deux lignes refusées", -1, u"première ligne\r\nseconde ligne", false, u"",
         u"EExceptionImportExportPlusieursLignes"},
        {"deux lignes non importées", -1, u"première ligne\nseconde ligne", true, u"", u""},
        {"plusieurs lignes gardées", -1, u"a\r\nb\nc\rd", false, u"a\r\nb\r\nc\r\nd", u"", true},
        {"retour à la ligne compté", 4, u"a\nbc", false, u"", u"EExceptionImportExportChaineTropLongue",
         true},
        {"autres contrôles retirés", -1, u"a\r\nb\a", true, u"a\r\nb", u"", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TChampImportString champ(u"Nom", false, c.LongueurMax);
        champ.FMultiLigne = c.MultiLigne;
        const TIssue issue = Convertir(champ, c.Texte, c.Auto);
        EXPECT_EQ(issue.Classe, c.Classe);
        if (issue.Classe.empty()) {
            EXPECT_EQ(issue.Valeur, c.Valeur);
        }
    }
    // A secret stays as it was typed.
    TChampImportSecret secret(u"Mdp", false);
    EXPECT_EQ(Convertir(secret, u"e\u0301t\u0301", false).Classe, u"");
    EXPECT_EQ(secret.FVal, u"e\u0301t\u0301");
    TChampImportString trim(u"Nom", false);
    trim.InitialiserValeur();
    try {
        TOptionsFormatImportExport options;
        trim.SetFrom(u" Dupont", &options, false);
        ADD_FAILURE();
    } catch (const EExceptionImportExportTrim& e) {
        EXPECT_EQ(e.FValeur, u"\" Dupont\"");
    }
    // The refusal says why, the line breaks shown.
    TChampImportString uneLigne(u"Nom", false);
    const TIssue refus = Convertir(uneLigne, u"première ligne\r\nseconde ligne", false);
    EXPECT_EQ(refus.Solution, SEI_AIgnorer);
    EXPECT_EQ(refus.Message, u"La valeur \"première ligne\u21B5seconde ligne\" tient sur plusieurs lignes alors que "
                             u"cette colonne n'en prend qu'une : elle ne sera pas importée.");
    // An identification number a spreadsheet wrote in scientific notation, its digits lost.
    TChampImportString numero(u"Numero", false, 15);
    numero.FRefuserNotationScientifique = true;
    for (const char16_t* texte : {u"1,85012E+14", u"1.85012e+14", u"2E-3", u"-1,5E+10"}) {
        SCOPED_TRACE(ToUtf8(texte));
        const TIssue refus = Convertir(numero, texte, false);
        EXPECT_EQ(refus.Classe, u"EExceptionImportExportNotationScientifique");
        EXPECT_EQ(refus.Solution, SEI_AIgnorer);
        EXPECT_EQ(Convertir(numero, texte, true).Valeur, u"");
    }
    for (const char16_t* texte :
         {u"185012345678901", u"1,5", u"12E", u"E14", u"2A12345E+1", u"1,E+14", u"123456789E1"}) {
        SCOPED_TRACE(ToUtf8(texte));
        EXPECT_EQ(Convertir(numero, texte, false).Valeur, texte);
    }
    TChampImportTelephone tel(u"Tel", false);
    EXPECT_EQ(Convertir(tel, u"01 23", false).Classe, u"EExceptionImportExportCaractereIncorrect");
    EXPECT_EQ(Convertir(tel, u"01 23", true).Valeur, u"0123");

    // Empty values: no remedy for a strictly mandatory field, the default otherwise.
    TChampImportInteger obligatoire(u"Age", true);
    EXPECT_EQ(Convertir(obligatoire, u"", true).Solution, SEI_PasDeSolution);
    TChampImportString vide(u"Nom", false);
    vide.FAccepterChaineVide = false;
    EXPECT_EQ(Convertir(vide, u"", true).Classe, u"EExceptionImportExportChaineVide");
    vide.FValDefaut = u"X";
    EXPECT_EQ(Convertir(vide, u"", true).Valeur, u"X");
}

TEST(ChampsStandards, LaLocaleDImportViaSonIdentifiant) {
    TChampImportExport::SetLocaleMode(1033); // English (United States)
    EXPECT_EQ(TChampImportExport::FormatImport().DecimalSeparator, u'.');
    EXPECT_EQ(TChampImportExport::FormatImport().ShortDateFormat, u"m/d/yy");
    TChampImportDouble reel(u"Taille", false);
    EXPECT_EQ(Convertir(reel, u"1234.5", false).Valeur, u"1234.5");
    TChampImportExport::SetLocaleMode(0x400); // the user's own
    EXPECT_EQ(TChampImportExport::FormatImport().DecimalSeparator, FormatSettings().DecimalSeparator);
    EXPECT_EQ(Convertir(reel, u"1234.5", false).Valeur, u"1234,5");
}
