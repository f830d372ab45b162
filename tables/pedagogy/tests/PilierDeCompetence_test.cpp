// The competence pillars: codes and orders unique, found by code exactly or approximately.

#include "data/xi/BaseXi.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include <gtest/gtest.h>

namespace {

class TBaseEssaiPiliers : public TBaseXi {
    TLX_CLASS(TBaseEssaiPiliers, TBaseXi)
public:
    TBaseEssaiPiliers() : TBaseXi(0) {}
    void CreerTables() override { AjouterTable(Piliers = new TXiPilierDeCompetence); }

    TXiPilierDeCompetence* Piliers = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TBaseEssaiPiliers)

namespace {

class PiliersDeCompetence : public ::testing::Test {
protected:
    void SetUp() override { FBase = TBaseXi::Creer<TBaseEssaiPiliers>(); }

    uint32_t Pilier(const String& ACode, int32_t AOrdre) {
        TypePilierDeCompetence pilier{};
        pilier.Code = ACode;
        pilier.Ordre = AOrdre;
        return FBase->Piliers->CreerArticle(pilier);
    }

    std::unique_ptr<TBaseEssaiPiliers> FBase;
};

TEST_F(PiliersDeCompetence, CodesAndOrdersAreUniqueAndGiveTheDisplayOrder) {
    const uint32_t maths = Pilier(u"MATH", 3);
    const uint32_t langue = Pilier(u"LANGFRANC", 1);
    const uint32_t lve = Pilier(u"LVE-A2", 2);
    EXPECT_THROW(Pilier(u"MATH", 4), EExceptionCreationImpossible);
    EXPECT_THROW(Pilier(u"HUMAN", 3), EExceptionCreationImpossible);
    EXPECT_EQ(FBase->Piliers->NumerosParOrdre(), (std::vector<uint32_t>{langue, lve, maths}));
    EXPECT_EQ(FBase->Piliers->ChercherParOrdre(2), lve);
    EXPECT_EQ(FBase->Piliers->ChercherParOrdre(5), 0u);
    EXPECT_TRUE(FBase->Piliers->EstModifiable(maths));
    EXPECT_TRUE(FBase->Piliers->EstSupprimable(maths));
}

TEST_F(PiliersDeCompetence, AnApproximateSearchComparesTheFirstCandidateAlone) {
    const uint32_t maths = Pilier(u"MATH", 1);
    Pilier(u"MATHÉMATIQUES", 2);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u"MATH", false), maths);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u" MATH ", false), 0u);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u" math ", true), maths);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u"MAT", true), 0u);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u"ZZZ", true), 0u);
}

} // namespace
