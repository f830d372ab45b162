#pragma once
// The signatures letters and messages to families carry: a label (unique) and a logo kept as
// its bytes. The main signature is no different here: renamed, given a new logo or deleted like
// any other. The common class works on the family's table; the school class adds the deletion
// reached through the school base.

#include "declarations/studentlife/ServicesVieScolaire.h"
#include "services/ServiceBrivel.h"

class TXiSignatureCP;

// It implements the common operations of the school interface (which holds them first); the
// school class adds the interface's own.
class TServiceSignatureCP : public TServiceBrivel, public virtual IServiceSignature {
    TLX_CLASS(TServiceSignatureCP, TServiceBrivel)
public:
    TServiceSignatureCP(TListeProxiesServicesInvocables* AListe, TXiSignatureCP* ASignatures,
                        TBaseXiBrv* ABase);

    void Creer(const String& ALibelle, const TByteDynArray& ALogo, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroSignature, const String& ALibelle) override;
    void ModifierLogo(uint32_t ANumeroSignature, const TByteDynArray& ALogo) override;
    // A signature another table still names is refused by the table.
    void _Supprimer(uint32_t ANumeroSignature) override;

protected:
    TXiSignatureCP* FSignatures;
};

class TServiceSignature : public TServiceSignatureCP {
    TLX_CLASS(TServiceSignature, TServiceSignatureCP)
    TLX_INTERFACES(IServiceSignature)
public:
    TServiceSignature(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase);
    void DeclarerProxies() override;

    void Supprimer(uint32_t ANumeroSignature) override;
};
