#include "foundation/product/OptionsLibrairies.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

using Declarees = TOptionsDeclarees<TypeOptionsLibrairies>;

const TypeOptionDeclaree* Option(StringView AChemin) {
    for (const auto& o : Declarees::Options)
        if (AChemin == o.Chemin) return &o;
    return nullptr;
}

TEST(OptionsLibrairies, Defaults) {
    const TypeOptionsLibrairies o;
    EXPECT_FALSE(o.debug);
    EXPECT_FALSE(o.trace.actif);
    EXPECT_TRUE(o.xi.IgnoreCheckCurrent);
    EXPECT_EQ(o.assertions.asm_int_3, cAssertStd);
    EXPECT_EQ(o.resultatbase.profondeurpileappels, -1);
    EXPECT_EQ(o.reseau.TaillePaquetsFlux, 64u);
    EXPECT_EQ(o.reseau.TraceChargementBase, 0u);
    EXPECT_FALSE(o.Extensions.VerifierComptageReference);
}

TEST(OptionsLibrairies, DeclarationReachesEachFieldWithItsTypeAndDescription) {
    EXPECT_EQ(StringView(Declarees::NomOptions.FDescr), u"Options Librairies");
    ASSERT_EQ(std::size(Declarees::Options), 20u);
    EXPECT_EQ(StringView(Declarees::Options[0].Chemin), u"debug");
    EXPECT_EQ(StringView(Declarees::Options[19].Chemin), u"Extensions.VerifierComptageReference");

    TypeOptionsLibrairies o;
    struct Cas {
        const char16_t* Chemin;
        const void* Champ;
        TTypeKind Genre;
    };
    const Cas cas[] = {
        {u"xi.verifindexes", &o.xi.verifindexes, tkEnumeration},
        {u"assertions.asm_int_3", &o.assertions.asm_int_3, tkEnumeration},
        {u"resultatbase.profondeurpileappels", &o.resultatbase.profondeurpileappels, tkInteger},
        {u"reseau.TaillePaquetsFlux", &o.reseau.TaillePaquetsFlux, tkInteger},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Chemin));
        const auto* d = Option(c.Chemin);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Champ(o), c.Champ);
        EXPECT_EQ(d->Type->Kind, c.Genre);
    }
    EXPECT_EQ(Option(u"assertions.asm_int_3")->Type->MaxValue, cAssertDialogue);
    EXPECT_EQ(StringView(Option(u"xi.IgnoreCheckCurrent")->Declaration.FDescr),
              u"ignore interdiction usage article \"courant\"");
    EXPECT_EQ(StringView(Option(u"resultatbase.profondeurpileappels")->Declaration.FDescr),
              u"Profondeur pile d'appels (-1 pour tracer la pile complète)");
}

} // namespace
