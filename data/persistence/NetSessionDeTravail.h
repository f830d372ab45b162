#pragma once
// A work session: a switch whose start and end are announced to the base's
// TSessionDeTravailChangeEvent subscribers. Only the product's session classes may start
// (PeutDebuter).

#include "foundation/objects/ObjetInterfacable.h"

class TGestionnaireInvocateursMultiples;

struct ISessionDeTravail : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{ABDCEADC-0EEF-4706-AD17-CE837023DE36}");
    virtual void Terminer() = 0;
    virtual void Debuter() = 0;
    virtual bool EstDemarree() = 0;
};

class TNetSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail {
    TLX_CLASS(TNetSessionDeTravail, TObjetInterfacable)
    TLX_INTERFACES(ISessionDeTravail)
public:
    // Reference-counted. AInvocateurs: the base's event manager (not owned); AInterface: kept
    // for the product's session classes.
    TNetSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs, IInterface* AInterface);

    void Terminer() override;
    // Nothing when started already or when the class may not start.
    void Debuter() override;
    bool EstDemarree() override { return FDemarree; }

protected:
    // False here.
    virtual bool PeutDebuter() { return false; }
    IInterface* Interface() const { return FInterface.get(); }

private:
    void Annoncer();

    TGestionnaireInvocateursMultiples* FInvocateurs;
    ComPtr<IInterface> FInterface;
    bool FDemarree = false;
};
