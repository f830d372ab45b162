#pragma once
// Counts every allocation of the program through the global operator new, for benchmarks that
// report allocations per operation: read g_allocations before and after. Include it in one
// file of a benchmark executable only (it replaces the global operators).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

// GCC takes the replaced delete's free of a block from the replaced new for a mismatch: both
// are malloc's here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

inline std::atomic<uint64_t> g_allocations{0};

void* operator new(size_t ATaille) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(ATaille ? ATaille : 1)) return p;
    throw std::bad_alloc();
}
// The no-throw form too, so that every block the replaced delete frees came from malloc (a
// sanitizer's own no-throw new would not).
void* operator new(size_t ATaille, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(ATaille ? ATaille : 1);
}
void operator delete(void* APointeur) noexcept { std::free(APointeur); }
void operator delete(void* APointeur, size_t) noexcept { std::free(APointeur); }

// The timed loop of a benchmark over AOperation (after its warm-up), reporting the allocations
// made per iteration.
template <class F>
void BoucleAvecAllocations(benchmark::State& AEtat, F&& AOperation) {
    const uint64_t avant = g_allocations.load();
    for (auto _ : AEtat) {
        AOperation();
        benchmark::ClobberMemory();
    }
    AEtat.counters["allocations_par_evaluation"] =
        double(g_allocations.load() - avant) / double(std::max<int64_t>(1, int64_t(AEtat.iterations())));
}
