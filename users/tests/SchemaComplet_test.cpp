// The school base's schema complete: here every folder that gives creations by class name is
// linked (the online accounts come from this one).

#include "data/xi/XiClientServeur.h"
#include "queries/schema/BaseXiBrv.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every table entry has its creation, its own or the one registered for its class, and a new
// base holds all 349 tables in the order of the entries (which SchemaBrv_test holds against the
// product's order). A failure names every entry still without creation.
TEST(SchemaComplet, EveryTableEntryHasItsCreationAndANewBaseHoldsThemAll) {
    std::vector<std::string> entrees;
    std::string sansCreation;
    for (const TEntreeTable& e : SchemaTablesBrv()) {
        entrees.push_back(ToUtf8(e.Classe));
        if (!CreationTableBrv(e)) sansCreation += " " + ToUtf8(e.Classe);
    }
    EXPECT_EQ(entrees.size(), 349u);
    EXPECT_EQ(sansCreation, "") << "entries without creation:" << sansCreation;

    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    std::vector<std::string> tables;
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        tables.push_back(ToUtf8(base->GetTableFromIndex(i)->ClassType()->Name));
    EXPECT_EQ(tables, entrees);
}

} // namespace
