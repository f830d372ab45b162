// Coefficient sets, the sets pupils follow and general coefficients on a base of their own: the
// official periods sharing the first trimester's coefficients, a pupil's set given, changed,
// removed and switched, and a set deleted with what names it.

#include "services/marks/tests/NotesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"

#include <functional>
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
    // A coefficient written back whole with the official period it is shown for stays on the
    // first trimester's: left on its own period, the class's coefficient would no longer be found.
    const struct {
        const char* Cas;
        uint32_t Periode, Stockee;
    } ecrits[] = {
        {"written for the second trimester", B.Trimestre(SecondTrimestre), B.Trimestre(PremierTrimestre)},
        {"written for the whole year", B.Trimestre(PeriodeContinue), B.Trimestre(PremierTrimestre)},
        {"moved to a user's period", propre, propre},
    };
    for (const auto& c : ecrits) {
        SCOPED_TRACE(c.Cas);
        const uint32_t n = Coefficient(0, B.Classe, B.Trimestre(PremierTrimestre));
        TypeCoefficientGeneral r = b->XiCoefficientGeneral()->GetArticleExistant(n)->Contenu();
        r.NumeroPeriodeNotation = c.Periode;
        r.Coefficient = 768;
        Coefficients()->Modifier(n, r);
        EXPECT_EQ(b->XiCoefficientGeneral()->GetArticleExistant(n)->Contenu().NumeroPeriodeNotation, c.Stockee);
        EXPECT_EQ(b->XiCoefficientGeneral()->GetArticleExistant(n)->Contenu().Coefficient, 768);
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

    // A set made from another official period's view is the class's set of the official periods.
    const uint32_t autreClasse = B.ClasseDuNiveau(u"3B"), autre = B.EleveDe(u"DENIS", autreClasse);
    const uint32_t duT2 = Jeu(autreClasse, u"Fait au second trimestre", t2);
    EXPECT_EQ(B.Base()->XiJeuCoefficient()->PeriodeDuJeu(duT2), t1);
    Liens()->SwitcherJeuCoefficientEleve(autre, t2);
    EXPECT_EQ(JeuDe(autre, t2), duT2);
    Jeux()->Supprimer(duT2);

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

// Through the server: a set two pupils follow and three coefficients use goes with them in one
// commit the other client receives and a copy replays, the pupils staying; a set made without a
// grading period, or for an unknown class, and an unknown set are refused with nothing written; a
// set made for the second trimester is kept on the first trimester's period.
class ServicesCoefficientsServeur : public essai_services::TServeurBaseEssai<TBaseNotesEssai> {};

TEST_F(ServicesCoefficientsServeur, ASetGoesWithItsLinksInOneCommitAndRefusalsWriteNothing) {
    using namespace essai_serveur;
    TBaseXiBrv* b = B.Base();
    const uint32_t t1 = B.Trimestre(PremierTrimestre);
    uint32_t jeu = 0;
    B.Service<IServiceJeuCoefficient>()->Creer(B.Classe, u"A", t1, jeu);
    for (uint32_t e : {B.Eleves[0], B.Eleves[1]})
        B.Service<IServiceRelationEleveJeuCoefficient>()->ModifierJeuCoefficientEleve(e, jeu, t1);
    for (int32_t k = 0; k < 3; ++k) {
        uint32_t c = 0;
        B.Service<IServiceCoefficientGeneral>()->Creer(
            B.NouvelleMatiere(String(u"MATIERE ") + String(1, char16_t(u'A' + k))), 0, jeu, B.Classe, 512, t1, c);
    }
    ASSERT_EQ(b->XiCoefficientGeneral()->CoefficientsDuJeu(jeu).size(), 3u);
    const uint32_t identJeu = b->XiJeuCoefficient()->IdentDeNumero(jeu);
    const uint32_t eleves = b->XiEleve()->NombreArticles();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceJeuCoefficient> jeux = Distant<IServiceJeuCoefficient>(auteur);
    ComPtr<IServiceJeuCoefficient> bruts = Distant<IServiceJeuCoefficient>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t nombreJeux = b->XiJeuCoefficient()->NombreArticles();

    uint32_t cree = 0;
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } refus[] = {
        {"no grading period", [&] { bruts->Creer(B.Classe, u"B", 0, cree); }},
        {"an unknown class", [&] { bruts->Creer(999999, u"B", t1, cree); }},
        {"an unknown set", [&] { bruts->Supprimer(999999); }},
        {"a consulting user", [&] { Distant<IServiceJeuCoefficient>(lecteur)->Supprimer(identJeu); }},
    };
    for (const auto& c : refus) EXPECT_FALSE(MessageDuRefus(c.Appel).empty()) << c.Libelle;
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiJeuCoefficient()->NombreArticles(), nombreJeux);

    jeux->Supprimer(identJeu);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 1);
    EXPECT_FALSE(b->XiJeuCoefficient()->Existe(jeu));
    EXPECT_TRUE(b->XiRelationEleveJeuCoefficient()->RelationsDuJeu(jeu).empty());
    EXPECT_EQ(b->XiEleve()->NombreArticles(), eleves);
    const auto relue = Relue("jeux");
    EXPECT_EQ(relue->BaseXi->XiJeuCoefficient()->NumeroDeIdent(identJeu), 0u);
    EXPECT_EQ(relue->BaseXi->XiRelationEleveJeuCoefficient()->NombreArticles(),
              b->XiRelationEleveJeuCoefficient()->NombreArticles());
    EXPECT_EQ(relue->BaseXi->XiCoefficientGeneral()->NombreArticles(), b->XiCoefficientGeneral()->NombreArticles());

    // A set made from the second trimester's view is kept, and replayed, on the first's.
    uint32_t duT2 = 0;
    jeux->Creer(b->XiClasse()->IdentDeNumero(B.Classe), u"T2",
                b->XiPeriodeNotation()->IdentDeNumero(B.Trimestre(SecondTrimestre)), duT2);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    const auto apres = Relue("jeu du second trimestre");
    uint32_t relu = 0;
    for (uint32_t j : apres->BaseXi->XiJeuCoefficient()->TousLesNumeros())
        if (apres->BaseXi->XiJeuCoefficient()->GetArticleExistant(j)->Contenu().Libelle == u"T2") relu = j;
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(apres->BaseXi->XiJeuCoefficient()->PeriodeDuJeu(relu),
              apres->BaseXi->XiPeriodeNotation()->GetPeriodeOfficielle(PremierTrimestre));
}

} // namespace
