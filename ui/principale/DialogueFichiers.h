#pragma once
// The file-system dialogs the rest of the windows call, on Qt's own dialog: choose a folder,
// one or several files, a file to save to (with or without option check boxes), delete a file,
// open a folder in the desktop's file manager. Given no folder (nor a file with its folder), a
// dialog opens in the folder of the base the main window has open.

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

class TVqDialogueFichiers {
public:
    TVqDialogueFichiers() = delete;

    // Runs a dialog modally; tests put their own answer in its place.
    static std::function<int(QFileDialog& ADialogue)> Executer;
    // Opens a folder in the desktop's file manager; tests put their own in its place.
    static std::function<bool(const QString& ARepertoire)> OuvrirRepertoire;

    // ANomPath: the folder shown first, then the one chosen (with a trailing "/"). With
    // AActualiseCurrentDir the process's current folder becomes it.
    static bool ChoisirRepertoire(QString& ANomPath, const QString& ATitre, const QString& ALabelButton, QWidget* AOwner,
                                  bool AActualiseCurrentDir);
    // AFilter in Qt's form ("Bases (*.tlx);;Tous (*)"); empty arguments are not given.
    static bool ChoisirFichier(QString& ANomFile, const QString& AFilter, const QString& AExtension,
                               const QString& AInitialRep, const QString& ATitre, const QString& ALabelButton,
                               QFileDialog::Options AOptions, QWidget* AOwner);
    static bool ChoisirFichiers(QStringList& AFiles, const QString& AFilter, const QString& AExtension,
                                const QString& AInitialRep, const QString& ATitre, const QString& ALabelButton,
                                QFileDialog::Options AOptions, QWidget* AOwner);
    // A name whose base ends with spaces is refused with a message (ANomFile keeps it).
    static bool ChoisirFichierPourSauvegarde(QString& ANomFile, const QString& AFilter, const QString& AExtension,
                                             const QString& AInitialRep, const QString& ATitre,
                                             const QString& ALabelButton, QFileDialog::Options AOptions,
                                             QWidget* AOwner);
    // The compacted copy's dialog without its top row: one check box per entry of ACoches (at
    // most 10), the first five captioned by ALibelles; their states written back when accepted.
    static bool ChoisirFichierPourSauvegardeAvecBoitesACocher(QString& ANomFile, const QString& AFilter,
                                                              const QString& AExtension, const QString& ATitreGroupe,
                                                              const QStringList& ALibelles, std::vector<bool>& ACoches,
                                                              const QString& AInitialRep, const QString& ATitre,
                                                              QFileDialog::Options AOptions, QWidget* AOwner);
    // A file to save of a type ("pdf": its extension without dot AExtension) in ANomRepertoire,
    // made when missing (or the type's local default folder when it cannot be made, which goes
    // again when not used). ANomFichier, cleaned for a file name, is proposed; when accepted it
    // is the full path, without its extension, of the file that will be written: the name
    // chosen less its extension (in any case), cleaned the same way; ANomRepertoire is its
    // folder (empty when cancelled). With AConfirmationEcrasement, replacing that file is asked.
    static bool EnregistrerLeFichierSous(QString& ANomRepertoire, QString& ANomFichier, bool AConfirmationEcrasement,
                                         const QString& ATypeFichier, const QString& AExtension, QWidget* AOwner = nullptr);
    // A folder to save files of a type in, prepared the same way; ANomRepertoire becomes the
    // one chosen, without a trailing slash (unchanged when cancelled).
    static bool EnregistrerLesFichiersDans(QString& ANomRepertoire, const QString& ATypeFichier, bool AActualiseCurrentDir,
                                           QWidget* AOwner = nullptr);
    // A filter of the lower layers ("Bases (*.tlx)|*.tlx", pairs of caption and mask) in Qt's
    // form ("Bases (*.tlx)").
    static QString FiltreQt(const QString& AFiltre);
    // The type's local folder: the user's home folder, then the type with a to z in capitals.
    static QString RepertoireFichierLocalParDefaut(const QString& ATypeFichier);
    // True when the file is gone (or was never there).
    static bool SupprimerFichierExistant(const QString& ANomFichier);
    static void OuvertureExplorateur(const QString& ARepertoire);
};

namespace textes_dialogue_fichiers {
inline constexpr const char16_t* SNomFiniParEspaces = u"Le nom du fichier ne doit pas se finir par des espaces.";
inline constexpr const char16_t* SEnregistrementImpossible = u"Enregistrement impossible";
inline constexpr const char16_t* SFichierExistant = u"Le fichier \"%s\" existe déjà.\nVoulez-vous le remplacer ?";
inline constexpr const char16_t* SConfirmerEnregistrement = u"Confirmer l'enregistrement";
} // namespace textes_dialogue_fichiers
