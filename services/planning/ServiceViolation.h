#pragma once
// The constraint violations of the timetable and their links to the courses that cause or share
// them. Records travel whole and are written as they come; a link takes the father numbers of
// its course and of its accomplice from the course table, and a violation goes with its links.

#include "declarations/courses/ServicesContraintesMatieres.h"
#include "services/ServiceBrivel.h"

class TServiceViolation : public TServiceBrivel, public virtual IServiceViolation {
    TLX_CLASS(TServiceViolation, TServiceBrivel)
    TLX_INTERFACES(IServiceViolation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) override;
    void CreerRelationCoursSurModele(TypeRelationViolationCours& ARelation, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) override;
    void ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                        TypeRelationViolationCours& ARelation) override;
    void SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) override;
    void Supprimer(uint32_t ANumeroViolation) override;

private:
    // The references checked, then the fathers filled from the course table.
    void CompleterRelation(TypeRelationViolationCours& ARelation) const;
};
