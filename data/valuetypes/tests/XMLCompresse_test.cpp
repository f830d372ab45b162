// Compressed XML values: the exact stored form, round trips of the documents questionnaires
// keep, the empty value, and values that must not be inflated.

#include "data/valuetypes/XMLCompresse.h"
#include "foundation/xml/DocumentXML.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

TBytes Zlib(const std::string& AOctets) {
    uLongf taille = compressBound(uLong(AOctets.size()));
    TBytes sortie(taille);
    compress2(sortie.data(), &taille, reinterpret_cast<const Bytef*>(AOctets.data()), uLong(AOctets.size()),
              9);
    sortie.resize(taille);
    return sortie;
}

std::string Utf16(const String& ATexte) {
    std::string octets;
    for (char16_t c : ATexte) {
        octets.push_back(char(c & 0xFF));
        octets.push_back(char(c >> 8));
    }
    return octets;
}

TDocumentXML Document(const String& ATexte) {
    TDocumentXML d = TDocumentXML::Creer();
    d.SetPreserveWhiteSpace(true);
    EXPECT_TRUE(d.LoadXML(ATexte));
    return d;
}

} // namespace

TEST(XMLCompresse, TheValueIsTheDocumentsTextInUtf16UnderZlib) {
    TypeXMLCompresse valeur;
    valeur.SetDocument(Document(u"<q>é</q>"));
    ASSERT_GE(valeur.FBuffer.size(), 2u);
    EXPECT_EQ(valeur.FBuffer[0], 0x78); // zlib, default level
    EXPECT_EQ(valeur.FBuffer[1], 0x9C);
    std::string texte(64, '\0');
    uLongf taille = uLongf(texte.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(texte.data()), &taille, valeur.FBuffer.data(),
                         uLong(valeur.FBuffer.size())),
              Z_OK);
    texte.resize(taille);
    // The DOM's text ends its last line with CR LF.
    EXPECT_EQ(texte, std::string("<\0q\0>\0\xE9\0<\0/\0q\0>\0\r\0\n\0", 20));

    // Read back whatever the declaration says: the stored text is UTF-16.
    TypeXMLCompresse lue{Zlib(Utf16(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><q a=\"é\">ü</q>"))};
    TDocumentXML d;
    lue.GetDocument(d);
    EXPECT_EQ(d.DocumentElement().GetAttribute(u"a"), u"é");
    EXPECT_EQ(d.DocumentElement().Text(), u"ü");
}

TEST(XMLCompresse, DocumentsComeBackAsTheyWent) {
    const char16_t* textes[] = {
        u"<racine/>",
        u"<q>\n  <r a=\"1\">  </r>\n\t<r/>\n</q>",
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<questionnaire titre=\"Élève\">Réponse à "
        u"côté</questionnaire>",
    };
    for (const char16_t* texte : textes) {
        SCOPED_TRACE(ToUtf8(texte));
        const TDocumentXML original = Document(texte);
        TypeXMLCompresse valeur;
        valeur.SetDocument(original);
        EXPECT_FALSE(valeur.FBuffer.empty());
        TDocumentXML relu;
        valeur.GetDocument(relu);
        ASSERT_TRUE(relu.DocumentElement());
        EXPECT_TRUE(relu.PreserveWhiteSpace());
        EXPECT_EQ(relu.Xml(), original.Xml());
    }
}

TEST(XMLCompresse, AnEmptyValueGivesTheDeclarationAloneAndStaysEmpty) {
    TypeXMLCompresse valeur;
    TDocumentXML d;
    valeur.GetDocument(d);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d.DocumentElement());
    EXPECT_TRUE(d.AvecDeclaration());
    EXPECT_EQ(d.Version(), u"1.0");
    EXPECT_EQ(d.Encoding(), u"UTF-8");
    valeur.FBuffer = {1, 2, 3};
    valeur.SetDocument(d);
    EXPECT_TRUE(valeur.FBuffer.empty());
    // A text that does not parse: a document without content, no error.
    TypeXMLCompresse casse{Zlib(Utf16(u"<a><b></a>"))};
    casse.GetDocument(d);
    EXPECT_FALSE(d.DocumentElement());
}

TEST(XMLCompresse, ValuesThatMustNotBeInflated) {
    const TBytes zlib = Zlib(Utf16(u"<a>" + String(4096, u'x') + u"</a>"));
    struct Cas {
        const char* Libelle;
        TBytes Octets;
        int64_t TailleMax;
    };
    const Cas cas[] = {
        {"not zlib", {'<', 0, 'a', 0, '/', 0, '>', 0}, 1 << 20},
        {"cut short", TBytes(zlib.begin(), zlib.begin() + zlib.size() / 2), 1 << 20},
        {"inflating past the limit", zlib, 8000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TDocumentXML d;
        EXPECT_THROW(TypeXMLCompresse{c.Octets}.GetDocument(d, c.TailleMax), EXMLCompresseInvalide);
    }
    TDocumentXML d;
    TypeXMLCompresse{zlib}.GetDocument(d, 8206);
    EXPECT_EQ(d.DocumentElement().Text().size(), 4096u);
    // An entity of the document's own DTD that names a file is never read.
    TypeXMLCompresse entite{
        Zlib(Utf16(u"<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>"))};
    entite.GetDocument(d);
    EXPECT_TRUE(!d.DocumentElement() || d.DocumentElement().Text().empty());
}
