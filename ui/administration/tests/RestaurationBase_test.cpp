// The backups and archives window over a real server: the copies of the configured folders are
// listed under the base in service with their cards, and one chosen is put in service under
// the name to save it as, which a client logging in again is served.

#include "ui/administration/RestaurationBase.h"

#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "host/CarteIdentiteBrv.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/miseenservice/tests/ServeurFichiersEssai.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/taches/CopieBase.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/FenetresProprietaires.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

// The wait window's text (TextePatience_test.cpp); none for another object.
std::optional<QString> TexteFichePatience(const QObject* AObjet);

namespace {

using namespace essai_fichiers_serveur;

// The window's form, once made.
QWidget* FenetreRestauration() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FicheRestaurationBase")) return w;
    return nullptr;
}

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
    EXPECT_TRUE(fiche.RefusNom().isEmpty());
    // The name proposed is checked as it is proposed: taken beside the base, it is refused at once.
    const QString propose = fiche.EditNomFichierRenomme()->text();
    ASSERT_TRUE(propose.endsWith(QStringLiteral(".tlx")));
    { std::ofstream(ToUtf8(Dossier.Nom(propose.toStdString()))) << "x"; }
    fiche.Selectionner(rang);
    EXPECT_EQ(fiche.RefusNom(), QStringLiteral("Ce fichier existe déjà"));
    // The base in service chosen, the empty name is accepted silently.
    fiche.Selectionner(0);
    EXPECT_TRUE(fiche.RefusNom().isEmpty());
    EXPECT_TRUE(fiche.EditNomFichierRenomme()->text().isEmpty());
    TFile::Delete(Dossier.Nom(propose.toStdString()));
    fiche.Selectionner(rang);
    // Left empty, the name is refused and the proposal comes back.
    fiche.TaperNomEnregistrerSous(QString());
    fiche.QuitterNom();
    EXPECT_EQ(fiche.EditNomFichierRenomme()->text(), propose);
    EXPECT_TRUE(fiche.RefusNom().isEmpty());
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

// Consulting a copy asks first and gives the kind of base asked for; the list alone offers
// nothing; each cell tells what it is.
TEST_F(RestaurationBase, TheConsultAndListModesAndTheHints) {
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("base-MS_SAUV1.tmp")));
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceInfosFichiersServeur> service = ServiceDistant<IServiceInfosFichiersServeur>(anne);
    TFicheRestaurationBase fiche(service.get(), FichierBase, String(), {{Dossier.Nom("base-MS_SAUV*.tmp"), Sauvegarde, true}});
    ASSERT_EQ(fiche.Table().Nombre(), 2u);
    QWidget* fenetre = FenetreRestauration();
    ASSERT_TRUE(fenetre);
    auto* bouton = fenetre->findChild<QPushButton*>(QStringLiteral("BtnRestauBase"));
    auto* fermer = fenetre->findChild<QPushButton*>(QStringLiteral("BtnClose"));

    fiche.DefinirModes(cRestaurationConsulter | cRestaurationNomModifiable);
    fenetre->show();
    EXPECT_EQ(bouton->text(), QStringLiteral("Consulter"));
    EXPECT_FALSE(fiche.EditNomFichierRenomme()->isVisible()) << "the name is edited only when opening";
    std::vector<QString> questions;
    bool oui = false;
    fiche.Questionner = [&](const QString& AQuestion) {
        questions.push_back(AQuestion);
        return oui;
    };
    fiche.Selectionner(1);
    EXPECT_TRUE(bouton->isEnabled());
    EXPECT_FALSE(fiche.Confirmer());
    EXPECT_EQ(fiche.GenreBaseDemandee(), GBD_Nul);
    const TypeAffichageRestaurationBase& copie = fiche.Table().Ligne(1);
    const QString date = QString::fromStdU16String(FormatDateTime(u"dd/mm/yyyy hh:nn", copie.DateHeure));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], QStringLiteral("La consultation d'une sauvegarde va vous déconnecter de la base actuellement en "
                                           "service (sans impacter les autres utilisateurs).\r\nConfirmez-vous la "
                                           "consultation de la sauvegarde du ") + date + QStringLiteral(" ?"));
    oui = true;
    ASSERT_TRUE(fiche.Confirmer());
    EXPECT_EQ(fiche.GenreBaseDemandee(), GBD_BaseSauvegarde);
    EXPECT_EQ(fiche.FichierChoisi(), Dossier.Nom("base-MS_SAUV1.tmp"));
    EXPECT_TRUE(fiche.NomEnregistrerSous().starts_with(u"base_")) << "the name proposed for the copy";

    // The cells' hints.
    const struct {
        int32_t Col, Row;
        QString Hint;
    } hints[] = {
        {0, 0, QStringLiteral("Type (sauvegarde ou archivage)")},
        {0, 1, QStringLiteral("en mémoire")},
        {1, 1, QString::fromStdU16String(FichierBase)},
        {3, 1, QStringLiteral("Information non disponible dans cette version de base")},
        {0, 2, QString::fromStdU16String(ExtractFilePath(Dossier.Nom("base-MS_SAUV1.tmp"))) +
                   QStringLiteral("\nSauvegarde faite avant la mise en service du ") + date},
        {3, 2, QStringLiteral("Nombre de Matières\nSauvegarde faite avant la mise en service du ") + date},
    };
    for (const auto& h : hints) {
        SCOPED_TRACE(testing::Message() << h.Col << "," << h.Row);
        EXPECT_EQ(fiche.HintCellule(h.Col, h.Row), h.Hint);
    }

    // The list alone: nothing to confirm, "Fermer".
    fiche.DefinirModes(0);
    EXPECT_FALSE(bouton->isVisible());
    EXPECT_EQ(fermer->text(), QStringLiteral("Fermer"));
    EXPECT_FALSE(fiche.Confirmer());
}

// The causes of the server's disconnection signals that a client receives.
struct TSignauxDeconnexion {
    explicit TSignauxDeconnexion(TClientServeurEssai& AClient) {
        AClient.Point.OnDeconnexionApplicatif = Methode<&TSignauxDeconnexion::Recevoir>(this);
    }
    void Recevoir(TObject*, int32_t, TypeModeDeconnexionApplicatif ACause, TDateTime) { Causes.push_back(ACause); }
    std::vector<TypeModeDeconnexionApplicatif> Causes;
};

// The copy chosen in the window that the main window's command opens (given no window to keep,
// as the command once gave none) is put in service: the main window stays shown, the others
// close, and a client logged in meanwhile is told that the server restarts.
TEST_F(RestaurationBase, ACopyPutInServiceKeepsTheMainWindowAndTellsTheClients) {
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("base_SAUV1.tmp")));
    TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                       static_cast<IAdministrationAuthentification*>(&Auth));
    QWidget principale;
    principale.setGeometry(30, 30, 760, 540);
    DefinirFenetrePrincipaleApplication(&principale);
    principale.show();
    QWidget autre(&principale, Qt::Window);
    autre.show();
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    TSignauxDeconnexion signaux(anne);
    ComPtr<IServiceInfosFichiersServeur> service = ServiceDistant<IServiceInfosFichiersServeur>(anne);
    QRect ouverte;
    QTimer clic;
    QObject::connect(&clic, &QTimer::timeout, [&] {
        QWidget* fenetre = FenetreRestauration();
        if (!fenetre || !fenetre->isVisible()) return;
        clic.stop();
        ouverte = fenetre->frameGeometry();
        auto* zone = qobject_cast<QAbstractScrollArea*>(fenetre->findChild<QWidget*>(QStringLiteral("ListeArchives")));
        ASSERT_TRUE(zone);
        QTest::mouseClick(zone->viewport(), Qt::LeftButton, {}, QPoint(50, 2 * 19 + 9));
        fenetre->findChild<QPushButton*>(QStringLiteral("BtnRestauBase"))->click();
        if (fenetre->isVisible()) fenetre->findChild<QPushButton*>(QStringLiteral("BtnClose"))->click();
    });
    clic.start(5);
    EXPECT_TRUE(OuvrirSauvegardeOuArchive(service.get(), FichierBase, String(),
                                          {{Dossier.Nom("base_SAUV*.tmp"), Sauvegarde, false}}));
    EXPECT_TRUE((ouverte.center() - principale.frameGeometry().center()).manhattanLength() <= 2)
        << "the window opened over the main window";
    EXPECT_TRUE(principale.isVisible());
    EXPECT_FALSE(autre.isVisible());
    ASSERT_TRUE(essaitcp::Attendre([&] { return Pilote->EtapesEnAttente() == 0 && !signaux.Causes.empty(); }, 10));
    EXPECT_EQ(signaux.Causes, std::vector<TypeModeDeconnexionApplicatif>{MDA_DeconnexionParAdministrateurAvantRedemarrage});
    EXPECT_TRUE(principale.isVisible());
    DefinirFenetrePrincipaleApplication(nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
}

// From the preferences: the copy chosen goes to the opener asked for, and the window hosting
// them is told.
TEST_F(RestaurationBase, TheCopyChosenIsOpenedAndTheHostTold) {
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("base_SAUV1.tmp")));
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceInfosFichiersServeur> service = ServiceDistant<IServiceInfosFichiersServeur>(anne);
    TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                       static_cast<IAdministrationAuthentification*>(&Auth));
    TOuvertureRestauration ouverture;
    ouverture.Modes = cRestaurationOuvrir | cRestaurationConsulter;
    std::vector<std::tuple<String, TypeGenreBaseDemandee, String>> ouvertes;
    ouverture.OuvrirBase = [&](const String& AFichier, TypeGenreBaseDemandee AGenre, const String& ANom) {
        ouvertes.emplace_back(AFichier, AGenre, ANom);
        return true;
    };
    std::vector<int32_t> notifications;
    ouverture.NotifierHote = [&](int32_t AValeur) { notifications.push_back(AValeur); };
    // The administrator clicks the backup's row (under the title and the base in service), then "Ouvrir".
    // (Once the window shows: it reads the list from the server first.)
    QTimer clic;
    QObject::connect(&clic, &QTimer::timeout, [&clic] {
        QWidget* fenetre = FenetreRestauration();
        if (!fenetre || !fenetre->isVisible()) return;
        clic.stop();
        QWidget* liste = fenetre->findChild<QWidget*>(QStringLiteral("ListeArchives"));
        auto* zone = qobject_cast<QAbstractScrollArea*>(liste);
        ASSERT_TRUE(zone);
        QTest::mouseClick(zone->viewport(), Qt::LeftButton, {}, QPoint(50, 2 * 19 + 9));
        fenetre->findChild<QPushButton*>(QStringLiteral("BtnRestauBase"))->click();
        // Should the click have missed, the window closes and the test fails below.
        if (fenetre->isVisible()) fenetre->findChild<QPushButton*>(QStringLiteral("BtnClose"))->click();
    });
    clic.start(5);
    // The wait window shows while the copies' cards are read, before the list.
    struct TAttentes : QObject {
        std::vector<QString> Textes;
        bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
            if (AEvent->type() == QEvent::Show)
                if (const std::optional<QString> t = TexteFichePatience(AObjet)) Textes.push_back(*t);
            return false;
        }
    } attentes;
    qApp->installEventFilter(&attentes);
    EXPECT_TRUE(OuvrirSauvegardeOuArchive(service.get(), FichierBase, String(),
                                          {{Dossier.Nom("base_SAUV*.tmp"), Sauvegarde, false}}, ouverture));
    qApp->removeEventFilter(&attentes);
    EXPECT_EQ(attentes.Textes, std::vector<QString>{QStringLiteral("Recherche des informations sur les sauvegardes et archives...")});
    ASSERT_EQ(ouvertes.size(), 1u);
    EXPECT_EQ(std::get<0>(ouvertes[0]), Dossier.Nom("base_SAUV1.tmp"));
    EXPECT_EQ(std::get<1>(ouvertes[0]), GBD_BaseSauvegarde);
    EXPECT_TRUE(std::get<2>(ouvertes[0]).ends_with(u".tlx"));
    EXPECT_EQ(notifications, std::vector<int32_t>{1});
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
}

} // namespace
