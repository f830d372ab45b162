#include "foundation/rtl/Exceptions.h"
#include "foundation/text/ChainesUtilitaires.h"

#include <gtest/gtest.h>

namespace {

TEST(ChainesUtilitaires, SupprimerBlancs) {
    struct Cas {
        String texte;
        int32_t (*fonction)(String&);
        String attendu;
        int32_t retires;
    } cas[] = {
        {u" \t  \t", SupprimerBlancs, u"", 5},
        {u" \ta b\t ", SupprimerBlancs, u"a b", 4},
        {u" \ta b\t ", SupprimerBlancsDebut, u"a b\t ", 2},
        {u" \ta b\t ", SupprimerBlancsFin, u" \ta b", 2},
        {u"\r\na\n", SupprimerBlancs, u"\r\na\n", 0}, // only spaces and tabs are blanks
        {u"", SupprimerBlancs, u"", 0},
    };
    for (auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        EXPECT_EQ(c.fonction(c.texte), c.retires);
        EXPECT_EQ(c.texte, c.attendu);
    }
}

TEST(ChainesUtilitaires, FiltrerEtCompleter) {
    String s = u"a-b_c-d";
    SupprimerCaracteres(s, u"-_");
    EXPECT_EQ(s, u"abcd");
    s = u"Tél. 01 23-45";
    GarderChiffres(s);
    EXPECT_EQ(s, u"012345");
    EXPECT_EQ(CompleterADroite(u"ab", 4), u"ab  ");
    EXPECT_EQ(CompleterADroite(u"abcd", 2), u"abcd");
    EXPECT_EQ(CompleterADroite(u"ab", -1), u"ab");
}

TEST(ChainesUtilitaires, AjouterAvecSeparateur) {
    String s;
    AjouterAvecSeparateur(s, u"a", u", ");
    AjouterAvecSeparateur(s, u"b", u", ");
    EXPECT_EQ(s, u"a, b");
    String lignes;
    AjouterLigne(lignes, u"un");
    AjouterLigne(lignes, u"deux");
    EXPECT_EQ(lignes, u"un\r\ndeux");
}

TEST(ChainesUtilitaires, ExtraireConsommeChampParChamp) {
    String source = u"a;b;c", partie = u"x";
    for (const char16_t* attendu : {u"a", u"b", u"c", u""}) {
        ExtraireJusquACaractere(source, u';', partie);
        EXPECT_EQ(partie, attendu);
    }
    EXPECT_EQ(source, u"");

    source = u"un::deux::";
    const char16_t* attendus[] = {u"un", u"deux", u""};
    for (const char16_t* attendu : attendus) {
        ExtraireJusquA(source, u"::", partie);
        EXPECT_EQ(partie, attendu);
    }
    EXPECT_EQ(source, u"");
}

TEST(ChainesUtilitaires, Caracteres) {
    EXPECT_TRUE(EstChiffre(u'0'));
    EXPECT_TRUE(EstChiffre(u'9'));
    EXPECT_FALSE(EstChiffre(u'a'));
    EXPECT_FALSE(EstChiffre(u'\u0660')); // Arabic-Indic zero is not a digit here
    EXPECT_TRUE(CaractereDansChaine(u'b', u"abc"));
    EXPECT_FALSE(CaractereDansChaine(u'\0', u""));
    EXPECT_FALSE(ContientNonAscii(u"abc\x7F"));
    EXPECT_TRUE(ContientNonAscii(u"ab\x80"));
}

TEST(ChainesUtilitaires, Decouper) {
    struct Cas {
        String texte, separateur;
        int32_t maximum;
        TStringDynArray attendu;
    } cas[] = {
        {u"a,b,c", u",", 2, {u"a", u"b,c"}},
        {u"a,b,c", u",", -1, {u"a", u"b", u"c"}},
        {u"a,b,c", u",", 1, {u"a,b,c"}},
        {u"a,b,c", u",", 0, {}},
        {u"a,", u",", -1, {u"a", u""}},
        {u",a", u",", -1, {u"", u"a"}},
        {u"", u",", -1, {u""}},
        {u"a::b::c", u"::", -1, {u"a", u"b", u"c"}},
        {u"a::b::c", u"::", 2, {u"a", u"b::c"}},
        {u"abc", u"", -1, {u"abc"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte) + " / " + std::to_string(c.maximum));
        EXPECT_EQ(Decouper(c.texte, c.separateur, c.maximum), c.attendu);
    }
}

TEST(ChainesUtilitaires, DecouperEnListe) {
    struct Cas {
        String texte;
        TStringDynArray attendu;
    } cas[] = {
        {u",,a,,b,", {u"a", u"b"}},
        {u",,", {u""}},
        {u"", {}},
        {u"a", {u"a"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        TStringDynArray liste{u"avant"};
        DecouperEnListe(c.texte, u',', liste);
        TStringDynArray attendu{u"avant"};
        attendu.insert(attendu.end(), c.attendu.begin(), c.attendu.end());
        EXPECT_EQ(liste, attendu);
    }
}

TEST(ChainesUtilitaires, JoindreEtSeparerAvecEchappement) {
    const TStringDynArray valeurs{u"a;b", u"c\\d", u""};
    const String joint = JoindreAvecEchappement(valeurs, u';', u'\\');
    EXPECT_EQ(joint, u"a\\;b;c\\\\d;;");
    EXPECT_EQ(SeparerAvecEchappement(joint, u';', u'\\'), valeurs);

    EXPECT_EQ(JoindreAvecEchappement({}, u';', u'\\'), u"");
    EXPECT_TRUE(SeparerAvecEchappement(u"", u';', u'\\').empty());
    EXPECT_EQ(SeparerAvecEchappement(u";;", u';', u'\\'), (TStringDynArray{u"", u""}));
}

TEST(ChainesUtilitaires, SeparerAvecEchappementRefuseUnTexteTronque) {
    for (const char16_t* texte : {u"a;b", u"a;\\", u"\\", u"a\\;"}) {
        SCOPED_TRACE(ToUtf8(texte));
        try {
            SeparerAvecEchappement(texte, u';', u'\\');
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Chaîne de caractères tronquée");
        }
    }
}

} // namespace
