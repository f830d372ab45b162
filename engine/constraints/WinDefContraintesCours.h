#pragma once
// The catalogue of the course constraints and the builder of the engine's two course
// constraint sets: the ordinary set, which places courses, and the substitute set, which
// places substitutes.
//
// The catalogue lists every constraint the builder makes, level by level in the order the
// sets run them, with the diagnostics each can produce (handed to its constructor). A set
// keeps a constraint unless every one of its diagnostics is among those the set eliminates
// (TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut), so the same catalogue yields both sets:
// the substitute-only constraints fall out of the ordinary set, the weekly-distribution ones
// out of the substitute set. An entry without a maker would make no constraint, which the set
// skips (every entry has one).
//
//     CreerJeuDeContraintesCours(G_JeuDeContraintesCours, info, false);
//     CreerJeuDeContraintesCours(G_JeuDeContraintesSubstituts, info, true);
//
// Main thread only.

#include "data/settings/TypesGrille.h"
#include "data/settings/Type_Diagnostic.h"

#include <cstdint>
#include <memory>
#include <span>

class TContrainte;
class TJeuDeContraintesCours;

struct TypeEntreeCatalogueContraintes {
    int32_t Niveau;
    const char16_t* NomClasse;
    TypeDiagnostics Diagnostics;
    TypeDiagnostic DiagnosticPourViolation;
    // Makes the constraint (no mother) for the ordinary or the substitute set; nil while the
    // engine has no such class.
    TContrainte* (*Creer)(const TypeEntreeCatalogueContraintes& AEntree, bool APourSubstituts);
};

// Every entry, level 0 first, in the order of the levels' lists.
std::span<const TypeEntreeCatalogueContraintes> CatalogueContraintesCours();

// The 27 diagnostics of the half-day and lunch-service limits.
const TypeDiagnostics& DiagnosticsDemiJournees();

// Frees the set AJeu holds (AJeu is nil meanwhile), then builds a new one on the engine's
// current base for the grid sizes and stores it in AJeu.
void CreerJeuDeContraintesCours(std::unique_ptr<TJeuDeContraintesCours>& AJeu, const TypeInfoGrilleCalcul& AInfoGrille,
                                bool APourSubstituts);
