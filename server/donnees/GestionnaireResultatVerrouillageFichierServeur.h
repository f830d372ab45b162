#pragma once
// The lock-result handlers of the bases the server opens.
//
// A base file that cannot be locked gives its reason (read-only, in use, no right to write)
// when the base is being created or is a working copy of a save-as (states 2 and 10; shown
// for the copy), and when the published base (mode 3) or another base (mode 1) was opened
// with no other mode left to try; otherwise the failure carries no error of its own.
//
// After a successful open, a recovery copy of the file (same name, extension ".~tlx") that is
// more recent than the file would be offered instead of the base. The server has no window to
// ask in, and its working copy (".~tlx", written by the periodic backup) is often more recent
// than an idle base: the copy is journalled, never opened instead.

#include "data/persistence/GestionnaireResultatVerrouillageFichier.h"

inline constexpr const char16_t* SExtensionRecuperation = u".~tlx";

class TGestionnaireResultatVerrouillageFichier : public TCustomGestionnaireResultatVerrouillageFichier {
    TLX_CLASS(TGestionnaireResultatVerrouillageFichier, TCustomGestionnaireResultatVerrouillageFichier)
public:
    // Unless the mode is 1 (read-only) or the base is being created, copied, written, loaded
    // or saved under another name (states 2, 10, 14, 15, 16): the recovery prompt.
    void ApresVerrouillage(TNetBase* ABase, uint8_t AGenre) override;

    // A recovery copy more recent than the file: the file's extension is ".tlx" (any case),
    // both exist and the file was last written after 0 and before the copy. False on any
    // error reading the times.
    static bool ExisteRecuperationPlusRecente(const String& AFichier, String& ARecuperation);
    // True when AFichier was replaced by its recovery copy. Here: a more recent copy is
    // journalled and the answer is False.
    virtual bool ProposerRecuperation(String& AFichier);
};

class TGestionnaireResultatVerrouillageFichierServeur : public TGestionnaireResultatVerrouillageFichier {
    TLX_CLASS(TGestionnaireResultatVerrouillageFichierServeur, TGestionnaireResultatVerrouillageFichier)
public:
    void GererEchecVerrouillage(TNetBase* ABase, uint8_t AGenre, const String& AFichier, bool AAutreEssai) override;
};
