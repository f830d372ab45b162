// The competence pillars: codes and orders unique, found by code exactly or approximately; the
// reference pillars behind their codes.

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

// Only the first pillar at or after the folded code is compared, even when a matching one comes
// later in the code index.
TEST_F(PiliersDeCompetence, AnApproximateSearchStopsAtTheFirstCandidate) {
    Pilier(u"MATH-A", 1);
    const uint32_t maths = Pilier(u"Mathématiques", 2);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u"MATHEMATIQUES", true), maths);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u"mathematiques ", false), 0u);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u"MATH", true), 0u); // "MATH-A" comes first
}

// The walk starts at the code as ASCII writes it, blanks kept: a blank before the code puts
// the walk at the head of the index, so a pillar later in it is not found; an accented code
// starts the walk just before its pillar.
TEST_F(PiliersDeCompetence, AnApproximateSearchStartsAtTheCodeAsAsciiWritesItBlanksKept) {
    const uint32_t autoini = Pilier(u"AUTOINI", 1);
    Pilier(u"MATH", 2);
    const uint32_t college = Pilier(u"B2I Collège", 3);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u" MATH ", true), 0u);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u" autoini ", true), autoini);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u"b2i college", true), college);
    EXPECT_EQ(FBase->Piliers->ChercherParCode(u"B2I COLLÈGE", true), college);
}

TEST_F(PiliersDeCompetence, ReferenceCodesGiveTheirOrigins) {
    struct {
        const char16_t* Code;
        TypeOrigineCreationPilier Origine;
    } const cas[] = {
        {u"LVE-A2", OCPIL_LVE_A2},      {u"LANGFRANC", OCPIL_LANGFRANC},   {u"MATH", OCPIL_MATH},
        {u"INFCOM", OCPIL_INFCOM},      {u"B2I Collège", OCPIL_INFCOM},    {u"B2I Lycée", OCPIL_INFCOM},
        {u"HUMAN", OCPIL_HUMAN},        {u"CIVIQ", OCPIL_CIVIQ},           {u"AUTOINI", OCPIL_AUTOINI},
        {u"CSCT", OCPIL_CSCT},          {u"b2i lycée", OCPIL_Utilisateur}, {u" MATH", OCPIL_Utilisateur},
        {u"LVE_A2", OCPIL_Utilisateur}, {u"", OCPIL_Utilisateur},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Code));
        EXPECT_EQ(TXiPilierDeCompetence::OrigineDeCode(c.Code), c.Origine);
    }
    const uint32_t lycee = Pilier(u"B2I Lycée", 1);
    EXPECT_FALSE(FBase->Piliers->EstPilierPersonnalise(lycee));
    TypePilierDeCompetence pilier;
    FBase->Piliers->LireArticle(lycee, pilier);
    pilier.Code = u"b2i lycée";
    FBase->Piliers->ModifierArticle(lycee, pilier);
    EXPECT_TRUE(FBase->Piliers->EstPilierPersonnalise(lycee));
    EXPECT_THROW(FBase->Piliers->EstPilierPersonnalise(99), EExceptionArticleInexistant);
}

TEST_F(PiliersDeCompetence, TheCommonCoreSkipsMissingPillarsAndLeavesCsctOut) {
    const uint32_t autoini = Pilier(u"AUTOINI", 1);
    const uint32_t civiq = Pilier(u"CIVIQ", 2);
    const uint32_t infcom = Pilier(u"INFCOM", 3);
    const uint32_t maths = Pilier(u"MATH", 4);
    const uint32_t lve = Pilier(u"LVE-A2", 5);
    const uint32_t langue = Pilier(u"LANGFRANC", 6);
    Pilier(u"CSCT", 7);
    EXPECT_EQ(FBase->Piliers->PiliersDuSocle(),
              (std::vector<uint32_t>{langue, lve, maths, infcom, civiq, autoini}));
    EXPECT_EQ(FBase->Piliers->PiliersINFCOM(), (std::vector<uint32_t>{infcom}));
    EXPECT_EQ(FBase->Piliers->PilierHUMAN(), 0u);
    EXPECT_TRUE(FBase->Piliers->EstPilierLVEA2(lve));
    EXPECT_FALSE(FBase->Piliers->EstPilierLVEA2(maths));
}

} // namespace
