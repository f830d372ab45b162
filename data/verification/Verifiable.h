#pragma once
// Objects that verify themselves: a base's verifier, checked on demand and, in idle time, by the
// application's verifiables service. VerificationActive says whether automatic checks are wanted;
// a run asked for explicitly (OV_InvocationManuelle) runs whatever it says.

#include "data/verification/OptionsVerification.h"
#include "foundation/diagnostics/CustomTracable.h"
#include "foundation/serialisation/Erreur.h"
#include "host/Methode.h"

#include <memory>

struct IVerifiable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}");
    // What a run that found problems does with them.
    virtual void SignalerErreurs(IOptionsVerification* AOptions, IErreur* AResultat) = 0;
    virtual bool GetVerificationActive() = 0;
    virtual void SetVerificationActive(bool AVerificationActive) = 0;
    // Without options, the object's default options; no result when nothing was found.
    virtual void Verifier(IOptionsVerification* AOptions, ComPtr<IErreur>& AResultat) = 0;
};

using TChangementVerificationActive = TMethode<void(IVerifiable* AVerifiable)>;

// Not reference-counted: its owner frees it (after taking it out of the verifiables service).
class TCustomVerifiable : public TObjetInterfacable, public virtual ITracable, public virtual IVerifiable {
    TLX_CLASS(TCustomVerifiable, TObjetInterfacable)
    TLX_INTERFACES(ITracable, IVerifiable)
public:
    explicit TCustomVerifiable(TypeOptionsVerification AOptionsParDefaut);
    ~TCustomVerifiable() override;

    // Automatic checks are no longer wanted once problems have been found.
    void SignalerErreurs(IOptionsVerification* AOptions, IErreur* AResultat) override;
    bool GetVerificationActive() override { return FVerificationActive; }
    // The change handler is told of every change.
    void SetVerificationActive(bool AVerificationActive) override;
    // Finds nothing here.
    void Verifier(IOptionsVerification* AOptions, ComPtr<IErreur>& AResultat) override;

    // The paragraph "classe" with the class name, holding the attributes "VerificationActive"
    // and "Options " (the default options); nothing while tracing is off.
    bool GetTracageActif() override;
    void SetTracageActif(bool ATracageActif) override;
    String TracerAttributs(TCustomTraceur* ATraceur) override;
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    String DescriptionTrace() override;

    TypeOptionsVerification OptionsParDefaut() const { return FOptionsParDefaut; }
    const TChangementVerificationActive& SurChangementVerificationActive() const { return FSurChangement; }
    void SetSurChangementVerificationActive(TChangementVerificationActive AGestionnaire) {
        FSurChangement = AGestionnaire;
    }

private:
    TCustomTracable& Tracable();

    bool FVerificationActive = true;
    TypeOptionsVerification FOptionsParDefaut;
    TChangementVerificationActive FSurChangement;
    std::unique_ptr<TCustomTracable> FTracable;
};
