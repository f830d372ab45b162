#pragma once
// Ratios measured side by side. A ratio of two rows run seconds apart swings with whatever else
// the machine runs meanwhile; here each round times both sides one right after the other in the
// same process, so that the load of a shared machine weighs on both alike, and the figure is the
// median of the rounds' ratios, printed with its spread (the lowest and highest round and the
// quartiles) and its goal. Short measures are taken several times in a round, the two sides in
// turn, and each side keeps its lowest: another process taking the core makes a measure longer,
// never shorter, so that the lowest is the side's own cost.
//
//     TRatiosAlternes r;
//     for (int tour = 0; tour < ToursBanc(41); ++tour) {
//         const auto [a, b] = MinimumsAlternes(9, mesurerA, mesurerB);
//         r.Ajouter(a, b);
//     }
//     r.Publier(AEtat, "a_sur_b", 1.5);
//
// The number of rounds can be raised (or lowered, for a quick look) with the environment
// variable TLX_BANC_TOURS.
//
// Measures of tens of microseconds and more read the thread's processor time (TempsProcesseur):
// the time another process holds the core is not the measured code's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

// The calling thread's processor time, in seconds.
inline double TempsProcesseur() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline int ToursBanc(int ADefaut) {
    if (const char* v = std::getenv("TLX_BANC_TOURS")) {
        const int n = std::atoi(v);
        if (n > 0) return n;
    }
    return ADefaut;
}

// The lowest of AEchantillons measures of each side, taken in turn (which side goes first
// alternates).
template <class FA, class FB>
std::pair<double, double> MinimumsAlternes(int AEchantillons, FA&& AMesurerA, FB&& AMesurerB) {
    double a = 0, b = 0;
    for (int k = 0; k < AEchantillons; ++k) {
        double x, y;
        if (k % 2) {
            y = AMesurerB();
            x = AMesurerA();
        } else {
            x = AMesurerA();
            y = AMesurerB();
        }
        a = k == 0 ? x : std::min(a, x);
        b = k == 0 ? y : std::min(b, y);
    }
    return {a, b};
}

class TRatiosAlternes {
public:
    void Ajouter(double ANumerateur, double ADenominateur) {
        if (ADenominateur > 0) FRatios.push_back(ANumerateur / ADenominateur);
    }
    size_t Nombre() const { return FRatios.size(); }
    double Mediane() const { return Rang(0.5); }

    // The counters <name> (median), <name>_min, <name>_q1, <name>_q3, <name>_max and
    // <name>_objectif; one summary line on standard output as well.
    // A goal of 0: the ratio is reported only.
    void Publier(benchmark::State& AEtat, const std::string& ANom, double AObjectif) const {
        AEtat.counters[ANom] = Rang(0.5);
        AEtat.counters[ANom + "_min"] = Rang(0);
        AEtat.counters[ANom + "_q1"] = Rang(0.25);
        AEtat.counters[ANom + "_q3"] = Rang(0.75);
        AEtat.counters[ANom + "_max"] = Rang(1);
        std::printf("ratio %s: median %.3f (min %.3f, q1 %.3f, q3 %.3f, max %.3f; %zu rounds)", ANom.c_str(),
                    Rang(0.5), Rang(0), Rang(0.25), Rang(0.75), Rang(1), FRatios.size());
        if (AObjectif > 0) {
            AEtat.counters[ANom + "_objectif"] = AObjectif;
            std::printf(", goal <= %.3f%s", AObjectif, Rang(0.5) <= AObjectif ? "" : "  ** NOT MET **");
        } else {
            std::printf(", reported");
        }
        std::printf("\n");
        std::fflush(stdout);
    }

private:
    // The value at the fraction of the sorted rounds (0 the lowest, 1 the highest).
    double Rang(double AFraction) const {
        if (FRatios.empty()) return 0;
        std::vector<double> v = FRatios;
        std::sort(v.begin(), v.end());
        return v[size_t(AFraction * double(v.size() - 1) + 0.5)];
    }
    std::vector<double> FRatios;
};

// ATours rounds of the lowest of five alternated measures of each side: their ratio (A over B) as
// <ANom> with its goal, the mean seconds of each side as the counters ACompteurA and ACompteurB.
template <class FA, class FB>
void PublierRatioAlterne(benchmark::State& AEtat, int ATours, FA&& AMesurerA, FB&& AMesurerB, const std::string& ANom,
                         double AObjectif, const std::string& ACompteurA, const std::string& ACompteurB) {
    TRatiosAlternes ratios;
    double sommeA = 0, sommeB = 0;
    for (int tour = 0; tour < ATours; ++tour) {
        const auto [x, y] = MinimumsAlternes(5, AMesurerA, AMesurerB);
        ratios.Ajouter(x, y);
        sommeA += x;
        sommeB += y;
    }
    AEtat.counters[ACompteurA] = sommeA / ATours;
    AEtat.counters[ACompteurB] = sommeB / ATours;
    ratios.Publier(AEtat, ANom, AObjectif);
}

// A path measured at two sizes against a reference doing the same rows, each round timing the
// path and the reference at the smaller size then the reference and the path at the larger:
// the growth of the path's cost per row (larger over smaller, <growth name>) and its ratio to the
// reference at each size (sur_reference_<size>), with their goals; the mean costs per row as the
// counters par_<unit>_<size>_s and reference_par_<unit>_<size>_s, a size making ALignesParTaille
// rows of the unit each. AMesurer(size, reference, error) returns the seconds of one side and sets
// error when that side left the base wrong.
template <class FMesurer>
void PublierDeuxTaillesContreReference(benchmark::State& AEtat, int ATours, uint32_t APetite,
                                       uint32_t AGrande, FMesurer&& AMesurer,
                                       const std::string& ANomCroissance, double AObjectifCroissance,
                                       double AObjectifReference, const char* AErreur,
                                       const std::string& AUnite = "cours", double ALignesParTaille = 1) {
    TRatiosAlternes croissance, referencePetite, referenceGrande;
    double chemin[2] = {0, 0}, reference[2] = {0, 0};
    bool erreur = false;
    for (int tour = 0; tour < ATours; ++tour) {
        const double s1 = AMesurer(APetite, false, erreur), r1 = AMesurer(APetite, true, erreur);
        const double r2 = AMesurer(AGrande, true, erreur), s2 = AMesurer(AGrande, false, erreur);
        croissance.Ajouter(s2 / AGrande, s1 / APetite);
        referencePetite.Ajouter(s1, r1);
        referenceGrande.Ajouter(s2, r2);
        chemin[0] += s1;
        chemin[1] += s2;
        reference[0] += r1;
        reference[1] += r2;
    }
    if (erreur) AEtat.SkipWithError(AErreur);
    const uint32_t tailles[2] = {APetite, AGrande};
    for (int i = 0; i < 2; ++i) {
        const std::string n = AUnite + "_" + std::to_string(tailles[i]) + "_s";
        const double lignes = tailles[i] * ALignesParTaille;
        AEtat.counters["par_" + n] = chemin[i] / ATours / lignes;
        AEtat.counters["reference_par_" + n] = reference[i] / ATours / lignes;
    }
    croissance.Publier(AEtat, ANomCroissance, AObjectifCroissance);
    referencePetite.Publier(AEtat, "sur_reference_" + std::to_string(APetite), AObjectifReference);
    referenceGrande.Publier(AEtat, "sur_reference_" + std::to_string(AGrande), AObjectifReference);
}
