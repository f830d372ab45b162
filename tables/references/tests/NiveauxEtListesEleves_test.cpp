// Levels and MEF, and the reference lists of pupils and families: the predefined levels read
// from labels and their display order, the MEF of a level, the tolerant search of boarding
// regimes and the searches by nomenclature code.

#include "data/xi/BaseXi.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"

#include <gtest/gtest.h>

namespace {

class TBaseEssaiNiveaux : public TBaseXi {
    TLX_CLASS(TBaseEssaiNiveaux, TBaseXi)
public:
    TBaseEssaiNiveaux() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Niveaux = new TXiNiveau);
        AjouterTable(MEF = new TXiMEF(nullptr, nullptr, Niveaux));
        AjouterTable(Regimes = new TXiRegimeEleve);
        AjouterTable(RegimesSortie = new TXiRegimeSortie);
        AjouterTable(Motifs = new TXiMotifDeSortie);
        AjouterTable(Liens = new TXiLienParente);
    }

    TXiNiveau* Niveaux = nullptr;
    TXiMEF* MEF = nullptr;
    TXiRegimeEleve* Regimes = nullptr;
    TXiRegimeSortie* RegimesSortie = nullptr;
    TXiMotifDeSortie* Motifs = nullptr;
    TXiLienParente* Liens = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TBaseEssaiNiveaux)

namespace {

class NiveauxEtListesEleves : public ::testing::Test {
protected:
    void SetUp() override { FBase = TBaseXi::Creer<TBaseEssaiNiveaux>(); }

    uint32_t Niveau(const String& ALibelle) {
        TypeNiveau n;
        FBase->Niveaux->InitialiserArticle(&n);
        n.Libelle = ALibelle;
        return FBase->Niveaux->CreerArticle(n);
    }

    std::unique_ptr<TBaseEssaiNiveaux> FBase;
};

TEST_F(NiveauxEtListesEleves, APredefinedLevelIsReadFromTheStartOfALabel) {
    TXiNiveau& n = *FBase->Niveaux;
    EXPECT_EQ(n.NiveauPredefiniDepuisLibelle(u"6A"), 0u); // not registered yet
    n.TrouverOuCreerNiveauxPredefinis(false);
    const struct {
        const char16_t* Texte;
        uint32_t Attendu;
    } cas[] = {
        {u"6e3", n.Niveau6EME()},
        {u"5 B", n.Niveau5EME()},
        {u"4EME", n.Niveau4EME()},
        {u"3", n.Niveau3EME()},
        {u"2nde A", n.Niveau2NDE()},
        {u"1ERE S", n.Niveau1ERE()},
        {u"terminale", n.NiveauTERMINALE()},
        {u"TS2", n.NiveauTERMINALE()},
        {u"Seconde", n.Niveau2NDE()},
        {u"sECONDE pro", n.Niveau2NDE()},
        {u"SE", 0},
        {u"CAP", 0},
        {u"", 0},
        {u"7e", 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(n.NiveauPredefiniDepuisLibelle(c.Texte), c.Attendu) << ToUtf8(c.Texte);
    EXPECT_NE(n.Niveau2NDE(), 0u);
}

TEST_F(NiveauxEtListesEleves, PredefinedLevelsComeFirstInTheirOrderThenTheOthersByLabel) {
    TXiNiveau& n = *FBase->Niveaux;
    const uint32_t b = Niveau(u"b");
    const uint32_t a = Niveau(u"A");
    n.TrouverOuCreerNiveauxPredefinis(false);
    std::vector<String> ordre;
    for (TParcoursIndex<TypeNiveau> p = n.IndexOrdre->GetEnumerator(); p.Suivant();)
        ordre.push_back(p.Article().Libelle);
    EXPECT_EQ(ordre, (std::vector<String>{u"6EME", u"5EME", u"4EME", u"3EME", u"2NDE", u"1ERE", u"TERMINALE",
                                          u"A", u"b"}));

    EXPECT_EQ(n.LibelleNiveau(n.Niveau1ERE(), true), u"1ERE (6)");
    EXPECT_EQ(n.LibelleNiveau(n.Niveau1ERE(), false), u"1ERE");
    EXPECT_EQ(n.LibelleNiveau(a, true), u"A");
    EXPECT_EQ(n.LibelleNiveau(99, true), u"");
    EXPECT_EQ(n.OrigineNiveauPredefini(n.Niveau4EME()), 3u);
    EXPECT_EQ(n.OrigineNiveauPredefini(b), 0u);
    EXPECT_TRUE(n.EstNiveauCollege(n.Niveau3EME()));
    EXPECT_FALSE(n.EstNiveauCollege(n.Niveau2NDE()));
    EXPECT_TRUE(n.EstNiveauLycee(n.NiveauTERMINALE()));
    EXPECT_FALSE(n.EstNiveauLycee(0));
    EXPECT_EQ(n.NiveauPredefini(OCN_Utilisateur), 0u);
    EXPECT_EQ(n.NiveauSansLibelle(), 0u);
    TypeNiveau lu;
    EXPECT_EQ(n.LireParLibelle(u"", lu), 0u);
    EXPECT_EQ(n.LireParLibelle(u"terminale", lu), n.NiveauTERMINALE());
    EXPECT_EQ(lu.OrigineCreation, OCN_Pre_TERMINALE);
    // A new level carries every option of requests, the decisions but the first and the zone.
    EXPECT_EQ(
        lu.OptionsDemandeFamille[1],
        (TypeOptionsDemandeFamille{ODF_AvecSpecialite, ODF_AvecOptions, ODF_AvecEtablissementDAccueil,
                                   ODF_AvecCommentaireFamille, ODF_AvecAvisConseil, ODF_AvecCommentaireCE}));
    EXPECT_FALSE(lu.OptionsDecisionOrientation[0].Contains(ODO_AvecZone));
    EXPECT_TRUE(lu.OptionsDecisionOrientation[0].Contains(ODO_AvecCommentaireConseil));
    EXPECT_EQ(lu.NombreMaxDemandeFamille[1], 4);
    // A deleted level is no level of any cycle.
    const uint32_t sixieme = n.Niveau6EME();
    n.Supprimer(sixieme);
    EXPECT_FALSE(n.EstNiveauCollege(sixieme));
}

TEST_F(NiveauxEtListesEleves, TheMEFOfALevelComeInCodeOrder) {
    TXiMEF& m = *FBase->MEF;
    const uint32_t niveau = Niveau(u"CAP");
    auto mef = [&](const String& ACode, uint32_t ANiveau) {
        TypeMEF r;
        m.InitialiserArticle(&r);
        r.Code = ACode;
        r.NumeroNiveau = ANiveau;
        return m.CreerArticle(r);
    };
    const uint32_t b = mef(u"B", niveau);
    const uint32_t a = mef(u"A", niveau);
    mef(u"C", 0);
    EXPECT_EQ(m.NumerosParNiveau(niveau), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(m.NumerosParNiveau(Niveau(u"BTS")), std::vector<uint32_t>{});
    EXPECT_EQ(m.NiveauDeMEF(b), niveau);
    EXPECT_EQ(m.NiveauDeMEF(99), 0u);
    EXPECT_THROW(mef(u"b", 0), EExceptionCreationImpossible);
    EXPECT_THROW(FBase->Niveaux->Supprimer(niveau), EExceptionReferencementArticleSurSuppression);
}

TEST_F(NiveauxEtListesEleves, BoardingRegimesAreFoundExactlyOrTolerantly) {
    TXiRegimeEleve& r = *FBase->Regimes;
    r.CreerRegimesInitiaux(true);
    EXPECT_EQ(r.NombreArticles(), 0u);
    r.CreerRegimesInitiaux(false);
    const uint32_t externe = r.ChercherParLibelleLong(u"externe");
    ASSERT_NE(externe, 0u);
    EXPECT_EQ(r.ChercherParLibelleLongSansCasse(u"externe", true), externe);
    TypeRegimeEleve regime;
    r.InitialiserArticle(&regime);
    regime.LibelleLong = u"Pensionnaire ";
    const uint32_t pensionnaire = r.CreerArticle(regime);
    regime.LibelleLong = u"Étranger";
    const uint32_t etranger = r.CreerArticle(regime);
    const struct {
        const char16_t* Texte;
        uint32_t Exact;
        uint32_t Tolerant;
    } cas[] = {
        {u"Pensionnaire", 0, pensionnaire},
        {u"  PENSIONNAIRE ", 0, pensionnaire},
        {u"Etranger", 0, etranger},
        {u"étranger", etranger, etranger},
        {u"Inconnu", 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        EXPECT_EQ(r.ChercherParLibelleLongSansCasse(c.Texte, false), c.Exact);
        EXPECT_EQ(r.ChercherParLibelleLongSansCasse(c.Texte, true), c.Tolerant);
    }
    const uint32_t interne = r.ChercherParLibelleLong(u"INTERNE");
    const uint32_t demi = r.ChercherParLibelleLong(u"DEMI-PENSIONNAIRE");
    EXPECT_TRUE(r.RegimeAvecRepas(interne, RepasSoir));
    EXPECT_TRUE(r.RegimeAvecRepas(demi, RepasMidi));
    EXPECT_FALSE(r.RegimeAvecRepas(demi, RepasSoir));
    EXPECT_FALSE(r.RegimeAvecRepas(externe, RepasMidi));
    EXPECT_FALSE(r.RegimeAvecRepas(0, RepasMidi));
    EXPECT_TRUE(r.GetArticle(interne, 1)->Contenu().Internat);
    // Made again only when missing: an initial regime is an ordinary row.
    EXPECT_TRUE(r.EstSupprimable(interne));
    r.Supprimer(interne);
    r.CreerRegimesInitiaux(false);
    EXPECT_EQ(r.NombreArticles(), 5u);
}

TEST_F(NiveauxEtListesEleves, TheDefaultExitRegimeIsTheEmptyCode) {
    TXiRegimeSortie& s = *FBase->RegimesSortie;
    TypeRegimeSortie regime{0, u"DP", u"Demi-pension"};
    const uint32_t dp = s.CreerArticle(regime);
    EXPECT_EQ(s.TrouverOuCreerRegimeSortieParDefaut(true), 0u);
    const uint32_t defaut = s.TrouverOuCreerRegimeSortieParDefaut(false);
    EXPECT_EQ(s.TrouverOuCreerRegimeSortieParDefaut(false), defaut);
    EXPECT_EQ(s.NumeroRegimeSortieParDefaut(), defaut);
    EXPECT_FALSE(s.EstModifiable(defaut));
    EXPECT_FALSE(s.EstSupprimable(defaut));
    EXPECT_TRUE(s.EstSupprimable(dp));
    EXPECT_THROW(s.CreerArticle(regime = {0, u"", u"autre"}), EExceptionCreationImpossible);
    s.Vider();
    EXPECT_EQ(s.NumeroRegimeSortieParDefaut(), 0u);
}

TEST_F(NiveauxEtListesEleves, RowsSharingACodeAreFoundTogether) {
    TXiMotifDeSortie& m = *FBase->Motifs;
    auto motif = [&](const String& ALibelle, const String& ACode) {
        TypeMotifDeSortie r{0, ALibelle, u"", ACode};
        return m.CreerArticle(r);
    };
    const uint32_t demenagement = motif(u"Déménagement", u"12");
    const uint32_t mutation = motif(u"Mutation", u"12");
    const uint32_t sansCode = motif(u"Autre", u"");
    EXPECT_EQ(m.NumerosParCodeSconet(u"12"), (std::vector<uint32_t>{demenagement, mutation}));
    EXPECT_EQ(m.NumerosParCodeSconet(u""), std::vector<uint32_t>{sansCode});
    EXPECT_EQ(m.NumerosParCodeSconet(u"99"), std::vector<uint32_t>{});

    // Long labels compare ignoring case, accents counting.
    TXiLienParente& l = *FBase->Liens;
    TypeLienParente lien{0, u"Père", u"P", u"10"};
    l.CreerArticle(lien);
    EXPECT_THROW(l.CreerArticle(lien = {0, u"PÈRE", u"", u"10"}), EExceptionCreationImpossible);
    EXPECT_NE(l.CreerArticle(lien = {0, u"PERE", u"", u"10"}), 0u);
}

} // namespace
