#pragma once
// The two base classes of every course constraint, and the object through which a constraint
// describes the violation its relaxation would cause.
//
// A course constraint (TContrainteCours) acts once per evaluation on the course itself or on
// the resource under evaluation; an indirect one (TContrainteIndirecteCours) is run once per
// cousin of that resource. Both own a violable: before a concrete constraint writes the grid it
// calls the inherited Appliquer (or AppliquerSurCousins does it), which prepares the violation
// (which resource, which weeks, the whole week until PlagerViolation narrows it); the relaxed
// grid and the violation recorder read it when a relaxed interdiction becomes a violation.

#include "data/settings/Type_Diagnostic.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/Contrainte.h"
#include "foundation/calendar/Domaine.h"
#include "tables/timetable/Type_IdentiteViolation.h"

#include <cstdint>
#include <memory>
#include <vector>

class TContexteContraintesCours;
class TTableauDomaine;
struct TypeCours;
struct TypeRelationCoursRessource;
class TValeursPlaces;
class TValeursPlacesAssouplies;
struct TypeEtendueInterdite;

// The violation being prepared, fields in their stored order.
struct TypePreViolation {
    TypeIdentiteViolation FIdentite;
    TypeDomaine FDomaine; // the weeks concerned
    uint32_t FDebutDP;    // the lunch break of the day: PlacesParSemaine for none
    uint32_t FDureeDP;
    uint32_t FDebutComplicite; // the places whose courses share the violation
    uint32_t FDureeComplicite;
    // Either the master and slave courses of a violation between two courses, or, at the
    // master's place, whether the accomplices are of the first subject.
    union {
        struct {
            uint32_t FCoursMaitre;
            uint32_t FCoursEsclave;
        };
        bool FComplicesSontMat1;
    };
};

// How far the prepared violation lies beyond the constraint's threshold.
struct TypeDeltaSeuilViolation {
    bool FRespecte;
    union {
        struct {
            int8_t FDeltaMatinsTravailles;
            int8_t FDeltaSoirsTravailles;
            int8_t FDeltaDemiJoursTravailles;
            int8_t FDeltaJoursPleinsTravailles;
        } FDJT;
        struct {
            int8_t FNbJoursHorsGarantie;
            int8_t FNbDemiJoursHorsGarantie;
        } FPLG;
        int8_t FPlacesSupp;
        struct {
            int8_t FNbJoursHorsGarantieAuPlusTot;
            int8_t FNbJoursHorsGarantieAuPlusTard;
        } FJEG;
    };
};

class TViolable : public TObject {
    TLX_CLASS(TViolable, TObject)
public:
    TViolable(TypeDiagnostic ADiagnostic, TContrainte* AMere);

    TypeDiagnostic DiagnosticPourViolation() const { return FDiagnosticPourViolation; }
    TContrainte* ContrainteMere() const { return FContrainteMere; }

    // Everything zero, then the diagnostic, the whole week (days 0 to 6, no range yet), the
    // resource under evaluation of the grid's context, the weeks, no lunch break; the delta
    // zero and respected.
    void PreparerViolation(const TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
    // What PreparerViolation left, kept by a walk over cousins: the grid and the context do not
    // change during the walk, so each cousin's preparation is that state with its own weeks.
    struct TypeViolationPreparee {
        TypePreViolation PreViolation;
        TypeDeltaSeuilViolation DeltaSeuilViolation;
        TValeursPlacesAssouplies* Assouplie; // the grid's relaxed form, null for a plain grid
    };
    TypeViolationPreparee ViolationPreparee(const TValeursPlaces& AValeursPlaces) const;
    // The same as PreparerViolation on the grid AModele was taken from, for the weeks ADomaine.
    void PreparerViolation(const TypeViolationPreparee& AModele, const TypeDomaine& ADomaine);
    // The places ADebutComplicite..AFinComplicite of one day share the violation; AFinMatin
    // $FFFFFFFF: no lunch break; ADebutSoir < AFinMatin: the grid's lunch break when it has one
    // that day; otherwise the day's places AFinMatin..ADebutSoir - 1.
    void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                         uint32_t AFinMatin, uint32_t ADebutSoir);
    // The whole week.
    void PlagerViolationSemaine();
    void SurRequeteViolation(TypePreViolation& APreViolation, TypeDeltaSeuilViolation& ADeltaSeuilViolation,
                             int32_t& AIncrement) const;

    TypePreViolation PreViolation{};
    TypeDeltaSeuilViolation DeltaSeuilViolation{};
    TValeursIntermediaires* ValeursIntermediairesResponsable = nullptr; // not owned

private:
    uint32_t PlacesParSemaine() const;
    uint32_t PlacesParJour() const;

    TypeDiagnostic FDiagnosticPourViolation;
    TContrainte* FContrainteMere; // not owned
};

class TContrainteCours : public TContrainte {
    TLX_CLASS(TContrainteCours, TContrainte)
public:
    // On the current base of the engine.
    TContrainteCours(const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                     TContrainte* AContrainteMere);
    ~TContrainteCours() override;

    // Inline: constraints ask for it at every cousin.
    TContexteContraintesCours* ContexteCours() const {
        return static_cast<TContexteContraintesCours*>(Contexte());
    }
    // The inherited trace line, then the violation prepared: concrete constraints call it
    // before they write the grid.
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    TViolable& Violable() const { return *FViolable; }

protected:
    std::unique_ptr<TViolable> FViolable;
};

class TContrainteIndirecteCours : public TContrainteIndirecte {
    TLX_CLASS(TContrainteIndirecteCours, TContrainteIndirecte)
public:
    TContrainteIndirecteCours(const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                              TContrainte* AContrainteMere);
    ~TContrainteIndirecteCours() override;

    // Inline: constraints ask for it at every cousin.
    TContexteContraintesCours* ContexteCours() const {
        return static_cast<TContexteContraintesCours*>(Contexte());
    }
    // The inherited label, " pour cousin " and the current course.
    String StrPourTrace() const override;
    // The inherited initialisation, then one empty table of the day's places per day.
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    // Each cousin in turn, over the evaluated weeks within its true weeks and its link's:
    // published by CousinCourant and, unless the constraint reads it there alone
    // (CousinLuEnPlace), made current; the current course and link are put back on every way
    // out.
    void AppliquerSurCousins(std::span<const uint32_t> ACousins, int32_t AIndiceMax,
                             const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces) override;
    // The day tables let go, the relaxed grid's current violable cleared, then the inherited
    // finalisation.
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    virtual void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                 TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir);

    void ViderPlacesOuCousinGenantParJour();
    // The current cousin's gênant places (when the context holds its record) added to the table
    // of the day of the cousin's effective place.
    void AjouterPlacesGenantesCousinCourant();
    void LibererPlacesOuCousinGenantParJour();

    TViolable& Violable() const { return *FViolable; }

    // The cousin of the Appliquer in progress: its link and its course with their records, read
    // where they are stored (valid during that Appliquer).
    struct TypeCousinEnPlace {
        uint32_t NumeroLien = 0;
        const TypeRelationCoursRessource* Lien = nullptr;
        uint32_t NumeroCours = 0;
        const TypeCours* Cours = nullptr;
    };
    const TypeCousinEnPlace& CousinCourant() const { return FCousinCourant; }
    // Whether Appliquer reads the cousin through CousinCourant alone, never through the current
    // articles of the link and course tables: the walk then makes neither current (making a
    // course current copies its whole record).
    virtual bool CousinLuEnPlace() const { return false; }
    // Whether Appliquer, for every cousin, does nothing but forbid through EtendueInterdite: one
    // Interdire of the start places overlapping a span, with the course's duration and mask,
    // for the resource (DiagnoPourRessource), no exclusion and no subject (reading the cousin
    // in place). When the grid allows it
    // (TValeursPlaces::InterdictionsGroupables) the walk then gathers the cousins' spans and
    // writes them in one run, without an Appliquer per cousin.
    virtual bool InterditParEtendues() const { return false; }
    // The span the current cousin forbids over the weeks; false when it forbids nothing.
    virtual bool EtendueInterdite(const TypeDomaine&, TypeEtendueInterdite&) const { return false; }

    // Per day, for each place of the day, the weeks in which some cousin is in the way of the
    // course starting there; a day without table is nil. Only between Initialiser and Finaliser.
    TTableauDomaine* PlacesOuCousinGenantDuJour(uint32_t AJour) const;
    uint32_t NombreJoursPlacesOuCousinGenant() const { return FNombreJours; }

protected:
    std::unique_ptr<TViolable> FViolable;

private:
    // The day tables stay allocated from one evaluation to the next (same grid, same sizes):
    // only FNombreJours of them are in use.
    std::vector<std::unique_ptr<TTableauDomaine>> FPlacesOuCousinGenantParJour;
    uint32_t FNombreJours = 0;
    TypeCousinEnPlace FCousinCourant;
    // The spans of a grouped walk; emptied, not freed.
    std::vector<TypeEtendueInterdite> FEtendues;
    // Every kept table is empty (emptied when let go): the next Initialiser need not empty them.
    mutable bool FJoursVides = false;
    // The first FJoursPrets tables exist with FPlacesJoursPrets places each, as Initialiser last
    // found or made them (only Initialiser replaces a table): while every table is empty, the
    // next one with as many days and places has nothing to read in them.
    uint32_t FJoursPrets = 0, FPlacesJoursPrets = 0;
};
