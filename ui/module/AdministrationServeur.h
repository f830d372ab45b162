#pragma once
// What the administration window asks of the server that loaded the window module: the state
// it shows and the commands its menus and buttons run. The server implements it over its
// headless start and stop (the window holds no server code); tests give their own.

#include "foundation/rtl/String.h"

class IAdministrationServeur {
public:
    virtual ~IAdministrationServeur() = default;

    virtual bool BaseChargee() = 0;
    // The open base's file; empty without one.
    virtual String NomFichierBase() = 0;
    virtual bool EnService() = 0;
    virtual bool Modifiee() = 0;
    virtual bool Archive() = 0;
    virtual bool ModeExclusif() = 0;
    virtual bool UtilisateursLogues() = 0;
    virtual bool ServiceInstalle() = 0;
    virtual bool ServicesInstalles() = 0;
    virtual bool Administrateur() = 0;

    // The start-up sequence, at the window's first show: the start base opened and, when it may
    // be, put in service.
    virtual void DemarrerBaseAuLancement() = 0;
    // The activation button: stops the server when it serves, else puts the open base in
    // service (messages shown through the simple-message service).
    virtual void BasculerMiseEnService() = 0;
    // Stops the server (with its confirmation when clients are connected); False when refused.
    virtual bool ArreterServeur() = 0;
    // The open base written to its file; False when it could not be (the reason shown).
    virtual bool EnregistrerBase() = 0;
    // Closes the open base without saving (what was committed is in its journal).
    virtual void FermerBase() = 0;
    // The file opened as the base, or an empty base created in it, offered to the clients;
    // False when it failed (the reason journalled).
    virtual bool OuvrirBase(const String& AFichier) = 0;
    virtual bool CreerBase(const String& AFichier) = 0;
    // The window closed: the program's loop ends.
    virtual void Quitter() = 0;
};
