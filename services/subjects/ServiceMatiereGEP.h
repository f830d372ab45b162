#pragma once
// The subjects of the national administration's structure files: their fields set, and their
// deletion taking the imported pupils', MEF and teaching-service links, and either deleting
// the school subjects' links to them or only cutting those links from them, in one transaction.

#include "declarations/mirrors/ServicesGEP.h"
#include "services/ServiceBrivel.h"

class TServiceMatiereGEP : public TServiceBrivel, public virtual IServiceMatiereGEP {
    TLX_CLASS(TServiceMatiereGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceMatiereGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeMatiereGEP& AMatiereGEP, uint32_t& ANumeroCree) override;
    void ModifierMatricule(uint32_t ANumeroMatiereGEP, const String& AMatricule) override;
    void ModifierCode(uint32_t ANumeroMatiereGEP, const String& ACode) override;
    void ModifierLibelle(uint32_t ANumeroMatiereGEP, const String& ALibelle) override;
    void ModifierLibelleLong(uint32_t ANumeroMatiereGEP, const String& ALibelleLong) override;
    void ModifierETP(uint32_t ANumeroMatiereGEP, bool AETP) override;
    void ModifierTraite(uint32_t ANumeroMatiereGEP, bool ATraite) override;
    void ModifierEtablissementBase(uint32_t ANumeroMatiereGEP, uint32_t ANumeroEtablissementBase) override;
    void Supprimer(uint32_t ANumeroMatiereGEP, bool ADeleteRelationGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMatieresGEP, bool ADeleteRelationGEP,
                                       TypeOptionOperationTableau AOption) override;

private:
    void Changer(uint32_t ANumeroMatiereGEP, const std::function<void(TypeMatiereGEP&)>& AChangement);
};
