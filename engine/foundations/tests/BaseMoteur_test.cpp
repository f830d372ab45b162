// The base the engine works on: the base of the current number in the registered list of bases,
// found again when the list, the number or the base in the list changes, and never off the main
// thread.

#include "engine/foundations/BaseMoteur.h"

#include "foundation/memory/Stockage.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// A base of tables that is no school base.
class TBaseTablesSeulesEssai : public TBaseXi {
public:
    TBaseTablesSeulesEssai() : TBaseXi(0) {}
    void CreerTables() override {}
};

TEST(BaseMoteur, TheCurrentNumbersBaseOfTheRegisteredListIsFoundAgainAfterEachChange) {
    const std::unique_ptr<TBaseXiTlx> premiere = BaseInitialiseeEssai();
    const std::unique_ptr<TBaseXiTlx> seconde = BaseInitialiseeEssai();
    {
        TBaseEnServiceEssai enService(premiere.get(), 5);
        EXPECT_EQ(BaseXiMoteur(), premiere.get());
        EXPECT_EQ(BaseXiMoteurDeNumero(6), nullptr);
        EXPECT_EQ(BaseXiMoteur(), premiere.get());
        SetNumeroBaseCourante(6);
        EXPECT_EQ(BaseXiMoteur(), nullptr);
        SetNumeroBaseCourante(5);
        EXPECT_EQ(BaseXiMoteur(), premiere.get());
        TBaseXiBrv* ailleurs = premiere.get();
        std::thread([&] { ailleurs = BaseXiMoteur(); }).join();
        EXPECT_EQ(ailleurs, nullptr);
    }
    // The list taken out of service, then another list at the same number.
    EXPECT_EQ(BaseXiMoteurDeNumero(5), nullptr);
    {
        TBaseEnServiceEssai enService(seconde.get(), 5);
        EXPECT_EQ(BaseXiMoteur(), seconde.get());
    }
    {
        TBaseTablesSeulesEssai tables;
        TBaseEnServiceEssai enService(&tables, 5);
        EXPECT_EQ(BaseXiMoteur(), nullptr);
    }
}

} // namespace
