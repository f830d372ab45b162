#pragma once
// Counts every allocation of the program through the global operator new, for benchmarks that
// report allocations per operation: read g_allocations before and after. Include it in one
// file of a benchmark executable only (it replaces the global operators).

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

inline std::atomic<uint64_t> g_allocations{0};

void* operator new(size_t ATaille) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(ATaille ? ATaille : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* APointeur) noexcept { std::free(APointeur); }
void operator delete(void* APointeur, size_t) noexcept { std::free(APointeur); }
