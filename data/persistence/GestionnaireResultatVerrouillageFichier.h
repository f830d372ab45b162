#pragma once
// What a base does when its file cannot be locked, and after it was: a net base hands the
// failure of its last open mode to its lock-result handler, which raises
// EExceptionVerrouillageFichier saying why (read-only file, file in use, no right to write),
// and calls it again once the file is held. The server installs its own handler in every base
// it opens.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/String.h"

#include <cstdint>

class TNetBase;

inline constexpr const char16_t* SBaseLectureSeule = u"la base %s est en lecture seule.";
inline constexpr const char16_t* SBaseEnCoursUtilisation = u"la base %s est en cours d'utilisation.";
inline constexpr const char16_t* SDroitsEcritureBase =
    u"Vous ne possédez pas les droits permettant d'écrire le fichier %s";

class TCustomGestionnaireResultatVerrouillageFichier : public TObjetInterfacable {
    TLX_CLASS(TCustomGestionnaireResultatVerrouillageFichier, TObjetInterfacable)
public:
    // Reference-counted.
    TCustomGestionnaireResultatVerrouillageFichier() : TObjetInterfacable(true) {}

    // The file AFichier could not be opened in the mode AGenre; AAutreEssai: another mode is
    // still to be tried. Raises EExceptionVerrouillageFichier, with or without an error.
    virtual void GererEchecVerrouillage(TNetBase* ABase, uint8_t AGenre, const String& AFichier, bool AAutreEssai) = 0;
    // The file is held in the mode AGenre. Nothing here.
    virtual void ApresVerrouillage(TNetBase* ABase, uint8_t AGenre);

    // Always raises EExceptionVerrouillageFichier carrying the error that says why: the file
    // exists and is read-only (no write permission at all, or none for this process), the file
    // exists (in use), the file does not exist (it could not be made: no right to write). With
    // AAfficher, and unless silent, the text is first shown (information, one button).
    [[noreturn]] void DeclencherErreurVerrouillage(TNetBase* ABase, const String& AFichier, bool AAfficher);

    // No message is shown.
    bool Silencieux = false;
};
