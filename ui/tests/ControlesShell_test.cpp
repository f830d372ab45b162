// The shell controls over a test folder tree holding symbolic links back up the tree: the file
// list filters "*.xml" and "*.zip" and sorts folders first, the folder tree is walked whole and
// the walk ends, the combo boxes follow the folder and the mount points.

#include "ui/controls/VqbsSkinShellCtrls.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ControlesShell : testing::Test {
    ControlesShell() {
        const QString r = Dossier.path();
        QDir(r).mkpath(QStringLiteral("sous"));
        QDir(r).mkpath(QStringLiteral("Zeta"));
        for (const char* f : {"a.xml", "B.zip", "c.txt", "sous/e.xml", "Zeta/f.zip"}) {
            QFile fichier(r + u'/' + QString::fromLatin1(f));
            EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        }
        // Two loops: the root from inside itself, and a folder's parent.
        EXPECT_TRUE(QFile::link(r, r + QStringLiteral("/boucle")));
        EXPECT_TRUE(QFile::link(QStringLiteral(".."), r + QStringLiteral("/sous/retour")));
    }
    // Waits for the model to have read a folder (the model reads in a thread of its own).
    static void AttendreChargement(QFileSystemModel* AModele, const QString& AChemin) {
        bool charge = false;
        const auto lien = QObject::connect(AModele, &QFileSystemModel::directoryLoaded, [&](const QString& AP) {
            if (QDir::cleanPath(AP) == QDir::cleanPath(AChemin)) charge = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return charge; }, 10000)) << AChemin.toStdString();
        QObject::disconnect(lien);
    }
    QTemporaryDir Dossier;
};

TEST_F(ControlesShell, ListeFiltreeTrieeEtLieeAuCombo) {
    TVqbsSkinFileListView liste;
    TVqbsSkinShellComboBox combo;
    liste.SetMasques({QStringLiteral("*.xml"), QStringLiteral("*.zip")});
    liste.SetShellComboBox(&combo);
    QSignalSpy charge(liste.Modele(), &QFileSystemModel::directoryLoaded);
    liste.SetDossier(Dossier.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste.Elements().size() == 5; }, 10000)) << liste.Elements().join(u',').toStdString();
    EXPECT_EQ(liste.Elements(), (QStringList{QStringLiteral("boucle"), QStringLiteral("sous"), QStringLiteral("Zeta"),
                                             QStringLiteral("a.xml"), QStringLiteral("B.zip")}));
    EXPECT_TRUE(liste.EstDossier(0));
    EXPECT_FALSE(liste.EstDossier(3));

    // The combo box shows the folder under its ancestors.
    EXPECT_EQ(combo.Dossier(), QDir::cleanPath(Dossier.path()));
    EXPECT_EQ(combo.currentData().toString(), QDir::cleanPath(Dossier.path()));
    EXPECT_EQ(combo.itemData(0).toString(), QDir::rootPath());

    // Opening a folder follows it; a loop is not entered.
    liste.setCurrentIndex(liste.model()->index(1, 0, liste.rootIndex()));
    QTest::keyClick(&liste, Qt::Key_Return);
    EXPECT_EQ(liste.Dossier(), Dossier.path() + QStringLiteral("/sous"));
    EXPECT_EQ(combo.Dossier(), liste.Dossier());
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste.Elements().size() == 2; }, 10000));
    EXPECT_EQ(liste.Elements(), (QStringList{QStringLiteral("retour"), QStringLiteral("e.xml")}));
    liste.setCurrentIndex(liste.model()->index(0, 0, liste.rootIndex()));
    QTest::keyClick(&liste, Qt::Key_Return);
    EXPECT_EQ(liste.Dossier(), Dossier.path() + QStringLiteral("/sous")) << "the link back up is not entered";

    // A file chosen is handed over; an ancestor chosen in the combo box moves the list.
    QString choisi;
    liste.OnFichierChoisi = [&](const QString& AChemin) { choisi = AChemin; };
    liste.setCurrentIndex(liste.model()->index(1, 0, liste.rootIndex()));
    QTest::keyClick(&liste, Qt::Key_Return);
    EXPECT_EQ(choisi, Dossier.path() + QStringLiteral("/sous/e.xml"));
    const int parent = combo.findData(QDir::cleanPath(Dossier.path()));
    ASSERT_GE(parent, 0);
    emit combo.activated(parent);
    EXPECT_EQ(liste.Dossier(), QDir::cleanPath(Dossier.path()));
}

TEST_F(ControlesShell, ArbreParcouruEntierementSansBoucler) {
    TVqbsSkinDirTreeView arbre;
    arbre.SetRacine(Dossier.path());
    AttendreChargement(arbre.Modele(), Dossier.path());
    TFiltreDossiers* filtre = arbre.Filtre();
    QStringList vus;
    // Persistent indexes: the proxy sorts again as the model reads folders.
    std::function<void(const QPersistentModelIndex&, const QString&)> parcourir = [&](const QPersistentModelIndex& AIndex,
                                                                                     const QString& ANom) {
        ASSERT_LT(vus.size(), 50) << "the walk does not end";
        if (filtre->canFetchMore(AIndex)) {
            const QString chemin = arbre.Modele()->filePath(filtre->mapToSource(AIndex));
            filtre->fetchMore(AIndex);
            AttendreChargement(arbre.Modele(), chemin);
        }
        for (int i = 0; i < filtre->rowCount(AIndex); ++i) {
            const QPersistentModelIndex enfant = filtre->index(i, 0, AIndex);
            const QString nom = ANom + u'/' + enfant.data().toString();
            vus << nom;
            if (filtre->hasChildren(enfant)) parcourir(enfant, nom);
        }
    };
    parcourir(QPersistentModelIndex(arbre.rootIndex()), QString());
    EXPECT_EQ(vus, (QStringList{QStringLiteral("/boucle"), QStringLiteral("/sous"), QStringLiteral("/sous/retour"),
                                QStringLiteral("/Zeta")}));
    EXPECT_TRUE(filtre->BoucleDeLien(filtre->mapToSource(filtre->index(0, 0, arbre.rootIndex()))));
}

// Over a mount table of the test's own: the system's depends on where the tests run (in a chroot
// or a container "/" is no mount point).
TEST(ControlesShellMontages, LecteursEtReseau) {
    EXPECT_TRUE(SystemeFichiersReseau(QStringLiteral("nfs4")));
    EXPECT_TRUE(SystemeFichiersReseau(QStringLiteral("CIFS")));
    EXPECT_FALSE(SystemeFichiersReseau(QStringLiteral("ext4")));
    EXPECT_FALSE(SystemeFichiersReseau(QStringLiteral("tmpfs")));

    QTemporaryDir dossier;
    const QString racine = QFileInfo(dossier.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(racine).mkpath(QStringLiteral("sous/bas")));
    ASSERT_TRUE(QDir(racine).mkpath(QStringLiteral("partage/x")));
    const QString partage = racine + QStringLiteral("/partage");
    std::vector<TPointMontage> table = {
        {racine, QStringLiteral("essai"), QStringLiteral("tmpfs"), false},
        {QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("ext4"), false},
        {partage, partage, QStringLiteral("nfs4"), true},
    };
    DefinirSourcePointsMontage([&] { return table; });
    struct TFinSource {
        ~TFinSource() { DefinirSourcePointsMontage({}); }
    } finSource;

    TVqbsSkinShellDriveComboBox lecteurs;
    EXPECT_EQ(lecteurs.height(), 17);
    ASSERT_EQ(lecteurs.count(), 3);
    EXPECT_EQ(lecteurs.itemText(0), QStringLiteral("/"));
    EXPECT_EQ(lecteurs.itemText(1), QStringLiteral("essai (%1)").arg(racine));
    EXPECT_EQ(lecteurs.itemText(2), partage);
    // The mount point holding a folder is the longest one that contains it; a link is followed.
    const struct {
        QString Chemin, Lecteur;
    } cas[] = {
        {racine + QStringLiteral("/sous/bas"), racine},
        {partage + QStringLiteral("/x"), partage},
        {racine + QStringLiteral("/partageX"), racine},
        {QStringLiteral("/"), QStringLiteral("/")},
        {dossier.path() + QStringLiteral("/sous"), racine},
    };
    for (const auto& c : cas) {
        lecteurs.SetLecteur(c.Chemin);
        EXPECT_EQ(lecteurs.Lecteur(), c.Lecteur) << c.Chemin.toStdString();
    }

    // The network root shows only the folders that lead to network mounts.
    for (bool reseau : {true, false}) {
        SCOPED_TRACE(reseau);
        if (!reseau) table.pop_back();
        TVqbsSkinDirTreeView arbre;
        arbre.SetRacineReseau();
        ControlesShell::AttendreChargement(arbre.Modele(), QStringLiteral("/"));
        QStringList vus;
        for (int i = 0; i < arbre.model()->rowCount(arbre.rootIndex()); ++i)
            vus << arbre.model()->index(i, 0, arbre.rootIndex()).data().toString();
        EXPECT_EQ(vus, reseau ? QStringList{racine.section(u'/', 1, 1)} : QStringList{}) << vus.join(u',').toStdString();
    }
}

} // namespace
