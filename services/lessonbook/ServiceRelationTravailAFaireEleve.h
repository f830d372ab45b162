#pragma once
// The pupils' completions of homework items: one per pupil and item, dated.

#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "services/ServiceBrivel.h"

class TServiceRelationTravailAFaireEleve : public TServiceBrivel, public virtual IServiceRelationTravailAFaireEleve {
    TLX_CLASS(TServiceRelationTravailAFaireEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationTravailAFaireEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroTravailAFaire, const TDateTime& ADateRealisation,
               uint32_t& ANumeroCree) override;
    void ModifierDateRealisation(uint32_t ANumeroRelationTravailAFaireEleve, const TDateTime& ADateRealisation) override;
    void Supprimer(uint32_t ANumeroRelationTravailAFaireEleve) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};
