#pragma once
// The administration's imported groups, mirrored in the base: plain creation and setters, and a
// deletion that first unlinks the timetable's groups and drops the relations and imported
// teaching services that name the group, each through its owner's service.

#include "declarations/mirrors/ServicesGEP.h"
#include "services/ServiceBrivel.h"

class TServiceGroupeGEP : public TServiceBrivel, public virtual IServiceGroupeGEP {
    TLX_CLASS(TServiceGroupeGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceGroupeGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeGroupeGEP& AGroupeGEP, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEtablissementBase, const String& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroGroupeGEP, const String& ANom) override;
    void ModifierEffectif(uint32_t ANumeroGroupeGEP, uint32_t AEffectif) override;
    void ModifierTraite(uint32_t ANumeroGroupeGEP, bool ATraite) override;
    void ModifierANFF(uint32_t ANumeroGroupeGEP, const String& AANFF) override;
    void ModifierEtablissementBase(uint32_t ANumeroGroupeGEP, uint32_t ANumeroEtablissementBase) override;
    void ModifierContrat(uint32_t ANumeroGroupeGEP, uint32_t ANumeroContrat) override;
    ComPtr<IResultat> ModifierContratTableau(std::span<const uint32_t> ATableauGroupes, uint32_t ANumeroContrat,
                                             TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroGroupeGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauGroupesGEP,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The imported group read, changed and written back (no modification check: a mirror).
    void ModifierChamp(uint32_t ANumeroGroupeGEP, const std::function<void(TypeGroupeGEP&)>& AChangement);
};
