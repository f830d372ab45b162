#include "server/core/tests/ServeurEssai.h"
#include "server/userbase/ServiceEtatProfilServeur.h"

#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

// The server's profile loaded from one client's machine, then changed from there or elsewhere.
class EtatProfilServeur : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(Serveur.get()));
        Etat = TServiceInvocable::Creer<TServiceEtatProfilServeur>(&ListeUtilisateurs, &FGestion.Base());
        Hote = &NouveauClient();
        ASSERT_EQ(Hote->SeConnecter(u"SPR", u"secret"), AutoriseModif);
        Autre = &NouveauClient();
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
        ServeurEssai::TearDown();
    }
    // A call as a client of that connection makes it.
    template <class F>
    void Depuis(size_t ARang, F AAppel) {
        const TypeClientIP c = LigneServeur(ConnexionsServeur()[ARang]);
        const TPorteeUtilisateurConnecte portee(c.IdentConnexion, 0, 0, c.Statut, 0, c.IdentUtilisateur, 0);
        AAppel();
    }
    TypeProfilServeur LireProfil() {
        TypeProfilServeur p;
        FGestion.Base().Profils()->LireProfilServeur(Profil, p);
        return p;
    }

    TListeProxiesServicesInvocables ListeUtilisateurs;
    TServiceEtatProfilServeur* Etat = nullptr;
    TClientServeurEssai* Hote = nullptr;
    TClientServeurEssai* Autre = nullptr;
};

TEST_F(EtatProfilServeur, OnlyTheHostChangesALoadedProfile) {
    const int32_t hote = ConnexionsServeur()[0];
    const int32_t autre = ConnexionsServeur()[1];
    Depuis(0, [&] { Etat->ModifierPlanningCharge(Profil, hote, true, u"poste-hote"); });
    EXPECT_TRUE(LireProfil().Charge);
    EXPECT_EQ(LireProfil().PosteHote, u"poste-hote");

    // Another connection, even naming the host's, is not the host (both on this machine, but
    // their ports differ).
    Depuis(1, [&] { EXPECT_THROW(Etat->ModifierBaseAssociee(Profil, hote, u"base.tlx", false), Exception); });
    Depuis(1, [&] { EXPECT_THROW(Etat->ModifierPlanningEnService(Profil, autre, true), Exception); });
    Depuis(1, [&] {
        EXPECT_THROW(Etat->ModifierPlanningCharge(Profil, IdentConnexionServeurLui, false, u""), Exception);
    });
    EXPECT_TRUE(LireProfil().Charge);
    EXPECT_EQ(LireProfil().BaseAssociee, u"");

    Depuis(0, [&] { Etat->ModifierBaseAssociee(Profil, 0, u"base.tlx", false); });
    Depuis(0, [&] { Etat->ModifierPlanningEnService(Profil, 0, true); });
    EXPECT_EQ(LireProfil().BaseAssociee, u"base.tlx");
    EXPECT_TRUE(LireProfil().EnService);
    EXPECT_NE(LireProfil().HeureActivation, 0.0);

    // The server itself unloads it; the profile leaves service with it.
    Etat->ModifierPlanningCharge(Profil, IdentConnexionServeurLui, false, u"");
    EXPECT_FALSE(LireProfil().Charge);
    EXPECT_FALSE(LireProfil().EnService);
}

TEST_F(EtatProfilServeur, UnknownSenderAndUnloadedProfile) {
    EXPECT_THROW(Etat->ModifierPlanningEnService(Profil, 999, true), Exception);
    try {
        Etat->ModifierBaseAssociee(Profil, 999, u"autre.tlx", false);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Impossible de modifier la base associée sans avoir chargé le planning !");
    }
    // A planning copy needs neither.
    Etat->ModifierBaseAssociee(Profil, 999, u"copie.tlx", true);
    EXPECT_EQ(LireProfil().BaseAssociee, u"copie.tlx");
}

} // namespace
