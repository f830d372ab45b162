#include "ui/principale/DialogueFichiers.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "ui/principale/DialoguesEtendus.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QFileInfo>
#include <QUrl>

std::function<int(QFileDialog&)> TVqDialogueFichiers::Executer = [](QFileDialog& ADialogue) { return ADialogue.exec(); };
std::function<bool(const QString&)> TVqDialogueFichiers::OuvrirRepertoire = [](const QString& ARepertoire) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ARepertoire));
};

namespace {

void Preparer(QFileDialog& ADialogue, const QString& AFilter, const QString& AExtension, const QString& AInitialRep,
              const QString& ATitre, const QString& ALabelButton, QFileDialog::Options AOptions) {
    ADialogue.setOptions(AOptions | QFileDialog::DontUseNativeDialog);
    QString extension = AExtension;
    if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
    if (!extension.isEmpty()) ADialogue.setDefaultSuffix(extension);
    if (!AFilter.isEmpty()) ADialogue.setNameFilter(AFilter);
    if (!AInitialRep.isEmpty()) ADialogue.setDirectory(AInitialRep);
    if (!ATitre.isEmpty()) ADialogue.setWindowTitle(ATitre);
    if (!ALabelButton.isEmpty()) ADialogue.setLabelText(QFileDialog::Accept, ALabelButton);
}

bool Accepte(QFileDialog& ADialogue) {
    return TVqDialogueFichiers::Executer(ADialogue) == QDialog::Accepted && !ADialogue.selectedFiles().isEmpty();
}

// A name whose base ends with spaces cannot be written as the user sees it.
bool NomEnregistrable(const QString& AFichier) {
    if (!QFileInfo(AFichier).completeBaseName().endsWith(QLatin1Char(' '))) return true;
    MessageSimple(true, textes_dialogue_fichiers::SNomFiniParEspaces, textes_dialogue_fichiers::SEnregistrementImpossible,
                  GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    return false;
}

} // namespace

bool TVqDialogueFichiers::ChoisirRepertoire(QString& ANomPath, const QString& ATitre, const QString& ALabelButton,
                                            QWidget* AOwner, bool AActualiseCurrentDir) {
    QFileDialog dialogue(AOwner);
    Preparer(dialogue, {}, {}, ANomPath, ATitre, ALabelButton, QFileDialog::ShowDirsOnly);
    dialogue.setFileMode(QFileDialog::Directory);
    if (!Accepte(dialogue)) return false;
    ANomPath = QDir::cleanPath(dialogue.selectedFiles().front()) + QLatin1Char('/');
    if (AActualiseCurrentDir) QDir::setCurrent(ANomPath);
    return true;
}

bool TVqDialogueFichiers::ChoisirFichier(QString& ANomFile, const QString& AFilter, const QString& AExtension,
                                         const QString& AInitialRep, const QString& ATitre, const QString& ALabelButton,
                                         QFileDialog::Options AOptions, QWidget* AOwner) {
    QFileDialog dialogue(AOwner);
    Preparer(dialogue, AFilter, AExtension, AInitialRep, ATitre, ALabelButton, AOptions);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    if (!ANomFile.isEmpty()) dialogue.selectFile(ANomFile);
    if (!Accepte(dialogue)) return false;
    ANomFile = dialogue.selectedFiles().front();
    return true;
}

bool TVqDialogueFichiers::ChoisirFichiers(QStringList& AFiles, const QString& AFilter, const QString& AExtension,
                                          const QString& AInitialRep, const QString& ATitre, const QString& ALabelButton,
                                          QFileDialog::Options AOptions, QWidget* AOwner) {
    QFileDialog dialogue(AOwner);
    Preparer(dialogue, AFilter, AExtension, AInitialRep, ATitre, ALabelButton, AOptions);
    dialogue.setFileMode(QFileDialog::ExistingFiles);
    if (!Accepte(dialogue)) return false;
    AFiles = dialogue.selectedFiles();
    return true;
}

bool TVqDialogueFichiers::ChoisirFichierPourSauvegarde(QString& ANomFile, const QString& AFilter, const QString& AExtension,
                                                       const QString& AInitialRep, const QString& ATitre,
                                                       const QString& ALabelButton, QFileDialog::Options AOptions,
                                                       QWidget* AOwner) {
    QFileDialog dialogue(AOwner);
    Preparer(dialogue, AFilter, AExtension, AInitialRep, ATitre, ALabelButton, AOptions);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    if (!ANomFile.isEmpty()) dialogue.selectFile(ANomFile);
    if (!Accepte(dialogue)) return false;
    ANomFile = dialogue.selectedFiles().front();
    return NomEnregistrable(ANomFile);
}

bool TVqDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
    QString& ANomFile, const QString& AFilter, const QString& AExtension, const QString& ATitreGroupe,
    const QStringList& ALibelles, std::vector<bool>& ACoches, const QString& AInitialRep, const QString& ATitre,
    QFileDialog::Options AOptions, QWidget* AOwner) {
    TParametreZipSaveDialog dialogue(AOwner);
    dialogue.PanelHautVisible = false;
    Preparer(dialogue, AFilter, AExtension, AInitialRep, ATitre, {}, AOptions);
    if (!ANomFile.isEmpty()) dialogue.selectFile(ANomFile);
    dialogue.SetNombreDeParametre(int(ACoches.size()));
    dialogue.GroupBoxParametre()->setTitle(ATitreGroupe);
    const int cases = std::min<int>(5, dialogue.NombreDeParametre());
    for (int i = 0; i < cases; ++i) {
        if (i < ALibelles.size()) dialogue.Parametre(i + 1)->setText(ALibelles[i]);
        dialogue.Parametre(i + 1)->setChecked(ACoches[size_t(i)]);
    }
    if (!Accepte(dialogue)) return false;
    ANomFile = dialogue.selectedFiles().front();
    for (int i = 0; i < cases; ++i) ACoches[size_t(i)] = dialogue.Parametre(i + 1)->isChecked();
    return true;
}

bool TVqDialogueFichiers::SupprimerFichierExistant(const QString& ANomFichier) {
    return !QFileInfo::exists(ANomFichier) || QFile::remove(ANomFichier);
}

void TVqDialogueFichiers::OuvertureExplorateur(const QString& ARepertoire) {
    if (!ARepertoire.isEmpty()) OuvrirRepertoire(ARepertoire);
}
