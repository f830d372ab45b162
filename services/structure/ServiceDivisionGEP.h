#pragma once
// The administration's imported divisions (classes and parts of classes), mirrored in the base:
// setters, and a deletion that first cuts every link the base holds to the division (pupils'
// division names, imported pupils, classes, class parts, study codes, group relations, imported
// teaching services), a class division taking its part divisions along.

#include "declarations/mirrors/ServicesGEP.h"
#include "services/ServiceBrivel.h"

class TServiceDivisionGEP : public TServiceBrivel, public virtual IServiceDivisionGEP {
    TLX_CLASS(TServiceDivisionGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceDivisionGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeDivisionGEP& ADivisionGEP, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroDivisionGEP, const String& ANom) override;
    void ModifierEffectif(uint32_t ANumeroDivisionGEP, uint32_t AEffectif) override;
    void ModifierProfesseurGEP(uint32_t ANumeroDivisionGEP, uint32_t ANumeroProfPrincipal) override;
    ComPtr<IResultat> ModifierProfesseurGEPTableau(std::span<const uint32_t> ATableauDivisionsGEP,
                                                   uint32_t ANumeroProfPrincipal,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierTraite(uint32_t ANumeroDivisionGEP, bool ATraite) override;
    ComPtr<IResultat> ModifierTraiteTableau(std::span<const uint32_t> ATableauDivisionsGEP, bool ATraite,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierANFF(uint32_t ANumeroDivisionGEP, const String& AANFF) override;
    void ModifierEtablissementBase(uint32_t ANumeroDivisionGEP, uint32_t ANumeroEtablissementBase) override;
    void ModifierContrat(uint32_t ANumeroDivisionGEP, uint32_t ANumeroContrat) override;
    ComPtr<IResultat> ModifierContratTableau(std::span<const uint32_t> ATableauDivisions, uint32_t ANumeroContrat,
                                             TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroDivisionGEP, bool ADeferencerGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDivisionsGEP, bool ADeferencerGEP,
                                       TypeOptionOperationTableau AOption) override;

private:
    void ModifierChamp(uint32_t ANumeroDivisionGEP, const std::function<void(TypeDivisionGEP&)>& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, bool ASuppression, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
};
