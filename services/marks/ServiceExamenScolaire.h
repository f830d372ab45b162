#pragma once
// The school exams: the twenty predefined series of the brevet (protected: neither changed nor
// deleted) and the exams of the users. Deleting an exam leaves its classes and pupils without
// one and takes its subject-group links, each through its owner's service, in one commit.

#include "declarations/assessment/ServicesEvaluation.h"
#include "services/ServiceBrivel.h"

class TServiceExamenScolaire : public TServiceBrivel, public virtual IServiceExamenScolaire {
    TLX_CLASS(TServiceExamenScolaire, TServiceBrivel)
    TLX_INTERFACES(IServiceExamenScolaire)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(TypeOrigineCreationExamenScolaire AOrigineCreation, const String& AAbreviation,
               const String& ALibelleCourt, const String& ALibelleLong, const String& ALibelleOption,
               uint32_t& ANumeroCree) override;
    void ModifierOrigineCreation(uint32_t ANumeroExamenScolaire,
                                 TypeOrigineCreationExamenScolaire AOrigineCreation) override;
    void Supprimer(uint32_t ANumeroExamenScolaire) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauExamenScolaire,
                                       TypeOptionOperationTableau AOption) override;
};
