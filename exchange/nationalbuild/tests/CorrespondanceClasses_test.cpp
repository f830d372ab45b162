// The divisions a pupil run found without class: the rows shown (with the class of their name,
// and the divisions such classes are linked to), a class chosen for another division, and what
// validating does to the classes.

#include "declarations/classes/ServicesClasses.h"
#include "exchange/nationalbuild/CorrespondanceClasses.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <gtest/gtest.h>

namespace {

class CorrespondanceClasses : public ::testing::Test {
protected:
    uint32_t Classe(const char16_t* ANom, uint32_t AEffectif = 0) {
        uint32_t n = 0;
        B.Service<IServiceClasse>()->Creer(ANom, false, n);
        if (AEffectif) B.Service<IServiceClasse>()->ModifierEffectif(n, AEffectif);
        return n;
    }
    TypeClasse C(uint32_t AClasse) { return B.Base()->XiClasse()->GetArticleExistant(AClasse)->Contenu(); }
    // Each line: division name, class chosen, kind.
    std::vector<std::string> Lignes(const TTableAff_CorrespondanceClasse& ATable) {
        std::vector<std::string> l;
        for (int32_t i = 0; i < ATable.NombreLignes(); ++i)
            l.push_back(ToUtf8(ATable.Ligne(i).NomClasseGEP + u"/" + ATable.TexteClasse(i, u"SIECLE") + u"/" +
                               ATable.NomChoisi(i)));
        return l;
    }

    TBaseMiroirsEssai B;
};

TEST_F(CorrespondanceClasses, TheRowsAreTheDivisionsWithTheClassOfTheirName) {
    const uint32_t d3A = B.Division(u"3A", B.Principal), d3B = B.Division(u"3B", B.Principal);
    B.Division(u"3C", B.Principal);
    const uint32_t d4C = TBaseMiroirsEssai::Ligne<TypeDivisionGEP>(B.Base()->XiDivisionGEP(), [&](auto& d) {
        d.Nom = u"4C";
        d.NumeroEtablissementBase = B.Principal;
        d.Traite = true; // processed: shown only because the class of another division's name is linked to it
    });
    TBaseMiroirsEssai::Ligne<TypeEleveGEP>(B.Base()->XiEleveGEP(), [&](auto& e) {
        e.Nom = u"B";
        e.NumeroDivision = d3B;
    });
    const uint32_t c3A = Classe(u"3A", 28);
    const uint32_t c3C = Classe(u"3C");
    B.Service<IServiceClasse>()->ModifierDivisionGEP(c3C, d4C, true);

    TTableAff_CorrespondanceClasse table(B.Base());
    EXPECT_EQ(Lignes(table), (std::vector<std::string>{"3A/3A/3A", "3B//", "3C/3C/3C", "4C//"}));
    EXPECT_EQ(table.Ligne(0).EffectifClasseTlx, 28u);
    EXPECT_EQ(table.Ligne(1).EffectifClasseGEP, 1u);

    // The class of 3A chosen for 3B, the division's name taken: 3A loses it.
    table.Choisir(table.LigneDeDivision(d3B), c3A, NomGEP, CORR_Correspondance);
    table.Choisir(table.LigneDeDivision(d4C), 0, NomTlx, CORR_Creation);
    EXPECT_EQ(Lignes(table), (std::vector<std::string>{"3A//", "3B/3A/3B", "3C/3C/3C", "4C/4C (Issue de SIECLE)/4C"}));
    table.BasculerNom(table.LigneDeDivision(d3B));
    EXPECT_EQ(ToUtf8(table.NomChoisi(table.LigneDeDivision(d3B))), "3A");
    table.BasculerNom(table.LigneDeDivision(d3B));
    EXPECT_TRUE(table.ClasseTenue(c3A) && table.ClasseTenue(c3C)) << "3A and 3C are chosen";

    table.Valider();
    EXPECT_FALSE(B.Base()->EnTransaction());
    EXPECT_EQ(C(c3A).Nom, u"3B") << "renamed after the division";
    EXPECT_EQ(C(c3A).NumeroDivisionGEP, d3B);
    EXPECT_EQ(C(c3A).Effectif, 0u) << "its entered size cleared";
    EXPECT_EQ(C(c3C).Nom, u"3C");
    const std::vector<uint32_t> de4C = B.Base()->XiClasse()->NumerosClassesDeLaDivisionGEP(d4C);
    ASSERT_EQ(de4C.size(), 1u) << "the class of another division unlinked, one made";
    EXPECT_NE(de4C[0], c3C);
    EXPECT_EQ(C(de4C[0]).Nom, u"4C");
    EXPECT_TRUE(C(de4C[0]).EstExtrait);
    EXPECT_TRUE(B.Base()->XiClasse()->NumerosClassesDeLaDivisionGEP(d3A).empty()) << "the ignored division";
}

} // namespace
