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

TEST(ControlesShellMontages, LecteursEtReseau) {
    EXPECT_TRUE(SystemeFichiersReseau(QStringLiteral("nfs4")));
    EXPECT_TRUE(SystemeFichiersReseau(QStringLiteral("CIFS")));
    EXPECT_FALSE(SystemeFichiersReseau(QStringLiteral("ext4")));
    EXPECT_FALSE(SystemeFichiersReseau(QStringLiteral("tmpfs")));

    TVqbsSkinShellDriveComboBox lecteurs;
    EXPECT_EQ(lecteurs.height(), 17);
    ASSERT_GT(lecteurs.count(), 0);
    // The mount point holding a folder is the longest one that contains it.
    QTemporaryDir dossier;
    lecteurs.SetLecteur(dossier.path());
    const QString lecteur = lecteurs.Lecteur();
    EXPECT_TRUE(QFileInfo(dossier.path()).canonicalFilePath().startsWith(lecteur)) << lecteur.toStdString();
    for (const TPointMontage& p : PointsMontage()) {
        if (QFileInfo(dossier.path()).canonicalFilePath().startsWith(p.Chemin == u'/' ? p.Chemin : p.Chemin + u'/')) {
            EXPECT_LE(p.Chemin.size(), lecteur.size());
        }
    }
    // The network root shows only network mounts: none of the test folder's.
    TVqbsSkinDirTreeView reseau;
    reseau.SetRacineReseau();
    bool reseauMonte = false;
    for (const TPointMontage& p : PointsMontage()) reseauMonte = reseauMonte || p.Reseau;
    if (!reseauMonte) {
        EXPECT_EQ(reseau.model()->rowCount(reseau.rootIndex()), 0);
    }
}

} // namespace
