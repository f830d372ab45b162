// The field comparer of indexes (TComparateurChamps) sorting table rows, beside a hand-written
// comparison of the same fields: the cost of comparing through field descriptors (one call
// through a function pointer per key) over code that knows the record. Text keys are left
// out: the locale's comparison dominates them either way.

#include "foundation/rtl/DateTime.h"
#include "foundation/serialisation/ComparateurChamps.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

struct TypeLigneBench {
    uint32_t Ident;
    String Nom;
    TDateTime DateFin;
    int32_t Ordre;
};
TLX_RECORD(TypeLigneBench, Ident, Nom, DateFin, Ordre)

namespace {

constexpr size_t kLignes = 100'000;

std::vector<TypeLigneBench> Lignes() {
    std::mt19937 alea(42);
    std::vector<TypeLigneBench> lignes(kLignes);
    for (size_t i = 0; i < kLignes; ++i)
        lignes[i] = {uint32_t(i), u"", TDateTime(45000 + alea() % 365), int32_t(alea() % 1000) - 500};
    return lignes;
}

void ParComparateurChamps(benchmark::State& AEtat) {
    const std::vector<TypeLigneBench> source = Lignes();
    TInfosChamps infos(TypeInfo<TypeLigneBench>());
    const auto comparateur = TComparateurChamps::CreerDepuisChamps({u"!DateFin", u"Ordre", u"Ident"}, infos);
    std::vector<const TypeLigneBench*> ordre(kLignes);
    for (auto _ : AEtat) {
        for (size_t i = 0; i < kLignes; ++i) ordre[i] = &source[i];
        std::sort(ordre.begin(), ordre.end(), [&](const TypeLigneBench* a, const TypeLigneBench* b) {
            return comparateur.ComparerArticles(a, b, 0) < 0;
        });
        benchmark::DoNotOptimize(ordre.data());
    }
}
BENCHMARK(ParComparateurChamps)->Unit(benchmark::kMillisecond);

void ParCodeEcrit(benchmark::State& AEtat) {
    const std::vector<TypeLigneBench> source = Lignes();
    std::vector<const TypeLigneBench*> ordre(kLignes);
    for (auto _ : AEtat) {
        for (size_t i = 0; i < kLignes; ++i) ordre[i] = &source[i];
        std::sort(ordre.begin(), ordre.end(), [](const TypeLigneBench* a, const TypeLigneBench* b) {
            if (a->DateFin != b->DateFin) return a->DateFin > b->DateFin;
            if (a->Ordre != b->Ordre) return a->Ordre < b->Ordre;
            return a->Ident < b->Ident;
        });
        benchmark::DoNotOptimize(ordre.data());
    }
}
BENCHMARK(ParCodeEcrit)->Unit(benchmark::kMillisecond);

} // namespace
