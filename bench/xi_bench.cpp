// The Xi table against the standard containers, on the same work in the same run (compare
// each BM_Xi_ row with the BM_Std_ or BM_Map_ row that follows it):
//
// - 1,000,000 insertions into a new table with one unique index declared by field name (keys
//   in ascending order, as a base is loaded in ident order; and 100,000 in random order, whose
//   cost shows the index's sorted array), against a std::vector of records plus a
//   std::unordered_map from key to position that refuses duplicates;
// - searches by key in random order in tables of 1,000 and 1,000,000 articles, against
//   std::map;
// - a transaction that modifies 100,000 articles outside their key and rolls back, against a
//   std::map whose modified values are saved and copied back (the map's iterators standing for
//   the article numbers), and against a std::vector of records;
// - 100,000 articles created in one transaction level and removed in ascending and in
//   descending order, emptied with Vider, or removed in a nested level committed into the
//   creating one (each ends with a rollback);
// - rows created in a level, removed in a nested level that is committed, then rolled back, at
//   10,000 to 160,000 rows, removed in ascending or in random order: the cost per row at
//   160,000 over that at 10,000 (ratio row, per order); each removed number is a bit of the
//   table's set of free numbers and a block count, freed and taken again by the rollback at
//   the same cost whatever the order;
// - 10,000 insertions in a level into a table with 10,000 and with 100,000 free numbers (every
//   other article removed), each taking the lowest, then the rollback that gives them back:
//   the cost per row should not depend on the number of free ones (ratio row, goal 1.5x);
// - the memory of 1,000,000 articles of 24 bytes with one unique index (counter
//   "octets/article"), beside std::map's.

#include "bench/RatiosBanc.h"
#include "data/xi/ChampsXi.h"
#include "data/xi/IndexComparaison.h"
#include "foundation/memory/AllocateurParBloc.h"

#include <algorithm>
#include <chrono>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

struct TypeBench {
    uint32_t Ident;
    uint32_t Cle;
    int32_t Valeur;
    double Montant;
};
TLX_RECORD(TypeBench, Ident, Cle, Valeur, Montant)
static_assert(sizeof(TypeBench) == 24);

namespace {

constexpr uint32_t Nombre = 1'000'000;
constexpr uint32_t NombreAleatoire = 100'000;
constexpr uint32_t NombreModifies = 100'000;
constexpr uint32_t NombreRecherches = 1'000'000;
constexpr uint32_t NombreCrees = 100'000;

TypeBench Record(uint32_t ACle) {
    return TypeBench{ACle, ACle, int32_t(ACle % 1000), ACle * 0.5};
}

std::vector<uint32_t> Melange(uint32_t ANombre, uint32_t AGraine) {
    std::vector<uint32_t> v(ANombre);
    for (uint32_t i = 0; i < ANombre; ++i) v[i] = i * 7 + 1;
    std::shuffle(v.begin(), v.end(), std::mt19937(AGraine));
    return v;
}

// ANombre keys drawn among the first AParmi keys, in random order.
std::vector<uint32_t> Tirage(uint32_t ANombre, uint32_t AParmi, uint32_t AGraine) {
    std::mt19937 gen(AGraine);
    std::vector<uint32_t> v(ANombre);
    for (uint32_t& c : v) c = (gen() % AParmi) * 7 + 1;
    return v;
}

TIndexComparaison_* IndexCle(TXi* ATable) {
    const String champs[] = {u"Cle"};
    return new TIndexComparaison_(ATable, nullptr, DeclIndex(true),
                                  FournisseurChampsXi().ComparateurNoms(TypeInfo<TypeBench>(), champs));
}

struct TTableBench {
    std::unique_ptr<TXi> Table = std::make_unique<TXi>(ClasseArticle<TypeBench>());
    TIndexComparaison_* Index = IndexCle(Table.get());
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

void RemplirXi(TXi& T, uint32_t ANombre) {
    for (uint32_t i = 0; i < ANombre; ++i) {
        const TypeBench r = Record(i * 7 + 1);
        T.Inserer(&r);
    }
}

void RemplirStd(TStdBench& S, uint32_t ANombre) {
    S.Records.reserve(ANombre);
    for (uint32_t i = 0; i < ANombre; ++i) S.Inserer(Record(i * 7 + 1));
}

void RemplirMap(std::map<uint32_t, TypeBench>& M, uint32_t ANombre) {
    for (uint32_t i = 0; i < ANombre; ++i) M.emplace_hint(M.end(), i * 7 + 1, Record(i * 7 + 1));
}

// Insertions ------------------------------------------------------------------------------------

void BM_Xi_Insertion(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TTableBench t;
        RemplirXi(*t.Table, Nombre);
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

// Searches --------------------------------------------------------------------------------------

void BM_Xi_Recherche(benchmark::State& AEtat) {
    const auto taille = uint32_t(AEtat.range(0));
    TTableBench t;
    RemplirXi(*t.Table, taille);
    const std::vector<uint32_t> cles = Tirage(NombreRecherches, taille, 23);
    TypeBench cle{};
    for (auto _ : AEtat) {
        uint64_t total = 0;
        for (uint32_t c : cles) {
            cle.Cle = c;
            total += t.Index->Chercher(&cle, 0);
        }
        benchmark::DoNotOptimize(total);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreRecherches);
}

void BM_Map_Recherche(benchmark::State& AEtat) {
    const auto taille = uint32_t(AEtat.range(0));
    std::map<uint32_t, TypeBench> m;
    RemplirMap(m, taille);
    const std::vector<uint32_t> cles = Tirage(NombreRecherches, taille, 23);
    for (auto _ : AEtat) {
        uint64_t total = 0;
        for (uint32_t c : cles) {
            auto it = m.find(c);
            total += it == m.end() ? 0 : it->second.Ident;
        }
        benchmark::DoNotOptimize(total);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreRecherches);
}

// Transactions ----------------------------------------------------------------------------------

std::vector<uint32_t> PositionsModifiees() {
    std::vector<uint32_t> v = Melange(Nombre, 31);
    v.resize(NombreModifies);
    for (uint32_t& n : v) n = (n - 1) / 7; // 0..Nombre-1
    return v;
}

void BM_Xi_TransactionAnnulee(benchmark::State& AEtat) {
    TTableBench t;
    RemplirXi(*t.Table, Nombre);
    std::vector<uint32_t> numeros = PositionsModifiees();
    for (uint32_t& n : numeros) ++n;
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

void BM_Map_TransactionAnnulee(benchmark::State& AEtat) {
    using TMap = std::map<uint32_t, TypeBench>;
    TMap m;
    RemplirMap(m, Nombre);
    std::vector<TMap::iterator> parNumero;
    parNumero.reserve(Nombre);
    for (auto it = m.begin(); it != m.end(); ++it) parNumero.push_back(it);
    const std::vector<uint32_t> positions = PositionsModifiees();
    std::vector<std::pair<TMap::iterator, TypeBench>> sauves;
    for (auto _ : AEtat) {
        sauves.clear();
        for (uint32_t p : positions) {
            const TMap::iterator it = parNumero[p];
            TypeBench r = it->second;
            r.Valeur += 1;
            r.Montant *= 2;
            sauves.emplace_back(it, it->second);
            it->second = r;
        }
        for (auto it = sauves.rbegin(); it != sauves.rend(); ++it) it->first->second = it->second;
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreModifies);
}

void BM_Std_TransactionAnnulee(benchmark::State& AEtat) {
    TStdBench s;
    RemplirStd(s, Nombre);
    const std::vector<uint32_t> positions = PositionsModifiees();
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

// Release of articles created in a level ----------------------------------------------------------

enum TypeRetrait : int64_t { retraitCroissant, retraitDecroissant, retraitVider, retraitNiveauValide };

void BM_Xi_RetraitCreesNiveau(benchmark::State& AEtat) {
    const auto genre = TypeRetrait(AEtat.range(0));
    TXi t(ClasseArticle<TypeBench>());
    for (auto _ : AEtat) {
        t.OuvrirTransaction();
        RemplirXi(t, NombreCrees);
        switch (genre) {
        case retraitCroissant:
            for (uint32_t n = 1; n <= NombreCrees; ++n) t.Retirer(n);
            break;
        case retraitDecroissant:
            for (uint32_t n = NombreCrees; n >= 1; --n) t.Retirer(n);
            break;
        case retraitVider:
            t.Vider();
            break;
        case retraitNiveauValide:
            t.OuvrirTransaction();
            for (uint32_t n = 1; n <= NombreCrees; ++n) t.Retirer(n);
            t.ValiderTransaction();
            break;
        }
        t.AnnulerTransaction();
        benchmark::DoNotOptimize(t.NombreArticles());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreCrees);
}

// Rows created in a level, removed in a nested one, the nested one committed, the whole rolled
// back: the cost per row at 10,000, 40,000 and 160,000 rows, removed in ascending or in random
// order (the lowest cost met over the repetitions).
std::map<std::pair<int64_t, int64_t>, double> g_RetraitImbrique;

void Retenir(double& AMinimum, double AMesure) {
    if (AMinimum == 0 || AMesure < AMinimum) AMinimum = AMesure;
}

void BM_Xi_RetraitNiveauImbrique(benchmark::State& AEtat) {
    const auto nombre = uint32_t(AEtat.range(0));
    const bool aleatoire = AEtat.range(1) != 0;
    std::vector<uint32_t> numeros(nombre);
    for (uint32_t n = 0; n < nombre; ++n) numeros[n] = n + 1;
    if (aleatoire) std::shuffle(numeros.begin(), numeros.end(), std::mt19937(7));
    TXi t(ClasseArticle<TypeBench>());
    auto motif = [&] {
        t.OuvrirTransaction();
        RemplirXi(t, nombre);
        t.OuvrirTransaction();
        for (uint32_t n : numeros) t.Retirer(n);
        t.ValiderTransaction();
        t.AnnulerTransaction();
    };
    // Once before measuring: the first pass also pays for the memory the process maps.
    motif();
    for (auto _ : AEtat) {
        // The thread's processor time: the machine may be shared.
        const double debut = TempsProcesseur();
        motif();
        const double duree = TempsProcesseur() - debut;
        AEtat.SetIterationTime(duree);
        Retenir(g_RetraitImbrique[{AEtat.range(1), nombre}], duree / nombre);
    }
    AEtat.counters["ns/ligne"] = g_RetraitImbrique[{AEtat.range(1), nombre}] * 1e9;
}

// Cost per row at 160,000 rows over the cost at 10,000, per order: 1 for a linear cost.
void BM_Xi_RetraitNiveauImbriqueRatio(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
    }
    for (const auto& [ordre, nom] : {std::pair{0, "croissant_160000_10000"}, std::pair{1, "aleatoire_160000_10000"}}) {
        const double petit = g_RetraitImbrique[{ordre, 10'000}], grand = g_RetraitImbrique[{ordre, 160'000}];
        AEtat.counters[nom] = petit > 0 ? grand / petit : 0.0;
    }
}

// Insertion among many free numbers ----------------------------------------------------------------

constexpr uint32_t NombreInseresLibres = 10'000;
// The lowest cost per row met over the repetitions, per size of the free set.
std::map<int64_t, double> g_InsertionLibres, g_AnnulationLibres;

void Retenir(std::map<int64_t, double>& AMesures, int64_t ATaille, double AMesure) {
    auto [it, nouveau] = AMesures.emplace(ATaille, AMesure);
    if (!nouveau && AMesure < it->second) it->second = AMesure;
}

void BM_Xi_InsertionLibres(benchmark::State& AEtat) {
    const auto libres = uint32_t(AEtat.range(0));
    TXi t(ClasseArticle<TypeBench>());
    RemplirXi(t, libres * 2);
    for (uint32_t n = 1; n <= libres * 2; n += 2) t.Retirer(n);
    const TypeBench r = Record(1);
    using THorloge = std::chrono::steady_clock;
    double insertion = 0, annulation = 0;
    for (auto _ : AEtat) {
        t.OuvrirTransaction();
        const auto debut = THorloge::now();
        for (uint32_t i = 0; i < NombreInseresLibres; ++i) t.Inserer(&r);
        const auto milieu = THorloge::now();
        t.AnnulerTransaction();
        const auto fin = THorloge::now();
        insertion = std::chrono::duration<double>(milieu - debut).count();
        annulation = std::chrono::duration<double>(fin - milieu).count();
        AEtat.SetIterationTime(insertion);
        Retenir(g_InsertionLibres, libres, insertion / NombreInseresLibres);
        Retenir(g_AnnulationLibres, libres, annulation / NombreInseresLibres);
    }
    if (t.NumerosLibres().Count() != int32_t(libres)) AEtat.SkipWithError("the rollback lost free numbers");
    AEtat.counters["ns/ligne"] = g_InsertionLibres[libres] * 1e9;
    AEtat.counters["ns/ligne_annulee"] = g_AnnulationLibres[libres] * 1e9;
}

// Cost per row with 100,000 free numbers over the cost with 10,000.
void BM_Xi_InsertionLibresRatio(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
    }
    auto ratio = [](const std::map<int64_t, double>& M) {
        return M.count(10'000) && M.count(100'000) && M.at(10'000) > 0 ? M.at(100'000) / M.at(10'000) : 0.0;
    };
    AEtat.counters["insertion_100000_10000"] = ratio(g_InsertionLibres);
    AEtat.counters["annulation_100000_10000"] = ratio(g_AnnulationLibres);
}

// Memory ------------------------------------------------------------------------------------------

// Bytes taken from the heap, counting the blocks that the block allocators keep for reuse
// as free.
int64_t OctetsOccupes() {
    const struct mallinfo2 m = mallinfo2();
    return int64_t(m.uordblks + m.hblkhd) - int64_t(TAllocateurParBloc::OctetsEnReserve());
}

void BM_Xi_Memoire(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        const int64_t avant = OctetsOccupes();
        TTableBench t;
        RemplirXi(*t.Table, Nombre);
        AEtat.counters["octets/article"] = double(OctetsOccupes() - avant) / Nombre;
    }
}

void BM_Map_Memoire(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        const int64_t avant = OctetsOccupes();
        std::map<uint32_t, TypeBench> m;
        RemplirMap(m, Nombre);
        AEtat.counters["octets/article"] = double(OctetsOccupes() - avant) / Nombre;
    }
}

BENCHMARK(BM_Xi_Insertion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Std_Insertion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xi_InsertionAleatoire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Std_InsertionAleatoire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xi_Recherche)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Recherche)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xi_Recherche)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Recherche)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xi_TransactionAnnulee)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_TransactionAnnulee)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Std_TransactionAnnulee)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xi_RetraitCreesNiveau)
    ->ArgName("genre")
    ->Arg(retraitCroissant)
    ->Arg(retraitDecroissant)
    ->Arg(retraitVider)
    ->Arg(retraitNiveauValide)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xi_RetraitNiveauImbrique)
    ->ArgNames({"lignes", "aleatoire"})
    ->ArgsProduct({{10'000, 40'000, 160'000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xi_RetraitNiveauImbriqueRatio)->Iterations(1);
BENCHMARK(BM_Xi_InsertionLibres)
    ->ArgName("libres")
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Xi_InsertionLibresRatio)->Iterations(1);
BENCHMARK(BM_Xi_Memoire)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Memoire)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
