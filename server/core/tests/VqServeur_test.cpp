#include "server/core/tests/ServeurEssai.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/Rapport.h"
#include "foundation/objects/SynchronisationDifferee.h"
#include "server/core/OrdreIdentifiantConnexion.h"
#include "transport/invocation/NotificationsReseau.h"
#include "transport/orders/ComportementsCS.h"
#include "transport/users/OrdresBaseUtilisateurs.h"

#include <functional>
#include <gtest/gtest.h>

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_SERVICE_NIVEAUX(IServiceEssaiServeur, NAC_Modification, (Lire, NAC_Consultation), (Administrer, NAC_Administration))
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)

using namespace essai_serveur;

namespace {

class LoginServeur : public ServeurEssai {
protected:
    // A modifying call that must be refused, the base (the service's value) left as it was.
    void VerifierEcritureRefusee(TClientServeurEssai& AClient) {
        const size_t appels = Service->Appels.size();
        EXPECT_THROW(AClient.Service()->Ecrire(99), Exception);
        EXPECT_EQ(Service->Valeur, 0u);
        EXPECT_EQ(Service->Appels.size(), appels);
    }
    String NomDe(uint32_t AUtilisateur) {
        TypeUtilisateur u;
        FGestion.Base().Utilisateurs()->LireUtilisateur(AUtilisateur, u);
        return u.Nom;
    }
};

TEST_F(LoginServeur, SuperUserLogsInOverLoopbackAndHisCallRunsUnderHisIdentity) {
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.Identifier(u"SPR", u"secret"), LoginOk);
    ASSERT_EQ(client.Authentifier(), LoginOk);
    const std::vector<int32_t> connexions = ConnexionsServeur();
    ASSERT_EQ(connexions.size(), 1u);
    const TypeClientIP ligne = LigneServeur(connexions[0]);
    for (int32_t sens : {SensEmission, SensReception}) {
        EXPECT_EQ(ligne.InfosFluxDonnees[sens].Format, 2);
        EXPECT_EQ(ligne.InfosFluxDonnees[sens].Cle.EnChaine().size(), 60u);
    }
    EXPECT_EQ(ligne.InfosFluxDonnees[SensEmission].Cle.EnChaine(), ligne.InfosFluxDonnees[SensReception].Cle.EnChaine());

    const auto [statut, raison] = client.Login(DemandeModif);
    EXPECT_EQ(statut, AutoriseModif);
    EXPECT_EQ(raison, LoginOk);

    client.Service()->Ecrire(7);
    EXPECT_EQ(Service->Valeur, 7u);
    ASSERT_EQ(Service->Appels.size(), 1u);
    EXPECT_EQ(Service->Appels[0].IdentConnexion, connexions[0]);
    EXPECT_EQ(Service->Appels[0].IdentUtilisateur, IdentDe(SuperUtilisateur));
    EXPECT_EQ(Service->Appels[0].Statut, AutoriseModif);
    // Afterwards the server works as itself again.
    EXPECT_EQ(FContexte->GetIdentConnexion(), 0);
    EXPECT_EQ(FContexte->GetIdentUtilisateur(), IdentDe(SuperUtilisateur));
    // The logged-in clients hear of the request's start and end.
    EXPECT_TRUE(essaitcp::Attendre([&] { return LigneServeur(connexions[0]).Logue(); }));
}

TEST_F(LoginServeur, EachUserRunsUnderHisOwnAccountAndLevel) {
    TClientServeurEssai& marie = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TClientServeurEssai& paul = NouveauClient();
    ASSERT_EQ(paul.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    TClientServeurEssai& anne = NouveauClient();
    ASSERT_EQ(anne.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);

    marie.Service()->Ecrire(3);
    EXPECT_EQ(paul.Service()->Lire(), 3u);
    EXPECT_THROW(marie.Service()->Administrer(4), Exception);
    anne.Service()->Administrer(5);
    EXPECT_EQ(Service->Valeur, 5u);
    ASSERT_EQ(Service->Appels.size(), 3u);
    EXPECT_EQ(Service->Appels[0].IdentUtilisateur, IdentDe(Modificateur));
    EXPECT_EQ(Service->Appels[1].IdentUtilisateur, IdentDe(Consultant));
    EXPECT_EQ(Service->Appels[1].Statut, AutoriseConsult);
    EXPECT_EQ(Service->Appels[2].IdentUtilisateur, IdentDe(Administrateur));
}

// Every refusal below runs over a connection of its own and leaves the base unchanged.

TEST_F(LoginServeur, OrdersBeforeLogInAreRefused) {
    TClientServeurEssai& client = NouveauClient();
    VerifierEcritureRefusee(client);
    // Identified and enciphered, but not logged in yet.
    ASSERT_EQ(client.Identifier(u"SPR", u"secret"), LoginOk);
    ASSERT_EQ(client.Authentifier(), LoginOk);
    VerifierEcritureRefusee(client);
}

TEST_F(LoginServeur, LogInWithoutTheChallengeIsRefused) {
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.Identifier(u"SPR", u"secret"), LoginOk);
    const auto [statut, raison] = client.Login(DemandeModif);
    EXPECT_EQ(statut, NonAutorise);
    EXPECT_EQ(raison, ConnexionRefusee);
    EXPECT_FALSE(LigneServeur(ConnexionsServeur()[0]).Logue());
    VerifierEcritureRefusee(client);
}

TEST_F(LoginServeur, WrongPasswordIsRefusedAndTheConnectionStaysPlain) {
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.Identifier(u"marie", u"faux"), LoginOk); // the login alone identifies
    EXPECT_EQ(client.Authentifier(), MotDePasseIncorrect);
    EXPECT_EQ(LigneServeur(ConnexionsServeur()[0]).NbEchecsConnexionConsecutifs, 1u);
    EXPECT_EQ(LigneServeur(ConnexionsServeur()[0]).InfosFluxDonnees[SensEmission].Format, 1);
    // A wrong answer to the challenge with the right password fails the same way.
    client.Identifier(u"marie", u"mdp-marie");
    EXPECT_EQ(client.Authentifier(false), MotDePasseIncorrect);
    VerifierEcritureRefusee(client);
    // The right answer then: the failures and the connection's penalty are over, the framing
    // enciphered both ways.
    const TypeClientIP avant = LigneServeur(ConnexionsServeur()[0]);
    EXPECT_EQ(avant.NbEchecsConnexionConsecutifs, 2u);
    EXPECT_TRUE(avant.PointsBlackListageConnexionARecuperer);
    ASSERT_EQ(client.Identifier(u"marie", u"mdp-marie"), LoginOk);
    ASSERT_EQ(client.Authentifier(), 0);
    const TypeClientIP apres = LigneServeur(ConnexionsServeur()[0]);
    EXPECT_EQ(apres.NbEchecsConnexionConsecutifs, 0u);
    EXPECT_FALSE(apres.PointsBlackListageConnexionARecuperer);
    EXPECT_EQ(apres.InfosFluxDonnees[SensEmission].Format, 2);
    EXPECT_EQ(apres.InfosFluxDonnees[SensReception].Format, 2);
    EXPECT_EQ(client.Login(DemandeModif).first, AutoriseModif);
}

// The server keeps keys derived from the accounts' credentials between log-ins: a password or
// login changed in the user base is the one the very next log-in needs.
TEST_F(LoginServeur, ChangedCredentialsAreTheOnesTheNextLogInNeeds) {
    auto changer = [&](void (*AChangement)(TypeUtilisateur&)) {
        TypeUtilisateur u;
        ASSERT_TRUE(FGestion.Base().Utilisateurs()->LireUtilisateur(Modificateur, u));
        AChangement(u);
        FGestion.Base().Utilisateurs()->ModifierArticle(Modificateur, u);
    };
    ASSERT_EQ(NouveauClient().SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    changer([](TypeUtilisateur& u) { u.MotDePasse.DeChaine(u"nouveau"); });
    TClientServeurEssai& ancien = NouveauClient();
    ASSERT_EQ(ancien.Identifier(u"marie", u"mdp-marie"), LoginOk);
    EXPECT_EQ(ancien.Authentifier(), MotDePasseIncorrect);
    EXPECT_EQ(NouveauClient().SeConnecter(u"marie", u"nouveau"), AutoriseModif);
    // The same password set again is enciphered anew: still the one that logs in.
    changer([](TypeUtilisateur& u) { u.MotDePasse.DeChaine(u"nouveau"); });
    EXPECT_EQ(NouveauClient().SeConnecter(u"marie", u"nouveau"), AutoriseModif);
    // A new login: the old one identifies nobody any more.
    changer([](TypeUtilisateur& u) { u.LoginUtilisateur.DeChaine(u"marion"); });
    EXPECT_EQ(NouveauClient().Identifier(u"marie", u"nouveau"), LoginInconnu);
    EXPECT_EQ(NouveauClient().SeConnecter(u"marion", u"nouveau"), AutoriseModif);
    // Changed between the challenge and the log-in: the same login enciphered anew still names
    // the account; another login no longer does.
    auto identifie = [&]() -> TClientServeurEssai& {
        TClientServeurEssai& c = NouveauClient();
        EXPECT_EQ(c.Identifier(u"marion", u"nouveau"), LoginOk);
        EXPECT_EQ(c.Authentifier(), 0);
        return c;
    };
    TClientServeurEssai& meme = identifie();
    changer([](TypeUtilisateur& u) { u.LoginUtilisateur.DeChaine(u"marion"); });
    EXPECT_EQ(meme.Login(DemandeModif).first, AutoriseModif);
    TClientServeurEssai& autre = identifie();
    changer([](TypeUtilisateur& u) { u.LoginUtilisateur.DeChaine(u"marius"); });
    EXPECT_EQ(autre.Login(DemandeModif), (std::pair{NonAutorise, uint8_t(LoginInconnu)}));
}

// The ciphers of the credentials serve one log-in after another (kept, given the next
// account's key): each challenge is answered under its own account's credentials only, whoever
// logged in before, and an answer left unsent keeps nothing for the next connection.
TEST_F(LoginServeur, EachChallengeIsAnsweredUnderItsOwnAccountsCredentialsOnly) {
    struct Cas {
        const char16_t* Login;
        const char16_t* MotDePasse;
        bool Repond; // the challenge answered at all
        uint8_t Attendu;
    };
    const Cas cas[] = {
        {u"marie", u"mdp-marie", true, LoginOk},   {u"paul", u"mdp-marie", true, MotDePasseIncorrect},
        {u"paul", u"mdp-paul", true, LoginOk},     {u"anne", u"mdp-anne", false, LoginOk},
        {u"marie", u"mdp-paul", true, MotDePasseIncorrect}, {u"anne", u"mdp-anne", true, LoginOk},
        {u"SPR", u"secret", true, LoginOk},        {u"marie", u"mdp-marie", true, LoginOk},
        {u"paul", u"mdp-paul", true, LoginOk},
    };
    int pas = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "step " << pas++ << " " << ToUtf8(c.Login));
        TClientServeurEssai& client = NouveauClient();
        ASSERT_EQ(client.Identifier(c.Login, c.MotDePasse), LoginOk);
        if (!c.Repond) continue;
        EXPECT_EQ(client.Authentifier(), c.Attendu);
        if (c.Attendu == LoginOk) {
            EXPECT_NE(client.Login(DemandeConsult).first, NonAutorise);
        }
    }
}

// A connection's identity names its account as the account is when it identifies.
TEST_F(LoginServeur, TheIdentityOfAConnectionNamesItsAccountAsItIsThen) {
    auto changer = [&](const std::function<void(TypeUtilisateur&)>& AChangement) {
        TypeUtilisateur u;
        ASSERT_TRUE(FGestion.Base().Utilisateurs()->LireUtilisateur(Modificateur, u));
        AChangement(u);
        FGestion.Base().Utilisateurs()->ModifierArticle(Modificateur, u);
    };
    auto identite = [&](const char16_t* ALogin) {
        EXPECT_EQ(NouveauClient().SeConnecter(ALogin, u"mdp-marie"), AutoriseModif);
        return LigneServeur(ConnexionsServeur().back()).StrIdentiteClient;
    };
    EXPECT_EQ(identite(u"marie"), u"Marie (marie)");
    EXPECT_EQ(identite(u"marie"), u"Marie (marie)");
    changer([](TypeUtilisateur& u) { u.Prenom = u"Anne"; });
    EXPECT_EQ(identite(u"marie"), u"Marie Anne (marie)");
    changer([](TypeUtilisateur& u) { u.Civilite = u"Mme"; });
    EXPECT_EQ(identite(u"marie"), u"Mme Marie Anne (marie)");
    changer([](TypeUtilisateur& u) { u.Nom = u"Curie"; });
    EXPECT_EQ(identite(u"marie"), u"Mme Curie Anne (marie)");
    changer([](TypeUtilisateur& u) { u.LoginUtilisateur.DeChaine(u"marion"); });
    EXPECT_EQ(identite(u"marion"), u"Mme Curie Anne (marion)");
    changer([](TypeUtilisateur& u) { u.Nom.clear(); });
    EXPECT_EQ(identite(u"marion"), u"marion (marion)");
}

TEST_F(LoginServeur, WrongPasswordsGatherPenaltyPointsUntilTheAddressIsBanned) {
    BlackList->SetLimiteBlackListage(EntiteIP, 300);
    BlackList->SetDelaiSortieBlackList(EntiteIP, 1.0);
    TClientServeurEssai& client = NouveauClient();
    TDateTime delai = 0;
    for (int essai = 0; essai < 2; ++essai) {
        ASSERT_EQ(client.Identifier(u"marie", u"faux"), LoginOk);
        EXPECT_EQ(client.Authentifier(), MotDePasseIncorrect);
        EXPECT_TRUE(BlackList->AutoriserEvenement(u"127.0.0.1", String(), delai));
    }
    client.Identifier(u"marie", u"faux");
    client.Authentifier();
    EXPECT_FALSE(BlackList->AutoriserEvenement(u"127.0.0.1", String(), delai));
    // The banned address is no longer served: what it sends next closes its connection.
    client.EnvoyerMessage(CM_DEMANDER_HOST, TBytes());
    EXPECT_TRUE(essaitcp::Attendre([&] { return ConnexionsServeur().empty(); }));
    EXPECT_EQ(Service->Valeur, 0u);
}

TEST_F(LoginServeur, MalformedBlocksFailWithoutHarm) {
    TClientServeurEssai& client = NouveauClient();
    const int32_t connexion = ConnexionsServeur()[0];
    // An identification whose block is too short to be enciphered: a failure, answered.
    client.EnvoyerMessage(CM_DEMANDER_IDENTIFICATION, TBytes{0, 1, 2, 3, 4});
    ASSERT_TRUE(essaitcp::Attendre([&] { return LigneServeur(connexion).NbEchecsConnexionConsecutifs == 1; }));
    // An authentication of garbage is dropped; the connection stays plain and is still served.
    client.EnvoyerMessage(CM_DEMANDER_AUTHENTIFICATION, TBytes(64, 0xAB));
    EXPECT_EQ(client.Identifier(u"SPR", u"secret"), LoginOk);
    EXPECT_EQ(client.Authentifier(), LoginOk);
    EXPECT_EQ(client.Login(DemandeModif).first, AutoriseModif);
}

TEST_F(LoginServeur, TenFailedIdentificationsAreAllAConnectionGets) {
    TClientServeurEssai& client = NouveauClient();
    const int32_t connexion = ConnexionsServeur()[0];
    for (int i = 0; i < 10; ++i) EXPECT_EQ(client.Identifier(u"inconnu", u"x"), LoginInconnu);
    EXPECT_EQ(LigneServeur(connexion).NbEchecsConnexionConsecutifs, 10u);
    // The eleventh is not examined, even with a right login, and the counter stays.
    EXPECT_EQ(client.Identifier(u"SPR", u"secret"), LoginInconnu);
    EXPECT_EQ(LigneServeur(connexion).NbEchecsConnexionConsecutifs, 10u);
}

// The clients of a school behind its one address identify together when the day starts, far
// more than the cap, each once on its connection: those are not counted. Failures and a
// connection's identifications after its first are.
TEST_F(LoginServeur, IdentificationsOfOneAddressAreCappedPerMinuteBarEachConnectionsFirst) {
    Serveur->LimiteurIdentifications = TLimiteurIdentifications(3);
    TDateTime maintenant = 46000.5;
    static TDateTime* horloge = nullptr;
    horloge = &maintenant;
    Serveur->Horloge = [] { return *horloge; };
    for (int i = 0; i < 8; ++i) EXPECT_EQ(NouveauClient().Identifier(u"marie", u"mdp-marie"), LoginOk) << i;
    TClientServeurEssai& client = NouveauClient();
    EXPECT_EQ(client.Identifier(u"SPR", u"secret"), LoginOk);
    EXPECT_EQ(client.Identifier(u"SPR", u"secret"), LoginOk);
    EXPECT_EQ(client.Identifier(u"inconnu", u"x"), LoginInconnu);
    EXPECT_EQ(client.Identifier(u"SPR", u"secret"), LoginOk);
    // The address is at the cap: a right login is not examined before a minute has passed.
    EXPECT_EQ(client.Identifier(u"SPR", u"secret"), LoginInconnu);
    TClientServeurEssai& voisin = NouveauClient();
    EXPECT_EQ(voisin.Identifier(u"SPR", u"secret"), LoginInconnu);
    maintenant += 1.0 / 1440.0;
    EXPECT_EQ(voisin.Identifier(u"SPR", u"secret"), LoginOk);
}

TEST_F(LoginServeur, LogInStatusesTable) {
    struct TCas {
        const char16_t* Login;
        const char16_t* MotDePasse;
        TypeStatutConnection Demande;
        uint32_t Profil; // 0: the server's; 1: another profile
        TypeStatutConnection Statut;
        uint8_t Raison;
    };
    const TCas cas[] = {
        {u"SPR", u"secret", DemandeModif, 0, AutoriseModif, LoginOk},
        {u"SPR", u"secret", AutoriseModif, 0, NonAutorise, UtilisateurDejaLogue},
        {u"marie", u"mdp-marie", DemandeModif, 0, AutoriseModif, LoginOk},
        {u"marie", u"mdp-marie", DemandeModif, 1, NonAutorise, GroupeInconnu},
        // Profile 0 is the server's profile: a consult-only user asking modification is refused
        // for his group's rights, his password being right.
        {u"paul", u"mdp-paul", DemandeModif, 0, NonAutorise, ConnexionRefusee},
        {u"paul", u"mdp-paul", DemandeAutomatique, 0, AutoriseConsult, LoginOk},
        {u"paul", u"mdp-paul", DemandeConsult, 0, AutoriseConsult, LoginOk},
        // Without an assignment nobody logs in.
        {u"zoe", u"mdp-zoe", DemandeModif, 0, NonAutorise, GroupeInconnu},
        {u"zoe", u"mdp-zoe", DemandeConsult, 0, NonAutorise, GroupeInconnu},
        {u"zoe", u"mdp-zoe", DemandeInvite, 0, NonAutorise, GroupeInconnu},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Login) + " " + std::to_string(int(c.Demande)));
        TClientServeurEssai& client = NouveauClient();
        ASSERT_EQ(client.Identifier(c.Login, c.MotDePasse), LoginOk);
        ASSERT_EQ(client.Authentifier(), LoginOk);
        const uint32_t profil = c.Profil == 0 ? 0 : Serveur->GetIdentProfilServeur() + 1000;
        const auto [statut, raison] = client.Login(c.Demande, profil);
        EXPECT_EQ(int(statut), int(c.Statut));
        EXPECT_EQ(int(raison), int(c.Raison));
        if (!EstLogue(statut)) VerifierEcritureRefusee(client);
    }
}

// The guest status (7): servers and relays identify with the guest key and the login of an
// account that administers the server's profile, and are granted from an address listed for
// their kind; a plain client's own account needs its group; the guest account
// stays pending; the guest login may ask nothing else but a restricted modification.
TEST_F(LoginServeur, GuestStatusTable) {
    TBaseXiUtilisateurs& base = FGestion.Base();
    const uint32_t invite = essai_utilisateurs::AjouterUtilisateur(base, u"INV", u"Invité", false, u"mdp-inv");
    {
        TypeUtilisateur u;
        base.Utilisateurs()->LireUtilisateur(invite, u);
        u.GenreUtilisateur = GU_Invite;
        base.Utilisateurs()->ModifierArticle(invite, u);
    }
    constexpr auto Aucune = ParametreSecuriteClientServeur_Aucune;
    struct TCas {
        TypeGenreProcess Genre;
        TypeParametreSecuriteClientServeur Liste; // the kind 127.0.0.1 is listed for
        const char16_t* Login;
        const char16_t* MotDePasse;
        bool CleInvite;
        TypeStatutConnection Demande;
        TypeStatutConnection Statut;
        uint8_t Raison;
    };
    const TCas cas[] = {
        {GP_Relais, ParametreSecuriteClientServeur_AdresseRelais, u"anne", u"mdp-anne", true, DemandeInvite,
         AutoriseModif, LoginOk},
        {GP_Serveur, ParametreSecuriteClientServeur_AdresseServeur, u"anne", u"mdp-anne", true, DemandeInvite,
         AutoriseModif, LoginOk},
        // The guest login asks only for the guest or the restricted status.
        {GP_Relais, ParametreSecuriteClientServeur_AdresseRelais, u"anne", u"mdp-anne", true, DemandeModif,
         NonAutorise, MotDePasseIncorrect},
        // Listed for another kind: the relay is not served at all.
        {GP_Relais, ParametreSecuriteClientServeur_AdresseServeur, u"anne", u"mdp-anne", true, DemandeInvite,
         NonAutorise, 0xFF},
        {GP_Client, Aucune, u"marie", u"mdp-marie", false, DemandeInvite, AutoriseModif, LoginOk},
        // A consultation group: refused for its rights, not its password.
        {GP_Client, Aucune, u"paul", u"mdp-paul", false, DemandeInvite, NonAutorise, ConnexionRefusee},
        {GP_Client, Aucune, u"INV", u"mdp-inv", false, DemandeInvite, DemandeInvite, LoginOk},
        {GP_Client, Aucune, u"INV", u"mdp-inv", false, DemandeModif, NonAutorise, MotDePasseIncorrect},
        {GP_Client, Aucune, u"INV", u"mdp-inv", false, DemandeModifRestreinte, NonAutorise, GroupeInconnu},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Login) + " " + std::to_string(int(c.Genre)) + " " + std::to_string(int(c.Demande)));
        BlackList->EffacerIP();
        if (c.Liste != Aucune) BlackList->AutorisationIP(u"127.0.0.1", c.Liste);
        Clients.clear();
        ASSERT_TRUE(essaitcp::Attendre([&] { return ConnexionsServeur().empty(); }));
        TClientServeurEssai& client = NouveauClient(c.Genre);
        if (c.Raison == 0xFF) {
            EXPECT_TRUE(essaitcp::Attendre([&] { return ConnexionsServeur().empty(); }));
            continue;
        }
        ASSERT_EQ(client.Identifier(c.Login, c.MotDePasse, c.CleInvite), LoginOk);
        ASSERT_EQ(client.Authentifier(), LoginOk);
        const auto [statut, raison] = client.Login(c.Demande);
        EXPECT_EQ(int(statut), int(c.Statut));
        EXPECT_EQ(int(raison), int(c.Raison));
        const TypeClientIP ligne = LigneServeur(ConnexionsServeur()[0]);
        EXPECT_EQ(int(ligne.Statut), int(c.Statut));
        if (c.Genre == GP_Relais && EstLogue(statut)) {
            EXPECT_EQ(ligne.GenreBaseDemandee, GBD_BasePubliee);
        }
        if (!EstLogue(statut)) VerifierEcritureRefusee(client);
    }
}

TEST_F(LoginServeur, ModifyingCallAsConsultOnlyUserIsRefused) {
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    EXPECT_EQ(client.Service()->Lire(), 0u);
    VerifierEcritureRefusee(client);
    EXPECT_THROW(client.Service()->Administrer(1), Exception);
    EXPECT_EQ(Service->Valeur, 0u);
}

TEST_F(LoginServeur, ServerOnlyOrdersFromAClientAreRefused) {
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TypeUtilisateur marie;
    FGestion.Base().Utilisateurs()->LireUtilisateur(Modificateur, marie);
    marie.Nom = u"Pirate";
    TOrdreModificationUtilisateur modification(nullptr, marie.Ident, GM_Modification, marie);
    EXPECT_FALSE(client.EnvoyerOrdre(modification));
    EXPECT_EQ(NomDe(Modificateur), u"Marie");

    TNotifierChangementModeExclusif notification;
    notification.GenreChangement = GCME_Serveur;
    notification.ModeExclusif = true;
    EXPECT_FALSE(client.EnvoyerOrdre(notification));
    EXPECT_FALSE(Etat->EstModeExclusif());
}

TEST_F(LoginServeur, OnlyAnAdministratorFetchesTheWholeUserBase) {
    struct {
        const char16_t* Login;
        const char16_t* MotDePasse;
        bool Entiere;
    } cas[] = {{u"marie", u"mdp-marie", false}, {u"anne", u"mdp-anne", true}, {u"SPR", u"secret", true}};
    for (const auto& c : cas) {
        TClientServeurEssai& client = NouveauClient();
        ASSERT_EQ(client.SeConnecter(c.Login, c.MotDePasse), AutoriseModif) << ToUtf8(c.Login);
        TCommandeRecupererBaseUtilisateurs profils(nullptr, true);
        EXPECT_TRUE(client.EnvoyerOrdre(profils)) << ToUtf8(c.Login);
        TCommandeRecupererBaseUtilisateurs entiere(nullptr, false);
        EXPECT_EQ(client.EnvoyerOrdre(entiere), c.Entiere) << ToUtf8(c.Login);
    }
}

TEST_F(LoginServeur, APacketNamingAnotherConnectionIsRefused) {
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    const int32_t autre = ConnexionsServeur()[0];
    // Another socket speaks in the logged-in connection's name.
    essaitcp::TClientEssai intrus(Serveur->CommunicationTcp()->GetPortNum());
    ASSERT_TRUE(essaitcp::Attendre([&] { return intrus.Connecte() && ConnexionsServeur().size() == 2; }));
    intrus.Envoyer(essaitcp::Trame(CM_ENVOYER_OrdreReseau,
                                   essaitcp::MessageOrdre(u"TDemanderModeExclusif", TBytes(5, 0), 0, 1), autre));
    TypeCompteursConnexionsProfil compteurs;
    Serveur->CompterConnexionsProfil(compteurs);
    essaitcp::Traiter(10);
    EXPECT_FALSE(Etat->EstModeExclusif());
    EXPECT_EQ(Service->Appels.size(), 0u);
    EXPECT_TRUE(LigneServeur(autre).Logue());
    EXPECT_EQ(compteurs[9], 1u); // the super user, once
}

TEST_F(LoginServeur, SelfDeclaredRelayFromAnUnlistedAddressIsDisconnected) {
    TClientServeurEssai relais(Serveur->CommunicationTcp()->GetPortNum(), GP_Relais);
    EXPECT_TRUE(essaitcp::Attendre([&] { return ConnexionsServeur().empty(); }));

    // Listed for relays, the same address is served.
    BlackList->AutorisationIP(u"127.0.0.1", ParametreSecuriteClientServeur_AdresseRelais);
    TClientServeurEssai admis(Serveur->CommunicationTcp()->GetPortNum(), GP_Relais);
    essaitcp::Traiter(10);
    ASSERT_EQ(ConnexionsServeur().size(), 1u);
    EXPECT_EQ(LigneServeur(ConnexionsServeur()[0]).GenreClient, GP_Relais);
}

TEST_F(LoginServeur, CancelledLogInGoesBackToPlainFramingAndNobody) {
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    const int32_t connexion = ConnexionsServeur()[0];
    client.EnvoyerMessage(CM_ANNULER_LOGIN, {});
    ASSERT_TRUE(essaitcp::Attendre([&] { return !LigneServeur(connexion).Logue(); }));
    const TypeClientIP ligne = LigneServeur(connexion);
    EXPECT_EQ(ligne.InfosFluxDonnees[SensEmission].Format, 1);
    EXPECT_EQ(ligne.InfosFluxDonnees[SensReception].Format, 1);
    EXPECT_FALSE(Serveur->EstAuthentifiee(connexion));
}

TEST_F(LoginServeur, AClientLearnsTheIdentifierOfItsConnection) {
    TClientServeurEssai& premier = NouveauClient();
    ASSERT_EQ(premier.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TClientServeurEssai& second = NouveauClient();
    ASSERT_EQ(second.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TOrdreIdentifiantConnexion ordre;
    ASSERT_TRUE(second.EnvoyerOrdre(ordre));
    EXPECT_EQ(int32_t(ordre.GetIdentifiantConnexion()), ConnexionsServeur()[1]);
}

TEST_F(LoginServeur, LocalPortsGoBackToTheFirstGiven) {
    TVqServeur serveur(nullptr, nullptr);
    serveur.SetPortLocalTCP(u"49500");
    serveur.SetPortLocalTCP(u"49600");
    EXPECT_EQ(serveur.GetPortLocalTCP(), u"49600");
    serveur.ReinitialiserPorts();
    EXPECT_EQ(serveur.GetPortLocalTCP(), u"49500");
}

} // namespace

// A call whose commit left its wait for the disk owed: its reply leaves only once the wait is
// done. A disk that refuses is the call's answer, nobody else hears what the call sent, and the
// server stops.
TEST_F(LoginServeur, AReplyLeavesOnlyAfterTheDiskWaitItsCallLeftOwed) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(autre.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    // The call tells every logged-in client, as a commit's broadcast does, and leaves a wait owed.
    int attentes = 0;
    std::function<void()> attente = [&] { ++attentes; };
    Service->PendantEcriture = [&] {
        TNotificationsReseau diffusion(Serveur->GestionnaireInterlocuteurs->GetInterlocuteur(InterlocuteurServiceEssai).get());
        ComPtr<IResultat> resultat;
        diffusion.Envoyer(&TComportementAsynchrone::ClassInfo, EnvoiATousLesLogues, resultat);
        ASSERT_TRUE(SynchronisationDifferable());
        DifererSynchronisation(attente);
    };
    auteur.Service()->Ecrire(3);
    EXPECT_EQ(attentes, 1);
    EXPECT_TRUE(essaitcp::Attendre([&] { return autre.Point.Nombre(u"TNotificationsReseau") == 1; }));

    attente = [] { throw EExceptionArretServeurNecessaire(NouvelleErreur(u"disque refusé").get()); };
    EXPECT_EQ(MessageDuRefus([&] { auteur.Service()->Ecrire(4); }), u"disque refusé");
    EXPECT_TRUE(essaitcp::Attendre([&] { return !Serveur->TcpActif(); }));
    essaitcp::Traiter(50);
    EXPECT_EQ(autre.Point.Nombre(u"TNotificationsReseau"), 1u);
}
