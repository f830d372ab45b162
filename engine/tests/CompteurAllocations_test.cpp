// The engine test binary's global operator new and delete, counting while a
// TCompteurAllocationsEssai lives; every unaligned form is replaced, so that what one form
// allocates another may free.

#include "engine/tests/CompteurAllocationsEssai.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

thread_local int32_t t_CompterAllocationsEssai = 0;
thread_local uint64_t t_AllocationsEssai = 0;
thread_local int32_t t_RefuserAllocationsEssai = 0;

namespace {

void* Allouer(size_t ATaille) noexcept {
    if (t_CompterAllocationsEssai > 0) ++t_AllocationsEssai;
    if (t_RefuserAllocationsEssai > 0) {
        --t_RefuserAllocationsEssai;
        return nullptr;
    }
    return std::malloc(ATaille ? ATaille : 1);
}

void* AllouerOuLever(size_t ATaille) {
    if (void* p = Allouer(ATaille)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(size_t ATaille) {
    return AllouerOuLever(ATaille);
}
void* operator new[](size_t ATaille) {
    return AllouerOuLever(ATaille);
}
void* operator new(size_t ATaille, const std::nothrow_t&) noexcept {
    return Allouer(ATaille);
}
void* operator new[](size_t ATaille, const std::nothrow_t&) noexcept {
    return Allouer(ATaille);
}
void operator delete(void* APointeur) noexcept {
    std::free(APointeur);
}
void operator delete[](void* APointeur) noexcept {
    std::free(APointeur);
}
void operator delete(void* APointeur, size_t) noexcept {
    std::free(APointeur);
}
void operator delete[](void* APointeur, size_t) noexcept {
    std::free(APointeur);
}
void operator delete(void* APointeur, const std::nothrow_t&) noexcept {
    std::free(APointeur);
}
void operator delete[](void* APointeur, const std::nothrow_t&) noexcept {
    std::free(APointeur);
}

namespace {

TEST(CompteurAllocations, CountsOnlyWhileACounterLives) {
    // Direct calls: an optimiser may drop the allocation of a new-expression, not these.
    void* avant = ::operator new(8);
    uint64_t nombre = 0;
    {
        TCompteurAllocationsEssai compteur;
        void* a = ::operator new(8);
        void* b = ::operator new[](12);
        void* c = ::operator new(4, std::nothrow);
        nombre = compteur.Nombre();
        ::operator delete(a);
        ::operator delete[](b);
        ::operator delete(c);
    }
    ::operator delete(avant);
    EXPECT_EQ(nombre, 3u);
}

TEST(CompteurAllocations, RefusesTheNextAllocationsWhileARefusalLives) {
    bool leve = false;
    void* refuse = &leve;
    void* servi = nullptr;
    {
        TRefusAllocationsEssai refus(2);
        try {
            ::operator delete(::operator new(8));
        } catch (const std::bad_alloc&) {
            leve = true;
        }
        refuse = ::operator new(8, std::nothrow);
        servi = ::operator new(8, std::nothrow);
    }
    EXPECT_TRUE(leve);
    EXPECT_EQ(refuse, nullptr);
    EXPECT_NE(servi, nullptr);
    ::operator delete(servi);
}

} // namespace
