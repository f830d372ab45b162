#include "messaging/ObjetMime.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/text/ChainesUtilitaires.h"
#include "foundation/text/Encodages.h"
#include "foundation/text/EntitesHtml.h"
#include "transport/FluxCrypteExport.h"

#include <ctime>

TLX_CLASS_IMPL(TObjetMime)
TLX_CLASS_IMPL(TCourrierHtml)

namespace {

constexpr const char16_t* CRLF = u"\r\n";
constexpr StringView CaracteresQ = u"!*+-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool EstBlanc(char16_t c) {
    return c == u' ' || c == u'\t';
}

// The line cut after every "; " whose preceding character is not a space; the rest of each
// cut starts with a TAB in place of the space.
std::vector<String> Plier(const String& ALigne) {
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

void VerifierEntete(const String& AEntete) {
    if (AEntete.find_first_of(u"\r\n") != String::npos)
        throw Exception(Format(SEnteteAvecSautDeLigne, ReplaceAll(ReplaceAll(AEntete, u"\r", u"\\r"), u"\n", u"\\n")));
}

const char16_t* const NomsJours[] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
const char16_t* const NomsMois[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                    u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

// Decimal references of codes from 128 ("&#233;") as their characters; the others stay.
String DecoderReferencesNonAscii(const String& ATexte) {
    String r;
    r.reserve(ATexte.size());
    for (size_t i = 0; i < ATexte.size(); ++i) {
        if (ATexte[i] == u'&' && i + 2 < ATexte.size() && ATexte[i + 1] == u'#') {
            size_t j = i + 2;
            uint32_t code = 0;
            while (j < ATexte.size() && j < i + 8 && ATexte[j] >= u'0' && ATexte[j] <= u'9')
                code = code * 10 + uint32_t(ATexte[j++] - u'0');
            if (j > i + 2 && j < ATexte.size() && ATexte[j] == u';' && code >= 128 && code <= 0xFFFF &&
                !(code >= 0xD800 && code <= 0xDFFF)) {
                r += char16_t(code);
                i = j;
                continue;
            }
        }
        r += ATexte[i];
    }
    return r;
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
        encoder[k] = std::any_of(runs[k].begin(), runs[k].end(), [](char16_t c) { return c > 127; });
        if (encoder[k] && runs[k].find(u'"') != String::npos) guillemetAEncoder = true;
    }
    if (guillemetAEncoder)
        for (size_t k = 0; k < runs.size(); ++k)
            if (runs[k].find(u'"') != String::npos) encoder[k] = true;
    // The runs between two encoded ones join them when that costs less than 12 characters.
    const std::vector<bool> marques = encoder;
    size_t precedent = runs.size();
    for (size_t k = 0; k < runs.size(); ++k) {
        if (!marques[k]) continue;
        if (precedent < runs.size() && k > precedent + 1) {
            size_t surcout = 0;
            for (size_t m = precedent + 1; m < k; ++m) surcout += EncoderQ(runs[m]).size() - runs[m].size();
            if (surcout < 12)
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
        r += u"=?utf-8?Q?";
        while (k < runs.size() && encoder[k]) r += EncoderQ(runs[k++]);
        r += u"?=";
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
    String r;
    for (const String& entete : entetes) {
        VerifierEntete(entete);
        for (const String& ligne : Plier(entete)) r += EncoderEntete(ligne) + CRLF;
    }
    if (!FSections.empty()) {
        if (AConteneur) r += String(CRLF) + u"This is a multi-part message in MIME format." + CRLF;
        for (const auto& section : FSections)
            r += String(CRLF) + u"--" + FSeparateur + CRLF + section->EnChaine({}, false);
        r += String(CRLF) + u"--" + FSeparateur + u"--" + CRLF;
    } else {
        r += String(CRLF) + Trim(FContenu) + CRLF;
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

void TCourrierHtml::AjouterEnteteAdresses(std::vector<String>& AEntetes, const String& ANom,
                                          TypeDestinataire AType) const {
    const std::vector<String>& liste = FDestinataires[size_t(AType)];
    if (liste.empty()) return;
    if (liste.size() == 1) {
        AEntetes.push_back(ANom + u": " + liste[0]);
        return;
    }
    AEntetes.push_back(ANom + u": " + liste[0] + u",");
    for (size_t i = 1; i < liste.size(); ++i) AEntetes.push_back(u"\t" + liste[i] + (i + 1 < liste.size() ? u"," : u""));
}

String TCourrierHtml::EntetesEtContenu(const TypeParametresSmtp& AParametres) const {
    std::vector<String> entetes;
    entetes.push_back(u"From: " + FormerAdresseEMail(String(), AParametres.NomExpediteur, AParametres.AdresseExpediteur)[0]);
    if (!AParametres.AdresseReponse.empty()) entetes.push_back(u"Reply-To: " + AParametres.AdresseReponse);
    if (!FDeLaPartDe.empty()) entetes.push_back(u"Sender: " + FDeLaPartDe);
    AjouterEnteteAdresses(entetes, u"TO", TypeDestinataire::Direct);
    AjouterEnteteAdresses(entetes, u"CC", TypeDestinataire::EnCopie);
    entetes.push_back(u"Subject: " + FTitre);
    entetes.push_back(u"Date: " + FDateRfc822);
    entetes.push_back(u"X-Mailer: " + FNomMailer);
    entetes.push_back(u"Message-ID: <" + FIdentifiant + u">");
    return EnChaine(entetes, true);
}

std::vector<String> TCourrierHtml::AdressesDestinataires() const {
    std::vector<String> adresses;
    for (const auto& liste : FDestinataires)
        for (const String& entree : liste) {
            const size_t ouvrant = entree.find(u'<');
            if (ouvrant == String::npos) {
                adresses.push_back(entree);
                continue;
            }
            const size_t fermant = entree.find(u'>', ouvrant + 1);
            adresses.push_back(fermant == String::npos ? String() : entree.substr(ouvrant + 1, fermant - ouvrant - 1));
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

TObjetMime* TCourrierHtml::AjouterPieceJointe(TStream* APieceJointe, const String& ANomPieceJointe) {
    const String type = TypeMediaSelonExtension(ExtraireExtension(ANomPieceJointe));
    const String nom = NettoyerNomFichier(ANomPieceJointe);
    TObjetMime* piece = AjouterSection(type + u"; name=\"" + nom + u"\"", u"base64");
    piece->AjouterEntete(Format(u"Content-Description: %s", nom));
    piece->AjouterEntete(u"Content-Disposition: attachment; filename=\"" + nom + u"\"");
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
    std::vector<String> adresses;
    for (const String& piece : Decouper(nettoyer(AEmail), u";", -1))
        adresses.push_back((nom.empty() ? String() : u"\"" + nom + u"\" ") + u"<" + piece + u">");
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
