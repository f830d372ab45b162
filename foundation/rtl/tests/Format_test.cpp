#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatFloat.h"
#include "foundation/rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(Format, DirectivesAsTheOriginal) {
    struct Cas {
        String attendu, obtenu;
    } cas[] = {
        {u"a 12 b", Format(u"a %d b", 12)},
        {u"-005", Format(u"%.3d", -5)},
        {u"   42|42   |", Format(u"%5d|%-5d|", 42, 42)},
        {u"4294967295", Format(u"%u", -1)},
        {u"FFFFFFFF", Format(u"%x", -1)},
        {u"FFFFFFFFFFFFFFFF", Format(u"%x", int64_t(-1))},
        {u"00FF", Format(u"%.4x", 255)},
        {u"b a b", Format(u"%1:s %0:s %s", u"a", u"b")},
        {u"abc", Format(u"%.3s", u"abcdef")},
        {u"  x", Format(u"%*s", 3, u"x")},
        {u"100%", Format(u"%d%%", 100)},
        {u"é", Format(u"%s", char16_t(u'é'))},
        {u"3,14", Format(u"%.2f", 3.14159)},
        {u"0,13", Format(u"%.2f", 0.125)},   // half away from zero
        {u"2,67", Format(u"%.2f", 2.675)},   // 2.675 is just below in binary
        {u"-1,50", Format(u"%f", -1.5)},
        {u"1\u00A0234\u00A0567,89", Format(u"%n", 1234567.891)},
        {u"1,00000000000000E+003", Format(u"%e", 1000.0)},
        {u"-2,5E-007", Format(u"%.2e", -2.5e-7)},
        {u"0,3", Format(u"%g", 0.1 + 0.2)},
        {u"0,0001", Format(u"%g", 0.0001)},
        {u"1E-5", Format(u"%g", 0.00001)},
        {u"1E20", Format(u"%g", 1e20)},
        {u"12,50 €", Format(u"%m", 12.5)},
        {u"-12,50 €", Format(u"%m", -12.5)},
        {u"INF NAN", Format(u"%f %g", 1.0 / 0.0, 0.0 / 0.0)},
        {u"0", Format(u"%g", 0.0)},
        {u"1,0", Format(u"%.1f", 0.96)},
    };
    for (const auto& c : cas) EXPECT_EQ(ToUtf8(c.attendu), ToUtf8(c.obtenu));
}

TEST(Format, MismatchesRaiseConvertError) {
    EXPECT_THROW(Format(u"%d", u"texte"), EConvertError);
    EXPECT_THROW(Format(u"%s", 12), EConvertError);
    EXPECT_THROW(Format(u"%f", 12), EConvertError);
    EXPECT_THROW(Format(u"%d %d", 1), EConvertError);
    EXPECT_THROW(Format(u"%q", 1), EConvertError);
    EXPECT_THROW(Format(u"abc %"), EConvertError);
    // Padding is bounded over the whole format, whether widths and precisions are written or
    // taken from the arguments.
    EXPECT_EQ(Format(u"%1048576d", 1).size(), 1048576u);
    EXPECT_EQ(Format(u"%524288d%.524288d", 1, 2).size(), 1048576u);
    EXPECT_THROW(Format(u"%1048577d", 1), EConvertError);
    EXPECT_THROW(Format(u"%1048576d%2d", 1, 2), EConvertError);
    EXPECT_THROW(Format(u"%*x", 2000000000, 1), EConvertError);
    try {
        Format(u"%d", u"x");
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"Format '%d' incorrect ou incompatible avec l'argument");
    }
}

TEST(Format, FloatTextRoundTrip) {
    EXPECT_EQ(FloatToStr(1.5), u"1,5");
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(u" -1,25 ", v));
    EXPECT_EQ(v, -1.25);
    EXPECT_FALSE(TryStrToFloat(u"1.25", v)); // the decimal separator is the comma
    EXPECT_FALSE(TryStrToFloat(u"", v));
    EXPECT_THROW(StrToFloat(u"abc"), EConvertError);
}

// The reading every field and file converter shares, its decimal separators given.
TEST(Format, RealWithGivenSeparators) {
    const struct {
        const char16_t* Texte;
        const char16_t* Separateurs;
        bool Valide;
        double Valeur;
    } cas[] = {
        {u"1.5", u".", true, 1.5},        {u"1,5", u".,", true, 1.5},     {u"1.5", u".,", true, 1.5},
        {u"1,5", u",", true, 1.5},        {u"1,5", u".", false, 0},       {u"1.5", u",", false, 0},
        {u"+2", u".", true, 2},           {u"-2.25", u".", true, -2.25},  {u"2.5e3", u".", true, 2500},
        {u".5", u".", true, 0.5},         {u"1.", u".", true, 1},         {u"+-2", u".", false, 0},
        {u"--2", u".", false, 0},         {u"-+2", u".", false, 0},       {u"+", u".", false, 0},
        {u"", u".", false, 0},            {u" 1.5", u".", false, 0},      {u"1.5 ", u".", false, 0},
        {u"1.2.3", u".", false, 0},       {u"1,2,3", u".,", false, 0},    {u"inf", u".", false, 0},
        {u"nan", u".", false, 0},         {u"1e400", u".", false, 0},     {u"0x10", u".", false, 0},
        {u"1\u00A05", u".", false, 0},    {u"12abc", u".", false, 0},
    };
    for (const auto& k : cas) {
        double v = 42;
        EXPECT_EQ(TryStrToFloat(k.Texte, k.Separateurs, v), k.Valide) << ToUtf8(String(k.Texte));
        EXPECT_EQ(v, k.Valide ? k.Valeur : 42) << ToUtf8(String(k.Texte));
    }
}

// Pictures as marks, reports and exports use them, with the French separators.
TEST(Format, FormatFloatFollowsThePicture) {
    struct TypeCas {
        const char16_t* Image;
        double Valeur;
        const char16_t* Attendu;
    };
    const TypeCas cas[] = {
        {u"0.00", 12.5, u"12,50"},
        {u"00.00", 5.5, u"05,50"},
        {u"00.00", 0, u"00,00"},
        {u"0.00", 0.005, u"0,01"},      // half away from zero
        {u"0.00", -0.004, u"0,00"},     // rounds to zero: no sign
        {u"0.00", -3.25, u"-3,25"},
        {u"000.0", 100.25, u"100,3"},
        {u"000.0", 7, u"007,0"},
        {u"0.##", 2.5, u"2,5"},
        {u"0.##", 2, u"2"},
        {u"#.##", 0.5, u",5"},
        {u"#,##0.00", 1234567.891, u"1\u00A0234\u00A0567,89"},
        {u"0 'pts'", 17, u"17 pts"},
        {u"0.0;(0.0)", -2.5, u"(2,5)"},
        {u"0.0;-0.0;'zéro'", 0.01, u"zéro"},
        {u"", 1.5, u"1,5"},
    };
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Image) + " " + std::to_string(c.Valeur));
        EXPECT_EQ(FormatFloat(c.Image, c.Valeur), c.Attendu);
    }
}

} // namespace
