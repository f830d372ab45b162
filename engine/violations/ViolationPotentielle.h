#pragma once
// A potential violation: what placing the course under evaluation at a place would break, as
// the relaxed grid keeps it when it lets the course go there in spite of a relaxed constraint.
// It is made from the constraint's prepared violation, by the class its diagnostic is declared
// with (ClassesViolation.h), and tells the violation recorder what the current course
// contributes to it (weeks and quantity).
//
// The quantity of a violation is a variant whose member, and the way two of them add up,
// depend on the diagnostic: AjouterQuantite, SoustraireQuantite, QuantiteEnChaine. Sums of
// places saturate at 127 for every diagnostic that counts places, so that a large total never
// wraps to a negative quantity; subtractions are plain 8-bit differences.

#include "data/settings/TypesGrille.h"
#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "engine/constraints/ContraintesCours.h"
#include "foundation/rtl/Object.h"
#include "tables/timetable/Type_IdentiteViolation.h"

#include <cstdint>

class TBaseXiBrv;

// What the recorder knows of the placement under test: with PereEstDepose the place and its
// week kind are the caller's (a simulated placement); without, the course's own effective
// place is used and written back into PlaceTestee.
struct TypeInfosPoseViolation {
    bool PereEstDepose = false;
    uint32_t PlaceTestee = 0;
    TypeGenrePeriode FrequenceTestee = SemaineAB;
};

class TViolationPotentielle : public TObject {
public:
    // Its virtual constructor takes the prepared violation.
    using TDescripteur = TClassInfoAvec<TViolationPotentielle, const TypePreViolation&>;
    TLX_CLASS(TViolationPotentielle, TObject)
public:
    explicit TViolationPotentielle(const TypePreViolation& APreViolation);

    // The trace text.
    virtual String FormatViolation() const;
    // What the course under the course table's cursor contributes. AEstCoursEvalue: the
    // course whose placement is recorded (False for the other courses of a recount);
    // ANumeroMaitre: non-zero only for the slave of a master-slave violation.
    virtual TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                               bool AEstCoursEvalue, uint32_t& ANumeroMaitre);
    // Equal identities in every field.
    virtual bool EstFusionnableAvec(const TViolationPotentielle& AViolation) const;

    // A member of AIdentite's resource family (the resource and the resources tied to it) is
    // this violation's resource.
    bool ConcerneLaMemeRessourceQue(const TypeIdentiteViolation& AIdentite) const;

    const TypeIdentiteViolation& Identite() const { return FIdentite; }
    const TypeDomaine& Domaine() const { return FDomaine; }
    void SetDomaine(const TypeDomaine& ADomaine) { FDomaine = ADomaine; }
    uint32_t DebutDP() const { return FDebutDP; }
    uint32_t DureeDP() const { return FDureeDP; }
    uint32_t DebutComplicite() const { return FDebutComplicite; }
    uint32_t DureeComplicite() const { return FDureeComplicite; }

protected:
    TypeIdentiteViolation FIdentite;
    TypeDomaine FDomaine;
    uint32_t FDebutDP;
    uint32_t FDureeDP;
    uint32_t FDebutComplicite;
    uint32_t FDureeComplicite;
};

using TViolationPotentielleClass = const TViolationPotentielle::TDescripteur*;

// Both lengths non-zero and each range starts before the other ends.
bool PlagesSeChevauchent(uint32_t ADebut1, uint32_t ADuree1, uint32_t ADebut2, uint32_t ADuree2);

// The base contribution rule for the course ACours (number ANumeroCours) of the base, its
// places starting at APlace: the weeks of the violation in which a member of the resource
// family belongs to the course, narrowed as AInfosPose says, and the places in common with
// the complicity window (doubled less one for a morning-or-afternoon violation whose course
// also meets the lunch break).
TypeContributionViolation ContributionDeBase(TBaseXiBrv* ABase, const TViolationPotentielle& AViolation,
                                             TypeInfosPoseViolation& AInfosPose, uint32_t ANumeroCours,
                                             uint32_t APlacesParSemaine);

// Quantities by diagnostic.
void AjouterQuantite(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                     const TypeQuantiteViolation& AAjout);
void SoustraireQuantite(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                        const TypeQuantiteViolation& ARetrait);
String QuantiteEnChaine(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation& AQuantite);

// Every field of the forced delta is at least the same field of the normal one, over the
// fields the diagnostic uses; True for a diagnostic that uses none.
bool DeltaDansSeuilForce(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation& ADeltaNormal,
                         const TypeDeltaSeuilViolation& ADeltaForce);
// "respecté" or "violé", then for the place-counting thresholds the places as a signed number.
String DeltaSeuilEnChaine(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation& ADelta);
// "matin", "soir", "joker", "journée", "semaine", "<transitoire>", "BUG!".
String NomPlageViolation(TypePlageViolation APlage);
