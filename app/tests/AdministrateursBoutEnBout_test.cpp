// Two administrators of the real server, through the project's client-side classes: a user of
// the administrators' group who is not the super user changes nothing of the super user's
// account (its login, names, rights, password, online account, assignment, deletion), each
// refusal answered with its exception, and the super user still logs in; what such an
// administrator changes of another administrator's account, and what the super user changes of
// its own, the security journal tells with who made it, the console's password included.

#include "app/tests/ComptesBoutEnBout.h"
#include "data/persistence/ResultatBase.h"
#include "server/userbase/ServicesUtilisateurs.h"

using namespace essai_reel;

namespace {

// The super user's account and its assignment to the administrators' group, the first rows of a
// new user base.
constexpr uint32_t cSuperUtilisateur = 1;
constexpr uint32_t cAffectationSuperUtilisateur = 1;

using AdministrateursBoutEnBout = ComptesBoutEnBout;

} // namespace

TEST_F(AdministrateursBoutEnBout, OnlyTheSuperUserChangesItsAccountAndAdministratorsChangesAreJournalled) {
    using namespace services_utilisateurs_messages;
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& spr = Connecte(u"SPR");
    CreerUtilisateur(spr, GA_Admin, u"admin");
    const uint32_t adjoint = CreerUtilisateur(spr, GA_Admin, u"adjoint");
    const uint32_t prof = CreerUtilisateur(spr, GA_Modif, u"prof");
    const size_t lignesAvant = JournalCompte(ToUtf8(SCompteAdministrateurModifie));

    // The second administrator: each change of the super user's account is refused.
    TClientServeurEssai& admin = Connecte(u"admin");
    ComPtr<IServiceUtilisateur> comptes = ServiceUtilisateurs<IServiceUtilisateur>(admin);
    ComPtr<IServiceAffectationUtilisateur> affectations = ServiceUtilisateurs<IServiceAffectationUtilisateur>(admin);
    TypeLoginChiffre autreLogin;
    autreLogin.DeChaine(u"pris");
    TypeMotDePasseChiffre autreMotDePasse;
    autreMotDePasse.DeChaine(u"pris-aussi");
    const String parDefaut = resultat_base_messages::SArticleParDefaut;
    const struct {
        const char* Quoi;
        std::function<void()> Appel;
        String Refus;
    } refus[] = {
        {"login", [&] { comptes->ModifierLogin(cSuperUtilisateur, autreLogin); }, parDefaut},
        {"name", [&] { comptes->ModifierNom(cSuperUtilisateur, u"Pris"); }, parDefaut},
        {"first name", [&] { comptes->ModifierPrenom(cSuperUtilisateur, u"Pris"); }, parDefaut},
        {"password changeable", [&] { comptes->ModifierMDPModifiable(cSuperUtilisateur, false); }, parDefaut},
        {"may be an administrator", [&] { comptes->ModifierAdminPotentiel(cSuperUtilisateur, false); }, parDefaut},
        {"e-mail", [&] { comptes->ModifierEmail(cSuperUtilisateur, u"pris@example.org"); }, parDefaut},
        {"CAS", [&] { comptes->ModifierIdentifiantCAS(cSuperUtilisateur, u"pris"); }, parDefaut},
        {"online account", [&] { comptes->CreerRazeVerUtilisateur(cSuperUtilisateur, u"pris@example.org", u"x"); },
         parDefaut},
        {"password", [&] { comptes->ModifierMotDePasse(cSuperUtilisateur, autreMotDePasse); }, SMotDePasseRefuse},
        {"deletion", [&] { comptes->Supprimer(cSuperUtilisateur); }, parDefaut},
        {"group", [&] { affectations->ModifierGroupe(cAffectationSuperUtilisateur, 2); }, parDefaut},
        {"assignment", [&] { affectations->Supprimer(cAffectationSuperUtilisateur); }, parDefaut},
    };
    for (const auto& r : refus) EXPECT_EQ(ToUtf8(MessageDuRefus(r.Appel)), ToUtf8(r.Refus)) << r.Quoi;
    EXPECT_EQ(JournalCompte(ToUtf8(SCompteAdministrateurModifie)), lignesAvant) << Journal();
    TClientServeurEssai& encore = NouveauClient();
    EXPECT_EQ(encore.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif)
        << "the super user still logs in";
    EXPECT_EQ(TClientServeurEssai(PortTcp).SeConnecter(u"pris", u"pris-aussi", DemandeModif), NonAutorise);

    // Another administrator's account he changes, and the journal says who did; a teacher's
    // account changes without a line.
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { comptes->ModifierNom(adjoint, u"Adjointe"); })), "");
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { comptes->ModifierNom(prof, u"Professeur"); })), "");
    ASSERT_TRUE(essaitcp::Attendre([&] { return JournalContient("a modifié le nom du compte administrateur"); }, 10))
        << Journal();
    EXPECT_TRUE(JournalContient("(admin) (connexion #")) << Journal();
    EXPECT_TRUE(JournalContient("compte administrateur adjoint adjoint (adjoint)")) << Journal();
    EXPECT_FALSE(JournalContient("(prof)")) << Journal();

    // The super user changes its own account, its password too: the journal says that the
    // console's password changed, and the new one logs in.
    ComPtr<IServiceUtilisateur> siens = ServiceUtilisateurs<IServiceUtilisateur>(spr);
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { siens->ModifierPrenom(cSuperUtilisateur, u"Super"); })), "");
    TypeMotDePasseChiffre nouveau;
    nouveau.DeChaine(u"nouveau-mot-de-passe-du-superviseur");
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { siens->ModifierMotDePasse(cSuperUtilisateur, nouveau); })), "");
    ASSERT_TRUE(essaitcp::Attendre([&] { return JournalContient(ToUtf8(SMotDePasseSuperUtilisateurChange)); }, 10))
        << Journal();
    EXPECT_TRUE(JournalContient("qui est aussi celui de la console du serveur")) << Journal();
    EXPECT_TRUE(JournalContient("a modifié le prénom du compte administrateur")) << Journal();
    EXPECT_EQ(TClientServeurEssai(PortTcp).SeConnecter(u"SPR", u"nouveau-mot-de-passe-du-superviseur", DemandeModif),
              AutoriseModif);
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}
