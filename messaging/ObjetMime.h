#pragma once
// MIME entities (RFC 2045/2046) and the HTML mail every part of the system sends, written as
// the exact text that goes to the SMTP server.
//
// An entity is header lines, then either a content (already encoded) or child entities
// between boundary lines. An entity with one child and reduction on is written as that child.
// A top-level entity (AConteneur) starts with "MIME-Version: 1.0"; Content-Type and
// Content-Disposition lines are folded after every "; " (the rest continues on a line starting
// with a TAB), other headers never there (a blank of a subject is text), and their runs holding
// characters above 127 become RFC 2047 "Q" words in UTF-8, one per run of encoded words while
// it fits in 75 characters, else several cut between characters; a line still longer than 78
// characters is folded before a blank (RFC 5322). A leaf whose content is not short 7-bit text
// (a line over 998 octets, a character above 127) goes out quoted-printable in UTF-8 when it is
// text, base64 otherwise; short 7-bit contents are written as they are.
//
//     MIME-Version: 1.0                               a mail with one attachment
//     Content-Type: multipart/mixed;
//     <TAB>boundary="SEP"
//     From: "Name" <a@b>   ...  Message-ID: <id>      the mail's headers
//     <CR LF>
//     This is a multi-part message in MIME format.
//     <CR LF>
//     --SEP
//     Content-Type: text/html;                        the HTML part, reduced from its
//     <TAB>charset="us-ascii"                         related container
//     Content-Transfer-Encoding: 7bit
//     <CR LF>
//     <html>...</html>                                the content, trimmed
//     <CR LF>
//     --SEP
//     Content-Type: application/pdf;  ...             the attachment, base64
//     <CR LF>
//     --SEP--
//
// A header value holding a CR or LF is refused when the text is written (nothing can then
// reach a server with headers of its own making).

#include "declarations/messaging/ParametresSmtp.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Object.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class TStream;

inline constexpr const char16_t* SEnteteAvecSautDeLigne =
    u"Un en-tête du courrier électronique contient un saut de ligne : %s";

class TObjetMime : public TObject {
    TLX_CLASS(TObjetMime, TObject)
public:
    // Header "Content-Type: " + ATypeMedia, then "Content-Transfer-Encoding: " + ACodage
    // when ACodage is not empty.
    TObjetMime(const String& ATypeMedia, const String& ACodage);
    ~TObjetMime() override;

    void AjouterEntete(const String& AEntete);
    // A child made as the constructor does, appended; owned by this entity.
    TObjetMime* AjouterSection(const String& ATypeMedia, const String& ACodage);
    // The entity's text; raises Exception (SEnteteAvecSautDeLigne) for a header holding a CR
    // or LF.
    virtual String EnChaine(std::span<const String> AEntetesSuplementaires, bool AConteneur) const;
    // The whole stream from position 0 in base64, a CR LF after every 76 characters.
    static String EncoderEnBase64(TStream& AFlux);

    const std::vector<String>& Entetes() const { return FEntetes; }
    const String& Contenu() const { return FContenu; }
    void SetContenu(const String& AContenu) { FContenu = AContenu; }
    TObjetMime* Section(int32_t APosition) const { return GetSection(APosition); }
    TObjetMime* GetSection(int32_t AIndice) const;
    int32_t NombreSections() const { return int32_t(FSections.size()); }
    const String& Separateur() const { return FSeparateur; }
    void SetSeparateur(const String& ASeparateur) { FSeparateur = ASeparateur; }
    bool ReduireSiUneSeuleSection() const { return FReduireSiUneSeuleSection; }
    void SetReduireSiUneSeuleSection(bool AValeur) { FReduireSiUneSeuleSection = AValeur; }

    // A header line as it is written: its runs that must be encoded as "Q" words (those beyond
    // ASCII or holding a control character, too long to fold, or, in a subject or a
    // description, holding "=?").
    static String EncoderEntete(const String& ALigne);
    // One run: its UTF-8 bytes, those outside "!*+-/0-9A-Za-z" as "=" and two hexadecimal digits.
    static String EncoderQ(StringView ARun);

protected:
    std::vector<String> FEntetes;
    String FContenu;
    std::vector<std::unique_ptr<TObjetMime>> FSections;
    String FSeparateur;
    bool FReduireSiUneSeuleSection = false;
};

enum class TypeDestinataire : uint8_t { Direct, EnCopie, EnCopieCachee };

// An HTML mail: the HTML part (7-bit ASCII, its other characters as references) in a related
// container (for its pictures), in a mixed container (for its attachments); recipients by kind,
// the subject, the Date, X-Mailer and Message-ID values, and the Sender.
class TCourrierHtml : public TObjetMime {
    TLX_CLASS(TCourrierHtml, TObjetMime)
public:
    explicit TCourrierHtml(const String& ASeparateur);

    void AjouterDestinataire(const String& ADestinataire, TypeDestinataire AType);
    void AjouterDestinataire(std::span<const String> ADestinataires, TypeDestinataire AType);
    // The message text: the mail's headers (From, Reply-To, Sender, TO, CC, Subject, Date,
    // X-Mailer, Message-ID) after its own, then the body. An empty Date becomes the time of
    // writing and an empty identifier a new one (NouvelIdentifiant), both kept in the mail. A
    // display name holding characters above 127 or control characters is written as encoded
    // words, never between quotes. An entry naming no address ("<>", blanks) is in no header.
    String EntetesEtContenu(const TypeParametresSmtp& AParametres) const;
    // 32 random hexadecimal digits "@" the sender's domain ("tlx.invalid" without a usable one).
    static String NouvelIdentifiant(const String& AAdresseExpediteur);
    // The bare addresses for RCPT TO: Direct, then EnCopie, then EnCopieCachee recipients;
    // the text between the first "<" and the next ">" of an entry that has a "<".
    std::vector<String> AdressesDestinataires() const;
    // An attachment (base64) named after ANomPieceJointe made usable as a file name, its
    // letters kept whatever their script (NettoyerNomFichierUnicode), its media type taken from
    // what follows the name's first dot; the stream may be null. A name beyond ASCII goes in the
    // RFC 2231 form (name*=utf-8''..., cut into numbered pieces past 60 characters); a name an
    // earlier attachment of the mail has (without regard to case) takes "_2", "_3"... before
    // its extension.
    TObjetMime* AjouterPieceJointe(TStream* APieceJointe, const String& ANomPieceJointe);
    // An attachment's file name: its base and its extension (from the last dot) made usable
    // (NettoyerNomFichierUnicode), the base cut between characters so that the whole stays
    // within 200 UTF-8 bytes with the extension kept, "Document" for a base left empty.
    static String NomFichierPieceJointe(const String& ANom);
    // Turns the mail into its backup copy for AAdresseCopie (";"-separated): a banner naming
    // the date and the recipients at the top of the body, "Copy" before the identifier, and
    // the copy's addresses as the only recipients.
    void CreerCopieDeSauvegarde(const String& AAdresseCopie);
    virtual void Finaliser(const String& ADateRfc822) { FDateRfc822 = ADateRfc822; }

    // One entry per address of AEmail (";"-separated): "<address>", preceded by the name
    // between double quotes and a space when a name is given; double quotes and angle
    // brackets in the name and the addresses become "_", a backslash of the name is doubled.
    static std::vector<String> FormerAdresseEMail(const String& APrenom, const String& ANom, const String& AEmail);
    // The local date and time in RFC 822 form ("Tue, 05 Mar 2024 14:07:09 +0100").
    static String GetDateRfc822();
    // The same for a date and the zone's bias in minutes (UTC minus local time: -60 for +0100).
    static String FormerDateRfc822(TDateTime ALocale, int32_t ABiaisMinutes);
    static String ExtraireExtension(const String& ANomCompletFichier);
    static String TypeMediaSelonExtension(const String& AExtension);
    static String DebutHTML(const String& ATitre);
    static String FinHTML();

    const std::vector<String>& Destinataires(TypeDestinataire AType) const { return FDestinataires[size_t(AType)]; }
    TObjetMime* Corps() const { return GetSection(0); }
    TObjetMime* SectionHtml() const { return Corps()->GetSection(0); }
    // The HTML content with its decimal references of codes from 128 turned back into
    // characters; written, every character 7-bit ASCII cannot hold becomes its HTML entity.
    String ContenuHtml() const;
    void SetContenuHtml(const String& AContenu);
    const String& Titre() const { return FTitre; }
    void SetTitre(const String& ATitre) { FTitre = ATitre; }
    const String& NomMailer() const { return FNomMailer; }
    void SetNomMailer(const String& ANom) { FNomMailer = ANom; }
    const String& Identifiant() const { return FIdentifiant; }
    void SetIdentifiant(const String& AIdentifiant) { FIdentifiant = AIdentifiant; }
    const String& DateRfc822() const { return FDateRfc822; }
    void SetDateRfc822(const String& ADate) { FDateRfc822 = ADate; }
    const String& DeLaPartDe() const { return FDeLaPartDe; }
    void SetDeLaPartDe(const String& AValeur) { FDeLaPartDe = AValeur; }

private:
    void AjouterEnteteAdresses(std::vector<String>& AEntetes, const String& ANom, TypeDestinataire AType) const;

    std::vector<String> FDestinataires[3];
    String FTitre;
    String FNomMailer;
    // Filled on writing when left empty.
    mutable String FIdentifiant;
    mutable String FDateRfc822;
    String FDeLaPartDe;
    // The attachments' names in lower case.
    std::vector<String> FNomsPiecesJointes;
};
