#include "exchange/framework/SourcesCiblesTexte.h"

#include "exchange/framework/ChampsStandards.h"
#include "exchange/framework/TexteDelimite.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"

#include <algorithm>
#include <cctype>

TLX_CLASS_IMPL(TSourceImportTxt)
TLX_CLASS_IMPL(TSourceImportClipboard)
TLX_CLASS_IMPL(TCibleExportTxt)
TLX_CLASS_IMPL(TViewSourceImportTxt)

namespace {

[[noreturn]] void EncodageInvalide(const char16_t* ANom) {
    throw EExceptionImportExport(Format(texte_messages::RS_EncodageInvalide, String(ANom)));
}

// Strict UTF-8: overlong forms, surrogates, values past U+10FFFF and cut sequences refused.
bool DecoderUtf8Strict(const uint8_t* AOctets, size_t ATaille, String& ATexte) {
    // Never more UTF-16 units than bytes: written in place, then cut to their count.
    ATexte.resize(ATaille);
    char16_t* sortie = ATexte.data();
    size_t i = 0;
    while (i < ATaille) {
        const uint8_t o = AOctets[i];
        if (o < 0x80) {
            *sortie++ = char16_t(o);
            ++i;
            continue;
        }
        size_t n;
        uint32_t c, minimum;
        if ((o & 0xE0) == 0xC0) {
            n = 1, c = o & 0x1F, minimum = 0x80;
        } else if ((o & 0xF0) == 0xE0) {
            n = 2, c = o & 0x0F, minimum = 0x800;
        } else if ((o & 0xF8) == 0xF0) {
            n = 3, c = o & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        if (ATaille - i - 1 < n) return false;
        for (size_t k = 1; k <= n; ++k) {
            const uint8_t suite = AOctets[i + k];
            if ((suite & 0xC0) != 0x80) return false;
            c = c << 6 | (suite & 0x3F);
        }
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        if (c >= 0x10000) {
            c -= 0x10000;
            *sortie++ = char16_t(0xD800 + (c >> 10));
            *sortie++ = char16_t(0xDC00 + (c & 0x3FF));
        } else {
            *sortie++ = char16_t(c);
        }
        i += n + 1;
    }
    ATexte.resize(size_t(sortie - ATexte.data()));
    return true;
}

// The position of the first surrogate without its other half, or npos.
size_t DemiPaireSeuleUtf16(const String& ATexte) {
    for (size_t i = 0; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= ATexte.size() || ATexte[i + 1] < 0xDC00 || ATexte[i + 1] > 0xDFFF) return i;
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return i;
        }
    }
    return String::npos;
}

// The line (from 1) of a position: CR LF, CR and LF each end one.
int32_t LigneDePositionTexte(const String& ATexte, size_t APosition) {
    int32_t ligne = 1;
    for (size_t i = 0; i < APosition; ++i) {
        if (ATexte[i] == u'\n' || (ATexte[i] == u'\r' && (i + 1 >= ATexte.size() || ATexte[i + 1] != u'\n')))
            ++ligne;
    }
    return ligne;
}

constexpr int PageMacRoman = 10000;
constexpr int PageDos = 850;

// The name of an encoding as a report shows it.
String NomEncodage(const TEncoding& AEncodage) {
    switch (const int page = AEncodage.CodePage()) {
    case 65001: return u"UTF-8";
    case 1200: return u"UTF-16";
    case 1201: return u"UTF-16 BE";
    case 20127: return u"US-ASCII";
    case 28591: return u"ISO-8859-1";
    case 28605: return u"ISO-8859-15";
    case PageMacRoman: return u"Mac Roman";
    case PageDos: return u"MS-DOS 850";
    default: return page >= 874 && page <= 1258 ? Format(u"Windows-%d", page) : Format(u"page de codes %d", page);
    }
}

const char16_t* NomPageUtf16(int APage) {
    return APage == 1201 ? u"UTF-16 BE" : u"UTF-16";
}

[[noreturn]] void EncodageChoisiInadapte(const TEncoding& AChoisi, const String& AApparent) {
    throw EExceptionImportExport(Format(texte_messages::RS_EncodageChoisiInadapte, NomEncodage(AChoisi), AApparent));
}

// At least one line break, each a CR alone (no LF at all). With the values' separator known, a
// LF inside a quoted value does not count: a spreadsheet of the Mac ends its rows by CR and
// writes a line break inside a cell as LF. A quote that never closes counts every LF.
bool LignesFiniesParCRSeul(const std::string& AOctets, char16_t ASeparateur) {
    if (AOctets.find('\r') == std::string::npos) return false;
    if (AOctets.find('\n') == std::string::npos) return true;
    if (!ASeparateur || ASeparateur >= 0x80 || ASeparateur == u'"') return false;
    const char separateur = char(ASeparateur);
    bool entreGuillemets = false, debutValeur = true, crHors = false;
    for (size_t i = 0; i < AOctets.size(); ++i) {
        const char c = AOctets[i];
        if (entreGuillemets) {
            if (c == '"') {
                if (i + 1 < AOctets.size() && AOctets[i + 1] == '"')
                    ++i;
                else
                    entreGuillemets = false;
            }
            continue;
        }
        if (c == '\n') return false;
        if (c == '\r') {
            crHors = true;
            debutValeur = true;
            continue;
        }
        entreGuillemets = c == '"' && debutValeur;
        debutValeur = c == separateur;
    }
    return crHors && !entreGuillemets;
}

// Whether a text of one byte a character is in the DOS code page (850) rather than in
// Windows-1252: a spreadsheet saves its "CSV (MS-DOS)" so, "é" as 0x82 and "è" as 0x8A, which
// Windows-1252 reads as punctuation ("H‚lŠne"). The bytes beyond ASCII are counted as French
// letters (and the signs a French text holds) in either page: the DOS page is taken when nine
// in ten of them, and more than in Windows-1252, are so there, one at least being a letter
// that Windows-1252 reads as a sign no French text holds ("é", "è", "ç", "ê", "â" or "É").
bool EstTexteDos(const std::string& AOctets) {
    struct TTables {
        bool Dos[128] = {}, Windows[128] = {}, Preuve[128] = {};
        TTables() {
            const StringView francais = u"àâäçéèêëîïôöùûüÿœÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒ";
            const StringView signesWindows = u"’‘“”«»€…°–—";
            const StringView signesDos = u"«»°";
            std::string hauts(128, '\0');
            for (size_t i = 0; i < 128; ++i) hauts[i] = char(0x80 + i);
            const auto* p = reinterpret_cast<const uint8_t*>(hauts.data());
            const String dos = TEncoding::GetEncoding(PageDos)->GetString(p, hauts.size());
            const String windows = TEncoding::Default()->GetString(p, hauts.size());
            for (size_t i = 0; i < 128; ++i) {
                if (i < dos.size())
                    Dos[i] = francais.find(dos[i]) != StringView::npos || signesDos.find(dos[i]) != StringView::npos;
                if (i < windows.size())
                    Windows[i] = francais.find(windows[i]) != StringView::npos ||
                                 signesWindows.find(windows[i]) != StringView::npos;
                Preuve[i] = i < dos.size() && StringView(u"éèçêâÉ").find(dos[i]) != StringView::npos && !Windows[i];
            }
        }
    };
    static const TTables tables;
    size_t hauts = 0, dos = 0, windows = 0;
    bool preuve = false;
    for (char c : AOctets) {
        const uint8_t o = uint8_t(c);
        if (o < 0x80) continue;
        ++hauts;
        dos += tables.Dos[o - 0x80];
        windows += tables.Windows[o - 0x80];
        preuve |= tables.Preuve[o - 0x80];
    }
    return preuve && dos > windows && dos * 10 >= hauts * 9;
}

bool AOctetsNonAscii(const std::string& AOctets) {
    return std::any_of(AOctets.begin(), AOctets.end(), [](char o) { return uint8_t(o) >= 0x80; });
}

// The UTF-16 a text without its mark seems written in (1200 little endian, 1201 big endian), or 0:
// in mostly Latin text every other byte is zero, the second of each pair in little endian, the
// first in big endian, and the other bytes are next to never zero. Bytes CR LF side by side end a
// line of a single-byte text: in UTF-16 each of them comes with a zero byte. They tell a short
// text whose values hold zero characters (written so by this program) from UTF-16.
int PageUtf16Apparente(const std::string& AOctets) {
    const size_t unites = AOctets.size() / 2;
    if (unites == 0 || AOctets.find("\r\n") != std::string::npos) return 0;
    size_t zerosPairs = 0, zerosImpairs = 0;
    for (size_t i = 0; i < AOctets.size(); ++i)
        if (AOctets[i] == '\0') ++(i % 2 ? zerosImpairs : zerosPairs);
    if (zerosImpairs * 2 >= unites && zerosPairs * 10 <= zerosImpairs) return 1200;
    if (zerosPairs * 2 >= unites && zerosImpairs * 10 <= zerosPairs) return 1201;
    return 0;
}

// Whether the bytes hold a sequence of UTF-8 beyond ASCII (a first byte and its continuations).
bool SequenceUtf8Presente(const std::string& AOctets) {
    const size_t n = AOctets.size();
    for (size_t i = 0; i < n; ++i) {
        const uint8_t o = uint8_t(AOctets[i]);
        const size_t suites = o >= 0xC2 && o <= 0xDF   ? 1
                              : o >= 0xE0 && o <= 0xEF ? 2
                              : o >= 0xF0 && o <= 0xF4 ? 3
                                                       : 0;
        if (!suites || n - i - 1 < suites) continue;
        size_t k = 1;
        while (k <= suites && (uint8_t(AOctets[i + k]) & 0xC0) == 0x80) ++k;
        if (k > suites) return true;
    }
    return false;
}

// A text of a single-byte code page (ATexte, one unit per byte) whose values (the bytes between
// the separator, when ASCII, and the line breaks) are written in UTF-8 each read as UTF-8: two
// files put end to end, or a column pasted from another program, leave UTF-8 values among the
// code page's. A value whose bytes beyond ASCII are not all valid UTF-8 keeps the code page. True
// when a value was read as UTF-8.
bool RelireValeursUtf8(const std::string& AOctets, char16_t ASeparateur, String& ATexte) {
    const auto* p = reinterpret_cast<const uint8_t*>(AOctets.data());
    const size_t n = AOctets.size();
    const auto fin = [&](uint8_t o) {
        return o == '\r' || o == '\n' || (ASeparateur && ASeparateur < 0x80 && o == ASeparateur);
    };
    String texte, valeur;
    texte.reserve(ATexte.size());
    bool relue = false;
    for (size_t i = 0; i <= n;) {
        size_t j = i;
        bool haut = false;
        while (j < n && !fin(p[j])) haut |= p[j++] >= 0x80;
        if (haut && DecoderUtf8Strict(p + i, j - i, valeur)) {
            texte += valeur;
            relue = true;
        } else {
            texte.append(ATexte, i, j - i);
        }
        if (j < n) texte += ATexte[j];
        i = j + 1;
    }
    if (relue) ATexte.swap(texte);
    return relue;
}

bool CommencePar(const std::string& AOctets, std::initializer_list<uint8_t> AMarque) {
    if (AOctets.size() < AMarque.size()) return false;
    size_t i = 0;
    for (uint8_t o : AMarque)
        if (uint8_t(AOctets[i++]) != o) return false;
    return true;
}

// What a file is when it begins as a document that is no text does, or nil: a workbook (the
// spreadsheet's own file, zipped XML or the older compound file), a PDF document, an image.
const char16_t* NatureNonTexte(const std::string& AOctets) {
    if (CommencePar(AOctets, {'P', 'K', 0x03, 0x04}) || CommencePar(AOctets, {'P', 'K', 0x05, 0x06}))
        return u"un classeur ou une archive compressée (ZIP)";
    if (CommencePar(AOctets, {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}))
        return u"un classeur ou un document Office 97-2003";
    if (CommencePar(AOctets, {'%', 'P', 'D', 'F', '-'})) return u"un document PDF";
    if (CommencePar(AOctets, {0x89, 'P', 'N', 'G'}) || CommencePar(AOctets, {0xFF, 0xD8, 0xFF}) ||
        CommencePar(AOctets, {'G', 'I', 'F', '8'}))
        return u"une image";
    // Documents of text whose marks would be taken for values: after a UTF-8 mark and blanks,
    // the start of a word processor's, an XML or a web page's document.
    size_t debut = CommencePar(AOctets, {0xEF, 0xBB, 0xBF}) ? 3 : 0;
    while (debut < AOctets.size() && uint8_t(AOctets[debut]) <= ' ') ++debut;
    const auto commence = [&](std::string_view AMot) {
        if (AOctets.size() - debut < AMot.size()) return false;
        for (size_t i = 0; i < AMot.size(); ++i)
            if (char(std::tolower(uint8_t(AOctets[debut + i]))) != AMot[i]) return false;
        return true;
    };
    if (commence("{\\rtf")) return u"un document RTF de traitement de texte";
    if (commence("<?xml")) return u"un document XML";
    if (commence("<html") || commence("<!doctype html")) return u"une page web (HTML)";
    return nullptr;
}

bool EstDeclencheurFormule(char16_t c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// Apostrophes then a formula's first character.
bool FormuleApresApostrophes(const String& AValeur, size_t AApostrophesMin) {
    size_t i = 0;
    while (i < AValeur.size() && AValeur[i] == u'\'') ++i;
    return i >= AApostrophesMin && i < AValeur.size() && EstDeclencheurFormule(AValeur[i]);
}

} // namespace

String ProtegerFormule(const String& AValeur) {
    return FormuleApresApostrophes(AValeur, 0) ? u"'" + AValeur : AValeur;
}

void RetirerProtectionFormule(String& AValeur) {
    if (FormuleApresApostrophes(AValeur, 1)) AValeur.erase(0, 1);
}

// Reader ---------------------------------------------------------------------------------------

TTextStreamReader::TTextStreamReader(TStream* AStream, TEncoding* AEncodingSiPasBOM, char16_t ASeparateur)
    : FStream(AStream), FDefaultEncoding(AEncodingSiPasBOM ? AEncodingSiPasBOM : TEncoding::Default()),
      FAutomatique(!AEncodingSiPasBOM), FSeparateur(ASeparateur) {}

void TTextStreamReader::ChargerLignes() {
    String().swap(FTexte);
    FNomEncodageLu.clear();
    std::vector<uint32_t>().swap(FDebuts);
    std::vector<uint32_t>().swap(FFins);
    FCharge = true;
    if (!FStream) return;
    const int64_t taille = FStream->Size();
    if (taille > TailleMaximale || taille > INT32_MAX)
        throw EExceptionImportExport(Format(texte_messages::RS_TexteTropGrand, taille, TailleMaximale));
    {
        std::string octets(size_t(std::max<int64_t>(taille, 0)), '\0');
        FStream->SetPosition(0);
        if (!octets.empty()) FStream->ReadBuffer(octets.data(), int32_t(octets.size()));
        if (const char16_t* nature = NatureNonTexte(octets))
            throw EExceptionImportExport(Format(texte_messages::RS_PasUnTexte, String(nature)));
        const auto* p = reinterpret_cast<const uint8_t*>(octets.data());
        const int page = FDefaultEncoding->CodePage();
        // A mark is looked for only where it can stand: any of them when no encoding was chosen,
        // else the chosen encoding's own. A UTF-16 mark counts only before an even count of bytes,
        // which a UTF-16 text always has.
        const bool marqueUtf8 = FAutomatique ? CommencePar(octets, {0xEF, 0xBB, 0xBF})
                                             : page == 65001 && CommencePar(octets, {0xEF, 0xBB, 0xBF});
        const auto marqueUtf16 = [&](std::initializer_list<uint8_t> AMarque, int APage) {
            return CommencePar(octets, AMarque) && (FAutomatique ? octets.size() % 2 == 0 : page == APage);
        };
        if (marqueUtf8) {
            if (!DecoderUtf8Strict(p + 3, octets.size() - 3, FTexte)) EncodageInvalide(u"UTF-8");
            FNomEncodageLu = u"UTF-8";
        } else if (marqueUtf16({0xFF, 0xFE}, 1200)) {
            LireUtf16(p + 2, octets.size() - 2, false, u"UTF-16");
        } else if (marqueUtf16({0xFE, 0xFF}, 1201)) {
            LireUtf16(p + 2, octets.size() - 2, true, u"UTF-16 BE");
        } else if (page == 1200 || page == 1201) {
            // Without its mark, the same text as with it: a half pair is refused alike. A text
            // that plainly is not in it is refused, saying what it seems to be in: the other
            // UTF-16, or bytes without a zero among them that end their lines by CR LF (in
            // UTF-16 a line break holds a zero byte).
            const int apparente = PageUtf16Apparente(octets);
            if (apparente && apparente != page) EncodageChoisiInadapte(*FDefaultEncoding, NomPageUtf16(apparente));
            if (octets.find('\0') == std::string::npos && octets.find("\r\n") != std::string::npos)
                EncodageChoisiInadapte(*FDefaultEncoding, AOctetsNonAscii(octets) && DecoderUtf8Strict(p, octets.size(), FTexte)
                                                              ? String(u"UTF-8")
                                                              : NomEncodage(*TEncoding::Default()));
            LireUtf16(p, octets.size(), page == 1201, NomPageUtf16(page));
        } else if (const int apparente = PageUtf16Apparente(octets)) {
            // Zero bytes in the pattern of UTF-16: read as such when nothing was chosen, else
            // the chosen encoding, which would take every zero for a character, is refused.
            if (!FAutomatique) EncodageChoisiInadapte(*FDefaultEncoding, NomPageUtf16(apparente));
            LireUtf16(p, octets.size(), apparente == 1201, NomPageUtf16(apparente));
        } else if (FAutomatique && AOctetsNonAscii(octets) && DecoderUtf8Strict(p, octets.size(), FTexte)) {
            // Most tools write UTF-8 without a mark. Bytes beyond ASCII that form valid UTF-8
            // are next to never a single-byte code page's text: they are read as UTF-8.
            FNomEncodageLu = u"UTF-8";
        } else if (FAutomatique && AOctetsNonAscii(octets) && LignesFiniesParCRSeul(octets, FSeparateur)) {
            // Lines ended by CR alone are a Macintosh text: a spreadsheet of the Mac saves its
            // "Macintosh" text and CSV files so, in Mac Roman, whose accents Windows-1252 would
            // turn into other letters or control characters ("é" into "Ž", "è" into U+008F).
            FTexte = TEncoding::GetEncoding(PageMacRoman)->GetString(p, octets.size());
            FNomEncodageLu = u"Mac Roman";
        } else if (FAutomatique && AOctetsNonAscii(octets) && EstTexteDos(octets)) {
            FTexte = TEncoding::GetEncoding(PageDos)->GetString(p, octets.size());
            FNomEncodageLu = NomEncodage(*TEncoding::GetEncoding(PageDos));
        } else {
            FTexte = FDefaultEncoding->GetString(p, octets.size());
            FNomEncodageLu = NomEncodage(*FDefaultEncoding);
            // Not UTF-8 as a whole, but values of it among the code page's (its text one unit a
            // byte, so that both keep the same offsets): each read in the encoding it is in.
            if (FAutomatique && FTexte.size() == octets.size() && SequenceUtf8Presente(octets) &&
                RelireValeursUtf8(octets, FSeparateur, FTexte))
                FNomEncodageLu += u" et UTF-8";
        }
    }
    if (FTexte.size() >= UINT32_MAX) throw EExceptionImportExport(Format(texte_messages::RS_TexteTropGrand, taille, TailleMaximale));
    // Tools of the DOS years end a text with the end-of-file character (Ctrl-Z), and some pad
    // its last block with it: it closes the text and is no value of its last line.
    while (!FTexte.empty() && FTexte.back() == u'\x1A') FTexte.pop_back();
    // A separator that is the quote itself leaves no quoted value.
    const size_t ouverte = Decouper(0, FSeparateur == u'"' ? char16_t(0) : FSeparateur);
    if (ouverte != String::npos) Decouper(ouverte, 0);
    // A CSV written for a spreadsheet may begin with the line that names its separator
    // ("sep=;"), which the spreadsheet reads as no row: taken for the header, it would make the
    // real header a tuple (a pupil "Nom Prénom").
    if (!FDebuts.empty() && EstLigneDuSeparateur(StringView(FTexte).substr(FDebuts[0], FFins[0] - FDebuts[0]))) {
        FDebuts.erase(FDebuts.begin());
        FFins.erase(FFins.begin());
    }
}

void TTextStreamReader::LireUtf16(const uint8_t* AOctets, size_t ATaille, bool APoidsFortEnPremier,
                                  const char16_t* ANom) {
    if (ATaille % 2) throw EExceptionImportExport(Format(texte_messages::RS_Utf16Impair, String(ANom)));
    FTexte.resize(ATaille / 2);
    for (size_t i = 0; i < FTexte.size(); ++i) {
        const uint8_t a = AOctets[2 * i], b = AOctets[2 * i + 1];
        FTexte[i] = APoidsFortEnPremier ? char16_t(a << 8 | b) : char16_t(b << 8 | a);
    }
    if (const size_t seule = DemiPaireSeuleUtf16(FTexte); seule != String::npos)
        throw EExceptionImportExport(
            Format(texte_messages::RS_DemiPaireUtf16, String(ANom), LigneDePositionTexte(FTexte, seule)));
    FNomEncodageLu = ANom;
}

size_t TTextStreamReader::Decouper(size_t ADebut, char16_t ASeparateur) {
    const size_t n = FTexte.size();
    const char16_t* t = FTexte.data();
    size_t debut = ADebut;
    bool debutValeur = true; // at a line's start or after a separator
    bool entreGuillemets = false;
    for (size_t i = ADebut; i < n; ++i) {
        const char16_t c = t[i];
        if (entreGuillemets) {
            if (c == u'"') {
                if (i + 1 < n && t[i + 1] == u'"')
                    ++i;
                else
                    entreGuillemets = false;
            }
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            FDebuts.push_back(uint32_t(debut));
            FFins.push_back(uint32_t(i));
            if (c == u'\r' && i + 1 < n && t[i + 1] == u'\n') ++i;
            debut = i + 1;
            debutValeur = true;
            continue;
        }
        if (ASeparateur) {
            entreGuillemets = c == u'"' && debutValeur;
            debutValeur = c == ASeparateur;
        }
    }
    if (entreGuillemets) return debut;
    if (debut < n) {
        FDebuts.push_back(uint32_t(debut));
        FFins.push_back(uint32_t(n));
    }
    return String::npos;
}

StringView TTextStreamReader::Ligne(int32_t APosition) {
    if (!FCharge) ChargerLignes();
    if (APosition < 0 || size_t(APosition) >= FDebuts.size()) return {};
    return StringView(FTexte).substr(FDebuts[size_t(APosition)], FFins[size_t(APosition)] - FDebuts[size_t(APosition)]);
}

String TTextStreamReader::ReadLine() {
    return String(ReadLineVue());
}

StringView TTextStreamReader::ReadLineVue() {
    if (!FCharge) ChargerLignes();
    if (size_t(FCurseur) >= FDebuts.size()) return {};
    return Ligne(FCurseur++);
}

bool TTextStreamReader::Eof() {
    if (!FCharge) ChargerLignes();
    return size_t(FCurseur) >= FDebuts.size();
}

void TTextStreamReader::Rembobiner() {
    if (FStream) FStream->SetPosition(0);
    // Swapped out, so that the memory goes before the next load (assigning an empty string
    // would keep the buffer).
    String().swap(FTexte);
    std::vector<uint32_t>().swap(FDebuts);
    std::vector<uint32_t>().swap(FFins);
    FCharge = false;
    FCurseur = 0;
}

int32_t TTextStreamReader::GetNbLignes() {
    if (!FCharge) ChargerLignes();
    return int32_t(FDebuts.size());
}

String TTextStreamReader::NomEncodageLu() {
    if (!FCharge) ChargerLignes();
    return FNomEncodageLu;
}

// Writer ---------------------------------------------------------------------------------------

TEcrivainTexte::TEcrivainTexte(TStream* AStream, TEncoding* AEncoding)
    : FStream(AStream), FEncoding(AEncoding ? AEncoding : TEncoding::Default()) {
    if (FStream && FStream->Position() == 0) {
        const TBytes marque = FEncoding->GetPreamble();
        if (!marque.empty()) FStream->WriteBuffer(marque.data(), int32_t(marque.size()));
    }
}

TEcrivainTexte::~TEcrivainTexte() {
    try {
        Flush();
    } catch (...) {
    }
}

String TEcrivainTexte::TexteEcrit(const String& ATexte) const {
    // Every code page keeps ASCII, and UTF-16 every unit; the rest goes through the encoder.
    const int page = FEncoding->CodePage();
    if (page == 1200 || page == 1201 ||
        std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c < 0x80; }))
        return ATexte;
    const TBytes octets = FEncoding->GetBytes(ATexte);
    return FEncoding->GetString(octets.data(), octets.size());
}

void TEcrivainTexte::EcrireLigne(StringView ALigne) {
    FTampon.append(ALigne);
    FTampon += u"\r\n";
    if (FTampon.size() >= 1024) Flush();
}

void TEcrivainTexte::Flush() {
    if (FTampon.empty() || !FStream) return;
    const TBytes octets = FEncoding->GetBytes(FTampon);
    FTampon.clear();
    if (!octets.empty()) FStream->WriteBuffer(octets.data(), int32_t(octets.size()));
}

// Text source ----------------------------------------------------------------------------------

TSourceImportTxt::TSourceImportTxt(TStream* AStream, char16_t ASeparateurChamps, int32_t ANbLignesIgnorees,
                                   TOptionsFormatImportExport* AOptionsFormat, TEncoding* AEncodingSiPasBOM)
    : FReader(std::make_unique<TTextStreamReader>(AStream, AEncodingSiPasBOM, ASeparateurChamps)),
      FSeparateurChamps(ASeparateurChamps) {
    FOptionsFormat = AOptionsFormat;
    // Never more than the text holds: a text of its header lines alone has no tuple.
    FNbLignesIgnorees = std::clamp(ANbLignesIgnorees, 0, FReader->GetNbLignes());
}

TSourceImportTxt::~TSourceImportTxt() = default;

void TSourceImportTxt::LireLigne(StringView ALigne, std::vector<String>& AValeurs, std::vector<size_t>* ATropLongues) {
    TOptionsLectureDelimitee options;
    options.Separateur = FSeparateurChamps;
    options.NombreMaxValeurs = size_t(std::max(NombreMaximalColonnes, 1));
    options.LongueurMaxValeur = size_t(std::max(LongueurMaximaleValeur, 0));
    LireTexteDelimite(ALigne, options, AValeurs, ATropLongues);
    for (String& v : AValeurs) RetirerProtectionFormule(v);
}

void TSourceImportTxt::SauterLignesIgnorees() {
    for (int32_t i = 0; i < FNbLignesIgnorees; ++i) FReader->ReadLine();
}

void TSourceImportTxt::Rembobiner() {
    FReader->Rembobiner();
    FCurseurLu = -1;
}

void TSourceImportTxt::LireLigneCurseur() {
    const int32_t curseur = FReader->Curseur();
    if (FCurseurLu == curseur) return;
    FCurseurLu = -1;
    LireLigne(FReader->Ligne(curseur), FValeursCurseur, &FTropLonguesCurseur);
    FCurseurLu = curseur;
}

namespace {

// The count of values the line reads into (`LireTexteDelimite`): one more than its separators
// outside quotes, a quote opening a value only at its start; none for an empty line.
size_t NombreValeursLigne(StringView ALigne, char16_t ASeparateur) {
    if (ALigne.empty()) return 0;
    size_t valeurs = 1;
    bool debutValeur = true;
    for (size_t i = 0; i < ALigne.size(); ++i) {
        const char16_t c = ALigne[i];
        if (c == u'"' && debutValeur) {
            // To the matching quote; doubled quotes stand for one; an unclosed one takes the rest.
            for (++i; i < ALigne.size(); ++i) {
                if (ALigne[i] != u'"') continue;
                if (i + 1 < ALigne.size() && ALigne[i + 1] == u'"')
                    ++i;
                else
                    break;
            }
            if (i >= ALigne.size()) break;
            debutValeur = false;
            continue;
        }
        debutValeur = c == ASeparateur;
        if (debutValeur) ++valeurs;
    }
    return valeurs;
}

// The values trimmed, without the empty ones that end them.
std::vector<String> ValeursComparees(const std::vector<String>& AValeurs) {
    std::vector<String> valeurs;
    for (const String& v : AValeurs) valeurs.push_back(Trim(v));
    while (!valeurs.empty() && valeurs.back().empty()) valeurs.pop_back();
    return valeurs;
}

} // namespace

void TSourceImportTxt::InitialiserSource() {
    TChampImportExport::SetLocaleMode(TChampImportExport::LocaleUtilisateur);
    Rembobiner();
    if (FProgression) FProgression->SetMaximum(FReader->GetNbLignes());
    FEntetes.clear();
    std::vector<String> valeurs;
    for (int32_t ligne = 0; ligne < FNbLignesIgnorees; ++ligne) {
        LireLigne(FReader->Ligne(ligne), valeurs, nullptr);
        std::vector<String> entete = ValeursComparees(valeurs);
        if (!entete.empty()) FEntetes.push_back(std::move(entete));
    }
    SauterLignesIgnorees();
    FCompteur = 0;
    FLignesSautees = 0;
    FFinDonnees = FReader->GetNbLignes();
    while (FFinDonnees > FReader->Curseur() && LigneVide(FReader->Ligne(FFinDonnees - 1))) --FFinDonnees;
}

bool TSourceImportTxt::LigneVide(StringView ALigne) const {
    return std::all_of(ALigne.begin(), ALigne.end(),
                       [this](char16_t c) { return c == FSeparateurChamps || EstBlancDeBord(c); });
}

bool TSourceImportTxt::EntreeCouranteRepeteLEntete() {
    if (FEntetes.empty() || FReader->Eof()) return false;
    LireLigneCurseur();
    // Compared in place: every tuple of a file with a header goes through it.
    const auto rogne = [](StringView AValeur) {
        size_t debut = 0, fin = AValeur.size();
        while (debut < fin && AValeur[debut] <= u' ') ++debut;
        while (fin > debut && AValeur[fin - 1] <= u' ') --fin;
        return AValeur.substr(debut, fin - debut);
    };
    const std::vector<String>& valeurs = FValeursCurseur;
    for (const std::vector<String>& entete : FEntetes) {
        if (valeurs.size() < entete.size()) continue;
        size_t i = 0;
        while (i < entete.size() && rogne(valeurs[i]) == StringView(entete[i])) ++i;
        if (i < entete.size()) continue;
        while (i < valeurs.size() && rogne(valeurs[i]).empty()) ++i;
        if (i == valeurs.size()) return true;
    }
    return false;
}

void TSourceImportTxt::InitialiserCorrespondance(TCorrespondanceImport*& ACorrespondance) {
    Rembobiner();
    SauterLignesIgnorees();
    FChampSource.clear();
    if (FReader->Eof()) return;
    // Some tools leave out the empty values that end a line: the first tuple may then be
    // shorter than the file. Every line counts, header lines and later tuples, so that a
    // column the first tuple leaves out is still named, offered and read on the lines that
    // fill it.
    size_t colonnes = 0;
    const size_t maximum = size_t(std::max(NombreMaximalColonnes, 1));
    for (int32_t ligne = 0, n = FReader->GetNbLignes(); ligne < n && colonnes < maximum; ++ligne)
        colonnes = std::max(colonnes, std::min(NombreValeursLigne(FReader->Ligne(ligne), FSeparateurChamps), maximum));
    for (size_t i = 0; i < colonnes; ++i) {
        if (i == 0) {
            if (ACorrespondance)
                ACorrespondance->Vider();
            else
                ACorrespondance = new TCorrespondanceImport(true);
        }
        const String nom = IntToStr(int64_t(i + 1));
        FChampSource.push_back(nom);
        ACorrespondance->Associer(nom, nullptr);
    }
}

bool TSourceImportTxt::ProchainTupleImport() {
    FLignesSautees = 0;
    if (FNombreTuple != -1 && FNombreTuple < FCompteur) return false;
    // An empty row between two lines (";;;;" left in a spreadsheet) is no line to import:
    // read as one, it lacked every mandatory value and was refused in the report.
    while (!FReader->Eof() && FReader->Curseur() < FFinDonnees &&
           LigneVide(FReader->Ligne(FReader->Curseur()))) {
        FReader->ReadLineVue();
        FCurseurLu = -1;
        ++FLignesSautees;
        if (FProgression) FProgression->Avancer(1);
    }
    return !FReader->Eof() && FReader->Curseur() < FFinDonnees;
}

void TSourceImportTxt::ImporterTuple(TCorrespondanceImport* ACorresp) {
    if (FReader->Eof()) throw EExceptionImportExport(texte_messages::RS_FinDesDonnees);
    struct TFinTuple {
        TSourceImportTxt* Source;
        ~TFinTuple() {
            if (Source->FProgression) Source->FProgression->Avancer(1);
            ++Source->FCompteur;
        }
    } fin{this};
    const bool entete = EntreeCouranteRepeteLEntete();
    LireLigneCurseur();
    FReader->ReadLineVue();
    FCurseurLu = -1;
    if (entete) {
        FValeursLigne.swap(FValeursCurseur);
        throw EExceptionImportExport(texte_messages::RS_EnteteRepetee);
    }
    std::vector<String>& valeurs = FValeursLigne;
    valeurs.swap(FValeursCurseur);
    const std::vector<size_t>& tropLongues = FTropLonguesCurseur;
    const int32_t entrees = ACorresp->NbChampsSources();
    const String vide;
    for (int32_t i = 0; i < entrees; ++i) {
        const String& nom = size_t(i) < FChampSource.size() ? FChampSource[size_t(i)] : vide;
        if (!tropLongues.empty() && std::find(tropLongues.begin(), tropLongues.end(), size_t(i)) != tropLongues.end() &&
            ACorresp->GetAssocie(nom))
            throw EExceptionImportExportChaineTropLongue(SEI_PasDeSolution, LongueurMaximaleValeur,
                                                         valeurs[size_t(i)] + u"…");
        ACorresp->NotifierDonneeImport(nom, FOptionsFormat, size_t(i) < valeurs.size() ? valeurs[size_t(i)] : vide);
    }
}

std::vector<String> TSourceImportTxt::GetEntreeCourante() {
    return EntreeCourante();
}

const std::vector<String>& TSourceImportTxt::EntreeCourante() {
    static const std::vector<String> aucune;
    if (FReader->Eof()) return aucune;
    LireLigneCurseur();
    return FValeursCurseur;
}

const std::vector<size_t>& TSourceImportTxt::ValeursTropLonguesCourantes() {
    static const std::vector<size_t> aucune;
    if (FReader->Eof()) return aucune;
    LireLigneCurseur();
    return FTropLonguesCurseur;
}

void TSourceImportTxt::CopierLignesIgnorees(TEcrivainTexte& ADestStream) {
    Rembobiner();
    for (int32_t i = 0; i < FNbLignesIgnorees; ++i) ADestStream.EcrireLigne(FReader->ReadLine());
}

String TSourceImportTxt::StrLigne() const {
    return EcrireTexteDelimite(FValeursLigne, FSeparateurChamps);
}

// Clipboard ------------------------------------------------------------------------------------

TMemoireClipboard::TMemoireClipboard(const String& ATexte) : FMemory(std::make_unique<TMemoryStream>()) {
    if (ATexte.empty()) return;
    const TBytes octets = TEncoding::Unicode()->GetBytes(ATexte);
    FMemory->WriteBuffer(octets.data(), int32_t(octets.size()));
    FMemory->SetPosition(0);
}

TMemoireClipboard::~TMemoireClipboard() = default;

TSourceImportClipboard::TSourceImportClipboard(const String& ATexte, char16_t ASeparateurChamps,
                                               int32_t ANbLignesIgnorees, TOptionsFormatImportExport* AOptionsFormat)
    : TMemoireClipboard(ATexte),
      TSourceImportTxt(FMemory.get(), ASeparateurChamps, ANbLignesIgnorees, AOptionsFormat, TEncoding::Unicode()) {}

TSourceImportClipboard::~TSourceImportClipboard() {
    FReader.reset();
}

// Text target ----------------------------------------------------------------------------------

TCibleExportTxt::TCibleExportTxt(TStream* AStream, TEncoding* AEncoding, char16_t ASeparateurChamps,
                                 TOptionsFormatImportExport* AOptionsFormat)
    : FWriter(std::make_unique<TEcrivainTexte>(AStream, AEncoding)), FSeparateurChamps(ASeparateurChamps),
      FOptionsFormat(AOptionsFormat) {}

TCibleExportTxt::~TCibleExportTxt() = default;

void TCibleExportTxt::EcrireValeurs(const std::vector<String>& AValeurs) {
    if (!FSupprimeQuoteChar) {
        FWriter->EcrireLigne(EcrireTexteDelimite(AValeurs, FSeparateurChamps, u'"'));
        return;
    }
    // Without quotes a value cannot hold a line break, which would end the line: each (CR LF,
    // CR or LF) becomes a space, so that the file keeps one line per tuple.
    std::vector<String> valeurs = AValeurs;
    for (String& v : valeurs) {
        size_t j = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            const char16_t c = v[i];
            if (c == u'\r' && i + 1 < v.size() && v[i + 1] == u'\n') ++i;
            v[j++] = c == u'\r' || c == u'\n' ? u' ' : c;
        }
        v.resize(j);
    }
    FWriter->EcrireLigne(EcrireTexteDelimite(valeurs, FSeparateurChamps, u' '));
}

void TCibleExportTxt::InitialiserCible(TCorrespondanceExport* ACorresp) {
    ACorresp->InitialiserArbre(FOptionsFormat);
    if (!FAvecEntete) return;
    ACorresp->InitialiserParcoursArbre();
    std::vector<String> titres;
    TChampExport* champ = nullptr;
    String titre;
    while (ACorresp->GetNextNomColonne(champ, titre)) titres.push_back(titre);
    EcrireValeurs(titres);
}

void TCibleExportTxt::ExporterTuple(TCorrespondanceExport* ACorresp) {
    ACorresp->InitialiserParcoursArbre();
    std::vector<String> valeurs;
    TChampExport* champ = nullptr;
    String valeur;
    while (ACorresp->GetNextDonneeExport(FOptionsFormat, champ, valeur)) {
        // Protected as the file holds it: what the encoder makes of the value, not the value.
        valeurs.push_back(FProtegerFormules && champ->EstTexteLibre() ? ProtegerFormule(FWriter->TexteEcrit(valeur))
                                                                     : valeur);
        valeur.clear();
    }
    ACorresp->FinaliserParcoursArbre();
    EcrireValeurs(valeurs);
}

void TCibleExportTxt::FinaliserCible() {
    FWriter->Flush();
}
