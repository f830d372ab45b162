// Courses in the way per place: sorted unique lists, reads by week and week set, copies,
// merging, and emptying in one step with the entries' memory handed out again.

#include "engine/grid/Genants.h"
#include "engine/tests/SemainesEssai.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::vector<std::pair<uint32_t, TypeDomaine>> ListeGenants(const TGenantsParPlace& ATable, int32_t APlace) {
    std::vector<std::pair<uint32_t, TypeDomaine>> r;
    for (const TGenant* g = ATable.Genants(APlace); g; g = g->FGenantSuivant) r.emplace_back(g->NumeroGenant, g->Domaine);
    return r;
}

TEST(GenantsParPlace, ListsStaySortedWithOneEntryPerCourse) {
    TGenantsParPlace t(4);
    t.AjouterGenant(7, 1, 3u);
    t.AjouterGenant(7, 1, 5u);
    EXPECT_EQ(ListeGenants(t, 1), (std::vector<std::pair<uint32_t, TypeDomaine>>{{7, SemainesEssai({3, 5})}}));

    for (uint32_t c : {9u, 4u, 6u, 4u, 12u}) t.AjouterGenant(c, 2, SemainesEssai({c % 3 + 1}));
    std::vector<uint32_t> ordre;
    for (auto& [c, d] : ListeGenants(t, 2)) ordre.push_back(c);
    EXPECT_EQ(ordre, (std::vector<uint32_t>{4, 6, 9, 12}));
}

TEST(GenantsParPlace, Reads) {
    TGenantsParPlace t(3);
    t.AjouterGenant(4, 0, SemainesEssai({1, 2}));
    t.AjouterGenant(9, 0, SemainesEssai({2}));
    t.AjouterGenant(6, 0, SemainesEssai({3}));
    struct Cas {
        TypeDomaine Semaines;
        int32_t Nombre;
        std::vector<uint32_t> Cours;
    };
    const Cas cas[] = {
        {SemainesEssai({2}), 2, {4, 9}},
        {SemainesEssai({1, 3}), 2, {4, 6}},
        {SemainesEssai({7}), 0, {}},
        {CDomaineVide, 0, {}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(t.NombreGenants(0, c.Semaines), c.Nombre);
        EXPECT_EQ(t.GetGenants(0, c.Semaines).Items(), c.Cours);
    }
    EXPECT_EQ(t.GetTGenants(0, 2), (std::vector<uint32_t>{4, 9}));
    EXPECT_TRUE(t.GetTGenants(0, 8).empty());
    EXPECT_TRUE(t.GetTGenants(1, 2).empty());
    const uint32_t liste[] = {5, 9};
    EXPECT_TRUE(t.ContientUnCours(0, SemainesEssai({2}), liste));
    EXPECT_FALSE(t.ContientUnCours(0, SemainesEssai({1, 3}), liste)); // 9 is not in the way then
}

TEST(GenantsParPlace, CopiesAndMerge) {
    TGenantsParPlace source(3);
    source.AjouterGenant(5, 0, SemainesEssai({1}));
    source.AjouterGenant(8, 2, SemainesEssai({2}));
    source.AjouterGenant(3, 2, SemainesEssai({4}));

    TGenantsParPlace copie(1);
    copie.AjouterGenant(1, 0, 1u);
    copie.Copier(source);
    ASSERT_EQ(copie.NbPlaces(), 3);
    for (int32_t p = 0; p < 3; ++p) EXPECT_EQ(ListeGenants(copie, p), ListeGenants(source, p)) << p;

    TGenantsParPlace autre(3);
    autre.AjouterGenant(9, 2, 1u);
    autre.CopierALaPlace(source, 2);
    EXPECT_EQ(ListeGenants(autre, 2), ListeGenants(source, 2));
    source.AjouterGenant(1, 2, 1u); // the copy has its own entries
    EXPECT_EQ(ListeGenants(autre, 2).size(), 2u);

    TGenantsCollectifsParPlace collectifs(3);
    collectifs.AjouterGenant(8, 2, SemainesEssai({9}));
    collectifs.Fusionner(autre);
    EXPECT_EQ(ListeGenants(collectifs, 2), (std::vector<std::pair<uint32_t, TypeDomaine>>{
                                        {3, SemainesEssai({4})}, {8, SemainesEssai({2, 9})}}));
}

TEST(GenantsParPlace, ViderEmptiesEveryPlaceAndReusesTheEntries) {
    TGenantsParPlace t(50);
    auto remplir = [&t] {
        for (int32_t p = 0; p < 50; ++p)
            for (uint32_t c = 1; c <= 3; ++c) t.AjouterGenant(c * 7 % 11, p, SemainesEssai({c}));
    };
    auto entrees = [&t] {
        std::set<const TGenant*> r;
        for (int32_t p = 0; p < 50; ++p)
            for (const TGenant* g = t.Genants(p); g; g = g->FGenantSuivant) r.insert(g);
        return r;
    };
    remplir();
    t.Vider();
    for (int32_t p = 0; p < 50; ++p) EXPECT_EQ(t.NombreGenants(p, CMasqueDomaine), 0) << p;
    remplir();
    const std::set<const TGenant*> apresVider = entrees();
    EXPECT_EQ(apresVider.size(), 150u);
    // Refilled after each emptying, the table takes the very same entries from the blocks it
    // already has: nothing new is allocated.
    for (int i = 0; i < 3; ++i) {
        t.Vider();
        remplir();
        EXPECT_EQ(entrees(), apresVider);
    }
}

} // namespace
