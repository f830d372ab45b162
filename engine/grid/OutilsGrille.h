#pragma once
// What the place-value grid and the intermediate grid share inside the grid's units: week
// bits, the walk over a week word and the trace's stacks of what is under test. Not for use
// outside engine/grid.

#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "foundation/product/OptionsLibrairies.h"

#include <bit>
#include <cstdint>

namespace outils_grille {

inline uint64_t BitsSemaine(uint32_t ASemaine) { return ASemaine < 64 ? uint64_t(1) << ASemaine : 0; }

// AFaire(w) for each week bit w of ASemaines, ascending.
template <class F>
inline void PourChaqueSemaine(uint64_t ASemaines, F AFaire) {
    for (; ASemaines; ASemaines &= ASemaines - 1) AFaire(uint32_t(std::countr_zero(ASemaines)));
}

// The trace object while the calculation trace is on, else nil.
inline TTracesCalculateur* TracesEnCours() {
    return OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
}

// Pushes the place and the diagnostic under test for a trace kind while alive.
class TEnTest {
public:
    TEnTest(TypeTraceCalculateur ATrace, uint32_t APlace, TypeDiagnostic ADiagnostic)
        : FTraces(TracesEnCours()), FGenres{ATrace} {
        if (!FTraces) return;
        FTraces->PushPlaceEnTest(FGenres, APlace);
        FTraces->PushDiagnosticEnTest(FGenres, ADiagnostic);
    }
    ~TEnTest() {
        if (!FTraces || TracesCalculateur() != FTraces) return;
        FTraces->PopDiagnosticEnTest(FGenres);
        FTraces->PopPlaceEnTest(FGenres);
    }
    TEnTest(const TEnTest&) = delete;
    TEnTest& operator=(const TEnTest&) = delete;

private:
    TTracesCalculateur* FTraces;
    TypeTracesCalculateur FGenres;
};

} // namespace outils_grille
