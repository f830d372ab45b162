#include "messaging/ObjetMime.h"

#include "foundation/crypto/Aleatoire.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/text/ChainesUtilitaires.h"
#include "foundation/text/Encodages.h"
#include "foundation/text/EntitesHtml.h"
#include "transport/FluxCrypteExport.h"

#include <algorithm>
#include <ctime>

TLX_CLASS_IMPL(TObjetMime)
TLX_CLASS_IMPL(TCourrierHtml)

namespace {

constexpr const char16_t* CRLF = u"\r\n";
constexpr StringView CaracteresQ = u"!*+-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool EstBlanc(char16_t c) {
    return c == u' ' || c == u'\t';
}

// What a header cannot hold as it stands: a character beyond ASCII, a control character but the
// tab.
bool HorsTexteClair(char16_t c) {
    return c > 127 || c == 0x7F || (c < 0x20 && c != u'\t');
}

// A header whose value is a media type or a disposition followed by "; "-separated parameters:
// the blank after a ";" there is a separator a reader ignores, unlike in an unstructured value
// (a subject, a description), where it is text.
bool EnteteAParametres(const String& ALigne) {
    for (const StringView nom : {StringView(u"Content-Type:"), StringView(u"Content-Disposition:")})
        if (ALigne.size() >= nom.size() && SameText(StringView(ALigne).substr(0, nom.size()), nom)) return true;
    return false;
}

// A header with parameters cut after every "; " whose preceding character is not a space; the
// rest of each cut starts with a TAB in place of the space. Other headers are left whole.
std::vector<String> Plier(const String& ALigne) {
    if (!EnteteAParametres(ALigne)) return {ALigne};
    std::vector<String> lignes;
    String courante;
    for (size_t i = 0; i < ALigne.size(); ++i) {
        if (ALigne[i] == u';' && i + 1 < ALigne.size() && ALigne[i + 1] == u' ' && i > 0 && ALigne[i - 1] != u' ') {
            courante += u';';
            lignes.push_back(std::move(courante));
            courante = u"\t";
            ++i;
            continue;
        }
        courante += ALigne[i];
    }
    lignes.push_back(std::move(courante));
    return lignes;
}

// RFC 2047: an encoded word is at most 75 characters; RFC 5322: a header line should stay
// within 78 characters and must stay within 998.
constexpr size_t LongueurMaxMotEncode = 75;
constexpr size_t LongueurConseilleeLigne = 78;
constexpr size_t LongueurMaxLigne = 998;
// A word this long could not be folded into a line of 998 octets: it is encoded, so that it can
// be split.
constexpr size_t LongueurMaxMotClair = 900;
constexpr StringView DebutMotEncode = u"=?utf-8?Q?";
constexpr StringView FinMotEncode = u"?=";

bool EstDebutPaire(StringView ATexte, size_t AIndice) {
    return AIndice + 1 < ATexte.size() && ATexte[AIndice] >= 0xD800 && ATexte[AIndice] <= 0xDBFF &&
           ATexte[AIndice + 1] >= 0xDC00 && ATexte[AIndice + 1] <= 0xDFFF;
}

// The text as "Q" words of at most 75 characters (the first at most APremierMax), split between
// characters (never inside one character's bytes), a space between two words: a reader joins
// adjacent encoded words.
String MotsEncodes(StringView ATexte, size_t APremierMax = LongueurMaxMotEncode) {
    String r, mot;
    auto fermer = [&] {
        if (mot.empty()) return;
        if (!r.empty()) r += u' ';
        r += DebutMotEncode;
        r += mot;
        r += FinMotEncode;
        mot.clear();
    };
    for (size_t i = 0; i < ATexte.size();) {
        const size_t n = EstDebutPaire(ATexte, i) ? 2 : 1;
        const String code = TObjetMime::EncoderQ(ATexte.substr(i, n));
        const size_t maximum = r.empty() ? APremierMax : LongueurMaxMotEncode;
        if (!mot.empty() && DebutMotEncode.size() + mot.size() + code.size() + FinMotEncode.size() > maximum)
            fermer();
        mot += code;
        i += n;
    }
    fermer();
    return r;
}

// An encoded header line folded before a blank wherever it passes 78 characters (the blank
// starts the next line); a line that fits is left as it is. Never before the first word after
// the header's name, nor at the blank that starts a continuation line.
std::vector<String> PlierLongueur(const String& ALigne) {
    if (ALigne.size() <= LongueurConseilleeLigne) return {ALigne};
    std::vector<String> lignes;
    size_t debut = 0;
    const size_t deuxPoints = ALigne.find(u':');
    size_t minimum = deuxPoints == String::npos ? 0 : deuxPoints + 2;
    while (ALigne.size() - debut > LongueurConseilleeLigne) {
        size_t coupure = String::npos;
        for (size_t p = debut + LongueurConseilleeLigne; p > std::max(debut, minimum); --p)
            if (EstBlanc(ALigne[p])) {
                coupure = p;
                break;
            }
        if (coupure == String::npos)
            for (size_t p = debut + LongueurConseilleeLigne + 1; p < ALigne.size(); ++p)
                if (EstBlanc(ALigne[p]) && p > minimum) {
                    coupure = p;
                    break;
                }
        if (coupure == String::npos) break;
        lignes.push_back(ALigne.substr(debut, coupure - debut));
        debut = coupure;
        minimum = coupure + 1;
    }
    lignes.push_back(ALigne.substr(debut));
    return lignes;
}

// The text as "B" words (base64 of its UTF-8) of at most 75 characters (the first at most
// APremierMax), cut between characters, a space between two words.
String MotsEncodesB(StringView ATexte, size_t APremierMax) {
    constexpr StringView debut = u"=?utf-8?B?";
    const auto longueur = [&](size_t AOctets) { return debut.size() + 4 * ((AOctets + 2) / 3) + FinMotEncode.size(); };
    String r;
    std::string mot;
    auto fermer = [&] {
        if (mot.empty()) return;
        if (!r.empty()) r += u' ';
        r += debut;
        r += TrimRight(Base64AvecLignes(mot.data(), mot.size()));
        r += FinMotEncode;
        mot.clear();
    };
    for (size_t i = 0; i < ATexte.size();) {
        const size_t n = EstDebutPaire(ATexte, i) ? 2 : 1;
        const std::string octets = ToUtf8(ATexte.substr(i, n));
        const size_t maximum = r.empty() ? APremierMax : LongueurMaxMotEncode;
        if (!mot.empty() && longueur(mot.size() + octets.size()) > maximum) fermer();
        mot += octets;
        i += n;
    }
    fermer();
    return r;
}

// Whether the text is one atom of a phrase (RFC 5322 atext), which needs neither quotes nor
// encoding.
bool EstAtomeMime(StringView ATexte) {
    constexpr StringView autres = u"!#$%&'*+-/=?^_`{|}~";
    return !ATexte.empty() && std::all_of(ATexte.begin(), ATexte.end(), [&](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
               autres.find(c) != StringView::npos;
    });
}

// A quoted string's content with its quoted pairs ("\\x") read.
String SansPairesCitees(StringView ATexte) {
    String r;
    for (size_t i = 0; i < ATexte.size(); ++i) r += ATexte[i] == u'\\' && i + 1 < ATexte.size() ? ATexte[++i] : ATexte[i];
    return r;
}

// A recipient or sender entry whose display name holds characters above 127: the name (its
// double quotes taken off, its quoted pairs read) as a phrase, then the address. Its words beyond ASCII, with the
// blanks between them, become encoded words ("B", the shortest for letters beyond Latin); its
// other words stay atoms, or quoted strings when they hold what an atom cannot. An encoded
// word is never put between quotes, where a reader must take it as it stands (RFC 2047 5(3)),
// and never next to another in place of a blank of the name, which a reader drops. Other
// entries are left as they are.
String EncoderAdresse(const String& AEntree, size_t AColonne) {
    const size_t ouvrant = AEntree.rfind(u'<');
    if (ouvrant == String::npos) return AEntree;
    String nom = Trim(StringView(AEntree).substr(0, ouvrant));
    // A line break stays as it is: the header that holds it is refused when written.
    const auto nonAscii = [](StringView T) {
        return std::any_of(T.begin(), T.end(), [](char16_t c) { return HorsTexteClair(c) && c != u'\r' && c != u'\n'; });
    };
    if (!nonAscii(nom)) return AEntree;
    if (nom.size() >= 2 && nom.front() == u'"' && nom.back() == u'"')
        nom = SansPairesCitees(StringView(nom).substr(1, nom.size() - 2));
    std::vector<String> mots;
    for (size_t i = 0; i < nom.size();) {
        while (i < nom.size() && EstBlanc(nom[i])) ++i;
        size_t j = i;
        while (j < nom.size() && !EstBlanc(nom[j])) ++j;
        if (j > i) mots.push_back(nom.substr(i, j - i));
        i = j;
    }
    String r;
    for (size_t k = 0; k < mots.size();) {
        if (!r.empty()) r += u' ';
        if (!nonAscii(mots[k])) {
            // An atom a reader would take for an encoded word goes between quotes.
            if (EstAtomeMime(mots[k]) && mots[k].find(u"=?") == String::npos) {
                r += mots[k];
            } else {
                r += u'"';
                for (const char16_t c : mots[k]) r += c == u'"' || c == u'\\' ? String{u'\\', c} : String(1, c);
                r += u'"';
            }
            ++k;
            continue;
        }
        String suite = mots[k++];
        while (k < mots.size() && nonAscii(mots[k])) suite += u" " + mots[k++];
        // The first word fills what is left of the line.
        const size_t colonne = AColonne + r.size();
        const size_t place = LongueurConseilleeLigne > colonne ? LongueurConseilleeLigne - colonne : 0;
        r += MotsEncodesB(suite, std::clamp<size_t>(place, 24, LongueurMaxMotEncode));
    }
    return r + u" " + AEntree.substr(ouvrant);
}

// Leaf contents -----------------------------------------------------------------------------------

// Whether the bytes hold no line over 998 octets (CR LF, CR or LF end a line) and nothing
// above 127: what may go out as 7bit.
bool EstSeptBitsCourt(const std::string& AOctets) {
    size_t longueur = 0;
    for (const unsigned char o : AOctets) {
        if (o > 127) return false;
        if (o == '\r' || o == '\n') {
            longueur = 0;
            continue;
        }
        if (++longueur > LongueurMaxLigne) return false;
    }
    return true;
}

// RFC 2045 quoted-printable of the bytes: their line breaks kept as CR LF, lines of at most 76
// characters (a soft break "=" ends a cut line), a blank ending a line encoded.
String EncoderQuotedPrintable(const std::string& AOctets) {
    static constexpr char Hexa[] = "0123456789ABCDEF";
    String r;
    r.reserve(AOctets.size() + AOctets.size() / 8);
    size_t colonne = 0;
    for (size_t i = 0; i < AOctets.size(); ++i) {
        const unsigned char o = uint8_t(AOctets[i]);
        if (o == '\r' || o == '\n') {
            if (o == '\r' && i + 1 < AOctets.size() && AOctets[i + 1] == '\n') ++i;
            r += u"\r\n";
            colonne = 0;
            continue;
        }
        const bool finLigne = i + 1 == AOctets.size() || AOctets[i + 1] == '\r' || AOctets[i + 1] == '\n';
        const bool clair = (o >= 33 && o <= 126 && o != '=') || ((o == ' ' || o == '\t') && !finLigne);
        const size_t taille = clair ? 1 : 3;
        // 75 characters and the soft break's "=" at most, or 76 for the line's last.
        if (colonne + taille > (finLigne ? 76u : 75u)) {
            r += u"=\r\n";
            colonne = 0;
        }
        if (clair) {
            r += char16_t(o);
        } else {
            r += u'=';
            r += char16_t(Hexa[o >> 4]);
            r += char16_t(Hexa[o & 15]);
        }
        colonne += taille;
    }
    return r;
}

// The value of the header line of that name ("Content-Type"), and its place; npos when absent.
size_t ChercherEntete(const std::vector<String>& AEntetes, StringView ANom, String& AValeur) {
    for (size_t i = 0; i < AEntetes.size(); ++i) {
        const String& e = AEntetes[i];
        if (e.size() > ANom.size() && e[ANom.size()] == u':' && SameText(StringView(e).substr(0, ANom.size()), ANom)) {
            AValeur = Trim(StringView(e).substr(ANom.size() + 1));
            return i;
        }
    }
    return String::npos;
}

// A text media type's charset parameter made "utf-8" (added when absent).
String TypeEnUtf8(const String& ATypeMedia) {
    const String minuscules = LowerCase(ATypeMedia);
    const size_t charset = minuscules.find(u"charset=");
    if (charset == String::npos) return ATypeMedia + u"; charset=\"utf-8\"";
    size_t fin = minuscules.find(u';', charset);
    if (fin == String::npos) fin = minuscules.size();
    return ATypeMedia.substr(0, charset) + u"charset=\"utf-8\"" + ATypeMedia.substr(fin);
}

void VerifierEntete(const String& AEntete) {
    if (AEntete.find_first_of(u"\r\n") != String::npos)
        throw Exception(Format(SEnteteAvecSautDeLigne, ReplaceAll(ReplaceAll(AEntete, u"\r", u"\\r"), u"\n", u"\\n")));
}

const char16_t* const NomsJours[] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
const char16_t* const NomsMois[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                    u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

// Decimal references of codes from 128 ("&#233;", "&#128512;") as their characters; the
// others stay.
String DecoderReferencesNonAscii(const String& ATexte) {
    String r;
    r.reserve(ATexte.size());
    for (size_t i = 0; i < ATexte.size(); ++i) {
        if (ATexte[i] == u'&' && i + 2 < ATexte.size() && ATexte[i + 1] == u'#') {
            size_t j = i + 2;
            uint32_t code = 0;
            while (j < ATexte.size() && j < i + 9 && ATexte[j] >= u'0' && ATexte[j] <= u'9')
                code = code * 10 + uint32_t(ATexte[j++] - u'0');
            if (j > i + 2 && j < ATexte.size() && ATexte[j] == u';' && code >= 128 && code <= 0x10FFFF &&
                !(code >= 0xD800 && code <= 0xDFFF)) {
                if (code > 0xFFFF) {
                    r += char16_t(0xD800 + ((code - 0x10000) >> 10));
                    r += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
                } else {
                    r += char16_t(code);
                }
                i = j;
                continue;
            }
        }
        r += ATexte[i];
    }
    return r;
}

// A header's file name parameter: between quotes when the name is ASCII; otherwise in the form
// of RFC 2231, its UTF-8 bytes outside the attribute characters as "%" and two hexadecimal
// digits, in numbered pieces of at most 60 characters past that (never cutting an escape), so
// that the line folds after each "; ".
String ParametreNomFichier(StringView AParametre, const String& ANom) {
    if (std::none_of(ANom.begin(), ANom.end(), [](char16_t c) { return c > 127; }))
        return String(AParametre) + u"=\"" + ANom + u"\"";
    static constexpr char Hexa[] = "0123456789ABCDEF";
    constexpr StringView cAttributs = u"!#$&+-.^_`|~";
    // Each piece's line ("<TAB>filename*0*=utf-8''...;") within 78 characters.
    const size_t cLongueurMorceau = 64 - AParametre.size();
    std::vector<String> morceaux(1);
    for (const unsigned char o : ToUtf8(ANom)) {
        String code;
        if ((o >= u'0' && o <= u'9') || (o >= u'A' && o <= u'Z') || (o >= u'a' && o <= u'z') ||
            (o < 128 && cAttributs.find(char16_t(o)) != StringView::npos)) {
            code = char16_t(o);
        } else {
            code = {u'%', char16_t(Hexa[o >> 4]), char16_t(Hexa[o & 15])};
        }
        if (morceaux.back().size() + code.size() > cLongueurMorceau) morceaux.emplace_back();
        morceaux.back() += code;
    }
    if (morceaux.size() == 1) return String(AParametre) + u"*=utf-8''" + morceaux[0];
    String r;
    for (size_t i = 0; i < morceaux.size(); ++i) {
        if (i) r += u"; ";
        r += String(AParametre) + u"*" + IntToStr(int64_t(i)) + u"*=" + (i == 0 ? u"utf-8''" : u"") + morceaux[i];
    }
    return r;
}

// Whether a recipient entry names an address: a blank entry and "<>" ("Name" <> of a family's
// field ending in ";") name nobody. An entry whose address is not closed does, for the server
// to refuse.
bool NommeUneAdresse(const String& AEntree) {
    const size_t ouvrant = AEntree.find(u'<');
    if (ouvrant == String::npos) return !Trim(AEntree).empty();
    const size_t fermant = AEntree.find(u'>', ouvrant + 1);
    return fermant == String::npos || !Trim(StringView(AEntree).substr(ouvrant + 1, fermant - ouvrant - 1)).empty();
}

String Joindre(const std::vector<String>& APieces, StringView ASeparateur) {
    String r;
    for (size_t i = 0; i < APieces.size(); ++i) {
        if (i) r += ASeparateur;
        r += APieces[i];
    }
    return r;
}

} // namespace

// TObjetMime ------------------------------------------------------------------------------------

TObjetMime::TObjetMime(const String& ATypeMedia, const String& ACodage) {
    FEntetes.push_back(u"Content-Type: " + ATypeMedia);
    if (!ACodage.empty()) FEntetes.push_back(u"Content-Transfer-Encoding: " + ACodage);
}

TObjetMime::~TObjetMime() = default;

void TObjetMime::AjouterEntete(const String& AEntete) {
    FEntetes.push_back(AEntete);
}

TObjetMime* TObjetMime::AjouterSection(const String& ATypeMedia, const String& ACodage) {
    FSections.push_back(std::make_unique<TObjetMime>(ATypeMedia, ACodage));
    return FSections.back().get();
}

TObjetMime* TObjetMime::GetSection(int32_t AIndice) const {
    if (AIndice < 0 || size_t(AIndice) >= FSections.size())
        throw EListError(Format(u"Indice de liste hors limites (%d)", AIndice));
    return FSections[size_t(AIndice)].get();
}

String TObjetMime::EncoderQ(StringView ARun) {
    static constexpr char Hexa[] = "0123456789ABCDEF";
    String r;
    for (const unsigned char octet : ToUtf8(ARun)) {
        if (octet < 128 && CaracteresQ.find(char16_t(octet)) != StringView::npos) {
            r += char16_t(octet);
        } else {
            r += u'=';
            r += char16_t(Hexa[octet >> 4]);
            r += char16_t(Hexa[octet & 15]);
        }
    }
    return r;
}

String TObjetMime::EncoderEntete(const String& ALigne) {
    // Text a user typed, where "=?" is text; elsewhere it starts the encoded words the line
    // already holds (an address's display name).
    bool nonStructure = false;
    for (const StringView nom : {StringView(u"Subject:"), StringView(u"Content-Description:")})
        if (ALigne.size() >= nom.size() && SameText(StringView(ALigne).substr(0, nom.size()), nom)) nonStructure = true;
    // Runs alternating between blanks and the rest.
    std::vector<String> runs;
    for (size_t i = 0; i < ALigne.size();) {
        const bool blanc = EstBlanc(ALigne[i]);
        size_t j = i;
        while (j < ALigne.size() && EstBlanc(ALigne[j]) == blanc) ++j;
        runs.push_back(ALigne.substr(i, j - i));
        i = j;
    }
    std::vector<bool> encoder(runs.size(), false);
    bool guillemetAEncoder = false;
    for (size_t k = 0; k < runs.size(); ++k) {
        // Beyond ASCII, a control character (which a header may not hold as it is), a word too
        // long to fold, and what a reader would take for an encoded word ("=?...").
        encoder[k] = std::any_of(runs[k].begin(), runs[k].end(), HorsTexteClair) ||
                     (!EstBlanc(runs[k][0]) && runs[k].size() > LongueurMaxMotClair) ||
                     (nonStructure && runs[k].find(u"=?") != String::npos);
        if (encoder[k] && runs[k].find(u'"') != String::npos) guillemetAEncoder = true;
    }
    if (guillemetAEncoder)
        for (size_t k = 0; k < runs.size(); ++k)
            if (runs[k].find(u'"') != String::npos) encoder[k] = true;
    // The runs between two encoded ones join them when that costs less than 12 characters; a
    // run of blanks alone between two always does, since a reader drops the blanks between two
    // encoded words.
    const std::vector<bool> marques = encoder;
    size_t precedent = runs.size();
    for (size_t k = 0; k < runs.size(); ++k) {
        if (!marques[k]) continue;
        if (precedent < runs.size() && k > precedent + 1) {
            size_t surcout = 0;
            for (size_t m = precedent + 1; m < k; ++m) surcout += EncoderQ(runs[m]).size() - runs[m].size();
            if (surcout < 12 || k == precedent + 2)
                for (size_t m = precedent + 1; m < k; ++m) encoder[m] = true;
        }
        precedent = k;
    }
    String r;
    for (size_t k = 0; k < runs.size();) {
        if (!encoder[k]) {
            r += runs[k++];
            continue;
        }
        String texte;
        while (k < runs.size() && encoder[k]) texte += runs[k++];
        // The first word fills what is left of a 78-character line (a long one is cut there).
        const size_t place = LongueurConseilleeLigne > r.size() ? LongueurConseilleeLigne - r.size() : 0;
        r += MotsEncodes(texte, std::clamp<size_t>(place, 24, LongueurMaxMotEncode));
    }
    return r;
}

String TObjetMime::EnChaine(std::span<const String> AEntetesSuplementaires, bool AConteneur) const {
    if (FSections.size() == 1 && FReduireSiUneSeuleSection)
        return FSections[0]->EnChaine(AEntetesSuplementaires, AConteneur);
    std::vector<String> entetes;
    if (AConteneur) entetes.push_back(u"MIME-Version: 1.0");
    entetes.insert(entetes.end(), FEntetes.begin(), FEntetes.end());
    entetes.insert(entetes.end(), AEntetesSuplementaires.begin(), AEntetesSuplementaires.end());
    String contenu;
    if (FSections.empty()) {
        contenu = Trim(FContenu);
        // A content that is not short 7-bit text goes out in an encoding that keeps it within
        // the lines a server takes: quoted-printable for text (in UTF-8), base64 otherwise.
        // A content already encoded (base64, quoted-printable) is left as it is.
        String codage = u"7bit", type;
        const size_t ligneCodage = ChercherEntete(entetes, u"Content-Transfer-Encoding", codage);
        const std::string octets = ToUtf8(contenu);
        if ((SameText(codage, u"7bit") || SameText(codage, u"8bit")) && !EstSeptBitsCourt(octets)) {
            const size_t ligneType = ChercherEntete(entetes, u"Content-Type", type);
            const bool texte = LowerCase(type).starts_with(u"text/");
            if (texte && ligneType != String::npos &&
                std::any_of(contenu.begin(), contenu.end(), [](char16_t c) { return c > 127; }))
                entetes[ligneType] = u"Content-Type: " + TypeEnUtf8(type);
            const String nouveau = String(u"Content-Transfer-Encoding: ") + (texte ? u"quoted-printable" : u"base64");
            if (ligneCodage != String::npos)
                entetes[ligneCodage] = nouveau;
            else
                entetes.insert(entetes.begin() + std::ptrdiff_t(ligneType == String::npos ? entetes.size() : ligneType + 1),
                               nouveau);
            contenu = texte ? EncoderQuotedPrintable(octets) : TrimRight(Base64AvecLignes(octets.data(), octets.size()));
        }
    }
    String r;
    for (const String& entete : entetes) {
        VerifierEntete(entete);
        for (const String& ligne : Plier(entete))
            for (const String& morceau : PlierLongueur(EncoderEntete(ligne))) r += morceau + CRLF;
    }
    if (!FSections.empty()) {
        if (AConteneur) r += String(CRLF) + u"This is a multi-part message in MIME format." + CRLF;
        for (const auto& section : FSections)
            r += String(CRLF) + u"--" + FSeparateur + CRLF + section->EnChaine({}, false);
        r += String(CRLF) + u"--" + FSeparateur + u"--" + CRLF;
    } else {
        r += String(CRLF) + contenu + CRLF;
    }
    return r;
}

String TObjetMime::EncoderEnBase64(TStream& AFlux) {
    AFlux.SetPosition(0);
    std::string octets(size_t(AFlux.Size()), '\0');
    if (!octets.empty()) AFlux.ReadBuffer(octets.data(), int32_t(octets.size()));
    return Base64AvecLignes(octets.data(), octets.size());
}

// TCourrierHtml ---------------------------------------------------------------------------------

TCourrierHtml::TCourrierHtml(const String& ASeparateur)
    : TObjetMime(u"multipart/mixed; boundary=\"" + ASeparateur + u"\"", String()) {
    FSeparateur = ASeparateur;
    FReduireSiUneSeuleSection = true;
    TObjetMime* corps =
        AjouterSection(u"multipart/related; type=\"text/html\"; boundary=\"" + ASeparateur + u"_Corps\"", String());
    corps->SetSeparateur(ASeparateur + u"_Corps");
    corps->SetReduireSiUneSeuleSection(true);
    corps->AjouterSection(u"text/html; charset=\"us-ascii\"", u"7bit");
}

void TCourrierHtml::AjouterDestinataire(const String& ADestinataire, TypeDestinataire AType) {
    FDestinataires[size_t(AType)].push_back(ADestinataire);
}

void TCourrierHtml::AjouterDestinataire(std::span<const String> ADestinataires, TypeDestinataire AType) {
    for (const String& d : ADestinataires) AjouterDestinataire(d, AType);
}

namespace {

// The header of an address list, one address a line after the first, those separated by
// commas (RFC 5322 address-list). An entry naming nobody would put an empty address ("<>", or a
// line of blanks) in the header, which readers take for a fault of the mail; no server
// receives it either.
void AjouterListeAdresses(std::vector<String>& AEntetes, const String& ANom, std::span<const String> AEntrees) {
    std::vector<String> liste;
    for (const String& entree : AEntrees)
        if (NommeUneAdresse(entree)) liste.push_back(entree);
    if (liste.empty()) return;
    const String debut = ANom + u": ";
    if (liste.size() == 1) {
        AEntetes.push_back(debut + EncoderAdresse(liste[0], debut.size()));
        return;
    }
    AEntetes.push_back(debut + EncoderAdresse(liste[0], debut.size()) + u",");
    for (size_t i = 1; i < liste.size(); ++i)
        AEntetes.push_back(u"\t" + EncoderAdresse(liste[i], 1) + (i + 1 < liste.size() ? u"," : u""));
}

} // namespace

void TCourrierHtml::AjouterEnteteAdresses(std::vector<String>& AEntetes, const String& ANom,
                                          TypeDestinataire AType) const {
    AjouterListeAdresses(AEntetes, ANom, FDestinataires[size_t(AType)]);
}

String TCourrierHtml::NouvelIdentifiant(const String& AAdresseExpediteur) {
    uint8_t aleatoire[16];
    OctetsAleatoires(aleatoire, sizeof aleatoire);
    static constexpr char Hexa[] = "0123456789abcdef";
    String r;
    for (const uint8_t o : aleatoire) {
        r += char16_t(Hexa[o >> 4]);
        r += char16_t(Hexa[o & 15]);
    }
    // The sender's domain, when it is one a Message-ID may hold.
    const String adresse = Trim(AAdresseExpediteur.substr(0, AAdresseExpediteur.find(u';')));
    const size_t arobase = adresse.rfind(u'@');
    String domaine = arobase == String::npos ? String() : adresse.substr(arobase + 1);
    const bool valide = !domaine.empty() && std::all_of(domaine.begin(), domaine.end(), [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
    });
    return r + u"@" + (valide ? domaine : String(u"tlx.invalid"));
}

String TCourrierHtml::EntetesEtContenu(const TypeParametresSmtp& AParametres) const {
    // A reader refuses an empty Date or Message-ID: a mail its caller left without them gets
    // the time of its writing and an identifier of its own, kept for its later copies.
    if (Trim(FDateRfc822).empty()) FDateRfc822 = GetDateRfc822();
    if (Trim(FIdentifiant).empty()) FIdentifiant = NouvelIdentifiant(AParametres.AdresseExpediteur);
    std::vector<String> entetes;
    entetes.push_back(u"From: " + EncoderAdresse(FormerAdresseEMail(String(), AParametres.NomExpediteur,
                                                                    AParametres.AdresseExpediteur)[0],
                                                 6));
    // The settings hold the reply addresses ";"-separated, which a reader takes for the end of
    // the first: they go out as the list TO is.
    std::vector<String> reponses;
    for (const String& piece : Decouper(AParametres.AdresseReponse, u";", -1)) reponses.push_back(Trim(piece));
    AjouterListeAdresses(entetes, u"Reply-To", reponses);
    if (!FDeLaPartDe.empty()) entetes.push_back(u"Sender: " + EncoderAdresse(FDeLaPartDe, 8));
    AjouterEnteteAdresses(entetes, u"TO", TypeDestinataire::Direct);
    AjouterEnteteAdresses(entetes, u"CC", TypeDestinataire::EnCopie);
    entetes.push_back(u"Subject: " + FTitre);
    entetes.push_back(u"Date: " + FDateRfc822);
    entetes.push_back(u"X-Mailer: " + FNomMailer);
    entetes.push_back(u"Message-ID: <" + FIdentifiant + u">");
    return EnChaine(entetes, true);
}

std::vector<String> TCourrierHtml::AdressesDestinataires() const {
    // Addresses as a family's field holds them ("a@x.fr; b@y.fr;"): the blanks around one, which
    // a header may carry but a server refuses in RCPT TO, are taken off, and a piece that names
    // nobody ("<>", blanks) is no recipient, whose refusal would fail the mail for the others.
    // An entry whose address is not closed stays, empty, for the server to refuse. Two parents
    // who share one address (typed in either case) make one recipient: a server takes RCPT TO
    // twice and many deliver the mail twice.
    std::vector<String> adresses;
    const auto ajouter = [&](String AAdresse) {
        if (AAdresse.empty()) return;
        for (const String& a : adresses)
            if (SameText(a, AAdresse)) return;
        adresses.push_back(std::move(AAdresse));
    };
    for (const auto& liste : FDestinataires)
        for (const String& entree : liste) {
            const size_t ouvrant = entree.find(u'<');
            if (ouvrant == String::npos) {
                ajouter(Trim(entree));
                continue;
            }
            const size_t fermant = entree.find(u'>', ouvrant + 1);
            if (fermant == String::npos) {
                adresses.emplace_back();
                continue;
            }
            ajouter(Trim(entree.substr(ouvrant + 1, fermant - ouvrant - 1)));
        }
    return adresses;
}

String TCourrierHtml::ExtraireExtension(const String& ANomCompletFichier) {
    const size_t point = ANomCompletFichier.find(u'.');
    return point == String::npos ? String() : ANomCompletFichier.substr(point + 1);
}

String TCourrierHtml::TypeMediaSelonExtension(const String& AExtension) {
    static const std::pair<const char16_t*, const char16_t*> Types[] = {
        {u"txt", u"text/plain"}, {u"htm", u"text/html"}, {u"html", u"text/html"}, {u"css", u"text/css"},
        {u"png", u"image/png"}, {u"gif", u"image/gif"}, {u"jpg", u"image/jpeg"}, {u"jpeg", u"image/jpeg"},
        {u"bmp", u"image/bmp"}, {u"tif", u"image/tiff"}, {u"bz2", u"application/x-bzip"},
        {u"gz", u"application/x-gzip"}, {u"tar", u"application/x-tar"}, {u"zip", u"application/zip"},
        {u"aif", u"audio/aiff"}, {u"aiff", u"audio/aiff"}, {u"mid", u"audio/mid"}, {u"midi", u"audio/mid"},
        {u"mp3", u"audio/mpeg"}, {u"ogg", u"audio/ogg"}, {u"wav", u"audio/wav"}, {u"wma", u"audio/x-ms-wma"},
        {u"asf", u"video/x-ms-asf"}, {u"asx", u"video/x-ms-asf"}, {u"avi", u"video/avi"}, {u"mpg", u"video/mpeg"},
        {u"mpeg", u"video/mpeg"}, {u"wmv", u"video/x-ms-wmv"}, {u"wmx", u"video/x-ms-wmx"}, {u"xml", u"text/xml"},
        {u"xsl", u"text/xsl"}, {u"doc", u"application/msword"}, {u"rtf", u"application/msword"},
        {u"xls", u"application/excel"}, {u"pps", u"application/vnd.ms-powerpoint"},
        {u"ppt", u"application/vnd.ms-powerpoint"}, {u"pdf", u"application/pdf"}, {u"ai", u"application/postscript"},
        {u"eps", u"application/postscript"}, {u"psd", u"image/psd"}, {u"swf", u"application/x-shockwave-flash"},
        {u"ra", u"audio/vnd.rn-realaudio"}, {u"ram", u"audio/x-pn-realaudio"}, {u"rm", u"application/vnd.rn-realmedia"},
        {u"rv", u"video/vnd.rn-realvideo"}, {u"exe", u"application/x-msdownload"},
    };
    for (const auto& [extension, type] : Types)
        if (AExtension == extension) return type;
    return u"application/octet-stream";
}

String TCourrierHtml::NomFichierPieceJointe(const String& ANom) {
    // The extension (from the last dot) is kept whole; a name of nothing but it, or one whose
    // "extension" is longer than an extension, is all base.
    constexpr size_t cOctetsMax = 200, cExtensionMax = 16;
    const size_t point = ANom.rfind(u'.');
    String extension = point == String::npos || point == 0 ? String() : NettoyerNomFichierUnicode(StringView(ANom).substr(point));
    if (extension.size() < 2 || ToUtf8(extension).size() > cExtensionMax) extension.clear();
    String base = NettoyerNomFichierUnicode(extension.empty() ? StringView(ANom) : StringView(ANom).substr(0, point));
    // The base within what the extension leaves, cut between characters.
    const size_t place = cOctetsMax - ToUtf8(extension).size();
    size_t octets = 0, fin = 0;
    while (fin < base.size()) {
        const size_t n = EstDebutPaire(base, fin) ? 2 : 1;
        const size_t taille = ToUtf8(StringView(base).substr(fin, n)).size();
        if (octets + taille > place) break;
        octets += taille;
        fin += n;
    }
    base.resize(fin);
    // A name of no character a file name may hold still names the file, as a report's does.
    if (base.empty()) base = u"Document";
    return base + extension;
}

TObjetMime* TCourrierHtml::AjouterPieceJointe(TStream* APieceJointe, const String& ANomPieceJointe) {
    const String type = TypeMediaSelonExtension(ExtraireExtension(ANomPieceJointe));
    const String propre = NomFichierPieceJointe(ANomPieceJointe);
    String nom = propre;
    const size_t point = propre.find(u'.');
    for (int32_t rang = 2; std::find(FNomsPiecesJointes.begin(), FNomsPiecesJointes.end(), AnsiLowerCase(nom)) !=
                           FNomsPiecesJointes.end();
         ++rang)
        nom = point == String::npos ? propre + u"_" + IntToStr(rang)
                                    : propre.substr(0, point) + u"_" + IntToStr(rang) + propre.substr(point);
    FNomsPiecesJointes.push_back(AnsiLowerCase(nom));
    TObjetMime* piece = AjouterSection(type + u"; " + ParametreNomFichier(u"name", nom), u"base64");
    piece->AjouterEntete(Format(u"Content-Description: %s", nom));
    piece->AjouterEntete(u"Content-Disposition: attachment; " + ParametreNomFichier(u"filename", nom));
    if (APieceJointe) piece->SetContenu(EncoderEnBase64(*APieceJointe));
    return piece;
}

std::vector<String> TCourrierHtml::FormerAdresseEMail(const String& APrenom, const String& ANom, const String& AEmail) {
    auto nettoyer = [](String s) {
        for (char16_t& c : s)
            if (c == u'"' || c == u'<' || c == u'>') c = u'_';
        return s;
    };
    const String nom = nettoyer(!APrenom.empty() && !ANom.empty() ? APrenom + u" " + ANom : APrenom + ANom);
    // Between quotes a backslash starts a quoted pair (RFC 5322): one of the name is doubled,
    // else a last one would leave the string open.
    const String cite = ReplaceAll(nom, u"\\", u"\\\\");
    std::vector<String> adresses;
    for (const String& piece : Decouper(nettoyer(AEmail), u";", -1))
        adresses.push_back((nom.empty() ? String() : u"\"" + cite + u"\" ") + u"<" + piece + u">");
    return adresses;
}

String TCourrierHtml::FormerDateRfc822(TDateTime ALocale, int32_t ABiaisMinutes) {
    int annee, mois, jour, heure, minute, seconde, ms;
    DecodeDateTime(ALocale, annee, mois, jour, heure, minute, seconde, ms);
    String r = Format(u"%0:s, %1:.2d %2:s %3:.4d %4:.2d:%5:.2d:%6:.2d", NomsJours[DayOfWeek(ALocale) - 1], jour,
                      NomsMois[mois - 1], annee, heure, minute, seconde);
    r += ABiaisMinutes <= 0 ? u" +" : u" -";
    const int32_t absolu = ABiaisMinutes < 0 ? -ABiaisMinutes : ABiaisMinutes;
    return r + Format(u"%0:.2d%1:.2d", absolu / 60, absolu % 60);
}

String TCourrierHtml::GetDateRfc822() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    const TDateTime date = EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                          local.tm_min, std::min(local.tm_sec, 59), 0);
    // The bias counts minutes from local time to UTC.
    return FormerDateRfc822(date, int32_t(-local.tm_gmtoff / 60));
}

String TCourrierHtml::DebutHTML(const String& ATitre) {
    return String(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">") + CRLF + u"<html>" +
           CRLF + u"  <head>" + CRLF + u"    <meta http-equiv=\"Content-Type\"" + CRLF +
           u"          content=\"text/html; charset=us-ascii\">" + CRLF + u"    <title>" +
           EncoderEntitesXml(ATitre, false) + u"</title>" + CRLF + u"  </head>" + CRLF + u"  <body>" + CRLF;
}

String TCourrierHtml::FinHTML() {
    return String(u"  </body>") + CRLF + u"</html>";
}

String TCourrierHtml::ContenuHtml() const {
    return DecoderReferencesNonAscii(SectionHtml()->Contenu());
}

void TCourrierHtml::SetContenuHtml(const String& AContenu) {
    SectionHtml()->SetContenu(RemplacerParEntitesHtml(AContenu, *TEncoding::ASCII()));
}

void TCourrierHtml::CreerCopieDeSauvegarde(const String& AAdresseCopie) {
    const String ligne = StringOfChar(u'=', 80);
    String banniere = ligne + CRLF + u"Mail envoyé le " + FormatDateTime(u"ddd. dd/mm/yyyy hh:nn", Now()) + u" " +
                      u"aux destinataires suivants :";
    const char16_t* const etiquettes[] = {u"A:", u"Cc:", u"Cci:"};
    for (size_t k = 0; k < 3; ++k) banniere += String(CRLF) + etiquettes[k] + u" " + Joindre(FDestinataires[k], u"; ");
    banniere += String(CRLF) + ligne + CRLF + CRLF;
    banniere = ReplaceAll(EncoderEntitesXml(banniere, false), CRLF, String(u"<br>") + CRLF);

    String contenu = ContenuHtml();
    const size_t body = LowerCase(contenu).find(u"<body>");
    if (body != String::npos) contenu.replace(body, 6, u"<body>" + banniere);
    SetContenuHtml(contenu);
    FIdentifiant = u"Copy" + FIdentifiant;
    for (auto& liste : FDestinataires) liste.clear();
    FDestinataires[size_t(TypeDestinataire::Direct)] = Decouper(AAdresseCopie, u";", -1);
}
