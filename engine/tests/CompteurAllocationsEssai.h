#pragma once
// Counts the allocations of this thread through the global operator new, for tests that check
// that a hot path allocates nothing after warm-up, or refuses them to make a routine fail. The
// engine's test binary replaces the unaligned forms of new and delete once
// (CompteurAllocations_test.cpp); a test counts while an object lives:
//
//     TCompteurAllocationsEssai compteur;
//     jeu->AppliquerContraintesCoursNumero(...);
//     EXPECT_EQ(compteur.Nombre(), 0u);

#include <cstdint>

// Counting on while above 0; the count of this thread.
extern thread_local int32_t t_CompterAllocationsEssai;
extern thread_local uint64_t t_AllocationsEssai;
// The next allocations of this thread to refuse (std::bad_alloc), counted down as refused.
extern thread_local int32_t t_RefuserAllocationsEssai;

class TCompteurAllocationsEssai {
public:
    TCompteurAllocationsEssai() : FDepart(t_AllocationsEssai) { ++t_CompterAllocationsEssai; }
    ~TCompteurAllocationsEssai() { --t_CompterAllocationsEssai; }
    TCompteurAllocationsEssai(const TCompteurAllocationsEssai&) = delete;
    TCompteurAllocationsEssai& operator=(const TCompteurAllocationsEssai&) = delete;

    uint64_t Nombre() const { return t_AllocationsEssai - FDepart; }

private:
    uint64_t FDepart;
};

// Refuses the next allocations of this thread (the first only, by default) while it lives, so
// that a test can make a routine fail where it first allocates; the allocations after them, such
// as those of the clean-up while the exception passes, are served.
class TRefusAllocationsEssai {
public:
    explicit TRefusAllocationsEssai(int32_t ANombre = 1) { t_RefuserAllocationsEssai = ANombre; }
    ~TRefusAllocationsEssai() { t_RefuserAllocationsEssai = 0; }
    TRefusAllocationsEssai(const TRefusAllocationsEssai&) = delete;
    TRefusAllocationsEssai& operator=(const TRefusAllocationsEssai&) = delete;
};
