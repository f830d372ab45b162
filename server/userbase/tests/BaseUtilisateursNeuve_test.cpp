#include "host/InvocateurMultiple.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/GestionBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"
#include "users/tests/FichierUtilisateursEssai.h"

#include <gtest/gtest.h>

using namespace essai_fichier_utilisateurs;

namespace {

// A new user base of the server, in a folder of its own; the manager unregistered at the end.
struct TBaseNeuveEssai {
    TBaseNeuveEssai() {
        Gestion = DemarrerBaseUtilisateursServeur(&Invocateurs, FromUtf8(Dossier.Racine));
    }
    ~TBaseNeuveEssai() {
        Gestion->LibererBase();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    }
    TypeUtilisateur Invite() {
        TXiUtilisateur* utilisateurs = Gestion->GetBaseXi()->Utilisateurs();
        TypeUtilisateur u;
        EXPECT_TRUE(utilisateurs->LireUtilisateur(utilisateurs->NumeroInvite, u));
        return u;
    }

    TDossierUtilisateursEssai Dossier;
    TGestionnaireInvocateursMultiples Invocateurs;
    ComPtr<IGestionBaseUtilisateurs> Gestion;
};

} // namespace

TEST(BaseUtilisateursNeuve, TheGuestGetsARandomPasswordAndTheSupervisorExists) {
    TMessagesEssai messages;
    String premier;
    {
        TBaseNeuveEssai base;
        TXiUtilisateur* utilisateurs = base.Gestion->GetBaseXi()->Utilisateurs();
        ASSERT_NE(utilisateurs->NumeroSuperUtilisateur, 0u);
        ASSERT_NE(utilisateurs->NumeroInvite, 0u);
        const TypeUtilisateur invite = base.Invite();
        EXPECT_EQ(invite.GenreUtilisateur, GU_Invite);
        // No usable empty password.
        EXPECT_FALSE(invite.MotDePasse.MemeValeurQue(StringView(u"")));
        premier = invite.MotDePasse.EnChaine();
        EXPECT_EQ(premier.size(), 16u);
    }
    TBaseNeuveEssai autre;
    EXPECT_NE(autre.Invite().MotDePasse.EnChaine(), premier);
}
