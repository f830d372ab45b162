#pragma once
// The constraints of the timetable engine and the sets that run them.
//
// A constraint writes its effect into the place-value grid of the course under evaluation:
// it forbids start places, adds increments, records diagnostics. An indirect constraint is
// run once per related course (a cousin) between an Initialiser and a Finaliser, counting in
// intermediate grids that the place-value grid lends it for the evaluation. A set owns its
// constraints in five levels and applies them level by level, in the order they were added:
//
//     level 0, 1   the course's own constraints (applied once)
//     level 2      the direct constraints of the resource under evaluation
//     level 3      the indirect constraints of that resource, run over its cousins
//     level 4      what the concrete sets put there (room groups)
//
// A constraint knows the diagnostics it can produce; one whose every diagnostic is switched
// off for an evaluation is skipped before any work, and one whose every diagnostic the set is
// told to eliminate is never kept. A constraint is in at most one set and one level; freeing
// it takes it out of its set, freeing the set frees each of its constraints once.
//
// Main thread only; a set runs one evaluation at a time.

#include "data/settings/Type_Diagnostic.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Object.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class TAssociationCardinalCardinal;
class TBaseXiBrv;
class TContexteContraintes;
class TJeuDeContraintes;
class TProfilCalcul;
class TValeursIntermediaires;
class TValeursPlaces;

class TContrainte : public TObject {
    TLX_CLASS(TContrainte, TObject)
public:
    // A daughter (AContrainteMere set) belongs to her mother's set from the start.
    TContrainte(TBaseXiBrv* ABaseXiBrv, TContrainte* AContrainteMere, const TypeDiagnostics& ADiagnostics);
    // Takes the constraint out of its set.
    ~TContrainte() override;
    TContrainte(const TContrainte&) = delete;
    TContrainte& operator=(const TContrainte&) = delete;

    // The label in the calculation trace: six spaces, one more per ancestor, the class name.
    virtual String StrPourTrace() const;
    // Writes the profile when it holds some time.
    virtual void TracerProfil(const String& APrefixe);
    // Resets the profile, or makes it (named after the class) when there is none.
    virtual void InitialiserProfil();
    // Whether the constraint takes part in the evaluation of the weeks ADomaine: not while it
    // is in no set; always when it produces no diagnostic; otherwise unless every one of its
    // diagnostics is switched off in the context.
    virtual bool Applicable(const TypeDomaine& ADomaine) const;
    // Writes the constraint's effect for the weeks of ADomaine. Here only the trace line:
    // concrete constraints call it first (inline: at every cousin, the trace nearly always off).
    virtual void Appliquer(TValeursPlaces&, const TypeDomaine&) {
        if (OptionsLibrairies.trace.actif) [[unlikely]]
            TracerAppliquer();
    }

    // The context of the set that holds the constraint; null in none.
    TContexteContraintes* Contexte() const;

    TBaseXiBrv* BaseXiBrv() const { return FBaseXiBrv; }
    const TypeDiagnostics& Diagnostics() const { return FDiagnostics; }
    TJeuDeContraintes* Jeu() const { return FJeu; }
    TContrainte* ContrainteMere() const { return FContrainteMere; }
    // Null until profiling first needed it.
    TProfilCalcul* Profil() const { return FProfil.get(); }

protected:
    TBaseXiBrv* FBaseXiBrv;
    TypeDiagnostics FDiagnostics;

private:
    friend class TJeuDeContraintes;
    // Appliquer's trace line, when the trace wants the constraints' evaluation.
    void TracerAppliquer() const;

    TJeuDeContraintes* FJeu = nullptr;
    TContrainte* FContrainteMere;
    std::unique_ptr<TProfilCalcul> FProfil;
};

// A constraint evaluated once per cousin. The intermediate grids exist only between
// Initialiser and Finaliser: the place-value grid lends them and takes them back.
class TContrainteIndirecte : public TContrainte {
    TLX_CLASS(TContrainteIndirecte, TContrainte)
public:
    using TContrainte::TContrainte;
    ~TContrainteIndirecte() override;

    // The inherited label, a space, then the cousin being evaluated.
    String StrPourTrace() const override;

    // Borrows one intermediate grid per slot, first to last, and forgets the cousin's text.
    virtual void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
    // Runs the constraint over ACousins[0..AIndiceMax] (-1 for none).
    virtual void AppliquerSurCousins(std::span<const uint32_t> ACousins, int32_t AIndiceMax,
                                     const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces) = 0;
    // Hands every borrowed grid back, which clears its slot.
    virtual void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);

    // The number of slots (0 drops them).
    void DefinirNbValeursIntermediaires(size_t N) { FValeursIntermediaires.resize(N); }
    size_t NbValeursIntermediaires() const { return FValeursIntermediaires.size(); }
    // Null when there is no slot.
    TValeursIntermediaires* PremieresValeursIntermediaires() const { return ValeursIntermediairesNumero(0); }
    // Null beyond the last slot.
    TValeursIntermediaires* ValeursIntermediairesNumero(size_t AIndice) const {
        return AIndice < FValeursIntermediaires.size() ? FValeursIntermediaires[AIndice] : nullptr;
    }

protected:
    String FStrCousinATracer;
    // Lent by the grid; not owned.
    std::vector<TValeursIntermediaires*> FValeursIntermediaires;
};

class TJeuDeContraintes : public TObject {
    TLX_CLASS(TJeuDeContraintes, TObject)
public:
    static constexpr int32_t NombreNiveaux = 5;

    // Owns AContexte.
    TJeuDeContraintes(TBaseXiBrv* ABaseXiBrv, const TypeDiagnostics& ADiagnosticsAEliminer,
                      std::unique_ptr<TContexteContraintes> AContexte);
    // Frees the context, then each level's constraints.
    ~TJeuDeContraintes() override;
    TJeuDeContraintes(const TJeuDeContraintes&) = delete;
    TJeuDeContraintes& operator=(const TJeuDeContraintes&) = delete;

    virtual void InitialiserProfils();
    // Every constraint's profile, then "  Somme des contraintes individuelles : <time>".
    virtual void TracerProfils();

    // The set takes every element: a null one is skipped, one whose diagnostics all lie in
    // the diagnostics to eliminate is freed at once, any other is appended to the level (and
    // taken out of the list that held it, if any).
    void AjouterContraintes(int32_t ANiveau, std::initializer_list<TContrainte*> AContraintes) {
        AjouterContraintes(ANiveau, std::span<TContrainte* const>(AContraintes.begin(), AContraintes.size()));
    }
    void AjouterContraintes(int32_t ANiveau, std::span<TContrainte* const> AContraintes);
    // Takes the constraint out of every level, without freeing it.
    void SupprimerContrainte(TContrainte* AContrainte);
    // The first constraint, level by level then in list order, of the class or a descendant;
    // null when there is none.
    TContrainte* GetContrainte(TClass AClasse) const;
    template <class T>
    T* GetContrainte() const { return static_cast<T*>(GetContrainte(ClassOf<T>())); }

    // The direct pass of a level: each applicable constraint's Appliquer, profiled unless the
    // evaluation asks for a single place.
    void AppliquerNiveau(int32_t ANiveau, TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
    // The same with AppliquerSurCousins; the level holds indirect constraints only.
    void AppliquerNiveauSurCousins(int32_t ANiveau, TValeursPlaces& AValeursPlaces,
                                   std::span<const uint32_t> ACousins, int32_t AIndiceMax,
                                   const TypeDomaine& ADomaine);
    // The resource under evaluation: level 2 directly, then level 3 over its cousins.
    void AppliquerContraintesRessource(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                       std::span<const uint32_t> ACousins, int32_t AIndiceMax);

    TBaseXiBrv* BaseXiBrv() const { return FBaseXiBrv; }
    TContexteContraintes* Contexte() const { return FContexte.get(); }
    // Filled and cleared by the meetings calculator; the set never reads it.
    TAssociationCardinalCardinal& DeposePar() const { return *FDeposePar; }
    const TypeDiagnostics& DiagnosticsAEliminer() const { return FDiagnosticsAEliminer; }
    // The constraints of a level in the order they were added; empty beyond the levels.
    std::span<const std::unique_ptr<TContrainte>> ContraintesDeNiveau(int32_t ANiveau) const;

protected:
    TBaseXiBrv* FBaseXiBrv;

private:
    using TListeContraintes = std::vector<std::unique_ptr<TContrainte>>;

    // Applies or runs over cousins, the profile around it when asked.
    template <class F>
    void AppliquerSurListe(int32_t ANiveau, const TypeDomaine& ADomaine, F&& AAppliquer);

    // A level's slot is empty while the set frees it.
    std::array<std::unique_ptr<TListeContraintes>, NombreNiveaux> FContraintesDeNiveau;
    std::unique_ptr<TContexteContraintes> FContexte;
    std::unique_ptr<TAssociationCardinalCardinal> FDeposePar;
    TypeDiagnostics FDiagnosticsAEliminer;
};

// Inline: the constraints that read their context ask for it at every cousin.
inline TContexteContraintes* TContrainte::Contexte() const { return FJeu ? FJeu->Contexte() : nullptr; }
