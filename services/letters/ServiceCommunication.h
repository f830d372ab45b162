#pragma once
// The communications log of each pupil: every call, letter, fax, e-mail, meeting or SMS with its
// date, medium, staff member and the letter or SMS template involved. A communication goes with
// the pupil-file elements that name it.

#include "declarations/messaging/ServicesCourriers.h"
#include "services/ServiceBrivel.h"

class TServiceCommunication : public TServiceBrivel, public virtual IServiceCommunication {
    TLX_CLASS(TServiceCommunication, TServiceBrivel)
    TLX_INTERFACES(IServiceCommunication)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The record as received; the table checks its references.
    void Creer(TypeCommunication& ACommunication, uint32_t& ANumeroCree) override;
    // The caller's Ident is replaced by the stored one.
    void Modifier(uint32_t ANumeroCommunication, TypeCommunication& ACommunication) override;
    void ModifierLettreEnvoyee(uint32_t ANumeroCommunication, uint32_t ANumeroLettreEnvoyee) override;
    void ModifierSMSType(uint32_t ANumeroCommunication, uint32_t ANumeroSMSType) override;
    void ModifierPersonnel(uint32_t ANumeroCommunication, uint32_t ANumeroPersonnel) override;
    void Supprimer(uint32_t ANumeroCommunication) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCommunications,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
};
