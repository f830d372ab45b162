#include "foundation/objects/DictionnaireExtensions.h"
#include "host/ApplicationQt.h"
#include "host/ControleurActiviteUtilisateur.h"
#include "host/ModeCommit.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TDateTime g_maintenant = EncodeDateTime(2024, 3, 5, 14, 0, 0, 0);
TDateTime HorlogeControleur() {
    return g_maintenant;
}

class TControleurTest : public TControleurActiviteUtilisateur {
public:
    using TControleurActiviteUtilisateur::TControleurActiviteUtilisateur;
    void Expirer() override { ++expirations; }
    int expirations = 0;
};

class Activite : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirHorloge(HorlogeControleur);
        qt = std::make_unique<TApplicationQt>(argc, argv);
    }
    void TearDown() override {
        qt.reset();
        DefinirHorloge(nullptr);
        TSingletonDictionnaireExtensions::ViderExtensions();
    }
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> qt;
};

double Secondes(TDateTime a, TDateTime b) {
    return (double(a) - double(b)) * 86400.0;
}

TEST_F(Activite, ActivityRestartsTheCountDown) {
    ComPtr<TControleurTest> c(new TControleurTest(nullptr, 0));
    EXPECT_EQ(c->GetDelai(), 180);
    EXPECT_FALSE(c->EstActif());
    c->Activer();
    EXPECT_TRUE(c->EstActif());
    EXPECT_NEAR(Secondes(c->GetHeureExpiration(), g_maintenant), 180, 1e-3);

    TDateTime debut = g_maintenant;
    g_maintenant = debut + 60 / 86400.0;
    TControleurActiviteUtilisateur::NoterMessage(0x200, 10, 10, true); // the pointer moved: activity
    EXPECT_NEAR(Secondes(c->GetHeureExpiration(), debut), 240, 1e-3);
    g_maintenant = debut + 120 / 86400.0;
    TControleurActiviteUtilisateur::NoterMessage(0x200, 10, 10, true);  // same place: none
    TControleurActiviteUtilisateur::NoterMessage(0x200, 20, 20, false); // another application: none
    TControleurActiviteUtilisateur::NoterMessage(0x0F, 0, 0, true);     // not input: none
    EXPECT_NEAR(Secondes(c->GetHeureExpiration(), debut), 240, 1e-3);
    TControleurActiviteUtilisateur::NoterMessage(0x100, 0, 0, false); // a key press
    EXPECT_NEAR(Secondes(c->GetHeureExpiration(), debut), 300, 1e-3);

    TControleurActiviteUtilisateur::SurExpiration();
    EXPECT_EQ(c->expirations, 1);
    EXPECT_FALSE(c->EstActif());
    g_maintenant = debut + 200 / 86400.0;
    TControleurActiviteUtilisateur::NoterMessage(0x100, 0, 0, true); // stopped: nothing restarts it
    EXPECT_NEAR(Secondes(c->GetHeureExpiration(), debut), 300, 1e-3);
}

TEST_F(Activite, ADelayOfZeroStopsTheCountDown) {
    ComPtr<TControleurTest> c(new TControleurTest(nullptr, 30));
    EXPECT_EQ(c->GetDelai(), 30);
    c->Activer();
    c->SetDelai(0);
    EXPECT_TRUE(c->EstActif()); // until the next Activer
    c->Activer();
    EXPECT_FALSE(c->EstActif());
}

class TModeExclusif : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
    TLX_CLASS(TModeExclusif, TObjetInterfacable)
    TLX_INTERFACES(IConsultationEtatModeExclusif)
public:
    TModeExclusif() : TObjetInterfacable(true) {}
    bool EstEnModeExclusif() override { return true; }
    bool EstDetenteurModeExclusif() override { return false; }
};
TLX_CLASS_IMPL(TModeExclusif)

TEST_F(Activite, ExtensionsAreFoundThroughTheLocator) {
    EXPECT_FALSE(GetModeCommit());
    EXPECT_FALSE(GetPersistanceParametresApplicatif());
    ComPtr<IConsultationEtatModeExclusif> etat;
    EXPECT_FALSE(TrouverConsultationEtatModeExclusif(etat));
    try {
        GetConsultationEtatModeExclusif();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Erreur interne : Extension \"IConsultationEtatModeExclusif\" non trouvée");
    }
    ComPtr<IModeCommit> mode(new TModeCommitApplication());
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, mode.get());
    EXPECT_EQ(GetModeCommit()->GetModeCommit(), cCommitLocal);
    ComPtr<IConsultationEtatModeExclusif> exclusif(new TModeExclusif());
    TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, exclusif.get());
    EXPECT_TRUE(GetConsultationEtatModeExclusif()->EstEnModeExclusif());
}

TEST_F(Activite, TheWaiterWakesAndStops) {
    auto attente = CreerAttenteRetourAsynchrone();
    attente->BasculerAttente(true);
    std::thread([&] { attente->Signaler(); }).join(); // from another thread, as a request's callback does
    attente->Attendre();                              // handles the wake-up instead of blocking
    std::thread([&] { attente->Interrompre(); }).join();
    try {
        attente->Attendre();
        FAIL();
    } catch (const EAbort& e) {
        EXPECT_EQ(e.Message(), u"Le traitement a été interrompu.");
    }
    attente->BasculerAttente(false);
}

} // namespace
