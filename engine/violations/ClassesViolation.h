#pragma once
// The class of potential violation each placement diagnostic is recorded as: one class reference
// per diagnostic, nil meaning the plain potential violation. The engine fills it once at start-up,
// before any base is loaded, with the catalogue of CatalogueViolations.h; the potential violations
// are made from it by their diagnostic.

#include "data/settings/Type_Diagnostic.h"
#include "foundation/rtl/Object.h"

#include <cstddef>
#include <memory>

class TViolationPotentielle;
struct TypePreViolation;

inline constexpr size_t NombreClassesViolation = size_t(TEnumInfo<TypeDiagnostic>::Max) + 1;
static_assert(NombreClassesViolation == 66);

// Every entry nil.
void InitialiserClassesViolation();
// AClasse at every diagnostic of the set, replacing what was there.
void DeclarerClasseViolation(const TypeDiagnostics& ADiagnostics, TClass AClasse);
// Nil when none was declared: the plain potential violation.
TClass ClasseViolation(TypeDiagnostic ADiagnostic);
// A new potential violation made by the virtual constructor of the class declared for the
// prepared violation's diagnostic; the plain potential violation when none is declared (or the
// class declared is not a potential violation). The caller owns it.
std::unique_ptr<TViolationPotentielle> InstancierViolation(const TypePreViolation& APreViolation);
