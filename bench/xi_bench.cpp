// The Xi table against the standard containers, on the same work in the same run:
//
// - 1,000,000 insertions into a table with one unique index (keys in ascending order, as a
//   base is loaded in ident order; and 100,000 in random order, whose cost shows the
//   index's sorted array), against a std::vector of records plus a std::unordered_map from
//   key to position that refuses duplicates;
// - 1,000,000 searches by key, in random order;
// - a transaction that modifies 100,000 articles and rolls back, against backing up each
//   modified record in a std::vector and copying the backups back.

#include "data/xi/IndexComparaison.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

constexpr uint32_t Nombre = 1'000'000;
constexpr uint32_t NombreAleatoire = 100'000;
constexpr uint32_t NombreModifies = 100'000;

struct TypeBench {
    uint32_t Ident;
    uint32_t Cle;
    int32_t Valeur;
    double Montant;
};

int32_t ComparerCle(void*, const void* A, const void* B, int32_t) {
    const uint32_t a = static_cast<const TypeBench*>(A)->Cle, b = static_cast<const TypeBench*>(B)->Cle;
    return a < b ? -1 : a > b ? 1 : 0;
}

TypeBench Record(uint32_t ACle) {
    return TypeBench{ACle, ACle, int32_t(ACle % 1000), ACle * 0.5};
}

std::vector<uint32_t> Melange(uint32_t ANombre, uint32_t AGraine) {
    std::vector<uint32_t> v(ANombre);
    for (uint32_t i = 0; i < ANombre; ++i) v[i] = i * 7 + 1;
    std::shuffle(v.begin(), v.end(), std::mt19937(AGraine));
    return v;
}

struct TTableBench {
    std::unique_ptr<TXi> Table = std::make_unique<TXi>(ClasseArticle<TypeBench>());
    TIndexComparaison_* Index =
        new TIndexComparaison_(Table.get(), nullptr, DeclIndex(true), &ComparerCle, nullptr, {});
};

struct TStdBench {
    std::vector<TypeBench> Records;
    std::unordered_map<uint32_t, uint32_t> ParCle;

    bool Inserer(const TypeBench& R) {
        if (!ParCle.try_emplace(R.Cle, uint32_t(Records.size())).second) return false;
        Records.push_back(R);
        return true;
    }
};

void RemplirXi(TTableBench& T, uint32_t ANombre) {
    for (uint32_t i = 0; i < ANombre; ++i) {
        const TypeBench r = Record(i * 7 + 1);
        T.Table->Inserer(&r);
    }
}

void RemplirStd(TStdBench& S, uint32_t ANombre) {
    S.Records.reserve(ANombre);
    for (uint32_t i = 0; i < ANombre; ++i) S.Inserer(Record(i * 7 + 1));
}

void BM_Xi_Insertion(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TTableBench t;
        RemplirXi(t, Nombre);
        benchmark::DoNotOptimize(t.Table->NombreArticles());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Nombre);
}

void BM_Std_Insertion(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TStdBench s;
        RemplirStd(s, Nombre);
        benchmark::DoNotOptimize(s.Records.size());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Nombre);
}

void BM_Xi_InsertionAleatoire(benchmark::State& AEtat) {
    const std::vector<uint32_t> cles = Melange(NombreAleatoire, 11);
    for (auto _ : AEtat) {
        TTableBench t;
        for (uint32_t c : cles) {
            const TypeBench r = Record(c);
            t.Table->Inserer(&r);
        }
        benchmark::DoNotOptimize(t.Table->NombreArticles());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreAleatoire);
}

void BM_Std_InsertionAleatoire(benchmark::State& AEtat) {
    const std::vector<uint32_t> cles = Melange(NombreAleatoire, 11);
    for (auto _ : AEtat) {
        TStdBench s;
        for (uint32_t c : cles) s.Inserer(Record(c));
        benchmark::DoNotOptimize(s.Records.size());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreAleatoire);
}

void BM_Xi_Recherche(benchmark::State& AEtat) {
    TTableBench t;
    RemplirXi(t, Nombre);
    const std::vector<uint32_t> cles = Melange(Nombre, 23);
    TypeBench cle{};
    for (auto _ : AEtat) {
        uint64_t total = 0;
        for (uint32_t c : cles) {
            cle.Cle = c;
            total += t.Index->Chercher(&cle, 0);
        }
        benchmark::DoNotOptimize(total);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Nombre);
}

void BM_Std_Recherche(benchmark::State& AEtat) {
    TStdBench s;
    RemplirStd(s, Nombre);
    const std::vector<uint32_t> cles = Melange(Nombre, 23);
    for (auto _ : AEtat) {
        uint64_t total = 0;
        for (uint32_t c : cles) {
            auto it = s.ParCle.find(c);
            total += it == s.ParCle.end() ? 0 : it->second + 1;
        }
        benchmark::DoNotOptimize(total);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Nombre);
}

void BM_Xi_TransactionAnnulee(benchmark::State& AEtat) {
    TTableBench t;
    RemplirXi(t, Nombre);
    const std::vector<uint32_t> numeros = [] {
        std::vector<uint32_t> v = Melange(Nombre, 31);
        v.resize(NombreModifies);
        for (uint32_t& n : v) n = (n - 1) / 7 + 1; // the article numbers 1..Nombre
        return v;
    }();
    for (auto _ : AEtat) {
        t.Table->OuvrirTransaction();
        for (uint32_t n : numeros) {
            TypeBench r = *static_cast<const TypeBench*>(t.Table->RecordDe(n));
            r.Valeur += 1;
            r.Montant *= 2;
            t.Table->Remplacer(n, &r);
        }
        t.Table->AnnulerTransaction();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreModifies);
}

void BM_Std_TransactionAnnulee(benchmark::State& AEtat) {
    TStdBench s;
    RemplirStd(s, Nombre);
    std::vector<uint32_t> positions = Melange(Nombre, 31);
    positions.resize(NombreModifies);
    for (uint32_t& p : positions) p = (p - 1) / 7;
    std::vector<std::pair<uint32_t, TypeBench>> backups;
    for (auto _ : AEtat) {
        backups.clear();
        for (uint32_t p : positions) {
            backups.emplace_back(p, s.Records[p]);
            s.Records[p].Valeur += 1;
            s.Records[p].Montant *= 2;
        }
        for (auto it = backups.rbegin(); it != backups.rend(); ++it) s.Records[it->first] = it->second;
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreModifies);
}

BENCHMARK(BM_Xi_Insertion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Std_Insertion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xi_InsertionAleatoire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Std_InsertionAleatoire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xi_Recherche)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Std_Recherche)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xi_TransactionAnnulee)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Std_TransactionAnnulee)->Unit(benchmark::kMillisecond);

} // namespace
