#pragma once
// The user-activity controller: counts down a delay of inactivity of the user in front of the
// administration window and acts (Expirer) when it runs out. Every keyboard or mouse action
// restarts the count-down. One controller at a time.
//
// Nothing hooks the main thread's messages: the window layer hands the controller the input
// it sees, with Windows message codes (NoterMessage), and the count-down is a Qt timer of
// the main thread.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/DateTime.h"
#include "host/ModeCommit.h"

struct IControleurActiviteUtilisateur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{86D044D6-FE7E-4514-A3D7-0A88B8DB5A63}");
    virtual void Desactiver() = 0;
    virtual void Activer() = 0;
    virtual void SetDelai(int32_t ADelai) = 0;
    virtual bool EstActif() = 0;
    virtual int32_t GetDelai() = 0;
    virtual void AppliquerDelaiParDefaut() = 0;
    virtual TDateTime GetHeureExpiration() = 0;
};

class TControleurActiviteUtilisateur : public TObjetInterfacable,
                                       public virtual IControleurActiviteUtilisateur {
    TLX_CLASS(TControleurActiviteUtilisateur, TObjetInterfacable)
    TLX_INTERFACES(IControleurActiviteUtilisateur)
public:
    // ADelai in seconds; 0 gives the default of 180. Becomes the current controller.
    TControleurActiviteUtilisateur(IPersistanceParametresApplicatif* APersistance, int32_t ADelai);
    ~TControleurActiviteUtilisateur() override;

    // What to do when the delay runs out.
    virtual void Expirer() = 0;
    int32_t GetDelai() override { return FDelai; }
    void AppliquerDelaiParDefaut() override { FDelai = 180; }

    // A delay of 0 stops the count-down; otherwise the timer gets the delay and, when it was
    // not running, starts.
    void Activer() override;
    void Desactiver() override;
    bool EstActif() override;
    // The running count-down keeps its interval until the next Activer.
    void SetDelai(int32_t ADelai) override;
    TDateTime GetHeureExpiration() override;

    // One input message of the main thread (keyboard 0x100 to 0x109, mouse 0x200 to 0x20E;
    // X, Y the pointer's position for mouse messages). While the count-down runs, activity
    // restarts it; a mouse move counts only when the application is active and the pointer
    // has moved since the last move counted.
    static void NoterMessage(uint32_t AMessage, int16_t AX, int16_t AY, bool AApplicationActive);
    // The timer's event: Expirer, then the count-down stops.
    static void SurExpiration();

protected:
    // Restarts the count-down: expiry at now + the delay.
    void Relancer();
    // The delay kept in the persisted parameters, section "ControleurActiviteUtilisateur"
    // (VERSION 1) with one child "Delai" holding the seconds, replaces the one given.
    void ChargerDelai();
    // Writes the section anew and saves the parameters.
    void SauverDelai();

    ComPtr<IPersistanceParametresApplicatif> FPersistance;
    int32_t FDelai;
};
