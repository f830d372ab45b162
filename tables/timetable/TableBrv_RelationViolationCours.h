#pragma once
// Which courses take part in a placement violation and what each contributes: one article per
// violation, course and accomplice course.

#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_IdentiteViolation.h"

#include <vector>

class TXiCours;
class TXiViolation;

struct TypeRelationViolationCours {
    uint32_t Ident;
    uint32_t FNumeroCours;
    uint32_t FNumeroViolation;
    uint32_t FNumeroCoursPere; // FNumeroCours itself when the course has no father
    TypeDomaine FDomaineVioleSiCoursAbsent; // weeks the violation would remain without the course
    TypeContributionViolation FContribution;
};
TLX_RECORD(TypeRelationViolationCours, Ident, FNumeroCours, FNumeroViolation, FNumeroCoursPere,
           FDomaineVioleSiCoursAbsent, FContribution)

class TXiRelationViolationCours_Base : public TXiClientServeur<TypeRelationViolationCours> {
    TLX_CLASS(TXiRelationViolationCours_Base, TXiClientServeur<TypeRelationViolationCours>)
public:
    TXiRelationViolationCours_Base(TXiCours* ACours, TXiViolation* AViolations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationViolationCours>* IndexViolation;
    TIndexComparaison<TypeRelationViolationCours>* IndexViolationCoursComplice; // unique
    TIndexComparaison<TypeRelationViolationCours>* IndexCoursViolation;
    TIndexComparaison<TypeRelationViolationCours>* IndexCompliceViolation;
    TIndexComparaison<TypeRelationViolationCours>* IndexCoursPereViolation;
    TIndexComparaison<TypeRelationViolationCours>* IndexPereCompliceViolation;

protected:
    TXiCours* FCours;
    TXiViolation* FViolations;
};

class TXiRelationViolationCours : public TXiRelationViolationCours_Base {
    TLX_CLASS(TXiRelationViolationCours, TXiRelationViolationCours_Base)
public:
    using TXiRelationViolationCours_Base::TXiRelationViolationCours_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationViolationCours(FCours, FViolations); }

    std::vector<uint32_t> NumerosRelationsDeViolation(uint32_t AViolation);
    std::vector<uint32_t> NumerosRelationsDeCours(uint32_t ACours);
    std::vector<uint32_t> NumerosRelationsDeCompliceEsclave(uint32_t ACours);
    std::vector<uint32_t> NumerosRelationsDePereDeCompliceEsclave(uint32_t ACours);
    std::vector<uint32_t> NumerosRelationsDeCoursPere(uint32_t ACours);
    // The course occurs in a link as course, accomplice, accomplice's father or father.
    bool CoursConcerneParViolation(uint32_t ACours);
};
