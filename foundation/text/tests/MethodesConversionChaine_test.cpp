#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/text/MethodesConversionChaine.h"

#include <gtest/gtest.h>

namespace {

using MChaine = TMethodesConversionChaine;

TEST(MethodesConversionChaine, BooleansAndCardinals) {
    EXPECT_EQ(MChaine::StrBoolean(true), u"vrai");
    EXPECT_EQ(MChaine::BooleanToString(false), u"faux");
    for (const char16_t* vrai : {u"1", u"TRUE", u"true", u"VRAI", u"Vrai"})
        EXPECT_TRUE(MChaine::StringToBoolean(vrai));
    for (const char16_t* faux : {u"0", u"faux", u"", u"oui", u"vrai "})
        EXPECT_FALSE(MChaine::StringToBoolean(faux));

    EXPECT_EQ(MChaine::StrCardinal(7, 3), u"007");
    EXPECT_EQ(MChaine::CardinalToString(1234, 2), u"1234");
    EXPECT_EQ(MChaine::StringToCardinal(u"4294967295"), 4294967295u);
    for (const char16_t* invalide : {u"x", u"-1", u"4294967296", u""})
        EXPECT_EQ(MChaine::StringToCardinal(invalide), 0u);
}

TEST(MethodesConversionChaine, DatesRaiseWhenImpossible) {
    const TDateTime matin = EncodeDateTime(2001, 11, 5, 8, 5, 7, 0);
    EXPECT_EQ(MChaine::TDateTimeToString(true, matin), u"05/11/2001 08:05:07");
    EXPECT_EQ(MChaine::TDateTimeToString(true, EncodeDate(2001, 11, 5)), u"05/11/2001");
    EXPECT_EQ(double(MChaine::StringToTDateTime(u"5.11.2001 8:5:7", true)), double(matin));
    EXPECT_EQ(double(MChaine::StringToTDateTime(u"5/11/2001 8:5:7", false)), double(EncodeDate(2001, 11, 5)));
    for (const char16_t* invalide : {u"31/02/2020", u"", u"5/11", u"5/11/2001 24:00"}) {
        SCOPED_TRACE(ToUtf8(invalide));
        EXPECT_THROW(MChaine::StringToTDateTime(invalide, true), EConvertError);
    }
}

TEST(MethodesConversionChaine, DatesFollowTheUsersSeparator) {
    const TFormatSettings reglages = FormatSettings();
    FormatSettings().DateSeparator = u'-';
    const TDateTime attendu = EncodeDate(2001, 11, 5);
    EXPECT_EQ(double(MChaine::StringToTDateTime(u"5-11-2001", false)), double(attendu));
    EXPECT_EQ(double(MChaine::StringToTDateTime(u"5/11.2001", false)), double(attendu));
    FormatSettings() = reglages;
}

TEST(MethodesConversionChaine, BitFieldsAndWeeks) {
    EXPECT_EQ(MChaine::TypeChampsDeBitsToString({0, 5, 1}), u"011");
    EXPECT_EQ(MChaine::TypeChampsDeBitsToString({}), u"");

    TypeDomaine semaines;
    semaines.AjouterSemaine(2);
    semaines.AjouterSemaine(52);
    const String texte = u"01" + String(49, u'0') + u"1";
    EXPECT_EQ(MChaine::TypeDomaineToString(semaines), texte);
    EXPECT_EQ(MChaine::StringToTypeDomaine(texte + u"1"), semaines);
    EXPECT_EQ(MChaine::StringToTypeDomaine(u"01"), TypeDomaine(TypeDomaineHebdomadaire{2}));
}

TEST(MethodesConversionChaine, AlignmentsFontStylesAndColours) {
    EXPECT_EQ(MChaine::StringToTAlignment(u"taCenter"), taCenter);
    EXPECT_EQ(MChaine::StringToTAlignment(u"taRightJustify"), taRightJustify);
    EXPECT_EQ(MChaine::StringToTAlignment(u"tacenter"), taLeftJustify);
    EXPECT_EQ(MChaine::TAlignmentToString(taLeftJustify), u"taLeftJustify");
    EXPECT_EQ(MChaine::TAlignmentToString(taCenter), u"taCenter");

    EXPECT_EQ(MChaine::StringToTFontStyles(u"fsItalic,fsBold"), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(MChaine::StringToTFontStyles(u"fsbold fsStrikeOut"), TFontStyles{fsStrikeOut});
    EXPECT_EQ(MChaine::TFontStylesToString({fsItalic, fsBold}), u"fsBoldfsItalic");
    EXPECT_EQ(MChaine::TFontStylesToString({fsStrikeOut, fsUnderline, fsItalic, fsBold}),
              u"fsBoldfsItalicfsUnderlinefsStrikeOut");
    EXPECT_EQ(MChaine::TFontStylesToString({}), u"");

    EXPECT_EQ(MChaine::StringToTColor(u"#0080FF"), 0xFF8000);
    EXPECT_EQ(MChaine::TColorToString(0xFF8000), u"#0080FF");
}

TEST(MethodesConversionChaine, DecodeTexteCutsAtTheWholeSeparator) {
    String texte = u"a;;b;;c";
    EXPECT_EQ(MChaine::DecodeTexte(texte, u";;"), u"a");
    EXPECT_EQ(texte, u"b;;c");
    texte = u"a;b";
    EXPECT_EQ(MChaine::DecodeTexte(texte, u";;"), u"a;b");
    EXPECT_EQ(texte, u"");
    texte = u"a;b";
    EXPECT_EQ(MChaine::DecodeTexte(texte, u""), u"a;b");
    EXPECT_EQ(texte, u"a;b");
    texte = u";x";
    EXPECT_EQ(MChaine::DecodeTexte(texte, u";"), u"");
    EXPECT_EQ(texte, u"x");
}

TEST(MethodesConversionChaine, TypedDecoders) {
    String texte = u"7|-2|-2|x|TRUE|0|yes|nom";
    int32_t entier = 0;
    uint32_t cardinal = 5;
    bool booleen = false;
    String champ;
    EXPECT_TRUE(MChaine::DecodeInteger(texte, u"|", entier));
    EXPECT_EQ(entier, 7);
    EXPECT_FALSE(MChaine::DecodeCardinal(texte, u"|", cardinal));
    EXPECT_EQ(cardinal, 5u);
    EXPECT_TRUE(MChaine::DecodeInteger(texte, u"|", entier));
    EXPECT_EQ(entier, -2);
    EXPECT_FALSE(MChaine::DecodeInteger(texte, u"|", entier));
    EXPECT_EQ(entier, -2);
    EXPECT_TRUE(MChaine::DecodeBoolean(texte, u"|", booleen));
    EXPECT_TRUE(booleen);
    EXPECT_TRUE(MChaine::DecodeBoolean(texte, u"|", booleen));
    EXPECT_FALSE(booleen);
    booleen = true;
    EXPECT_FALSE(MChaine::DecodeBoolean(texte, u"|", booleen)); // "yes"
    EXPECT_TRUE(booleen);
    EXPECT_TRUE(MChaine::DecodeString(texte, u"|", champ));
    EXPECT_EQ(champ, u"nom");
    EXPECT_EQ(texte, u"");
}

} // namespace
