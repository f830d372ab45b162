// The file choice window driven as a user does: the folder's exports and zips listed, what each
// selected file is (an unknown XML file set aside with its message), the table the selection
// fills, the build refused without the pupils' file, then accepted.

#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalimport/SelectionFichiersSconet.h"
#include "exchange/nationalimport/ZipSconet.h"
#include "exchange/nationalimport/tests/ExportsSconetEssai.h"
#include "exchange/nationalimport/tests/ImportSconetFauxEssai.h"
#include "host/ApplicationQt.h"
#include "storage/tests/ZipEssai.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinShellCtrls.h"
#include "ui/echanges/FicheImportSconet.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace ese = exports_sconet_essai;
using namespace selection_fichiers_sconet_messages;

class ChoixFichiersSconet : public ::testing::Test {
protected:
    void SetUp() override {
        FQt = std::make_unique<TApplicationQt>(argc, argv);
        TLimitesZipSconet::DossierPrive = CheminDeSysteme(Prive.Chemin);
    }
    void TearDown() override {
        TLimitesZipSconet::DossierPrive.clear();
        RecuperationGEP() = FEtat;
        FQt.reset();
    }
    // The list shows the folder once the file-system model has read it.
    static bool Lue(TVqbsSkinFileListView* AListe, int ANombre) {
        return QTest::qWaitFor([&] { return AListe->Elements().size() == ANombre; }, 10000);
    }
    // Ctrl-clicks on the lines of these names.
    static void Selectionner(TVqbsSkinFileListView* AListe, const QStringList& ANoms) {
        AListe->selectionModel()->clear();
        const QStringList elements = AListe->Elements();
        for (const QString& nom : ANoms) {
            const int ligne = int(elements.indexOf(nom));
            ASSERT_GE(ligne, 0) << nom.toStdString();
            const QModelIndex index = AListe->model()->index(ligne, 0, AListe->rootIndex());
            QTest::mouseClick(AListe->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              AListe->visualRect(index).center());
        }
    }

    int argc = 1;
    char nom[8] = "tlx_ui";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> FQt;
    TRecuperationGEP FEtat = RecuperationGEP();
    ese::TExportsSconetEssai Exports;
    ese::TDossierSconetEssai Dossier, Prive;
};

TEST_F(ChoixFichiersSconet, TheFolderIsListedEachFileDescribedAndTheSelectionFillsTheTable) {
    std::vector<String> sept = Dossier.EcrireSept(Exports);
    std::filesystem::remove(CheminSysteme(sept[6]));
    Dossier.Ecrire("Responsables.zip", zip_essai::Archive({zip_essai::Fichier("ResponsablesAvecAdresses.xml",
                                                                               Exports.ResponsablesXML())}));
    Dossier.Ecrire("Autre.xml", std::string("<?xml version=\"1.0\"?><AUTRE><DONNEES/></AUTRE>"));
    Dossier.Ecrire("Notes.txt", std::string("rien"));
    std::filesystem::create_directory(Dossier.Chemin + "/Archives");

    TImportSconetFauxEssai import;
    TSelectionFichiersSconet selection(&import, import.Fichiers, 0);
    TFicheImportSconet fiche(nullptr, selection, 0, false);
    fiche.OuvrirDossier(QString::fromStdString(Dossier.Chemin));
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Récupération des élèves et de leurs données depuis SIECLE"));
    EXPECT_EQ(fiche.BoutonConstruire()->text(), QStringLiteral("Importer"));
    TVqbsSkinFileListView* liste = fiche.Liste();
    ASSERT_TRUE(Lue(liste, 9));
    EXPECT_EQ(liste->Elements(),
              (QStringList{"Archives", "Autre.xml", "Commun.xml", "ElevesSansAdresses.xml", "Etablissements.xml",
                           "Geographique.xml", "Nomenclature.xml", "Responsables.zip", "Structures.xml"}))
        << "the folder, then the XML files and zips; the text file is not shown";
    EXPECT_EQ(fiche.ComboDossiers()->Dossier(), QString::fromStdString(Dossier.Chemin));
    EXPECT_FALSE(fiche.BoutonValiderSelection()->isEnabled());
    EXPECT_FALSE(fiche.BoutonReinitialiser()->isEnabled());

    // The guardians alone first: the row is red and the build refused with the pupils' message.
    Selectionner(liste, {"Responsables.zip"});
    EXPECT_TRUE(fiche.BoutonValiderSelection()->isEnabled());
    EXPECT_EQ(fiche.Descriptions(), QStringList{"Responsables.zip : Responsables (Responsables)"});
    QTest::mouseClick(fiche.BoutonValiderSelection(), Qt::LeftButton);
    QTableWidget* table = fiche.Table();
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("Responsables.zip"));
    EXPECT_EQ(table->item(1, 4)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(table->item(1, 1)->toolTip().toStdString(), ToUtf8(RS_ResponsablesSansEleves));
    QTest::mouseClick(fiche.BoutonConstruire(), Qt::LeftButton);
    EXPECT_TRUE(fiche.isVisible());
    ASSERT_FALSE(import.Messages.empty());
    EXPECT_EQ(import.Messages.back(), std::make_pair(String(RS_ElevesObligatoires), String(RS_ImportImpossible)));

    // Every file: each described, the unknown one set aside with its message.
    Selectionner(liste, {"Autre.xml", "Commun.xml", "ElevesSansAdresses.xml", "Etablissements.xml",
                         "Geographique.xml", "Nomenclature.xml", "Responsables.zip", "Structures.xml"});
    EXPECT_EQ(fiche.Descriptions(),
              (QStringList{"Autre.xml : mis de côté, Fichier XML non valide",
                           "Commun.xml : Commun (Identite de l'établissement, Année scolaire / calendrier)",
                           "ElevesSansAdresses.xml : Elèves (Elèves)",
                           "Etablissements.xml : Etablissements (Académies, Etablissements)",
                           "Geographique.xml : Géographique (Pays, Communes)",
                           "Nomenclature.xml : Nomenclatures (Matières, MEF, Régimes, Modalités d'élection ...)",
                           "Responsables.zip : Responsables (Responsables)",
                           "Structures.xml : Structures (Classes, Groupes (pour la mise en, correspondance))"}));
    QTest::mouseClick(fiche.BoutonValiderSelection(), Qt::LeftButton);
    const char* fichiers[7] = {"ElevesSansAdresses.xml", "Responsables.zip", "Structures.xml", "Nomenclature.xml",
                               "Commun.xml", "", "Geographique.xml"};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(table->item(r, 1)->text().toStdString(), fichiers[r]) << "row " << r + 1;
        EXPECT_EQ(table->item(r, 1)->background().color(), r == 5 ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white));
    }
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("0750001A"));
    EXPECT_EQ(table->item(0, 1)->toolTip(), QString::fromStdString(Dossier.Chemin + "/ElevesSansAdresses.xml"));
    EXPECT_EQ(table->item(1, 4)->foreground().color(), QColor(Qt::black));
    EXPECT_TRUE(fiche.BoutonConstruire()->isEnabled());
    EXPECT_TRUE(fiche.BoutonReinitialiser()->isEnabled());

    // The table's delete command clears a row to import, and only such a row.
    table->setFocus();
    table->setCurrentCell(6, 0);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(table->item(6, 1)->text(), QString());
    EXPECT_EQ(selection.Ligne(7).AImporter, false);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("ElevesSansAdresses.xml"));

    // The folder below and back.
    fiche.OuvrirDossier(QString::fromStdString(Dossier.Chemin + "/Archives"));
    EXPECT_FALSE(fiche.BoutonValiderSelection()->isEnabled()) << "a folder change disables it";
    QTest::mouseClick(fiche.findChild<QWidget*>(QStringLiteral("BtnDossierPrecedent")), Qt::LeftButton);
    EXPECT_EQ(fiche.Dossier(), QString::fromStdString(Dossier.Chemin));
    EXPECT_EQ(fiche.Historique().size(), 1);

    QTest::mouseClick(fiche.BoutonConstruire(), Qt::LeftButton);
    EXPECT_EQ(fiche.ModalResult(), cModalOK);
    EXPECT_FALSE(fiche.isVisible());
}

} // namespace
