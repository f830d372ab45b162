#include "foundation/text/MethodesConversionChaine.h"

#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/text/Couleurs.h"

#include <iterator>

namespace {

constexpr const char16_t* CNomsAlignements[] = {u"taLeftJustify", u"taRightJustify", u"taCenter"};
constexpr const char16_t* CNomsStyles[] = {u"fsBold", u"fsItalic", u"fsUnderline", u"fsStrikeOut"};

// The next field as an unsigned number, 0 when missing or bad.
uint32_t Partie(String& ATexte, StringView ASeparateur) {
    uint32_t partie = 0;
    TMethodesConversionChaine::DecodeCardinal(ATexte, ASeparateur, partie);
    return partie;
}

} // namespace

String TMethodesConversionChaine::StrBoolean(bool AValeur) {
    return AValeur ? u"vrai" : u"faux";
}

String TMethodesConversionChaine::BooleanToString(bool AValeur) {
    return StrBoolean(AValeur);
}

bool TMethodesConversionChaine::StringToBoolean(StringView ATexte) {
    return ATexte == u"1" || SameText(ATexte, u"TRUE") || SameText(ATexte, u"VRAI");
}

String TMethodesConversionChaine::StrCardinal(uint32_t AValeur, int32_t ALongueur) {
    String texte = UIntToStr(AValeur);
    if (int64_t(texte.size()) < ALongueur) texte.insert(0, size_t(ALongueur) - texte.size(), u'0');
    return texte;
}

String TMethodesConversionChaine::CardinalToString(uint32_t AValeur, int32_t ALongueur) {
    return StrCardinal(AValeur, ALongueur);
}

uint32_t TMethodesConversionChaine::StringToCardinal(StringView ATexte) {
    int64_t valeur;
    if (!TryStrToInt64(ATexte, valeur) || valeur < 0 || valeur > int64_t(UINT32_MAX)) return 0;
    return uint32_t(valeur);
}

String TMethodesConversionChaine::TDateTimeToString(bool AAvecHeure, TDateTime ADate) {
    int an, mois, jour, heure, minute, seconde, milli;
    DecodeDateTime(ADate, an, mois, jour, heure, minute, seconde, milli);
    String texte = Format(u"%.2d/%.2d/%.2d", jour, mois, an);
    if (AAvecHeure && (heure | minute | seconde | milli) != 0)
        texte += Format(u" %.2d:%.2d:%.2d", heure, minute, seconde);
    return texte;
}

TDateTime TMethodesConversionChaine::StringToTDateTime(StringView ATexte, bool AAvecHeure) {
    const String separateur(1, FormatSettings().DateSeparator);
    String reste(ATexte);
    String date = DecodeTexte(reste, u" ");
    String heures = DecodeTexte(reste, u" ");
    date = ReplaceAll(ReplaceAll(date, u".", separateur), u"/", separateur);
    const uint32_t jour = Partie(date, separateur);
    const uint32_t mois = Partie(date, separateur);
    const uint32_t an = Partie(date, separateur);
    uint32_t heure = 0, minute = 0, seconde = 0;
    if (AAvecHeure && !heures.empty()) {
        heure = Partie(heures, u":");
        minute = Partie(heures, u":");
        seconde = Partie(heures, u":");
    }
    // Every part is at most INT32_MAX (DecodeCardinal).
    return EncodeDateTime(int(an), int(mois), int(jour), int(heure), int(minute), int(seconde), 0);
}

String TMethodesConversionChaine::TypeDomaineToString(const TypeDomaine& ASemaines) {
    String texte(52, u'0');
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        if (ASemaines.Contient(semaine)) texte[semaine - 1] = u'1';
    return texte;
}

TypeDomaine TMethodesConversionChaine::StringToTypeDomaine(StringView ATexte) {
    TypeDomaine semaines;
    for (size_t i = 0; i < ATexte.size() && i < 52; ++i)
        if (ATexte[i] == u'1') semaines.AjouterSemaine(uint32_t(i + 1));
    return semaines;
}

String TMethodesConversionChaine::TypeChampsDeBitsToString(const TypeChampsDeBits& AChamps) {
    String texte;
    texte.reserve(AChamps.size());
    for (uint8_t octet : AChamps) texte += octet != 0 ? u'1' : u'0';
    return texte;
}

TAlignment TMethodesConversionChaine::StringToTAlignment(StringView ATexte) {
    if (ATexte == CNomsAlignements[taCenter]) return taCenter;
    if (ATexte == CNomsAlignements[taRightJustify]) return taRightJustify;
    return taLeftJustify;
}

String TMethodesConversionChaine::TAlignmentToString(TAlignment AAlignement) {
    return size_t(AAlignement) < std::size(CNomsAlignements) ? CNomsAlignements[AAlignement]
                                                             : CNomsAlignements[taLeftJustify];
}

TFontStyles TMethodesConversionChaine::StringToTFontStyles(StringView ATexte) {
    TFontStyles styles;
    for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
        if (ATexte.find(CNomsStyles[style]) != StringView::npos) styles.Include(style);
    return styles;
}

String TMethodesConversionChaine::TFontStylesToString(const TFontStyles& AStyles) {
    String texte;
    for (TFontStyle style : AStyles) texte += CNomsStyles[style];
    return texte;
}

TColor TMethodesConversionChaine::StringToTColor(StringView ATexte) {
    return CouleurHtmlVersTColor(ATexte);
}

String TMethodesConversionChaine::TColorToString(TColor ACouleur) {
    return TColorVersCouleurHtml(ACouleur);
}

String TMethodesConversionChaine::DecodeTexte(String& ATexte, StringView ASeparateur) {
    if (ASeparateur.empty()) return ATexte;
    const size_t position = ATexte.find(ASeparateur);
    String champ;
    if (position == String::npos) {
        champ.swap(ATexte);
    } else {
        champ = ATexte.substr(0, position);
        ATexte.erase(0, position + ASeparateur.size());
    }
    return champ;
}

bool TMethodesConversionChaine::DecodeString(String& ATexte, StringView ASeparateur, String& AChamp) {
    AChamp = DecodeTexte(ATexte, ASeparateur);
    return true;
}

bool TMethodesConversionChaine::DecodeInteger(String& ATexte, StringView ASeparateur, int32_t& AValeur) {
    return TryStrToInt(DecodeTexte(ATexte, ASeparateur), AValeur);
}

bool TMethodesConversionChaine::DecodeCardinal(String& ATexte, StringView ASeparateur, uint32_t& AValeur) {
    int32_t valeur;
    if (!DecodeInteger(ATexte, ASeparateur, valeur) || valeur < 0) return false;
    AValeur = uint32_t(valeur);
    return true;
}

bool TMethodesConversionChaine::DecodeBoolean(String& ATexte, StringView ASeparateur, bool& AValeur) {
    const String champ = DecodeTexte(ATexte, ASeparateur);
    if (champ == u"1" || SameText(champ, u"true"))
        AValeur = true;
    else if (champ == u"0" || SameText(champ, u"false"))
        AValeur = false;
    else
        return false;
    return true;
}
