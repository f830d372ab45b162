#pragma once
// Pupils' ECTS credits, one per pupil and setting of a teaching service in a grading period.

#include "declarations/assessment/ServiceECTSEleve.h"
#include "services/ServiceBrivel.h"

class TServiceECTSEleve : public TServiceBrivel, public virtual IServiceECTSEleve {
    TLX_CLASS(TServiceECTSEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceECTSEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService, int32_t ANbECTS,
               uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroECTSEleve, int32_t ANbECTS) override;
    void Supprimer(uint32_t ANumeroECTSEleve) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauECTSEleve,
                                       TypeOptionOperationTableau AOption) override;
};
