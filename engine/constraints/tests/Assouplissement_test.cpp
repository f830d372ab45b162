// Relaxations: state read from the base's calculator parameters and changed through the
// service, pseudo-relaxations, the set's lookups and switches, thresholds and re-increments.

#include "engine/constraints/Assouplissement.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/AssouplissementsEssai.h"
#include "engine/tests/EcoleEssai.h"
#include "engine/tests/GrilleEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "engine/violations/ViolationPotentielle.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <gtest/gtest.h>

namespace {

TypeDeltaSeuilViolation Delta(int8_t APlaces, bool ARespecte) {
    TypeDeltaSeuilViolation d{};
    d.FRespecte = ARespecte;
    d.FPlacesSupp = APlaces;
    return d;
}

class Assouplissements : public EcoleEssai {
protected:
    TAssouplissementEssai& Vrai(TJeuDAssouplissements& AJeu, int32_t AIndice) {
        return static_cast<TAssouplissementEssai&>(*AJeu.Element(AIndice));
    }
    const TypeAssouplissement& Stocke(TypeGenreAssouplissement AGenre) {
        return B->ParametresCalculateur()->Valeurs().Assouplissements[AGenre];
    }
    TServiceAssouplissementsEssai Service;
};

TEST_F(Assouplissements, TrueRelaxationStateIsTheBasesAndChangesThroughTheService) {
    auto jeu = JeuAssouplissementsEssai(B, {DiagMaximumHoraireRessourceJourneeAB, DiagSuccessionMatiere});
    TAssouplissementEssai& a = Vrai(*jeu, 1);
    EcrireAssouplissementEssai(B, aspMaxHoraireClasse, true, 4);
    EXPECT_TRUE(a.Actif());
    EXPECT_EQ(a.NbViolationsAutoriseesParRessource(), 4);
    EXPECT_FALSE(Vrai(*jeu, 0).Actif());

    a.SetActif(false);
    EXPECT_FALSE(Stocke(aspMaxHoraireClasse).Actif);
    EXPECT_EQ(a.NombreSeuilsParDefaut, 0);
    // Switching on sets the default thresholds, not forced.
    a.SetActif(true);
    EXPECT_TRUE(Stocke(aspMaxHoraireClasse).Actif);
    EXPECT_EQ(a.NombreSeuilsParDefaut, 1);
    EXPECT_FALSE(a.DernierForcer);
    a.SetNbViolations(2);
    EXPECT_EQ(Stocke(aspMaxHoraireClasse).NbViolations, 2);
    EXPECT_EQ(Service.NombreAppels, 3);

    EXPECT_EQ(a.StrSeuilPlus(), u"N.A.");
    EXPECT_EQ(a.StrSeuilNormal({}), u"rien");
}

TEST(AssouplissementSansService, ChangingATrueRelaxationRaises) {
    TAssouplissementEssai a(nullptr, aspMaxHoraireProf, DiagPicOccupation, {Professeur}, CDomainePlein);
    EXPECT_THROW(a.SetActif(true), Exception);
    EXPECT_THROW(a.SetNbViolations(1), Exception);
}

TEST_F(Assouplissements, PseudoRelaxationKeepsItsOwnState) {
    TPseudoAssouplissement p(B, DiagOrdreHebdo, {Classe}, CDomainePlein);
    EXPECT_FALSE(p.Actif());
    EXPECT_EQ(p.NbViolationsAutoriseesParRessource(), 0);
    p.SetActif(true);
    EXPECT_EQ(p.NbViolationsAutoriseesParRessource(), 1);
    p.SetNbViolations(3);
    p.SetActif(true);
    EXPECT_EQ(p.NbViolationsAutoriseesParRessource(), 3);
    p.SetNbViolations(0);
    EXPECT_FALSE(p.Actif());
    EXPECT_EQ(Service.NombreAppels, 0);
    EXPECT_FALSE(p.FEstPersistant);
}

TEST_F(Assouplissements, SetSwitchesAndDefaults) {
    auto jeu = JeuAssouplissementsEssai(B, {DiagPicOccupation, DiagOrdreHebdo}, {DiagSuccessionMatiere});
    EXPECT_EQ(jeu->Count(), 3);
    EXPECT_EQ(jeu->NbAssouplissementsVrais(), 2);
    EXPECT_TRUE(jeu->JeuActif);
    TAssouplissement& pseudo = *jeu->Element(2);
    pseudo.SetActif(true);

    {
        TTraceCalculEssai trace({tcPoserViolation});
        jeu->ToutActiver(false);
        ASSERT_EQ(trace.Lignes().size(), 1u);
        EXPECT_NE(trace.Lignes()[0].find("*** ASSOUPLISSEMENTS TOUS DESACTIVES ***"), std::string::npos);
    }
    EXPECT_FALSE(jeu->JeuActif);
    EXPECT_FALSE(jeu->Element(0)->Actif());
    EXPECT_FALSE(jeu->Element(1)->Actif());
    EXPECT_TRUE(pseudo.Actif());
    jeu->ToutActiver(true);
    EXPECT_TRUE(jeu->JeuActif);
    EXPECT_TRUE(jeu->Element(1)->Actif());

    jeu->MettreSeuilsParDefaut();
    EXPECT_TRUE(Vrai(*jeu, 0).DernierForcer);
    EXPECT_EQ(jeu->Element(0)->NbViolationsAutoriseesParRessource(), 1);
    EXPECT_FALSE(pseudo.Actif());
    EXPECT_EQ(pseudo.NbViolationsAutoriseesParRessource(), 0);

    auto sansPseudo = JeuAssouplissementsEssai(B, {DiagPicOccupation});
    EXPECT_EQ(sansPseudo->NbAssouplissementsVrais(), 1);
}

TEST_F(Assouplissements, ElementGoverningAViolation) {
    std::vector<std::unique_ptr<TAssouplissement>> liste;
    liste.push_back(std::make_unique<TAssouplissementEssai>(B, aspMaxHoraireProf, DiagPicOccupation,
                                                            TypeGenresRessource{Professeur}, SemainesEssai({1, 2})));
    liste.push_back(std::make_unique<TAssouplissementEssai>(B, aspMaxHoraireClasse, DiagPicOccupation,
                                                            TypeGenresRessource{Classe, Professeur}, CDomainePlein));
    TJeuDAssouplissements jeu(std::move(liste));
    TAssouplissement* premier = jeu.Element(0);
    TAssouplissement* second = jeu.Element(1);
    struct Cas {
        TypeDiagnostic Diagnostic;
        TypeGenreRessource Genre;
        TypeDomaine Domaine;
        TAssouplissement* Attendu;
    } const cas[] = {
        {DiagPicOccupation, Professeur, SemainesEssai({2, 9}), premier},
        {DiagPicOccupation, Professeur, SemainesEssai({9}), second},
        {DiagPicOccupation, Classe, SemainesEssai({1}), second},
        {DiagPicOccupation, Salle, SemainesEssai({1}), nullptr},
        {DiagPicOccupation, Classe, CDomaineVide, nullptr},
        {DiagOrdreHebdo, Professeur, SemainesEssai({1}), nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        EXPECT_EQ(jeu.Element(c.Diagnostic, c.Genre, c.Domaine), c.Attendu);
    }
    EXPECT_EQ(jeu.Element(-1), nullptr);
    EXPECT_EQ(jeu.Element(2), nullptr);

    TypePreViolation pre{};
    pre.FIdentite = {Salle, 3, 0, 6, pvJournee, DiagPicOccupation, 0};
    pre.FDomaine = SemainesEssai({1});
    EXPECT_EQ(jeu.Element(TViolationPotentielle(pre)), nullptr);
    pre.FIdentite.FGenreRessource = Professeur;
    EXPECT_EQ(jeu.Element(TViolationPotentielle(pre)), premier);
    TypeViolation stockee{};
    stockee.FIdentite = pre.FIdentite;
    stockee.FDomaineViole = SemainesEssai({30});
    EXPECT_EQ(jeu.Element(stockee), second);
}

TEST_F(Assouplissements, ThresholdsPlusAndForced) {
    auto jeu = JeuAssouplissementsEssai(B, {DiagMaximumHoraireRessourceJourneeAB}, {DiagSuccessionMatiere});
    TAssouplissement& vrai = *jeu->Element(0);
    TAssouplissement& pseudo = *jeu->Element(1);

    const TypeQuantiteViolation deux = [] {
        TypeQuantiteViolation q{};
        q.SetPlaces(2);
        return q;
    }();
    const TypeDeltaSeuilViolation normal = vrai.DeltaSeuilNormal({}, deux);
    EXPECT_EQ(normal.FPlacesSupp, 2);
    EXPECT_FALSE(normal.FRespecte);
    EXPECT_TRUE(vrai.DeltaSeuilNormal({}, TypeQuantiteViolation{}).FRespecte);

    // Inactive: the delta's own answer; active base form: any overrun.
    EXPECT_FALSE(vrai.DansSeuilPlus(normal));
    EXPECT_FALSE(vrai.DeltaSeuilPlus({}, deux).FRespecte);
    EcrireAssouplissementEssai(B, TypeGenreAssouplissement(0), true, 1);
    EXPECT_TRUE(vrai.DansSeuilPlus(normal));
    EXPECT_TRUE(vrai.DeltaSeuilPlus({}, deux).FRespecte);
    // A pseudo-relaxation accepts no overrun.
    pseudo.SetActif(true);
    EXPECT_FALSE(pseudo.DansSeuilPlus(normal));
    EXPECT_TRUE(pseudo.DansSeuilPlus(Delta(0, false)));

    struct CasForce {
        int32_t Depassement;
        int8_t Max;
        bool Resultat;
        int32_t Increment;
    } const forces[] = {{3, 5, true, 3}, {3, 2, false, -7}, {5, 5, true, 1}, {0, 0, true, 1}};
    for (const CasForce& c : forces) {
        int32_t increment = -7;
        EXPECT_EQ(vrai.CalculerReincrementForce(c.Depassement, Delta(c.Max, false), increment), c.Resultat);
        EXPECT_EQ(increment, c.Increment);
    }
}

// Against the forced violation the manager points at: weeks 2 and 3 recorded with 2 and 4
// places beyond the threshold.
TEST_F(Assouplissements, WithinForcedThresholdsWhenEveryWeekIsCovered) {
    auto jeu = JeuAssouplissementsEssai(B, {DiagMaximumHoraireRessourceJourneeAB});
    TAssouplissement& a = *jeu->Element(0);
    TGestionViolationsEssai gestion;
    EXPECT_TRUE(a.DansSeuilForce(Delta(9, false), CDomainePlein)); // none current

    TypeViolationForcee forcee{};
    forcee.FIdentite.FDiagnostic = DiagMaximumHoraireRessourceJourneeAB;
    forcee.FDomaineForce = SemainesEssai({2, 3});
    forcee.FDeltaHebdo[1] = Delta(2, false);
    forcee.FDeltaHebdo[2] = Delta(4, false);
    gestion.Forcees = {forcee};
    gestion.ChercherViolationForcee(forcee.FIdentite);
    struct Cas {
        int8_t Places;
        TypeDomaine Semaines;
        bool Dans;
    } const cas[] = {
        {2, SemainesEssai({2, 3}), true}, {3, SemainesEssai({2, 3}), false}, {3, SemainesEssai({3}), true},
        {5, SemainesEssai({3}), false},   {9, SemainesEssai({7}), true},     {9, CDomaineVide, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Places));
        EXPECT_EQ(a.DansSeuilForce(Delta(c.Places, false), c.Semaines), c.Dans);
    }

    // The re-increment of a forced week takes the excess of the intermediate grid responsible.
    TValeursPlaces grille(InfoGrilleEssai(2, 4));
    TValeursIntermediaires vi(&grille);
    vi.SetValeur(3, 5, -2); // excess 3
    TViolable violable(DiagMaximumHoraireRessourceJourneeAB, nullptr);
    violable.ValeursIntermediairesResponsable = &vi;
    int32_t increment = 0;
    EXPECT_FALSE(a.CalculerReincrement(3, 5, false, &violable, increment));
    EXPECT_FALSE(a.CalculerReincrement(7, 5, true, &violable, increment));
    EXPECT_TRUE(a.CalculerReincrement(3, 5, true, &violable, increment));
    EXPECT_EQ(increment, 2);
    vi.SetValeur(2, 5, -5); // excess 6, beyond the 2 recorded
    EXPECT_FALSE(a.CalculerReincrement(2, 5, true, &violable, increment));
    EXPECT_EQ(increment, 2);
}

} // namespace
