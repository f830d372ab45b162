#include "host/InvocateurMultiple.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Professeur.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/GestionBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"
#include "users/tests/FichierUtilisateursEssai.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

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
        // Its first password waits in a file of the user base's folder that only this account
        // may read.
        const std::string fichier = base.Dossier.Racine + "/" + cNomFichierMotDePasseInvite;
        struct stat etat {};
        ASSERT_EQ(::lstat(fichier.c_str(), &etat), 0);
        EXPECT_TRUE(S_ISREG(etat.st_mode));
        EXPECT_EQ(etat.st_mode & 07777, 0600u);
        std::ifstream f(fichier);
        std::string ligne;
        std::getline(f, ligne);
        EXPECT_EQ(FromUtf8(ligne), premier);
        EXPECT_TRUE(base.Gestion->GetBaseXi()->MotDePasseInviteInitial.empty());
    }
    TBaseNeuveEssai autre;
    EXPECT_NE(autre.Invite().MotDePasse.EnChaine(), premier);
}

// A change made through the user base's own services is a real one: it reaches the file.
TEST(BaseUtilisateursNeuve, AChangeThroughItsServicesIsKeptInTheFile) {
    TDossierUtilisateursEssai dossier;
    uint32_t invite = 0;
    for (int passage = 0; passage < 2; ++passage) {
        TGestionnaireInvocateursMultiples invocateurs;
        ComPtr<IGestionBaseUtilisateurs> gestion = DemarrerBaseUtilisateursServeur(&invocateurs, FromUtf8(dossier.Racine));
        TBaseXiUtilisateurs* base = gestion->GetBaseXi();
        ComPtr<IInterface> trouve;
        ASSERT_TRUE(base->ListeServices());
        base->ListeServices()->GetService(IServiceUtilisateur::IID, trouve);
        ComPtr<IServiceUtilisateur> service = Supports<IServiceUtilisateur>(trouve);
        ASSERT_TRUE(service);
        TXiUtilisateur* utilisateurs = base->Utilisateurs();
        if (passage == 0) {
            invite = utilisateurs->NumeroInvite;
            service->ModifierNom(invite, u"Visiteur");
        }
        TypeUtilisateur u;
        ASSERT_TRUE(utilisateurs->LireUtilisateur(invite, u));
        EXPECT_EQ(u.Nom, u"Visiteur") << passage;
        gestion->LibererBase();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    }
}

// A school base made while the user base is open gives its empty teacher's login of the
// teacher-side product the supervisor's password, as the user base holds it; a supervisor without
// a password gives none, and that login keeps a random one.
TEST(BaseUtilisateursNeuve, ANewSchoolBasesEmptyTeacherTakesTheSupervisorsPassword) {
    for (const char16_t* motDePasse : {u"Cle-du-superviseur", u""}) {
        SCOPED_TRACE(ToUtf8(motDePasse));
        TBaseNeuveEssai base;
        TXiUtilisateur* utilisateurs = base.Gestion->GetBaseXi()->Utilisateurs();
        TypeUtilisateur superviseur;
        ASSERT_TRUE(utilisateurs->LireUtilisateur(utilisateurs->NumeroSuperUtilisateur, superviseur));
        superviseur.MotDePasse.DeChaine(motDePasse);
        utilisateurs->ModifierArticle(utilisateurs->NumeroSuperUtilisateur, superviseur);

        TDossierBrvEssai dossier;
        TCoupleBrvEssai ecole;
        ecole.Creer(dossier.Nom("ecole.tlx"));
        TXiProfesseur& professeurs = *ecole.BaseXi->XiProfesseur();
        const TypeProfesseur vide =
            professeurs.GetArticleExistant(professeurs.NumeroProfesseurReserve())->Contenu();
        const TypeAuthentifiant kelvora =
            ecole.BaseXi->XiAuthentifiant()->GetArticleExistant(vide.NumeroAuthentifiantKelvora)->Contenu();
        if (*motDePasse) {
            EXPECT_EQ(kelvora.MotDePasse.EnChaineHexa(), superviseur.MotDePasse.EnChaineHexa());
            EXPECT_FALSE(kelvora.MasquerMDP);
        } else {
            EXPECT_FALSE(kelvora.MotDePasse.MemeValeurQue(StringView(u"")));
        }
    }
}

// The supervisor and the guest are found by their logins "SPR" and "INV" at every start, and the
// log-in knows them by those logins (the guest's key, the supervisor's own rights): their logins
// stay. Renamed, the next start made neither the super user nor the guest of anyone.
TEST(BaseUtilisateursNeuve, TheSupervisorsAndTheGuestsLoginsStay) {
    TDossierUtilisateursEssai dossier;
    uint32_t superviseur = 0, invite = 0;
    for (int passage = 0; passage < 2; ++passage) {
        SCOPED_TRACE(passage);
        TGestionnaireInvocateursMultiples invocateurs;
        ComPtr<IGestionBaseUtilisateurs> gestion = DemarrerBaseUtilisateursServeur(&invocateurs, FromUtf8(dossier.Racine));
        TBaseXiUtilisateurs* base = gestion->GetBaseXi();
        TXiUtilisateur* utilisateurs = base->Utilisateurs();
        if (passage == 0) {
            superviseur = utilisateurs->NumeroSuperUtilisateur;
            invite = utilisateurs->NumeroInvite;
            ComPtr<IInterface> trouve;
            base->ListeServices()->GetService(IServiceUtilisateur::IID, trouve);
            ComPtr<IServiceUtilisateur> service = Supports<IServiceUtilisateur>(trouve);
            ASSERT_TRUE(service);
            for (uint32_t compte : {superviseur, invite}) {
                TypeLoginChiffre login;
                login.DeChaine(compte == superviseur ? u"Direction" : u"Visiteur");
                EXPECT_THROW(service->ModifierLogin(compte, login), Exception) << compte;
            }
            // Their other fields change as any account's.
            service->ModifierNom(invite, u"Visiteur");
        }
        EXPECT_EQ(utilisateurs->NumeroSuperUtilisateur, superviseur);
        EXPECT_EQ(utilisateurs->NumeroInvite, invite);
        EXPECT_EQ(utilisateurs->ChercherParLoginTexte(u"SPR"), superviseur);
        EXPECT_EQ(utilisateurs->ChercherParLoginTexte(u"INV"), invite);
        TypeUtilisateur u;
        ASSERT_TRUE(utilisateurs->LireUtilisateur(invite, u));
        EXPECT_EQ(u.Nom, u"Visiteur");
        gestion->LibererBase();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    }
}

// The one server profile a server runs under is never deleted: it took every assignment with
// it, so that nobody could log in any more, and the next start made an empty profile where the
// school's accounts had none.
TEST(BaseUtilisateursNeuve, TheProfileTheServerRunsUnderStays) {
    TBaseNeuveEssai base;
    TBaseXiUtilisateurs* b = base.Gestion->GetBaseXi();
    const uint32_t profil = b->Profils()->NumeroProfilCourant;
    ASSERT_NE(profil, 0u);
    const size_t affectations = b->Affectations()->NombreArticles();
    ASSERT_GT(affectations, 0u);
    ComPtr<IInterface> trouve;
    b->ListeServices()->GetService(IServiceProfilServeur::IID, trouve);
    ComPtr<IServiceProfilServeur> service = Supports<IServiceProfilServeur>(trouve);
    ASSERT_TRUE(service);
    EXPECT_THROW(service->Supprimer(profil), Exception);
    EXPECT_TRUE(b->Profils()->Existe(profil));
    EXPECT_EQ(b->Affectations()->NombreArticles(), affectations);
}
