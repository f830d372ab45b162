// The mail as exact text: a mail without attachment as a single HTML entity, a mail with
// attachments as a mixed container, encoded words, addresses, dates, base64; and each text read
// back by Python's email package.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Streams.h"
#include "messaging/ObjetMime.h"
#include "messaging/tests/PythonEssai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TypeParametresSmtp ParametresMime(const String& ANom = u"Service Vie Scolaire", const String& AAdresse = u"vs@example.org") {
    TypeParametresSmtp p = ParametresSmtpParDefaut();
    p.NomExpediteur = ANom;
    p.AdresseExpediteur = AAdresse;
    return p;
}

std::unique_ptr<TCourrierHtml> CourrierEssai(const String& ATitre) {
    auto c = std::make_unique<TCourrierHtml>(u"SEP");
    c->SetTitre(ATitre);
    c->SetDateRfc822(u"Tue, 05 Mar 2024 14:07:09 +0100");
    c->SetNomMailer(u"Tlx");
    c->SetIdentifiant(u"id1@tlx.example");
    return c;
}

// What Python's email package reads of the text, line by line (AEntetes: also its Date,
// Message-ID and Reply-To's addresses).
std::vector<std::string> LuParPython(const String& ATexte, bool AEntetes = false) {
    const fs::path fichier = fs::temp_directory_path() / ("tlx-courriel-" + std::to_string(getpid()) + ".eml");
    std::ofstream(fichier, std::ios::binary) << ToUtf8(ATexte);
    std::vector<std::string> arguments = {TLX_TEST_DATA "/tests/data/analyser_courriel.py", fichier.string()};
    if (AEntetes) arguments.push_back("entetes");
    essai_python::TProcessusPython python(arguments);
    int statut = -1;
    const std::string sortie = python.Tout(statut);
    fs::remove(fichier);
    EXPECT_EQ(statut, 0) << sortie;
    std::vector<std::string> lignes;
    for (size_t debut = 0; debut < sortie.size();) {
        const size_t fin = sortie.find('\n', debut);
        lignes.push_back(sortie.substr(debut, fin - debut));
        debut = fin == std::string::npos ? sortie.size() : fin + 1;
    }
    return lignes;
}

TEST(ObjetMime, AMailWithoutAttachmentIsOneHtmlEntity) {
    const auto possedeC = CourrierEssai(u"Été à Paris");
    TCourrierHtml& c = *possedeC;
    c.SetContenuHtml(u"\r\n \t<html><body>Bonjour à tous</body></html>\r\n\r\n");
    c.AjouterDestinataire(u"a@example.org", TypeDestinataire::Direct);
    c.AjouterDestinataire(u"cachee@example.org", TypeDestinataire::EnCopieCachee);
    const String texte = c.EntetesEtContenu(ParametresMime());
    EXPECT_EQ(texte, u"MIME-Version: 1.0\r\n"
                     u"Content-Type: text/html;\r\n"
                     u"\tcharset=\"us-ascii\"\r\n"
                     u"Content-Transfer-Encoding: 7bit\r\n"
                     u"From: \"Service Vie Scolaire\" <vs@example.org>\r\n"
                     u"TO: a@example.org\r\n"
                     u"Subject: =?utf-8?Q?=C3=89t=C3=A9=20=C3=A0?= Paris\r\n"
                     u"Date: Tue, 05 Mar 2024 14:07:09 +0100\r\n"
                     u"X-Mailer: Tlx\r\n"
                     u"Message-ID: <id1@tlx.example>\r\n"
                     u"\r\n"
                     u"<html><body>Bonjour &agrave; tous</body></html>\r\n");
    EXPECT_EQ(c.AdressesDestinataires(), (std::vector<String>{u"a@example.org", u"cachee@example.org"}));

    TLX_PYTHON_REQUIS();
    EXPECT_EQ(LuParPython(texte),
              (std::vector<std::string>{"defects: 0", "subject: Été à Paris", "from: Service Vie Scolaire <vs@example.org>",
                                        "to: a@example.org", "cc: None", "type: text/html",
                                        "html: <html><body>Bonjour &agrave; tous</body></html>\\n"}));
}

TEST(ObjetMime, AMailWithAttachmentsIsAMixedContainer) {
    const auto possedeC = CourrierEssai(u"Bulletins \"trimestre\" été");
    TCourrierHtml& c = *possedeC;
    c.SetContenuHtml(TCourrierHtml::DebutHTML(u"Notes & <bilan>") + u"    Ci-joint.\r\n" + TCourrierHtml::FinHTML());
    c.AjouterDestinataire(std::vector<String>{u"Anne <a@example.org>", u"b@example.org"}, TypeDestinataire::Direct);
    c.AjouterDestinataire(u"c@example.org", TypeDestinataire::EnCopie);
    c.SetDeLaPartDe(u"secretariat@example.org");
    TMemoryStream pdf;
    const std::string octetsPdf = "%PDF-1.4\n" + std::string(60, '\xE9') + "\n%%EOF";
    pdf.WriteBuffer(octetsPdf.data(), int32_t(octetsPdf.size()));
    c.AjouterPieceJointe(&pdf, u"report.final.pdf");
    TMemoryStream jpg;
    jpg.WriteBuffer("\xFF\xD8\xFF", 3);
    c.AjouterPieceJointe(&jpg, u"photo de classe.JPG");
    c.AjouterPieceJointe(nullptr, u"notes.txt");
    TypeParametresSmtp p = ParametresMime(u"Jean \"Le Chef\" <Dupont>", u"vs@example.org;autre@example.org");
    p.AdresseReponse = u"reponses@example.org";
    const String texte = c.EntetesEtContenu(p);
    EXPECT_EQ(texte,
              u"MIME-Version: 1.0\r\n"
              u"Content-Type: multipart/mixed;\r\n"
              u"\tboundary=\"SEP\"\r\n"
              u"From: \"Jean _Le Chef_ _Dupont_\" <vs@example.org>\r\n"
              u"Reply-To: reponses@example.org\r\n"
              u"Sender: secretariat@example.org\r\n"
              u"TO: Anne <a@example.org>,\r\n"
              u"\tb@example.org\r\n"
              u"CC: c@example.org\r\n"
              u"Subject: Bulletins \"trimestre\" =?utf-8?Q?=C3=A9t=C3=A9?=\r\n"
              u"Date: Tue, 05 Mar 2024 14:07:09 +0100\r\n"
              u"X-Mailer: Tlx\r\n"
              u"Message-ID: <id1@tlx.example>\r\n"
              u"\r\n"
              u"This is a multi-part message in MIME format.\r\n"
              u"\r\n"
              u"--SEP\r\n"
              u"Content-Type: text/html;\r\n"
              u"\tcharset=\"us-ascii\"\r\n"
              u"Content-Transfer-Encoding: 7bit\r\n"
              u"\r\n"
              u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
              u"<html>\r\n"
              u"  <head>\r\n"
              u"    <meta http-equiv=\"Content-Type\"\r\n"
              u"          content=\"text/html; charset=us-ascii\">\r\n"
              u"    <title>Notes &amp; &lt;bilan&gt;</title>\r\n"
              u"  </head>\r\n"
              u"  <body>\r\n"
              u"    Ci-joint.\r\n"
              u"  </body>\r\n"
              u"</html>\r\n"
              u"\r\n"
              u"--SEP\r\n"
              u"Content-Type: application/octet-stream;\r\n"
              u"\tname=\"report.final.pdf\"\r\n"
              u"Content-Transfer-Encoding: base64\r\n"
              u"Content-Description: report.final.pdf\r\n"
              u"Content-Disposition: attachment;\r\n"
              u"\tfilename=\"report.final.pdf\"\r\n"
              u"\r\n"
              u"JVBERi0xLjQK6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp\r\n"
              u"6enp6enp6enp6enpCiUlRU9G\r\n"
              u"\r\n"
              u"--SEP\r\n"
              u"Content-Type: application/octet-stream;\r\n"
              u"\tname=\"photo_de_classe.JPG\"\r\n"
              u"Content-Transfer-Encoding: base64\r\n"
              u"Content-Description: photo_de_classe.JPG\r\n"
              u"Content-Disposition: attachment;\r\n"
              u"\tfilename=\"photo_de_classe.JPG\"\r\n"
              u"\r\n"
              u"/9j/\r\n"
              u"\r\n"
              u"--SEP\r\n"
              u"Content-Type: text/plain;\r\n"
              u"\tname=\"notes.txt\"\r\n"
              u"Content-Transfer-Encoding: base64\r\n"
              u"Content-Description: notes.txt\r\n"
              u"Content-Disposition: attachment;\r\n"
              u"\tfilename=\"notes.txt\"\r\n"
              u"\r\n"
              u"\r\n"
              u"\r\n"
              u"--SEP--\r\n");
    EXPECT_EQ(c.AdressesDestinataires(),
              (std::vector<String>{u"a@example.org", u"b@example.org", u"c@example.org"}));

    TLX_PYTHON_REQUIS();
    std::string hexaPdf;
    for (const unsigned char o : octetsPdf) {
        static constexpr char h[] = "0123456789abcdef";
        hexaPdf += h[o >> 4];
        hexaPdf += h[o & 15];
    }
    const std::vector<std::string> lu = LuParPython(texte);
    ASSERT_EQ(lu.size(), 10u) << ::testing::PrintToString(lu);
    EXPECT_EQ(lu[0], "defects: 0");
    EXPECT_EQ(lu[1], "subject: Bulletins \"trimestre\" été");
    EXPECT_EQ(lu[2], "from: Jean _Le Chef_ _Dupont_ <vs@example.org>");
    EXPECT_EQ(lu[3], "to: Anne <a@example.org>, b@example.org");
    EXPECT_EQ(lu[4], "cc: c@example.org");
    EXPECT_EQ(lu[5], "type: multipart/mixed");
    EXPECT_TRUE(lu[6].starts_with("html: <!DOCTYPE HTML")) << lu[6];
    EXPECT_NE(lu[6].find("    Ci-joint.\\n  </body>"), std::string::npos) << lu[6];
    EXPECT_EQ(lu[7], "attachment: report.final.pdf application/octet-stream " + hexaPdf);
    EXPECT_EQ(lu[8], "attachment: photo_de_classe.JPG application/octet-stream ffd8ff");
    EXPECT_EQ(lu[9], "attachment: notes.txt text/plain ");
}

// Attachment names keep their letters, beyond ASCII in the form of RFC 2231 (in numbered pieces
// past 60 characters); an attachment whose name an earlier one has, without regard to case,
// takes "_2" before its extension. Python's email package reads each name back.
TEST(ObjetMime, AttachmentNamesKeepTheirLettersAndNeverShareOne) {
    const auto possede = CourrierEssai(u"Bulletins");
    TCourrierHtml& c = *possede;
    c.SetContenuHtml(u"<p>x</p>");
    c.AjouterDestinataire(u"a@example.org", TypeDestinataire::Direct);
    TMemoryStream a;
    a.WriteBuffer("A", 1);
    const String longue = u"山田太郎の成績表と出席簿と通知表と時間割の記録.pdf";
    for (const String& nom : {String(u"Лефевр.pdf"), String(u"ЛЕФЕВР.pdf"), String(u"Bulletin Hélène.pdf"), longue,
                              String(u"notes.txt"), String(u"Notes.txt")})
        c.AjouterPieceJointe(&a, nom);
    const String texte = c.EntetesEtContenu(ParametresMime());
    EXPECT_NE(texte.find(u"--SEP\r\nContent-Type: application/pdf;\r\n"
                         u"\tname*=utf-8''%D0%9B%D0%B5%D1%84%D0%B5%D0%B2%D1%80.pdf\r\n"
                         u"Content-Transfer-Encoding: base64\r\n"
                         u"Content-Description: =?utf-8?Q?=D0=9B=D0=B5=D1=84=D0=B5=D0=B2=D1=80=2Epdf?=\r\n"
                         u"Content-Disposition: attachment;\r\n"
                         u"\tfilename*=utf-8''%D0%9B%D0%B5%D1%84%D0%B5%D0%B2%D1%80.pdf\r\n"),
              String::npos)
        << ToUtf8(texte);
    EXPECT_NE(texte.find(u"\tfilename*=utf-8''%D0%9B%D0%95%D0%A4%D0%95%D0%92%D0%A0_2.pdf\r\n"), String::npos);
    EXPECT_NE(texte.find(u"\tfilename*0*=utf-8''"), String::npos) << "the long name in pieces";
    EXPECT_NE(texte.find(u";\r\n\tfilename*1*=%"), String::npos);
    EXPECT_NE(texte.find(u"\tfilename=\"Notes_2.txt\"\r\n"), String::npos);
    for (size_t debut = 0, fin; (fin = texte.find(u"\r\n", debut)) != String::npos; debut = fin + 2)
        EXPECT_LE(fin - debut, 78u) << ToUtf8(texte.substr(debut, fin - debut));

    TLX_PYTHON_REQUIS();
    const std::vector<std::string> lu = LuParPython(texte);
    ASSERT_EQ(lu.size(), 13u) << ::testing::PrintToString(lu);
    EXPECT_EQ(lu[0], "defects: 0");
    EXPECT_EQ(std::vector<std::string>(lu.begin() + 7, lu.end()),
              (std::vector<std::string>{"attachment: Лефевр.pdf application/pdf 41",
                                        "attachment: ЛЕФЕВР_2.pdf application/pdf 41",
                                        "attachment: Bulletin_Hélène.pdf application/pdf 41",
                                        "attachment: " + ToUtf8(longue) + " application/pdf 41",
                                        "attachment: notes.txt text/plain 41",
                                        "attachment: Notes_2.txt text/plain 41"}));
}

TEST(ObjetMime, EncodedWordsOfHeaderLines) {
    struct Cas {
        const char16_t* ligne;
        const char16_t* attendu;
    } cas[] = {
        {u"Subject: Bonjour", u"Subject: Bonjour"},
        {u"Subject: élèves de 3e", u"Subject: =?utf-8?Q?=C3=A9l=C3=A8ves?= de 3e"},
        // Runs between encoded words join them while that costs less than 12 characters more.
        {u"Subject: été été", u"Subject: =?utf-8?Q?=C3=A9t=C3=A9=20=C3=A9t=C3=A9?="},
        {u"Subject: é a=b é", u"Subject: =?utf-8?Q?=C3=A9=20a=3Db=20=C3=A9?="},
        {u"Subject: é (((((( é", u"Subject: =?utf-8?Q?=C3=A9?= (((((( =?utf-8?Q?=C3=A9?="},
        // A quote is encoded everywhere once one encoded run holds one.
        {u"From: \"Hélène\" <h@x>", u"From: =?utf-8?Q?=22H=C3=A9l=C3=A8ne=22?= <h@x>"},
        {u"From: \"Helene\" <h@x>", u"From: \"Helene\" <h@x>"},
        {u"X: \t€", u"X: \t=?utf-8?Q?=E2=82=AC?="},
        // What a reader would take for an encoded word, and control characters, are encoded.
        {u"Subject: a=?b?= c", u"Subject: =?utf-8?Q?a=3D=3Fb=3F=3D?= c"},
        {u"Subject: a\x01" u"b c\x7F", u"Subject: =?utf-8?Q?a=01b=20c=7F?="},
    };
    for (const Cas& k : cas) EXPECT_EQ(TObjetMime::EncoderEntete(k.ligne), k.attendu) << ToUtf8(k.ligne);
    EXPECT_EQ(TObjetMime::EncoderQ(u"aZ09!*+-/ \t=?_\"é"), u"aZ09!*+-/=20=09=3D=3F=5F=22=C3=A9");
}

TEST(ObjetMime, AContentThatIsNotShortSevenBitTextGoesOutEncoded) {
    // 1000 octets on one line: 13 lines of 75 characters and a soft break, then the rest.
    String qp;
    for (int i = 0; i < 13; ++i) qp += String(75, u'x') + u"=\r\n";
    qp += String(25, u'x');
    struct Cas {
        const char* nom;
        const char16_t* type;
        const char16_t* codage;
        String contenu;
        String attendu;
    } cas[] = {
        {"short ASCII stays 7bit", u"text/html; charset=\"us-ascii\"", u"7bit", String(998, u'x'),
         u"Content-Type: text/html;\r\n\tcharset=\"us-ascii\"\r\nContent-Transfer-Encoding: 7bit\r\n\r\n" +
             String(998, u'x') + u"\r\n"},
        {"a line over 998 octets", u"text/html; charset=\"us-ascii\"", u"7bit", String(1000, u'x'),
         u"Content-Type: text/html;\r\n\tcharset=\"us-ascii\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n" +
             qp + u"\r\n"},
        {"text beyond ASCII, its charset made utf-8", u"text/plain; charset=\"us-ascii\"", u"7bit",
         u"Prénom = Zoé \r\nfin",
         u"Content-Type: text/plain;\r\n\tcharset=\"utf-8\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
         u"Pr=C3=A9nom =3D Zo=C3=A9=20\r\nfin\r\n"},
        {"text without charset nor encoding", u"text/plain", u"", u"é",
         u"Content-Type: text/plain;\r\n\tcharset=\"utf-8\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
         u"=C3=A9\r\n"},
        {"other media in base64", u"application/octet-stream", u"7bit", u"é€",
         u"Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n\r\nw6nigqw=\r\n"},
        {"already encoded", u"application/pdf", u"base64", String(1000, u'A'),
         u"Content-Type: application/pdf\r\nContent-Transfer-Encoding: base64\r\n\r\n" + String(1000, u'A') +
             u"\r\n"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        TObjetMime m(k.type, k.codage);
        m.SetContenu(k.contenu);
        EXPECT_EQ(m.EnChaine({}, false), k.attendu);
    }
}

TEST(ObjetMime, LongEncodedWordsAreSplitBetweenCharactersAndTheirLinesFolded) {
    auto lettres = [](int ANombre) { return u"=?utf-8?Q?" + ReplaceAll(String(size_t(ANombre), u'x'), u"x", u"=D0=B4") + u"?="; };
    // 30 Cyrillic letters: the first word fills the header's line (9 letters), the next ones
    // take ten letters (72 characters), one line each.
    const String sujet = u"Subject: " + String(30, u'д');
    EXPECT_EQ(TObjetMime::EncoderEntete(sujet),
              u"Subject: " + lettres(9) + u" " + lettres(10) + u" " + lettres(10) + u" " + lettres(1));
    TObjetMime m(u"text/plain", String());
    m.AjouterEntete(sujet);
    m.SetContenu(u"x");
    EXPECT_EQ(m.EnChaine({}, false), u"Content-Type: text/plain\r\nSubject: " + lettres(9) + u"\r\n " + lettres(10) +
                                         u"\r\n " + lettres(10) + u"\r\n " + lettres(1) + u"\r\n\r\nx\r\n");
    // A character beyond U+FFFF is one character: five of its four bytes to a word.
    const String emoji = u"\U0001F600";
    String six;
    for (int i = 0; i < 6; ++i) six += emoji;
    EXPECT_EQ(TObjetMime::EncoderEntete(u"X: " + six),
              u"X: =?utf-8?Q?" + ReplaceAll(String(5, u'e'), u"e", u"=F0=9F=98=80") + u"?= =?utf-8?Q?=F0=9F=98=80?=");
    // A word too long for any line is encoded too, so that it can be cut; no line passes 78.
    TObjetMime l(u"text/plain", String());
    l.AjouterEntete(u"Subject: " + String(1200, u'a'));
    l.SetContenu(u"x");
    const String texte = l.EnChaine({}, false);
    for (size_t debut = 0, fin; (fin = texte.find(u"\r\n", debut)) != String::npos; debut = fin + 2)
        EXPECT_LE(fin - debut, 78u) << ToUtf8(texte.substr(debut, fin - debut));
    // A value that fits keeps its one word.
    EXPECT_EQ(TObjetMime::EncoderEntete(u"Subject: Réunion des délégués de classe"),
              u"Subject: =?utf-8?Q?R=C3=A9union=20des=20d=C3=A9l=C3=A9gu=C3=A9s?= de classe");
}

TEST(ObjetMime, DisplayNamesBeyondAsciiAreEncodedWordsNeverBetweenQuotes) {
    const auto possedeC = CourrierEssai(u"Réunion");
    TCourrierHtml& c = *possedeC;
    c.SetContenuHtml(u"<p>x</p>");
    c.AjouterDestinataire(u"\"山田太郎\" <t@example.jp>", TypeDestinataire::Direct);
    c.AjouterDestinataire(u"Anne <a@example.org>", TypeDestinataire::Direct);
    // ASCII words stay atoms, or quoted strings when they hold what an atom cannot.
    c.AjouterDestinataire(u"M. Lefèvre Hélène (CPE) <h@example.org>", TypeDestinataire::EnCopie);
    const String texte = c.EntetesEtContenu(ParametresMime(u"Γιώργος Παπαδόπουλος"));
    const String attendu =
        u"From: =?utf-8?B?zpPOuc+Oz4HOs86/z4IgzqDOsc+AzrHOtM+Mz4DOv8+FzrvOv8+C?=\r\n"
        u" <vs@example.org>\r\n"
        u"TO: =?utf-8?B?5bGx55Sw5aSq6YOO?= <t@example.jp>,\r\n"
        u"\tAnne <a@example.org>\r\n"
        u"CC: \"M.\" =?utf-8?B?TGVmw6h2cmUgSMOpbMOobmU=?= \"(CPE)\" <h@example.org>\r\n";
    EXPECT_NE(texte.find(attendu), String::npos) << ToUtf8(texte);
    EXPECT_EQ(texte.find(u"\"=?"), String::npos) << "no encoded word between quotes";

    TLX_PYTHON_REQUIS();
    const std::vector<std::string> lu = LuParPython(texte);
    ASSERT_GE(lu.size(), 5u);
    EXPECT_EQ(lu[0], "defects: 0");
    EXPECT_EQ(lu[2], "from: Γιώργος Παπαδόπουλος <vs@example.org>");
    EXPECT_EQ(lu[3], "to: 山田太郎 <t@example.jp>, Anne <a@example.org>");
    EXPECT_EQ(lu[4], "cc: \"M. Lefèvre Hélène (CPE)\" <h@example.org>");
}

TEST(ObjetMime, AMailWithoutDateOrIdentifierGetsBoth) {
    TCourrierHtml c(u"SEP");
    c.SetTitre(u"Sans date");
    c.SetContenuHtml(u"<p>x</p>");
    c.AjouterDestinataire(u"a@example.org", TypeDestinataire::Direct);
    const String texte = c.EntetesEtContenu(ParametresMime(u"VS", u"vs@lycee.example"));
    EXPECT_EQ(c.DateRfc822().size(), 31u) << ToUtf8(c.DateRfc822());
    EXPECT_NE(texte.find(u"\r\nDate: " + c.DateRfc822() + u"\r\n"), String::npos);
    ASSERT_EQ(c.Identifiant().size(), 32u + 1 + 13) << ToUtf8(c.Identifiant());
    EXPECT_TRUE(c.Identifiant().ends_with(u"@lycee.example")) << ToUtf8(c.Identifiant());
    EXPECT_NE(texte.find(u"\r\nMessage-ID: <" + c.Identifiant() + u">\r\n"), String::npos);
    // Written again, the mail keeps them.
    EXPECT_EQ(c.EntetesEtContenu(ParametresMime(u"VS", u"vs@lycee.example")), texte);
    EXPECT_NE(TCourrierHtml::NouvelIdentifiant(u"x@y"), TCourrierHtml::NouvelIdentifiant(u"x@y"));
    EXPECT_TRUE(TCourrierHtml::NouvelIdentifiant(u"sans domaine").ends_with(u"@tlx.invalid"));
    EXPECT_TRUE(TCourrierHtml::NouvelIdentifiant(u"a@b c").ends_with(u"@tlx.invalid"));

    TLX_PYTHON_REQUIS();
    const std::vector<std::string> lu = LuParPython(texte, true);
    ASSERT_GE(lu.size(), 9u) << ::testing::PrintToString(lu);
    EXPECT_EQ(lu[0], "defects: 0");
    EXPECT_NE(lu[7], "date: None");
    EXPECT_EQ(lu[8], "message-id: <" + ToUtf8(c.Identifiant()) + ">");
}

TEST(ObjetMime, AReplyToOfSeveralAddressesIsTheListReadersRead) {
    // Written as the settings hold it (";"-separated), a reader took the first address only.
    struct Cas {
        const char16_t* adresses;
        const char16_t* entete;
        const char* lu;
    };
    const Cas cas[] = {
        {u"a@example.org", u"Reply-To: a@example.org\r\n", "a@example.org"},
        {u"a@example.org; Vie Scolaire <vs@example.org>;",
         u"Reply-To: a@example.org,\r\n\tVie Scolaire <vs@example.org>\r\n", "a@example.org, vs@example.org"},
        {u"Zoé <z@example.org>;b@example.org", u"Reply-To: =?utf-8?B?Wm/DqQ==?= <z@example.org>,\r\n\tb@example.org\r\n",
         "z@example.org, b@example.org"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.adresses));
        const auto courrier = CourrierEssai(u"Réponses");
        courrier->SetContenuHtml(u"<p>x</p>");
        courrier->AjouterDestinataire(u"a@example.org", TypeDestinataire::Direct);
        TypeParametresSmtp p = ParametresMime(u"VS", u"vs@example.org");
        p.AdresseReponse = c.adresses;
        const String texte = courrier->EntetesEtContenu(p);
        EXPECT_NE(texte.find(u"\r\n" + String(c.entete) + u"TO: "), String::npos) << ToUtf8(texte);
        if (!essai_python::PythonIndisponible().empty()) continue;
        const std::vector<std::string> lu = LuParPython(texte, true);
        ASSERT_GE(lu.size(), 10u) << ::testing::PrintToString(lu);
        EXPECT_EQ(lu[0], "defects: 0");
        EXPECT_EQ(lu[9], std::string("reply-to: ") + c.lu);
    }
}

TEST(ObjetMime, DatesOfTheZonesBias) {
    const TDateTime date = EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
    EXPECT_EQ(TCourrierHtml::FormerDateRfc822(date, -60), u"Tue, 05 Mar 2024 14:07:09 +0100");
    EXPECT_EQ(TCourrierHtml::FormerDateRfc822(date, 300), u"Tue, 05 Mar 2024 14:07:09 -0500");
    EXPECT_EQ(TCourrierHtml::FormerDateRfc822(date, 0), u"Tue, 05 Mar 2024 14:07:09 +0000");
    EXPECT_EQ(TCourrierHtml::FormerDateRfc822(EncodeDateTime(2023, 12, 1, 3, 4, 5, 0), -330),
              u"Fri, 01 Dec 2023 03:04:05 +0530");
    const String maintenant = TCourrierHtml::GetDateRfc822();
    ASSERT_EQ(maintenant.size(), 31u) << ToUtf8(maintenant);
    EXPECT_TRUE(maintenant[26] == u'+' || maintenant[26] == u'-') << ToUtf8(maintenant);
}

TEST(ObjetMime, AddressesExtensionsAndMediaTypes) {
    EXPECT_EQ(TCourrierHtml::FormerAdresseEMail(u"Léa", u"Martin", u"l@x;;m<y>"),
              (std::vector<String>{u"\"Léa Martin\" <l@x>", u"\"Léa Martin\" <>", u"\"Léa Martin\" <m_y_>"}));
    EXPECT_EQ(TCourrierHtml::FormerAdresseEMail(u"", u"", u"l@x"), std::vector<String>{u"<l@x>"});
    EXPECT_EQ(TCourrierHtml::ExtraireExtension(u"report.final.pdf"), u"final.pdf");
    EXPECT_EQ(TCourrierHtml::ExtraireExtension(u"sans"), u"");
    for (const auto& [extension, type] : std::vector<std::pair<String, String>>{
             {u"pdf", u"application/pdf"}, {u"jpeg", u"image/jpeg"}, {u"JPG", u"application/octet-stream"},
             {u"final.pdf", u"application/octet-stream"}, {u"exe", u"application/x-msdownload"}, {u"", u"application/octet-stream"}})
        EXPECT_EQ(TCourrierHtml::TypeMediaSelonExtension(extension), type) << ToUtf8(extension);
    TCourrierHtml c(u"S");
    c.AjouterDestinataire(u"Jean <j@x>", TypeDestinataire::EnCopieCachee);
    c.AjouterDestinataire(u"Sans fin <k@y", TypeDestinataire::EnCopie);
    c.AjouterDestinataire(u"l@z", TypeDestinataire::Direct);
    EXPECT_EQ(c.AdressesDestinataires(), (std::vector<String>{u"l@z", u"", u"j@x"}));

    // Two parents' addresses as they are typed, a blank after the ";" and one closing the list:
    // each address bare, as RCPT TO takes it, and no empty one.
    TCourrierHtml famille(u"S");
    famille.AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(u"Léa", u"Martin", u"pere@x.fr; mere@y.fr ;"),
                                TypeDestinataire::Direct);
    famille.AjouterDestinataire(u" tuteur@z.fr\t", TypeDestinataire::EnCopie);
    famille.AjouterDestinataire(u"  ", TypeDestinataire::EnCopie);
    EXPECT_EQ(famille.AdressesDestinataires(),
              (std::vector<String>{u"pere@x.fr", u"mere@y.fr", u"tuteur@z.fr"}));
    // Two guardians who share one address, typed in capitals by the second, get one mail.
    TCourrierHtml partagee(u"S");
    partagee.AjouterDestinataire(TCourrierHtml::FormerAdresseEMail(u"Léa", u"Martin", u"famille.martin@x.fr"),
                                 TypeDestinataire::Direct);
    partagee.AjouterDestinataire(
        TCourrierHtml::FormerAdresseEMail(u"Marc", u"Martin", u"Famille.Martin@X.fr;o@y"), TypeDestinataire::Direct);
    EXPECT_EQ(partagee.AdressesDestinataires(), (std::vector<String>{u"famille.martin@x.fr", u"o@y"}));
    // Nor do the headers name an empty address ("Léa Martin" <>, a line of blanks), which a
    // reader takes for a fault of the mail; a backup copy's list closed by ";" neither.
    famille.SetTitre(u"Absence");
    famille.SetContenuHtml(u"<p>x</p>");
    const String texte = famille.EntetesEtContenu(ParametresMime());
    EXPECT_NE(texte.find(u"\r\nTO: =?utf-8?B?TMOpYQ==?= Martin <pere@x.fr>,\r\n"
                         u"\t=?utf-8?B?TMOpYQ==?= Martin < mere@y.fr >\r\n"
                         u"CC:  tuteur@z.fr\t\r\nSubject: "),
              String::npos)
        << ToUtf8(texte);
    TCourrierHtml copie(u"S");
    copie.SetContenuHtml(u"<p>x</p>");
    copie.AjouterDestinataire(u"a@x.fr", TypeDestinataire::Direct);
    copie.CreerCopieDeSauvegarde(u"archive@x.fr;");
    const String texteCopie = copie.EntetesEtContenu(ParametresMime());
    EXPECT_NE(texteCopie.find(u"\r\nTO: archive@x.fr\r\nSubject: "), String::npos) << ToUtf8(texteCopie);

    TLX_PYTHON_REQUIS();
    const std::vector<std::string> lu = LuParPython(texte);
    ASSERT_GE(lu.size(), 5u);
    EXPECT_EQ(lu[0], "defects: 0");
    EXPECT_EQ(lu[3], "to: Léa Martin <pere@x.fr>, Léa Martin <mere@y.fr>");
    EXPECT_EQ(lu[4], "cc: tuteur@z.fr");
}

TEST(ObjetMime, Base64LinesOf76Characters) {
    for (const auto& [taille, attendu] : std::vector<std::pair<size_t, String>>{
             {0, u""}, {1, u"AA=="}, {2, u"AAA="}, {3, u"AAAA"},
             {57, String(76, u'A') + u"\r\n"}, {58, String(76, u'A') + u"\r\nAA=="}}) {
        TMemoryStream flux;
        const std::string zeros(taille, '\0');
        if (taille) flux.WriteBuffer(zeros.data(), int32_t(taille));
        EXPECT_EQ(TObjetMime::EncoderEnBase64(flux), attendu) << taille;
    }
}

TEST(ObjetMime, AHeaderValueWithALineBreakIsRefused) {
    for (const char16_t* titre : {u"Bonjour\r\nBcc: tous@example.org", u"Bonjour\nBcc: x", u"Bonjour\r"}) {
        const auto possedeC = CourrierEssai(titre);
    TCourrierHtml& c = *possedeC;
        c.AjouterDestinataire(u"a@example.org", TypeDestinataire::Direct);
        EXPECT_THROW(c.EntetesEtContenu(ParametresMime()), Exception) << ToUtf8(titre);
    }
    const auto possedeC = CourrierEssai(u"Bonjour");
    TCourrierHtml& c = *possedeC;
    c.AjouterDestinataire(u"a@example.org\r\nBcc: b@example.org", TypeDestinataire::Direct);
    try {
        c.EntetesEtContenu(ParametresMime());
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Un en-tête du courrier électronique contient un saut de ligne : "
                               u"TO: a@example.org\\r\\nBcc: b@example.org");
    }
    const auto possedeN = CourrierEssai(u"Bonjour");
    TCourrierHtml& n = *possedeN;
    n.AjouterDestinataire(u"a@example.org", TypeDestinataire::Direct);
    EXPECT_THROW(n.EntetesEtContenu(ParametresMime(u"Nom\nBcc: x")), Exception);
}

TEST(ObjetMime, TheBackupCopyNamesTheRecipientsAtTheTopOfTheBody) {
    DefinirHorloge([] { return EncodeDateTime(2024, 3, 5, 14, 7, 9, 0); });
    const auto possedeC = CourrierEssai(u"Copie");
    TCourrierHtml& c = *possedeC;
    c.SetContenuHtml(u"<html><BODY>Texte</BODY></html>");
    c.AjouterDestinataire(std::vector<String>{u"a@x", u"b@x"}, TypeDestinataire::Direct);
    c.AjouterDestinataire(u"Chef <c@x>", TypeDestinataire::EnCopieCachee);
    c.CreerCopieDeSauvegarde(u"copie1@x;copie2@x");
    DefinirHorloge(nullptr);
    const String ligne(80, u'=');
    const String contenu = c.SectionHtml()->Contenu();
    const size_t debut = contenu.find(u"<body>" + ligne + u"<br>\r\nMail envoy&eacute; le ");
    ASSERT_NE(debut, String::npos) << ToUtf8(contenu);
    EXPECT_NE(contenu.find(u" 05/03/2024 14:07 aux destinataires suivants :<br>\r\nA: a@x; b@x<br>\r\nCc: <br>\r\n"
                           u"Cci: Chef &lt;c@x&gt;<br>\r\n" + ligne + u"<br>\r\n<br>\r\nTexte</BODY></html>"),
              String::npos)
        << ToUtf8(contenu);
    EXPECT_EQ(c.Identifiant(), u"Copyid1@tlx.example");
    EXPECT_EQ(c.AdressesDestinataires(), (std::vector<String>{u"copie1@x", u"copie2@x"}));
    EXPECT_TRUE(c.Destinataires(TypeDestinataire::EnCopieCachee).empty());
    // Characters beyond ASCII are kept as entities; decimal references from 128 read back.
    c.SectionHtml()->SetContenu(u"&#233;t&#233; &#38; &#65; &lt;");
    EXPECT_EQ(c.ContenuHtml(), u"été &#38; &#65; &lt;");
    // A character beyond U+FFFF is one reference, and reads back as itself.
    c.SetContenuHtml(u"Bravo \U0001F600 !");
    EXPECT_EQ(c.SectionHtml()->Contenu(), u"Bravo &#128512; !");
    EXPECT_EQ(c.ContenuHtml(), u"Bravo \U0001F600 !");
}

} // namespace

namespace {

// A mail of that subject, sender's name and attachment names, as it is written.
String CourrierDEssaiEntetes(const String& ATitre, const String& ANomExpediteur, const std::vector<String>& APieces) {
    const auto c = CourrierEssai(ATitre);
    c->SetContenuHtml(u"<p>x</p>");
    c->AjouterDestinataire(u"a@example.org", TypeDestinataire::Direct);
    TMemoryStream a;
    a.WriteBuffer("A", 1);
    for (const String& nom : APieces) c->AjouterPieceJointe(&a, nom);
    return c->EntetesEtContenu(ParametresMime(ANomExpediteur));
}

} // namespace

// What a reader unfolds and decodes of a header is what was given: a blank after a ";" of a
// subject stays a blank (never a TAB, never dropped between encoded words), a run of blanks
// between encoded words stays, a display name ending in a backslash closes its quotes, and an
// attachment keeps a name (its extension whole) whatever it was given.
TEST(ObjetMime, HeadersDecodeToWhatWasGiven) {
    const struct {
        const char* Cas;
        String Titre;
        const char16_t* Ligne; // the Subject line as written
    } sujets[] = {
        {"a; b", u"a; b", u"Subject: a; b\r\n"},
        {"é; é", u"é; é", u"Subject: =?utf-8?Q?=C3=A9=3B=20=C3=A9?=\r\n"},
        {"blanks between encoded words", u"é            é", u"Subject: =?utf-8?Q?=C3=A9=20=20=20=20=20=20=20=20=20=20=20=20=C3=A9?=\r\n"},
        {"a clear word between", u"é (((((( é", u"Subject: =?utf-8?Q?=C3=A9?= (((((( =?utf-8?Q?=C3=A9?=\r\n"},
    };
    for (const auto& s : sujets) {
        SCOPED_TRACE(s.Cas);
        const String texte = CourrierDEssaiEntetes(s.Titre, u"Vie scolaire", {});
        EXPECT_NE(texte.find(s.Ligne), String::npos) << ToUtf8(texte);
    }
    const String longue(300, u'é');
    const struct {
        const char* Cas;
        String Nom;
        const char16_t* Parametre; // the name parameter as written
        std::string Lu;            // the file name Python reads
    } pieces[] = {
        {"no character a file name holds", u"?<>|", u"\tname=\"Document\"\r\n", "Document"},
        {"nothing but its extension's", u"???.pdf", u"\tname=\"Document.pdf\"\r\n", "Document.pdf"},
        {"a long name keeps its extension", longue + u".pdf", u"\tname*0*=utf-8''", ToUtf8(String(98, u'é')) + ".pdf"},
        {"a dotted name", u"report.final.pdf", u"\tname=\"report.final.pdf\"\r\n", "report.final.pdf"},
    };
    for (const auto& p : pieces) {
        SCOPED_TRACE(p.Cas);
        EXPECT_EQ(ToUtf8(TCourrierHtml::NomFichierPieceJointe(p.Nom)), p.Lu);
        const String texte = CourrierDEssaiEntetes(u"x", u"Vie scolaire", {p.Nom});
        EXPECT_NE(texte.find(p.Parametre), String::npos) << ToUtf8(texte);
    }
    EXPECT_EQ(TCourrierHtml::FormerAdresseEMail(String(), u"a\\", u"vs@example.org"),
              std::vector<String>{u"\"a\\\\\" <vs@example.org>"});

    TLX_PYTHON_REQUIS();
    for (const auto& s : sujets) {
        SCOPED_TRACE(s.Cas);
        const std::vector<std::string> lu = LuParPython(CourrierDEssaiEntetes(s.Titre, u"a\\", {}));
        ASSERT_GE(lu.size(), 3u);
        EXPECT_EQ(lu[0], "defects: 0");
        EXPECT_EQ(lu[1], "subject: " + ToUtf8(s.Titre));
        EXPECT_EQ(lu[2], "from: \"a\\\\\" <vs@example.org>");
    }
    for (const auto& p : pieces) {
        SCOPED_TRACE(p.Cas);
        const std::vector<std::string> lu = LuParPython(CourrierDEssaiEntetes(u"x", u"Vie scolaire", {p.Nom}));
        ASSERT_GE(lu.size(), 8u) << ::testing::PrintToString(lu);
        EXPECT_EQ(lu[0], "defects: 0");
        EXPECT_EQ(lu[7].substr(0, lu[7].find(' ', 12)), "attachment: " + p.Lu);
    }
}
