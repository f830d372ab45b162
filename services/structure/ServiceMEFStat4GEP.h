#pragma once
// The statistics codes imported from the administration's data: creation, the allowance flag,
// and a deletion that first clears the code from the imported study codes carrying it.

#include "declarations/mirrors/ServicesGEP.h"
#include "services/ServiceBrivel.h"

class TServiceMEFStat4GEP : public TServiceBrivel, public virtual IServiceMEFStat4GEP {
    TLX_CLASS(TServiceMEFStat4GEP, TServiceBrivel)
    TLX_INTERFACES(IServiceMEFStat4GEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeMEFStat4GEP& AMEFStat4GEP, uint32_t& ANumeroCree) override;
    void Creer(const String& ACode, uint32_t& ANumeroCree) override;
    void ModifierIndemnitePP(uint32_t ANumeroMEFStat4GEP, bool AIndemnitePP) override;
    void Supprimer(uint32_t ANumeroMEFStat4GEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMEFStat4GEP,
                                       TypeOptionOperationTableau AOption) override;
};
