#include "data/verification/ServiceVerifiables.h"
#include "data/verification/Verifiable.h"
#include "host/ApplicationCommuneVeltrane.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// Finds one problem on each run that it accepts, then switches its automatic checks off.
class TVerifiableEssai : public TCustomVerifiable {
public:
    explicit TVerifiableEssai(const char16_t* ANom) : TCustomVerifiable({OV_AvecMessage}), FNom(ANom) {}
    void Verifier(IOptionsVerification* AOptions, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        EXPECT_EQ(AOptions, nullptr); // the service asks for the default options
        if (!GetVerificationActive()) return;
        ++Verifications;
        AResultat = new TErreur(FNom);
        SignalerErreurs(AOptions, AResultat.get());
    }
    int Verifications = 0;

private:
    String FNom;
};

struct TRecepteur {
    ComPtr<IErreur> Recue;
    int Appels = 0;
    void Sur(IErreur* AErreur) {
        Recue = AErreur;
        ++Appels;
    }
};

// The objects outlive the service, which holds references to them until TearDown frees it.
class ServiceVerifiables : public ::testing::Test {
protected:
    void TearDown() override {
        TSingletonVerifiables::Finaliser();
        TServicesApplication::Finaliser();
    }

    TVerifiableEssai a{u"Table A incohérente"}, b{u"Table B incohérente"}, c{u"rien"};
};

TEST_F(ServiceVerifiables, OnlyVerifiableObjectsAreRegistered) {
    ComPtr<IInterface> autre(new TErreur(u"pas vérifiable"));
    EXPECT_FALSE(TSingletonVerifiables::Ajouter(autre.get()));
    EXPECT_FALSE(TSingletonVerifiables::Enlever(autre.get()));
    EXPECT_FALSE(TSingletonVerifiables::Ajouter(nullptr));
    EXPECT_TRUE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&a)));
    EXPECT_FALSE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&a)));
    EXPECT_TRUE(TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(&a)));
    EXPECT_FALSE(TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(&a)));
}

TEST_F(ServiceVerifiables, RunsInIdleTimeOnceSwitchedOnAndGathersTheErrors) {
    c.SetVerificationActive(false);
    TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&a));
    TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&c));
    TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&b));
    TRecepteur recepteur;
    TInvocateurMultiple<TypeProcSurErreurService>* surErreur = nullptr;
    TSingletonVerifiables::GetSurErreurService(surErreur);
    surErreur->Ajouter(Methode<&TRecepteur::Sur>(&recepteur));
    String nom;
    TSingletonVerifiables::GetNom(nom);
    EXPECT_EQ(nom, u"TSingletonVerifiables");

    // Registered with the default services, switched off.
    EXPECT_TRUE(TServicesApplication::Invoquer(S_Defaut));
    EXPECT_EQ(a.Verifications, 0);

    TSingletonVerifiables::SetServiceActif(true);
    EXPECT_TRUE(TServicesApplication::Invoquer(S_Defaut));
    EXPECT_EQ(a.Verifications, 1);
    EXPECT_EQ(c.Verifications, 0);
    ASSERT_EQ(recepteur.Appels, 1);
    EXPECT_EQ(TexteResultats(recepteur.Recue.get(), false, u"|"),
              u"TServiceVerifiables.Verifier|Table A incohérente|Table B incohérente");

    // Both switched themselves off: the next idle time finds nothing to report.
    TServicesApplication::Invoquer(S_Defaut);
    EXPECT_EQ(a.Verifications, 1);
    EXPECT_EQ(recepteur.Appels, 1);

    TSingletonVerifiables::Finaliser();
    a.SetVerificationActive(true);
    TServicesApplication::Invoquer(S_Defaut); // the service is gone from the application services
    EXPECT_EQ(a.Verifications, 1);
}

// An application of the common layer that keeps what it shows.
class TApplicationMessages : public TApplicationCommuneVeltrane {
public:
    void AfficherMessage(const String& ATitre, const String& ATexte) override {
        Messages += ATitre + u" : " + ATexte + u"|";
    }
    String Messages;
};

TEST_F(ServiceVerifiables, TheApplicationShowsTheErrorsFoundWhileItLives) {
    TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&a));
    TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&b));
    TSingletonVerifiables::SetServiceActif(true);
    {
        auto application = CreerApplication<TApplicationMessages>();
        TServicesApplication::Invoquer(S_Defaut);
        EXPECT_EQ(application->Messages, u"Erreur Base de données : TServiceVerifiables.Verifier\r\n\r\nDétail "
                                         u":\r\n\r\nTable A incohérente\r\nTable B incohérente|");
    }
    // Gone, it is no longer told.
    a.SetVerificationActive(true);
    TServicesApplication::Invoquer(S_Defaut);
    EXPECT_EQ(a.Verifications, 2);
}

TEST_F(ServiceVerifiables, EachThreadHasItsOwnList) {
    TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&a));
    std::thread autre([&] { TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&b)); });
    autre.join();
    EXPECT_TRUE(TSingletonVerifiables::Invoquer());
    EXPECT_EQ(a.Verifications, 1);
    EXPECT_EQ(b.Verifications, 0);
    // The thread has ended: its list was freed by the run's clean-up, and the calling thread's
    // list is still found.
    EXPECT_FALSE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(&a)));
}

} // namespace
