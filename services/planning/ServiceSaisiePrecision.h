#pragma once
// The entry precisions of complex courses: for a group index of a course-resource link, an
// imposed partition, a subject, an alternation and a weighting over a week domain. Every write
// goes through the table, whose reference check and unique index are the only rules; the array
// forms record their failures but count no success.

#include "declarations/courses/ServicesPlacementCours.h"
#include "services/ServiceBrivel.h"

#include <functional>

class TServiceSaisiePrecision : public TServiceBrivel, public virtual IServiceSaisiePrecision {
    TLX_CLASS(TServiceSaisiePrecision, TServiceBrivel)
    TLX_INTERFACES(IServiceSaisiePrecision)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSaisiePrecision& ASaisiePrecision, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroSaisiePrecision, TypeSaisiePrecision& ASaisiePrecision) override;
    void ModifierFormePrecision(uint32_t ANumeroSaisiePrecision, TypeFormePrecision AFormePrecision) override;
    void ModifierPartition(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroPartitionImposee) override;
    ComPtr<IResultat> ModifierPartitionTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                               uint32_t ANumeroPartitionImposee,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierMatiere(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroMatiere) override;
    ComPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauSaisiePrecisions, uint32_t ANumeroMatiere,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierAlternance(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroAlternance) override;
    ComPtr<IResultat> ModifierAlternanceTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                                uint32_t ANumeroAlternance, TypeOptionOperationTableau AOption) override;
    void ModifierPonderation(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroPonderation) override;
    ComPtr<IResultat> ModifierPonderationTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                                 uint32_t ANumeroPonderation,
                                                 TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroSaisiePrecision) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

private:
    void Ecrire(uint32_t ANumeroSaisiePrecision, const std::function<void(TypeSaisiePrecision&)>& AModification);
    ComPtr<IResultat> Tableau(bool ASuppression, std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
};
