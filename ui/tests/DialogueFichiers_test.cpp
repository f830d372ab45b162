// The file-system dialogs, answered by the test in place of the user.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "ui/principale/DialogueFichiers.h"
#include "ui/principale/DialoguesEtendus.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::vector<String> g_messagesDialogues;
int32_t g_reponseMessageDialogue = 1;
int32_t NoterMessageDialogue(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messagesDialogues.push_back(AMessage);
    return g_reponseMessageDialogue;
}

// The user's answer: the file typed (empty: cancelled), the check boxes ticked.
struct ReponseDialogue {
    explicit ReponseDialogue(QString AFichier, std::function<void(QFileDialog&)> AAvant = {}) {
        TVqDialogueFichiers::Executer = [AFichier, AAvant](QFileDialog& ADialogue) {
            if (AAvant) AAvant(ADialogue);
            if (AFichier.isEmpty()) return int(QDialog::Rejected);
            ADialogue.selectFile(AFichier);
            return int(QDialog::Accepted);
        };
        ComPtr<IGestionMessageSimple> notes(new TGestionMessageSimpleCallback(&NoterMessageDialogue, false, nullptr));
        Pile = ComPtr<IPileGestionMessageSimple>(new TPileGestionMessageSimple(notes.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
        g_messagesDialogues.clear();
        g_reponseMessageDialogue = 1;
    }
    ~ReponseDialogue() {
        TVqDialogueFichiers::Executer = [](QFileDialog& ADialogue) { return ADialogue.exec(); };
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }
    ComPtr<IPileGestionMessageSimple> Pile;
};

} // namespace

TEST(DialogueFichiers, ASaveNameEndingWithSpacesIsRefusedWithItsMessage) {
    QTemporaryDir dossier;
    struct Cas {
        QString Nom;
        bool Accepte;
        size_t Messages;
    } cas[] = {{QStringLiteral("Emploi.pdf"), true, 0}, {QStringLiteral("Emploi  .pdf"), false, 1}, {QString(), false, 0}};
    for (const Cas& c : cas) {
        ReponseDialogue reponse(c.Nom.isEmpty() ? QString() : dossier.filePath(c.Nom), [](QFileDialog& ADialogue) {
            EXPECT_EQ(ADialogue.acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(ADialogue.defaultSuffix(), QStringLiteral("pdf"));
            EXPECT_TRUE(ADialogue.testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(ADialogue.labelText(QFileDialog::Accept), QStringLiteral("Exporter"));
        });
        QString fichier;
        EXPECT_EQ(TVqDialogueFichiers::ChoisirFichierPourSauvegarde(fichier, QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"),
                                                                    dossier.path(), QStringLiteral("Exporter"),
                                                                    QStringLiteral("Exporter"), {}, nullptr),
                  c.Accepte)
            << c.Nom.toStdString();
        EXPECT_EQ(g_messagesDialogues.size(), c.Messages);
        if (c.Messages) { EXPECT_EQ(g_messagesDialogues[0], textes_dialogue_fichiers::SNomFiniParEspaces); }
        if (!c.Nom.isEmpty()) { EXPECT_EQ(QFileInfo(fichier).fileName(), c.Nom) << "the chosen name, even refused"; }
    }
}

TEST(DialogueFichiers, AFolderChosenEndsWithASlashAndMayBecomeTheCurrentFolder) {
    QTemporaryDir dossier;
    QDir(dossier.path()).mkdir(QStringLiteral("Exports"));
    const QString avant = QDir::currentPath();
    ReponseDialogue reponse(dossier.filePath(QStringLiteral("Exports")), [](QFileDialog& ADialogue) {
        EXPECT_EQ(ADialogue.fileMode(), QFileDialog::Directory);
    });
    QString chemin = dossier.path();
    ASSERT_TRUE(TVqDialogueFichiers::ChoisirRepertoire(chemin, QStringLiteral("Dossier"), QString(), nullptr, true));
    EXPECT_EQ(chemin, QDir::cleanPath(dossier.filePath(QStringLiteral("Exports"))) + QLatin1Char('/'));
    EXPECT_EQ(QDir::currentPath(), QDir::cleanPath(chemin));
    QDir::setCurrent(avant);
}

TEST(DialogueFichiers, TheCheckBoxesStatesGoBackToTheCaller) {
    QTemporaryDir dossier;
    ReponseDialogue reponse(dossier.filePath(QStringLiteral("Lycee(tlx).zip")), [](QFileDialog& ADialogue) {
        auto& zip = dynamic_cast<TParametreZipSaveDialog&>(ADialogue);
        EXPECT_FALSE(zip.PanelHautVisible);
        EXPECT_EQ(zip.NombreDeParametre(), 3);
        EXPECT_EQ(zip.Parametre(2)->text(), QStringLiteral("Avec les lettres"));
        EXPECT_TRUE(zip.Parametre(1)->isChecked());
        zip.Parametre(1)->setChecked(false);
        zip.Parametre(3)->setChecked(true);
    });
    QString fichier;
    std::vector<bool> coches{true, false, false};
    ASSERT_TRUE(TVqDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
        fichier, QStringLiteral("Zip (*.zip)"), QStringLiteral("zip"), QStringLiteral("Options"),
        {QStringLiteral("Avec les photos"), QStringLiteral("Avec les lettres"), QStringLiteral("Avec les courriers")}, coches,
        dossier.path(), QStringLiteral("Compacter"), {}, nullptr));
    EXPECT_EQ(coches, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(QFileInfo(fichier).fileName(), QStringLiteral("Lycee(tlx).zip"));
}

TEST(DialogueFichiers, DeletingAndOpeningAFolder) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("a.txt"));
    QFile(fichier).open(QIODevice::WriteOnly);
    EXPECT_TRUE(TVqDialogueFichiers::SupprimerFichierExistant(fichier));
    EXPECT_FALSE(QFileInfo::exists(fichier));
    EXPECT_TRUE(TVqDialogueFichiers::SupprimerFichierExistant(fichier)) << "already gone";
    QStringList ouverts;
    const auto ancien = TVqDialogueFichiers::OuvrirRepertoire;
    TVqDialogueFichiers::OuvrirRepertoire = [&](const QString& ARepertoire) {
        ouverts << ARepertoire;
        return true;
    };
    TVqDialogueFichiers::OuvertureExplorateur(dossier.path());
    TVqDialogueFichiers::OuvertureExplorateur(QString());
    TVqDialogueFichiers::OuvrirRepertoire = ancien;
    EXPECT_EQ(ouverts, QStringList{dossier.path()});
}

TEST(DialogueFichiers, TheFolderChooserLeavesTheCurrentFolderAloneWithoutBeingAsked) {
    QTemporaryDir dossier;
    QDir(dossier.path()).mkdir(QStringLiteral("Exports"));
    const QString avant = QDir::currentPath();
    ReponseDialogue reponse(dossier.filePath(QStringLiteral("Exports")), [](QFileDialog& ADialogue) {
        EXPECT_TRUE(dynamic_cast<TChoixRepertoireDialog*>(&ADialogue));
        EXPECT_EQ(ADialogue.labelText(QFileDialog::Accept), QStringLiteral("Valider"));
        EXPECT_TRUE(ADialogue.testOption(QFileDialog::ShowDirsOnly));
        // What a dialog changes meanwhile does not stay.
        QDir::setCurrent(QDir::tempPath());
    });
    QString chemin = dossier.path();
    ASSERT_TRUE(TVqDialogueFichiers::ChoisirRepertoire(chemin, QStringLiteral("Dossier"), QStringLiteral("Valider"), nullptr, false));
    EXPECT_EQ(chemin, QDir::cleanPath(dossier.filePath(QStringLiteral("Exports"))) + QLatin1Char('/'));
    EXPECT_EQ(QDir::currentPath(), avant);
}

// Saving files of a type: the folder made for the dialog stays only when the file is saved in
// it; one that cannot be made gives the type's local folder, in the user's home.
TEST(DialogueFichiers, AFileSavedAsKeepsOnlyTheFolderItWasSavedIn) {
    QTemporaryDir dossier, maison;
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", maison.path().toUtf8());
    QFile(dossier.filePath(QStringLiteral("fichier"))).open(QIODevice::WriteOnly);
    const QString nouveau = dossier.filePath(QStringLiteral("Nouveau"));
    const QString impossible = dossier.filePath(QStringLiteral("fichier/Dessous"));
    const QString local = maison.filePath(QStringLiteral("PDF"));
    const struct {
        const char* Cas;
        QString Repertoire;
        QString Choisi; // empty: cancelled
        QString Propose;
        bool Reste;     // the proposed folder is still there
    } cas[] = {
        {"saved in the folder made", nouveau, nouveau + QStringLiteral("/Emploi.pdf"), nouveau, true},
        {"saved elsewhere", nouveau, dossier.filePath(QStringLiteral("Emploi.pdf")), nouveau, false},
        {"cancelled", nouveau, QString(), nouveau, false},
        {"a folder that cannot be made", impossible, QString(), local, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        QDir(nouveau).removeRecursively();
        QString propose, titre, filtre;
        ReponseDialogue reponse(c.Choisi, [&](QFileDialog& ADialogue) {
            propose = QDir::cleanPath(ADialogue.directory().path());
            titre = ADialogue.windowTitle();
            filtre = ADialogue.nameFilters().join(QString());
            EXPECT_EQ(ADialogue.selectedFiles().value(0).section(QLatin1Char('/'), -1), QStringLiteral("Emploi_du_temps.pdf"))
                << "the name cleaned, the type's extension added";
        });
        QString repertoire = c.Repertoire, fichier = QStringLiteral("Emploi du temps");
        EXPECT_EQ(TVqDialogueFichiers::EnregistrerLeFichierSous(repertoire, fichier, true, QStringLiteral("pdf"), QStringLiteral("pdf")),
                  !c.Choisi.isEmpty());
        EXPECT_EQ(propose, c.Propose);
        EXPECT_EQ(titre, QStringLiteral("Enregistrer les fichiers *pdf sous :"));
        EXPECT_TRUE(filtre.startsWith(QStringLiteral("Fichiers PDF"))) << filtre.toStdString();
        EXPECT_EQ(QFileInfo(c.Propose).isDir(), c.Reste);
        if (c.Choisi.isEmpty()) {
            EXPECT_TRUE(repertoire.isEmpty());
        } else {
            EXPECT_EQ(repertoire, QFileInfo(c.Choisi).absolutePath());
            EXPECT_EQ(fichier, c.Choisi.left(c.Choisi.size() - 4)) << "its full path without the extension";
        }
    }
    // A folder to save in: the one chosen without its trailing slash; unchanged when cancelled.
    QDir(dossier.path()).mkdir(QStringLiteral("Exports"));
    {
        ReponseDialogue reponse(dossier.filePath(QStringLiteral("Exports")));
        QString repertoire = dossier.path();
        ASSERT_TRUE(TVqDialogueFichiers::EnregistrerLesFichiersDans(repertoire, QStringLiteral("xml"), false));
        EXPECT_EQ(repertoire, QDir::cleanPath(dossier.filePath(QStringLiteral("Exports"))));
    }
    {
        ReponseDialogue reponse{QString()};
        QString repertoire = nouveau;
        EXPECT_FALSE(TVqDialogueFichiers::EnregistrerLesFichiersDans(repertoire, QStringLiteral("xml"), false));
        EXPECT_EQ(repertoire, nouveau);
        EXPECT_FALSE(QFileInfo(nouveau).isDir()) << "the folder made for the dialog goes again";
    }
    qputenv("HOME", home);
}

// The file a save writes is the name typed less its extension in any case, blanks as "_":
// replacing it is asked about that file (the dialog's own question was about the name typed,
// so an existing "Mon_rapport.pdf" went unasked), and answered no, the dialog opens again on it.
// The name proposed keeps its accented letters as the file's name will.
TEST(DialogueFichiers, TheReplaceQuestionIsAboutTheFileWritten) {
    QTemporaryDir dossier;
    const auto creer = [&](const char* ANom) {
        QFile f(dossier.filePath(QString::fromUtf8(ANom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    };
    creer("Mon_rapport.pdf");
    creer("Deja.pdf");
    const String question = u"Le fichier \"Mon_rapport.pdf\" existe déjà.\nVoulez-vous le remplacer ?";
    const struct {
        const char* Tape;
        bool Confirmer;
        int32_t Reponse; // to the question
        const char* Ecrit; // the name given back, empty: cancelled
        std::vector<String> Messages;
        int32_t Dialogues;
    } cas[] = {
        {"Mon rapport", true, cReponseMessageSimpleOui, "Mon_rapport", {question}, 1},
        {"Mon rapport.pdf", true, 7, "", {question}, 2},
        {"Mon rapport", false, 7, "Mon_rapport", {}, 1},
        {"Rapport.PDF", true, 7, "Rapport", {}, 1},
        {"Deja.Pdf", true, cReponseMessageSimpleOui, "Deja",
         {u"Le fichier \"Deja.pdf\" existe déjà.\nVoulez-vous le remplacer ?"}, 1},
        {"Élève d'Aubigné, 2de.pdf", true, 7, "Élève_d'Aubigné_2de", {}, 1},
        {"Emploi 2026.2027", true, 7, "Emploi_2026.2027", {}, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Tape);
        ReponseDialogue reponse{QString()};
        g_reponseMessageDialogue = c.Reponse;
        int32_t dialogues = 0;
        QStringList proposes;
        // The first dialog is answered with the name typed, a second one is cancelled.
        TVqDialogueFichiers::Executer = [&](QFileDialog& ADialogue) {
            EXPECT_TRUE(ADialogue.testOption(QFileDialog::DontConfirmOverwrite)) << "asked about the file written instead";
            proposes << ADialogue.selectedFiles().value(0).section(QLatin1Char('/'), -1);
            if (dialogues++ > 0) return int(QDialog::Rejected);
            ADialogue.selectFile(dossier.filePath(QString::fromUtf8(c.Tape)));
            return int(QDialog::Accepted);
        };
        QString repertoire = dossier.path(), fichier = QStringLiteral("Emplois des élèves");
        EXPECT_EQ(TVqDialogueFichiers::EnregistrerLeFichierSous(repertoire, fichier, c.Confirmer, QStringLiteral("pdf"),
                                                                QStringLiteral("pdf")),
                  *c.Ecrit != 0);
        if (*c.Ecrit) {
            EXPECT_EQ(fichier.toStdString(), dossier.filePath(QString::fromUtf8(c.Ecrit)).toStdString());
            EXPECT_EQ(QDir::cleanPath(repertoire), QDir::cleanPath(dossier.path()));
        }
        EXPECT_EQ(g_messagesDialogues, c.Messages);
        EXPECT_EQ(dialogues, c.Dialogues);
        EXPECT_EQ(proposes.value(0).toStdString(), "Emplois_des_élèves.pdf") << "the job's name proposed with its letters";
        if (c.Dialogues > 1) { EXPECT_EQ(proposes.value(1), QStringLiteral("Mon_rapport.pdf")) << "the name written proposed"; }
    }
    QFile ancien(dossier.filePath(QStringLiteral("Mon_rapport.pdf")));
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), QByteArray("ancien")) << "the dialog itself writes nothing";
}

// The same through Qt's own dialog, the name typed in its field as a user types it: its
// default extension added to "Mon rapport", an extension of its own kept on "Rapport.PDF".
TEST(DialogueFichiers, TheNameTypedInTheDialogGivesTheFileWritten) {
    QTemporaryDir dossier;
    QFile(dossier.filePath(QStringLiteral("Mon_rapport.pdf"))).open(QIODevice::WriteOnly);
    const struct {
        const char* Tape;
        const char* Ecrit;
        size_t Questions;
    } cas[] = {{"Mon rapport", "Mon_rapport", 1}, {"Rapport.PDF", "Rapport", 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Tape);
        ReponseDialogue reponse{QString()};
        g_reponseMessageDialogue = cReponseMessageSimpleOui;
        TVqDialogueFichiers::Executer = [&](QFileDialog& ADialogue) {
            QTimer::singleShot(0, &ADialogue, [&] {
                auto* nom = ADialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!nom) return ADialogue.reject();
                nom->setText(QString::fromUtf8(c.Tape));
                QTest::keyClick(nom, Qt::Key_Return);
            });
            return ADialogue.exec();
        };
        QString repertoire = dossier.path(), fichier = QStringLiteral("Emplois");
        ASSERT_TRUE(TVqDialogueFichiers::EnregistrerLeFichierSous(repertoire, fichier, true, QStringLiteral("pdf"),
                                                                  QStringLiteral("pdf")));
        EXPECT_EQ(fichier.toStdString(), dossier.filePath(QString::fromUtf8(c.Ecrit)).toStdString());
        EXPECT_EQ(g_messagesDialogues.size(), c.Questions);
    }
}
