#pragma once
// The two first-level constraints, run first for every course evaluated. They write nothing
// into the grid; they fill the per-day, per-week tables of the evaluation context that the
// later constraints read.
//
// TContrainteInitialisationInfosDJ resets the half-day limits and, for each day and week
// evaluated, lets the morning run to the end of the lunch range and the afternoon start at its
// beginning, until a later constraint narrows them.
//
// TContrainteInitialisationInfosDP (only when the lunch break is managed) resets the lunch
// service states and, on the days that have lunch, tells which services are not full and
// which are the least filled. The filling counts, per service, the classes that can only eat
// during it; the classes of the course under evaluation are taken out of those counts (a class
// that has exactly one service free that day leaves it), then added back through N, the number
// of classes the course brings. The services are free to any class when spreading is off: the
// filling is zero and N is 0.
//
// The substitute set reads the filling from the substitute side (G_RemplissageServicesSubstituts,
// set by the server when it wires a base); without it, from the occupation cache like the
// ordinary set.
//
// Main thread only.

#include "data/settings/TypesGrille.h"
#include "data/valuetypes/GenreRessource.h"
#include "engine/constraints/ContraintesCours.h"
#include "foundation/collections/EnsembleDe.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBaseXiBrv;
class TTlxAnnuelRessource;

// The substitute side's filling of the lunch services for the weeks asked.
class IRemplissageServicesSubstituts {
public:
    virtual ~IRemplissageServicesSubstituts() = default;
    virtual TypeTableauRemplissage GetRemplissageServices(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) = 0;
};
// Not owned; nil: the substitute set reads the occupation cache.
extern IRemplissageServicesSubstituts* G_RemplissageServicesSubstituts;

class TContrainteInitialisationInfosDJ : public TContrainteCours {
    TLX_CLASS(TContrainteInitialisationInfosDJ, TContrainteCours)
public:
    using TContrainteCours::TContrainteCours;

    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteInitialisationInfosDP : public TContrainteCours {
    TLX_CLASS(TContrainteInitialisationInfosDP, TContrainteCours)
public:
    TContrainteInitialisationInfosDP(const TypeDiagnostics& ADiagnostics, bool APourSubstituts,
                                     TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);
    ~TContrainteInitialisationInfosDP() override;

    // The default rule, and the lunch break managed.
    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    bool PourSubstituts() const { return FPourSubstituts; }
    // Service 0-3, then week (element 0 is week 1), then day: the filling last loaded, less the
    // classes of the course evaluated.
    const TypeTableauRemplissage& RemplissageDP() const { return FRemplissageDP; }

private:
    struct TypeParamParcours {
        TypeEnsembleCardinal Visitees; // classes
        uint32_t NombreClasses = 0;
        uint32_t DerniereClasseDePartie = 0;
        TypeDomaine Domaine;
    };

    bool RepartitionActive() const;
    void ChargerRemplissage(bool ARepartition, const TypeDomaine& ADomaine);
    // False so that the walk goes on.
    bool VisiterRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaineLien);
    void EnleverClasseDuService(uint32_t AJour, uint32_t ASemaine);
    uint32_t NombreClasses(bool ARepartition, const TypeDomaine& ADomaine);
    void RemplirInfosDP(uint32_t ANombreClasses, const TypeDomaine& ADomaine);

    // The annual grid of one class and one of its days exist during Appliquer only; they are
    // kept allocated between evaluations (same base, same sizes) and emptied before use.
    std::unique_ptr<TTlxAnnuelRessource> FTLXTemp;
    std::vector<int32_t> FTlxJournee;
    TypeParamParcours FParamParcours;
    bool FPourSubstituts;
    TypeTableauRemplissage FRemplissageDP{};
};
