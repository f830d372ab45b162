#pragma once
// The disciplines a pedagogical inspector covers. The table refuses a second link of its key.

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/ServiceBrivel.h"

class TServiceRelationInspecteurDiscipline : public TServiceBrivel,
                                             public virtual IServiceRelationInspecteurDiscipline {
    TLX_CLASS(TServiceRelationInspecteurDiscipline, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationInspecteurDiscipline)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroInspecteur, uint32_t ANumeroDiscipline, uint32_t& ANumeroCree) override;
    // The inspector must exist before anything is made; a discipline he already has is one failed
    // element, handled as AOption says.
    ComPtr<IResultat> CreerTableau(uint32_t ANumeroInspecteur, std::span<const uint32_t> ATableauDisciplines,
                                   TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationInspecteurDiscipline) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsInspecteurDiscipline,
                                       TypeOptionOperationTableau AOption) override;
};
