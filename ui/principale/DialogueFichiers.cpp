#include "ui/principale/DialogueFichiers.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/Encodages.h"
#include "ui/principale/DialoguesEtendus.h"
#include "ui/principale/FenetrePrincipale.h"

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

// Where a dialog given no folder opens: the folder of the base the main window has open.
QString DossierBaseOuverteDialogues() {
    TFenetrePrincipale* fenetre = FenetrePrincipale();
    IAdministrationServeur* serveur = fenetre ? fenetre->Serveur() : nullptr;
    const String base = serveur ? serveur->NomFichierBase() : String();
    if (base.empty()) return {};
    const QFileInfo fichier(QString::fromStdU16String(base));
    return fichier.absoluteDir().exists() ? fichier.absolutePath() : QString();
}

void Preparer(QFileDialog& ADialogue, const QString& AFilter, const QString& AExtension, const QString& AInitialRep,
              const QString& ATitre, const QString& ALabelButton, QFileDialog::Options AOptions) {
    ADialogue.setOptions(AOptions | QFileDialog::DontUseNativeDialog);
    QString extension = AExtension;
    if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
    if (!extension.isEmpty()) ADialogue.setDefaultSuffix(extension);
    if (!AFilter.isEmpty()) ADialogue.setNameFilter(AFilter);
    // A file proposed with its folder (selectFile, afterwards) opens there instead.
    const QString dossier = !AInitialRep.isEmpty() ? AInitialRep : DossierBaseOuverteDialogues();
    if (!dossier.isEmpty()) ADialogue.setDirectory(dossier);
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
                  GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    return false;
}

} // namespace

bool TVqDialogueFichiers::ChoisirRepertoire(QString& ANomPath, const QString& ATitre, const QString& ALabelButton,
                                            QWidget* AOwner, bool AActualiseCurrentDir) {
    TChoixRepertoireDialog dialogue(AOwner);
    dialogue.ActualiseCurrentDir = AActualiseCurrentDir;
    dialogue.LabelToButtonAction = ALabelButton;
    if (!ATitre.isEmpty()) dialogue.setWindowTitle(ATitre);
    dialogue.SetFullPath(ANomPath);
    if (ANomPath.isEmpty())
        if (const QString dossier = DossierBaseOuverteDialogues(); !dossier.isEmpty()) dialogue.setDirectory(dossier);
    if (!dialogue.Executer(Executer)) return false;
    ANomPath = dialogue.FullPath();
    return true;
}

QString TVqDialogueFichiers::FiltreQt(const QString& AFiltre) {
    const QStringList parties = AFiltre.split(QLatin1Char('|'));
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2)
        filtres << (parties[i].contains(QLatin1Char('(')) ? parties[i]
                                                          : parties[i] + QStringLiteral(" (") + parties[i + 1] + QLatin1Char(')'));
    return filtres.join(QStringLiteral(";;"));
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

QString TVqDialogueFichiers::RepertoireFichierLocalParDefaut(const QString& ATypeFichier) {
    QString type = ATypeFichier;
    for (QChar& c : type)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    return QDir::homePath() + QLatin1Char('/') + type;
}

namespace {

// The folder a save starts in: as given when it exists or can be made, else the type's local
// default folder; Cree tells whether it was made here (to be removed when not used).
struct TRepertoirePrepare {
    QString Chemin;
    bool Cree = false;
};

TRepertoirePrepare PreparerRepertoire(const QString& ARepertoire, const QString& ATypeFichier) {
    if (!ARepertoire.isEmpty() && QFileInfo(ARepertoire).isDir()) return {ARepertoire, false};
    if (!ARepertoire.isEmpty() && QDir().mkpath(ARepertoire)) return {ARepertoire, true};
    const QString defaut = TVqDialogueFichiers::RepertoireFichierLocalParDefaut(ATypeFichier);
    QDir dossier(defaut);
    if (dossier.exists() && !dossier.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) return {defaut, false};
    if (dossier.exists()) dossier.removeRecursively();
    if (QDir().mkpath(defaut)) return {defaut, true};
    return {};
}

// The file a save to AFichier writes: its name without the type's extension (".pdf" in any
// case is the file's own), cleaned as the writer cleans it (blanks as "_", what a file name
// cannot hold removed), with the extension.
QString FichierEcrit(const QString& AFichier, const QString& AExtension) {
    const QFileInfo info(AFichier);
    QString nom = info.fileName();
    const QString suffixe = QLatin1Char('.') + AExtension;
    if (nom.endsWith(suffixe, Qt::CaseInsensitive)) nom.chop(suffixe.size());
    nom = QString::fromStdU16String(NettoyerNomFichierUnicode(nom.toStdU16String()));
    // Nothing left of the name: the writer's own name for a document without one.
    if (nom.isEmpty()) nom = QStringLiteral("Document");
    const QString dossier = info.absolutePath();
    return (dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/')) + nom + suffixe;
}

bool RemplacementConfirme(const QString& AFichier) {
    return MessageSimple(true,
                         Format(textes_dialogue_fichiers::SFichierExistant, QFileInfo(AFichier).fileName().toStdU16String()),
                         textes_dialogue_fichiers::SConfirmerEnregistrement, GMS_Question,
                         TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, true, true) == cReponseMessageSimpleOui;
}

// A folder made for the dialog goes again unless the chosen folder lies in it.
void RetirerRepertoire(const TRepertoirePrepare& APrepare, bool AReussi, const QString& AChoisi) {
    if (!APrepare.Cree || !QFileInfo(APrepare.Chemin).isDir()) return;
    const QString prepare = QDir::cleanPath(APrepare.Chemin);
    const QString choisi = QDir::cleanPath(AChoisi);
    if (AReussi && (choisi == prepare || choisi.startsWith(prepare + QLatin1Char('/')))) return;
    QDir(prepare).removeRecursively();
}

} // namespace

bool TVqDialogueFichiers::EnregistrerLeFichierSous(QString& ANomRepertoire, QString& ANomFichier, bool AConfirmationEcrasement,
                                                   const QString& ATypeFichier, const QString& AExtension, QWidget* AOwner) {
    try {
        // Cleaned as the file's name will be, its letters kept whatever their script.
        ANomFichier = QString::fromStdU16String(NettoyerNomFichierUnicode(ANomFichier.toStdU16String()));
        const TRepertoirePrepare prepare = PreparerRepertoire(ANomRepertoire, ATypeFichier);
        QString type = ATypeFichier;
        for (QChar& c : type)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
        QString fichier = ANomFichier;
        // The dialog's own question would be about the name typed ("Mon rapport.pdf"), not about
        // the file written ("Mon_rapport.pdf"): it is asked here about the latter; answered no,
        // the dialog opens again on that name.
        bool choisi = false;
        for (;;) {
            choisi = ChoisirFichierPourSauvegarde(
                fichier, QStringLiteral("Fichiers %1 (*%2)").arg(type, AExtension), ATypeFichier,
                prepare.Chemin.isEmpty() ? QString() : prepare.Chemin + QLatin1Char('/'),
                QStringLiteral("Enregistrer les fichiers *%1 sous :").arg(AExtension), {}, QFileDialog::DontConfirmOverwrite,
                AOwner);
            if (!choisi) break;
            fichier = FichierEcrit(fichier, AExtension);
            if (!AConfirmationEcrasement || !QFileInfo::exists(fichier) || RemplacementConfirme(fichier)) break;
        }
        QString repertoire;
        if (choisi) {
            repertoire = QFileInfo(fichier).absolutePath();
            ANomFichier = fichier.left(fichier.size() - AExtension.size() - 1);
        }
        RetirerRepertoire(prepare, choisi, repertoire);
        ANomRepertoire = repertoire;
        return choisi;
    } catch (const std::exception&) {
        return false;
    }
}

bool TVqDialogueFichiers::EnregistrerLesFichiersDans(QString& ANomRepertoire, const QString& ATypeFichier,
                                                     bool AActualiseCurrentDir, QWidget* AOwner) {
    try {
        const TRepertoirePrepare prepare = PreparerRepertoire(ANomRepertoire, ATypeFichier);
        QString chemin = prepare.Chemin;
        const bool choisi =
            ChoisirRepertoire(chemin, QStringLiteral("Enregistrer dans"), QStringLiteral("Valider"), AOwner, AActualiseCurrentDir);
        if (choisi) chemin = QDir::cleanPath(chemin);
        RetirerRepertoire(prepare, choisi, chemin);
        if (choisi) ANomRepertoire = chemin;
        return choisi;
    } catch (const std::exception&) {
        return false;
    }
}
