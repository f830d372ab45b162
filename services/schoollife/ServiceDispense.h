#pragma once
// Pupils' exemptions from a subject between two dates. A deleted exemption is first taken out of
// the incident files it is an element of.

#include "declarations/studentlife/ServiceDispense.h"
#include "services/ServiceBrivel.h"

class TServiceDispense : public TServiceBrivel, public virtual IServiceDispense {
    TLX_CLASS(TServiceDispense, TServiceBrivel)
    TLX_INTERFACES(IServiceDispense)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroMatiere, const TDateTime& ADateDebut, const TDateTime& ADateFin,
               const String& ACommentaire, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroDispense, TypeDispense& ADispense) override;
    void Supprimer(uint32_t ANumeroDispense) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDispenses,
                                       TypeOptionOperationTableau AOption) override;
};
