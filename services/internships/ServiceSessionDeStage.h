#pragma once
// The internship sessions of the school year, each of one kind with its date ranges. A change of
// dates keeps the ranges of former years; deleting a session takes it off its internships (those
// without a former-year session go with it) and deletes its resource links.

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceSessionDeStage : public TServiceBrivel, public virtual IServiceSessionDeStage {
    TLX_CLASS(TServiceSessionDeStage, TServiceBrivel)
    TLX_INTERFACES(IServiceSessionDeStage)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSessionDeStage& ASessionDeStage, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroSessionDeStage, const String& ALibelle) override;
    void ModifierTypeDeStage(uint32_t ANumeroSessionDeStage, uint32_t ANumeroTypeDeStage) override;
    void ModifierDates(uint32_t ANumeroSessionDeStage, const TIntervalDatetimeDynArray& ADates) override;
    void Supprimer(uint32_t ANumeroSessionDeStage) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSessionsDeStage,
                                       TypeOptionOperationTableau AOption) override;
};
