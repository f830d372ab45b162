#pragma once
// The place-value grid with relaxations. When a course constraint would forbid a place in some
// weeks, the grid first asks whether the violation the constraint has prepared (its violable)
// may be tolerated: under the relaxation that governs it, the violation manager's limits (the
// violations a resource may carry, the diagnostics it may break at once, forced violations)
// and the relaxation's thresholds. The weeks that may be tolerated are not made impossible:
// they become suspect (relaxed), carry the constraint's diagnostic and its increment, and the
// grid keeps at the place the potential violation that a placement there would commit. The
// other weeks are forbidden as in the plain grid.
//
// Without a current violable (violation management off and potential violations not kept,
// or a constraint whose diagnostic is never relaxed) every interdiction is the plain grid's.
//
// Counting constraints borrow relaxed intermediate grids, whose per-place thresholds are
// lowered (re-incremented) when an overrun is tolerated, and whose weeks become final at a
// place once a re-increment is refused.
//
// The potential violations of every place are dropped at each Initialiser and Copier and kept
// until then for the violation recorder. Main thread only; the reserve of relaxed
// intermediate grids is process-wide, apart from the plain one.

#include "engine/grid/ValeursIntermediaires.h"
#include "engine/grid/ValeursPlaces.h"
#include "tables/common/TableauDomaine.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TAssouplissement;
class TBaseXiBrv;
class TJeuDAssouplissements;
class TValeursPlacesAssouplies;
class TViolable;
class TViolationPotentielle;
struct TypeDeltaSeuilViolation;
struct TypeIdentiteViolation;
struct TypeViolationSemblable;

// The 36 diagnostics a relaxation may govern.
bool EstDiagnosticViolable(TypeDiagnostic ADiagnostic);

class TValeursIntermediairesAssouplies : public TValeursIntermediaires {
public:
    explicit TValeursIntermediairesAssouplies(TValeursPlaces* AValPlaces);
    ~TValeursIntermediairesAssouplies() override;

    TValeursPlacesAssouplies* ValeursPlacesAssouplies() const;
    TAssouplissement* Assouplissement() const { return FAssouplissement; }

    // The value stored; a value below the threshold (for the week set: below the largest
    // threshold over it) becomes the threshold.
    void SetValeur(uint32_t ASemaine, uint32_t APlace, int32_t AVal) override;
    void SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AVal) override;
    // The inherited initialisation; thresholds 1 in ADomaine and 0 elsewhere; no final week;
    // the relaxation of the lent grid's current violable (when the relaxation set is active).
    void InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) override;
    int32_t Seuil(uint32_t ASemaine, uint32_t APlace) const override;

    // The inherited steps, with the lent grid's violable naming this grid responsible.
    bool DecrementerEtInterdire(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) override;
    TypeDomaine DecrementerEtInterdireSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                 TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                                 const TypeArgsEtendus& AArgs) override;
    bool EffacerBitsEtInterdire(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) override;
    TypeDomaine EffacerBitsEtInterdireSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                 TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                                 const TypeArgsEtendus& AArgs) override;

    // False for a week already final at the place; True when the relaxation re-increments the
    // threshold (lowered by the increment); otherwise the week becomes final.
    bool Reincrementer(uint32_t ASemaine, uint32_t APlace, bool AForcee);
    // The weeks of ADomaine and ADomaineForce not final at the place whose re-increment
    // succeeds (forced for the weeks of ADomaineForce).
    TypeDomaine ReincrementerSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                        const TypeDomaine& ADomaineForce);
    TypeDomaine DomaineInterdictionFerme(uint32_t APlace) const { return FDomaineInterdictionFerme.GetDomaine(APlace); }

private:
    TViolable* ViolableCourant() const;
    template <class F>
    auto CommeResponsable(F AFaire);

    TAssouplissement* FAssouplissement = nullptr; // not owned
    TTableauDomaine FDomaineInterdictionFerme;
    std::unique_ptr<TValeursHebdoParPlace> FSeuilsAssouplis;
};

class TValeursPlacesAssouplies : public TValeursPlaces {
public:
    using TListeViolations = std::vector<std::unique_ptr<TViolationPotentielle>>;

    TValeursPlacesAssouplies(const TypeInfoGrilleCalcul& AInfoBase, TJeuDAssouplissements* AAssouplissements);
    ~TValeursPlacesAssouplies() override;

    TValeursPlacesAssouplies* GrilleAssouplie() const override { return const_cast<TValeursPlacesAssouplies*>(this); }

    // Clears the violable, then the inherited initialisation, then drops every potential
    // violation.
    void Initialiser(const TContexteContraintes* AContexte, TDiagnostics* ADiagnostics, const TypeDomaine& ADomaine,
                     bool AAvecSurDiagnostic) override;
    // The inherited copy; the source's relaxation set when this grid has none; potential
    // violations are not copied (this grid's are dropped).
    void Copier(const TValeursPlaces& ASource) override;

    TViolable* ContrainteViolable() const { return FContrainteViolable; }
    // Kept when its diagnostic is violable and violation management is active or keeps
    // potential violations; nil otherwise.
    void SetContrainteViolable(TViolable* AViolable);
    TJeuDAssouplissements* Assouplissements() const { return FAssouplissements; }
    void SetAssouplissements(TJeuDAssouplissements* AAssouplissements) { FAssouplissements = AAssouplissements; }

    TValeursIntermediaires* InstancierValeursIntermediaires() override;
    // Traced count under tcProfilage; the relaxed reserve emptied, then the plain one.
    void ViderValeursIntermediaires() override;
    // The same, with no grid at hand.
    static void ViderReservesValeursIntermediaires();

    bool NoterInterdiction(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) override;
    TypeDomaine NoterInterdictionSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                            TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) override;

    // The current violation recorded, nothing forbidden, at every start place of the range
    // (the grid's traversal) in the weeks not already suspect there.
    void ViolationDelocalisee(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                              const TMasqueCours* AMasque, std::span<const TypeDomaine> AExclus,
                              TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
    void ViolationDelocalisee(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                              const TMasqueCours* AMasque, std::span<const TypeDomaine> AExclus,
                              TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);

    // The walk over the potential violations of one place; nil at the end.
    TViolationPotentielle* PremiereViolationALaPlace(uint32_t APlace);
    TViolationPotentielle* ViolationSuivanteMemePlace();
    // This grid's list at the place replaced by the source's (moved, in order); the source
    // keeps none there.
    void TransfererViolationsDe(TValeursPlacesAssouplies& ASource, const TypeDomaine& ADomaine, uint32_t APlace);
    // ":" and the diagnostic's ordinal for each violation of the place meeting the weeks.
    String StrNumerosViolations(const TypeDomaine& ADomaine, uint32_t APlace) const;
    // Nil when the place holds none.
    const TListeViolations* ViolationsALaPlace(uint32_t APlace) const;

    // Recording a potential violation at a place: its weeks narrowed to ADomaine (freed and
    // nil when none are left), then absorbed by the first fusionable one of the place (which
    // AViolation then points to) or appended.
    void AjouterViolation(const TypeDomaine& ADomaine, uint32_t APlace, TViolationPotentielle*& AViolation,
                          std::unique_ptr<TViolationPotentielle> ANouvelle);

    // What an interdiction under the current violable leaves.
    struct TypeResultatAssouplissement {
        int32_t Increment = 0;
        TypeDomaine Interdites;
        TypeDomaine Assouplies;
    };
    TypeResultatAssouplissement EvaluerAssouplissement(const TypeDomaine& ADomaine, uint32_t APlace);
    TypeDomaine DomaineAssouplissable(const TypeDomaine& ADomaine, TViolationPotentielle& AViolation,
                                      const TypeDeltaSeuilViolation& ADelta, uint32_t APlace);

private:
    void ViderViolations();
    // The manager's answers and the base, kept for one evaluation (until the next Initialiser or
    // Copier): the recorded violations do not change while a grid is evaluated.
    void OublierReponsesGestion();
    // The manager's list for the identity's resource and diagnostic with the course left out;
    // False when the manager does not list them.
    bool ViolationsSemblables(const TypeIdentiteViolation& AIdentite, uint32_t ASaufCours,
                              std::span<const TypeViolationSemblable>& AListe);
    // The engine's base and its maximum of diagnostics a resource may break at once, read
    // once an evaluation.
    TBaseXiBrv* BaseEvaluation();
    // The relaxed weeks written: diagnostic, increment, suspect sets, relaxed collector.
    void NoterAssouplissement(const TypeDomaine& ASemaines, uint32_t APlace, int32_t AIncrement,
                              TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                              const TypeArgsEtendus& AArgs);
    uint32_t CoursSousEvaluation() const;

    const TListeViolations* FListeParcours = nullptr; // not owned
    int32_t FIndiceParcours = 0;
    TViolable* FContrainteViolable = nullptr;          // not owned
    TJeuDAssouplissements* FAssouplissements = nullptr; // not owned
    std::vector<std::unique_ptr<TListeViolations>> FViolations;
    // The places whose list may be non-nil, so that dropping them walks only those.
    std::vector<uint32_t> FPlacesAvecViolations;

    // The lists asked of the manager in this evaluation: a list is FSemblables[Debut, Fin).
    struct TypeSemblablesRessource {
        TypeGenreRessource Genre;
        uint32_t Numero;
        TypeDiagnostic Diagnostic;
        uint32_t SaufCours;
        uint32_t Debut, Fin;
    };
    std::vector<TypeSemblablesRessource> FSemblablesRessources;
    std::vector<TypeViolationSemblable> FSemblables;
    bool FGestionSansListes = false;
    TBaseXiBrv* FBaseEvaluation = nullptr; // not owned
    uint32_t FMaxDiagnostics = 0;          // the calculator's, of FBaseEvaluation
    bool FBaseConnue = false;
};

// The relaxed intermediate grids; made on first need.
extern std::unique_ptr<TReserveVI> G_ReserveVIAssouplie;
