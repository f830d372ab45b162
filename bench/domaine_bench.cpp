// Week domains filter almost every timetable query: union, intersection and membership
// of TypeDomaine, side by side with std::bitset of the same 52 weeks on the same data.

#include "foundation/calendar/Domaine.h"

#include <array>
#include <benchmark/benchmark.h>
#include <bitset>
#include <memory>
#include <random>

namespace {

constexpr size_t NombreDomaines = 1024;

struct Domaine {
    using T = TypeDomaine;
    static T Creer(uint64_t ASemaines) { return TypeDomaine::DepuisBits(ASemaines); }
    static T Union(const T& A, const T& B) { return A + B; }
    static T Intersection(const T& A, const T& B) { return A * B; }
    static bool Contient(const T& A, uint32_t ASemaine) { return A.Contient(ASemaine); }
};

// Week w is bit w - 1.
struct Bitset {
    using T = std::bitset<52>;
    static T Creer(uint64_t ASemaines) { return T(ASemaines >> 1); }
    static T Union(const T& A, const T& B) { return A | B; }
    static T Intersection(const T& A, const T& B) { return A & B; }
    static bool Contient(const T& A, uint32_t ASemaine) { return A.test(ASemaine - 1); }
};

// The same pseudo-random weeks for both representations, at the same addresses modulo 4 KiB:
// the operands and the result sit 1 KiB apart in that window so that no store is taken for a
// dependency of a nearby load (4K aliasing), whatever the heap did before.
template <class R>
struct TJeu {
    using T = typename R::T;
    static_assert(sizeof(T) == 8);
    alignas(4096) std::array<T, NombreDomaines> A;
    std::array<T, 128> Ecart1;
    std::array<T, NombreDomaines> B;
    std::array<T, 128> Ecart2;
    std::array<T, NombreDomaines> Resultat;
    std::array<uint32_t, NombreDomaines> Semaines;

    TJeu() {
        std::mt19937_64 aleas(20120903);
        std::uniform_int_distribution<uint32_t> semaine(1, 52);
        for (size_t i = 0; i < NombreDomaines; ++i) {
            A[i] = R::Creer(aleas() & MasqueBitsDomaine);
            B[i] = R::Creer(aleas() & MasqueBitsDomaine);
            Semaines[i] = semaine(aleas);
        }
    }
};

template <class R>
void BM_Union(benchmark::State& AEtat) {
    const auto jeu = std::make_unique<TJeu<R>>();
    for (auto _ : AEtat) {
        for (size_t i = 0; i < NombreDomaines; ++i) jeu->Resultat[i] = R::Union(jeu->A[i], jeu->B[i]);
        benchmark::DoNotOptimize(jeu->Resultat.data());
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(NombreDomaines));
}

template <class R>
void BM_Intersection(benchmark::State& AEtat) {
    const auto jeu = std::make_unique<TJeu<R>>();
    for (auto _ : AEtat) {
        for (size_t i = 0; i < NombreDomaines; ++i) jeu->Resultat[i] = R::Intersection(jeu->A[i], jeu->B[i]);
        benchmark::DoNotOptimize(jeu->Resultat.data());
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(NombreDomaines));
}

template <class R>
void BM_Appartenance(benchmark::State& AEtat) {
    const auto jeu = std::make_unique<TJeu<R>>();
    for (auto _ : AEtat) {
        size_t trouves = 0;
        for (size_t i = 0; i < NombreDomaines; ++i) trouves += R::Contient(jeu->A[i], jeu->Semaines[i]);
        benchmark::DoNotOptimize(trouves);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(NombreDomaines));
}

BENCHMARK_TEMPLATE(BM_Union, Domaine);
BENCHMARK_TEMPLATE(BM_Union, Bitset);
BENCHMARK_TEMPLATE(BM_Intersection, Domaine);
BENCHMARK_TEMPLATE(BM_Intersection, Bitset);
BENCHMARK_TEMPLATE(BM_Appartenance, Domaine);
BENCHMARK_TEMPLATE(BM_Appartenance, Bitset);

} // namespace
