#pragma once
// What the administration window asks of the server that loaded the window module: the state
// it shows and the commands its menus and buttons run. The server implements it over its
// headless start and stop (the window holds no server code); tests give their own.

#include "foundation/crypto/LoginChiffre.h"
#include "foundation/rtl/String.h"

#include <cstdint>

struct IServiceInfosFichiersServeur;

// The events of the server's open bases the window follows.
enum class TypeEvenementBaseAdministration : uint8_t {
    NomChange,        // the base's file name changed
    ChargementChange, // the base became loaded or unloaded
    FinLecture,       // the base was read or created
};

// What the server tells the window as it happens: the events of its open bases and of the
// application.
class IObservateurAdministration {
public:
    virtual ~IObservateurAdministration() = default;
    // ANumeroBase: the base's position in the list of open bases; ABaseChargee its state now.
    virtual void EvenementBase(int32_t ANumeroBase, TypeEvenementBaseAdministration AEvenement, bool ABaseChargee) = 0;
    // A work session of an open base changed.
    virtual void SessionTravailChangee() = 0;
    // The user in front of the program was inactive for the delay.
    virtual void Inactivite() = 0;
    // The logged user's functional rights were computed.
    virtual void FinCalculDroitsFonctionnels() = 0;
    // The network server started or stopped serving (also when a client's request or the
    // server's own work did it, not the window).
    virtual void ActivationChangee(bool AActif) = 0;
    // A client logged in or out, or its connection changed kind.
    virtual void ConnexionsChangees() {}
    // The network server refused to serve: no base was loaded for it.
    virtual void ActivationRefusee() {}
    // A client's socket failed (not a peer that left): AMessage says how and where.
    virtual void ErreurReseau(const String& AMessage) { (void)AMessage; }
};

// Who is logged in to the server in service, by kind of connection.
struct TypeConnectesAdministration {
    uint32_t Utilisateurs = 0;   // every logged-in user
    uint32_t Enseignants = 0;    // of them, in teacher mode (restricted modification)
    uint32_t Consultation = 0;   // in consultation
    uint32_t SaisieAbsences = 0; // entering absences
};

// What a write of the open base reported.
struct TypeEcritureBase {
    bool Reussie = true;
    // Refused by a check made before anything is written: Message says why.
    bool ControlePreEcriture = false;
    // The disk is not ready (full, missing): Message says why when it can.
    bool DisqueNonPret = false;
    // The failure came as a report of the base layer rather than as another exception.
    bool Rapport = false;
    String Message{};
};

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
    // The logged-in users by kind; none while out of service.
    virtual TypeConnectesAdministration Connectes() { return {}; }
    bool UtilisateursLogues() { return Connectes().Utilisateurs > 0; }
    virtual bool ServiceInstalle() = 0;
    virtual bool ServicesInstalles() = 0;
    virtual bool Administrateur() = 0;
    // A base conversion runs (a base other than number 0 is then being read).
    virtual bool ConversionEnCours() { return false; }
    // The file-information service of the server another process runs, which the window then
    // pilots instead of a base of its own; null when the window's base is this process's.
    virtual IServiceInfosFichiersServeur* ServiceInfosFichiersPilote() { return nullptr; }
    // Where that server answers ("127.0.0.1:49500"), shown beside its base; empty otherwise.
    virtual String AdresseServeurPilote() { return {}; }
    // The account the window logged in with on that server (enciphered): the window's lock asks
    // its password to unlock, this process having no user base of its own. False otherwise.
    virtual bool CompteServeurPilote(TypeLoginChiffre& ALogin, TypeMotDePasseChiffre& AMotDePasse) {
        (void)ALogin;
        (void)AMotDePasse;
        return false;
    }

    // The window that follows the server's events (null: none any more).
    virtual void Observer(IObservateurAdministration* AObservateur) { (void)AObservateur; }

    // The start-up sequence, at the window's first show: the start base opened and, when it may
    // be, put in service.
    virtual void DemarrerBaseAuLancement() = 0;
    // The activation button: stops the server when it serves, else puts the open base in
    // service (messages shown through the simple-message service).
    virtual void BasculerMiseEnService() = 0;
    // Stops the server (with its confirmation when clients are connected); False when refused.
    virtual bool ArreterServeur() = 0;
    // The open base written in place, its file copied to ".bak" first.
    virtual TypeEcritureBase EcrireBase() = 0;
    // The open base written under another name, which it takes with its companion files.
    virtual TypeEcritureBase EcrireBaseSous(const String& AFichier) = 0;
    // A copy of the open base and its companion files written to AFichier; the base keeps its
    // own name.
    virtual TypeEcritureBase EcrireCopieBase(const String& AFichier) = 0;
    // Closes the open base without saving (what was committed is in its journal).
    virtual void FermerBase() = 0;
    // The file opened as the base, or an empty base created in it, offered to the clients;
    // False when it failed (the reason journalled).
    virtual bool OuvrirBase(const String& AFichier) = 0;
    virtual bool CreerBase(const String& AFichier) = 0;
    // The window closed: the program's loop ends.
    virtual void Quitter() = 0;
};
