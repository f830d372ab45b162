#include "foundation/rtl/Streams.h"
#include "foundation/xml/DocumentXML.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

TDocumentXML Charger(const String& ATexte) {
    TDocumentXML doc = TDocumentXML::Creer();
    EXPECT_TRUE(doc.LoadXML(ATexte)) << ToUtf8(doc.ParseError().Raison);
    return doc;
}

class DossierTemporaire : public ::testing::Test {
protected:
    void SetUp() override {
        FDossier = fs::temp_directory_path() / ("tlx_xml_" + std::to_string(getpid()));
        fs::create_directories(FDossier);
    }
    void TearDown() override { fs::remove_all(FDossier); }
    String Chemin(const char* ANom) const { return FromUtf8((FDossier / ANom).string()); }
    void EcrireFichier(const char* ANom, const std::string& AContenu) const {
        std::ofstream(FDossier / ANom, std::ios::binary) << AContenu;
    }
    std::string LireFichier(const char* ANom) const {
        std::ifstream f(FDossier / ANom, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    fs::path FDossier;
};

TEST(DocumentXML, BlankTextBetweenElementsIsDroppedUnlessKept) {
    const String texte = u"<a>\r\n\t<b> x </b>\r\n\t<c xml:space=\"preserve\">  </c>\r\n</a>";
    TDocumentXML doc = Charger(texte);
    TNoeudXML a = doc.DocumentElement();
    ASSERT_EQ(a.ChildCount(), 2);
    EXPECT_EQ(a.FirstChild().Text(), u" x ");
    EXPECT_EQ(a.LastChild().Text(), u"  ");
    EXPECT_EQ(doc.Xml(), u"<a><b> x </b><c xml:space=\"preserve\">  </c></a>\r\n");

    TDocumentXML garde = TDocumentXML::Creer();
    garde.SetPreserveWhiteSpace(true);
    ASSERT_TRUE(garde.LoadXML(texte));
    EXPECT_EQ(garde.DocumentElement().ChildCount(), 5);
    // Line breaks in text read back as LF: the parser normalises them.
    EXPECT_EQ(garde.DocumentElement().FirstChild().NodeValue(), u"\n\t");
}

TEST(DocumentXML, WritesTheTreeAsItStandsWithItsDeclaration) {
    TDocumentXML doc = TDocumentXML::Creer();
    doc.SetDeclaration(u"1.0", u"UTF-8", u"yes");
    TNoeudXML racine = doc.CreateElement(u"racine");
    doc.SetDocumentElement(racine);
    racine.AppendChild(doc.CreateTextNode(u"\r\n\t"));
    TNoeudXML e = racine.AppendChild(doc.CreateElement(u"e"));
    e.SetAttribute(u"nom", u"a\"b<&>\tc\r\nd");
    e.SetText(u"1 < 2 & 3 > 2 \"é\"");
    racine.AppendChild(doc.CreateTextNode(u"\r\n"));
    racine.AppendChild(doc.CreateComment(u" note "));
    racine.AppendChild(doc.CreateCDATASection(u"x]]>y"));
    racine.AppendChild(doc.CreateElement(u"vide"));
    const String attendu =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        u"<racine>\r\n\t<e nom=\"a&quot;b&lt;&amp;>&#9;c&#13;&#10;d\">1 &lt; 2 &amp; 3 &gt; 2 \"é\"</e>"
        u"\r\n<!-- note --><![CDATA[x]]]]><![CDATA[>y]]><vide/></racine>\r\n";
    EXPECT_EQ(doc.Xml(), attendu);
    // The exact form writes a text's CR as a reference; in UTF-8 it is the same text.
    EXPECT_EQ(doc.XmlExact(),
              ReplaceAll(ReplaceAll(attendu, u"<racine>\r\n", u"<racine>&#13;\n"), u"</e>\r\n", u"</e>&#13;\n"));
    EXPECT_EQ(doc.XmlExactUtf8(), ToUtf8(doc.XmlExact()));

    // Adjacent texts stay two nodes, as the tree was built.
    racine.InsertBefore(doc.CreateTextNode(u"t"), racine.FirstChild());
    EXPECT_EQ(racine.ChildCount(), 7);

    // What was written reads back to the same values.
    TDocumentXML relu = Charger(attendu);
    TNoeudXML e2 = relu.DocumentElement().SelectSingleNode(u"e");
    EXPECT_EQ(e2.GetAttribute(u"nom"), u"a\"b<&>\tc\r\nd");
    EXPECT_EQ(e2.Text(), u"1 < 2 & 3 > 2 \"é\"");
    String cdata;
    for (TNoeudXML t : relu.DocumentElement().SelectNodes(u"text()")) cdata += t.NodeValue();
    EXPECT_EQ(cdata, u"x]]>y");
    EXPECT_TRUE(relu.AvecDeclaration());
    EXPECT_EQ(relu.Standalone(), u"yes");
    EXPECT_FALSE(Charger(u"<a/>").AvecDeclaration());
}

TEST(DocumentXML, AutomaticIndentationLaysOutElementOnlyContent) {
    TDocumentXML doc = TDocumentXML::Creer();
    doc.SetIndentationAuto(true);
    doc.SetDeclaration(u"1.0", u"UTF-8");
    TNoeudXML racine = doc.CreateElement(u"Options");
    doc.SetDocumentElement(racine);
    TNoeudXML p = racine.AppendChild(doc.CreateElement(u"Proprietes"));
    p.AppendChild(doc.CreateElement(u"Boolean")).SetAttribute(u"val", u"0");
    p.AppendChild(doc.CreateElement(u"String")).SetText(u"x y");
    racine.AppendChild(doc.CreateElement(u"Integer"));
    EXPECT_EQ(doc.Xml(), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                         u"<Options>\r\n"
                         u"  <Proprietes>\r\n"
                         u"    <Boolean val=\"0\"/>\r\n"
                         u"    <String>x y</String>\r\n"
                         u"  </Proprietes>\r\n"
                         u"  <Integer/>\r\n"
                         u"</Options>\r\n");
}

TEST(DocumentXML, MalformedTextReportsTheFirstErrorAndLeavesAnEmptyDocument) {
    TDocumentXML doc = Charger(u"<a/>");
    EXPECT_FALSE(doc.LoadXML(u"<a>\n<b>\n</a>"));
    const TErreurAnalyseXML& e = doc.ParseError();
    EXPECT_NE(e.Code, 0);
    EXPECT_EQ(e.Ligne, 3);
    EXPECT_FALSE(e.Raison.empty());
    EXPECT_FALSE(doc.DocumentElement());

    // An undeclared prefix is an error too.
    EXPECT_FALSE(doc.LoadXML(u"<p:a/>"));
    EXPECT_FALSE(doc.LoadXML(u""));
    EXPECT_TRUE(doc.LoadXML(u"<ok/>"));
    EXPECT_EQ(doc.ParseError().Code, 0);
}

TEST_F(DossierTemporaire, ExternalEntitiesAndDtdsAreNeverRead) {
    EcrireFichier("secret.txt", "SECRET");
    EcrireFichier("externe.dtd", "<!ENTITY e \"DTD-SECRET\">");
    const std::string url = "file://" + (FDossier / "secret.txt").string();
    const std::string dtd = (FDossier / "externe.dtd").string();

    TDocumentXML doc = TDocumentXML::Creer();
    ASSERT_TRUE(doc.LoadXML(FromUtf8("<!DOCTYPE a [<!ENTITY e SYSTEM \"" + url + "\">]><a>&e;</a>")));
    EXPECT_EQ(doc.Xml().find(u"SECRET"), String::npos);

    // An external DTD that would define the entity is not fetched: the reference stays unresolved.
    doc.LoadXML(FromUtf8("<!DOCTYPE a SYSTEM \"" + dtd + "\"><a>&e;</a>"));
    EXPECT_EQ(doc.Xml().find(u"DTD-SECRET"), String::npos);

    // Nor through a parameter entity in the internal subset.
    doc.LoadXML(FromUtf8("<!DOCTYPE a [<!ENTITY % p SYSTEM \"" + dtd + "\"> %p;]><a>&e;</a>"));
    EXPECT_EQ(doc.Xml().find(u"DTD-SECRET"), String::npos);
}

TEST(DocumentXML, TreeEditsThatWouldBreakTheTreeAreRefused) {
    TDocumentXML doc = Charger(u"<a><b><c/></b></a>");
    TNoeudXML a = doc.DocumentElement(), b = a.FirstChild(), c = b.FirstChild();
    EXPECT_THROW(c.AppendChild(a), EDOMException);
    EXPECT_THROW(b.AppendChild(b), EDOMException);
    EXPECT_THROW(a.InsertBefore(doc.CreateElement(u"x"), c), EDOMException); // c is no child of a
    EXPECT_THROW(doc.Node().AppendChild(doc.CreateElement(u"deuxieme")), EDOMException);
    EXPECT_THROW(doc.CreateElement(u"1nom"), EDOMException);
    EXPECT_THROW(a.SetAttribute(u"a b", u""), EDOMException);
    TDocumentXML autre = Charger(u"<z/>");
    EXPECT_THROW(a.AppendChild(autre.DocumentElement()), EDOMException);
    EXPECT_THROW(a.SelectNodes(u"b[["), EDOMException);

    // Moving a node; a removed node stays usable and can go back.
    a.InsertBefore(c, b);
    EXPECT_EQ(doc.Xml(), u"<a><c/><b/></a>\r\n");
    TNoeudXML retire = a.RemoveChild(b);
    EXPECT_FALSE(retire.ParentNode());
    c.AppendChild(retire);
    EXPECT_EQ(doc.Xml(), u"<a><c><b/></c></a>\r\n");
}

TEST(DocumentXML, NodesKeepTheirDocumentAlive) {
    TNoeudXML b;
    TNoeudXML horsArbre;
    {
        TDocumentXML doc = Charger(u"<a><b n=\"1\"/></a>");
        b = doc.DocumentElement().FirstChild();
        horsArbre = doc.CreateElement(u"seul");
        doc.DocumentElement().SetText(u"texte"); // b leaves the tree
        EXPECT_TRUE(doc.LoadXML(u"<autre/>"));   // and the whole tree is replaced
    }
    EXPECT_EQ(b.GetAttribute(u"n"), u"1");
    EXPECT_EQ(horsArbre.NodeName(), u"seul");
    EXPECT_EQ(b.OwnerDocument().DocumentElement().NodeName(), u"autre");
}

// Names checked once build the same tree as the common way, on a new document and on a loaded
// one: a new attribute goes last, an existing one takes the value, texts of any character
// (a lone surrogate as U+FFFD) are kept; a prefixed name or an invalid one goes the common way.
TEST(DocumentXML, ElementsAndAttributesOfCheckedNames) {
    const TNomXML ligne(u"Ligne"), n(u"n"), m(u"m"), prefixe(u"x:p");
    EXPECT_THROW(TNomXML(u"1nom"), EDOMException);
    EXPECT_THROW(TNomXML(u""), EDOMException);
    // Texts short enough to be kept in their node, up to the longest, and the shortest that is
    // not; the longest converted on the stack at three bytes a character, and one more.
    const String valeurs[] = {u"", u"a & <b> \"c\"", u"\u00e9t\u00e9 \u20ac \U0001F600", String(u"x\xD800y"),
                              String(1, u'\xDC00'), u"abcdefghijklmno", u"abcdefghijklmnop",
                              u"\u20ac\u20ac\u20ac\u20ac\u20ac", u"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
                              String(256, u'\u20ac'), String(257, u'\u20ac'), String(256, u'\xD800')};
    for (bool charge : {false, true}) {
        SCOPED_TRACE(charge);
        TDocumentXML doc = TDocumentXML::Creer();
        if (charge)
            doc = Charger(u"<a xmlns:x=\"urn:x\"/>");
        else
            doc.SetDocumentElement(doc.CreateElement(u"a"));
        TDocumentXML attendu = TDocumentXML::Creer();
        attendu.LoadXML(doc.Xml());
        for (const String& v : valeurs) {
            const TNoeudXML e = doc.DocumentElement().AjouterElement(ligne);
            e.SetAttribute(n, v);
            e.SetAttribute(m, u"1");
            e.SetAttribute(n, v + u"!");
            e.SetAttribute(prefixe, v);
            e.AjouterElement(ligne).SetText(v);
            const TNoeudXML f = attendu.DocumentElement().AppendChild(attendu.CreateElement(u"Ligne"));
            f.SetAttribute(u"n", v);
            f.SetAttribute(u"m", u"1");
            f.SetAttribute(u"n", v + u"!");
            f.SetAttribute(u"x:p", v);
            f.AppendChild(attendu.CreateElement(u"Ligne")).SetText(v);
            EXPECT_EQ(e.GetAttribute(u"n"), f.GetAttribute(u"n"));
        }
        EXPECT_EQ(doc.XmlExactUtf8(), attendu.XmlExactUtf8());
        EXPECT_EQ(doc.DocumentElement().SelectNodes(u"Ligne[@m='1']").size(), std::size(valeurs));
        EXPECT_THROW(doc.DocumentElement().LastChild().Attributes().front().AjouterElement(ligne), EDOMException);
        EXPECT_THROW(TNoeudXML().AjouterElement(ligne), EDOMException);
    }
}

// A text short enough to be kept in its node is read, replaced, extended, copied, taken out
// and freed like any other (the sanitizers watch the freeing).
TEST(DocumentXML, ShortTextsKeptInTheirNodes) {
    const TNomXML nom(u"n"), element(u"e");
    TDocumentXML autre = Charger(u"<d/>");
    for (size_t longueur = 0; longueur <= 17; ++longueur) {
        SCOPED_TRACE(longueur);
        const String texte(longueur, u'a');
        TDocumentXML doc = Charger(u"<r/>");
        const TNoeudXML e = doc.DocumentElement().AjouterElement(element);
        e.SetText(texte);
        e.SetAttribute(nom, texte);
        EXPECT_EQ(e.Text(), texte);
        const TNoeudXML copie = e.CloneNode(true);
        autre.DocumentElement().AppendChild(autre.ImportNode(e, true));
        if (longueur) {
            e.FirstChild().SetNodeValue(texte + u"\u00e9");
            e.AppendChild(doc.CreateTextNode(u"z"));
        }
        e.SetAttribute(nom, texte + u"b");
        EXPECT_EQ(doc.DocumentElement().Xml(), longueur ? u"<r><e n=\"" + texte + u"b\">" + texte + u"\u00e9z</e></r>"
                                                        : String(u"<r><e n=\"b\"/></r>"));
        EXPECT_EQ(copie.Xml(), longueur ? u"<e n=\"" + texte + u"\">" + texte + u"</e>" : String(u"<e n=\"\"/>"));
        e.SetText(u"y");
        EXPECT_EQ(doc.DocumentElement().Text(), u"y");
    }
    EXPECT_EQ(autre.DocumentElement().ChildCount(), 18);
    EXPECT_EQ(autre.DocumentElement().LastChild().Text(), String(17, u'a'));
}

// Nodes copied from a document into another, both new or one loaded, live as long as theirs.
TEST(DocumentXML, NodesImportedFromAnotherDocument) {
    const TNomXML nom(u"n");
    for (bool charge : {false, true}) {
        SCOPED_TRACE(charge);
        TDocumentXML destination = Charger(u"<d/>");
        TNoeudXML element, attribut;
        {
            TDocumentXML source = TDocumentXML::Creer();
            if (charge) {
                source = Charger(u"<s n=\"1\"><e n=\"2\">t</e></s>");
            } else {
                source.SetDocumentElement(source.CreateElement(u"s"));
                source.DocumentElement().SetAttribute(nom, u"1");
                const TNoeudXML e = source.DocumentElement().AjouterElement(TNomXML(u"e"));
                e.SetAttribute(nom, u"2");
                e.SetText(u"t");
            }
            element = destination.ImportNode(source.DocumentElement().FirstChild(), true);
            attribut = destination.ImportNode(source.DocumentElement().Attributes().front(), true);
        }
        destination.DocumentElement().AppendChild(element);
        EXPECT_EQ(destination.Xml(), u"<d><e n=\"2\">t</e></d>\r\n");
        EXPECT_EQ(attribut.NodeValue(), u"1");
    }
}

TEST(DocumentXML, AttributesOutOfTheTreeTakeNewValues) {
    TDocumentXML doc = Charger(u"<a n=\"1\" m=\"2\"/>");
    TNoeudXML a = doc.DocumentElement();
    const TNoeudXML copie = a.Attributes().front().CloneNode(true);
    const TNoeudXML retire = a.Attributes().back();
    a.RemoveAttribute(u"m");
    for (const TNoeudXML& attribut : {copie, retire}) {
        attribut.SetNodeValue(u"x & <y>");
        EXPECT_EQ(attribut.NodeValue(), u"x & <y>");
    }
    a.Attributes().front().SetNodeValue(u"3");
    EXPECT_EQ(doc.Xml(), u"<a n=\"3\"/>\r\n");
}

TEST(DocumentXML, NamespaceDeclarationsSetAsAttributes) {
    TDocumentXML doc = Charger(u"<a/>");
    TNoeudXML a = doc.DocumentElement();
    a.SetAttribute(u"xmlns", u"urn:ecole");
    a.SetAttribute(u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance");
    a.SetAttribute(u"xsi:schemaLocation", u"urn:ecole file:///s.xsd");
    EXPECT_EQ(a.GetAttribute(u"xmlns"), u"urn:ecole");
    EXPECT_EQ(a.GetAttribute(u"xsi:schemaLocation"), u"urn:ecole file:///s.xsd");
    EXPECT_EQ(doc.Xml(), u"<a xmlns=\"urn:ecole\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         u"xsi:schemaLocation=\"urn:ecole file:///s.xsd\"/>\r\n");
    EXPECT_EQ(a.SelectNodes(u"@xsi:schemaLocation").size(), 1u);
    a.RemoveAttribute(u"xsi:schemaLocation");
    EXPECT_FALSE(a.HasAttribute(u"xsi:schemaLocation"));
}

// An attribute is found by its whole qualified name: a prefix, or a name that begins or ends
// like another's, is not the same name.
TEST(DocumentXML, AttributesFoundByTheirWholeQualifiedName) {
    TDocumentXML doc = Charger(u"<a xmlns:x=\"urn:x\" xmlns:xy=\"urn:xy\" n=\"1\" x:n=\"2\" xy:n=\"3\" "
                               u"\u00e9t\u00e9=\"4\" nn=\"5\"/>");
    TNoeudXML a = doc.DocumentElement();
    const struct {
        const char16_t* Nom;
        const char16_t* Valeur; // null: absent
    } cas[] = {{u"n", u"1"},   {u"x:n", u"2"},    {u"xy:n", u"3"}, {u"\u00e9t\u00e9", u"4"}, {u"nn", u"5"},
               {u"y:n", nullptr}, {u"x:nn", nullptr}, {u"xyn", nullptr}, {u"x:", nullptr}, {u"\u00e9t", nullptr}};
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Nom));
        EXPECT_EQ(a.HasAttribute(c.Nom), c.Valeur != nullptr);
        EXPECT_EQ(a.GetAttribute(c.Nom), c.Valeur ? String(c.Valeur) : String());
    }
    a.SetAttribute(u"x:n", u"6");
    a.SetAttribute(u"\u00e9t\u00e9", u"7");
    a.SetAttribute(u"\u00e9t", u"8");
    EXPECT_EQ(doc.Xml(), u"<a xmlns:x=\"urn:x\" xmlns:xy=\"urn:xy\" n=\"1\" x:n=\"6\" xy:n=\"3\" \u00e9t\u00e9=\"7\" "
                         u"nn=\"5\" \u00e9t=\"8\"/>\r\n");
}

TEST_F(DossierTemporaire, SavesInTheDeclaredEncodingAndLoadsBack) {
    TDocumentXML doc = Charger(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>é€</a>");
    EXPECT_EQ(doc.Encoding(), u"ISO-8859-1");
    const std::string attendu = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<a>\xE9&#8364;</a>\r\n";
    EXPECT_EQ(doc.XmlOctets(), attendu);
    doc.Save(Chemin("latin.xml"));
    EXPECT_EQ(LireFichier("latin.xml"), attendu);

    TDocumentXML relu = TDocumentXML::Creer();
    ASSERT_TRUE(relu.Load(Chemin("latin.xml")));
    EXPECT_EQ(relu.DocumentElement().Text(), u"é€");

    EXPECT_FALSE(relu.Load(Chemin("absent.xml")));
    EXPECT_FALSE(relu.ParseError().Raison.empty());
    EXPECT_THROW(doc.Save(Chemin("pas/de/dossier.xml")), EFCreateError);
}

// A save replaces the file whole and keeps its permissions; a new file is the owner's alone;
// nothing of a fixed name is touched, and nothing is left beside the file.
TEST_F(DossierTemporaire, SaveKeepsPermissionsAndLeavesNothingBeside) {
    TDocumentXML doc = Charger(u"<a>secret</a>");
    doc.Save(Chemin("neuf.xml"));
    EXPECT_EQ(fs::status(FDossier / "neuf.xml").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    EcrireFichier("garde.xml", "<ancien/>");
    fs::permissions(FDossier / "garde.xml",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EcrireFichier("cible", "intacte");
    fs::create_symlink(FDossier / "cible", FDossier / "garde.xml.tmp");
    doc.Save(Chemin("garde.xml"));
    EXPECT_EQ(LireFichier("garde.xml"), "<a>secret</a>\r\n");
    EXPECT_EQ(fs::status(FDossier / "garde.xml").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(LireFichier("cible"), "intacte");

    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(FDossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"cible", "garde.xml", "garde.xml.tmp", "neuf.xml"}));
}

TEST_F(DossierTemporaire, ValidatesAgainstTheGivenSchemaOnly) {
    EcrireFichier("s.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="a"><xs:complexType><xs:sequence>
    <xs:element name="n" type="xs:int" maxOccurs="unbounded"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)");
    TErreurAnalyseXML erreur;
    EXPECT_TRUE(Charger(u"<a><n>1</n></a>").ValiderSchema(Chemin("s.xsd"), erreur));
    EXPECT_FALSE(Charger(u"<a>\n<n>1</n>\n<n>x</n></a>").ValiderSchema(Chemin("s.xsd"), erreur));
    EXPECT_EQ(erreur.Ligne, 3);
    EXPECT_FALSE(erreur.Raison.empty());

    // A schema that includes another file is refused: nothing but the given file is read.
    EcrireFichier("inclus.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="a"/></xs:schema>)");
    EcrireFichier("principal.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:include "
                                   "schemaLocation=\"" +
                                       (FDossier / "inclus.xsd").string() + "\"/></xs:schema>");
    EXPECT_THROW(Charger(u"<a/>").ValiderSchema(Chemin("principal.xsd"), erreur), EDOMException);
    EXPECT_THROW(Charger(u"<a/>").ValiderSchema(Chemin("absent.xsd"), erreur), EFOpenError);
}

// What the writer writes reads back to the same characters, whatever a value holds: the
// controls XML 1.0 forbids, U+FFFE and U+FFFF (a sender's name, a file's name), a CR, blanks
// alone; in a text, an attribute and a comment, through every written form and the file.
TEST_F(DossierTemporaire, EveryValueReadsBackAsItWasWritten) {
    std::vector<String> valeurs = {u"Vie\x1bscolaire", u"a\x01" u"b.tlx", u"\uFFFE", u"x\uFFFFy", u"\uFDD0", u"\uFDD0" u"001B",
                                   u"\uFDD0" u"00zz", u"a\rb", u"a\r\nb", u"a\nb", u"\r", u"\r\n", u" ", u"  \t ",
                                   u" bords ", u"a\tb", u"\x7f\u0085"};
    for (char16_t c = 1; c < 0x20; ++c) valeurs.push_back(String(u"<") + c + u">");
    for (const String& v : valeurs) {
        SCOPED_TRACE(ToUtf8(v));
        TDocumentXML doc = TDocumentXML::Creer();
        doc.SetDeclaration(u"1.0", u"UTF-8");
        const TNoeudXML racine = doc.CreateElement(u"racine");
        doc.SetDocumentElement(racine);
        const TNoeudXML e = racine.AppendChild(doc.CreateElement(u"Valeur"));
        e.SetAttribute(u"nom", v);
        e.SetText(v);
        racine.AppendChild(doc.CreateElement(u"Autre")).SetText(u"lue");
        racine.AppendChild(doc.CreateComment(v));
        // A comment, which is no value, takes no reference: its line breaks read back as LF, and
        // in an encoding without U+FDD0 it cannot hold the escaped form.
        const String commentaire = ReplaceAll(ReplaceAll(v, u"\r\n", u"\n"), u"\r", u"\n");
        const auto verifier = [&](const TDocumentXML& ALu, bool ACommentaire = true) {
            const TNoeudXML lu = ALu.DocumentElement().SelectSingleNode(u"Valeur");
            ASSERT_TRUE(lu);
            EXPECT_EQ(lu.GetAttribute(u"nom"), v);
            EXPECT_EQ(lu.Text(), v);
            EXPECT_EQ(ALu.DocumentElement().SelectSingleNode(u"Autre").Text(), u"lue");
            if (ACommentaire) {
                EXPECT_EQ(ALu.DocumentElement().LastChild().NodeValue(), commentaire);
            }
        };
        const std::string octets = doc.XmlOctets();
        // No byte XML 1.0 forbids: another program reads the file too.
        for (char o : octets) EXPECT_TRUE(uint8_t(o) >= 0x20 || o == '\t' || o == '\n' || o == '\r') << int(o);
        EXPECT_EQ(octets.find("\xEF\xBF\xBE"), std::string::npos);
        EXPECT_EQ(octets.find("\xEF\xBF\xBF"), std::string::npos);
        verifier(Charger(doc.Xml()));
        verifier(Charger(doc.XmlExact()));
        doc.Save(Chemin("valeurs.xml"));
        TDocumentXML fichier = TDocumentXML::Creer();
        ASSERT_TRUE(fichier.Load(Chemin("valeurs.xml"))) << ToUtf8(fichier.ParseError().Raison);
        verifier(fichier);
        // Written again, the same bytes (but for a comment's line breaks, then CR LF).
        if (v.find(u'\r') == String::npos) {
            EXPECT_EQ(fichier.XmlOctets(), octets);
        }
        // In another encoding too.
        doc.SetDeclaration(u"1.0", u"ISO-8859-1");
        TDocumentXML latin = TDocumentXML::Creer();
        ASSERT_TRUE(latin.LoadOctets(doc.XmlOctets())) << ToUtf8(latin.ParseError().Raison);
        verifier(latin, false);
    }
}

// The written forms, byte for byte: a forbidden character as U+FDD0 and its four digits, a
// value's CR as a reference, the blanks that lay elements out as they are.
TEST(DocumentXML, ForbiddenCharactersAndCarriageReturnsAreWrittenSo) {
    TDocumentXML doc = TDocumentXML::Creer();
    const TNoeudXML racine = doc.CreateElement(u"p");
    doc.SetDocumentElement(racine);
    racine.AppendChild(doc.CreateTextNode(u"\r\n  "));
    const TNoeudXML e = racine.AppendChild(doc.CreateElement(u"e"));
    e.SetAttribute(u"nom", u"Vie\x1bscolaire\uFFFE");
    e.SetText(u"a\rb\r\n\uFDD0");
    racine.AppendChild(doc.CreateTextNode(u"\r\n"));
    EXPECT_EQ(doc.XmlOctets(), "<p>\r\n  <e nom=\"Vie\xEF\xB7\x90" "001Bscolaire\xEF\xB7\x90" "FFFE\">a&#13;b&#13;\n"
                               "\xEF\xB7\x90" "FDD0</e>\r\n</p>\r\n");
}

// Files written before read as they did, but for the blanks that were a value: one blank text
// alone in its element is kept, the blanks between elements dropped; a U+FDD0 that the writer
// did not make stays.
TEST(DocumentXML, FilesWrittenBeforeReadAsTheyDid) {
    const TDocumentXML doc = Charger(u"<a>\r\n  <b> </b>\r\n  <c>x\r\ny</c>\r\n  <d>\uFDD0" u"0000\uFDD0" u"zz\uFDD0" u"0041</d>"
                                     u"\r\n  <e>\r\n  </e><f><!-- c -->  </f></a>");
    const TNoeudXML a = doc.DocumentElement();
    EXPECT_EQ(a.ChildCount(), 5);
    EXPECT_EQ(a.SelectSingleNode(u"b").Text(), u" ");
    EXPECT_EQ(a.SelectSingleNode(u"c").Text(), u"x\ny");
    EXPECT_EQ(a.SelectSingleNode(u"d").Text(), u"\uFDD0" u"0000\uFDD0" u"zz\uFDD0" u"0041");
    EXPECT_EQ(a.SelectSingleNode(u"e").Text(), u"\n  ");
    EXPECT_EQ(a.SelectSingleNode(u"f").ChildCount(), 1) << "the blanks beside a comment lay it out";
}

} // namespace
