// A delimited-text import: 100,000 lines of 10 columns (about 6 MB, Windows-1252) read by a
// text source, mapped by a correspondence and converted by standard fields (strings, whole
// numbers, reals, dates, durations, Booleans), against a plain split of the same bytes into
// lines and values (decoding included), in the same run.
//
// Rows:
//   Import_Texte          the import; counters: ratio to the split (goal <= 20), peak memory
//                         over the file's size (goal <= 4)
//   Reference_Decoupage   the plain split
//
// The ratio is only meaningful in Release (scripts/bench).

#include "exchange/framework/ChampsStandards.h"
#include "exchange/framework/SourcesCiblesTexte.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>

// Bytes in use and their peak, through the global operators (a header before each block).
namespace {
std::atomic<int64_t> g_OctetsEnCours{0};
std::atomic<int64_t> g_OctetsPic{0};
constexpr size_t EnteteBloc = 16;

void* Allouer(size_t ATaille) {
    auto* p = static_cast<char*>(std::malloc(ATaille + EnteteBloc));
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<size_t*>(p) = ATaille;
    const int64_t maintenant = g_OctetsEnCours.fetch_add(int64_t(ATaille)) + int64_t(ATaille);
    int64_t pic = g_OctetsPic.load();
    while (maintenant > pic && !g_OctetsPic.compare_exchange_weak(pic, maintenant)) {
    }
    return p + EnteteBloc;
}

void Liberer(void* APointeur) {
    if (!APointeur) return;
    char* p = static_cast<char*>(APointeur) - EnteteBloc;
    g_OctetsEnCours.fetch_sub(int64_t(*reinterpret_cast<size_t*>(p)));
    std::free(p);
}
} // namespace

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(size_t ATaille) { return Allouer(ATaille); }
void* operator new[](size_t ATaille) { return Allouer(ATaille); }
void operator delete(void* APointeur) noexcept { Liberer(APointeur); }
void operator delete[](void* APointeur) noexcept { Liberer(APointeur); }
void operator delete(void* APointeur, size_t) noexcept { Liberer(APointeur); }
void operator delete[](void* APointeur, size_t) noexcept { Liberer(APointeur); }

namespace {

constexpr int NombreLignes = 100'000;

const std::string& Fichier() {
    static const std::string octets = [] {
        std::string r;
        r.reserve(size_t(NombreLignes) * 64);
        for (int i = 0; i < NombreLignes; ++i) {
            const std::string n = std::to_string(i);
            r += "Nom" + n + ";Prenom" + n + ";" + std::to_string(i % 90) + ";" + std::to_string(i % 200) + ",5;" +
                 std::to_string(1 + i % 28) + "/0" + std::to_string(1 + i % 9) + "/2010;" + std::to_string(i % 8) +
                 "h" + std::to_string(10 + i % 50) + ";" + (i % 2 ? "O" : "N") + ";Ville" + std::to_string(i % 300) +
                 ";\"Rue " + n + "; bis\";" + n + "\r\n";
        }
        return r;
    }();
    return octets;
}

class TImportBanc : public TImport {
public:
    void DeclarerChamps() override {
        AjouterChamp(new TChampImportString(u"Nom", true, 40));
        AjouterChamp(new TChampImportString(u"Prenom", false, 40));
        AjouterChamp(new TChampImportInteger(u"Age", false, 0, 120));
        AjouterChamp(new TChampImportDouble(u"Taille", false));
        AjouterChamp(new TChampImportDate(u"Naissance", false));
        AjouterChamp(new TChampImportDuree(u"Duree", false));
        AjouterChamp(new TChampImportBoolean(u"Actif", false));
        AjouterChamp(new TChampImportString(u"Ville", false));
        AjouterChamp(new TChampImportString(u"Rue", false));
        AjouterChamp(new TChampImportInteger(u"Numero", false));
    }
    void InitialiserImport(TCorrespondanceImport*) override {}
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}
};

double g_NsDecoupage = 0;

int64_t Importer(const std::string& AOctets, int64_t& APic) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    flux.SetPosition(0);
    const int64_t base = g_OctetsEnCours.load();
    g_OctetsPic.store(base);
    TOptionsFormatImportExport options;
    auto import = TImportExport::Creer<TImportBanc>();
    TSourceImportTxt source(&flux, u';', 0, &options, nullptr);
    TCorrespondanceImport* c = nullptr;
    source.InitialiserCorrespondance(c);
    std::unique_ptr<TCorrespondanceImport> correspondance(c);
    for (int32_t i = 0; i < import->GetNbChamps(); ++i) correspondance->Associer(IntToStr(i + 1), import->GetChamp(i));
    const int64_t acceptes = import->LancerImport(&source, correspondance.get(), nullptr);
    APic = g_OctetsPic.load() - base;
    return acceptes;
}

size_t Decouper(const std::string& AOctets) {
    const String texte = TEncoding::Default()->GetString(reinterpret_cast<const uint8_t*>(AOctets.data()), AOctets.size());
    size_t valeurs = 0;
    size_t debut = 0;
    std::vector<String> ligne;
    while (debut < texte.size()) {
        size_t fin = texte.find(u'\n', debut);
        if (fin == String::npos) fin = texte.size();
        const StringView l = StringView(texte).substr(debut, fin - debut);
        ligne.clear();
        size_t d = 0;
        for (;;) {
            const size_t s = l.find(u';', d);
            ligne.emplace_back(l.substr(d, s == StringView::npos ? StringView::npos : s - d));
            if (s == StringView::npos) break;
            d = s + 1;
        }
        valeurs += ligne.size();
        benchmark::DoNotOptimize(ligne.data());
        debut = fin + 1;
    }
    return valeurs;
}

void Reference_Decoupage(benchmark::State& AEtat) {
    const std::string& octets = Fichier();
    for (auto _ : AEtat) {
        const auto debut = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Decouper(octets));
        g_NsDecoupage = double(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - debut).count());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignes);
}

void Import_Texte(benchmark::State& AEtat) {
    const std::string& octets = Fichier();
    if (g_NsDecoupage == 0) benchmark::DoNotOptimize(Decouper(octets));
    double ns = 0;
    int64_t pic = 0;
    for (auto _ : AEtat) {
        const auto debut = std::chrono::steady_clock::now();
        if (Importer(octets, pic) != NombreLignes) AEtat.SkipWithError("lignes refusées");
        ns = double(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - debut).count());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignes);
    if (g_NsDecoupage > 0) AEtat.counters["ratio_decoupage"] = ns / g_NsDecoupage;
    AEtat.counters["pic_sur_fichier"] = double(pic) / double(octets.size());
    AEtat.counters["objectif_ratio"] = 20;
    AEtat.counters["objectif_pic"] = 4;
}

} // namespace

BENCHMARK(Reference_Decoupage)->Unit(benchmark::kMillisecond);
BENCHMARK(Import_Texte)->Unit(benchmark::kMillisecond);
