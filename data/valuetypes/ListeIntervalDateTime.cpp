#include "data/valuetypes/ListeIntervalDateTime.h"

#include <algorithm>
#include <cmath>

namespace {
// The whole date of a moved day (the time of day dropped).
TDateTime Jour(double AValeur) {
    return std::trunc(AValeur);
}
} // namespace

TIntervalDatetimeDynArray FusionnerIntervalles(std::span<const TypeIntervalDateTime> AIntervalles) {
    if (AIntervalles.size() < 2) return {AIntervalles.begin(), AIntervalles.end()};
    TIntervalDatetimeDynArray tries(AIntervalles.begin(), AIntervalles.end());
    std::sort(tries.begin(), tries.end());
    TIntervalDatetimeDynArray resultat;
    TypeIntervalDateTime courant = tries[0];
    for (size_t i = 1; i < tries.size(); ++i) {
        if (tries[i].DateDebut - 1 <= courant.DateFin) {
            courant.DateFin = std::max(courant.DateFin.Valeur, tries[i].DateFin.Valeur);
        } else {
            resultat.push_back(courant);
            courant = tries[i];
        }
    }
    resultat.push_back(courant);
    return resultat;
}

TIntervalDatetimeDynArray IntersecterListesIntervalles(std::span<const TypeIntervalDateTime> AIntervalles1,
                                                       std::span<const TypeIntervalDateTime> AIntervalles2) {
    if (AIntervalles1.empty() || AIntervalles2.empty()) return {};
    const TIntervalDatetimeDynArray a = FusionnerIntervalles(AIntervalles1);
    const TIntervalDatetimeDynArray b = FusionnerIntervalles(AIntervalles2);
    TIntervalDatetimeDynArray resultat;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const TypeIntervalDateTime& x = a[i];
        const TypeIntervalDateTime& y = b[j];
        if (x.DateFin >= y.DateDebut && x.DateDebut <= y.DateFin)
            resultat.push_back({std::max(x.DateDebut.Valeur, y.DateDebut.Valeur),
                                std::min(x.DateFin.Valeur, y.DateFin.Valeur)});
        if (y.DateFin > x.DateFin)
            ++i;
        else {
            if (y.DateFin == x.DateFin) ++i;
            ++j;
        }
    }
    return FusionnerIntervalles(resultat);
}

TIntervalDatetimeDynArray SoustraireListesIntervalles(std::span<const TypeIntervalDateTime> AIntervalles,
                                                      std::span<const TypeIntervalDateTime> AARetirer) {
    if (AIntervalles.empty() || AARetirer.empty()) return {AIntervalles.begin(), AIntervalles.end()};
    const TIntervalDatetimeDynArray a = FusionnerIntervalles(AIntervalles);
    const TIntervalDatetimeDynArray r = FusionnerIntervalles(AARetirer);
    TIntervalDatetimeDynArray resultat;
    size_t j = 0;
    for (const TypeIntervalDateTime& x : a) {
        TDateTime debutGarde = x.DateDebut;
        bool fini = false;
        while (!fini && j < r.size()) {
            const TypeIntervalDateTime& y = r[j];
            if (y.DateDebut > x.DateFin) {
                resultat.push_back({debutGarde, x.DateFin});
                fini = true;
                break;
            }
            if (y.DateDebut > x.DateDebut) resultat.push_back({debutGarde, Jour(y.DateDebut - 1)});
            if (y.DateFin >= x.DateFin)
                fini = true;
            else if (y.DateFin > x.DateDebut)
                debutGarde = Jour(y.DateFin + 1);
            if (y.DateFin < x.DateFin) ++j;
        }
        if (!fini) resultat.push_back({debutGarde, x.DateFin});
    }
    return FusionnerIntervalles(resultat);
}
