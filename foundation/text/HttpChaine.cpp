#include "foundation/text/HttpChaine.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/text/Couleurs.h"
#include "foundation/text/MethodesConversionChaine.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// A text from a page may name any range of numbers; a set read from text holds at most
// this many, so that "[0..4294967295]" cannot take the server's memory.
constexpr size_t CMaxElementsEnsembleTexte = size_t(1) << 20;

String CompleterParZeros(String ATexte, int32_t AEpaisseur) {
    if (int64_t(ATexte.size()) < AEpaisseur) ATexte.insert(0, size_t(AEpaisseur) - ATexte.size(), u'0');
    return ATexte;
}

// "[a,b..c]" of ascending, distinct numbers.
String TexteEnsemble(std::span<const uint32_t> AElements) {
    String texte = u"[";
    for (size_t i = 0; i < AElements.size(); ++i) {
        const size_t debut = i;
        while (i + 1 < AElements.size() && uint64_t(AElements[i + 1]) == uint64_t(AElements[i]) + 1) ++i;
        if (debut > 0) texte += u',';
        texte += UIntToStr(AElements[debut]);
        if (i > debut) texte += u".." + UIntToStr(AElements[i]);
    }
    return texte + u']';
}

// Decimal digits only, at most 4294967295.
bool LireNombre(StringView ATexte, uint32_t& ANombre) {
    if (ATexte.empty() || ATexte.size() > 10) return false;
    uint64_t valeur = 0;
    for (char16_t c : ATexte) {
        if (c < u'0' || c > u'9') return false;
        valeur = valeur * 10 + uint64_t(c - u'0');
    }
    if (valeur > UINT32_MAX) return false;
    ANombre = uint32_t(valeur);
    return true;
}

// One item, "a" or "a..b", appended to AValeurs.
bool LireElement(StringView AElement, std::vector<uint32_t>& AValeurs) {
    const size_t points = AElement.find(u"..");
    uint32_t debut, fin;
    if (points == StringView::npos) {
        if (!LireNombre(AElement, debut)) return false;
        fin = debut;
    } else if (!LireNombre(AElement.substr(0, points), debut) ||
               !LireNombre(AElement.substr(points + 2), fin)) {
        return false;
    }
    if (fin < debut) return true;
    if (uint64_t(fin) - debut >= CMaxElementsEnsembleTexte - AValeurs.size()) return false;
    for (uint64_t v = debut; v <= fin; ++v) AValeurs.push_back(uint32_t(v));
    return true;
}

// The items between the brackets, in any order and with repeats.
bool LireElements(StringView AInterieur, std::vector<uint32_t>& AValeurs) {
    if (AInterieur.empty()) return true;
    for (size_t debut = 0;;) {
        const size_t virgule = AInterieur.find(u',', debut);
        if (!LireElement(AInterieur.substr(debut, virgule - debut), AValeurs)) return false;
        if (virgule == StringView::npos) return true;
        debut = virgule + 1;
    }
}

} // namespace

String _THttpChaine::BooleanToString(bool AValeur) {
    return AValeur ? u"true" : u"false";
}

bool _THttpChaine::StringToBoolean(StringView ATexte) {
    return ATexte == u"1" || SameText(ATexte, u"TRUE");
}

String _THttpChaine::CardinalToString(uint32_t AValeur, int32_t AEpaisseur) {
    return CompleterParZeros(UIntToStr(AValeur), AEpaisseur);
}

String _THttpChaine::IntegerToString(int32_t AValeur, int32_t AEpaisseur) {
    return CompleterParZeros(IntToStr(AValeur), AEpaisseur);
}

uint32_t _THttpChaine::StringToCardinal(StringView ATexte) {
    int64_t valeur;
    if (!TryStrToInt64(ATexte, valeur) || valeur < 0) return 0;
    return uint32_t(uint64_t(valeur));
}

int32_t _THttpChaine::StringToInteger(StringView ATexte) {
    int64_t valeur;
    if (!TryStrToInt64(ATexte, valeur)) return 0;
    return int32_t(uint32_t(uint64_t(valeur)));
}

bool _THttpChaine::DecoderString(String& ATexte, StringView ASeparateur, String& AValeur) {
    const size_t position = ASeparateur.empty() ? String::npos : ATexte.find(ASeparateur);
    if (position == String::npos) {
        AValeur = std::move(ATexte);
        ATexte.clear();
    } else {
        AValeur = ATexte.substr(0, position);
        ATexte.erase(0, position + ASeparateur.size());
    }
    return true;
}

bool _THttpChaine::DecoderInteger(String& ATexte, StringView ASeparateur, int32_t& AValeur) {
    String champ;
    DecoderString(ATexte, ASeparateur, champ);
    return TryStrToInt(champ, AValeur);
}

bool _THttpChaine::DecoderCardinal(String& ATexte, StringView ASeparateur, uint32_t& AValeur) {
    int32_t valeur;
    if (!DecoderInteger(ATexte, ASeparateur, valeur) || valeur < 0) return false;
    AValeur = uint32_t(valeur);
    return true;
}

String _THttpChaine::TDateTimeToString(bool AAvecHeure, TDateTime ADate) {
    try {
        return TMethodesConversionChaine::TDateTimeToString(AAvecHeure, ADate);
    } catch (const EConvertError&) {
        // A value that is no date-time at all (infinite, not a number) is written as the
        // dates before the calendar are: publishing never fails.
        return u"00/00/00";
    }
}

TDateTime _THttpChaine::StringToTDateTime(StringView ATexte, bool AAvecHeure) {
    try {
        return TMethodesConversionChaine::StringToTDateTime(ATexte, AAvecHeure);
    } catch (const EConvertError&) {
        return 0;
    }
}

String _THttpChaine::DoubleToString(double AValeur) {
    String texte = FloatToStrF(AValeur, ffGeneral, 15, 0);
    std::replace(texte.begin(), texte.end(), FormatSettings().DecimalSeparator, u',');
    return texte;
}

double _THttpChaine::StringToDouble(StringView ATexte) {
    if (ATexte.find(u'.') != StringView::npos) return 0;
    String texte(ATexte);
    std::replace(texte.begin(), texte.end(), u',', FormatSettings().DecimalSeparator);
    double valeur;
    return TryStrToFloat(texte, valeur) ? valeur : 0;
}

String _THttpChaine::FormaterNombre(StringView ATexte) {
    String texte(ATexte);
    const char16_t separateur = FormatSettings().DecimalSeparator;
    for (char16_t& c : texte)
        if (c == u'.' || c == u',') c = separateur;
    return texte;
}

String _THttpChaine::TColorToString(TColor ACouleur) {
    return TColorVersCouleurHtml(ACouleur);
}

TColor _THttpChaine::StringToTColor(StringView ATexte) {
    return CouleurHtmlVersTColor(ATexte);
}

String _THttpChaine::TypeDomaineToStringCourte(const TypeDomaine& ASemaines) {
    return ASemaines.ToString();
}

TypeDomaine _THttpChaine::StringCourteToTypeDomaine(StringView ATexte) {
    TypeDomaine semaines;
    if (!semaines.FromString(ATexte)) semaines.Vider();
    return semaines;
}

String _THttpChaine::TypeDomaineToString(const TypeDomaine& ASemaines) {
    return TMethodesConversionChaine::TypeDomaineToString(ASemaines);
}

TypeDomaine _THttpChaine::StringToTypeDomaine(StringView ATexte) {
    return TMethodesConversionChaine::StringToTypeDomaine(ATexte);
}

String _THttpChaine::EnsembleCardinalToString(const TypeEnsembleCardinal& AEnsemble) {
    const std::vector<uint32_t> elements = AEnsemble.Items();
    return TexteEnsemble(elements);
}

bool _THttpChaine::StringToEnsembleCardinal(StringView ATexte, TypeEnsembleCardinal& AEnsemble) {
    AEnsemble.Clear();
    std::vector<uint32_t> valeurs;
    if (ATexte.size() >= 2 && ATexte.front() == u'[' && ATexte.back() == u']') {
        if (!LireElements(ATexte.substr(1, ATexte.size() - 2), valeurs)) return false;
        std::sort(valeurs.begin(), valeurs.end());
        valeurs.erase(std::unique(valeurs.begin(), valeurs.end()), valeurs.end());
    } else {
        for (size_t i = 0; i < ATexte.size(); ++i)
            if (ATexte[i] == u'1') valeurs.push_back(uint32_t(i));
    }
    AEnsemble.Assign(valeurs);
    return true;
}

String _THttpChaine::TypeEnsembleToString(const TypeEnsemble& AEnsemble) {
    std::vector<uint32_t> elements;
    for (uint8_t element : AEnsemble) elements.push_back(element);
    return TexteEnsemble(elements);
}

void _THttpChaine::StringToTypeEnsemble(StringView ATexte, TypeEnsemble& AEnsemble) {
    AEnsemble.Clear();
    TypeEnsembleCardinal elements;
    if (StringToEnsembleCardinal(ATexte, elements)) {
        for (uint32_t element : elements) {
            if (element > TypeEnsemble::Max) break;
            AEnsemble.Include(uint8_t(element));
        }
        return;
    }
    for (size_t i = 0; i < ATexte.size() && i < size_t(TypeEnsemble::Max); ++i)
        if (ATexte[i] == u'1') AEnsemble.Include(uint8_t(i + 1));
}

String _THttpChaine::SetOfToString(const void* AEnsemble, const TTypeInfo* ATypeInfo) {
    if (ATypeInfo == nullptr || ATypeInfo->Kind != tkSet) return {};
    const auto* octets = static_cast<const uint8_t*>(AEnsemble);
    uint32_t valeur = 0;
    for (size_t i = 0; i < ATypeInfo->Size && i < 4; ++i) valeur |= uint32_t(octets[i]) << (8 * i);
    return UIntToStr(valeur);
}
