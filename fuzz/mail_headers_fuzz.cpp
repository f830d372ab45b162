// A mail's headers written, then read back as a reader does (RFC 5322 unfolding, RFC 2047
// encoded words, RFC 2231 parameters): the input, as UTF-8 text, is cut at U+001F into a
// subject, a sender's display name and an attachment's name. The subject read back must be the
// one given, the display name its words (the writer joins them by one blank), the attachment's
// file name the one the writer made of it; a header line never exceeds 998 characters. A text
// holding a line break is refused by the writer (its own Exception).

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"
#include "fuzz/CibleFuzz.h"
#include "messaging/ObjetMime.h"

#include <cstdlib>

namespace {

String DecouperMailFuzz(const String& ATexte, size_t& APosition) {
    if (APosition > ATexte.size()) return {};
    const size_t fin = std::min(ATexte.find(u'\x1F', APosition), ATexte.size());
    String r = ATexte.substr(APosition, fin - APosition);
    APosition = fin + 1;
    return r;
}

bool BlancMailFuzz(char16_t c) { return c == u' ' || c == u'\t'; }

// The header section's lines, unfolded: a line break followed by a blank is taken away.
std::vector<String> EntetesDepliesMailFuzz(const String& ATexte) {
    std::vector<String> lignes;
    const size_t fin = ATexte.find(u"\r\n\r\n");
    const String section = ATexte.substr(0, fin == String::npos ? ATexte.size() : fin);
    size_t debut = 0;
    for (;;) {
        const size_t crlf = section.find(u"\r\n", debut);
        const String ligne = section.substr(debut, crlf == String::npos ? String::npos : crlf - debut);
        if (ligne.size() > 998) std::abort();
        if (!ligne.empty() && BlancMailFuzz(ligne[0]) && !lignes.empty())
            lignes.back() += ligne;
        else
            lignes.push_back(ligne);
        if (crlf == String::npos) break;
        debut = crlf + 2;
    }
    return lignes;
}

String ValeurMailFuzz(const std::vector<String>& ALignes, StringView ANom) {
    for (const String& l : ALignes)
        if (l.size() > ANom.size() && StringView(l).substr(0, ANom.size()) == ANom) return l.substr(ANom.size());
    return {};
}

int ChiffreHexaMailFuzz(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// The byte of the two hexadecimal digits after position AIndice (a "=" or a "%"), which moves
// past them; a writer that leaves fewer is wrong.
char OctetHexaMailFuzz(StringView ATexte, size_t& AIndice) {
    if (AIndice + 2 >= ATexte.size()) std::abort();
    const int a = ChiffreHexaMailFuzz(ATexte[AIndice + 1]), b = ChiffreHexaMailFuzz(ATexte[AIndice + 2]);
    if (a < 0 || b < 0) std::abort();
    AIndice += 2;
    return char(a * 16 + b);
}

// One encoded word's text ("=?utf-8?Q?...?=" or "?B?"), or false when the token is none.
bool DecoderMotMailFuzz(StringView AMot, String& ATexte) {
    if (AMot.size() < 12 || AMot.substr(0, 8) != u"=?utf-8?" || AMot.substr(AMot.size() - 2) != u"?=" || AMot[9] != u'?')
        return false;
    const StringView corps = AMot.substr(10, AMot.size() - 12);
    std::string octets;
    if (AMot[8] == u'Q') {
        for (size_t i = 0; i < corps.size(); ++i) {
            if (corps[i] == u'_') {
                octets += ' ';
            } else if (corps[i] == u'=') {
                octets += OctetHexaMailFuzz(corps, i);
            } else {
                if (corps[i] > 126 || corps[i] <= 32) std::abort();
                octets += char(corps[i]);
            }
        }
    } else if (AMot[8] == u'B') {
        static constexpr StringView alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        uint32_t tampon = 0;
        int bits = 0;
        for (char16_t c : corps) {
            if (c == u'=') break;
            const size_t v = alphabet.find(c);
            if (v == StringView::npos) std::abort();
            tampon = tampon << 6 | uint32_t(v);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                octets += char((tampon >> bits) & 0xFF);
            }
        }
    } else {
        return false;
    }
    ATexte = FromUtf8(octets);
    return true;
}

// An unstructured value decoded: its encoded words read, the blanks between two of them dropped.
String DecoderValeurMailFuzz(const String& AValeur) {
    String r, blancs;
    bool apresMot = false;
    for (size_t i = 0; i < AValeur.size();) {
        size_t j = i;
        const bool blanc = BlancMailFuzz(AValeur[i]);
        while (j < AValeur.size() && BlancMailFuzz(AValeur[j]) == blanc) ++j;
        const StringView jeton = StringView(AValeur).substr(i, j - i);
        i = j;
        if (blanc) {
            blancs = String(jeton);
            continue;
        }
        String texte;
        const bool mot = DecoderMotMailFuzz(jeton, texte);
        if (!(mot && apresMot)) r += blancs;
        blancs.clear();
        r += mot ? texte : String(jeton);
        apresMot = mot;
    }
    return r + blancs;
}

// A phrase's words: quoted strings read (their quoted pairs), encoded words decoded, atoms as
// they are; the words joined by one blank.
String DecoderPhraseMailFuzz(StringView APhrase) {
    std::vector<String> mots;
    bool motEncodePrecedent = false;
    for (size_t i = 0; i < APhrase.size();) {
        if (BlancMailFuzz(APhrase[i])) {
            ++i;
            continue;
        }
        if (APhrase[i] == u'"') {
            String mot;
            ++i;
            for (;; ++i) {
                if (i >= APhrase.size()) std::abort(); // a quoted string never closed
                if (APhrase[i] == u'"') break;
                if (APhrase[i] == u'\\') ++i;
                if (i >= APhrase.size()) std::abort();
                mot += APhrase[i];
            }
            ++i;
            mots.push_back(mot);
            motEncodePrecedent = false;
            continue;
        }
        size_t j = i;
        while (j < APhrase.size() && !BlancMailFuzz(APhrase[j]) && APhrase[j] != u'"') ++j;
        String texte;
        if (DecoderMotMailFuzz(APhrase.substr(i, j - i), texte)) {
            // Adjacent encoded words make one text.
            if (motEncodePrecedent)
                mots.back() += texte;
            else
                mots.push_back(texte);
            motEncodePrecedent = true;
        } else {
            mots.emplace_back(APhrase.substr(i, j - i));
            motEncodePrecedent = false;
        }
        i = j;
    }
    String r;
    for (const String& m : mots) r += (r.empty() ? u"" : u" ") + m;
    return r;
}

// The words of a text joined by one blank.
String MotsMailFuzz(StringView ATexte) {
    String r, mot;
    for (size_t i = 0; i <= ATexte.size(); ++i) {
        if (i == ATexte.size() || BlancMailFuzz(ATexte[i])) {
            if (!mot.empty()) r += (r.empty() ? u"" : u" ") + mot;
            mot.clear();
        } else {
            mot += ATexte[i];
        }
    }
    return r;
}

// The attachment's "filename" parameter of its Content-Disposition: a quoted string (its quoted
// pairs read), or RFC 2231 pieces of UTF-8 escaped with "%".
String NomFichierMailFuzz(const String& ADisposition) {
    String nom;
    std::string octets;
    bool etendu = false;
    for (size_t p = 0; (p = ADisposition.find(u"filename", p)) != String::npos;) {
        const size_t egal = ADisposition.find(u'=', p);
        if (egal == String::npos) std::abort();
        const bool piece = ADisposition[egal - 1] == u'*';
        p = egal + 1;
        if (!piece) {
            if (p >= ADisposition.size() || ADisposition[p] != u'"') std::abort();
            for (++p;; ++p) {
                if (p >= ADisposition.size()) std::abort(); // never closed
                if (ADisposition[p] == u'"') break;
                if (ADisposition[p] == u'\\' && ++p >= ADisposition.size()) std::abort();
                nom += ADisposition[p];
            }
            ++p;
            continue;
        }
        etendu = true;
        size_t fin = ADisposition.find(u';', p);
        if (fin == String::npos) fin = ADisposition.size();
        StringView valeur = StringView(ADisposition).substr(p, fin - p);
        while (!valeur.empty() && BlancMailFuzz(valeur.back())) valeur.remove_suffix(1);
        if (valeur.substr(0, 7) == u"utf-8''") valeur.remove_prefix(7);
        for (size_t i = 0; i < valeur.size(); ++i) octets += valeur[i] == u'%' ? OctetHexaMailFuzz(valeur, i) : char(valeur[i]);
        p = fin;
    }
    return etendu ? FromUtf8(octets) : nom;
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(mail_headers)(const uint8_t* AData, size_t ATaille) {
    if (ATaille > 4096) return 0;
    const String texte = TexteUtf8(AData, ATaille);
    size_t position = 0;
    const String sujet = DecouperMailFuzz(texte, position);
    const String nomExpediteur = DecouperMailFuzz(texte, position);
    const String piece = position <= texte.size() ? DecouperMailFuzz(texte, position) : String(u"x.pdf");
    String ecrit;
    try {
        TCourrierHtml courrier(u"SEP");
        courrier.SetTitre(sujet);
        courrier.SetDateRfc822(u"Tue, 05 Mar 2024 14:07:09 +0100");
        courrier.SetNomMailer(u"Tlx");
        courrier.SetIdentifiant(u"id@tlx.example");
        courrier.SetContenuHtml(u"<p>x</p>");
        courrier.AjouterDestinataire(u"a@example.org", TypeDestinataire::Direct);
        TMemoryStream octets;
        octets.WriteBuffer("A", 1);
        courrier.AjouterPieceJointe(&octets, piece);
        TypeParametresSmtp parametres = ParametresSmtpParDefaut();
        parametres.NomExpediteur = nomExpediteur;
        parametres.AdresseExpediteur = u"vs@example.org";
        ecrit = courrier.EntetesEtContenu(parametres);
    } catch (const Exception&) {
        return 0;
    }
    const std::vector<String> entetes = EntetesDepliesMailFuzz(ecrit);
    if (DecoderValeurMailFuzz(ValeurMailFuzz(entetes, u"Subject: ")) != sujet) std::abort();
    // The display name: as FormerAdresseEMail cleans it, its words.
    const String from = ValeurMailFuzz(entetes, u"From: ");
    String attendu = nomExpediteur;
    for (char16_t& c : attendu)
        if (c == u'"' || c == u'<' || c == u'>') c = u'_';
    if (attendu.empty()) {
        if (from != u"<vs@example.org>") std::abort();
    } else {
        const size_t adresse = from.rfind(u" <");
        if (adresse == String::npos || from.substr(adresse) != u" <vs@example.org>") std::abort();
        if (MotsMailFuzz(DecoderPhraseMailFuzz(StringView(from).substr(0, adresse))) != MotsMailFuzz(attendu))
            std::abort();
    }
    // The attachment is the mail's last part: its Content-Disposition names the file.
    const size_t partie = ecrit.rfind(u"\r\n--SEP\r\n");
    if (partie == String::npos) std::abort();
    String disposition;
    for (const String& l : EntetesDepliesMailFuzz(ecrit.substr(partie + 9)))
        if (l.starts_with(u"Content-Disposition: ")) disposition = l;
    if (NomFichierMailFuzz(disposition) != TCourrierHtml::NomFichierPieceJointe(piece)) std::abort();
    return 0;
}

// Texts the mails of the system carry: subjects with accents and "; ", names of every script,
// a name ending in a backslash, attachment names with and without extension.
void TLX_FUZZ_GRAINES(mail_headers)(std::vector<TGraine>& AGraines) {
    const std::pair<const char*, const char16_t*> textes[] = {
        {"simple", u"Bulletins du 1er trimestre\x1FVie scolaire\x1F" u"bulletin.pdf"},
        {"points-virgules", u"é; é a; b\x1F" u"Hélène Lefèvre\x1F" u"Hélène.pdf"},
        {"blancs", u"é            é\x1F" u"a\\\x1F???"},
        {"scripts", u"山田太郎の成績表\x1FΓιώργος Παπαδόπουλος\x1F" u"Лефевр.pdf"},
        {"long", u"Réunion parents-professeurs de la classe de 3e B : ordre du jour, salle et horaires détaillés"
                 u"\x1F\"M.\" <Lefèvre> (CPE)\x1F" u"un nom de fichier assez long pour être coupé avant son "
                 u"extension, répété, répété, répété, répété, répété, répété, répété, répété, répété, répété.docx"},
    };
    for (const auto& [nom, texte] : textes) AGraines.push_back({nom, OctetsUtf8(texte)});
}
