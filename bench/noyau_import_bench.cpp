// The import kernel's tables: 10,000 and 100,000 articles of a 10-field class with two indexes
// (a unique code; a group and a date) created while the base loads, then validated (which
// sorts both indexes), then 100,000 searches by code; against a vector of the same records
// sorted with std::sort (a second vector of positions for the second index) and searched
// with std::lower_bound, in the same run.
//
// Rows (N = 10,000 and 100,000):
//   Reference_Charger/N   the vector: records appended, both orders sorted
//   Noyau_Charger/N       the kernel; counters: ns_par_article, ratio_reference (goal <= 5),
//                         octets_par_article, and at 100,000 ratio_10000 (the cost per article
//                         against that at 10,000; goal <= 1.3)
//   Reference_Chercher/N  100,000 lower_bound searches
//   Noyau_Chercher/N      100,000 searches of the unique index; ratio_reference (goal <= 3)
//
// Each Noyau_ row measures its reference too, alternately with the kernel in every iteration,
// and compares the fastest run of each side in the thread's CPU time, so that other processes
// of a shared machine weigh on neither. The ratios are only meaningful in Release
// (scripts/bench).

#include "bench/RatiosBanc.h"
#include "exchange/importdb/Base.h"
#include "exchange/importdb/Index.h"
#include "exchange/importdb/TablesTransitoires.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <limits>
#include <new>
#include <numeric>
#include <vector>

// Bytes in use, through the global operators (a header before each block).
namespace {
std::atomic<int64_t> g_OctetsNoyau{0};
constexpr size_t EnteteBlocNoyau = 16;

void* AllouerNoyau(size_t ATaille) {
    auto* p = static_cast<char*>(std::malloc(ATaille + EnteteBlocNoyau));
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<size_t*>(p) = ATaille;
    g_OctetsNoyau.fetch_add(int64_t(ATaille), std::memory_order_relaxed);
    return p + EnteteBlocNoyau;
}

void LibererNoyau(void* APointeur) {
    if (!APointeur) return;
    char* p = static_cast<char*>(APointeur) - EnteteBlocNoyau;
    g_OctetsNoyau.fetch_sub(int64_t(*reinterpret_cast<size_t*>(p)), std::memory_order_relaxed);
    std::free(p);
}
} // namespace

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(size_t ATaille) {
    return AllouerNoyau(ATaille);
}
void* operator new[](size_t ATaille) {
    return AllouerNoyau(ATaille);
}
void operator delete(void* APointeur) noexcept {
    LibererNoyau(APointeur);
}
void operator delete[](void* APointeur) noexcept {
    LibererNoyau(APointeur);
}
void operator delete(void* APointeur, size_t) noexcept {
    LibererNoyau(APointeur);
}
void operator delete[](void* APointeur, size_t) noexcept {
    LibererNoyau(APointeur);
}

class TArticleBancNoyau : public TArticleAvecChamp {
    TLX_CLASS(TArticleBancNoyau, TArticleAvecChamp)
    TLX_CHAMPS_ARTICLE((0, Code, uint32_t), (1, Groupe, int32_t), (2, Naissance, TDateTime), (3, Nom, String),
                       (4, Prenom, String), (5, Ville, String), (6, Moyenne, double), (7, Rang, uint32_t),
                       (8, Actif, bool), (9, Age, int32_t))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
    static void DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
        ATable->AjouterIndex(u"ParCode", {0, dtTriCroissant, 0}, ruiCleUnique);
        ATable->AjouterIndex(u"ParGroupeEtNaissance", {1, dtTriCroissant, 0, 2, dtTriCroissant, 0},
                             ruiSansRegle);
    }
};
TLX_CLASS_IMPL(TArticleBancNoyau)

namespace {

constexpr int32_t NombreRecherches = 100'000;

struct TFicheBanc {
    uint32_t Code;
    int32_t Groupe;
    double Naissance;
    String Nom, Prenom, Ville;
    double Moyenne;
    uint32_t Rang;
    bool Actif;
    int32_t Age;
};

// The codes, a permutation of 0..N-1 times 7 (a multiplicative walk), so that the loads sort.
uint32_t CodeBanc(int64_t i, int64_t n) {
    return uint32_t(((i * 7919) % n) * 7);
}

TFicheBanc FicheBanc(int64_t i, int64_t n) {
    return {CodeBanc(i, n),
            int32_t(i % 97),
            40000.0 + double(i % 3650),
            u"Nom" + IntToStr(i % 5000),
            u"Prénom" + IntToStr(i % 700),
            u"Ville" + IntToStr(i % 300),
            double(i % 200) / 10,
            uint32_t(i),
            i % 2 == 0,
            int32_t(10 + i % 8)};
}

struct TReferenceBanc {
    std::vector<TFicheBanc> Fiches;
    std::vector<int32_t> ParGroupe;
};

void ChargerReference(TReferenceBanc& AReference, int64_t N) {
    AReference.Fiches.clear();
    AReference.ParGroupe.clear();
    for (int64_t i = 0; i < N; ++i) AReference.Fiches.push_back(FicheBanc(i, N));
    std::sort(AReference.Fiches.begin(), AReference.Fiches.end(),
              [](const TFicheBanc& a, const TFicheBanc& b) { return a.Code < b.Code; });
    AReference.ParGroupe.resize(size_t(N));
    std::iota(AReference.ParGroupe.begin(), AReference.ParGroupe.end(), 0);
    const auto& f = AReference.Fiches;
    std::sort(AReference.ParGroupe.begin(), AReference.ParGroupe.end(), [&f](int32_t a, int32_t b) {
        if (f[size_t(a)].Groupe != f[size_t(b)].Groupe) return f[size_t(a)].Groupe < f[size_t(b)].Groupe;
        if (f[size_t(a)].Naissance != f[size_t(b)].Naissance)
            return f[size_t(a)].Naissance < f[size_t(b)].Naissance;
        return a < b;
    });
}

struct TNoyauBanc {
    std::unique_ptr<TBase> Base;
    TTable* Table = nullptr;
};

void ChargerNoyau(TNoyauBanc& ANoyau, int64_t N) {
    ANoyau.Base = std::make_unique<TBase>(u"banc", false);
    ANoyau.Table = ANoyau.Base->CreerTable(&TArticleBancNoyau::ClassInfo);
    ANoyau.Base->SetEtat(EI_EnChargement);
    auto* t = static_cast<TArticleBancNoyau*>(
        CreerArticleTransitoire(&TArticleBancNoyau::ClassInfo, nullptr, IndiceArticleNul));
    for (int64_t i = 0; i < N; ++i) {
        const TFicheBanc f = FicheBanc(i, N);
        t->SetCode(f.Code);
        t->SetGroupe(f.Groupe);
        t->SetNaissance(TDateTime(f.Naissance));
        t->SetNom(f.Nom);
        t->SetPrenom(f.Prenom);
        t->SetVille(f.Ville);
        t->SetMoyenne(f.Moyenne);
        t->SetRang(f.Rang);
        t->SetActif(f.Actif);
        t->SetAge(f.Age);
        ANoyau.Table->Ajouter(t);
    }
    t->Recycler();
    ANoyau.Base->SetEtat(EI_Valide);
    // The index without rule sorts when first read: read here, as the reference sorts both.
    ANoyau.Table->IndexNumero(ANoyau.Table->GetNumeroIndexParNom(u"ParGroupeEtNaissance"))->Trier();
}

double g_NsParArticle10000 = 0;

// The calling thread's CPU time, in nanoseconds.
double NsProcesseur() {
    return TempsProcesseur() * 1e9;
}

void Reference_Charger(benchmark::State& AEtat) {
    const int64_t n = AEtat.range(0);
    for (auto _ : AEtat) {
        TReferenceBanc reference;
        ChargerReference(reference, n);
        benchmark::DoNotOptimize(reference.Fiches.data());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * n);
}

void Noyau_Charger(benchmark::State& AEtat) {
    const int64_t n = AEtat.range(0);
    double ns = std::numeric_limits<double>::max();
    double nsReference = std::numeric_limits<double>::max();
    int64_t octets = 0;
    for (auto _ : AEtat) {
        {
            TReferenceBanc reference;
            const double debut = NsProcesseur();
            ChargerReference(reference, n);
            nsReference = std::min(nsReference, NsProcesseur() - debut);
            benchmark::DoNotOptimize(reference.Fiches.data());
        }
        TNoyauBanc noyau;
        const int64_t avant = g_OctetsNoyau.load();
        const double debut = NsProcesseur();
        ChargerNoyau(noyau, n);
        ns = std::min(ns, NsProcesseur() - debut);
        if (noyau.Table->Etat != EI_Valide || noyau.Table->NombreArticles() != n)
            AEtat.SkipWithError("chargement");
        noyau.Table->Collecter();
        octets = g_OctetsNoyau.load() - avant;
    }
    const double parArticle = ns / double(n);
    if (n == 10'000) g_NsParArticle10000 = parArticle;
    AEtat.counters["ns_par_article"] = parArticle;
    AEtat.counters["octets_par_article"] = double(octets) / double(n);
    AEtat.counters["ratio_reference"] = ns / nsReference;
    AEtat.counters["objectif_ratio_reference"] = 5;
    if (n == 100'000 && g_NsParArticle10000 > 0) {
        AEtat.counters["ratio_10000"] = parArticle / g_NsParArticle10000;
        AEtat.counters["objectif_ratio_10000"] = 1.3;
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * n);
}

// The searches of the reference; answers the number found.
int64_t ChercherReference(const TReferenceBanc& AReference, int64_t n) {
    int64_t trouves = 0;
    for (int32_t i = 0; i < NombreRecherches; ++i) {
        const uint32_t code = CodeBanc(i % n, n);
        auto it = std::lower_bound(AReference.Fiches.begin(), AReference.Fiches.end(), code,
                                   [](const TFicheBanc& f, uint32_t c) { return f.Code < c; });
        trouves += it != AReference.Fiches.end() && it->Code == code;
    }
    return trouves;
}

void Reference_Chercher(benchmark::State& AEtat) {
    const int64_t n = AEtat.range(0);
    TReferenceBanc reference;
    ChargerReference(reference, n);
    for (auto _ : AEtat)
        if (ChercherReference(reference, n) != NombreRecherches) AEtat.SkipWithError("recherche");
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreRecherches);
}

void Noyau_Chercher(benchmark::State& AEtat) {
    const int64_t n = AEtat.range(0);
    TNoyauBanc noyau;
    ChargerNoyau(noyau, n);
    const int32_t parCode = noyau.Table->GetNumeroIndexParNom(u"ParCode");
    auto* cle = static_cast<TArticleBancNoyau*>(
        CreerArticleTransitoire(&TArticleBancNoyau::ClassInfo, nullptr, IndiceArticleNul));
    TReferenceBanc reference;
    ChargerReference(reference, n);
    double ns = std::numeric_limits<double>::max();
    double nsReference = std::numeric_limits<double>::max();
    for (auto _ : AEtat) {
        const double debutReference = NsProcesseur();
        benchmark::DoNotOptimize(ChercherReference(reference, n));
        nsReference = std::min(nsReference, NsProcesseur() - debutReference);
        const double debut = NsProcesseur();
        int64_t trouves = 0;
        for (int32_t i = 0; i < NombreRecherches; ++i) {
            cle->SetCode(CodeBanc(i % n, n));
            TypeResultatRecherche r;
            noyau.Table->Chercher(cle, parCode, r);
            trouves += r == rrExact;
        }
        ns = std::min(ns, NsProcesseur() - debut);
        if (trouves != NombreRecherches) AEtat.SkipWithError("recherche");
    }
    cle->Recycler();
    AEtat.counters["ratio_reference"] = ns / nsReference;
    AEtat.counters["objectif_ratio_reference"] = 3;
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreRecherches);
}

} // namespace

BENCHMARK(Reference_Charger)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
// At least four seconds a row: at 100,000 the default half second is one load, and the fastest
// of one load is no fastest on a shared machine.
BENCHMARK(Noyau_Charger)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->MinTime(4.0);
BENCHMARK(Reference_Chercher)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Noyau_Chercher)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
