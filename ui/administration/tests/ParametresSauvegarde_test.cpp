// The backup preferences over a base's real backup task: what the panel sets is written into
// the base's settings at once, and the task, programmed from them, writes its backups into the
// chosen folder when the injected clock reaches their slots; a backup file reopens with the
// base's rows.

#include "ui/administration/ParametresSauvegarde.h"

#include "server/taches/TacheSauvegardeTlx.h"
#include "server/taches/tests/CopiesEssai.h"
#include "ui/administration/tests/ServeurAdministrationEssai.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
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

    // Refused by the console's authentication: nothing changes.
    Auth.Accepter = false;
    QTest::mouseClick(fiche.findChild<QPushButton*>(QStringLiteral("btnParcourir2")), Qt::LeftButton);
    EXPECT_TRUE(Tache->Parametres().RepertoireSauvegarde.empty());
    Auth.Accepter = true;

    QTest::mouseClick(fiche.findChild<QPushButton*>(QStringLiteral("btnParcourir2")), Qt::LeftButton);
    fiche.CBSauvegardeAuto()->SetChecked(true);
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
    // Turning off is forbidden here: the archive stays on.
    fiche.CBArchivageAuto()->SetChecked(false);
    EXPECT_TRUE(Archivage.Activation);
    EXPECT_TRUE(fiche.CBArchivageAuto()->Checked());
}

} // namespace
