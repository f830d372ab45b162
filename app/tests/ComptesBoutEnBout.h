#pragma once
// Accounts of the real server's user base made by its super user through the user base's
// published list (interlocutor 8), and clients logged in with them: what the tests of the
// administration's rights share.

#include "app/tests/ServeurReel.h"
#include "foundation/crypto/LoginChiffre.h"
#include "users/ServicesBaseUtilisateurs.h"

namespace essai_reel {

inline constexpr int32_t cInterlocuteurUtilisateursBoutEnBout = 8;

class ComptesBoutEnBout : public ServeurBoutEnBout {
protected:
    // A service of the user base's published list, as the client reaches it.
    template <class I>
    ComPtr<I> ServiceUtilisateurs(TClientServeurEssai& AClient) {
        const TGUID liste = ServiceDistant<IServiceBasePubliee>(AClient, TGUID{}, nullptr, cInterlocuteurUtilisateursBoutEnBout)
                                ->IdentifiantReseauBasePubliee();
        return ServiceDistant<I>(AClient, liste, nullptr, cInterlocuteurUtilisateursBoutEnBout);
    }
    // A user of the group's level on the server's only profile, made by the super user, with the
    // password "mdp-<login>"; an administrator joins the one administration group, which the user
    // base made first. Its number.
    uint32_t CreerUtilisateur(TClientServeurEssai& ASpr, TypeGenreAutorisation ANiveau, const String& ALogin) {
        uint32_t groupe = 1, utilisateur = 0, affectation = 0;
        if (ANiveau != GA_Admin) ServiceUtilisateurs<IServiceGroupeUtilisateurs>(ASpr)->Creer(ANiveau, ALogin, {}, {}, groupe);
        TypeLoginChiffre login;
        login.DeChaine(ALogin);
        ComPtr<IServiceUtilisateur> comptes = ServiceUtilisateurs<IServiceUtilisateur>(ASpr);
        comptes->Creer(u"", ALogin, ALogin, login, GU_Standard, utilisateur);
        TypeMotDePasseChiffre motDePasse;
        motDePasse.DeChaine(u"mdp-" + ALogin);
        comptes->ModifierMotDePasse(utilisateur, motDePasse);
        ServiceUtilisateurs<IServiceAffectationUtilisateur>(ASpr)->Creer(1, utilisateur, groupe, affectation);
        EXPECT_NE(affectation, 0u) << ToUtf8(ALogin);
        return utilisateur;
    }
    // A client logged in with the account (the super user with its password, any other with
    // "mdp-<login>"); a stranger that stops after its host record for an empty login.
    TClientServeurEssai& Connecte(const String& ALogin, TypeStatutConnection AStatut = DemandeModif) {
        TClientServeurEssai& client = NouveauClient();
        if (ALogin.empty()) return client;
        const String motDePasse = ALogin == u"SPR" ? FromUtf8(cMotDePasseBoutEnBout) : u"mdp-" + ALogin;
        EXPECT_NE(client.SeConnecter(ALogin, motDePasse, AStatut), NonAutorise) << ToUtf8(ALogin);
        return client;
    }
};

} // namespace essai_reel
