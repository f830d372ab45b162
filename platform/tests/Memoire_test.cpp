#include "platform/Memoire.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTasDuSysteme = false; // the sanitizer's allocator keeps what is freed
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kTasDuSysteme = false;
#else
constexpr bool kTasDuSysteme = true;
#endif
#else
constexpr bool kTasDuSysteme = true;
#endif

// Filled blocks of 64 KiB (from the heap, not mapped apart), then freed: the resident memory
// they leave behind.
uint64_t ResteApresBlocsLiberes(int ANombre) {
    const uint64_t avant = platform::MemoireResidente();
    {
        std::vector<std::unique_ptr<char[]>> blocs;
        for (int i = 0; i < ANombre; ++i) {
            blocs.emplace_back(new char[size_t(64) << 10]);
            std::memset(blocs.back().get(), 1, size_t(64) << 10);
        }
    }
    const uint64_t apres = platform::MemoireResidente();
    return apres > avant ? apres - avant : 0;
}

// A prepared growth makes nothing resident by itself; once it ends, memory freed at the heap's
// top goes back to the system as it did before it (its margin kept nothing).
TEST(Memoire, AHeapGrowthPreparedHoldsNothingOnceEnded) {
    if (!kTasDuSysteme) GTEST_SKIP() << "not the C library's heap";
    platform::RendreMemoireLibre();
    const uint64_t depart = platform::MemoireResidente();
    platform::PreparerCroissanceTas(size_t(512) << 20);
    EXPECT_LT(platform::MemoireResidente(), depart + (uint64_t(32) << 20));
    platform::RendreMemoireLibre();
    EXPECT_LT(ResteApresBlocsLiberes(2048), uint64_t(64) << 20);
}

} // namespace
