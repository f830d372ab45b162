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

// Numbered blocks: every element comes back from its place through the owner's table of block
// addresses, across growing blocks, full 256 KiB blocks, given-back elements (which keep their
// place), Recommencer and Clear (which numbers from 1 again); place 0 is no element.
TEST(AllocateurParBloc, LesPlacesDesBlocsNumerotesMenentAuxElements) {
    struct TCas {
        int32_t Taille, PremierBloc, Nombre;
    };
    for (const TCas c : {TCas{16, 2, 40}, TCas{80, 20, 10000}, TCas{300 * 1024, 3, 4}}) {
        SCOPED_TRACE(c.Taille);
        std::vector<uintptr_t> adresses;
        TAllocateurParBloc a(c.Taille, c.PremierBloc);
        a.NumeroterBlocs(&adresses);
        EXPECT_EQ(TAllocateurParBloc::AdressePlace(adresses.data(), 0), nullptr);
        std::vector<std::pair<void*, uint32_t>> elements;
        auto verifier = [&] {
            std::set<uint32_t> places;
            for (const auto& [e, place] : elements) {
                ASSERT_EQ(TAllocateurParBloc::AdressePlace(adresses.data(), place), e);
                ASSERT_NE(place, 0u);
                places.insert(place);
            }
            EXPECT_EQ(places.size(), elements.size());
        };
        auto allouer = [&] {
            uint32_t place = 0;
            void* e = a.AllouerPlace(place);
            std::memset(e, 0x5A, size_t(a.TailleBloc()));
            elements.emplace_back(e, place);
        };
        for (int32_t i = 0; i < c.Nombre; ++i) allouer();
        verifier();
        if (c.Taille > 256 * 1024) { // one per block
            EXPECT_EQ(adresses.size(), size_t(c.Nombre) + 1);
        }
        // Every other one back, then as many again: the given-back ones first, with their place.
        for (size_t i = 0; i < elements.size(); i += 2) a.LibererPlace(elements[i].first, elements[i].second);
        std::vector<std::pair<void*, uint32_t>> gardes;
        for (size_t i = 1; i < elements.size(); i += 2) gardes.push_back(elements[i]);
        const size_t rendus = elements.size() - gardes.size();
        elements = gardes;
        for (size_t i = 0; i < rendus; ++i) allouer();
        verifier();
        const size_t blocs = adresses.size();
        EXPECT_EQ(a.NbElemsAlloues(), c.Nombre);
        // All back, then Recommencer: the same blocks from their first element.
        for (const auto& [e, place] : elements) a.LibererPlace(e, place);
        a.Recommencer();
        elements.clear();
        for (int32_t i = 0; i < c.Nombre; ++i) allouer();
        verifier();
        EXPECT_EQ(adresses.size(), blocs);
        a.Clear();
        EXPECT_EQ(adresses, std::vector<uintptr_t>{0});
        elements.clear();
        allouer();
        verifier();
        EXPECT_EQ(elements[0].second >> TAllocateurParBloc::BitsPlaceDansBloc, 1u);
    }
}

// Past the last block number a new block is refused before anything changes: the elements live
// stay, a given-back one is given out again, and nothing is counted for the refused one.
TEST(AllocateurParBloc, LeDernierNumeroDeBlocRefuseLeSuivantSansRienChanger) {
    std::vector<uintptr_t> adresses;
    TAllocateurParBloc a(16, 1); // blocks of 1, then 2
    a.NumeroterBlocs(&adresses, 2);
    uint32_t p1 = 0, p2 = 0, p3 = 0, refusee = 7;
    void* e1 = a.AllouerPlace(p1);
    void* e2 = a.AllouerPlace(p2);
    a.AllouerPlace(p3);
    EXPECT_THROW(a.AllouerPlace(refusee), std::bad_alloc);
    EXPECT_EQ(refusee, 7u);
    EXPECT_EQ(a.NbElemsAlloues(), 3);
    EXPECT_EQ(adresses.size(), 3u);
    EXPECT_EQ(TAllocateurParBloc::AdressePlace(adresses.data(), p1), e1);
    a.LibererPlace(e2, p2);
    uint32_t reprise = 0;
    EXPECT_EQ(a.AllouerPlace(reprise), e2);
    EXPECT_EQ(reprise, p2);
    EXPECT_THROW(a.AllouerPlace(refusee), std::bad_alloc);
    EXPECT_THROW(a.NumeroterBlocs(&adresses), EInvalidOperation); // blocks exist already
}

} // namespace
