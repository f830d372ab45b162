#pragma once
// The subjects of next year's forecast alignments, to which forecast services and forecast
// teachers are attached; deleting one detaches its services and takes its teachers along.

#include "declarations/forecast/ServicesPrevisions.h"
#include "services/ServiceBrivel.h"

class TServiceAlignementMatierePrevisionnel : public TServiceBrivel,
                                              public virtual IServiceAlignementMatierePrevisionnel {
    TLX_CLASS(TServiceAlignementMatierePrevisionnel, TServiceBrivel)
    TLX_INTERFACES(IServiceAlignementMatierePrevisionnel)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrevisionnel, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroAlignementMatierePrevisionnel,
                           TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel) override;
    void Supprimer(uint32_t ANumeroAlignementMatierePrevisionnel) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAlignementsMatierePrevisionnel,
                                       TypeOptionOperationTableau AOption) override;
};
