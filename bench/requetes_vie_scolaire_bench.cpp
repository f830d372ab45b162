// The average of 10,000 marks (TRequetesCalculMoyenne::Moyenne, as the assignment service asks
// it: no rules, no rounding) against a plain loop over the same marks that sums their
// hundredths: goal within 3 times the loop. MoyenneNotes_Rapport times both in the same run
// and reports the ratio ("rapport") beside the goal ("objectif").

#include "data/settings/ParametresBrv_Notation.h"
#include "queries/notes/RequetesCalculMoyenne.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <vector>

namespace {

constexpr int MoyenneNotes_Nombre = 10'000;

struct TMoyenneNotesBench {
    TParametresNotation Notation;
    TRequetesCalculMoyenne Calcul{&Notation};
    TypeTableauDeNotes Tableau;
    std::vector<uint16_t> Notes;

    TMoyenneNotesBench() {
        Notation.Initialiser();
        std::mt19937 alea(46);
        for (int i = 0; i < MoyenneNotes_Nombre; ++i) {
            // One mark in fifty is an absence.
            const uint16_t note = alea() % 50 == 0 ? uint16_t(0xFFFD) : uint16_t((alea() % 21) * 256 + alea() % 100);
            Notes.push_back(note);
            Calcul.AjouterNote(note, 256, false, false, false, 5120, false, Tableau);
        }
    }
};

TMoyenneNotesBench& MoyenneNotes_Donnees() {
    static TMoyenneNotesBench donnees;
    return donnees;
}

uint16_t MoyenneNotes_Calculer(TMoyenneNotesBench& AD) {
    return AD.Calcul.Moyenne(AD.Tableau, false, 256, 256, Type_Arrondi::PasDArrondi);
}

// The reference: what any loop over the marks does at least.
uint16_t MoyenneNotes_BouclerSimplement(const std::vector<uint16_t>& ANotes) {
    uint64_t centiemes = 0;
    uint32_t nombre = 0;
    for (uint16_t note : ANotes) {
        if (note >= 0xFFF9) continue;
        centiemes += uint64_t(note >> 8) * 100 + (note & 0xFF);
        ++nombre;
    }
    const uint64_t moyenne = nombre == 0 ? 0 : (centiemes + nombre / 2) / nombre;
    return uint16_t((moyenne / 100) << 8 | (moyenne % 100));
}

void MoyenneNotes_Moyenne(benchmark::State& AEtat) {
    TMoyenneNotesBench& d = MoyenneNotes_Donnees();
    for (auto _ : AEtat) benchmark::DoNotOptimize(MoyenneNotes_Calculer(d));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * MoyenneNotes_Nombre);
}
BENCHMARK(MoyenneNotes_Moyenne)->Unit(benchmark::kMicrosecond);

void MoyenneNotes_BoucleSimple(benchmark::State& AEtat) {
    TMoyenneNotesBench& d = MoyenneNotes_Donnees();
    for (auto _ : AEtat) benchmark::DoNotOptimize(MoyenneNotes_BouclerSimplement(d.Notes));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * MoyenneNotes_Nombre);
}
BENCHMARK(MoyenneNotes_BoucleSimple)->Unit(benchmark::kMicrosecond);

// Both, alternately, in the same run; the ratio of their total times.
void MoyenneNotes_Rapport(benchmark::State& AEtat) {
    using Horloge = std::chrono::steady_clock;
    TMoyenneNotesBench& d = MoyenneNotes_Donnees();
    Horloge::duration moyenne{}, boucle{};
    for (auto _ : AEtat) {
        const auto t0 = Horloge::now();
        benchmark::DoNotOptimize(MoyenneNotes_Calculer(d));
        const auto t1 = Horloge::now();
        benchmark::DoNotOptimize(MoyenneNotes_BouclerSimplement(d.Notes));
        const auto t2 = Horloge::now();
        moyenne += t1 - t0;
        boucle += t2 - t1;
    }
    if (MoyenneNotes_Calculer(d) != MoyenneNotes_BouclerSimplement(d.Notes)) AEtat.SkipWithError("different averages");
    AEtat.counters["rapport"] = boucle.count() == 0 ? 0.0 : double(moyenne.count()) / double(boucle.count());
    AEtat.counters["objectif"] = 3.0;
}
BENCHMARK(MoyenneNotes_Rapport)->Unit(benchmark::kMicrosecond);

} // namespace
