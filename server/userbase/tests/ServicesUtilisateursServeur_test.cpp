#include "platform/tests/PlafondFichiers.h"
#include "server/core/tests/ServeurEssai.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "users/tests/FichierUtilisateursEssai.h"

#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

// The user base's services behind the server's interlocutor 8, over real connections.
class ServicesUtilisateursServeur : public ServeurEssai {
protected:
    static constexpr int32_t InterlocuteurBaseUtilisateurs = 8;
    void SetUp() override {
        ServeurEssai::SetUp();
        Liste = std::make_unique<TProxiesServicesLocauxUTI>(&FGestion.Base());
        Serveur->GestionnaireInterlocuteurs->Ajouter(
            {InterlocuteurBaseUtilisateurs},
            ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(InterlocuteurBaseUtilisateurs,
                                                                  static_cast<ICommuniquantReseau*>(Serveur.get()),
                                                                  Liste.get()))
                .get());
    }
    void TearDown() override {
        Clients.clear();
        Liste.reset();
        ServeurEssai::TearDown();
    }
    // Another list of the user base's services, published on another interlocutor.
    void Publier(int32_t AInterlocuteur, TListeProxiesServicesInvocables* AListe) {
        Serveur->GestionnaireInterlocuteurs->Ajouter(
            {AInterlocuteur},
            ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(AInterlocuteur,
                                                                  static_cast<ICommuniquantReseau*>(Serveur.get()), AListe))
                .get());
    }
    template <class I>
    ComPtr<I> ServiceDe(TClientServeurEssai& AClient, int32_t AInterlocuteur = InterlocuteurBaseUtilisateurs) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(AInterlocuteur, &AClient.Point, GenreCommunicationTcp, AClient.Connexion,
                                       interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(I::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
        Proxies.push_back(proxy);
        return Supports<I>(proxy);
    }
    ComPtr<IServiceUtilisateur> ServiceUtilisateur(TClientServeurEssai& AClient) {
        return ServiceDe<IServiceUtilisateur>(AClient);
    }
    TypeGenreAutorisation NiveauDe(uint32_t AGroupe) {
        TypeGroupeUtilisateurs g;
        FGestion.Base().Groupes()->LireGroupeUtilisateurs(AGroupe, g);
        return g.Autorisations;
    }
    String NomDe(uint32_t AUtilisateur) {
        TypeUtilisateur u;
        FGestion.Base().Utilisateurs()->LireUtilisateur(AUtilisateur, u);
        return u.Nom;
    }

    std::unique_ptr<TProxiesServicesLocauxUTI> Liste;
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
};

TEST_F(ServicesUtilisateursServeur, OnlyAnAdministratorChangesTheUserBaseAndEveryLoggedClientHearsOfIt) {
    TClientServeurEssai& marie = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TClientServeurEssai& anne = NouveauClient();
    ASSERT_EQ(anne.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);

    EXPECT_THROW(ServiceUtilisateur(marie)->ModifierNom(Consultant, u"Pirate"), Exception);
    EXPECT_EQ(NomDe(Consultant), u"Paul");

    ServiceUtilisateur(anne)->ModifierNom(Consultant, u"Paul B.");
    EXPECT_EQ(NomDe(Consultant), u"Paul B.");
    EXPECT_TRUE(essaitcp::Attendre([&] {
        return marie.Point.Nombre(u"TOrdreModificationUtilisateur") == 1 &&
               anne.Point.Nombre(u"TOrdreModificationUtilisateur") == 1;
    }));
}

// The administrators' group keeps its level: lowered, it would take administration from
// every account, the super user's too (his log-in takes the group's level), and nobody could
// raise it again. No other group becomes a second one: its members would administer without
// ever having been allowed to.
TEST_F(ServicesUtilisateursServeur, TheAdministratorsGroupKeepsItsLevelAndStaysTheOnlyOne) {
    TClientServeurEssai& anne = NouveauClient();
    ASSERT_EQ(anne.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGroupeUtilisateurs> groupes = ServiceDe<IServiceGroupeUtilisateurs>(anne);
    const uint32_t admin = FGestion.Base().Groupes()->NumeroSuperGroupe;

    for (TypeGenreAutorisation niveau : {GA_Consult, GA_Modif, GA_ModifRestreinte}) {
        EXPECT_THROW(groupes->ModifierAutorisations(admin, niveau), Exception) << int(niveau);
        EXPECT_EQ(NiveauDe(admin), GA_Admin) << int(niveau);
    }
    groupes->ModifierAutorisations(admin, GA_Admin);
    EXPECT_EQ(NiveauDe(admin), GA_Admin);

    EXPECT_EQ(MessageDuRefus([&] { groupes->ModifierAutorisations(GroupeModification, GA_Admin); }),
              services_utilisateurs_messages::SGroupeAdminExiste);
    EXPECT_EQ(NiveauDe(GroupeModification), GA_Modif);
    groupes->ModifierAutorisations(GroupeModification, GA_Consult);
    EXPECT_EQ(NiveauDe(GroupeModification), GA_Consult);

    TClientServeurEssai& spr = NouveauClient();
    EXPECT_EQ(spr.SeConnecter(u"SPR", u"secret"), AutoriseModif);
}

// A log-in tells accounts apart by their logins' letters without case or accents, every letter
// outside the Latin ones counting as one same sign: a second login that only differs there
// would make both accounts unknown at their identification, so it is refused.
TEST_F(ServicesUtilisateursServeur, ALoginTheLogInCannotTellFromAnothersIsRefused) {
    using namespace essai_utilisateurs;
    const uint32_t ivan = AjouterUtilisateur(FGestion.Base(), u"иван", u"Иванов", false, u"мой пароль");
    Affecter(FGestion.Base(), ivan, GroupeModification, Profil);
    TClientServeurEssai& anne = NouveauClient();
    ASSERT_EQ(anne.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceUtilisateur> utilisateurs = ServiceUtilisateur(anne);
    auto login = [](const char16_t* ATexte) {
        TypeLoginChiffre l;
        l.DeChaine(ATexte);
        return l;
    };

    AjouterUtilisateur(FGestion.Base(), u"Élodie", u"Martin");
    uint32_t cree = 0;
    using services_utilisateurs_messages::SLoginIndistinct;
    // Another script's word of the same length, or a Latin one that only differs by its accents
    // (which the administration window's search for an existing login lets through).
    for (const char16_t* texte : {u"петр", u"elodie"}) {
        EXPECT_EQ(MessageDuRefus([&] { utilisateurs->Creer(u"", u"Petrov", u"", login(texte), GU_Standard, cree); }),
                  SLoginIndistinct)
            << ToUtf8(texte);
        EXPECT_EQ(MessageDuRefus([&] { utilisateurs->ModifierLogin(Modificateur, login(texte)); }), SLoginIndistinct)
            << ToUtf8(texte);
    }
    EXPECT_EQ(MessageDuRefus([&] { utilisateurs->ModifierLogin(Modificateur, login(u" ПЁТР ")); }), SLoginIndistinct);
    TypeUtilisateur marie;
    FGestion.Base().Utilisateurs()->LireUtilisateur(Modificateur, marie);
    EXPECT_EQ(marie.LoginUtilisateur.EnChaine(), u"marie");

    // Told apart by a Latin letter or a digit; and an account keeps its own login.
    utilisateurs->Creer(u"", u"Петрова", u"", login(u"петр2"), GU_Standard, cree);
    EXPECT_NE(cree, 0u);
    utilisateurs->ModifierLogin(ivan, login(u"ИВАН"));

    TClientServeurEssai& client = NouveauClient();
    EXPECT_EQ(client.SeConnecter(u"Иван", u"мой пароль"), AutoriseModif);
}

// A change the disk cannot take (full, or a quota reached) is refused to its author and taken
// back whole, a call of several changes too: the file and the memory stay the same base, and
// the next start finds what the author was told. It was answered as done, kept in memory only,
// and lost at the next start.
TEST_F(ServicesUtilisateursServeur, AChangeTheDiskCannotTakeIsRefusedAndTakenBackWhole) {
    using namespace essai_fichier_utilisateurs;
    TDossierUtilisateursEssai dossier;
    TMessagesEssai messages;
    const String nom = dossier.Nom("Tlx2012.profils");
    uint32_t compte = 0;
    {
        TGestionEssai fichier(dossier);
        ASSERT_TRUE(fichier.Gestion->Ouvrir(true));
        TBaseXiUtilisateurs& base = fichier.Base();
        using namespace essai_utilisateurs;
        const uint32_t profil = AjouterProfil(base, u"Profil", u"0");
        const uint32_t groupe = AjouterGroupe(base, u"Équipe de vie scolaire", GA_Modif);
        compte = AjouterUtilisateur(base, u"obrien", u"O'Brien-Lefèvre");
        Affecter(base, compte, groupe, profil);
        const TBytes avant = LireOctetsUtilisateurs(nom);
        // The services the stored base holds, as the server's wiring publishes them.
        auto* liste = dynamic_cast<TProxiesServicesLocauxUTI*>(
            fichier.Net().ObjetAttache(&TProxiesServicesLocauxUTI::ClassInfo));
        ASSERT_TRUE(liste);
        constexpr int32_t interlocuteur = 9;
        Publier(interlocuteur, liste);
        TClientServeurEssai& anne = NouveauClient();
        ASSERT_EQ(anne.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        ComPtr<IServiceUtilisateur> utilisateurs = ServiceDe<IServiceUtilisateur>(anne, interlocuteur);
        {
            TPlafondFichiers plein(64);
            using netbase_messages::SErreurEcritureBase;
            EXPECT_EQ(MessageDuRefus([&] { utilisateurs->ModifierNom(compte, u"Dupont"); }), SErreurEcritureBase);
            // Its assignment first, then the account: both stay.
            EXPECT_EQ(MessageDuRefus([&] { utilisateurs->Supprimer(compte); }), SErreurEcritureBase);
        }
        TypeUtilisateur u;
        ASSERT_TRUE(base.Utilisateurs()->LireUtilisateur(compte, u));
        EXPECT_EQ(u.Nom, u"O'Brien-Lefèvre");
        EXPECT_EQ(base.Affectations()->AffectationsDeUtilisateur(compte).size(), 1u);
        EXPECT_EQ(LireOctetsUtilisateurs(nom), avant);

        // The server's own window calls the services as objects, not through a client's
        // proxy: each of its calls runs in the same transaction, refused and taken back alike.
        ComPtr<IInterface> objet;
        liste->GetService(IServiceUtilisateur::IID, objet);
        ComPtr<IServiceUtilisateur> console = Supports<IServiceUtilisateur>(objet);
        ASSERT_TRUE(console);
        {
            TPlafondFichiers plein(64);
            using netbase_messages::SErreurEcritureBase;
            EXPECT_EQ(MessageDuRefus([&] {
                          fichier.Net().AppelerEnTransaction([&] { console->ModifierNom(compte, u"Martin"); });
                      }),
                      SErreurEcritureBase);
        }
        ASSERT_TRUE(base.Utilisateurs()->LireUtilisateur(compte, u));
        EXPECT_EQ(u.Nom, u"O'Brien-Lefèvre");
        EXPECT_EQ(LireOctetsUtilisateurs(nom), avant);

        // With room again, the same call is done and kept.
        utilisateurs->ModifierNom(compte, u"Dupont");
    }
    TGestionEssai relue(dossier);
    ASSERT_TRUE(relue.Gestion->Ouvrir(false));
    TypeUtilisateur u;
    ASSERT_TRUE(relue.Base().Utilisateurs()->LireUtilisateur(relue.Base().Utilisateurs()->ChercherParLoginTexte(u"obrien"), u));
    EXPECT_EQ(u.Nom, u"Dupont");
}

} // namespace
