// The class of potential violation per diagnostic: declared for sets of diagnostics, a later
// declaration replacing an earlier one, nil (the plain class) elsewhere.

#include "engine/violations/CatalogueViolations.h"
#include "engine/violations/ClassesViolation.h"

#include <gtest/gtest.h>

namespace {

// Two classes standing for violation kinds.
class TViolationUnEssai : public TObject {
    TLX_CLASS(TViolationUnEssai, TObject)
};
class TViolationDeuxEssai : public TViolationUnEssai {
    TLX_CLASS(TViolationDeuxEssai, TViolationUnEssai)
};
TLX_CLASS_IMPL(TViolationUnEssai)
TLX_CLASS_IMPL(TViolationDeuxEssai)

TEST(ClassesViolation, DeclarationsParDiagnostic) {
    InitialiserClassesViolation();
    for (size_t d = 0; d < NombreClassesViolation; ++d) EXPECT_EQ(ClasseViolation(TypeDiagnostic(d)), nullptr);

    DeclarerClasseViolation(TypeDiagnostics::Range(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours),
                            ClassOf<TViolationUnEssai>());
    DeclarerClasseViolation({DiagMatieresIncompatiblesDeuxJours, DiagChangementSemaineGAEV},
                            ClassOf<TViolationDeuxEssai>());
    struct TCas {
        TypeDiagnostic Diagnostic;
        TClass Classe;
    };
    const TCas cas[] = {
        {DiagSuccessionMatiere, nullptr},
        {DiagMatieresIncompatiblesJournee, ClassOf<TViolationUnEssai>()},
        {DiagMatieresIncompatiblesMatin, ClassOf<TViolationUnEssai>()},
        {DiagMatieresIncompatiblesMatinOuSoir, ClassOf<TViolationUnEssai>()},
        {DiagMatieresIncompatiblesDeuxJours, ClassOf<TViolationDeuxEssai>()},
        {DiagRecreation, nullptr},
        {DiagSitesIncompatiblesNbTransitions, nullptr},
        {DiagChangementSemaineGAEV, ClassOf<TViolationDeuxEssai>()},
        {TypeDiagnostic(66), nullptr},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Diagnostic));
        EXPECT_EQ(ClasseViolation(c.Diagnostic), c.Classe);
    }

    InitialiserClassesViolation();
    EXPECT_EQ(ClasseViolation(DiagMatieresIncompatiblesMatin), nullptr);
    // The other tests find the registry as the process declared it.
    InitialiserCatalogueViolations();
}

} // namespace
