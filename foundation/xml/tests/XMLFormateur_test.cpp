#include "foundation/xml/XMLFormateur.h"

#include <gtest/gtest.h>

namespace {

// A document whose indentation text is kept, as the formatter's documents are loaded.
TDocumentXML Document(const String& ATexte) {
    TDocumentXML doc = TDocumentXML::Creer();
    doc.SetPreserveWhiteSpace(true);
    EXPECT_TRUE(doc.LoadXML(ATexte)) << ToUtf8(doc.ParseError().Raison);
    return doc;
}

TEST(XMLFormateur, AddingKeepsEachElementOnItsIndentedLine) {
    TDocumentXML doc = Document(u"<a/>");
    const TNoeudXML a = doc.DocumentElement();
    TXMLFormateur::AjouterElement(a, u"premier", -1);
    const TNoeudXML deuxieme = TXMLFormateur::AjouterElement(a, u"deuxieme", -1);
    TXMLFormateur::AjouterElement(a, u"troisieme", 99, u"v");
    EXPECT_EQ(a.Xml(), u"<a>\r\n\t<premier/>\r\n\t<deuxieme/>\r\n\t<troisieme>v</troisieme>\r\n</a>");

    // One level down, and before a given node.
    TXMLFormateur::AjouterElement(deuxieme, u"x", -1);
    TXMLFormateur::AjouterElement(deuxieme, u"w", deuxieme.FirstChild().NextSibling());
    EXPECT_EQ(deuxieme.Xml(), u"<deuxieme>\r\n\t\t<w/>\r\n\t\t<x/>\r\n\t</deuxieme>");
    EXPECT_EQ(TXMLFormateur::Indentation(a), 0);
    EXPECT_EQ(TXMLFormateur::Indentation(deuxieme.FirstChild().NextSibling()), 2);
}

TEST(XMLFormateur, RemovingTakesTheLineAway) {
    const String texte = u"<a>\r\n\t<premier/>\r\n\t<deuxieme/>\r\n\t<troisieme/>\r\n</a>";
    TDocumentXML doc = Document(texte);
    const TNoeudXML a = doc.DocumentElement();
    TXMLFormateur::SupprimerElement(a.SelectSingleNode(u"troisieme"));
    EXPECT_EQ(a.Xml(), u"<a>\r\n\t<premier/>\r\n\t<deuxieme/>\r\n</a>");
    TXMLFormateur::SupprimerElement(a.SelectSingleNode(u"premier"));
    EXPECT_EQ(a.Xml(), u"<a>\r\n\t<deuxieme/>\r\n</a>");

    doc = Document(u"<a>\r\n\t<premier/>\r\n\t<deuxieme/>\r\n\t<troisieme/>\r\n</a>");
    TXMLFormateur::SupprimerElement(doc.DocumentElement().SelectSingleNode(u"deuxieme"));
    EXPECT_EQ(doc.DocumentElement().Xml(), u"<a>\r\n\t<premier/>\r\n\t<troisieme/>\r\n</a>");

    // The comment in front of the last element goes with it.
    doc = Document(u"<a>\r\n\t<premier/>\r\n\t<!--note-->\r\n\t<dernier/>\r\n</a>");
    TXMLFormateur::SupprimerElement(doc.DocumentElement().SelectSingleNode(u"dernier"));
    EXPECT_EQ(doc.DocumentElement().Xml(), u"<a>\r\n\t<premier/>\r\n\t\r\n</a>");
}

TEST(XMLFormateur, BoxedTitleLinesAreOfEqualLength) {
    TDocumentXML doc = Document(u"<a/>");
    const TNoeudXML a = doc.DocumentElement();
    TXMLFormateur::AjouterCommentaireTitre(a, u"Options");
    TXMLFormateur::AjouterCommentaire(a, u"a--b");
    TXMLFormateur::AjouterCommentaire(a, u"fin-");
    const String etoiles(69, u'*');
    const String titre = u"  Options  " + String(58, u' ');
    EXPECT_EQ(a.Xml(), u"<a>\r\n\t<!--" + etoiles + u"-->\r\n\t<!--" + titre + u"-->\r\n\t<!--" + etoiles +
                           u"-->\r\n\t<!--a==b-->\r\n\t<!--fin=-->\r\n</a>");
    // What is written reads back.
    EXPECT_TRUE(TDocumentXML::Creer().LoadXML(a.Xml()));
    EXPECT_EQ(titre.size(), 69u);

    const TNoeudXML b = TXMLFormateur::AjouterElement(a, u"b", -1);
    TXMLFormateur::AjouterCommentaire(b, u"*");
    EXPECT_EQ(b.FirstChild().NextSibling().NodeValue(), String(65, u'*'));
}

TEST(XMLFormateur, AppendsXmlFragments) {
    TDocumentXML doc = Document(u"<a/>");
    const TNoeudXML a = doc.DocumentElement();
    TXMLFormateur::AjouterXML(a, u"<x n=\"1\"><y/></x> <!--c--> <z/>");
    EXPECT_EQ(a.Xml(), u"<a>\r\n\t<x n=\"1\"><y/></x>\r\n\t<!--c-->\r\n\t<z/>\r\n</a>");
    EXPECT_THROW(TXMLFormateur::AjouterXML(a, u"<x>"), EDOMException);
}

TEST(XMLFormateur, MovingTakesTheAttachedComment) {
    TDocumentXML doc = Document(u"<a>\r\n\t<A/>\r\n\t<!--sur B-->\r\n\t<B/>\r\n\t<C/>\r\n</a>");
    const TNoeudXML a = doc.DocumentElement();
    TXMLFormateur::MonterElement(a.SelectSingleNode(u"B"), a.SelectSingleNode(u"A"));
    EXPECT_EQ(a.Xml(), u"<a>\r\n\t<!--sur B-->\r\n\t<B/>\r\n\t<A/>\r\n\t<C/>\r\n</a>");
    TXMLFormateur::DescendreElement(a.SelectSingleNode(u"B"), a.SelectSingleNode(u"A"));
    EXPECT_EQ(a.Xml(), u"<a>\r\n\t<A/>\r\n\t<!--sur B-->\r\n\t<B/>\r\n\t<C/>\r\n</a>");
    // Up in front of an element that has a comment: in front of its comment.
    TXMLFormateur::MonterElement(a.SelectSingleNode(u"C"), a.SelectSingleNode(u"B"));
    EXPECT_EQ(a.Xml(), u"<a>\r\n\t<A/>\r\n\t<C/>\r\n\t<!--sur B-->\r\n\t<B/>\r\n</a>");
    // Down behind the last element: appended.
    TXMLFormateur::DescendreElement(a.SelectSingleNode(u"A"), a.SelectSingleNode(u"B"));
    EXPECT_EQ(a.Xml(), u"<a>\r\n\t<C/>\r\n\t<!--sur B-->\r\n\t<B/>\r\n\t<A/>\r\n</a>");
}

TEST(XMLFormateur, SortsChildrenByAnAttribute) {
    TDocumentXML doc = Document(u"<a>\r\n\t<e v=\"b\"/>\r\n\t<e v=\"a\"/>\r\n\t<e v=\"C\"/>\r\n</a>");
    const TNoeudXML a = doc.DocumentElement();
    EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(a, u"v"));
    EXPECT_EQ(a.Xml(), u"<a>\r\n\t<e v=\"a\"/>\r\n\t<e v=\"b\"/>\r\n\t<e v=\"C\"/>\r\n</a>");
    EXPECT_FALSE(TXMLFormateur::TrierNoeudsFils(a, u"v"));
}

} // namespace
