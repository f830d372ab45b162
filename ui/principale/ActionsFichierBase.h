#pragma once
// The routines through which the windows open, save, copy, close and create the open base,
// over the process's main window and its server: they ask what to do with unsaved changes,
// show the wait screen while the file is written, report failures in message boxes and in
// the event journal, and never let a failed save lose the data silently: it ends in a copy
// the user chooses or in a copy forced into the local "Restore" folder.

#include "ui/principale/FenetrePrincipale.h"

#include <QString>

// Saves the open base in place (its file copied to ".bak" first); on a failure, the save as
// once, then the forced local copy.
// The program was started by the test tools (its switch "UnitTests"): closing asks nothing.
bool LanceParLesOutilsDeTest();

bool EnregistrerBase();
// EnregistrerBase, then the main window's Actualiser.
bool EnregistrerBaseEtActualiser();
// Saves the open base under a name the user chooses (AFichier proposed); on a failure, once
// more when ARetenter, then the forced local copy. False when cancelled or failed.
bool EnregistrerSous(const QString& AFichier, bool ARetenter);
// A copy of the base and its companion files in AFichier; an existing file is replaced (asked
// first with AConfirmer: a No leaves it and answers a failure without message).
TypeEcritureBase EcrireCopieBase(const QString& AFichier, bool AConfirmer);
// A copy named by the date and time and the base's file name in the local "Restore" folder;
// the file written, empty when it failed. Every step is journalled.
QString EcritureForceeEnLocal();
// The folder of the forced local copies; created when missing.
QString DossierRestauration();
// Asks whether to save the open base's unsaved changes; AEnregistre tells whether a save was
// made. False when the user cancelled.
bool DemanderEnregistrement(bool& AEnregistre);
// DemanderEnregistrement, then the base closed. False when the user cancelled (it stays open).
bool DemanderFermetureBase();
void FermerBase(bool AAvecControle);
// An empty base created in AFichier; with AMessages a failure is shown.
bool CreerBase(const QString& AFichier, bool AMessages);
// The open base closed (with the question), then AFichier opened. With AVerifierFormat a base
// whose file is not a ".tlx" must be saved under a new name at once; cancelled, it is closed.
bool OuvrirFichierBase(const QString& AFichier, bool AMessages, bool AVerifierFormat, TypeOptionsOuvertureBase AOptions);
// The computer's name, at most 15 characters; empty when it cannot be read.
QString NomOrdinateur();

namespace textes_actions_base {
inline constexpr const char16_t* SEnregistrementEnCours = u"Enregistrement en cours ...";
inline constexpr const char16_t* SEchecEnregistrement =
    u"L'enregistrement de la base a échoué à l'emplacement choisi.\r\nRecommencez en choisissant un autre dossier de destination.";
inline constexpr const char16_t* SRemplacerFichier = u"Un fichier existe déjà sous ce nom, %sconfirmez-vous son remplacement ?";
inline constexpr const char16_t* SEnregistrerModifications = u"Voulez-vous enregistrer les modifications ?";
inline constexpr const char16_t* SEcritureForcee = u"Ecriture forcée en local";
inline constexpr const char16_t* SCategorieSauvegarde = u"Sauvegarde";
} // namespace textes_actions_base
