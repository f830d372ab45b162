// Qt's own texts, dates and sizes in French whatever the system's locale: what the about box,
// the compacted copy's dialog, the folder chooser and the file search show of Qt's.

#include "ui/formes/TraductionsQt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The other tests of the program keep the locale and the texts they had.
struct TraductionsQtInstallees : testing::Test {
    TraductionsQtInstallees() : Avant(QLocale()) { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~TraductionsQtInstallees() override {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(Avant);
    }
    QLocale Avant;
};

TEST_F(TraductionsQtInstallees, QtsTextsDatesAndSizesAreFrench) {
    EXPECT_EQ(QLocale().formattedDataSize(0), QStringLiteral("0 bytes")) << "an English system";
    ASSERT_TRUE(InstallerTraductionsQt()) << "Qt's French catalogue (qt6-translations-l10n)";
    EXPECT_EQ(QLocale().formattedDataSize(0), QStringLiteral("0 octets"));
    EXPECT_EQ(QLocale().toString(QDate(2027, 1, 1), QStringLiteral("d MMM yyyy")), QStringLiteral("1 janv. 2027"));
    EXPECT_EQ(QLocale().toString(12345.5), QStringLiteral("12345,5")) << "no groups of thousands";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Voir dans :"));

    // The kind of a folder in the file views, which Qt's catalogue leaves in English.
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Sauvegardes")));
    const QString sous = dossier.filePath(QStringLiteral("Sauvegardes"));
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(sous)), QStringLiteral("Dossier"));
    QFileSystemModel modele;
    modele.setRootPath(dossier.path());
    EXPECT_EQ(modele.type(modele.index(sous)), QStringLiteral("Dossier"));
    // The sizes and dates of the file dialogs' views, which Qt writes in the system's locale.
    QFile vide(dossier.filePath(QStringLiteral("Lycee.tlx")));
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly));
    vide.close();
    const QModelIndex fichier = modele.index(vide.fileName());
    EXPECT_EQ(TexteVueFichiers(fichier.siblingAtColumn(1)), QStringLiteral("0 octets"));
    const QString date = TexteVueFichiers(fichier.siblingAtColumn(3));
    EXPECT_EQ(date, QLocale().toString(QFileInfo(vide.fileName()).lastModified(), QStringLiteral("dd/MM/yyyy HH:mm")));
    EXPECT_TRUE(TexteVueFichiers(fichier).isNull()) << "the name is Qt's";
    QFileDialog dialogue(nullptr, QString(), dossier.path());
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setViewMode(QFileDialog::Detail);
    auto* vue = dialogue.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(vue);
    const QAbstractItemDelegate* avant = vue->itemDelegate();
    dialogue.show();
    EXPECT_NE(vue->itemDelegate(), avant) << "the dialog's view writes them so";
    dialogue.hide();
    EXPECT_TRUE(InstallerTraductionsQt()) << "once";
}

} // namespace
