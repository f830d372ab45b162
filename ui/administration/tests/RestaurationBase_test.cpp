// The backups and archives window over a real server: the copies of the configured folders are
// listed under the base in service with their cards, and one chosen is put in service under
// the name to save it as, which a client logging in again is served.

#include "ui/administration/RestaurationBase.h"

#include "foundation/files/File.h"
#include "host/CarteIdentiteBrv.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/miseenservice/tests/ServeurFichiersEssai.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/taches/CopieBase.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "ui/administration/VerrouillageAdmin.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_fichiers_serveur;

class TAuthentificationRestauration : public TObjetInterfacable, public virtual IAdministrationAuthentification {
public:
    TAuthentificationRestauration() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IAdministrationAuthentification>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    bool Authentifier() override { return true; }
    bool MotDePasseSPRConforme() override { return true; }
};

class RestaurationBase : public ServeurFichiersEssai {
protected:
    TAuthentificationRestauration Auth;
    void SetUp() override {
        ServeurFichiersEssai::SetUp();
        TServiceInvocable::Creer<TServiceInfosFichiersServeur>(&Liste);
    }
    TBaseXiBrv* Base() { return static_cast<TBaseXiBrv*>(BaseEnService()->BaseXi()); }
    void AjouterMatiere(const String& ALibelle) {
        TypeMatiere m{};
        Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = m.Code = ALibelle;
        Base()->XiMatiere()->CreerArticle(m);
    }
};

TEST_F(RestaurationBase, TheBackupsAreListedAndOneChosenIsPutInServiceUnderItsNewName) {
    // The backups hold one subject; the base in service has a second one since.
    AjouterMatiere(u"Français");
    const uint32_t matieresCopie = Base()->XiMatiere()->NombreArticles();
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("base_SAUV1.tmp")));
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("base-MS_SAUV2.tmp")));
    AjouterMatiere(u"Anglais");
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceInfosFichiersServeur> service = ServiceDistant<IServiceInfosFichiersServeur>(anne);

    const std::vector<TypeMasqueRestauration> masques = {{Dossier.Nom("base_SAUV*.tmp"), Sauvegarde, false},
                                                         {Dossier.Nom("base-MS_SAUV*.tmp"), Sauvegarde, true}};
    TFicheRestaurationBase fiche(service.get(), FichierBase, String(), masques);
    const TAffichageRestaurationBase& t = fiche.Table();
    ASSERT_EQ(t.Nombre(), 3u);
    EXPECT_EQ(t.Ligne(0).StrTypeRestauration, u"Base en service");
    std::set<String> genres = {t.Ligne(1).StrTypeRestauration, t.Ligne(2).StrTypeRestauration};
    EXPECT_EQ(genres, (std::set<String>{u"Sauvegarde", u"Sauv.de mise en service"}));
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(t.Ligne(i).StrNomBaseOriginal, u"base");
        EXPECT_EQ(t.Ligne(i).StrNombres[0], u"1") << "the card counts the one subject";
    }
    EXPECT_EQ(t.Ligne(0).StrNombres[0], u"-") << "no card given for the base in service";

    // The base in service cannot be chosen; a backup can.
    fiche.Selectionner(0);
    EXPECT_FALSE(fiche.Confirmer());
    const size_t rang = t.Ligne(1).StrTypeRestauration == u"Sauvegarde" ? 1 : 2;
    fiche.Selectionner(rang);
    // A name that exists beside the base is refused; a folder and an extension typed are dropped.
    fiche.TaperNomEnregistrerSous(QStringLiteral("base.tlx"));
    EXPECT_FALSE(fiche.Confirmer());
    EXPECT_EQ(fiche.RefusNom(), QStringLiteral("Ce fichier existe déjà"));
    // An ordinary backup is not deleted from the list.
    EXPECT_FALSE(fiche.SupprimerSelection());
    fiche.TaperNomEnregistrerSous(QStringLiteral("/ailleurs/restauree.txt"));
    ASSERT_TRUE(fiche.Confirmer());
    EXPECT_TRUE(fiche.RefusNom().isEmpty());
    EXPECT_EQ(fiche.FichierChoisi(), Dossier.Nom("base_SAUV1.tmp"));
    EXPECT_EQ(fiche.NomEnregistrerSous(), u"restauree.tlx") << "a name only: beside the base in service";

    service->ChangerBaseServeurEnService(fiche.FichierChoisi(), fiche.NomEnregistrerSous(), {});
    ASSERT_TRUE(essaitcp::Attendre([&] { return Pilote->EtapesEnAttente() == 0 && BaseEnService() &&
                                                BaseEnService()->NomFichier() == Dossier.Nom("restauree.tlx"); },
                                   10));
    EXPECT_TRUE(TFile::Exists(Dossier.Nom("restauree.tlx")));
    EXPECT_EQ(Base()->XiMatiere()->NombreArticles(), matieresCopie) << "the backup's rows, without the later subject";
    TClientServeurEssai& marie = Connecte(u"marie", u"mdp-marie");
    EXPECT_NE(marie.Connexion, 0);
}

// A copy made before the base was put in service is deleted after the question, and the list
// read again.
TEST_F(RestaurationBase, ACopyMadeBeforePuttingInServiceIsDeletedAfterTheQuestion) {
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("base-MS_SAUV1.tmp")));
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceInfosFichiersServeur> service = ServiceDistant<IServiceInfosFichiersServeur>(anne);
    TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                       static_cast<IAdministrationAuthentification*>(&Auth));
    TFicheRestaurationBase fiche(service.get(), FichierBase, String(), {{Dossier.Nom("base-MS_SAUV*.tmp"), Sauvegarde, true}});
    ASSERT_EQ(fiche.Table().Nombre(), 2u);
    std::vector<QString> questions;
    bool oui = false;
    fiche.Questionner = [&](const QString& AQuestion) {
        questions.push_back(AQuestion);
        return oui;
    };
    fiche.Selectionner(1);
    EXPECT_FALSE(fiche.SupprimerSelection()) << "answered no";
    EXPECT_TRUE(TFile::Exists(Dossier.Nom("base-MS_SAUV1.tmp")));
    oui = true;
    EXPECT_TRUE(fiche.SupprimerSelection());
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_TRUE(questions[1].startsWith(QStringLiteral("Etes-vous sûr de vouloir supprimer la sauvegarde faite avant la mise en service du ")));
    EXPECT_FALSE(TFile::Exists(Dossier.Nom("base-MS_SAUV1.tmp")));
    EXPECT_EQ(fiche.Table().Nombre(), 1u);
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
}

// A folder outside the configured ones is refused by the server: the window lists the base in
// service alone.
TEST_F(RestaurationBase, AMaskOutsideTheConfiguredFoldersListsNothing) {
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), FromUtf8(Ailleurs.Chemin + "/base_SAUV1.tmp")));
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceInfosFichiersServeur> service = ServiceDistant<IServiceInfosFichiersServeur>(anne);
    TFicheRestaurationBase fiche(service.get(), FichierBase, String(),
                                 {{FromUtf8(Ailleurs.Chemin + "/base_SAUV*.tmp"), Sauvegarde, false}});
    ASSERT_EQ(fiche.Table().Nombre(), 1u);
    EXPECT_EQ(fiche.Table().Ligne(0).TypeRestauration, Memoire);
}

} // namespace
