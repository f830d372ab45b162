// The sorted set of numbers against the standard containers: 1,000,000 distinct numbers
// inserted in random order (fixed seed), then 1,000,000 searches, half of them for
// numbers that are present.
//
// Insertion: TypeEnsembleCardinal::Add one number at a time (and, for comparison, the
// same numbers in ascending order, which only appends, and Assign of the whole array,
// which sorts it first); std::set::insert; a sorted
// std::vector kept sorted by lower_bound + insert; a std::vector filled then sorted once
// (sort + unique). Searches: Contains, std::set::contains, std::binary_search.

#include "foundation/collections/EnsembleDe.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <set>
#include <vector>

namespace {

constexpr uint32_t Nombre = 1'000'000;

// Distinct numbers spread over the 32 bits: i * an odd constant is one-to-one modulo 2^32.
uint32_t Etaler(uint32_t i) {
    return i * 2654435761u;
}

const std::vector<uint32_t>& ValeursAleatoires() {
    static const std::vector<uint32_t> v = [] {
        std::vector<uint32_t> r(Nombre);
        for (uint32_t i = 0; i < Nombre; ++i) r[i] = Etaler(i);
        std::shuffle(r.begin(), r.end(), std::mt19937(20240601));
        return r;
    }();
    return v;
}

const std::vector<uint32_t>& ValeursCroissantes() {
    static const std::vector<uint32_t> v = [] {
        std::vector<uint32_t> r = ValeursAleatoires();
        std::sort(r.begin(), r.end());
        return r;
    }();
    return v;
}

// Half present (the inserted numbers), half absent (numbers of the same spread beyond them).
const std::vector<uint32_t>& Recherches() {
    static const std::vector<uint32_t> v = [] {
        std::vector<uint32_t> r(Nombre);
        for (uint32_t i = 0; i < Nombre; ++i) r[i] = Etaler(i % 2 ? i : Nombre + i);
        std::shuffle(r.begin(), r.end(), std::mt19937(7));
        return r;
    }();
    return v;
}

void Compter(benchmark::State& AEtat) {
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Nombre);
}

// --- Insertion ------------------------------------------------------------------------

void Insertion_TypeEnsembleCardinal_Add_random(benchmark::State& AEtat) {
    const std::vector<uint32_t>& valeurs = ValeursAleatoires();
    for (auto _ : AEtat) {
        TypeEnsembleCardinal e;
        for (uint32_t v : valeurs) e.Add(v);
        benchmark::DoNotOptimize(e.FCount);
    }
    Compter(AEtat);
}

void Insertion_TypeEnsembleCardinal_Add_ascending(benchmark::State& AEtat) {
    const std::vector<uint32_t>& valeurs = ValeursCroissantes();
    for (auto _ : AEtat) {
        TypeEnsembleCardinal e;
        for (uint32_t v : valeurs) e.Add(v);
        benchmark::DoNotOptimize(e.FCount);
    }
    Compter(AEtat);
}

void Insertion_TypeEnsembleCardinal_Assign_random(benchmark::State& AEtat) {
    const std::vector<uint32_t>& valeurs = ValeursAleatoires();
    for (auto _ : AEtat) {
        TypeEnsembleCardinal e;
        e.Assign(valeurs);
        benchmark::DoNotOptimize(e.FCount);
    }
    Compter(AEtat);
}

void Insertion_std_set_insert_random(benchmark::State& AEtat) {
    const std::vector<uint32_t>& valeurs = ValeursAleatoires();
    for (auto _ : AEtat) {
        std::set<uint32_t> s;
        for (uint32_t v : valeurs) s.insert(v);
        benchmark::DoNotOptimize(s.size());
    }
    Compter(AEtat);
}

void Insertion_sorted_vector_lower_bound_insert_random(benchmark::State& AEtat) {
    const std::vector<uint32_t>& valeurs = ValeursAleatoires();
    for (auto _ : AEtat) {
        std::vector<uint32_t> t;
        for (uint32_t v : valeurs) {
            auto it = std::lower_bound(t.begin(), t.end(), v);
            if (it == t.end() || *it != v) t.insert(it, v);
        }
        benchmark::DoNotOptimize(t.size());
    }
    Compter(AEtat);
}

void Insertion_sorted_vector_push_back_then_sort_unique_random(benchmark::State& AEtat) {
    const std::vector<uint32_t>& valeurs = ValeursAleatoires();
    for (auto _ : AEtat) {
        std::vector<uint32_t> t;
        for (uint32_t v : valeurs) t.push_back(v);
        std::sort(t.begin(), t.end());
        t.erase(std::unique(t.begin(), t.end()), t.end());
        benchmark::DoNotOptimize(t.size());
    }
    Compter(AEtat);
}

// --- Searches -------------------------------------------------------------------------

void Contains_TypeEnsembleCardinal(benchmark::State& AEtat) {
    TypeEnsembleCardinal e;
    e.Assign(ValeursCroissantes());
    const std::vector<uint32_t>& recherches = Recherches();
    for (auto _ : AEtat) {
        uint32_t trouves = 0;
        for (uint32_t v : recherches) trouves += e.Contains(v);
        benchmark::DoNotOptimize(trouves);
    }
    Compter(AEtat);
}

void Contains_std_set(benchmark::State& AEtat) {
    const std::set<uint32_t> s(ValeursAleatoires().begin(), ValeursAleatoires().end());
    const std::vector<uint32_t>& recherches = Recherches();
    for (auto _ : AEtat) {
        uint32_t trouves = 0;
        for (uint32_t v : recherches) trouves += s.contains(v);
        benchmark::DoNotOptimize(trouves);
    }
    Compter(AEtat);
}

void Contains_sorted_vector_binary_search(benchmark::State& AEtat) {
    const std::vector<uint32_t>& t = ValeursCroissantes();
    const std::vector<uint32_t>& recherches = Recherches();
    for (auto _ : AEtat) {
        uint32_t trouves = 0;
        for (uint32_t v : recherches) trouves += std::binary_search(t.begin(), t.end(), v);
        benchmark::DoNotOptimize(trouves);
    }
    Compter(AEtat);
}

// The quadratic insertions take seconds: one iteration says enough.
BENCHMARK(Insertion_TypeEnsembleCardinal_Add_random)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Insertion_TypeEnsembleCardinal_Add_ascending)->Unit(benchmark::kMillisecond);
BENCHMARK(Insertion_TypeEnsembleCardinal_Assign_random)->Unit(benchmark::kMillisecond);
BENCHMARK(Insertion_std_set_insert_random)->Unit(benchmark::kMillisecond);
BENCHMARK(Insertion_sorted_vector_lower_bound_insert_random)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Insertion_sorted_vector_push_back_then_sort_unique_random)->Unit(benchmark::kMillisecond);
BENCHMARK(Contains_TypeEnsembleCardinal)->Unit(benchmark::kMillisecond);
BENCHMARK(Contains_std_set)->Unit(benchmark::kMillisecond);
BENCHMARK(Contains_sorted_vector_binary_search)->Unit(benchmark::kMillisecond);

} // namespace
