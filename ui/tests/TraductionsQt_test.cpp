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
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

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

// What the view's texts of a column ask for (the view's delegate measures them).
int LargeurColonne(const QAbstractItemView& AVue, int AColonne) { return AVue.sizeHintForColumn(AColonne); }

// A file dialog's detailed view shows its titles and its sizes, kinds and dates whole ("Dernière
// modification", "02/01/2027 23:59"), the name taking the rest: Qt keeps the widths it was given
// first, whatever the texts.
TEST_F(TraductionsQtInstallees, AFileDialogsColumnsFitTheirTexts) {
    ASSERT_TRUE(InstallerTraductionsQt());
    QTemporaryDir dossier;
    for (const char* nom : {"CollegeDuPort.tlx", "Lycee-des-Tilleuls-et-des-Quatre-Saisons.tlx"}) {
        QFile f(dossier.filePath(QString::fromLatin1(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(123456, 'x'));
    }
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("SAUVEGARDES")));
    QFileDialog dialogue(nullptr, QString(), dossier.path());
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setViewMode(QFileDialog::Detail);
    dialogue.resize(560, 360);
    auto* vue = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(vue);
    // Narrow at first, as Qt gives them or an earlier dialog left them.
    for (int i = 1; i < 4; ++i) vue->header()->resizeSection(i, 20);
    dialogue.show();
    const auto remplie = [&] { return vue->model()->rowCount(vue->rootIndex()) == 3; };
    for (int i = 0; i < 200 && !remplie(); ++i) QTest::qWait(10);
    ASSERT_TRUE(remplie());
    // The entries' sizes and dates are read after the names: the columns follow once they are.
    const auto ajustees = [&] {
        for (int i = 1; i < 4; ++i)
            if (vue->header()->sectionSize(i) <
                std::max(vue->header()->sectionSizeHint(i), LargeurColonne(*vue, i)))
                return false;
        return true;
    };
    for (int i = 0; i < 200 && !ajustees(); ++i) QTest::qWait(10);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(vue->model()->headerData(i, Qt::Horizontal).toString().toStdString());
        EXPECT_GE(vue->header()->sectionSize(i), vue->header()->sectionSizeHint(i)) << "its title";
        EXPECT_GE(vue->header()->sectionSize(i), LargeurColonne(*vue, i)) << "its texts";
        EXPECT_GT(LargeurColonne(*vue, i), 20);
    }
    EXPECT_EQ(vue->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Dernière modification"));
    dialogue.hide();
}

} // namespace
