#pragma once
// What an evaluation is about, read by the constraints, the place-value grid and the
// diagnostics while it runs: the grid's dimensions, the results wanted, the course under
// evaluation, the resource under evaluation or to be replaced and the diagnostics switched off.
// Each constraint set owns one and fills it before each evaluation.

#include "data/settings/TypesGrille.h"
#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"

#include <memory>

enum TypeOptionEvaluation : uint8_t {
    oeAvecMeilleurePlace,
    oeAvecSolutionEchec,
    oeAvecDiagnostic,
    oeAvecPlaceUnique,
    oeAvecRessourceARemplacer,
    oeAvecPermutations,
    oeAvecPlacesGenantesForcees
};
TLX_ENUM(TypeOptionEvaluation, oeAvecMeilleurePlace, oeAvecSolutionEchec, oeAvecDiagnostic, oeAvecPlaceUnique,
         oeAvecRessourceARemplacer, oeAvecPermutations, oeAvecPlacesGenantesForcees)
using TypeOptionsEvaluation = TSet<TypeOptionEvaluation>;

struct TypeCoursAEvaluer {
    uint32_t Numero = 0;
    uint32_t Duree = 0;      // places
    int32_t NonUrgence = 0;
    uint32_t PlaceUnique = 0; // the place evaluated under oeAvecPlaceUnique; PlacesParSemaine for all
};

struct TypeRessourceContexte {
    TypeGenreRessource Genre = Professeur;
    uint32_t Numero = 0;
};

class TContexteContraintes {
public:
    TContexteContraintes() = default; // everything empty or 0
    explicit TContexteContraintes(const TypeInfoGrilleCalcul& AInfoBase) : InfoBase(AInfoBase) {}
    virtual ~TContexteContraintes() = default;
    TContexteContraintes(const TContexteContraintes&) = delete;
    TContexteContraintes& operator=(const TContexteContraintes&) = delete;

    // Everything but the inactive diagnostics is cleared.
    void Vider();
    const TypeDiagnostics& DiagnosticsInactifs() const { return FDiagnosticsInactifs; }
    // The occupation and out-of-grid diagnostics can never be switched off.
    void SetDiagnosticsInactifs(const TypeDiagnostics& AValeur);

    virtual void Copier(const TContexteContraintes& AModele);
    // Whether the range colours of the diagnostics are partial for the course.
    virtual bool AvecCouleursPartielles(uint32_t ANumeroCours) const;

    // Without a source ADest is freed; otherwise it is made when missing and copies the source
    // (a descendant's own copy included).
    static void Duplicate(const TContexteContraintes* ASrc, std::unique_ptr<TContexteContraintes>& ADest);

    // "[ avMP avSE avDiag PU=12 RR=Salle/3 ]" for traces.
    String StrOptionsEvaluation() const;

    TypeInfoGrilleCalcul InfoBase;
    TypeOptionsEvaluation OptionsEvaluation;
    TypeCoursAEvaluer CoursAEvaluer;
    TypeRessourceContexte RessourceARemplacer;
    TypeRessourceContexte RessourceAEvaluer;

private:
    TypeDiagnostics FDiagnosticsInactifs;
};
