// The shared dialogs and the archive folders: the open-a-base dialog driven as a user would,
// the folders kept sorted, unique and at most 50 in the user's preferences.

#include "ui/shell/FicheGlobale.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace fiche_globale_essai {

struct TPreferencesEssai : IPreferencesUtilisateur {
    std::map<QString, QString> Valeurs;
    int Ecritures = 0;
    QString Lire(const QString& ANom) override { return Valeurs.count(ANom) ? Valeurs[ANom] : QString(); }
    bool Ecrire(const QString& ANom, const QString& AValeur) override {
        ++Ecritures;
        Valeurs[ANom] = AValeur;
        return true;
    }
};

TEST(FicheGlobale, ArchiveFoldersSortedUniqueAndAtMostFifty) {
    TPreferencesEssai preferences;
    preferences.Valeurs = {{QStringLiteral("NombreRepertoiresArchives"), QStringLiteral("3")},
                           {QStringLiteral("RepArch1"), QStringLiteral("/srv/b")},
                           {QStringLiteral("RepArch2"), QString()},
                           {QStringLiteral("RepArch3"), QStringLiteral("/srv/a")}};
    {
        TFicheGlobale fiche(&preferences);
        EXPECT_EQ(fiche.DossiersArchivage(), (QStringList{"/srv/a", "/srv/b"}));
        fiche.AjouterUnDossierDArchivage(QStringLiteral("/srv/a"));
        EXPECT_EQ(fiche.DossiersArchivage().size(), 2) << "not twice";
        EXPECT_EQ(preferences.Valeurs[QStringLiteral("NombreRepertoiresArchives")], QStringLiteral("2"));
        for (int i = 0; i < 60; ++i) fiche.AjouterUnDossierDArchivage(QStringLiteral("/arch/%1").arg(i, 2, 10, QChar(u'0')));
        EXPECT_EQ(fiche.DossiersArchivage().size(), 50);
        EXPECT_EQ(preferences.Valeurs[QStringLiteral("RepArch1")], QStringLiteral("/arch/00"));
    }
    // Written back, read again as the next session does.
    TFicheGlobale suivante(&preferences);
    EXPECT_EQ(suivante.DossiersArchivage().size(), 50);
    preferences.Valeurs[QStringLiteral("NombreRepertoiresArchives")] = QStringLiteral("beaucoup");
    TFicheGlobale illisible(&preferences);
    EXPECT_TRUE(illisible.DossiersArchivage().isEmpty());
}

TEST(FicheGlobale, TheOpenBaseDialogStartsOnTheProposedBase) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString base = dossier.filePath(QStringLiteral("college.tlx"));
    QFile(base).open(QIODevice::WriteOnly);
    QFile(dossier.filePath(QStringLiteral("lycee.tlx"))).open(QIODevice::WriteOnly);
    TFicheGlobale fiche(nullptr);
    EXPECT_EQ(fiche.OpenDialogTlx().nameFilters().value(0), QStringLiteral("Bases TLX (*.tlx)"));
    EXPECT_TRUE(fiche.OpenDialogTlx().testOption(QFileDialog::DontUseNativeDialog));

    fiche.NomFichierParDefaut = [&] { return base; };
    QString vu;
    // The user types another base's name and accepts.
    fiche.ExecuterDialogue = [&](QFileDialog& d) {
        vu = d.directory().absolutePath();
        d.show();
        d.selectFile(QStringLiteral("lycee.tlx"));
        static_cast<QDialog&>(d).accept(); // the dialog's own acceptance, as its Open button
        return d.result() == QDialog::Accepted;
    };
    QString choisi;
    ASSERT_TRUE(fiche.ChoisirBaseAOuvrir(choisi));
    EXPECT_EQ(vu, QDir(dossier.path()).absolutePath());
    EXPECT_EQ(QFileInfo(choisi).fileName(), QStringLiteral("lycee.tlx"));

    fiche.ExecuterDialogue = [](QFileDialog&) { return false; };
    EXPECT_FALSE(fiche.ChoisirBaseAOuvrir(choisi));
}

TEST(FicheGlobale, FileStateEventsOnChangesOnly) {
    TFichier f;
    int noms = 0, modifs = 0;
    f.OnNomFichier = [&](TFichier*) { ++noms; };
    f.OnModifie = [&](TFichier*) { ++modifs; };
    f.SetRepertoire(QStringLiteral("/srv/tlx/"));
    EXPECT_EQ(f.Repertoire(), QStringLiteral("/srv/tlx"));
    f.SetRepertoire(QStringLiteral("/srv/tlx"));
    EXPECT_EQ(noms, 1);
    f.SetRepertoire(QStringLiteral("/"));
    EXPECT_EQ(f.Repertoire(), QStringLiteral("/"));
    f.SetCharge(true);
    f.SetModifie(true);
    f.SetCharge(false);
    EXPECT_FALSE(f.Modifie());
    EXPECT_EQ(modifs, 2);
}

} // namespace fiche_globale_essai
