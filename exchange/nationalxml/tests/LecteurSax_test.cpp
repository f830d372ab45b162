// The SAX reader of outside XML files: handler events, counting and root finding, and the
// hostile files refused before any content reaches a handler that could misuse it.

#include "exchange/nationalxml/LecteurSax.h"
#include "exchange/nationalxml/tests/FichiersNationauxEssai.h"
#include "foundation/rtl/Format.h"

#include <gtest/gtest.h>

namespace fne = fichiers_nationaux_essai;

namespace {

// Everything the parser hands out, as text.
class TTraceSaxEssai : public TTraitementSax {
public:
    void startElement(const String& ANom, const TAttributsSax& AAttributs) override {
        TTraitementSax::startElement(ANom, AAttributs);
        Trace += u"<" + ANom;
        for (const auto& [n, v] : AAttributs) Trace += u" " + n + u"=" + v;
        Trace += u">";
    }
    void endElement(const String& ANom) override {
        TTraitementSax::endElement(ANom);
        Trace += u"</" + ANom + u">";
    }
    void characters(const String& AChunk) override { Trace += AChunk; }
    String Trace;
};

// The limits of the reader, restored at the end of each test.
class LecteurSax : public ::testing::Test {
protected:
    void TearDown() override {
        TLecteurSax::TailleMaximaleFichier = FTaille;
        TLecteurSax::LongueurMaximaleTexte = FTexte;
        TLecteurSax::ProfondeurMaximale = FProfondeur;
        TLecteurSax::AttributsMaximum = FAttributs;
    }
    fne::TDossierEssai Dossier;

private:
    int64_t FTaille = TLecteurSax::TailleMaximaleFichier;
    int32_t FTexte = TLecteurSax::LongueurMaximaleTexte;
    int32_t FProfondeur = TLecteurSax::ProfondeurMaximale;
    int32_t FAttributs = TLecteurSax::AttributsMaximum;
};

TEST_F(LecteurSax, EventsCarryLocalNamesAttributesAndJoinedText) {
    const String chemin = Dossier.Ecrire(
        "a.xml",
        "<?xml version=\"1.0\"?><r xmlns:p=\"urn:x\"><p:a k=\"v\" p:l=\"w\">x &amp; y</p:a>"
        "<![CDATA[<z>]]><b k=\"une valeur longue\">\xC3\xA9t\xC3\xA9</b><b k=\"\xC3\xA9\">ab</b>"
        "<c attribut_long=\"1\" m=\"2\"/><d/><c m=\"3\" n=\"\"/></r>");
    TTraceSaxEssai trace;
    TGestionnaireErreurSax erreurs;
    TLecteurSax lecteur;
    lecteur.SetContentHandler(&trace);
    lecteur.SetErrorHandler(&erreurs);
    lecteur.Parser(chemin);
    // Values and chunks, ASCII or not, each whole and alone, whatever came before them; the
    // attributes of each element alone, however many the elements before it had.
    EXPECT_EQ(trace.Trace, u"<r><a k=v l=w>x & y</a><z><b k=une valeur longue>été</b><b k=é>ab</b>"
                           u"<c attribut_long=1 m=2></c><d></d><c m=3 n=></c></r>");
    EXPECT_EQ(trace.Profondeur(), 0);
    EXPECT_EQ(erreurs.Erreur(), nullptr);
}

TEST_F(LecteurSax, CountsElementsAndAttributesAndFindsTheRoot) {
    const String chemin = Dossier.Ecrire("c.xml", "<BEE_ELEVES><a x=\"1\" y=\"2\"/><b/></BEE_ELEVES>");
    TCompteurNoeuds compteur;
    TLecteurSax lecteur;
    lecteur.SetContentHandler(&compteur);
    lecteur.Parser(chemin);
    EXPECT_EQ(compteur.Total, 5);

    String message, racine;
    TUtilitairesSAX::NoeudRacine(chemin, message, racine, nullptr);
    EXPECT_EQ(racine, u"BEE_ELEVES");
    // The rest of the file is never read: what follows the first tag may be anything.
    TUtilitairesSAX::NoeudRacine(Dossier.Ecrire("t.xml", "<BEE_ELEVES><<<"), message, racine, nullptr);
    EXPECT_EQ(racine, u"BEE_ELEVES");
    for (const char* illisible : {"", "pas du XML"}) {
        TUtilitairesSAX::NoeudRacine(Dossier.Ecrire("v.xml", illisible), message, racine, nullptr);
        EXPECT_EQ(racine, u"") << illisible;
    }
    TUtilitairesSAX::NoeudRacine(u"/nonexistent/x.xml", message, racine, nullptr);
    EXPECT_EQ(racine, u"");
}

TEST_F(LecteurSax, TheByteScanCountsAsTheParseOnWellFormedFiles) {
    // A construct that hides markup or counts nothing, each with the count of its file.
    std::string long_;
    for (int i = 0; i < 3000; ++i) long_ += "<e a=\"x\"><!-- <c/> --><![CDATA[<d/>]]></e>";
    const std::pair<std::string, int32_t> cas[] = {
        {"<r/>", 1},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><a x='1' y=\"2\"/></r>", 4},
        {"<r><!-- <a b=\"1\"> - -> --><b/></r>", 2},
        {"<r><!----><!-- a -x- --><b/></r>", 2},
        {"<r><![CDATA[<a x=\"1\"/> ]] ]]]><b/></r>", 2},
        {"<r><?pi <a/> ? > ?><b/></r>", 2},
        {"<w><r a=\"'>\" b='\">/'\n\tc = \"x\" /><s></s></w>", 6},
        {"<r xmlns=\"urn:a\" xmlns:p=\"urn:p\" p:x=\"1\" xmlnsx=\"2\"><p:a/></r>", 4},
        {"\xEF\xBB\xBF<r>&lt;a&gt; &#60;b/&#62;</r>", 1},
        {"<r>" + long_ + "</r>", 1 + 3000 * 2},
    };
    for (const auto& [octets, attendu] : cas) {
        SCOPED_TRACE(octets.substr(0, 60));
        const String chemin = Dossier.Ecrire("n.xml", octets);
        TCompteurNoeuds compteur;
        TLecteurSax lecteur;
        lecteur.SetContentHandler(&compteur);
        lecteur.Parser(chemin);
        EXPECT_EQ(compteur.Total, attendu);
        EXPECT_EQ(TLecteurSax::CompterNoeuds(chemin), attendu);
    }
    // Markup in UTF-16 is counted by a parse.
    const std::string utf8 = "<r a=\"1\"><b/></r>";
    std::string utf16 = "\xFF\xFE";
    for (char c : utf8) utf16 += std::string{c, '\0'};
    EXPECT_EQ(TLecteurSax::CompterNoeuds(Dossier.Ecrire("u.xml", utf16)), 3);
    EXPECT_EQ(TLecteurSax::CompterNoeuds(u"/nonexistent/x.xml"), 0);
}

// The scan tells the most attributes one start tag carries, namespace declarations left out,
// whatever the block the tag lies across.
TEST_F(LecteurSax, TheByteScanTellsTheMostAttributesOfOneTag) {
    std::string large;
    for (int i = 0; i < 40000; ++i) large += " a" + std::to_string(i) + "='1'";
    const struct {
        const char* Nom;
        std::string Octets;
        int32_t Attributs;
    } cas[] = {
        {"none", "<r><a/>texte<b></b></r>", 0},
        {"the largest tag", "<r x='1'><a x='1' y='2' z='3'/><b y='2'/></r>", 3},
        {"namespaces", "<r xmlns='u' xmlns:p='v' p:a='1'/>", 1},
        {"in a comment", "<r><!-- <a x='1' y='2'/> --></r>", 0},
        {"over two blocks", "<r>" + std::string(65530, ' ') + "<e" + large + "/></r>", 40000},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        int32_t attributs = -1;
        TLecteurSax::CompterNoeuds(Dossier.Ecrire("m.xml", c.Octets), nullptr, &attributs);
        EXPECT_EQ(attributs, c.Attributs);
    }
}

TEST_F(LecteurSax, TheByteScanCountsStartTagsByElementName) {
    // Names of several lengths repeated over more than one 64 KiB read, so that names are cut
    // between two reads; tags hidden in comments and sections, end tags and attributes count for
    // no element; a name is taken as written, prefix included; a name over 64 bytes is left out.
    const std::string longNom(65, 'L'), nomLimite(64, 'M');
    std::string corps;
    for (int i = 0; i < 5000; ++i)
        corps += "<ELEVE ELEVE_ID=\"1\"><NOM>N</NOM><!-- <NOM> --><![CDATA[<NOM/>]]><p:ADRESSE_ID/></ELEVE>";
    corps += "<" + longNom + "/><" + nomLimite + "/>";
    TNombresParElement nombres;
    const String chemin = Dossier.Ecrire("c.xml", "<?xml version=\"1.0\"?>\n<r>" + corps + "</r>");
    EXPECT_EQ(TLecteurSax::CompterNoeuds(chemin, &nombres), 1 + 5000 * 4 + 2);
    EXPECT_EQ(nombres, (TNombresParElement{{"r", 1}, {"ELEVE", 5000}, {"NOM", 5000}, {"p:ADRESSE_ID", 5000},
                                           {nomLimite, 1}}));
    // Names of eight bytes and more, read eight at a time: ended by each byte that ends a name,
    // holding digits, lower case or bytes of other characters, or more than one word long.
    EXPECT_EQ(TLecteurSax::CompterNoeuds(
                  Dossier.Ecrire("l.xml", "<r><ABCDEFGH>x</ABCDEFGH><ABCDEFGHIJKLMNOP\n b='1'/><LIGNE1_ADRESSE/>"
                                          "<SCOLARITE_AN_DERNIER\t/><DATE_NAISSANCE/><ABCDEFGHIJ/>"
                                          "<\xC3\x89L\xC3\x88VE_NUM\xC3\x89RO\r/><abcdefghijkl/></r>"),
                  &nombres),
              10);
    EXPECT_EQ(nombres, (TNombresParElement{{"r", 1},
                                           {"ABCDEFGH", 1},
                                           {"ABCDEFGHIJKLMNOP", 1},
                                           {"LIGNE1_ADRESSE", 1},
                                           {"SCOLARITE_AN_DERNIER", 1},
                                           {"DATE_NAISSANCE", 1},
                                           {"ABCDEFGHIJ", 1},
                                           {"\xC3\x89L\xC3\x88VE_NUM\xC3\x89RO", 1},
                                           {"abcdefghijkl", 1}}));
    // A name at each place across the end of the first 64 KiB read: its first byte last, cut
    // anywhere, or just after.
    for (size_t avant = 0; avant < 6; ++avant) {
        SCOPED_TRACE(avant);
        const std::string texte(64 * 1024 - 3 - avant, 'x');
        EXPECT_EQ(TLecteurSax::CompterNoeuds(Dossier.Ecrire("b.xml", "<r>" + texte + "<ABC/></r>"), &nombres), 2);
        EXPECT_EQ(nombres, (TNombresParElement{{"r", 1}, {"ABC", 1}}));
    }
    // The same for a name of more than two words.
    for (size_t avant = 0; avant < 24; ++avant) {
        SCOPED_TRACE(avant);
        const std::string texte(64 * 1024 - 3 - avant, 'x');
        EXPECT_EQ(TLecteurSax::CompterNoeuds(
                      Dossier.Ecrire("b.xml", "<r>" + texte + "<SCOLARITE_AN_DERNIER>y</SCOLARITE_AN_DERNIER></r>"),
                      &nombres),
                  2);
        EXPECT_EQ(nombres, (TNombresParElement{{"r", 1}, {"SCOLARITE_AN_DERNIER", 1}}));
    }
    // A start tag without attributes, an end tag and an attribute holding '>' at each place
    // across the end of the first read.
    for (size_t avant = 0; avant < 20; ++avant) {
        SCOPED_TRACE(avant);
        const std::string texte(64 * 1024 - 3 - avant, 'x');
        EXPECT_EQ(TLecteurSax::CompterNoeuds(Dossier.Ecrire("b.xml", "<r>" + texte + "<AB>y</AB><C d='>'/></r>"),
                                             &nombres),
                  4);
        EXPECT_EQ(nombres, (TNombresParElement{{"r", 1}, {"AB", 1}, {"C", 1}}));
    }
    // Markup the scan does not read (UTF-16, parsed instead) gives no names.
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("<r><b/></r>")) utf16 += std::string{c, '\0'};
    EXPECT_EQ(TLecteurSax::CompterNoeuds(Dossier.Ecrire("u.xml", utf16), &nombres), 2);
    EXPECT_TRUE(nombres.empty());
    // A file of ever new names: the names first met are counted, up to the bound (the root's,
    // then n0 to n4094).
    std::string noms = "<r>";
    for (size_t i = 0; i < TLecteurSax::NomsComptesMaximum + 10; ++i)
        noms += "<n" + std::to_string(i) + "/>";
    EXPECT_EQ(TLecteurSax::CompterNoeuds(Dossier.Ecrire("d.xml", noms + "<n0/></r>"), &nombres),
              int32_t(TLecteurSax::NomsComptesMaximum) + 12);
    EXPECT_EQ(nombres.size(), TLecteurSax::NomsComptesMaximum);
    EXPECT_EQ(nombres["n0"], 2);
    EXPECT_EQ(nombres.count("n" + std::to_string(TLecteurSax::NomsComptesMaximum - 2)), 1u);
    EXPECT_EQ(nombres.count("n" + std::to_string(TLecteurSax::NomsComptesMaximum - 1)), 0u);
}

TEST_F(LecteurSax, OnlyTheGenericVendorIsInstalled) {
    String message;
    EXPECT_NE(TUtilitairesSAX::GetXMLReader(u"MSXML", message), nullptr);
    EXPECT_EQ(TUtilitairesSAX::GetXMLReader(u"MSXML60", message), nullptr);
    EXPECT_EQ(message, u"MSXML60 n'est pas installé");
}

TEST_F(LecteurSax, HostileFilesAreFatalErrorsAndNeverReadOutsideBytes) {
    const String secret = Dossier.Ecrire("secret.txt", "SECRET-7731");
    const std::string urlSecret = "file://" + CheminSysteme(secret);
    std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        laughs += "<!ENTITY a" + std::to_string(i) + " \"" + [&] {
            std::string s;
            for (int k = 0; k < 10; ++k) s += "&a" + std::to_string(i - 1) + ";";
            return s;
        }() + "\">";
    laughs += "]><r>&a9;</r>";
    std::string profond;
    for (int i = 0; i < 10000; ++i) profond += "<a>";
    for (int i = 0; i < 10000; ++i) profond += "</a>";
    TLecteurSax::TailleMaximaleFichier = 4096;
    TLecteurSax::LongueurMaximaleTexte = 1000;
    TLecteurSax::AttributsMaximum = 3;

    struct Cas {
        const char* Nom;
        std::string Octets;
    };
    const Cas cas[] = {
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY s SYSTEM \"" + urlSecret + "\">]><r>&s;</r>"},
        {"external DTD", "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"" + urlSecret + "\"><r/>"},
        {"parameter entity", "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + urlSecret + "\"> %p;]><r/>"},
        {"billion laughs", laughs},
        {"undeclared entity", "<r>&nope;</r>"},
        {"wrong declared encoding", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>caf\xE9</r>"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"X-NONE\"?><r/>"},
        {"truncated", "<BEE_ELEVES><PARAMETRES><UAJ>07"},
        {"10,000 nested levels", profond},
        {"over the size cap", "<r>" + std::string(5000, ' ') + "</r>"},
        {"text over the cap", "<r>" + std::string(1001, 'x') + "</r>"},
        {"attributes over the cap", "<r><a w='1' x='2' y='3' z='4'/></r>"},
        {"empty", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const String chemin = Dossier.Ecrire("h.xml", c.Octets);
        TTraceSaxEssai trace;
        TGestionnaireErreurSax erreurs;
        TLecteurSax lecteur;
        lecteur.SetContentHandler(&trace);
        lecteur.SetErrorHandler(&erreurs);
        EXPECT_THROW(lecteur.Parser(chemin), ESaxParseException);
        ASSERT_NE(erreurs.Erreur(), nullptr);
        EXPECT_FALSE(erreurs.Erreur()->Message().empty());
        EXPECT_EQ(trace.Trace.find(u"SECRET"), String::npos);
        EXPECT_EQ(trace.Trace.find(u"lollol"), String::npos);
    }
    // Just under the limits reads.
    TTraceSaxEssai trace;
    TLecteurSax lecteur;
    lecteur.SetContentHandler(&trace);
    lecteur.Parser(Dossier.Ecrire("ok.xml", "<r>" + std::string(1000, 'x') + "</r>"));
    lecteur.Parser(Dossier.Ecrire("a3.xml", "<r xmlns='u' xmlns:p='v'><a x='2' y='3' p:z='4'/></r>"));
    TLecteurSax::ProfondeurMaximale = 3;
    lecteur.Parser(Dossier.Ecrire("p3.xml", "<a><b><c/></b></a>"));
    EXPECT_THROW(lecteur.Parser(Dossier.Ecrire("p4.xml", "<a><b><c><d/></c></b></a>")), ESaxParseException);
}

TEST_F(LecteurSax, AnExceptionOfAHandlerStopsTheParseAndPasses) {
    TTrouveNoeudRacine racine;
    TLecteurSax lecteur;
    lecteur.SetContentHandler(&racine);
    EXPECT_THROW(lecteur.Parser(Dossier.Ecrire("r.xml", "<x><y/></x>")), EAbort);
    EXPECT_EQ(racine.NomRacine, u"x");
}

// Without the library's substitution of entities, every "&" of an attribute's value came as
// "&#38;": values read as their characters, whatever reference wrote them.
TEST_F(LecteurSax, AttributeValuesReadAsTheirCharacters) {
    const String chemin = Dossier.Ecrire(
        "amp.xml", "<r a=\"Dupont &amp; Fils\" b=\"&#38;\" c=\"&amp;#38;\" d=\"&lt;&#60;&gt;&quot;&apos;\" "
                   "e=\"&#x26;&#38;&amp;\" f=\"\xC3\xA9&amp;\xC3\xA9\"/>");
    TTraceSaxEssai trace;
    TLecteurSax lecteur;
    lecteur.SetContentHandler(&trace);
    lecteur.Parser(chemin);
    EXPECT_EQ(trace.Trace, u"<r a=Dupont & Fils b=& c=&#38; d=<<>\"' e=&&& f=é&é></r>");
}

// A document in an encoding the library decodes block by block: a byte it cannot read, before
// or after the first 64 KiB, refuses the file and tells the byte; the same file without it reads
// to its end.
TEST_F(LecteurSax, AnUndecodableByteAnywhereRefusesTheFileWithItsPlace) {
    const struct {
        const char* Encodage;
        std::string Texte;   // a character of the encoding
        std::string Mauvais; // bytes it cannot read
    } cas[] = {
        {"Shift_JIS", "\x82\xA0", "\x82\x20"}, {"EUC-JP", "\xA4\xA2", "\xA4\x20"},
        {"GB18030", "\xB0\xA1", "\xFF"},       {"Big5", "\xA4\x40", "\xFF"},
        {"ISO-2022-JP", "\x1B$B$\"\x1B(B", "\x80"}, {"UTF-7", "+AOk-", "\x80"},
    };
    for (const auto& c : cas) {
        for (const size_t avant : {size_t(100), size_t(8000)}) {
            SCOPED_TRACE(std::string(c.Encodage) + " after " + std::to_string(avant) + " elements");
            std::string debut = std::string("<?xml version=\"1.0\" encoding=\"") + c.Encodage + "\"?><r>";
            for (size_t i = 0; i < avant; ++i) debut += "<e>x" + c.Texte + "y</e>";
            std::string fin;
            for (size_t i = 0; i < 3000; ++i) fin += "<e>x" + c.Texte + "y</e>";
            fin += "</r>";
            const auto lire = [&](const std::string& AOctets, TTraceSaxEssai& ATrace) {
                TLecteurSax lecteur;
                TGestionnaireErreurSax erreurs;
                lecteur.SetContentHandler(&ATrace);
                lecteur.SetErrorHandler(&erreurs);
                lecteur.Parser(Dossier.Ecrire("enc.xml", AOctets));
            };
            TTraceSaxEssai entier;
            ASSERT_NO_THROW(lire(debut + fin, entier));
            EXPECT_TRUE(entier.Trace.ends_with(u"</e></r>"));
            TTraceSaxEssai coupe;
            const std::string octets = debut + "<e>" + c.Mauvais + "</e>" + fin;
            try {
                lire(octets, coupe);
                ADD_FAILURE() << "read to its end";
            } catch (const ESaxParseException& e) {
                EXPECT_EQ(e.Message(), Format(lecteur_sax_messages::RS_OctetsIllisibles, FromUtf8(c.Encodage),
                                              int64_t(debut.size() + 3)));
            }
            EXPECT_EQ(coupe.Trace.find(u"</r>"), String::npos);
        }
    }
}

} // namespace

namespace {

// A school opens the export in a text editor or a spreadsheet program and saves it again: the
// bytes become UTF-8 (often behind the mark of UTF-8), the declaration still names ISO-8859-1.
// Read by the declaration, every accented name of the base would turn into two characters. A
// file that is not UTF-8 in all its bytes is read by its declaration, whatever pairs of
// characters it holds.
TEST_F(LecteurSax, AWesternDeclarationOverUTF8BytesReadsTheirCharacters) {
    const std::string long64 = std::string(64 * 1024 - 1 - 50, 'x'); // é cut at the first block's end
    const struct {
        const char* Nom;
        const char* Encodage;
        std::string Texte;
        std::u16string Lu;
    } cas[] = {
        {"re-saved as UTF-8", "ISO-8859-1", "L\xC3\xA9" "a \xC3\x87\xC3\xA0 \xE2\x82\xAC", u"Léa Çà €"},
        {"a spreadsheet's name", "windows-1252", "Chlo\xC3\xAB", u"Chloë"},
        {"lower case, single quotes", "iso-8859-15", "No\xC3\xABl", u"Noël"},
        {"truly Latin-1", "ISO-8859-1", "L\xE9" "a", u"Léa"},
        {"Latin-1 pairs beside a lone byte", "ISO-8859-1", "\xC3\xA9 \xE9", u"Ã© é"},
        {"ASCII only", "ISO-8859-1", "Lea", u"Lea"},
        {"a sequence across two blocks", "ISO-8859-1", long64 + "\xC3\xA9", FromUtf8(long64) + u"é"},
        {"a lone byte after the first block", "ISO-8859-1", long64 + "\xC3\xA9\xE9", FromUtf8(long64) + u"Ã©é"},
        {"behind the mark of UTF-8", "ISO-8859-1", "L\xC3\xA9" "a", u"Léa"},
        {"behind the mark of UTF-8, a spreadsheet's name", "windows-1252", "L\xC3\xA9" "a", u"Léa"},
        // Windows programs declare Latin-1 for their own code page: its letters in 0x80-0x9F.
        {"Windows-1252 letters under Latin-1", "ISO-8859-1", "L\x9C" "ticia O\x92Neil \x80 \xE9", u"Lœticia O’Neil € é"},
        {"a byte Windows-1252 lacks, by the declaration", "ISO-8859-1", "\x81\x9C\xE9", u"\u0081\u009Cé"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const bool simples = std::string_view(c.Nom).find("single") != std::string_view::npos;
        const bool marque = std::string_view(c.Nom).starts_with("behind the mark");
        const std::string entete = std::string(marque ? "\xEF\xBB\xBF" : "") +
                                   (simples ? std::string("<?xml version='1.0' encoding='") + c.Encodage + "'?>"
                                            : std::string("<?xml version=\"1.0\" encoding=\"") + c.Encodage + "\"?>");
        TTraceSaxEssai trace;
        TGestionnaireErreurSax erreurs;
        TLecteurSax lecteur;
        lecteur.SetContentHandler(&trace);
        lecteur.SetErrorHandler(&erreurs);
        ASSERT_NO_THROW(lecteur.Parser(Dossier.Ecrire("enc.xml", entete + "\n<r><n>" + c.Texte + "</n></r>")));
        EXPECT_EQ(trace.Trace, u"<r><n>" + String(c.Lu) + u"</n></r>");
    }
}

// An editor saving the export as "Unicode" writes UTF-16 and leaves its declaration of a
// one-byte encoding: the first bytes tell the encoding, the declaration is not followed.
TEST_F(LecteurSax, AUTF16FileUnderAOneByteDeclarationReadsByItsFirstBytes) {
    const std::u16string texte = u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r><n>Lœticia Léa</n></r>";
    for (const bool grand : {false, true}) {
        SCOPED_TRACE(grand ? "big-endian" : "little-endian");
        std::string octets = grand ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t c : texte) {
            const char fort = char(c >> 8), faible = char(c & 0xFF);
            octets += grand ? std::string{fort, faible} : std::string{faible, fort};
        }
        TTraceSaxEssai trace;
        TGestionnaireErreurSax erreurs;
        TLecteurSax lecteur;
        lecteur.SetContentHandler(&trace);
        lecteur.SetErrorHandler(&erreurs);
        ASSERT_NO_THROW(lecteur.Parser(Dossier.Ecrire("u16.xml", octets)));
        EXPECT_EQ(trace.Trace, u"<r><n>Lœticia Léa</n></r>");
    }
}

} // namespace
