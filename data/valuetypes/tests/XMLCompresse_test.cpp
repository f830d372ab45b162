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

// Where the store draws the line: what XML 1.0 carries reads back exactly, in texts and
// attributes (a CR too); anything else is refused before the value changes.
TEST(XMLCompresse, EveryTextReadsBackExactlyOrIsRefused) {
    const String gardes[] = {
        u"\t", u"a\nb", u"a\rb", u"a\r\nb", u"\r", u"\r\r\n\n", u"fin\r",
        u"\U0001F600 \xD83D\xDE00", u"\uFFFD\uE000\uFFFC", u"\x85\x80\x9F\x7F", u"\u2028\u2029",
    };
    TypeXMLCompresse valeur;
    for (const String& texte : gardes) {
        SCOPED_TRACE(ToUtf8(texte));
        EXPECT_NO_THROW(TypeXMLCompresse::VerifierTexte(texte));
        TDocumentXML d = Document(u"<q/>");
        d.DocumentElement().SetAttribute(u"a", texte);
        d.DocumentElement().SetText(texte);
        valeur.SetDocument(d);
        TDocumentXML relu;
        valeur.GetDocument(relu);
        ASSERT_TRUE(relu.DocumentElement());
        EXPECT_EQ(relu.DocumentElement().Text(), texte);
        EXPECT_EQ(relu.DocumentElement().GetAttribute(u"a"), texte);
    }

    std::vector<String> refuses;
    for (char16_t c = 0; c < 0x20; ++c)
        if (c != u'\t' && c != u'\n' && c != u'\r') refuses.push_back(u"a" + String(1, c) + u"b");
    for (const char16_t* t : {u"a\xD800", u"a\xD800z", u"\xDBFF\xDBFF\xDC00", u"\xDC00", u"a\xDFFFz", u"\uFFFE", u"x\uFFFF"})
        refuses.push_back(t);
    const TypeXMLCompresse avant = valeur;
    for (const String& texte : refuses) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(texte.begin(), texte.end())));
        EXPECT_THROW(TypeXMLCompresse::VerifierTexte(texte), EXMLCompresseInvalide);
        // In a document (as far as the document holds it), the value is left as it was.
        TDocumentXML d = Document(u"<q/>");
        d.DocumentElement().SetText(texte);
        if (d.DocumentElement().Text() != texte) continue; // a NUL or a lone surrogate is lost on the way in
        EXPECT_THROW(valeur.SetDocument(d), EXMLCompresseInvalide);
        EXPECT_EQ(valeur, avant);
        d.DocumentElement().SetText(u"");
        d.DocumentElement().SetAttribute(u"a", texte);
        EXPECT_THROW(valeur.SetDocument(d), EXMLCompresseInvalide);
        EXPECT_EQ(valeur, avant);
    }
    try {
        TypeXMLCompresse::VerifierTexte(u"oui\x0B" u"non");
        FAIL() << "no error";
    } catch (const EXMLCompresseInvalide& e) {
        EXPECT_EQ(e.Message(), u"Le caractère U+000B (position 4) ne peut pas être enregistré dans un document XML");
    }
}

// A document at the size allowed is stored and reads back; one character more is refused,
// the value as it was: stored, it could not be read.
TEST(XMLCompresse, ADocumentPastTheSizeAllowedIsRefused) {
    const int64_t taille = 8192;
    const TDocumentXML d = Document(u"<a>x</a>");
    // Two bytes a character: the text that brings the document to the size exactly.
    d.DocumentElement().SetText(String(size_t(taille / 2) - (d.XmlExact().size() - 1), u'x'));
    ASSERT_EQ(int64_t(d.XmlExact().size()) * 2, taille);
    TypeXMLCompresse valeur;
    valeur.SetDocument(d, taille);
    TDocumentXML relu;
    valeur.GetDocument(relu, taille);
    EXPECT_EQ(relu.DocumentElement().Text(), d.DocumentElement().Text());
    const TypeXMLCompresse avant = valeur;
    d.DocumentElement().SetText(d.DocumentElement().Text() + u"y");
    EXPECT_THROW(valeur.SetDocument(d, taille), EXMLCompresseInvalide);
    EXPECT_EQ(valeur, avant);
}

// A document the parser would not read back, within the size allowed, is refused, the value
// as it was: 300 levels of elements, past the parser's 256; at 200 it is stored and read.
TEST(XMLCompresse, ADocumentTheParserWouldNotReadIsRefused) {
    const auto imbrique = [](int ANiveaux) {
        const TDocumentXML d = Document(u"<n/>");
        TNoeudXML n = d.DocumentElement();
        for (int i = 1; i < ANiveaux; ++i) n = n.AppendChild(d.CreateElement(u"n"));
        n.SetText(u"fond");
        return d;
    };
    TypeXMLCompresse valeur;
    valeur.SetDocument(imbrique(200));
    TDocumentXML relu;
    valeur.GetDocument(relu);
    ASSERT_TRUE(relu.DocumentElement());
    EXPECT_EQ(relu.DocumentElement().Text(), u"fond");
    const TypeXMLCompresse avant = valeur;
    EXPECT_THROW(valeur.SetDocument(imbrique(300)), EXMLCompresseInvalide);
    EXPECT_EQ(valeur, avant);
}
