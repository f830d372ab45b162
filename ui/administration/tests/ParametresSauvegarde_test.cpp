// The backup preferences over a base's real backup task: what the panel sets is written into
// the base's settings at once, and the task, programmed from them, writes its backups into the
// chosen folder when the injected clock reaches their slots; a backup file reopens with the
// base's rows.

#include "ui/administration/ParametresSauvegarde.h"

#include "data/settings/ParametresBrv_TachesAuto.h"
#include "foundation/files/NomsFichiers.h"
#include "host/ParametresProcessus.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/application/tests/EssaiApplication.h"
#include "server/miseenservice/tests/ServeurFichiersEssai.h"
#include "server/taches/ParametresTaches.h"
#include "server/taches/TacheSauvegardeTlx.h"
#include "server/taches/tests/CopiesEssai.h"
#include "ui/administration/tests/ServeurAdministrationEssai.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using namespace essaicopies;
using namespace essaitaches;

namespace {

class ParametresSauvegarde : public CopiesEssai {
protected:
    void SetUp() override {
        CopiesEssai::SetUp();
        Repertoire = Dossier.Chemin + "/sauvegardes";
        Tache = std::make_unique<TTacheSauvegardeTlx>(Couple->BaseXi.get(), Couple->Net.get(), nullptr, true, false);
        Sauvegarde = std::make_unique<TSauvegardeBase>(Tache.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                           static_cast<IAdministrationAuthentification*>(&Auth));
        Acces.LireSauvegarde = [this] { return Tache->Parametres(); };
        Acces.EcrireSauvegarde = [this](const TypeParametresSauvegarde& P) { Tache->AppliquerParametres(P); };
        Acces.LireArchivage = [this] { return Archivage; };
        Acces.EcrireArchivage = [this](const TypeArchivageAutomatiqueTlx& P) { Archivage = P; };
        Acces.Droit = [](uint8_t) { return true; }; // the console's administrator
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
        Sauvegarde.reset();
        Tache.reset();
        CopiesEssai::TearDown();
    }

    essai_administration::TAuthentificationEssai Auth;
    TAccesParametresSauvegarde Acces;
    TypeArchivageAutomatiqueTlx Archivage;
    std::string Repertoire;
    std::unique_ptr<TTacheSauvegardeTlx> Tache;
    std::unique_ptr<TSauvegardeBase> Sauvegarde;
};

TEST_F(ParametresSauvegarde, TheSettingsProgramTheTaskWhichBacksUpWhenTheClockReachesItsSlot) {
    TFicheParametreSauvegarde fiche(Acces, false);
    fiche.ChoisirRepertoire = [this](bool AArchive) {
        return AArchive ? QString() : QString::fromStdString(Repertoire);
    };
    fiche.show();
    QApplication::setActiveWindow(&fiche); // the skinned buttons take the focus when pressed
    EXPECT_FALSE(Tache->GetActive());
    // Its folder is chosen once the backup is on.
    EXPECT_FALSE(fiche.findChild<QPushButton*>(QStringLiteral("btnParcourir2"))->isEnabled());
    fiche.CBSauvegardeAuto()->SetChecked(true);

    // Refused by the console's authentication: nothing changes.
    Auth.Accepter = false;
    QTest::mouseClick(fiche.findChild<QPushButton*>(QStringLiteral("btnParcourir2")), Qt::LeftButton);
    EXPECT_TRUE(Tache->Parametres().RepertoireSauvegarde.empty());
    Auth.Accepter = true;

    QTest::mouseClick(fiche.findChild<QPushButton*>(QStringLiteral("btnParcourir2")), Qt::LeftButton);
    fiche.ComboDelaiSauvegarde()->setCurrentIndex(3);
    emit fiche.ComboDelaiSauvegarde()->activated(3); // "6 heures"
    const TypeParametresSauvegarde& ecrits = Parametres->Valeurs().SauvegardeTlx[1];
    EXPECT_TRUE(ecrits.SauvegardeActive);
    EXPECT_EQ(ecrits.FrequenceSauvegarde, 4);
    EXPECT_EQ(ToUtf8(ecrits.RepertoireSauvegarde), Repertoire);
    ASSERT_TRUE(Tache->GetActive());

    // Never saved: the first slot of the day is due at once; then every six hours from midnight.
    const double minuit = std::trunc(double(Maintenant));
    EXPECT_NEAR(double(Tache->GetDateDebut()), minuit + 6 * Heure, 1e-9);
    Tache->Minuterie()->Declencher();
    EXPECT_EQ(Fichiers(Repertoire), (std::set<std::string>{"Lycee_SAUV1.tmp"}));
    EXPECT_EQ(ValeursCopie(FromUtf8(Repertoire + "/Lycee_SAUV1.tmp")), (std::set<int32_t>{1}));
    EXPECT_NEAR(double(Tache->GetDateDebut()), minuit + 18 * Heure, 1e-9);
    // A row added meanwhile: the next slot's backup holds it.
    Couple->AjouterValide(u"deux", 2);
    Perso.Controleur.Modifiee = true;
    g_maintenant = minuit + 18 * Heure + Minute; // the timer fires just after the slot
    Tache->Minuterie()->Declencher();
    EXPECT_EQ(Fichiers(Repertoire), (std::set<std::string>{"Lycee_SAUV1.tmp", "Lycee_SAUV2.tmp"}));
    EXPECT_EQ(ValeursCopie(FromUtf8(Repertoire + "/Lycee_SAUV2.tmp")), (std::set<int32_t>{1, 2}));

    // Turned off from the panel, the task stops.
    fiche.CBSauvegardeAuto()->SetChecked(false);
    EXPECT_FALSE(Tache->GetActive());
}

TEST_F(ParametresSauvegarde, ArchiveSettingsAndTheForbiddenTurningOff) {
    TFicheParametreSauvegarde fiche(Acces, true);
    fiche.CBArchivageAuto()->SetChecked(true);
    fiche.CBArchivageQuotidien()->SetChecked(true);
    fiche.EditHeureArchivage()->setText(QStringLiteral("18h30"));
    emit fiche.EditHeureArchivage()->editingFinished();
    fiche.EditNombreArchives()->setValue(7);
    EXPECT_TRUE(Archivage.Activation);
    EXPECT_TRUE(Archivage.OptionsArchivage.Contains(oaQuotidien));
    EXPECT_EQ(Archivage.HeureArchivage, 18u * 60 + 30);
    EXPECT_EQ(Archivage.NombreMax, 7u);
    // A text that is no time leaves the time held.
    fiche.EditHeureArchivage()->setText(QStringLiteral("25h00"));
    emit fiche.EditHeureArchivage()->editingFinished();
    EXPECT_EQ(Archivage.HeureArchivage, 18u * 60 + 30);
    EXPECT_EQ(fiche.EditHeureArchivage()->text(), QStringLiteral("18h30"));
    // Turning off is forbidden here: the archive stays on, with its message, and so does the
    // daily archive once it is the only option.
    std::vector<QString> messages;
    fiche.Avertir = [&](const QString& AMessage) { messages.push_back(AMessage); };
    fiche.CBArchivageAuto()->SetChecked(false);
    EXPECT_TRUE(Archivage.Activation);
    EXPECT_TRUE(fiche.CBArchivageAuto()->Checked());
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Impossible de désactiver l'archivage ou la sauvegarde automatique")});
    fiche.CBSauvegardeAuto()->SetChecked(true);
    fiche.CBSauvegardeAuto()->SetChecked(false);
    EXPECT_TRUE(Tache->Parametres().SauvegardeActive);
    Archivage.OptionsArchivage = {oaQuotidien};
    fiche.Actualiser();
    fiche.CBArchivageQuotidien()->SetChecked(false);
    EXPECT_EQ(Archivage.OptionsArchivage, TypeOptionsArchivage{oaQuotidien});
}

TEST_F(ParametresSauvegarde, TheArchiveOptions) {
    TFicheParametreSauvegarde fiche(Acces, false);
    auto* chaque = fiche.findChild<TVqSkinCheckBox*>(QStringLiteral("CBArchivageALOuverture"));
    auto* premiere = fiche.findChild<TVqSkinCheckBox*>(QStringLiteral("CBArchivageUneFoisALOuverture"));
    // Turned on without an option: the daily archive.
    fiche.CBArchivageAuto()->SetChecked(true);
    EXPECT_EQ(Archivage.OptionsArchivage, TypeOptionsArchivage{oaQuotidien});
    // The two openings exclude each other, the daily archive kept.
    chaque->SetChecked(true);
    EXPECT_EQ(Archivage.OptionsArchivage, (TypeOptionsArchivage{oaAChaqueOuverture, oaQuotidien}));
    premiere->SetChecked(true);
    EXPECT_EQ(Archivage.OptionsArchivage, (TypeOptionsArchivage{oaAPremiereOuverture, oaQuotidien}));
    EXPECT_FALSE(chaque->Checked());
    // The last option unchecked turns archiving off.
    fiche.CBArchivageQuotidien()->SetChecked(false);
    EXPECT_TRUE(Archivage.Activation);
    premiere->SetChecked(false);
    EXPECT_FALSE(Archivage.Activation);
    EXPECT_FALSE(fiche.CBArchivageAuto()->Checked());
}

// Without the right to set the automatic copies, both settings show as they are, disabled, and
// nothing is written back.
TEST_F(ParametresSauvegarde, WithoutTheRightBothSettingsAreDisabledAndNothingIsWritten) {
    Archivage.Activation = true; // on without an option: would be given the daily archive
    for (const bool droit : {false, true}) {
        SCOPED_TRACE(droit);
        Archivage.OptionsArchivage = {};
        Acces.Droit = [droit](uint8_t ANumero) { return ANumero == 56 && droit; };
        TFicheParametreSauvegarde fiche(Acces, false);
        for (const char* nom : {"GroupBoxSauvegardeAuto", "GroupBoxArchivageAuto", "LabelFrequenceSauvegarde"})
            EXPECT_EQ(fiche.findChild<QWidget*>(QString::fromLatin1(nom))->isEnabled(), droit) << nom;
        EXPECT_TRUE(fiche.CBArchivageAuto()->Checked());
        EXPECT_EQ(fiche.EditNombreArchives()->isEnabled(), droit);
        EXPECT_EQ(Archivage.OptionsArchivage, droit ? TypeOptionsArchivage{oaQuotidien} : TypeOptionsArchivage{});
    }
}

} // namespace

namespace {

using namespace essai_fichiers_serveur;

// The server's panel over the base in service, its folders checked and created on the server
// through the file-information service of an administrator's connection.
class ParametresSauvegardeServeur : public ServeurFichiersEssai {
protected:
    void SetUp() override {
        ServeurFichiersEssai::SetUp();
        TServiceInvocable::Creer<TServiceInfosFichiersServeur>(&Liste);
        TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                           static_cast<IAdministrationAuthentification*>(&Auth));
        Service = ServiceDistant<IServiceInfosFichiersServeur>(Connecte(u"anne", u"mdp-anne"));
        Acces.LireSauvegarde = [this] { return Taches()->Valeurs().SauvegardeTlx[1]; };
        Acces.EcrireSauvegarde = [this](const TypeParametresSauvegarde& P) { Taches()->SetSauvegardeTlx(true, P); };
        Acces.LireArchivage = [this] { return Taches()->Valeurs().ArchivageTlx[1]; };
        Acces.EcrireArchivage = [this](const TypeArchivageAutomatiqueTlx& P) { Taches()->SetArchivageTlx(true, P); };
        Acces.Fichiers = Service.get();
        Acces.Droit = [](uint8_t) { return true; };
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
        Service = nullptr;
        ServeurFichiersEssai::TearDown();
    }
    TParametresTachesAuto* Taches() { return ParametresTachesAutoDe(BaseEnService()->BaseXi()); }

    essai_administration::TAuthentificationEssai Auth;
    ComPtr<IServiceInfosFichiersServeur> Service;
    TAccesParametresSauvegarde Acces;
};

TEST_F(ParametresSauvegardeServeur, FoldersAreCheckedAndCreatedOnTheServer) {
    const std::string sauvegardes = Dossier.Chemin + "/sauvegardes", archives = Dossier.Chemin + "/archives";
    TypeParametresSauvegarde s = Acces.LireSauvegarde();
    s.SauvegardeActive = true;
    s.RepertoireSauvegarde = FromUtf8(sauvegardes);
    Acces.EcrireSauvegarde(s);
    TypeArchivageAutomatiqueTlx a = Acces.LireArchivage();
    a.Activation = true;
    a.Repertoire.clear();
    Acces.EcrireArchivage(a);

    TFicheParametreSauvegarde fiche(Acces, false);
    std::vector<QString> messages, questions;
    fiche.Avertir = [&](const QString& AMessage) { messages.push_back(AMessage); };
    bool reponse = true;
    fiche.Questionner = [&](const QString& AQuestion) {
        questions.push_back(AQuestion);
        return reponse;
    };
    fiche.resize(560, 520);
    fiche.show();
    // A missing folder, and an empty one where the setting is on: red, the problem as the hint.
    QLabel* labelSauvegarde = fiche.LabelRepertoire(false);
    EXPECT_EQ(labelSauvegarde->toolTip(),
              QStringLiteral("Répertoire inexistant sur le serveur (Faites un double clic pour le créer)"));
    EXPECT_EQ(labelSauvegarde->styleSheet(), QStringLiteral("color: red"));
    EXPECT_EQ(fiche.LabelRepertoire(true)->toolTip(), QStringLiteral("Le répertoire doit être renseigné"));
    // Archiving on without an option makes the daily archive.
    EXPECT_TRUE(Acces.LireArchivage().OptionsArchivage.Contains(oaQuotidien));

    // A double click creates it on the server, without a question.
    fiche.DoubleCliquerRepertoire(false);
    EXPECT_TRUE(std::filesystem::is_directory(sauvegardes));
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(labelSauvegarde->toolTip().isEmpty());
    EXPECT_TRUE(labelSauvegarde->styleSheet().isEmpty());

    // A missing folder chosen in the dialog is told, then created when the answer is yes; with
    // no, it is not kept.
    fiche.ChoisirRepertoire = [&](bool) { return QString::fromStdString(archives); };
    reponse = false;
    fiche.findChild<QPushButton*>(QStringLiteral("BtnParcourir"))->click();
    EXPECT_EQ(messages, std::vector<QString>{QString::fromStdString("Le répertoire " + archives + " n'existe pas sur le serveur.")});
    EXPECT_EQ(questions, std::vector<QString>{QStringLiteral(
                             "Le répertoire n'existe pas sur le serveur. Voulez-vous que TLX le crée sur le serveur ?")});
    EXPECT_TRUE(Acces.LireArchivage().Repertoire.empty());
    reponse = true;
    fiche.findChild<QPushButton*>(QStringLiteral("BtnParcourir"))->click();
    EXPECT_TRUE(std::filesystem::is_directory(archives));
    EXPECT_EQ(ToUtf8(Acces.LireArchivage().Repertoire), archives);
    EXPECT_TRUE(fiche.LabelRepertoire(true)->toolTip().isEmpty());

    // A folder outside those the server serves is refused by it: taken as it is, without a message.
    messages.clear();
    fiche.ChoisirRepertoire = [](bool) { return QStringLiteral("/ailleurs/archives"); };
    fiche.findChild<QPushButton*>(QStringLiteral("BtnParcourir"))->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Acces.LireArchivage().Repertoire, u"/ailleurs/archives");
}

TEST_F(ParametresSauvegardeServeur, TheBackupsWindowIsOpenedFromVoir) {
    TFicheParametreSauvegarde fiche(Acces, false);
    fiche.show();
    EXPECT_FALSE(fiche.BtnVoir()->isVisible());
    int ouvertures = 0;
    fiche.Voir = [&] { ++ouvertures; };
    fiche.hide();
    fiche.show();
    ASSERT_TRUE(fiche.BtnVoir()->isVisible());
    // Nothing to see until a folder is set.
    EXPECT_FALSE(fiche.BtnVoir()->isEnabled());
    TypeParametresSauvegarde s = Acces.LireSauvegarde();
    s.RepertoireSauvegarde = FromUtf8(Dossier.Chemin);
    Acces.EcrireSauvegarde(s);
    fiche.Actualiser();
    fiche.BtnVoir()->click();
    EXPECT_EQ(ouvertures, 1);
}

// "Par défaut", and a setting turned on without a folder, take the folders the server's tasks
// write to when none is set: those of the program's data folder. The folder beside an installed
// program cannot be made: its copies would go to the default folder, and the backups window
// would look for them where none is.
TEST_F(ParametresSauvegardeServeur, TheDefaultFoldersAreThoseTheServersTasksWriteTo) {
    ComPtr<IInformationApplication> information = essaiapplication::EnregistrerInformation(essaiapplication::g_versionEssai);
    const String sauvegardes = TParametresTachesAuto::RepertoireSauvegardesParDefaut();
    const String archives = TParametresTachesAuto::RepertoireArchivesParDefaut();
    ASSERT_NE(ExtractFilePath(sauvegardes), ExtractFilePath(CheminExecutable())) << "the data folder, apart";
    TypeParametresSauvegarde s = Acces.LireSauvegarde();
    s.SauvegardeActive = true;
    s.RepertoireSauvegarde = FromUtf8(Dossier.Chemin);
    Acces.EcrireSauvegarde(s);
    TFicheParametreSauvegarde fiche(Acces, false);
    fiche.Avertir = [](const QString&) {};
    fiche.Questionner = [](const QString&) { return true; };
    fiche.resize(560, 520);
    fiche.show();
    fiche.findChild<QPushButton*>(QStringLiteral("BtnRepDefautSauvegarde"))->click();
    EXPECT_EQ(ToUtf8(Acces.LireSauvegarde().RepertoireSauvegarde), ToUtf8(sauvegardes));
    EXPECT_TRUE(std::filesystem::is_directory(ToUtf8(sauvegardes)));
    // The archive turned on without a folder.
    TypeArchivageAutomatiqueTlx a = Acces.LireArchivage();
    a.Activation = false;
    a.Repertoire.clear();
    Acces.EcrireArchivage(a);
    fiche.Actualiser();
    fiche.CBArchivageAuto()->Click();
    EXPECT_TRUE(Acces.LireArchivage().Activation);
    EXPECT_EQ(ToUtf8(Acces.LireArchivage().Repertoire), ToUtf8(archives));
    EXPECT_TRUE(std::filesystem::is_directory(ToUtf8(archives)));
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

} // namespace
