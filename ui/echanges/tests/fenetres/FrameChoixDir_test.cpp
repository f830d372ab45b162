// The chooser of a folder the server can reach, over a folder standing for the network's mounts:
// a folder of the tree given at the start is selected, one outside is not; OK stays disabled on a
// folder the caller's check refuses; OK gives the folder chosen, cancelling leaves the path.

#include "ui/echanges/FrameChoixDir.h"

#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinShellCtrls.h"
#include "ui/formes/VqBoiteDeDialogue.h"
#include "ui/tests/RepondeurEssai.h"

#include <QDir>
#include <QFileSystemModel>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FrameChoixDir : public ::testing::Test {
protected:
    void SetUp() override {
        Racine = fs::temp_directory_path() / ("tlx-choix-dir-" + std::to_string(getpid()));
        fs::remove_all(Racine);
        for (const char* d : {"partage/exports", "partage/refuse"}) fs::create_directories(Racine / d);
    }
    void TearDown() override { fs::remove_all(Racine); }
    QString Chemin(const char* ARelatif) const { return QString::fromStdString((Racine / ARelatif).string()); }
    static TFrameChoixDir* Frame(TVqCustomBoiteDeDialogue* ABoite) { return dynamic_cast<TFrameChoixDir*>(ABoite->Cadre()); }

    fs::path Racine;
};

TEST_F(FrameChoixDir, OnlyAFolderTheCheckAcceptsCanBeChosen) {
    const QString racine = QString::fromStdString(Racine.string());
    const TValidationDossier refuser = [](const QString& ADossier, bool AOption) {
        EXPECT_TRUE(AOption);
        return !ADossier.endsWith(QStringLiteral("refuse"));
    };
    TRepondeurEssai repondeur;
    bool initialSelectionne = false, okSurRefuse = true, okSurExports = false;
    repondeur.Puis([&](TVqCustomBoiteDeDialogue* ABoite) {
        TFrameChoixDir* f = Frame(ABoite);
        ASSERT_NE(f, nullptr);
        initialSelectionne = f->CheminSelectionne() == QDir::cleanPath(QStringLiteral("%1/partage/exports").arg(racine));
        f->SelectionnerChemin(QStringLiteral("%1/partage/refuse").arg(racine));
        okSurRefuse = ABoite->BoutonActif(VqBOK);
        // As a click on the row does.
        TVqbsSkinDirTreeView* arbre = f->ShellTreeView;
        arbre->setCurrentIndex(
            arbre->Filtre()->mapFromSource(arbre->Modele()->index(QStringLiteral("%1/partage/exports").arg(racine))));
        okSurExports = ABoite->BoutonActif(VqBOK);
        QTest::mouseClick(ABoite->Bouton(VqBOK), Qt::LeftButton);
    });
    QString chemin = Chemin("partage/exports");
    ASSERT_TRUE(ChoisirDossierReseau(QStringLiteral("Choix d'un répertoire réseau accessible par le serveur"), chemin, true,
                                     refuser, racine));
    EXPECT_TRUE(initialSelectionne) << "a folder of the tree given at the start is selected";
    EXPECT_FALSE(okSurRefuse);
    EXPECT_TRUE(okSurExports);
    EXPECT_EQ(chemin, QDir::cleanPath(Chemin("partage/exports")));
    EXPECT_EQ(repondeur.Titres, std::vector<QString>{QStringLiteral("Choix d'un répertoire réseau accessible par le serveur")});
}

TEST_F(FrameChoixDir, APathOutsideTheTreeIsNotSelectedAndCancellingKeepsThePath) {
    const QString racine = Chemin("partage");
    TRepondeurEssai repondeur;
    QString selection = QStringLiteral("?");
    bool ok = true;
    repondeur.Puis([&](TVqCustomBoiteDeDialogue* ABoite) {
        selection = Frame(ABoite)->CheminSelectionne();
        ok = ABoite->BoutonActif(VqBOK);
        QTest::mouseClick(ABoite->Bouton(VqBCancel), Qt::LeftButton);
    });
    QString chemin = QStringLiteral("/tmp");
    EXPECT_FALSE(ChoisirDossierReseau(QStringLiteral("Choix"), chemin, false, nullptr, racine));
    EXPECT_TRUE(selection.isEmpty()) << selection.toStdString();
    EXPECT_FALSE(ok);
    EXPECT_EQ(chemin, QStringLiteral("/tmp"));
}

} // namespace
