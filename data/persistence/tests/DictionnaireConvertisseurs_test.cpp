#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/tests/NetEssai.h"
#include "foundation/product/OptionsLibrairies.h"

#include <gtest/gtest.h>

namespace {

using net_essai::Arbre;

std::vector<String> g_appels;

// A converter of both kinds that notes its calls; it may fail.
class TConvertisseurEssai : public TObjetInterfacable,
                            public virtual IConvertisseurPostLecture,
                            public virtual IConvertisseurPostTable {
    TLX_CLASS(TConvertisseurEssai, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture, IConvertisseurPostTable)
public:
    TConvertisseurEssai(String ANom, String ARapport = {}, bool AEchoue = false)
        : TObjetInterfacable(true), FNom(std::move(ANom)), FRapport(std::move(ARapport)), FEchoue(AEchoue) {}

    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override {
        g_appels.push_back(FNom + u" lecture");
        if (FEchoue) throw Exception(FNom + u" a échoué");
        if (!FRapport.empty()) AResultat = ComPtr<IResultat>(new TErreur(FRapport));
    }
    void TraiterPostTable(TClass AClasseXi) override {
        g_appels.push_back(FNom + u" " + AClasseXi->ClassName());
        if (FEchoue) throw Exception(FNom + u" a échoué");
    }

private:
    String FNom, FRapport;
    bool FEchoue;
};
TLX_CLASS_IMPL(TConvertisseurEssai)

class TDebug {
public:
    explicit TDebug(bool AActif) : FAvant(OptionsLibrairies.debug) { OptionsLibrairies.debug = AActif; }
    ~TDebug() { OptionsLibrairies.debug = FAvant; }

private:
    bool FAvant;
};

class DictionnaireConvertisseurs : public ::testing::Test {
protected:
    void SetUp() override { g_appels.clear(); }
    TDictionnaireConvertisseurs Dico;
};

TEST_F(DictionnaireConvertisseurs, TranslatesCardinalsAndZeroAlwaysToZero) {
    Dico.AjouterTranslateurCardinal(u"Matieres");
    Dico.AjouterTranslation(u"Matieres", 12, 3);
    Dico.AjouterTranslation(u"Matieres", 0, 7); // 0 still reads as 0
    EXPECT_EQ(Dico.Translater(u"Matieres", 12), 3u);
    EXPECT_EQ(Dico.Translater(u"Matieres", 0), 0u);
    EXPECT_EQ(Dico.Translater(u"Matieres", 13), 0u);
    EXPECT_THROW(Dico.AjouterTranslation(u"Matieres", 12, 4), EListError);
    EXPECT_EQ(Dico.Translater(u"Matieres", 12), 3u);

    EXPECT_THROW(Dico.Translater(u"Salles", 12), EListError);
    EXPECT_THROW(Dico.AjouterTranslation(u"Salles", 12, 4), EListError);

    // An object that is no translator translates nothing.
    Dico.AjouterConvertisseur(u"Autre", new TConvertisseurEssai(u"A"));
    EXPECT_NO_THROW(Dico.AjouterTranslation(u"Autre", 1, 2));
    EXPECT_EQ(Dico.Translater(u"Autre", 1), 0u);
}

TEST_F(DictionnaireConvertisseurs, FirstConverterOfANameIsKept) {
    auto* premier = new TConvertisseurEssai(u"A");
    Dico.AjouterConvertisseur(u"X", premier);
    Dico.AjouterConvertisseur(u"X", new TConvertisseurEssai(u"B"));
    EXPECT_EQ(Dico.Get(u"X"), premier);
    EXPECT_TRUE(Dico.ContainsKey(u"X"));
    EXPECT_EQ(Dico.Get(u"Y"), nullptr);
    // The converters given are owned, counted or not: they live until the dictionary goes.
    EXPECT_FALSE(premier->AvecComptageReferences());
}

TEST_F(DictionnaireConvertisseurs, PostTableConvertersRunForTheirClassesInOrder) {
    Dico.AjouterConvertisseurPostTable(u"A", new TConvertisseurEssai(u"A"), {ClassOf<TXiPupilles>()});
    auto* b = new TConvertisseurEssai(u"B");
    Dico.AjouterConvertisseurPostTable(u"B", b, {ClassOf<TXiPupilles>()});
    Dico.AjouterConvertisseurPostTable(u"B", b, {ClassOf<TXiClientServeur_>()}); // owned once
    Dico.TraiterPostTable(ClassOf<TXiPupilles>());
    Dico.TraiterPostTable(ClassOf<TXi>()); // no converter: untouched
    EXPECT_EQ(g_appels, (std::vector<String>{u"A TXiPupilles", u"B TXiPupilles"}));
}

TEST_F(DictionnaireConvertisseurs, PostTableFailuresAreDroppedUnlessDebugging) {
    Dico.AjouterConvertisseurPostTable(u"A", new TConvertisseurEssai(u"A", {}, true),
                                       {ClassOf<TXiPupilles>()});
    Dico.AjouterConvertisseurPostTable(u"B", new TConvertisseurEssai(u"B"), {ClassOf<TXiPupilles>()});
    {
        TDebug debug(false);
        EXPECT_NO_THROW(Dico.TraiterPostTable(ClassOf<TXiPupilles>()));
        EXPECT_EQ(g_appels, (std::vector<String>{u"A TXiPupilles", u"B TXiPupilles"}));
    }
    TDebug debug(true);
    EXPECT_THROW(Dico.TraiterPostTable(ClassOf<TXiPupilles>()), Exception);
}

TEST_F(DictionnaireConvertisseurs, PostReadResultsAndFailuresAreGatheredUnderTheHeading) {
    Dico.AjouterConvertisseur(u"A", new TConvertisseurEssai(u"A", u"rapport A"));
    Dico.AjouterConvertisseur(u"B", new TConvertisseurEssai(u"B"));
    Dico.AjouterConvertisseur(u"C", new TConvertisseurEssai(u"C", {}, true));
    Dico.AjouterTranslateurCardinal(u"T"); // not a post-read converter
    ComPtr<IResultat> resultat;
    Dico.TraiterPostLecture(resultat);
    EXPECT_EQ(g_appels, (std::vector<String>{u"A lecture", u"B lecture", u"C lecture"}));
    EXPECT_EQ(Arbre(resultat.get()),
              u"---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture"
              u"{rapport A, C a échoué}");

    TDictionnaireConvertisseurs vide;
    vide.TraiterPostLecture(resultat);
    EXPECT_EQ(resultat, nullptr);
}

} // namespace
