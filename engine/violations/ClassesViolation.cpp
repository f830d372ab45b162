#include "engine/violations/ClassesViolation.h"

#include "engine/violations/CatalogueViolations.h"
#include "engine/violations/ViolationPotentielle.h"

#include <array>

namespace {

// Empty until the catalogue is declared (below): an empty entry is the plain potential
// violation.
std::array<TClass, NombreClassesViolation>& Classes() {
    static std::array<TClass, NombreClassesViolation> classes{};
    return classes;
}

// The catalogue is declared once, at start of the process, before any base is loaded. It lives
// in this unit so that every program that makes potential violations carries it.
struct TDeclarationCatalogueViolations {
    TDeclarationCatalogueViolations() { InitialiserCatalogueViolations(); }
} g_declarationCatalogueViolations;

} // namespace

void InitialiserClassesViolation() {
    Classes().fill(nullptr);
}

void DeclarerClasseViolation(const TypeDiagnostics& ADiagnostics, TClass AClasse) {
    for (TypeDiagnostic diagnostic : ADiagnostics) Classes()[diagnostic] = AClasse;
}

TClass ClasseViolation(TypeDiagnostic ADiagnostic) {
    return size_t(ADiagnostic) < NombreClassesViolation ? Classes()[ADiagnostic] : nullptr;
}

std::unique_ptr<TViolationPotentielle> InstancierViolation(const TypePreViolation& APreViolation) {
    TClass classe = ClasseViolation(APreViolation.FIdentite.FDiagnostic);
    if (!classe || !classe->InheritsFrom(ClassOf<TViolationPotentielle>())) classe = ClassOf<TViolationPotentielle>();
    return std::unique_ptr<TViolationPotentielle>(
        static_cast<const TViolationPotentielle::TDescripteur*>(classe)->Construire(APreViolation));
}
