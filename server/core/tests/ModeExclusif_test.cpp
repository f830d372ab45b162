#include "server/core/tests/ServeurEssai.h"

#include "foundation/serialisation/tests/Octets.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/orders/tests/OctetsOrdres.h"

#include <gtest/gtest.h>

#include <functional>

using namespace essai_serveur;

namespace {

class ModeExclusifServeur : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        Serveur->GetGestionnaireInvocateursMultiples()->Creer<TEvenementChangementModeExclusif>().Ajouter(
            Methode<&ModeExclusifServeur::Changement>(this));
    }
    void TearDown() override {
        Serveur->GetGestionnaireInvocateursMultiples()->Creer<TEvenementChangementModeExclusif>().Enlever(
            Methode<&ModeExclusifServeur::Changement>(this));
        ServeurEssai::TearDown();
    }
    void Changement(bool AValeur, uint8_t AGenre, int32_t, uint8_t, bool, int32_t AIdentConnexion) {
        Changements.push_back({AValeur, AGenre, AIdentConnexion});
    }
    bool Demander(TClientServeurEssai& AClient) {
        TDemanderModeExclusif demande(nullptr, 1);
        EXPECT_TRUE(AClient.EnvoyerOrdre(demande));
        return demande.Accepte;
    }
    bool Liberer(TClientServeurEssai& AClient, bool AMaintenirVerrou = false) {
        TLibererModeExclusif liberation(nullptr, AMaintenirVerrou, 1);
        EXPECT_TRUE(AClient.EnvoyerOrdre(liberation));
        return liberation.Libere;
    }
    // The server's connection of the n-th client logged in (connections are numbered in order).
    int32_t Connexion(size_t ARang) { return ConnexionsServeur()[ARang]; }

    struct TChangement {
        bool Valeur;
        uint8_t Genre;
        int32_t IdentConnexion;
        bool operator==(const TChangement&) const = default;
    };
    std::vector<TChangement> Changements;
};

TEST_F(ModeExclusifServeur, TakenRefusedToASecondConnectionAndReleased) {
    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(autre.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    EXPECT_TRUE(Demander(detenteur));
    EXPECT_TRUE(Etat->EstModeExclusif());
    EXPECT_TRUE(Etat->EstDetenteur(Connexion(0)));
    EXPECT_EQ(Etat->GetDetenteur(), Connexion(0));
    EXPECT_EQ(Changements, (std::vector<TChangement>{{true, GCME_Connexion, Connexion(0)}, {true, GCME_Serveur, 0}}));
    // The holder is told of its change, then every logged-in client of the global flag.
    EXPECT_TRUE(essaitcp::Attendre([&] {
        return detenteur.Point.Nombre(u"TNotifierChangementModeExclusif") == 2 &&
               autre.Point.Nombre(u"TNotifierChangementModeExclusif") == 1;
    }));

    EXPECT_FALSE(Demander(autre));
    // A modifying call of the other connection is refused; the holder's passes.
    EXPECT_THROW(autre.Service()->Ecrire(9), Exception);
    EXPECT_EQ(Service->Valeur, 0u);
    EXPECT_EQ(autre.Service()->Lire(), 0u);
    detenteur.Service()->Ecrire(4);
    EXPECT_EQ(Service->Valeur, 4u);

    EXPECT_FALSE(Liberer(autre));
    EXPECT_TRUE(Liberer(detenteur));
    EXPECT_FALSE(Etat->EstModeExclusif());
    EXPECT_FALSE(Etat->EstVerrouille());
    autre.Service()->Ecrire(5);
    EXPECT_EQ(Service->Valeur, 5u);
    // Released without keeping the locks, the mode can be taken again, by anyone.
    EXPECT_TRUE(Demander(autre));
    EXPECT_TRUE(Etat->EstDetenteur(Connexion(1)));
}

TEST_F(ModeExclusifServeur, ReleasedWhenItsHolderDisconnects) {
    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(autre.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_TRUE(Demander(detenteur));
    Changements.clear();

    Clients.erase(Clients.begin());
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Etat->EstModeExclusif(); }));
    EXPECT_EQ(Changements, (std::vector<TChangement>{{false, GCME_Serveur, 0}}));
    EXPECT_TRUE(essaitcp::Attendre([&] { return autre.Point.Nombre(u"TNotifierChangementModeExclusif") == 2; }));
    autre.Service()->Ecrire(6);
    EXPECT_EQ(Service->Valeur, 6u);
}

// The administrator takes the holder's rights away while it works alone: the mode may no longer
// be its, and it could not release it (a release asks for a modifying status), so the mode ends
// at once and the others work again.
TEST_F(ModeExclusifServeur, AHolderWhoseRightsAreWithdrawnLosesTheMode) {
    using namespace essai_utilisateurs;
    TBaseXiUtilisateurs& base = FGestion.Base();
    struct TCas {
        const char* Libelle;
        std::function<void(uint32_t AGroupe, uint32_t AAffectation)> Retirer;
    };
    const TCas cas[] = {
        {"its group lowered to consultation",
         [&](uint32_t AGroupe, uint32_t) {
             TypeGroupeUtilisateurs g;
             base.Groupes()->LireArticle(AGroupe, g);
             g.Autorisations = GA_Consult;
             base.Groupes()->ModifierArticle(AGroupe, g);
             NotifiersChangementGroupesUtilisateurs().Notifier(GM_Modification, g.Ident, base.Groupes());
         }},
        {"its assignment to the profile removed",
         [&](uint32_t, uint32_t AAffectation) {
             const uint32_t ident = base.Affectations()->IdentDeNumero(AAffectation);
             base.Affectations()->Supprimer(AAffectation);
             NotifiersChangementAffectationsUtilisateurs().Notifier(GM_Suppression, ident, base.Affectations());
         }},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String login = u"redacteur" + String(1, char16_t(u'0' + (&c - cas)));
        const uint32_t groupe = AjouterGroupe(base, login, GA_Modif);
        const uint32_t compte = AjouterUtilisateur(base, login, login, false, u"mdp");
        const uint32_t affectation = Affecter(base, compte, groupe, Profil);
        TClientServeurEssai& detenteur = NouveauClient();
        ASSERT_EQ(detenteur.SeConnecter(login, u"mdp"), AutoriseModif);
        TClientServeurEssai& autre = NouveauClient();
        ASSERT_EQ(autre.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_TRUE(Demander(detenteur));
        // Logging in again for modification, it keeps the mode.
        ASSERT_EQ(detenteur.Login(DemandeModif).first, AutoriseModif);
        ASSERT_TRUE(Etat->EstDetenteur(Connexion(0)));
        Changements.clear();

        c.Retirer(groupe, affectation);
        EXPECT_FALSE(Etat->EstModeExclusif());
        EXPECT_EQ(Changements, (std::vector<TChangement>{{false, GCME_Serveur, 0}})) << "every client is told";
        EXPECT_EQ(ToUtf8(MessageDuRefus([&] { autre.Service()->Ecrire(7); })), "");
        EXPECT_EQ(Service->Valeur, 7u);
        EXPECT_TRUE(Demander(autre)) << "the mode is free to take";
        EXPECT_TRUE(Liberer(autre));
        Clients.clear();
        ASSERT_TRUE(essaitcp::Attendre([&] { return ConnexionsServeur().empty(); }));
        Service->Valeur = 0;
    }
}

TEST_F(ModeExclusifServeur, ConsultingConnectionIsRefusedAndLateLogInIsTold) {
    TClientServeurEssai& consultant = NouveauClient();
    ASSERT_EQ(consultant.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    EXPECT_FALSE(Demander(consultant));
    EXPECT_FALSE(Etat->EstModeExclusif());

    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    ASSERT_TRUE(Demander(detenteur));
    TClientServeurEssai& tardif = NouveauClient();
    ASSERT_EQ(tardif.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    EXPECT_TRUE(essaitcp::Attendre([&] { return tardif.Point.Nombre(u"TNotifierChangementModeExclusif") == 1; }));
}

TEST_F(ModeExclusifServeur, ReleaseKeepingTheLockLocksEveryEligibleClientButTheFormerHolder) {
    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(autre.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    // Locks concern the clients that asked for the published base.
    for (int32_t c : ConnexionsServeur()) Serveur->GestionGenreBaseDemandee(c, GBD_BasePubliee, String());
    ASSERT_TRUE(Demander(detenteur));
    EXPECT_TRUE(Liberer(detenteur, true));
    EXPECT_FALSE(Etat->EstModeExclusif());
    EXPECT_FALSE(Etat->EstVerrouilleConnexion(Connexion(0)));
    EXPECT_TRUE(Etat->EstVerrouilleConnexion(Connexion(1)));
    EXPECT_TRUE(Etat->EstVerrouille());
    EXPECT_TRUE(Etat->GetMaintenirVerrou());
    // While locked, the mode is not taken again.
    EXPECT_FALSE(Demander(autre));
}

// The only connection left locked is no longer logged in (its assignment removed): the lock
// falls, and the mode may be taken again.
TEST_F(ModeExclusifServeur, TheLockOfAConnectionNoLongerLoggedInFalls) {
    using namespace essai_utilisateurs;
    TBaseXiUtilisateurs& base = FGestion.Base();
    const uint32_t groupe = AjouterGroupe(base, u"Rédaction", GA_Modif);
    const uint32_t affectation =
        Affecter(base, AjouterUtilisateur(base, u"redacteur", u"Rédacteur", false, u"mdp"), groupe, Profil);
    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TClientServeurEssai& verrouille = NouveauClient();
    ASSERT_EQ(verrouille.SeConnecter(u"redacteur", u"mdp"), AutoriseModif);
    for (int32_t c : ConnexionsServeur()) Serveur->GestionGenreBaseDemandee(c, GBD_BasePubliee, String());
    ASSERT_TRUE(Demander(detenteur));
    ASSERT_TRUE(Liberer(detenteur, true));
    ASSERT_TRUE(Etat->EstVerrouille());
    ASSERT_FALSE(Demander(detenteur));

    const uint32_t ident = base.Affectations()->IdentDeNumero(affectation);
    base.Affectations()->Supprimer(affectation);
    NotifiersChangementAffectationsUtilisateurs().Notifier(GM_Suppression, ident, base.Affectations());
    EXPECT_EQ(LigneServeur(Connexion(1)).Statut, NonAutorise);
    EXPECT_FALSE(Etat->EstVerrouille());
    EXPECT_TRUE(Demander(detenteur));
}

TEST_F(ModeExclusifServeur, OrderFilterByFlagWord) {
    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(autre.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    struct TCas {
        int32_t Drapeaux;
        bool Detenteur, Autre;
    };
    const TCas cas[] = {{0x0, true, true}, {0x1, false, false}, {0x5, false, true}, {0x9, true, false}, {0xD, true, true}};
    for (const TCas& c : cas) {
        EXPECT_TRUE(Etat->OrdreAutorise(Connexion(0), u"", c.Drapeaux, 0));
        EXPECT_TRUE(Etat->OrdreAutorise(Connexion(1), u"", c.Drapeaux, 0));
    }
    ASSERT_TRUE(Demander(detenteur));
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Drapeaux);
        EXPECT_EQ(Etat->OrdreAutorise(Connexion(0), u"", c.Drapeaux, 0), c.Detenteur);
        EXPECT_EQ(Etat->OrdreAutorise(Connexion(1), u"", c.Drapeaux, 0), c.Autre);
    }
}

TEST(OrdresModeExclusif, BytesOfTheFourOrders) {
    TNotifierChangementModeExclusif notification;
    notification.GenreChangement = GCME_Connexion;
    notification.IdentConnexion = 7;
    notification.ModeExclusif = true;
    notification.MaintenirVerrou = false;
    notification.GenreBase = 1;
    notification.Detenteur = 7;
    const TBytes octets = EcrireObjet(&notification, &TFSModeRequete::ClassInfo);
    const TBytes fin = Hex("03 00 00 00 07 00 00 00 01 00 01 00 00 00 07 00 00 00");
    ASSERT_GE(octets.size(), fin.size());
    EXPECT_EQ(TBytes(octets.end() - std::ptrdiff_t(fin.size()), octets.end()), fin);

    std::unique_ptr<TObject> relu(LireObjet(octets, &TFSModeRequete::ClassInfo));
    auto* lu = dynamic_cast<TNotifierChangementModeExclusif*>(relu.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Detenteur, 7);
    EXPECT_TRUE(lu->ModeExclusif);

    TLibererModeExclusif liberation(nullptr, true, 2);
    const TBytes l = EcrireObjet(&liberation, &TFSModeRequete::ClassInfo);
    EXPECT_EQ(TBytes(l.end() - 5, l.end()), Hex("01 02 00 00 00"));
    TNotifierChangementVerrouModeExclusif verrou;
    verrou.GenreChangement = GCME_Serveur;
    verrou.IdentConnexion = 0;
    verrou.Verrou = true;
    const TBytes v = EcrireObjet(&verrou, &TFSModeRequete::ClassInfo);
    EXPECT_EQ(TBytes(v.end() - 9, v.end()), Hex("02 00 00 00 00 00 00 00 01"));
}

TEST(OrdresModeExclusif, WithoutStateTheOrdersRaise) {
    TDemanderModeExclusif demande;
    ComPtr<IResultat> resultat;
    try {
        demande.Traiter(resultat);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), SPasDeGestionnaireModeExclusif);
    }
}

// A holder behind a relay goes with the relay, which tells no removal of the connections it
// carried: the mode is released all the same.
TEST_F(ModeExclusifServeur, AHolderBehindARelayThatLeavesReleasesTheMode) {
    TCommunicationTcpServeur* tcp = Serveur->CommunicationTcp();
    auto ajouter = [&](int32_t AIdent, int32_t AParent, TypeGenreProcess AGenre) {
        TypeClientIP c;
        c.IdentConnexion = AIdent;
        c.IdentConnexionParent = AParent;
        c.GenreClient = AGenre;
        c.Statut = AutoriseModif;
        const uint32_t numero = tcp->TableClientConnecte()->Inserer(&c);
        tcp->NotifierChangementClientsConnectes(0, GCCC_Creation, AIdent);
        return numero;
    };
    const uint32_t relais = ajouter(9001, 9001, GP_Relais);
    ajouter(9002, 9001, GP_Client);
    ASSERT_TRUE(Etat->ChangerModeExclusif(true, GCME_Connexion, 9002));
    EXPECT_TRUE(Etat->EstModeExclusif());
    tcp->ClientNumeroDeconnecte(relais, true);
    EXPECT_FALSE(Etat->EstModeExclusif());
    EXPECT_FALSE(Etat->EstDetenteur(9002));
}

} // namespace
