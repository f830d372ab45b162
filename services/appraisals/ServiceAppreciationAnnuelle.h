#pragma once
// A pupil's yearly appraisals for a level, per subject group and teaching service (each 0 for
// none).

#include "declarations/assessment/ServicesAppreciations.h"
#include "services/ServiceBrivel.h"

class TServiceAppreciationAnnuelle : public TServiceBrivel, public virtual IServiceAppreciationAnnuelle {
    TLX_CLASS(TServiceAppreciationAnnuelle, TServiceBrivel)
    TLX_INTERFACES(IServiceAppreciationAnnuelle)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeAppreciationAnnuelle& AAppreciationAnnuelle, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau, uint32_t ANumeroService,
               const String& ALibelle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroAppreciationAnnuelle, TypeAppreciationAnnuelle& AAppreciationAnnuelle) override;
    void ModifierLibelle(uint32_t ANumeroAppreciationAnnuelle, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroAppreciationAnnuelle) override;
};
