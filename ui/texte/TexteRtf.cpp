#include "ui/texte/TexteRtf.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 where the code page leaves the byte undefined.
constexpr std::array<char16_t, 32> Cp1252Haut = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

const char* const Hex = "0123456789abcdef";

void EcrireCaractere(std::string& ASortie, char16_t c) {
    switch (c) {
    case u'\\': ASortie += "\\\\"; return;
    case u'{': ASortie += "\\{"; return;
    case u'}': ASortie += "\\}"; return;
    case u'\t': ASortie += "\\tab "; return;
    case u'\n':
    case u'\u2028': ASortie += "\\line "; return;
    default: break;
    }
    if (c >= 0x20 && c < 0x7F) {
        ASortie += char(c);
        return;
    }
    if (const auto octet = OctetCp1252(c); octet && *octet >= 0x20) {
        ASortie += "\\'";
        ASortie += Hex[*octet >> 4];
        ASortie += Hex[*octet & 15];
        return;
    }
    // RTF numbers are signed 16-bit; the fallback for readers without Unicode is "?".
    const int n = c > 0x7FFF ? int(c) - 0x10000 : int(c);
    ASortie += "\\u" + std::to_string(n) + "?";
}

void EcrireStyle(std::string& ASortie, const TStyleRtf& AStyle, const std::vector<uint32_t>& ACouleurs) {
    if (AStyle.Gras) ASortie += "\\b";
    if (AStyle.Italique) ASortie += "\\i";
    if (AStyle.Souligne) ASortie += "\\ul";
    if (AStyle.DemiPoints > 0) ASortie += "\\fs" + std::to_string(AStyle.DemiPoints);
    if (AStyle.Couleur) {
        size_t i = 0;
        while (ACouleurs[i] != *AStyle.Couleur) ++i;
        ASortie += "\\cf" + std::to_string(i + 1);
    }
    // Only a control word takes the blank as its end: after "{" it would be text.
    if (ASortie.back() != '{') ASortie += ' ';
}

// The style as it is written: a size that is not above 0 is the document's own.
TStyleRtf StyleEcrit(TStyleRtf AStyle) {
    AStyle.DemiPoints = std::max(AStyle.DemiPoints, 0);
    return AStyle;
}

struct TEtatGroupe {
    TStyleRtf Style;
    bool Ignore = false;
    bool TableCouleurs = false;
    int Uc = 1;
};

class TLecteurRtf {
public:
    explicit TLecteurRtf(const std::string& ARtf) : FRtf(ARtf) {}

    TTexteRtf Lire() {
        size_t debut = 0;
        while (debut < FRtf.size() && std::isspace(static_cast<unsigned char>(FRtf[debut]))) ++debut;
        if (FRtf.compare(debut, 5, "{\\rtf") != 0) throw ERtfInvalide("le texte ne commence pas par {\\rtf");
        FPos = debut;
        bool fini = false;
        while (FPos < FRtf.size() && !fini) {
            const char c = FRtf[FPos++];
            if (c == '{') {
                FPile.push_back(FPile.empty() ? TEtatGroupe{} : FPile.back());
            } else if (c == '}') {
                if (FPile.empty()) throw ERtfInvalide("accolade fermante sans groupe");
                FPile.pop_back();
                fini = FPile.empty();
            } else if (FPile.empty()) {
                throw ERtfInvalide("texte hors du groupe du document");
            } else if (c == '\\') {
                LireControle();
            } else if (c == '\r' || c == '\n') {
                continue;
            } else {
                Caractere(CaractereCp1252(static_cast<uint8_t>(c)));
            }
        }
        if (!FPile.empty()) throw ERtfInvalide("groupe non fermé");
        for (; FPos < FRtf.size(); ++FPos)
            if (FRtf[FPos] != '\0' && !std::isspace(static_cast<unsigned char>(FRtf[FPos])))
                throw ERtfInvalide("texte après la fin du document");
        if (!FParagraphe.Segments.empty()) FTexte.push_back(std::move(FParagraphe));
        return std::move(FTexte);
    }

private:
    TEtatGroupe& Etat() { return FPile.back(); }

    void Caractere(char16_t c) {
        if (Etat().Ignore) return;
        if (Etat().TableCouleurs) {
            if (c == u';') {
                FCouleurs.push_back(FCouleurCourante);
                FCouleurCourante.reset();
            }
            return;
        }
        auto& segments = FParagraphe.Segments;
        if (segments.empty() || !(segments.back().Style == Etat().Style)) segments.push_back({{}, Etat().Style});
        segments.back().Texte += c;
    }

    int LireHex() {
        if (FPos + 2 > FRtf.size()) throw ERtfInvalide("\\' tronqué");
        int v = 0;
        for (int k = 0; k < 2; ++k) {
            const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(FRtf[FPos++])));
            if (h >= '0' && h <= '9') v = v * 16 + (h - '0');
            else if (h >= 'a' && h <= 'f') v = v * 16 + (h - 'a' + 10);
            else throw ERtfInvalide("\\' sans deux chiffres hexadécimaux");
        }
        return v;
    }

    // The characters standing for a \uN in readers without Unicode: plain bytes or \'hh.
    void SauterRemplacement(int ANombre) {
        while (ANombre-- > 0 && FPos < FRtf.size()) {
            const char c = FRtf[FPos];
            if (c == '{' || c == '}') return;
            if (c == '\\') {
                if (FPos + 1 < FRtf.size() && FRtf[FPos + 1] == '\'') {
                    FPos += 2;
                    LireHex();
                    continue;
                }
                return;
            }
            ++FPos;
        }
    }

    void LireControle() {
        if (FPos >= FRtf.size()) throw ERtfInvalide("\\ à la fin du texte");
        const char c = FRtf[FPos];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++FPos;
            switch (c) {
            case '\\':
            case '{':
            case '}': Caractere(char16_t(c)); break;
            case '\'': Caractere(CaractereCp1252(static_cast<uint8_t>(LireHex()))); break;
            case '*': Etat().Ignore = true; break;
            case '~': Caractere(u'\u00A0'); break;
            case '_': Caractere(u'\u2011'); break;
            case '\r':
            case '\n': FinParagraphe(); break;
            default: break;
            }
            return;
        }
        const size_t debut = FPos;
        while (FPos < FRtf.size() && std::isalpha(static_cast<unsigned char>(FRtf[FPos]))) ++FPos;
        const std::string mot = FRtf.substr(debut, FPos - debut);
        const std::optional<int> parametre = LireParametre();
        if (FPos < FRtf.size() && FRtf[FPos] == ' ') ++FPos;
        Appliquer(mot, parametre);
    }

    // A control word's parameter, its digits read whole: cutting a long run would leave its end
    // as text, which the writer would then write as text too. RTF numbers are signed 32-bit at
    // most: a longer one is refused.
    std::optional<int> LireParametre() {
        const size_t debut = FPos;
        const bool negatif = FPos < FRtf.size() && FRtf[FPos] == '-';
        if (negatif) ++FPos;
        const size_t debutChiffres = FPos;
        const int64_t limite = negatif ? -int64_t(INT32_MIN) : INT32_MAX;
        int64_t valeur = 0;
        bool depasse = false;
        for (; FPos < FRtf.size() && std::isdigit(static_cast<unsigned char>(FRtf[FPos])); ++FPos) {
            if (!depasse) valeur = valeur * 10 + (FRtf[FPos] - '0');
            depasse = depasse || valeur > limite;
        }
        if (FPos == debutChiffres) {
            FPos = debut;
            return std::nullopt;
        }
        if (depasse) throw ERtfInvalide("paramètre de mot de contrôle hors des 32 bits");
        return int(negatif ? -valeur : valeur);
    }

    void FinParagraphe() {
        if (Etat().Ignore || Etat().TableCouleurs) return;
        FTexte.push_back(std::move(FParagraphe));
        FParagraphe = {};
    }

    void Appliquer(const std::string& AMot, std::optional<int> AParametre) {
        auto& etat = Etat();
        const bool actif = !AParametre || *AParametre != 0;
        if (AMot == "fonttbl" || AMot == "stylesheet" || AMot == "info" || AMot == "pict" || AMot == "header" ||
            AMot == "footer" || AMot == "filetbl" || AMot == "listtable" || AMot == "listoverridetable") {
            etat.Ignore = true;
        } else if (AMot == "colortbl") {
            etat.TableCouleurs = true;
        } else if (etat.TableCouleurs) {
            const int v = AParametre.value_or(0) & 0xFF;
            uint32_t couleur = FCouleurCourante.value_or(0);
            if (AMot == "red") couleur = (couleur & 0x00FFFF) | uint32_t(v) << 16;
            else if (AMot == "green") couleur = (couleur & 0xFF00FF) | uint32_t(v) << 8;
            else if (AMot == "blue") couleur = (couleur & 0xFFFF00) | uint32_t(v);
            else return;
            FCouleurCourante = couleur;
        } else if (etat.Ignore) {
            return;
        } else if (AMot == "par") {
            FinParagraphe();
        } else if (AMot == "line") {
            Caractere(u'\u2028');
        } else if (AMot == "tab") {
            Caractere(u'\t');
        } else if (AMot == "b") {
            etat.Style.Gras = actif;
        } else if (AMot == "i") {
            etat.Style.Italique = actif;
        } else if (AMot == "ul") {
            etat.Style.Souligne = actif;
        } else if (AMot == "ulnone") {
            etat.Style.Souligne = false;
        } else if (AMot == "fs") {
            etat.Style.DemiPoints = AParametre && *AParametre > 0 ? *AParametre : 0;
        } else if (AMot == "cf") {
            const int n = AParametre.value_or(0);
            if (n > 0 && size_t(n) < FCouleurs.size())
                etat.Style.Couleur = FCouleurs[size_t(n)];
            else
                etat.Style.Couleur.reset();
        } else if (AMot == "plain") {
            etat.Style = {};
        } else if (AMot == "uc") {
            etat.Uc = std::max(0, AParametre.value_or(1));
        } else if (AMot == "u" && AParametre) {
            const int n = *AParametre < 0 ? *AParametre + 0x10000 : *AParametre;
            Caractere(char16_t(n & 0xFFFF));
            SauterRemplacement(etat.Uc);
        } else if (AMot == "emdash") {
            Caractere(u'\u2014');
        } else if (AMot == "endash") {
            Caractere(u'\u2013');
        } else if (AMot == "bullet") {
            Caractere(u'\u2022');
        }
    }

    const std::string& FRtf;
    size_t FPos = 0;
    std::vector<TEtatGroupe> FPile;
    // Entry 0 is the default colour (the table starts with an empty entry).
    std::vector<std::optional<uint32_t>> FCouleurs;
    std::optional<uint32_t> FCouleurCourante;
    TTexteRtf FTexte;
    TParagrapheRtf FParagraphe;
};

} // namespace

std::optional<uint8_t> OctetCp1252(char16_t ACaractere) {
    if (ACaractere < 0x80 || (ACaractere >= 0xA0 && ACaractere <= 0xFF)) return uint8_t(ACaractere);
    for (size_t i = 0; i < Cp1252Haut.size(); ++i)
        if (Cp1252Haut[i] != 0 && Cp1252Haut[i] == ACaractere) return uint8_t(0x80 + i);
    return std::nullopt;
}

char16_t CaractereCp1252(uint8_t AOctet) {
    if (AOctet < 0x80 || AOctet >= 0xA0) return AOctet;
    const char16_t c = Cp1252Haut[AOctet - 0x80];
    return c ? c : u'\uFFFD';
}

std::string EcrireRtf(const TTexteRtf& ATexte) {
    std::vector<uint32_t> couleurs;
    for (const auto& paragraphe : ATexte)
        for (const auto& segment : paragraphe.Segments)
            if (segment.Style.Couleur && std::find(couleurs.begin(), couleurs.end(), *segment.Style.Couleur) == couleurs.end())
                couleurs.push_back(*segment.Style.Couleur);
    std::string sortie = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}";
    if (!couleurs.empty()) {
        sortie += "{\\colortbl;";
        for (const uint32_t c : couleurs)
            sortie += "\\red" + std::to_string(c >> 16 & 0xFF) + "\\green" + std::to_string(c >> 8 & 0xFF) + "\\blue" +
                      std::to_string(c & 0xFF) + ";";
        sortie += "}";
    }
    sortie += "\n";
    for (const auto& paragraphe : ATexte) {
        sortie += "\\pard ";
        for (size_t i = 0; i < paragraphe.Segments.size(); ++i) {
            const auto& segment = paragraphe.Segments[i];
            const TStyleRtf style = StyleEcrit(segment.Style);
            // Neighbours of one style are one run.
            const bool suite = i > 0 && StyleEcrit(paragraphe.Segments[i - 1].Style) == style;
            const bool suivi = i + 1 < paragraphe.Segments.size() && StyleEcrit(paragraphe.Segments[i + 1].Style) == style;
            const bool styleParDefaut = style == TStyleRtf{};
            if (!styleParDefaut && !suite) {
                sortie += '{';
                EcrireStyle(sortie, style, couleurs);
            }
            for (const char16_t c : segment.Texte) EcrireCaractere(sortie, c);
            if (!styleParDefaut && !suivi) sortie += '}';
        }
        sortie += "\\par\n";
    }
    sortie += "}";
    return sortie;
}

TTexteRtf LireRtf(const std::string& ARtf) {
    return TLecteurRtf(ARtf).Lire();
}
