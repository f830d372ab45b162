// Coefficient sets, the sets pupils follow and general coefficients on a base of their own: the
// official periods sharing the first trimester's coefficients, a pupil's set given, changed,
// removed and switched, and a set deleted with what names it.

#include "services/marks/tests/NotesEssai.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"

#include <gtest/gtest.h>

namespace {

class ServicesCoefficients : public ::testing::Test {
protected:
    ComPtr<IServiceJeuCoefficient> Jeux() { return B.Service<IServiceJeuCoefficient>(); }
    ComPtr<IServiceRelationEleveJeuCoefficient> Liens() { return B.Service<IServiceRelationEleveJeuCoefficient>(); }
    ComPtr<IServiceCoefficientGeneral> Coefficients() { return B.Service<IServiceCoefficientGeneral>(); }
    uint32_t Jeu(uint32_t AClasse, const String& ALibelle, uint32_t APeriode) {
        uint32_t j = 0;
        Jeux()->Creer(AClasse, ALibelle, APeriode, j);
        return j;
    }
    // 2.00 for a new subject.
    uint32_t Coefficient(uint32_t AJeu, uint32_t AClasse, uint32_t APeriode) {
        uint32_t c = 0;
        Coefficients()->Creer(B.NouvelleMatiere(String(u"MATIERE ") + String(1, char16_t(u'A' + FMatieres++))), 0,
                              AJeu, AClasse, 512, APeriode, c);
        return c;
    }
    int32_t FMatieres = 0;
    // The pupil's set for the period, 0 for none.
    uint32_t JeuDe(uint32_t AEleve, uint32_t APeriode) {
        const uint32_t l = B.Base()->XiRelationEleveJeuCoefficient()->NumeroDeRelation(AEleve, APeriode);
        return l == 0 ? 0 : B.Base()->XiRelationEleveJeuCoefficient()->GetArticleExistant(l)->Contenu().NumeroJeuCoefficient;
    }
    TBaseNotesEssai B;
};

TEST_F(ServicesCoefficients, OfficialPeriodsShareTheFirstTrimestersCoefficients) {
    TBaseXiBrv* b = B.Base();
    uint32_t propre = 0;
    B.Service<IServicePeriodeNotation>()->Creer(u"Examens", u"EX", TypeGenreNotation::Aucun, Trimestre1, Semestre1,
                                               true, propre);
    const struct {
        const char* Cas;
        uint32_t Periode, Stockee;
    } cas[] = {
        {"the second trimester", B.Trimestre(SecondTrimestre), B.Trimestre(PremierTrimestre)},
        {"the whole year", B.Trimestre(PeriodeContinue), B.Trimestre(PremierTrimestre)},
        {"a user's period", propre, propre},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t n = Coefficient(0, B.Classe, c.Periode);
        EXPECT_EQ(b->XiCoefficientGeneral()->GetArticleExistant(n)->Contenu().NumeroPeriodeNotation, c.Stockee);
        EXPECT_EQ(b->XiCoefficientGeneral()->GetArticleExistant(n)->Contenu().Coefficient, 512);
    }
    const uint32_t n = Coefficient(0, B.Classe, propre);
    Coefficients()->ModifierValeurCoefficient(n, 384);
    EXPECT_EQ(b->XiCoefficientGeneral()->GetArticleExistant(n)->Contenu().Coefficient, 384);
    EXPECT_THROW(Coefficients()->ModifierValeurCoefficient(0, 384), EExceptionArticleInexistant);
}

TEST_F(ServicesCoefficients, APupilsSetIsGivenChangedAndRemovedOnePerPeriod) {
    const uint32_t t1 = B.Trimestre(PremierTrimestre), eleve = B.Eleves[0];
    const uint32_t a = Jeu(B.Classe, u"A", t1), c = Jeu(B.Classe, u"C", t1);
    EXPECT_THROW(Liens()->ModifierJeuCoefficientEleve(eleve, 0, t1), EExceptionArticleInexistant)
        << "no set and no link";
    Liens()->ModifierJeuCoefficientEleve(eleve, a, t1);
    EXPECT_EQ(JeuDe(eleve, t1), a);
    Liens()->ModifierJeuCoefficientEleve(eleve, c, t1);
    EXPECT_EQ(JeuDe(eleve, t1), c);
    EXPECT_EQ(B.Base()->XiRelationEleveJeuCoefficient()->NombreArticles(), 1u);
    Liens()->ModifierJeuCoefficientEleve(eleve, 0, t1);
    EXPECT_EQ(B.Base()->XiRelationEleveJeuCoefficient()->NombreArticles(), 0u);
    EXPECT_THROW(Jeu(B.Classe, u"Sans période", 0), EExceptionArticleInexistant);
}

TEST_F(ServicesCoefficients, TheSwitchGivesTheClassesOnlySetOrTakesItBack) {
    const uint32_t t1 = B.Trimestre(PremierTrimestre), t2 = B.Trimestre(SecondTrimestre);
    const uint32_t eleve = B.Eleves[0];
    const uint32_t seul = Jeu(B.Classe, u"Seul", t1);
    // The class's sets of an official period are those of the first trimester.
    Liens()->SwitcherJeuCoefficientEleve(eleve, t2);
    EXPECT_EQ(JeuDe(eleve, t2), seul);
    Liens()->SwitcherJeuCoefficientEleve(eleve, t2);
    EXPECT_EQ(JeuDe(eleve, t2), 0u);

    const uint32_t autreClasse = B.ClasseDuNiveau(u"3B"), autre = B.EleveDe(u"DENIS", autreClasse);
    Liens()->SwitcherJeuCoefficientEleve(autre, t1);
    EXPECT_EQ(B.Base()->XiRelationEleveJeuCoefficient()->NombreArticles(), 0u) << "no set to give";
    Jeu(B.Classe, u"Second", t1);
    Liens()->SwitcherJeuCoefficientEleve(eleve, t1);
    EXPECT_EQ(JeuDe(eleve, t1), 0u) << "two sets: nothing changes";
}

TEST_F(ServicesCoefficients, ASetIsDeletedWithItsPupilsLinksAndCoefficients) {
    TBaseXiBrv* b = B.Base();
    const uint32_t t1 = B.Trimestre(PremierTrimestre);
    const uint32_t jeu = Jeu(B.Classe, u"A", t1), garde = Jeu(B.Classe, u"B", t1);
    for (uint32_t e : {B.Eleves[0], B.Eleves[1]}) Liens()->ModifierJeuCoefficientEleve(e, jeu, t1);
    Liens()->ModifierJeuCoefficientEleve(B.Eleves[2], garde, t1);
    for (int32_t k = 0; k < 3; ++k) Coefficient(jeu, B.Classe, t1);
    const uint32_t autre = Coefficient(garde, B.Classe, t1);
    const uint32_t eleves = b->XiEleve()->NombreArticles();
    Jeux()->Supprimer(jeu);
    EXPECT_FALSE(b->XiJeuCoefficient()->Existe(jeu));
    EXPECT_EQ(b->XiRelationEleveJeuCoefficient()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiCoefficientGeneral()->TousLesNumeros(), (std::vector<uint32_t>{autre}));
    EXPECT_EQ(b->XiEleve()->NombreArticles(), eleves);
    EXPECT_THROW(Jeux()->Supprimer(jeu), EExceptionArticleInexistant);
}

} // namespace
