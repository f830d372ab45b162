#pragma once
// The pairs of a top subject-MEF link and one of its daughters: a pair makes both links point to
// the top link, its deletion makes the daughter a top link of its own.

#include "declarations/subjects/ServicesMatieresMEF.h"
#include "services/ServiceBrivel.h"

class TServiceRelationRelationsMatiereMEF : public TServiceBrivel,
                                            public virtual IServiceRelationRelationsMatiereMEF {
    TLX_CLASS(TServiceRelationRelationsMatiereMEF, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationRelationsMatiereMEF)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroRelationFille, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationRelationsMatiereMEF) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};
