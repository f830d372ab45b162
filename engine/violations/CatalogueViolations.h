#pragma once
// The concrete classes of potential violation, one per family of violable constraint. Each
// reshapes what the current course contributes (weeks and quantity) to follow its constraint:
//
//     TViolationMaitreEsclave            two courses tied as master and slave: the master
//       TViolationSuccessionMatiere      contributes, the slave only drags its weeks in
//       TViolationSite
//     TViolationCumulMatiere             two subjects of a class: the weeks in which the course
//       TViolationCumulMatiereSymetrique teaches each subject to the resource
//         TViolationIncompatibiliteMatieres
//         TViolationSuccessionImposee
//       TViolationOrdreHebdo             the accomplices after (or before) the evaluated course
//     TViolationPoidsPedagogiques        the course's pedagogical weight times its places
//     TViolationPicOccurrences           the occurrences of the resource in the course
//     TViolationRepartitionDemiJournees  the half-days the course touches
//     TViolationJoursEcourtesGarantis    the guaranteed shortened starts and ends of day
//     TViolationDemiPension              the lunch services the course meets
//
// InitialiserCatalogueViolations declares them in the class registry (ClassesViolation.h); it
// runs once at start of the process, before any base is loaded. Nothing here moves a table's
// cursor: the courses and the subject constraint are read by number. Main thread only.

#include "engine/violations/ViolationPotentielle.h"

#include <cstdint>

struct TypeContrainteMatiereClasse;

// Empties the registry, then declares every class of the catalogue at its diagnostics.
void InitialiserCatalogueViolations();

// The weeks of ADomaine in which the course under the course table's cursor teaches the first and
// the second subject of the subject constraint under the subject-constraint table's cursor: all of
// ADomaine for a subject of the course (or of its father), plus the weeks of the course's links
// that teach the subject (not limited to ADomaine).
void DomainesMatieresSurDomaine(const TypeDomaine& ADomaine, TypeDomaine& ADomaineMat1, TypeDomaine& ADomaineMat2);
// The same over the weeks of the current course: its placed weeks, or (simulated placement, or
// none placed) its possible weeks within the year's weeks of the week kind.
void DomainesMatieresCoursCourant(bool APereEstDepose, TypeGenrePeriode AFrequence, TypeDomaine& ADomaineMat1,
                                  TypeDomaine& ADomaineMat2);

// The same two for a given course and subject constraint.
void DomainesMatieresDuCoursSurDomaine(uint32_t ANumeroCours, const TypeContrainteMatiereClasse& AContrainte,
                                       const TypeDomaine& ADomaine, TypeDomaine& ADomaineMat1,
                                       TypeDomaine& ADomaineMat2);
void DomainesMatieresDuCours(uint32_t ANumeroCours, const TypeContrainteMatiereClasse& AContrainte,
                             bool APereEstDepose, TypeGenrePeriode AFrequence, TypeDomaine& ADomaineMat1,
                             TypeDomaine& ADomaineMat2);

class TViolationMaitreEsclave : public TViolationPotentielle {
    TLX_CLASS(TViolationMaitreEsclave, TViolationPotentielle)
public:
    explicit TViolationMaitreEsclave(const TypePreViolation& APreViolation);

    // The master: the base contribution, naming the slave as its accomplice. The slave: its
    // weeks alone, ANumeroMaitre the master. Any other course: nothing.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;
    // Equal identities, and the same master and slave.
    bool EstFusionnableAvec(const TViolationPotentielle& AViolation) const override;

    uint32_t CoursMaitre() const { return FCoursMaitre; }
    uint32_t CoursEsclave() const { return FCoursEsclave; }

protected:
    uint32_t FCoursMaitre;
    uint32_t FCoursEsclave;
};

class TViolationSuccessionMatiere : public TViolationMaitreEsclave {
    TLX_CLASS(TViolationSuccessionMatiere, TViolationMaitreEsclave)
public:
    using TViolationMaitreEsclave::TViolationMaitreEsclave;
    // One place, over the weeks of the master's first subject and the slave's second.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;
};

class TViolationSite : public TViolationMaitreEsclave {
    TLX_CLASS(TViolationSite, TViolationMaitreEsclave)
public:
    using TViolationMaitreEsclave::TViolationMaitreEsclave;
    // The master-and-slave contribution counting one place.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;
};

class TViolationCumulMatiere : public TViolationPotentielle {
    TLX_CLASS(TViolationCumulMatiere, TViolationPotentielle)
public:
    using TViolationPotentielle::TViolationPotentielle;

    // The inherited text, then " cmat %u (%u+%u)": the subject constraint and its two subjects.
    String FormatViolation() const override;
    // The base contribution; the two working fields refreshed: the weeks in which the course
    // teaches each subject, empty for a subject it does not give the resource.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;

    const TypeDomaine& DomaineMat1() const { return FDomaineMat1; }
    const TypeDomaine& DomaineMat2() const { return FDomaineMat2; }

protected:
    TypeDomaine FDomaineMat1;
    TypeDomaine FDomaineMat2;
};

class TViolationCumulMatiereSymetrique : public TViolationCumulMatiere {
    TLX_CLASS(TViolationCumulMatiereSymetrique, TViolationCumulMatiere)
public:
    using TViolationCumulMatiere::TViolationCumulMatiere;
    // A course of either subject takes part, in the weeks it teaches one.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;
};

class TViolationIncompatibiliteMatieres : public TViolationCumulMatiereSymetrique {
    TLX_CLASS(TViolationIncompatibiliteMatieres, TViolationCumulMatiereSymetrique)
public:
    using TViolationCumulMatiereSymetrique::TViolationCumulMatiereSymetrique;
    // One unit per course, whatever its length.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;
};

class TViolationSuccessionImposee : public TViolationCumulMatiereSymetrique {
    TLX_CLASS(TViolationSuccessionImposee, TViolationCumulMatiereSymetrique)
public:
    using TViolationCumulMatiereSymetrique::TViolationCumulMatiereSymetrique;
    // One unit per course, whatever its length.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;
};

class TViolationOrdreHebdo : public TViolationCumulMatiere {
    TLX_CLASS(TViolationOrdreHebdo, TViolationCumulMatiere)
public:
    explicit TViolationOrdreHebdo(const TypePreViolation& APreViolation);

    // One unit. The evaluated course (asked first) takes part by the subject that is not the
    // accomplices' and leaves its place; an accomplice of the first subject takes part when it
    // lies after that place in the week, one of the second subject when it lies before.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;

    bool ComplicesSontMat1() const { return FComplicesSontMat1; }
    uint32_t PlaceCoursEvalue() const { return FPlaceCoursEvalue; }

protected:
    bool FComplicesSontMat1;
    uint32_t FPlaceCoursEvalue;
};

class TViolationPoidsPedagogiques : public TViolationPotentielle {
    TLX_CLASS(TViolationPoidsPedagogiques, TViolationPotentielle)
public:
    using TViolationPotentielle::TViolationPotentielle;
    // The places times the course's weight for the resource, on 8 bits.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;
};

class TViolationPicOccurrences : public TViolationPotentielle {
    TLX_CLASS(TViolationPicOccurrences, TViolationPotentielle)
public:
    using TViolationPotentielle::TViolationPotentielle;
    // The course's links to the resource over the violation's weeks, in place of its places.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;
};

class TViolationRepartitionDemiJournees : public TViolationPotentielle {
    TLX_CLASS(TViolationRepartitionDemiJournees, TViolationPotentielle)
public:
    using TViolationPotentielle::TViolationPotentielle;
    // The base rule's weeks; on the course's day, a morning, lunch or evening touched.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;
};

class TViolationJoursEcourtesGarantis : public TViolationPotentielle {
    TLX_CLASS(TViolationJoursEcourtesGarantis, TViolationPotentielle)
public:
    using TViolationPotentielle::TViolationPotentielle;
    // On the course's day, a start before the guaranteed late start or an end after the
    // guaranteed early end; no week when neither.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;
};

class TViolationDemiPension : public TViolationPotentielle {
    TLX_CLASS(TViolationDemiPension, TViolationPotentielle)
public:
    using TViolationPotentielle::TViolationPotentielle;
    // The active lunch services the course meets; no week when none.
    TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                       uint32_t& ANumeroMaitre) override;
};
