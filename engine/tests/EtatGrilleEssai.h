#pragma once
// Everything an evaluation's interdictions leave in a grid, per place, for tests that compare
// two ways of writing them: the four week sets, the diagnostic row, the courses in the way with
// their weeks, and the collector's total and resource entries per week when there is one.

#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursPlaces.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

struct TypeEtatGrilleEssai {
    std::vector<std::array<uint64_t, 4>> Ensembles;
    std::vector<TypeDiagnosticsHebdo> Diagnostics;
    std::vector<std::vector<std::pair<uint32_t, uint64_t>>> Genants;
    std::vector<std::array<TypeDiagnostics, 2>> Collecteur;
    bool operator==(const TypeEtatGrilleEssai&) const = default;
};

inline TypeEtatGrilleEssai EtatGrilleEssai(const TValeursPlaces& AGrille, uint32_t APlaces) {
    TypeEtatGrilleEssai e;
    for (uint32_t p = 0; p < APlaces; ++p) {
        e.Ensembles.push_back({AGrille.PlacesImpossibles().GetDomaine(p).Semaines(),
                               AGrille.PlacesSuspectes().GetDomaine(p).Semaines(),
                               AGrille.PlacesJusteImpossibles().GetDomaine(p).Semaines(),
                               AGrille.PlacesJusteSuspectes().GetDomaine(p).Semaines()});
        e.Diagnostics.push_back(AGrille.DiagnosticsParPlace(p));
        e.Genants.emplace_back();
        for (const TGenant* g = AGrille.GenantsParPlace().Genants(int32_t(p)); g; g = g->FGenantSuivant)
            e.Genants.back().emplace_back(g->NumeroGenant, g->Domaine.Semaines());
        if (G_Diagnostics)
            for (uint32_t w = 1; w <= 52; ++w) {
                const TypeDomaine semaine = TypeDomaine::DepuisBits(uint64_t(1) << w);
                e.Collecteur.push_back({G_Diagnostics->GetDiagnostics(semaine, p, TDiagnostics::IndiceTotal),
                                        G_Diagnostics->DiagnosticsCumulRessources(semaine, p)});
            }
    }
    return e;
}
