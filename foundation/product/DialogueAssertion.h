#pragma once
// The dialog of a failed assertion: break into the debugger, continue, or ignore that
// assertion from now on. This unit holds its decisions; the message box itself is shown by
// the window layer, which installs its display with DefinirAfficheurMessageBox. Without a
// display (the server runs headless), every box answers 0 and the dialog continues.
// The other threads of the process run on while a box is shown: this system has no call that
// suspends another thread, and stopping them by signal could leave the box itself waiting on
// a lock that a stopped thread holds (the allocator's, the window system's).

#include "foundation/rtl/String.h"

#include <array>
#include <cstdint>

// The standard dialog buttons' identifiers, which a box answers.
constexpr int32_t IDOK = 1;
constexpr int32_t IDCANCEL = 2;
constexpr int32_t IDABORT = 3;
constexpr int32_t IDRETRY = 4;
constexpr int32_t IDIGNORE = 5;
constexpr int32_t IDYES = 6;
constexpr int32_t IDNO = 7;
constexpr int32_t IDCLOSE = 8;
constexpr int32_t IDHELP = 9;
constexpr int32_t IDTRYAGAIN = 10;
constexpr int32_t IDCONTINUE = 11;

// Message-box styles: one set of buttons, one icon, the modality.
constexpr uint32_t MB_OK = 0x0;
constexpr uint32_t MB_YESNOCANCEL = 0x3;
constexpr uint32_t MB_YESNO = 0x4;
constexpr uint32_t MB_ICONERROR = 0x10;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONINFORMATION = 0x40;
constexpr uint32_t MB_TASKMODAL = 0x2000;

// New labels of a box's buttons, by button identifier: Nom[AIdentifiant - 1]; an empty
// name keeps the button's own label.
struct TypeNomsBoutons {
    std::array<String, 11> Nom;

    String& operator[](int32_t AIdentifiant) { return Nom.at(size_t(AIdentifiant - 1)); }
    const String& operator[](int32_t AIdentifiant) const { return Nom.at(size_t(AIdentifiant - 1)); }
    void Clear() { Nom.fill(String()); }
};

// Shows a box without owner window and answers the identifier of the button chosen, or 0
// when the box could not be shown.
using TAfficheurMessageBox = int32_t (*)(const String& ACaption, const String& AText, uint32_t AStyle,
                                         const TypeNomsBoutons& ANoms);
// Installs the display of message boxes; null removes it.
void DefinirAfficheurMessageBox(TAfficheurMessageBox AAfficheur);

// A box of the given style, task-modal, with its buttons relabelled.
int32_t MessageBoxAvecBoutons(const String& ACaption, const String& AText, uint32_t AStyle,
                              const TypeNomsBoutons& ANoms);
int32_t MessageBoxStandard(const String& ACaption, const String& AText, uint32_t AStyle);

// The answers of AfficherEchecAssertion.
constexpr int32_t cEchecAssertionContinuer = 0;
constexpr int32_t cEchecAssertionArreter = 1; // break into the debugger
constexpr int32_t cEchecAssertionIgnorer = 2; // ignore this assertion from now on

int32_t AfficherEchecAssertion(const String& ACaption, const String& AText, const String& AConfirmation);
