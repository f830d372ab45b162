#pragma once
// Long operations run under a wait window that the window layer supplies. The hook is
// replaceable; until a window layer installs its own, the procedure runs inline and progress
// goes nowhere, so the server runs the same with or without a display.

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/String.h"

#include <functional>

struct IProgression;

using TProcedureAvecPatience = std::function<void()>;
using TProcedurePatience = void (*)(const String& AMessage, const TProcedureAvecPatience& AProcedure);

// Runs the procedure through the installed wait-window procedure (inline by default); what
// the procedure raises passes to the caller.
void ExecuterAvecPatience(const String& AMessage, const TProcedureAvecPatience& AProcedure);
// Installs the wait-window procedure; null restores the inline default.
void InstallerProcedurePatience(TProcedurePatience AProcedure);

// A wait window with a progress range, closed when the interface is released. Without a
// window layer: a display that shows nothing.
ComPtr<IProgression> CreerPatienceSkinnee(const String& AMessage);
// Installs the window layer's maker of progress windows; null restores the silent display.
using TCreationPatience = ComPtr<IProgression> (*)(const String& AMessage);
void InstallerCreationPatience(TCreationPatience ACreation);

// The file dialogs: the chosen file, or False when none was chosen. Without a window layer
// there is nobody to choose, and they refuse.
using TProcedureDialogueFichier = bool (*)(const String& ATitre, const String& AFiltre, String& AFichier);
bool DialogueOuvrirFichier(const String& ATitre, const String& AFiltre, String& AFichier);
bool DialogueEnregistrerFichier(const String& ATitre, const String& AFiltre, String& AFichier);
void InstallerDialoguesFichiers(TProcedureDialogueFichier AOuvrir, TProcedureDialogueFichier AEnregistrer);
