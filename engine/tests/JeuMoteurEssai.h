#pragma once
// A base in service for the engine with the grid of its dimensions, odd and even fortnights, and
// the engine's two constraint sets freed after each test: what the tests of the catalogue's
// constraints share. They make the sets themselves, as their evaluations need.

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/SemainesEssai.h"

#include <memory>

// Where a substitute teacher may be placed (in a gap of his day, on his priority availabilities,
// on a day he is present): the tests of the other constraints switch these off in the substitute
// set, where they would close most places of a teacher who has no other course.
inline const TypeDiagnostics CDiagnosticsPlacesSubstitut{DiagRemplacementHorsTrou, DiagRemplacementHorsPriorite1,
                                                        DiagRemplacementHorsPriorite2,
                                                        DiagRemplacementHorsJourneePresence,
                                                        DiagRemplacementHorsDemiJourneePresence};
// The diagnostics of a substitute's presence that day or half-day: tests of other constraints
// through the whole substitute set switch them off, their teachers having no courses.
inline const TypeDiagnostics CDiagnosticsPresenceSubstitut{DiagRemplacementHorsJourneePresence,
                                                           DiagRemplacementHorsDemiJourneePresence};

class JeuMoteurEssai : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        B->ParametresGrille()->GetInfoGrilleCalcul(Info);
        Grille = std::make_unique<TValeursPlaces>(Info);
        QuinzainesImpairesPaires();
    }
    void TearDown() override {
        G_JeuDeContraintesCours.reset();
        G_JeuDeContraintesSubstituts.reset();
        Grille.reset();
        BaseMoteurEssai::TearDown();
    }
    // The diagnostics left at the place in the week.
    TypeDiagnostics Diags(uint32_t APlace, uint32_t ASemaine = 1) const {
        return Grille->DiagnosticsALaPlace(APlace, SemainesEssai({ASemaine}));
    }

    TypeInfoGrilleCalcul Info;
    std::unique_ptr<TValeursPlaces> Grille;
};
