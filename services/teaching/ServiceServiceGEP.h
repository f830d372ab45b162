#pragma once
// The teaching services of the administration's staffing data, mirrored in the base: creation
// from a model, plain setters checking what they name, and a deletion that first hands the
// courses' links to the service to their owner. The array forms count no element done.

#include "declarations/mirrors/ServicesServicesGEP.h"
#include "services/ServiceBrivel.h"

#include <functional>

class TServiceServiceGEP : public TServiceBrivel, public virtual IServiceServiceGEP {
    TLX_CLASS(TServiceServiceGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceServiceGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeServiceGEP& AServiceGEP, uint32_t& ANumeroCree) override;
    void ModifierMatiereGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroMatiere) override;
    ComPtr<IResultat> ModifierMatiereGEPTableau(std::span<const uint32_t> ATableauServicesGEP,
                                                uint32_t ANumeroMatiere,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierProfesseurGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroProfesseur) override;
    ComPtr<IResultat> ModifierProfesseurGEPTableau(std::span<const uint32_t> ATableauServicesGEP,
                                                   uint32_t ANumeroProfesseur,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierDisciplineGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroDiscipline) override;
    ComPtr<IResultat> ModifierDisciplineGEPTableau(std::span<const uint32_t> ATableauServicesGEP,
                                                   uint32_t ANumeroDiscipline,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierTraite(uint32_t ANumeroServiceGEP, bool ATraite) override;
    void ModifierEtablissement(uint32_t ANumeroServiceGEP, uint32_t ANumeroEtablissement) override;
    void Supprimer(uint32_t ANumeroServiceGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauServicesGEP,
                                       TypeOptionOperationTableau AOption) override;

private:
    void ModifierChamp(uint32_t ANumeroServiceGEP, const std::function<void(TypeServiceGEP&)>& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, bool ASuppression,
                              TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
};
