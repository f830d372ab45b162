#pragma once
// A pupil's results on sub-items, under one of his pillar validations, with the person who gave
// them and the day their level was last set.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceRelationEleveSousItem : public TServiceBrivel, public virtual IServiceRelationEleveSousItem {
    TLX_CLASS(TServiceRelationEleveSousItem, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationEleveSousItem)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // From the values, checked by the table's references only.
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroSousItem, uint32_t ANumeroRelationElevePilier,
               uint32_t ANumeroNiveauDAcquisition, const TDateTime& ADate, TypeGenreIndividu AGenreIndividu,
               uint32_t ANumeroIndividu, uint32_t& ANumeroCree) override;
    void ModifierNiveauDAcquisition(uint32_t ANumeroRelation, uint32_t ANumeroNiveauDAcquisition) override;
    ComPtr<IResultat> ModifierNiveauDAcquisitionTableau(std::span<const uint32_t> ATableau,
                                                        uint32_t ANumeroNiveauDAcquisition,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierDate(uint32_t ANumeroRelation, const TDateTime& ADate) override;
    ComPtr<IResultat> ModifierDateTableau(std::span<const uint32_t> ATableau, const TDateTime& ADate,
                                          TypeOptionOperationTableau AOption) override;
    void ModifierIndividu(uint32_t ANumeroRelation, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu) override;
    ComPtr<IResultat> ModifierIndividuTableau(std::span<const uint32_t> ATableau, TypeGenreIndividu AGenreIndividu,
                                              uint32_t ANumeroIndividu, TypeOptionOperationTableau AOption) override;
    void CreerListe(const TTypeRelationEleveSousItemDynArray& ATableau) override;
    void Supprimer(uint32_t ANumeroRelation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption) override;

private:
    void Modifier(uint32_t ANumeroRelation, const std::function<void(TypeRelationEleveSousItem&)>& AChangement);
    ComPtr<IResultat> Tableau(bool ASuppression, std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
};
