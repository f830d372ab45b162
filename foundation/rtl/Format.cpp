#include "foundation/rtl/Format.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/FormatFloat.h"
#include "foundation/rtl/FormatSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

namespace {

// A real as decimal digits: value = 0.Digits × 10^Exponent.
struct TDecimal {
    bool Negatif = false;
    int Exposant = 0;
    std::string Chiffres; // no leading zero, no trailing zero; empty for zero
};

// Rounds |v| half away from zero to at most `precision` significant digits and to
// `decimales` digits after the point, from its 18 leading significant digits.
TDecimal VersDecimal(double v, int precision, int decimales) {
    TDecimal d;
    d.Negatif = std::signbit(v) && v != 0;
    char texte[40];
    std::snprintf(texte, sizeof texte, "%.17e", std::fabs(v));
    std::string chiffres;
    chiffres += texte[0];
    chiffres.append(texte + 2, 17);
    int exposant = std::atoi(texte + 20) + 1;
    if (chiffres[0] == '0') return {}; // zero

    int garder = std::min(precision, exposant + decimales);
    if (garder < 0) return {};
    if (garder < int(chiffres.size())) {
        bool arrondiHaut = chiffres[size_t(garder)] >= '5';
        chiffres.resize(size_t(garder));
        if (arrondiHaut) {
            int i = garder - 1;
            while (i >= 0 && chiffres[size_t(i)] == '9') chiffres[size_t(i--)] = '0';
            if (i >= 0) {
                ++chiffres[size_t(i)];
            } else { // 9...9 rounds up to 10...0
                chiffres.assign(1, '1');
                ++exposant;
            }
        }
    }
    while (!chiffres.empty() && chiffres.back() == '0') chiffres.pop_back();
    if (chiffres.empty()) return {};
    d.Chiffres = chiffres;
    d.Exposant = exposant;
    return d;
}

char16_t Chiffre(const TDecimal& d, int i) {
    return i >= 0 && i < int(d.Chiffres.size()) ? char16_t(d.Chiffres[size_t(i)]) : u'0';
}

// "[-]int[sep dec]" with optional thousand separators, from `d` rounded to `decimales`.
String Fixe(const TDecimal& d, int decimales, bool milliers, const TFormatSettings& fs) {
    String entier;
    if (d.Exposant <= 0) {
        entier = u"0";
    } else {
        for (int i = 0; i < d.Exposant; ++i) {
            if (milliers && i > 0 && (d.Exposant - i) % 3 == 0) entier += fs.ThousandSeparator;
            entier += Chiffre(d, i);
        }
    }
    if (decimales > 0) {
        entier += fs.DecimalSeparator;
        for (int i = 0; i < decimales; ++i) entier += Chiffre(d, d.Exposant + i);
    }
    return entier;
}

String Exposant(int e, int minChiffres, bool signePlus) {
    String r = e < 0 ? u"-" : signePlus ? u"+" : u"";
    String n = IntToStr(e < 0 ? -int64_t(e) : e);
    if (int(n.size()) < minChiffres) n.insert(0, size_t(minChiffres) - n.size(), u'0');
    return r + n;
}

String Scientifique(const TDecimal& d, int chiffres, bool completer, int minExposant, bool signePlus,
                    const TFormatSettings& fs) {
    String r(1, d.Chiffres.empty() ? u'0' : Chiffre(d, 0));
    int suite = completer ? chiffres - 1 : int(d.Chiffres.size()) - 1;
    if (suite > 0) {
        r += fs.DecimalSeparator;
        for (int i = 1; i <= suite; ++i) r += Chiffre(d, i);
    }
    return r + u"E" + Exposant(d.Chiffres.empty() ? 0 : d.Exposant - 1, minExposant, signePlus);
}

String Monnaie(String valeur, bool negatif, const TFormatSettings& fs) {
    const String& m = fs.CurrencyString;
    if (!negatif) {
        switch (fs.CurrencyFormat) {
        case 0: return m + valeur;
        case 1: return valeur + m;
        case 2: return m + u" " + valeur;
        default: return valeur + u" " + m;
        }
    }
    switch (fs.NegCurrFormat) {
    case 0: return u"(" + m + valeur + u")";
    case 1: return u"-" + m + valeur;
    case 2: return m + u"-" + valeur;
    case 3: return m + valeur + u"-";
    case 4: return u"(" + valeur + m + u")";
    case 5: return u"-" + valeur + m;
    case 6: return valeur + u"-" + m;
    case 7: return valeur + m + u"-";
    case 8: return u"-" + valeur + u" " + m;
    case 9: return u"-" + m + u" " + valeur;
    case 10: return valeur + u" " + m + u"-";
    case 11: return m + u" " + valeur + u"-";
    case 12: return m + u" -" + valeur;
    case 13: return valeur + u"- " + m;
    case 14: return u"(" + m + u" " + valeur + u")";
    default: return u"(" + valeur + u" " + m + u")";
    }
}

String ReelEnTexte(double v, TFloatFormat format, int precision, int chiffres, const TFormatSettings& fs) {
    if (std::isnan(v)) return u"NAN";
    if (std::isinf(v)) return v < 0 ? u"-INF" : u"INF";
    precision = std::clamp(precision, 1, 18);
    String r;
    TDecimal d;
    switch (format) {
    case ffGeneral: {
        d = VersDecimal(v, precision, 9999);
        if (d.Chiffres.empty()) return u"0";
        if (d.Exposant > precision || d.Exposant < -3) {
            r = Scientifique(d, precision, false, chiffres, false, fs);
        } else {
            int decimales = std::max(0, int(d.Chiffres.size()) - d.Exposant);
            r = Fixe(d, decimales, false, fs);
        }
        break;
    }
    case ffExponent:
        d = VersDecimal(v, precision, 9999);
        r = Scientifique(d, precision, true, chiffres, true, fs);
        break;
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
        int decimales = std::clamp(chiffres, 0, 18);
        if (std::fabs(v) >= 1e18) return ReelEnTexte(v, ffGeneral, precision, 0, fs);
        d = VersDecimal(v, 18, decimales);
        r = Fixe(d, decimales, format != ffFixed, fs);
        if (format == ffCurrency) return Monnaie(r, d.Negatif && !d.Chiffres.empty(), fs);
        break;
    }
    }
    return d.Negatif && !d.Chiffres.empty() ? u"-" + r : r;
}

[[noreturn]] void FormatIncorrect(StringView AFormat) {
    throw EConvertError(Format(rtl_messages::SInvalidFormat, AFormat));
}

class TFormateur {
public:
    TFormateur(StringView format, const TVarRec* args, size_t count) : f_(format), args_(args), count_(count) {}

    String Executer() {
        String r;
        r.reserve(f_.size() + 16 * count_);
        for (size_t i = 0; i < f_.size();) {
            size_t p = f_.find(u'%', i);
            if (p == StringView::npos) {
                r.append(f_.substr(i));
                break;
            }
            r.append(f_.substr(i, p - i));
            i = p + 1;
            if (i < f_.size() && f_[i] == u'%') {
                r += u'%';
                ++i;
                continue;
            }
            r += Directive(i);
        }
        return r;
    }

private:
    const TVarRec& Argument() {
        if (index_ >= count_) throw EConvertError(Format(rtl_messages::SArgumentMissing, f_));
        return args_[index_++];
    }

    // Widths and precisions pad the text: those of one format add up to kMarge characters at
    // most, so that a few bytes of format (a translation read from a file) cannot ask for
    // gigabytes.
    void Reserver(int ANombre) {
        if (ANombre > 0 && (marge_ += size_t(ANombre)) > kMarge) FormatIncorrect(f_);
    }

    // A number or "*" (an Integer argument); -1 when absent.
    int Nombre(size_t& i) {
        if (i < f_.size() && f_[i] == u'*') {
            ++i;
            const TVarRec& a = Argument();
            if (a.VType != TVarRec::vtInteger) FormatIncorrect(f_);
            return int(a.VInt);
        }
        if (i >= f_.size() || f_[i] < u'0' || f_[i] > u'9') return -1;
        int n = 0;
        while (i < f_.size() && f_[i] >= u'0' && f_[i] <= u'9') n = std::min(n * 10 + (f_[i++] - u'0'), kMarge + 1);
        return n;
    }

    String Directive(size_t& i) {
        int n = Nombre(i);
        if (i < f_.size() && f_[i] == u':') {
            ++i;
            index_ = size_t(std::max(n, 0));
            n = -1;
        }
        bool gauche = false;
        if (n < 0 && i < f_.size() && f_[i] == u'-') {
            gauche = true;
            ++i;
        }
        int largeur = n >= 0 ? n : Nombre(i);
        int precision = -1;
        if (i < f_.size() && f_[i] == u'.') {
            ++i;
            precision = Nombre(i);
            if (precision < 0) precision = 0;
        }
        Reserver(largeur);
        Reserver(precision);
        if (i >= f_.size()) FormatIncorrect(f_);
        char16_t type = f_[i++];
        if (type >= u'a' && type <= u'z') type = char16_t(type - 32);
        String texte = Convertir(type, precision);
        if (largeur > int(texte.size())) {
            String marge(size_t(largeur) - texte.size(), u' ');
            texte = gauche ? texte + marge : marge + texte;
        }
        return texte;
    }

    String Convertir(char16_t type, int precision) {
        const TVarRec& a = Argument();
        const TFormatSettings& fs = FormatSettings();
        bool entier32 = a.VType == TVarRec::vtInteger;
        bool entier = entier32 || a.VType == TVarRec::vtInt64 || a.VType == TVarRec::vtUInt64;
        switch (type) {
        case u'D':
        case u'U': {
            if (!entier) FormatIncorrect(f_);
            bool negatif;
            uint64_t magnitude;
            if (type == u'U' || a.VType == TVarRec::vtUInt64) {
                negatif = false;
                magnitude = entier32 ? uint64_t(uint32_t(a.VInt)) : a.VUInt;
            } else {
                negatif = a.VInt < 0;
                magnitude = negatif ? uint64_t(0) - uint64_t(a.VInt) : uint64_t(a.VInt);
            }
            String chiffres = UIntToStr(magnitude);
            if (precision > int(chiffres.size())) chiffres.insert(0, size_t(precision) - chiffres.size(), u'0');
            return negatif ? u"-" + chiffres : chiffres;
        }
        case u'X': {
            if (!entier) FormatIncorrect(f_);
            uint64_t v = entier32 ? uint64_t(uint32_t(a.VInt)) : a.VUInt;
            return IntToHex(v, std::max(precision, 0));
        }
        case u'E':
        case u'F':
        case u'G':
        case u'N':
        case u'M': {
            if (a.VType != TVarRec::vtExtended) FormatIncorrect(f_);
            switch (type) {
            case u'E': return ReelEnTexte(a.VExtended, ffExponent, precision < 0 ? 15 : precision, 3, fs);
            case u'F': return ReelEnTexte(a.VExtended, ffFixed, 18, precision < 0 ? 2 : precision, fs);
            case u'G': return ReelEnTexte(a.VExtended, ffGeneral, precision < 0 ? 15 : precision, 0, fs);
            case u'N': return ReelEnTexte(a.VExtended, ffNumber, 18, precision < 0 ? 2 : precision, fs);
            default:
                return ReelEnTexte(a.VExtended, ffCurrency, 18, precision < 0 ? fs.CurrencyDecimals : precision, fs);
            }
        }
        case u'S': {
            String s;
            if (a.VType == TVarRec::vtString) s = String(a.VString);
            else if (a.VType == TVarRec::vtChar) s = String(1, a.VChar);
            else FormatIncorrect(f_);
            if (precision >= 0 && size_t(precision) < s.size()) s.resize(size_t(precision));
            return s;
        }
        case u'P':
            if (a.VType != TVarRec::vtPointer) FormatIncorrect(f_);
            return IntToHex(reinterpret_cast<uintptr_t>(a.VPointer), 2 * sizeof(void*));
        default: FormatIncorrect(f_);
        }
    }

    static constexpr int kMarge = 1 << 20;

    StringView f_;
    const TVarRec* args_;
    size_t count_;
    size_t index_ = 0;
    size_t marge_ = 0;
};

} // namespace

String FormatV(StringView AFormat, const TVarRec* AArgs, size_t ACount) {
    return TFormateur(AFormat, AArgs, ACount).Executer();
}

String FloatToStrF(double AValue, TFloatFormat AFormat, int APrecision, int ADigits) {
    return ReelEnTexte(AValue, AFormat, APrecision, ADigits, FormatSettings());
}

String FloatToStr(double AValue) { return FloatToStrF(AValue, ffGeneral, 15, 0); }

bool TryStrToFloat(StringView s, double& v) {
    const char16_t separateur = FormatSettings().DecimalSeparator;
    return TryStrToFloat(Trim(s), StringView(&separateur, 1), v);
}

bool TryStrToFloat(StringView s, StringView ASeparateurs, double& v) {
    std::string ascii;
    ascii.reserve(s.size());
    for (char16_t c : s) {
        if (ASeparateurs.find(c) != StringView::npos) ascii += '.';
        else if (c == u'.' || c > 127) return false;
        else ascii += char(c);
    }
    const char* debut = ascii.c_str();
    const char* fin = debut + ascii.size();
    // The conversion takes a "-" but no "+": a "+" is skipped, and a sign after it refused.
    if (debut != fin && *debut == '+' && ++debut != fin && *debut == '-') return false;
    double r;
    const auto res = std::from_chars(debut, fin, r);
    // It also reads "inf" and "nan", which name no value.
    if (debut == fin || res.ec != std::errc() || res.ptr != fin || !std::isfinite(r)) return false;
    v = r;
    return true;
}

double StrToFloat(StringView s) {
    double v;
    if (!TryStrToFloat(s, v))
        throw EConvertError(Format(u"'%s' n'est pas une valeur en virgule flottante correcte", s));
    return v;
}

namespace {

// One picture of FormatFloat, read once.
struct TImageReel {
    String Avant, Apres;       // literal text around the number
    int ChiffresEntiersMin = 0; // from the first '0' of the whole part to the point
    int DecimalesMin = 0;       // up to the last '0' after the point
    int DecimalesMax = 0;       // every placeholder after the point
    bool Milliers = false;
};

std::vector<String> SectionsImage(StringView AFormat) {
    std::vector<String> sections(1);
    char16_t guillemet = 0;
    for (char16_t c : AFormat) {
        if (guillemet) {
            if (c == guillemet) guillemet = 0;
        } else if (c == u'\'' || c == u'"') {
            guillemet = c;
        } else if (c == u';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

TImageReel LireImage(StringView ASection) {
    TImageReel image;
    bool chiffreVu = false, pointVu = false;
    int placesEntieres = 0, premierZero = -1;
    String* litteral = &image.Avant;
    char16_t guillemet = 0;
    for (char16_t c : ASection) {
        if (guillemet) {
            if (c == guillemet) guillemet = 0;
            else *litteral += c;
            continue;
        }
        switch (c) {
        case u'\'':
        case u'"': guillemet = c; break;
        case u'0':
        case u'#':
            chiffreVu = true;
            litteral = &image.Apres;
            if (pointVu) {
                ++image.DecimalesMax;
                if (c == u'0') image.DecimalesMin = image.DecimalesMax;
            } else {
                if (c == u'0' && premierZero < 0) premierZero = placesEntieres;
                ++placesEntieres;
            }
            break;
        case u'.':
            if (pointVu) break;
            pointVu = true;
            litteral = chiffreVu ? &image.Apres : &image.Avant;
            break;
        case u',':
            if (!pointVu) image.Milliers = true;
            break;
        default: *litteral += c;
        }
    }
    image.ChiffresEntiersMin = premierZero < 0 ? 0 : placesEntieres - premierZero;
    return image;
}

String AppliquerImage(const TImageReel& AImage, const TDecimal& ANombre, const TFormatSettings& fs) {
    String entier;
    for (int i = 0; i < ANombre.Exposant; ++i) entier += Chiffre(ANombre, i);
    if (int(entier.size()) < AImage.ChiffresEntiersMin)
        entier.insert(0, size_t(AImage.ChiffresEntiersMin) - entier.size(), u'0');
    if (AImage.Milliers)
        for (int i = int(entier.size()) - 3; i > 0; i -= 3) entier.insert(size_t(i), 1, fs.ThousandSeparator);
    String decimales;
    for (int i = 0; i < AImage.DecimalesMax; ++i) decimales += Chiffre(ANombre, ANombre.Exposant + i);
    while (int(decimales.size()) > AImage.DecimalesMin && decimales.back() == u'0') decimales.pop_back();
    if (!decimales.empty()) entier += fs.DecimalSeparator + decimales;
    return AImage.Avant + entier + AImage.Apres;
}

} // namespace

String FormatFloat(StringView AFormat, double AValue) {
    if (AFormat.empty()) return FloatToStr(AValue);
    const TFormatSettings& fs = FormatSettings();
    const std::vector<String> sections = SectionsImage(AFormat);
    const TImageReel premiere = LireImage(sections[0]);
    const TDecimal arrondi = VersDecimal(AValue, 18, premiere.DecimalesMax);
    if (arrondi.Chiffres.empty() && sections.size() > 2 && !sections[2].empty())
        return AppliquerImage(LireImage(sections[2]), arrondi, fs);
    if (!arrondi.Negatif || arrondi.Chiffres.empty()) return AppliquerImage(premiere, arrondi, fs);
    if (sections.size() > 1 && !sections[1].empty()) {
        const TImageReel negative = LireImage(sections[1]);
        return AppliquerImage(negative, VersDecimal(AValue, 18, negative.DecimalesMax), fs);
    }
    return u"-" + AppliquerImage(premiere, arrondi, fs);
}
