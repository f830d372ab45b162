// The situation of a national code looked up in the base in service, the table left on it.

#include "data/xi/BaseXi.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/references/RechercheSituation.h"
#include "tables/references/TableBrv_Situation.h"

#include <gtest/gtest.h>

namespace {

class TBaseEssaiSituations : public TBaseXi {
    TLX_CLASS(TBaseEssaiSituations, TBaseXi)
public:
    TBaseEssaiSituations() : TBaseXi(0) {}
    void CreerTables() override { AjouterTable(Situations = new TXiSituation); }
    TXiSituation* Situations = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TBaseEssaiSituations)

namespace {

TEST(RechercheSituation, ParCodeNational) {
    EXPECT_FALSE(ChercherSituationParCodeSconet(u"21")) << "no base in service";
    auto base = TBaseXi::Creer<TBaseEssaiSituations>();
    TBaseEnServiceEssai enService(base.get(), 3);
    TXiSituation& table = *base->Situations;
    EXPECT_FALSE(ChercherSituationParCodeSconet(u"21"));
    EXPECT_EQ(table.Courant().NumeroArticleCourant(), 0u) << "an empty table: none current";

    TypeSituation s1{0, u"Marié", u"MAR", u"21"}, s2{0, u"Veuf", u"VEU", u"81"}, s3{0, u"Sans code", u"", u""};
    const uint32_t marie = table.CreerArticle(s1);
    const uint32_t veuf = table.CreerArticle(s2);
    table.CreerArticle(s3);
    const struct {
        const char16_t* Code;
        bool Trouve;
        uint32_t Numero;
    } cas[] = {{u"21", true, marie}, {u"81", true, veuf}, {u"50", false, 0}, {u"99", false, 0}};
    for (const auto& c : cas) {
        EXPECT_EQ(ChercherSituationParCodeSconet(c.Code), c.Trouve) << String(c.Code).size();
        if (c.Trouve) {
            EXPECT_EQ(table.Courant().Contenu.CodeSconet, String(c.Code));
            EXPECT_EQ(table.Courant().NumeroArticleCourant(), c.Numero);
            TypeSituation lue{};
            table.LireArticle(c.Numero, lue);
            EXPECT_EQ(table.Courant().Contenu.LibelleLong, lue.LibelleLong);
        }
    }
    // Another base number: not this base.
    SetNumeroBaseCourante(4);
    EXPECT_FALSE(ChercherSituationParCodeSconet(u"21"));
}

} // namespace
