#pragma once
// A pupil's results on a pillar's elements, under one of his pillar validations: written by the
// clients one by one or in bulk, deleted with the validation they hang from.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceRelationEleveElementPilier : public TServiceBrivel, public virtual IServiceRelationEleveElementPilier {
    TLX_CLASS(TServiceRelationEleveElementPilier, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationEleveElementPilier)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // From the values, checked by the table's references only.
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroElementPilier, uint32_t ANumeroRelationElevePilier,
               uint32_t ANumeroNiveauDAcquisition, const TDateTime& ADate, uint32_t& ANumeroCree) override;
    void ModifierNiveauDAcquisition(uint32_t ANumeroRelation, uint32_t ANumeroNiveauDAcquisition) override;
    ComPtr<IResultat> ModifierNiveauDAcquisitionTableau(std::span<const uint32_t> ATableauRelations,
                                                        uint32_t ANumeroNiveauDAcquisition,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierDate(uint32_t ANumeroRelation, const TDateTime& ADate) override;
    ComPtr<IResultat> ModifierDateTableau(std::span<const uint32_t> ATableauRelations, const TDateTime& ADate,
                                          TypeOptionOperationTableau AOption) override;
    void ModifierObservation(uint32_t ANumeroRelation, const String& AObservation) override;
    ComPtr<IResultat> ModifierObservationTableau(std::span<const uint32_t> ATableauRelations,
                                                 const String& AObservation, TypeOptionOperationTableau AOption) override;
    // In order; a refused record undoes the whole list.
    void CreerListe(const TTypeRelationEleveElementPilierDynArray& ATableauRelations) override;
    void Supprimer(uint32_t ANumeroRelation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;

private:
    void Modifier(uint32_t ANumeroRelation, const std::function<void(TypeRelationEleveElementPilier&)>& AChangement);
    ComPtr<IResultat> Tableau(bool ASuppression, std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
};
