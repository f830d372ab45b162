// The share of odd-length courses that switches the odd-course criterion off, weighted
// durations through a link's own weighting or its course's, STS-Web weightings by coefficient
// and the text of a coefficient.

#include "engine/occupation/PonderationsEtCoursImpairs.h"
#include "engine/tests/EcoleEssai.h"
#include "data/settings/ParametresBrv.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/rtl/FormatSettings.h"
#include "tables/timetable/TableBrv_Ponderation.h"

namespace {

class Ponderations : public EcoleEssai {
protected:
    // The base may hold the weighting already.
    uint32_t Ponderation(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB = false) {
        const uint32_t n = B->XiPonderation()->TrouverOuCreerPonderation({ANumerateur, ADenominateur}, false);
        TypePonderation p;
        B->XiPonderation()->LireArticle(n, p);
        p.DepuisSTSWEB = ADepuisSTSWEB;
        B->XiPonderation()->ModifierArticleSansControle(n, p);
        return n;
    }
    static int32_t PoidsDuPays() {
        TypeParametresSelonPays pays;
        InitialiserParametresSelonPays(pays);
        return pays.OptionsCalculDef[CoursImpair];
    }
};

TEST_F(Ponderations, OddCoursesFromTenPercentSwitchTheCriterionOff) {
    ASSERT_NE(PoidsDuPays(), 0);
    EXPECT_EQ(PourcentageCoursImpairs(B), 0); // no course at all
    EXPECT_EQ(PoidsCoursImpairsParDefaut(B), PoidsDuPays());

    B->ParametresGrille()->ChargerDecoupage(5, 2); // sequences of two places
    UnCours(CoursSimple, 0, 0, 3);
    std::vector<uint32_t> pairs;
    for (int i = 0; i < 10; ++i) pairs.push_back(UnCours(CoursSimple, 0, 0, 2));
    // Neither a child nor another status counts, whatever its length.
    const uint32_t pere = UnCours(CoursPere, 0, 0, 4);
    UnCours(CoursFils, pere, 0, 1);
    const uint32_t conseil = UnCours(CoursSimple, 0, 0, 1);
    ModifierCours(conseil, [](TypeCours& c) { c.StatutCours = ConseilDeClasse; });
    B->XiCours()->Courant().Acceder(pere);

    EXPECT_EQ(PourcentageCoursImpairs(B), 8); // 1 of 12
    EXPECT_EQ(PoidsCoursImpairsParDefaut(B), PoidsDuPays());
    ModifierCours(pere, [](TypeCours& c) { c.Duree = 5; });
    EXPECT_EQ(PourcentageCoursImpairs(B), 16);
    EXPECT_EQ(PoidsCoursImpairsParDefaut(B), 0);
    ModifierCours(pere, [](TypeCours& c) { c.StatutCours = ConseilDeClasse; });
    EXPECT_EQ(PourcentageCoursImpairs(B), 9); // 1 of 11
    EXPECT_EQ(PoidsCoursImpairsParDefaut(B), PoidsDuPays());
    ModifierCours(pairs[0], [](TypeCours& c) { c.StatutCours = ConseilDeClasse; });
    EXPECT_EQ(PourcentageCoursImpairs(B), 10); // 1 of 10
    EXPECT_EQ(PoidsCoursImpairsParDefaut(B), 0);
    EXPECT_EQ(B->XiCours()->GestionCourant()->NumeroArticleCourant(), pere);
}

TEST_F(Ponderations, ATeacherLinkWeighsByItsOwnWeightingAndAClassLinkByTheCourse) {
    const uint32_t simple = Ponderation(1, 1), double_ = Ponderation(2, 1);
    const uint32_t c = UnCours();
    ModifierCours(c, [&](TypeCours& x) { x.NumeroPonderation = simple; });
    const uint32_t lp = Lien(c, Professeur, Prof()), lk = Lien(c, Classe, UneClasse());
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireArticle(lp, r);
    r.NumeroPonderation = double_;
    B->XiRelationCoursRessource()->ModifierArticleSansControle(lp, r);
    const TypeDuree uneHeure(1.0 / 24);

    B->XiCours()->Courant().Acceder(c);
    B->XiRelationCoursRessource()->Courant().Acceder(lp);
    EXPECT_DOUBLE_EQ(double(DureePonderee(B, Professeur, uneHeure)), 2.0 / 24);
    B->XiRelationCoursRessource()->Courant().Acceder(lk);
    EXPECT_DOUBLE_EQ(double(DureePonderee(B, Classe, uneHeure)), 1.0 / 24);
    ModifierCours(c, [&](TypeCours& x) { x.NumeroPonderation = 0; });
    B->XiCours()->Courant().Acceder(c);
    EXPECT_DOUBLE_EQ(double(DureePonderee(B, Classe, uneHeure)), 0); // no weighting at all
}

TEST_F(Ponderations, STSWebWeightingsAreRecognisedByTheirCoefficient) {
    const uint32_t standard = Ponderation(1, 1), sts = Ponderation(1.5, 1, true), troisDemis = Ponderation(3, 2);
    const uint32_t nulle = Ponderation(0, 1), autre = Ponderation(5, 4);
    B->XiPonderation()->SetNumeroPonderationStandard(standard);
    B->XiPonderation()->Courant().Acceder(autre);
    struct TCas {
        uint32_t Numero;
        bool AccepterDefaut, Attendu, NumerateurNul;
    } cas[] = {
        {sts, false, true, false},      {troisDemis, false, true, false}, {standard, true, true, false},
        {standard, false, false, false}, {nulle, false, false, true},     {999, true, false, false},
    };
    for (const TCas& x : cas) {
        bool nul = !x.NumerateurNul;
        EXPECT_EQ(PonderationIssueDeSTSWEB(B, x.Numero, x.AccepterDefaut, nul), x.Attendu) << x.Numero;
        EXPECT_EQ(nul, x.NumerateurNul) << x.Numero;
    }
    EXPECT_EQ(B->XiPonderation()->GestionCourant()->NumeroArticleCourant(), autre);

    EXPECT_TRUE(ChercherPonderation(B, 3, 2));
    EXPECT_EQ(B->XiPonderation()->GestionCourant()->NumeroArticleCourant(), troisDemis);
    EXPECT_DOUBLE_EQ(CoefficientPonderationCourante(B), 1.5);
    EXPECT_FALSE(ChercherPonderation(B, 6, 4)); // the same coefficient is not the same weighting
}

TEST_F(Ponderations, CoefficientTextsUseTheDecimalSeparator) {
    const char16_t avant = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = u'.';
    EXPECT_EQ(TexteCoefficient(1.5, 1), u"1.5");
    EXPECT_EQ(TexteCoefficient(3, 2), u"3/2");
    FormatSettings().DecimalSeparator = u',';
    EXPECT_EQ(TexteCoefficient(0.75, 1.5), u"0,75/1,5");
    FormatSettings().DecimalSeparator = avant;
    EXPECT_EQ(TexteCoefficientPonderation(B, 999), u"");
    const uint32_t p = Ponderation(7, 4);
    B->XiPonderation()->Courant().Acceder(p);
    EXPECT_EQ(TexteCoefficientPonderationCourante(B), u"7/4");
}

} // namespace
