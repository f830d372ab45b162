#include "server/taches/tests/TachesEssai.h"

using namespace essaitaches;

namespace {

// A backup task that notes the errors handed to it and the flips of its blocked state.
class TTacheSauvegardeEssai : public TTacheSauvegarde {
public:
    using TTacheSauvegarde::TTacheSauvegarde;
    void TraiterErreurSauvegarde(IErreur* AErreur) override {
        String texte;
        TexteErreur(AErreur, texte);
        Erreurs.push_back(texte);
    }
    void EtatBlocageChange() override { Etats.push_back(EstBloquee()); }
    std::vector<String> Erreurs;
    std::vector<bool> Etats;
};

class TacheSauvegarde : public TachesEssai {
protected:
    // Window mode, every hour from now, switched on, with the two savables.
    void SetUp() override {
        TachesEssai::SetUp();
        Tache = std::make_unique<TTacheSauvegardeEssai>(nullptr, false);
        Tache->AjouterSauvegardable(&Premier);
        Tache->AjouterSauvegardable(&Second);
        Tache->SetPeriode(TypeDuree(Heure));
        Tache->SetDateDebut(Origine);
        Tache->SetActive(true);
    }
    void TearDown() override {
        Tache.reset();
        TachesEssai::TearDown();
    }
    void Echeance() {
        Avancer(Heure);
        Tache->Minuterie()->Declencher();
    }

    TSauvegardableEssai Premier;
    TSauvegardableEssai Second;
    std::unique_ptr<TTacheSauvegardeEssai> Tache;
};

TEST_F(TacheSauvegarde, EachCycleCallsEverySavableOnce) {
    EXPECT_TRUE(Tache->PossedeSauvegardables());
    EXPECT_FALSE(Tache->AjouterSauvegardable(&Premier));
    Echeance();
    EXPECT_EQ(Premier.Appels, 1);
    EXPECT_EQ(Second.Appels, 1);
    EXPECT_EQ(Tache->NombreSauvegardes(), 1);
    EXPECT_TRUE(Tache->Erreurs.empty());
    EXPECT_TRUE(Tache->EnleverSauvegardable(&Premier));
    EXPECT_FALSE(Tache->EnleverSauvegardable(&Premier));
    Echeance();
    EXPECT_EQ(Premier.Appels, 1);
    EXPECT_EQ(Second.Appels, 2);
}

TEST_F(TacheSauvegarde, ErrorsOfTheSavablesAreGatheredUnderOneError) {
    Premier.Erreur = u"dossier absent";
    Second.Erreur = u"disque plein";
    Echeance();
    ASSERT_EQ(Tache->Erreurs.size(), 1u);
    EXPECT_EQ(Tache->Erreurs[0], u"Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\ndossier absent\r\ndisque plein");
    // A savable that raises ends the cycle; the scheduled run absorbs it and goes on.
    Premier.Erreur.clear();
    Premier.Lever = true;
    EXPECT_THROW(Tache->Sauvegarder(), Exception);
    EXPECT_EQ(Second.Appels, 1);
    Echeance();
    EXPECT_EQ(Second.Appels, 1);
    EXPECT_TRUE(Tache->GetActive());
}

TEST_F(TacheSauvegarde, TheBlockCounterFlipsOnlyAtZero) {
    Tache->Bloquer(false);
    EXPECT_FALSE(Tache->EstBloquee());
    Tache->Bloquer(true);
    Tache->Bloquer(true);
    Tache->Bloquer(false);
    EXPECT_TRUE(Tache->EstBloquee());
    Tache->Bloquer(false);
    Tache->Bloquer(false);
    EXPECT_FALSE(Tache->EstBloquee());
    EXPECT_EQ(Tache->Etats, (std::vector<bool>{true, false}));
}

TEST_F(TacheSauvegarde, ARunHeldBackWhileBlockedIsRetriedEveryTenSeconds) {
    Tache->Bloquer(true);
    Echeance();
    EXPECT_EQ(Premier.Appels, 0);
    TMinuterie* relance = Tache->MinuterieRelance();
    ASSERT_TRUE(relance->Active());
    EXPECT_EQ(relance->Intervalle(), 10000u);
    relance->Declencher();
    EXPECT_EQ(Premier.Appels, 0);
    EXPECT_TRUE(relance->Active());
    Tache->Bloquer(false);
    relance->Declencher();
    EXPECT_EQ(Premier.Appels, 1);
    EXPECT_FALSE(relance->Active());
}

TEST_F(TacheSauvegarde, APendingCycleRunsWhileTheCallerLiftsItsBlock) {
    Tache->Bloquer(true);
    // Nothing pending: nothing runs.
    Tache->SauvegarderSiEnAttente();
    EXPECT_EQ(Premier.Appels, 0);
    Echeance();
    Tache->SauvegarderSiEnAttente();
    EXPECT_EQ(Premier.Appels, 1);
    EXPECT_TRUE(Tache->EstBloquee());
    EXPECT_FALSE(Tache->MinuterieRelance()->Active());
    // A task that is not blocked is left alone.
    Tache->Bloquer(false);
    Tache->SauvegarderSiEnAttente();
    EXPECT_EQ(Premier.Appels, 1);
}

TEST_F(TacheSauvegarde, SwitchingOffStopsTheRetryTimer) {
    Tache->Bloquer(true);
    Echeance();
    ASSERT_TRUE(Tache->MinuterieRelance()->Active());
    Tache->SetActive(false);
    EXPECT_FALSE(Tache->MinuterieRelance()->Active());
    EXPECT_FALSE(Tache->Minuterie()->Active());
}

TEST_F(TacheSauvegarde, InServiceModeTheDueRunWaitsForTheBlockToBeLifted) {
    auto tache = std::make_unique<TTacheSauvegardeEssai>(nullptr, true);
    EXPECT_EQ(tache->MinuterieRelance(), nullptr);
    tache->AjouterSauvegardable(&Premier);
    tache->SetPeriode(TypeDuree(Heure));
    tache->SetDateDebut(Origine);
    tache->SetActive(true);
    tache->Bloquer(true);
    Avancer(Minute);
    ComPtr<IErreur> erreur;
    tache->Executer(erreur);
    EXPECT_EQ(Premier.Appels, 0);
    // The run of that mark counted; the next mark's run is the one held back.
    Avancer(Heure);
    tache->SauvegarderSiEnAttente();
    EXPECT_EQ(Premier.Appels, 1);
    EXPECT_TRUE(tache->EstBloquee());
    tache.reset();
    TSingletonTachesPlanifiees::Finaliser();
}

} // namespace
