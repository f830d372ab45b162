#include "foundation/xml/FonctionsDOM.h"

#include <gtest/gtest.h>

namespace {

TNoeudXML Racine(const String& ATexte) {
    TDocumentXML doc = TDocumentXML::Creer();
    EXPECT_TRUE(doc.LoadXML(ATexte));
    return doc.DocumentElement();
}

TEST(FonctionsDOM, ReadersFallBackOnTheirDefault) {
    const TNoeudXML r = Racine(u"<r><n>42</n><vide/><mot>abc</mot><b1>TRUE</b1><b2>1</b2><a x=\"v\"/></r>");
    EXPECT_EQ(LireEntier(r, u"n", 7), 42);
    EXPECT_EQ(LireEntier(r, u"absent", 7), 7);
    EXPECT_EQ(LireEntier(r, u"vide", 7), 7);
    EXPECT_EQ(LireEntier(r, u"mot", 7), 7);
    EXPECT_TRUE(LireBooleen(r, u"b1", false));
    EXPECT_FALSE(LireBooleen(r, u"b2", true));
    EXPECT_TRUE(LireBooleen(r, u"vide", true));
    EXPECT_EQ(LireTexte(r, u"mot", u"d"), u"abc");
    EXPECT_EQ(LireTexte(r, u"vide", u"d"), u"");
    EXPECT_EQ(LireTexte(r, u"absent", u"d"), u"d");
    EXPECT_EQ(ValeurNoeud(r, u"a/@x"), u"v");
    EXPECT_EQ(ValeurNoeud(r, u"mot"), u""); // an element has no node value
    EXPECT_EQ(TexteNoeud(SelectionnerNoeud(r, u"n")), u"42");
    EXPECT_TRUE(ExisteNoeud(r, u"vide"));
    EXPECT_FALSE(ExisteNoeud(r, u"absent"));
    EXPECT_EQ(SelectionnerNoeuds(r, u"*").size(), 6u);
}

TEST(FonctionsDOM, WritersAppendSimpleElements) {
    const TNoeudXML r = Racine(u"<r/>");
    AjouterElementBooleen(r, u"actif", true);
    AjouterElementEntier(r, u"port", -5);
    AjouterElementDOM(r, u"seul", std::nullopt);
    const TNoeudXML e = AjouterElementDOM(r, u"nom", String(u"a&b"));
    AffecterAttribut(e, u"x", String(u"1"));
    AffecterAttribut(e, u"y", String(u"2"));
    AffecterAttribut(e, u"x", std::nullopt);
    EXPECT_EQ(r.Xml(), u"<r><actif>true</actif><port>-5</port><seul/><nom y=\"2\">a&amp;b</nom></r>");
    EXPECT_THROW(AffecterAttribut(e.FirstChild(), u"x", String(u"1")), EDOMException);
}

} // namespace
