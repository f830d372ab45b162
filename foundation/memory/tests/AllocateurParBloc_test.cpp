#include "foundation/memory/AllocateurParBloc.h"
#include "foundation/rtl/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Shows the current block, as the rollback journal sees it.
class TAllocateurVisible : public TAllocateurParBloc {
public:
    using TAllocateurParBloc::TAllocateurParBloc;
    int32_t TailleDernierBloc() const { return FDernierBloc ? FDernierBloc->NbElems : 0; }
};

TEST(AllocateurParBloc, BlocsQuiGrandissent) {
    TAllocateurVisible a(12, 4);
    EXPECT_EQ(a.TailleBloc(), 16); // rounded to the pointer size
    std::vector<int32_t> tailles;
    for (int i = 1; i <= 12; ++i) {
        a.Allouer();
        tailles.push_back(a.TailleDernierBloc());
    }
    // The 5th allocation opens a block of 7, the 12th one of 11.
    EXPECT_EQ(tailles, (std::vector<int32_t>{4, 4, 4, 4, 7, 7, 7, 7, 7, 7, 7, 11}));
    EXPECT_EQ(a.NbElemsAlloues(), 12);
}

TEST(AllocateurParBloc, ElementsDistinctsEtAlignes) {
    TAllocateurParBloc a(24, 3);
    std::vector<uint8_t*> elements;
    for (int i = 0; i < 20; ++i) {
        auto* e = static_cast<uint8_t*>(a.Allouer());
        EXPECT_EQ(reinterpret_cast<uintptr_t>(e) % alignof(void*), 0u);
        std::memset(e, i, 24);
        elements.push_back(e);
    }
    for (int i = 0; i < 20; ++i)
        for (int k = 0; k < 24; ++k) ASSERT_EQ(elements[i][k], i) << "element " << i << " overwritten";
}

TEST(AllocateurParBloc, ElementsLiberesReutilisesDAbord) {
    TAllocateurVisible a(8, 4);
    void* e1 = a.Allouer();
    void* e2 = a.Allouer();
    a.Allouer();
    a.Liberer(e1);
    a.Liberer(e2);
    a.Liberer(nullptr);
    EXPECT_EQ(a.NbElemsAlloues(), 1);
    EXPECT_EQ(a.Allouer(), e2); // most recently released first
    EXPECT_EQ(a.Allouer(), e1);
    a.Allouer(); // the block's last never-used element
    EXPECT_EQ(a.TailleDernierBloc(), 4);
    EXPECT_EQ(a.NbElemsAlloues(), 4);
}

// Once every element is back, Recommencer hands the same memory out again block by block,
// each from its first element, and only then takes a new block; with an element live it
// changes nothing.
TEST(AllocateurParBloc, RecommencerRepartDesBlocsExistants) {
    TAllocateurVisible a(8, 2); // blocks of 2, then 4
    std::vector<char*> elements;
    for (int i = 0; i < 6; ++i) elements.push_back(static_cast<char*>(a.Allouer()));
    a.Liberer(elements[0]);
    a.Recommencer();
    EXPECT_EQ(a.Allouer(), elements[0]); // an element is live: the released one first
    for (char* e : elements) a.Liberer(e);
    EXPECT_EQ(a.NbElemsAlloues(), 0);
    a.Recommencer();
    // The newest block (elements 2 to 5), then the first (0, 1), then a new block.
    for (int i : {2, 3, 4, 5, 0, 1}) EXPECT_EQ(a.Allouer(), elements[size_t(i)]) << i;
    EXPECT_EQ(a.TailleDernierBloc(), 4);
    char* nouveau = static_cast<char*>(a.Allouer());
    EXPECT_EQ(std::count(elements.begin(), elements.end(), nouveau), 0);
    EXPECT_EQ(a.TailleDernierBloc(), 7);
    EXPECT_EQ(a.NbElemsAlloues(), 7);
    a.Clear();
    a.Recommencer(); // no block: nothing
    EXPECT_NE(a.Allouer(), nullptr);
}

// Growth stops at a block of 256 KiB; such blocks outlive their allocator in the process's
// reserve, and the next allocator takes them from there.
TEST(AllocateurParBloc, LesGrandsBlocsPlafonnentEtSontReutilises) {
    constexpr int32_t taille = 1024;
    const size_t reserveAvant = TAllocateurParBloc::OctetsEnReserve();
    std::set<void*> blocsPleins;
    {
        TAllocateurVisible a(taille, 100);
        std::vector<int32_t> tailles;
        for (int i = 0; i < 1000; ++i) {
            void* e = a.Allouer();
            std::memset(e, 0xA5, taille); // the whole element is usable
            if (tailles.empty() || tailles.back() != a.TailleDernierBloc()) tailles.push_back(a.TailleDernierBloc());
        }
        const int32_t plein = a.TailleDernierBloc();
        EXPECT_LT(plein, 256);
        EXPECT_GE(plein, 250);
        EXPECT_EQ(tailles, (std::vector<int32_t>{100, 151, 227, plein}));
    }
    const size_t reserve = TAllocateurParBloc::OctetsEnReserve();
    EXPECT_GE(reserve, reserveAvant + 3 * TAllocateurParBloc::TailleBlocReserve);
    {
        TAllocateurVisible b(taille, 300); // starts with a full block
        for (int i = 0; i < 250; ++i) b.Allouer();
        EXPECT_EQ(TAllocateurParBloc::OctetsEnReserve(), reserve - TAllocateurParBloc::TailleBlocReserve);
    }
    EXPECT_EQ(TAllocateurParBloc::OctetsEnReserve(), reserve);
}

TEST(AllocateurParBloc, ClearRepartDuPremierBloc) {
    TAllocateurVisible a(8, 2);
    for (int i = 0; i < 6; ++i) a.Allouer(); // blocks of 2 and 4
    void* libere = a.Allouer();              // opens a block of 7
    a.Liberer(libere);
    a.Clear();
    EXPECT_EQ(a.NbElemsAlloues(), 6); // left as it was
    EXPECT_EQ(a.TailleDernierBloc(), 0);
    a.Allouer();
    EXPECT_EQ(a.TailleDernierBloc(), 2);
}

TEST(AllocateurParBloc, AgrandirElementAvantLaPremiereAllocation) {
    TAllocateurParBloc a(12, 2);
    EXPECT_EQ(a.AgrandirElement(4), 16);
    EXPECT_EQ(a.TailleBloc(), 24);
    a.Allouer();
    EXPECT_THROW(a.AgrandirElement(4), EInvalidOperation);
}

} // namespace
