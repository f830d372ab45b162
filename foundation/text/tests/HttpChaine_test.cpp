#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/text/HttpChaine.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using H = _THttpChaine;

TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> AValeurs) {
    TypeEnsembleCardinal e;
    e.AddNotSorted(AValeurs);
    return e;
}

// Restores the process's format settings after a test that changes them.
class HttpChaineReglages : public ::testing::Test {
protected:
    void TearDown() override { FormatSettings() = FReglages; }

private:
    TFormatSettings FReglages = FormatSettings();
};

TEST(HttpChaine, BooleansAndIntegers) {
    EXPECT_EQ(H::BooleanToString(true), u"true");
    EXPECT_EQ(H::BooleanToString(false), u"false");
    for (const char16_t* vrai : {u"1", u"TRUE", u"true", u"tRuE"}) EXPECT_TRUE(H::StringToBoolean(vrai));
    for (const char16_t* faux : {u"0", u"false", u"vrai", u"", u" 1", u"yes"})
        EXPECT_FALSE(H::StringToBoolean(faux));

    EXPECT_EQ(H::CardinalToString(7, 3), u"007");
    EXPECT_EQ(H::CardinalToString(4294967295u, 3), u"4294967295");
    EXPECT_EQ(H::IntegerToString(-5, 4), u"00-5");
    EXPECT_EQ(H::IntegerToString(12, 0), u"12");

    const struct {
        const char16_t* Texte;
        uint32_t Cardinal;
        int32_t Entier;
    } cas[] = {{u"42", 42, 42},       {u"-1", 0, -1}, {u"4294967295", 4294967295u, -1},
               {u"4294967297", 1, 1}, // the low 32 bits
               {u"abc", 0, 0},        {u"", 0, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        EXPECT_EQ(H::StringToCardinal(c.Texte), c.Cardinal);
        EXPECT_EQ(H::StringToInteger(c.Texte), c.Entier);
    }
}

TEST(HttpChaine, DecodersTakeOneFieldAtATime) {
    String texte = u"12;-3;-3;x;fin";
    uint32_t cardinal = 99;
    int32_t entier = 99;
    String champ;
    EXPECT_TRUE(H::DecoderCardinal(texte, u";", cardinal));
    EXPECT_EQ(cardinal, 12u);
    EXPECT_FALSE(H::DecoderCardinal(texte, u";", cardinal));
    EXPECT_EQ(cardinal, 12u);
    EXPECT_TRUE(H::DecoderInteger(texte, u";", entier));
    EXPECT_EQ(entier, -3);
    EXPECT_FALSE(H::DecoderInteger(texte, u";", entier));
    EXPECT_EQ(texte, u"fin");
    EXPECT_TRUE(H::DecoderString(texte, u";", champ));
    EXPECT_EQ(champ, u"fin");
    EXPECT_EQ(texte, u"");

    texte = u"a::b";
    EXPECT_TRUE(H::DecoderString(texte, u"::", champ));
    EXPECT_EQ(champ, u"a");
    EXPECT_EQ(texte, u"b");
    texte = u"a;b";
    EXPECT_TRUE(H::DecoderString(texte, u"", champ));
    EXPECT_EQ(champ, u"a;b");
    EXPECT_EQ(texte, u"");
}

TEST(HttpChaine, DatesWithAndWithoutTime) {
    const TDateTime minuit = EncodeDate(2001, 11, 5);
    const TDateTime matin = EncodeDateTime(2001, 11, 5, 8, 5, 0, 0);
    EXPECT_EQ(H::TDateTimeToString(true, minuit), u"05/11/2001");
    EXPECT_EQ(H::TDateTimeToString(true, matin), u"05/11/2001 08:05:00");
    EXPECT_EQ(H::TDateTimeToString(false, matin), u"05/11/2001");
    EXPECT_EQ(H::TDateTimeToString(true, EncodeDateTime(987, 1, 2, 23, 59, 58, 0)), u"02/01/987 23:59:58");
    EXPECT_EQ(H::TDateTimeToString(true, TDateTime(-700000)), u"00/00/00"); // before the calendar
    EXPECT_EQ(H::TDateTimeToString(true, TDateTime(std::numeric_limits<double>::infinity())), u"00/00/00");

    EXPECT_EQ(double(H::StringToTDateTime(u"5.11.2001 8:5", true)), double(matin));
    EXPECT_EQ(double(H::StringToTDateTime(u"5.11.2001 8:5", false)), double(minuit));
    EXPECT_EQ(double(H::StringToTDateTime(u"05/11/2001 08:05:00 reste", true)), double(matin));
    EXPECT_EQ(double(H::StringToTDateTime(u"5/11/2001", true)), double(minuit));
    for (const char16_t* invalide : {u"31/02/2020", u"", u"5/11", u"x/11/2001", u"5/11/2001 25:00"}) {
        SCOPED_TRACE(ToUtf8(invalide));
        EXPECT_EQ(double(H::StringToTDateTime(invalide, true)), 0.0);
    }
}

TEST_F(HttpChaineReglages, RealsUseACommaWhateverTheSettings) {
    for (char16_t separateur : {u',', u'.'}) {
        FormatSettings().DecimalSeparator = separateur;
        EXPECT_EQ(H::DoubleToString(1.5), u"1,5");
        EXPECT_EQ(H::DoubleToString(-2), u"-2");
        EXPECT_EQ(H::DoubleToString(0.1 + 0.2), u"0,3");
        EXPECT_EQ(H::DoubleToString(1.0 / 3), u"0,333333333333333");
        EXPECT_EQ(H::StringToDouble(u"1,5"), 1.5);
        EXPECT_EQ(H::StringToDouble(u"-0,25"), -0.25);
        EXPECT_EQ(H::StringToDouble(u"1.5"), 0.0);
        EXPECT_EQ(H::StringToDouble(u"abc"), 0.0);
    }
    FormatSettings().DecimalSeparator = u',';
    EXPECT_EQ(H::FormaterNombre(u"1.234,5"), u"1,234,5");
    FormatSettings().DecimalSeparator = u'.';
    EXPECT_EQ(H::FormaterNombre(u"1.234,5"), u"1.234.5");
}

TEST(HttpChaine, ColoursAndWeekDomains) {
    EXPECT_EQ(H::StringToTColor(u"#FF8000"), 0x0080FF);
    EXPECT_EQ(H::TColorToString(0x0080FF), u"#FF8000");

    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 5);
    semaines.AjouterSemaine(8);
    EXPECT_EQ(H::TypeDomaineToStringCourte(semaines), u"[1..5,8]");
    EXPECT_EQ(H::StringCourteToTypeDomaine(u"[1..5,8]"), semaines);
    // A text that fails keeps none of the weeks read before the fault.
    EXPECT_TRUE(H::StringCourteToTypeDomaine(u"[1..5,x]").EstVide());

    TypeDomaine extremes;
    extremes.AjouterSemaine(1);
    extremes.AjouterSemaine(52);
    EXPECT_EQ(H::TypeDomaineToString(extremes), u"1" + String(50, u'0') + u"1");
    EXPECT_EQ(H::StringToTypeDomaine(u"1" + String(50, u'0') + u"11111"), extremes);
    TypeDomaine paires;
    paires.AjouterSemaine(2);
    paires.AjouterSemaine(4);
    EXPECT_EQ(H::StringToTypeDomaine(u"0101x"), paires);
}

TEST(HttpChaine, SetsOfCardinalsAsRuns) {
    EXPECT_EQ(H::EnsembleCardinalToString({}), u"[]");
    EXPECT_EQ(H::EnsembleCardinalToString(Ensemble({7, 2, 3, 4})), u"[2..4,7]");
    EXPECT_EQ(H::EnsembleCardinalToString(Ensemble({5})), u"[5]");
    EXPECT_EQ(H::EnsembleCardinalToString(Ensemble({0, 1, 4294967294u, 4294967295u})),
              u"[0..1,4294967294..4294967295]");

    const struct {
        const char16_t* Texte;
        bool Resultat;
        std::initializer_list<uint32_t> Elements;
    } cas[] = {
        {u"0101", true, {1, 3}},
        {u"", true, {}},
        {u"[", true, {}}, // too short for brackets: flags, none set
        {u"[]", true, {}},
        {u"[2..4,7]", true, {2, 3, 4, 7}},
        {u"[7,2..4,3]", true, {2, 3, 4, 7}},
        {u"[5..3]", true, {}},
        {u"[0,4294967295]", true, {0, 4294967295u}},
        {u"[2,x]", false, {}},
        {u"[2,]", false, {}},
        {u"[ 2]", false, {}},
        {u"[-1]", false, {}},
        {u"[1..2..3]", false, {}},
        {u"[4294967296]", false, {}},
        {u"[0..4294967295]", false, {}}, // more numbers than a set read from text may hold
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        TypeEnsembleCardinal e = Ensemble({99});
        EXPECT_EQ(H::StringToEnsembleCardinal(c.Texte, e), c.Resultat);
        EXPECT_TRUE(e.IsEqual(c.Elements));
    }
}

TEST(HttpChaine, SetsOfOneToEighty) {
    EXPECT_EQ(H::TypeEnsembleToString(TypeEnsemble{}), u"[]");
    EXPECT_EQ(H::TypeEnsembleToString(TypeEnsemble{1, 2, 3, 80}), u"[1..3,80]");

    const struct {
        const char16_t* Texte;
        TypeEnsemble Elements;
    } cas[] = {
        {u"[2..4,78..85]", {2, 3, 4, 78, 79, 80}},
        {u"[100,1..2]", {1, 2}},
        {u"0101", {1, 3}}, // flags counted from 0, through the set of cardinals
        {u"1010", {2}},    // element 0 lies outside the set
        {u"[0,2]", {2}},
        {u"[1,x]", {2}},          // malformed: flags counted from 1
        {u"[0..4294967295]", {}}, // refused, then read as flags: none
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        TypeEnsemble e{5};
        H::StringToTypeEnsemble(c.Texte, e);
        EXPECT_EQ(e, c.Elements);
    }
    TypeEnsemble e;
    H::StringToTypeEnsemble(u"[" + String(100, u'1') + u"]", e); // malformed; only the first 80 count
    EXPECT_EQ(e, TypeEnsemble::Range(2, 80));
}

TEST(HttpChaine, SetOfGivesTheSetsBytesAsANumber) {
    EXPECT_EQ(H::SetOfToString(TFontStyles{fsBold, fsUnderline}), u"5");
    EXPECT_EQ(H::SetOfToString(TSet<uint8_t, 1, 52>{1, 9}), u"514");  // bytes 02 02 00...
    EXPECT_EQ(H::SetOfToString(TSet<uint8_t, 1, 52>{1, 33}), u"2");   // byte 4 is past the fourth
    EXPECT_EQ(H::SetOfToString(TSet<uint8_t, 8, 15>{8, 15}), u"129"); // one byte, from element 8
    EXPECT_EQ(H::SetOfToString(TSet<uint8_t, 0, 31>{31}), u"2147483648");
    const int32_t entier = 5;
    EXPECT_EQ(H::SetOfToString(&entier, TypeInfo<int32_t>()), u"");
    EXPECT_EQ(H::SetOfToString(&entier, nullptr), u"");
}

TEST(HttpChaine, VariableKindsKeepTheirOrdinals) {
    EXPECT_EQ(int(TypeHttpColor), 4);
    EXPECT_EQ(int(TypeHttpDateTime), 7);
    EXPECT_EQ(int(TypeHttpSetOf), 18);
    EXPECT_EQ(int(TypeHttpJSON), 22);
    EXPECT_EQ(GetEnumName(TypeHttpAlignment_Inutilise), u"TypeHttpAlignment_Inutilise");
}

} // namespace
