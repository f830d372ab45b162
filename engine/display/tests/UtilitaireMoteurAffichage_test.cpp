// The display weeks and their refresh, the reference weeks of the absence views, and the
// application's listeners, headless and with a display engine of the tests.

#include "engine/display/UtilitaireMoteurAffichage.h"

#include "engine/display/InterfaceursFiches.h"
#include "engine/display/tests/MoteurAffichageEssai.h"
#include "engine/statistics/MoteurStatistiques.h"
#include "engine/tests/BaseMoteurEssai.h"

#include <gtest/gtest.h>

namespace essai_utilitaire_moteur_affichage {

TypeDomaine Semaines(std::initializer_list<uint32_t> AListe) {
    TypeDomaine d;
    for (uint32_t w : AListe) d.AjouterSemaine(w);
    return d;
}

TEST(SemainesReference, AdjustedOrReplaced) {
    struct Cas {
        const char* Nom;
        TypeDomaine Avant, Domaine;
        bool Ajuster;
        TypeDomaine Apres;
    };
    TypeDomaine cinqAHuit;
    cinqAHuit.AjouterIntervalle(5, 8);
    const Cas cas[] = {
        {"one week before, several asked: the first of them", Semaines({3}), cinqAHuit, true, Semaines({5})},
        {"they meet: unchanged", Semaines({3, 4}), Semaines({4, 9}), true, Semaines({3, 4})},
        {"an empty set: unchanged", Semaines({3}), TypeDomaine(), true, Semaines({3})},
        {"several before: replaced", Semaines({3, 4}), Semaines({7, 9}), true, Semaines({7, 9})},
        {"one asked: replaced", Semaines({3}), Semaines({9}), true, Semaines({9})},
        {"not adjusted: replaced", Semaines({3, 4}), Semaines({4, 9}), false, Semaines({4, 9})},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        ModifierSemainesReference(k.Avant, false);
        ModifierSemainesReference(k.Domaine, k.Ajuster);
        EXPECT_EQ(SemainesReference(), k.Apres);
    }
    ReinitialiserSemainesReference();
    EXPECT_EQ(SemainesReference(), Semaines({1}));
}

class DomaineAffichageEssai : public BaseMoteurEssai {
protected:
    void TearDown() override {
        ReinitialiserDomaineAffichage();
        LibererMoteurStatistiques();
        InterfaceurPrincipal().Vider();
        BaseMoteurEssai::TearDown();
    }
};

TEST_F(DomaineAffichageEssai, APeriodListenerIsToldTheCurrentPeriodAndTheDisplayStaysOnAllWeeks) {
    std::vector<uint32_t> recues;
    const uint32_t h = GetEcouteursApplication().AjouterEcouteurPeriode([&](uint32_t P) { recues.push_back(P); });
    ChangerDomaineAffichage(true, 0);
    EXPECT_EQ(recues, std::vector<uint32_t>{0});
    EXPECT_EQ(DomaineAffichage(), CDomainePlein);
    ChangerDomaineAffichage(true, cAucunePeriode);
    EXPECT_EQ(recues.size(), 1u) << "no period told";
    GetEcouteursApplication().Retirer(h);
    ChangerDomaineAffichage(false, 3);
    EXPECT_EQ(recues.size(), 1u);
}

// A display-weeks change in window mode: the statistics go, the layout is refreshed once with both
// flags, again when the planning answers, and the frame once.
TEST_F(DomaineAffichageEssai, ChangingTheDisplayWeeksDropsTheStatisticsAndRefreshesTheDisplayOnce) {
    const uint32_t prof = Prof();
    GetMoteurStatistiques()->GetStatsRessource(Professeur, prof);
    ASSERT_EQ(GetMoteurStatistiques()->Statistiques().Count(), 1);
    TMoteurAffichageEssai moteur;
    MettreAJourAffichageSurChangementDomaineAffichage();
    EXPECT_EQ(GetMoteurStatistiques()->Statistiques().Count(), 0);
    EXPECT_EQ(moteur.Compositions, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(moteur.Cadres, 1);
    EXPECT_EQ(moteur.Conseils, 1);
    EXPECT_EQ(moteur.FenetresPrincipales, 1);

    InterfaceurPrincipal().Enregistrer(ClassOf<TInterfaceurAffPlanning>(), cCleAffPlanning);
    InterfaceurPrincipal().Enregistrer(ClassOf<TInterfaceurAffPlanning>(), cClePoidsMatiere);
    moteur.Compositions.clear();
    MettreAJourAffichageSurChangementDomaineAffichage();
    EXPECT_EQ(moteur.Compositions, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}))
        << "the planning's form does not answer True; the subject-weight window is open";
}

TEST_F(DomaineAffichageEssai, ReloadingWithNothingShownDoesNothing) {
    TUtilitaireMoteurAffichage::RechargerAffichageCourant();
    EXPECT_EQ(TUtilitaireMoteurAffichage::ValeurAffichageCourant(), u"");
    TMoteurAffichageEssai moteur;
    moteur.Affiche = true;
    moteur.Valeur = u"TLXANNUEL";
    EXPECT_EQ(TUtilitaireMoteurAffichage::ValeurAffichageCourant(), u"TLXANNUEL");
    TUtilitaireMoteurAffichage::NotifierChangementAnneeScolaire();
    EXPECT_EQ(moteur.ChangementsAnnee, 1);
}

} // namespace
