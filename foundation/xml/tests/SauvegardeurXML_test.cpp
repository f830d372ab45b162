#include "foundation/xml/SauvegardeurXML.h"

#include <gtest/gtest.h>

namespace {

using TypeValeurProp = TProprietes::TypeValeurProp;

// The tree written under an element "r", as text.
String Ecrit(const TProprietes& p) {
    TDocumentXML doc = TDocumentXML::Creer();
    doc.SetDocumentElement(doc.CreateElement(u"r"));
    TSauvegardeurXML::EcrireXML(p, doc.DocumentElement());
    return doc.DocumentElement().Xml();
}

// Reads the children of the document element of the text.
void Lire(const String& ATexte, TProprietes& p) {
    TDocumentXML doc = TDocumentXML::Creer();
    ASSERT_TRUE(doc.LoadXML(ATexte)) << ToUtf8(doc.ParseError().Raison);
    EXPECT_EQ(TSauvegardeurXML::LireXML(p, doc.DocumentElement()), 0);
}

std::vector<std::pair<String, TypeValeurProp>> Feuilles(const TProprietes& p) {
    std::vector<std::pair<String, TypeValeurProp>> r;
    auto e = p.GetEnumerator();
    while (e.MoveNext()) r.emplace_back(e.GetCurrent().PathProp, e.GetCurrent().ValeurProp);
    return r;
}

TEST(SauvegardeurXML, WritesOneElementPerEntryInNameOrder) {
    TProprietes p;
    p.Ajouter(u"b.c", u"x y");
    p.Ajouter(u"a", 12);
    EXPECT_EQ(Ecrit(p),
              u"<r><Integer nom=\"a\" val=\"12\"/><Proprietes nom=\"b\"><String nom=\"c\">x y</String>"
              u"</Proprietes></r>");

    TProprietes q;
    q.Ajouter(u"b", false);
    q.Ajouter(u"A", true);
    q.Ajouter(u"c", 4000000000u);
    q.Ajouter(u"d", int64_t(-99999999999));
    q.Ajouter(u"e", 1.5L);
    q.Ajouter(u"f", 1E20L);
    q.Ajouter(u"g", 1.5E-10L);
    q.Ajouter(u"h", TDateTime(37200.25));
    q.Ajouter(u"i", TypeValeurProp::Blob({0x00, 0xAB, 0x7F}));
    q.Ajouter(u"j", TypeValeurProp::Blob({}));
    q.Ajouter(u"k", TProprietes::TypeByteSet{0, 9, 255});
    q.Ajouter(u"l", TProprietes::TypeByteSet{});
    q.Ajouter(u"m", u"");
    EXPECT_EQ(Ecrit(q),
              u"<r>"
              u"<Boolean nom=\"A\" val=\"-1\"/>"
              u"<Boolean nom=\"b\" val=\"0\"/>"
              u"<Cardinal nom=\"c\" val=\"4000000000\"/>"
              u"<Int64 nom=\"d\" val=\"-99999999999\"/>"
              u"<Extended nom=\"e\" val=\"1.5\"/>"
              u"<Extended nom=\"f\" val=\"1E20\"/>"
              u"<Extended nom=\"g\" val=\"1.5E-10\"/>"
              u"<TDateTime nom=\"h\" val=\"37200.25\"/>"
              u"<Blob nom=\"i\">00AB7F</Blob>"
              u"<Blob nom=\"j\"/>"
              u"<Set nom=\"k\">0102000000000000000000000000000000000000000000000000000000000080</Set>"
              u"<Set nom=\"l\">0000000000000000000000000000000000000000000000000000000000000000</Set>"
              u"<String nom=\"m\"/>"
              u"</r>");
}

TEST(SauvegardeurXML, WhatIsWrittenReadsBackEqual) {
    TProprietes p;
    p.Ajouter(u"i", -7);
    p.Ajouter(u"c", 4294967295u);
    p.Ajouter(u"l", int64_t(99999999999));
    p.Ajouter(u"e", 3.14159265358979L);
    p.Ajouter(u"d", TDateTime(37200.5));
    p.Ajouter(u"b", true);
    p.Ajouter(u"s", u"ligne 1\r\nligne 2 & <3>");
    p.Ajouter(u"blancs", u" \t ");
    p.Ajouter(u"o", TypeValeurProp::Blob({1, 2, 255}));
    p.Ajouter(u"vide", TypeValeurProp::Blob({}));
    p.Ajouter(u"set", TProprietes::TypeByteSet{3, 200});
    p.AjouterIntegers(u"t", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    p.Ajouter(u"sous.arbre.x", u"profond");

    // Through the text and a fresh parse, as a file would go.
    TProprietes relu;
    relu.Ajouter(u"ancien", 0); // reading empties the tree first
    Lire(Ecrit(p), relu);
    EXPECT_EQ(Feuilles(relu), Feuilles(p));
    EXPECT_EQ(relu.GetIntegers(u"t", {}), (std::vector<int32_t>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(relu.Get(u"d", TDateTime()).Valeur, 37200.5);
    EXPECT_EQ(relu.GetAvecException(u"vide").AsBlob().size(), 0u);

    // Reals keep 15 significant digits.
    TProprietes pi;
    pi.Ajouter(u"pi", 3.14159265358979323846L);
    TProprietes piLu;
    Lire(Ecrit(pi), piLu);
    EXPECT_EQ(Ecrit(pi), u"<r><Extended nom=\"pi\" val=\"3.14159265358979\"/></r>");
    EXPECT_EQ(piLu.GetAvecException(u"pi"), TypeValeurProp(3.14159265358979L));
}

TEST(SauvegardeurXML, ReadingAcceptsLooserForms) {
    TProprietes p;
    Lire(u"<r>"
         u"<Boolean nom=\"v1\" val=\"True\"/><Boolean nom=\"v2\" val=\"false\"/><Boolean nom=\"v3\" "
         u"val=\"2\"/>"
         u"<Cardinal nom=\"c\" val=\"4294967297\"/>"
         u"<String nom=\"lf\">a\nb</String><String nom=\"sans\"/>"
         u"<Set nom=\"court\">0F</Set><Set nom=\"coupe\">01zz02</Set>"
         u"<Blob nom=\"impair\">ABC</Blob><Blob nom=\"casse\">abff</Blob>"
         u"<Extended nom=\"e\" val=\" 2.5e3 \"/>"
         u"<Integer nom=\"x.y.z\" val=\"1\"/>"
         u"<Proprietes nom=\"p\">\n  </Proprietes>"
         u"</r>",
         p);
    EXPECT_TRUE(p.Get(u"v1", false));
    EXPECT_FALSE(p.Get(u"v2", true));
    EXPECT_TRUE(p.Get(u"v3", false));
    EXPECT_EQ(p.Get(u"c", 0u), 1u); // the low 32 bits
    EXPECT_EQ(p.Get(u"lf", String()), u"a\r\nb");
    EXPECT_EQ(p.Get(u"sans", u"défaut"), u"");
    TProprietes::TypeByteSet s;
    p.GetSet(u"court", s.Data(), 32);
    EXPECT_EQ(s, (TProprietes::TypeByteSet{0, 1, 2, 3}));
    p.GetSet(u"coupe", s.Data(), 32);
    EXPECT_EQ(s, (TProprietes::TypeByteSet{0}));
    EXPECT_EQ(p.GetBlob(u"impair"), TBytes{0xAB});
    EXPECT_EQ(p.GetBlob(u"casse"), (TBytes{0xAB, 0xFF}));
    EXPECT_EQ(p.Get(u"e", 0.0L), 2500.0L);
    EXPECT_EQ(p.Get(u"x.y.z", 0), 1);
    EXPECT_EQ(p.Get(u"p", static_cast<TProprietes*>(nullptr))->NbProprietes(), 0);
}

TEST(SauvegardeurXML, ReadingStopsAtTheFirstFaultKeepingWhatWasRead) {
    TProprietes p;
    TDocumentXML doc = TDocumentXML::Creer();
    ASSERT_TRUE(doc.LoadXML(u"<r><Integer nom=\"a\" val=\"1\"/><Float nom=\"b\" val=\"2\"/>"
                            u"<Integer nom=\"c\" val=\"3\"/></r>"));
    try {
        TSauvegardeurXML::LireXML(p, doc.DocumentElement());
        ADD_FAILURE() << "pas d'exception";
    } catch (const EExceptionSauvegardeurXML& e) {
        EXPECT_EQ(e.Message(), u"Tag de type inconnu : Float");
    }
    EXPECT_EQ(p.NbProprietes(), 1);
    EXPECT_EQ(p.Get(u"a", 0), 1);

    // Text that is no blank is no entry of the ten kinds either, and is named by its kind.
    for (const char16_t* texte : {u"<r>note</r>", u"<r><![CDATA[note]]></r>"}) {
        ASSERT_TRUE(doc.LoadXML(texte));
        try {
            TSauvegardeurXML::LireXML(p, doc.DocumentElement());
            ADD_FAILURE() << "pas d'exception";
        } catch (const EExceptionSauvegardeurXML& e) {
            EXPECT_TRUE(e.Message().starts_with(u"Tag de type inconnu : #")) << ToUtf8(e.Message());
        }
    }

    const char16_t* fautes[] = {u"<r><Integer nom=\"a\" val=\"abc\"/></r>", u"<r><Integer nom=\"a\"/></r>",
                                u"<r><Int64 nom=\"a\" val=\"1.5\"/></r>",
                                u"<r><Extended nom=\"a\" val=\"1,5\"/></r>",
                                u"<r><Boolean nom=\"a\" val=\"oui\"/></r>"};
    for (const char16_t* texte : fautes) {
        SCOPED_TRACE(ToUtf8(texte));
        ASSERT_TRUE(doc.LoadXML(texte));
        EXPECT_THROW(TSauvegardeurXML::LireXML(p, doc.DocumentElement()), EConvertError);
    }
    ASSERT_TRUE(doc.LoadXML(u"<r><Integer nom=\"a\" val=\"1\"/><Integer nom=\"A\" val=\"2\"/></r>"));
    EXPECT_THROW(TSauvegardeurXML::LireXML(p, doc.DocumentElement()), EListError);
}

TEST(SauvegardeurXML, MettreAJourUpdatesKnownPathsAndGathersTheOthers) {
    TDocumentXML doc = TDocumentXML::Creer();
    ASSERT_TRUE(
        doc.LoadXML(u"<r><Integer nom=\"a\" val=\"10\"/><Proprietes nom=\"b\"><Integer nom=\"c\" val=\"20\"/>"
                    u"</Proprietes><Integer nom=\"d\" val=\"30\"/></r>"));
    TProprietes ref, inconnues;
    ref.Ajouter(u"a", 1);
    ref.Ajouter(u"b.c", 2);
    EXPECT_EQ(TSauvegardeurXML::MettreAJourXML(ref, doc.DocumentElement(), &inconnues), 0);
    EXPECT_EQ(ref.Get(u"a", 0), 10);
    EXPECT_EQ(ref.Get(u"b.c", 0), 20);
    ASSERT_EQ(inconnues.NbProprietes(), 1);
    EXPECT_EQ(inconnues.Get(u"d", 0), 30);
}

} // namespace

// A person's notes in a saved file: comments and processing instructions before, between and
// inside the entries are passed over, and the entries read as if they were not there.
TEST(SauvegardeurXML, CommentsAndProcessingInstructionsAreSkippedWhereverTheyStand) {
    TProprietes p;
    Lire(u"<?xml version=\"1.0\"?><!-- en tête --><r><!-- avant --><?note a?>\r\n"
         u"  <Integer nom=\"a\" val=\"1\"><!-- dans --></Integer>\r\n"
         u"  <Proprietes nom=\"b\"><?note b?><String nom=\"c\">x<!-- coupé -->y</String>"
         u"<!-- fin --></Proprietes>\r\n"
         u"  <!-- après --></r>",
         p);
    EXPECT_EQ(p.NbProprietes(), 2);
    EXPECT_EQ(p.Get(u"a", 0), 1);
    EXPECT_EQ(p.Get(u"b.c", String()), u"xy");
    // An unknown element is named, with its prefix.
    TDocumentXML doc = TDocumentXML::Creer();
    ASSERT_TRUE(doc.LoadXML(u"<r xmlns:x=\"urn:x\"><!-- c --><x:Reel nom=\"d\" val=\"1\"/></r>"));
    try {
        TSauvegardeurXML::LireXML(p, doc.DocumentElement());
        ADD_FAILURE() << "pas d'exception";
    } catch (const EExceptionSauvegardeurXML& e) {
        EXPECT_EQ(e.Message(), u"Tag de type inconnu : x:Reel");
    }
}

// A saved import format maps columns by their headers: a header holding a control character
// (or U+FFFE) saves a format that opens again with every mapping, and the other entries too.
TEST(SauvegardeurXML, NamesAndTextsWithControlCharactersReadBack) {
    TProprietes p;
    p.Ajouter(u"Nom\x1b" u"Eleve", u"NOM");
    p.Ajouter(u"Date\x01", u"DATENAISS");
    p.Ajouter(u"\uFFFE", u"CODE");
    p.Ajouter(u"Texte", u"a\x02" u"b");
    p.Ajouter(u"Autre", 3);
    TDocumentXML doc = TDocumentXML::Creer();
    doc.SetDeclaration(u"1.0", u"UTF-8", u"yes");
    doc.SetDocumentElement(doc.CreateElement(u"IMPORT"));
    TSauvegardeurXML::EcrireXML(p, doc.DocumentElement());
    TDocumentXML relu = TDocumentXML::Creer();
    ASSERT_TRUE(relu.LoadOctets(doc.XmlOctets())) << ToUtf8(relu.ParseError().Raison);
    TProprietes q;
    TSauvegardeurXML::LireXML(q, relu.DocumentElement());
    EXPECT_EQ(Feuilles(q), Feuilles(p));
}
