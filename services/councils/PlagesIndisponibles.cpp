#include "services/councils/PlagesIndisponibles.h"

#include <algorithm>

void TPlagesIndisponibles::Retirer(uint32_t ADebut, uint32_t AFin) const {
    for (uint32_t n : Liste()) {
        const auto [d, f] = Lire(n);
        if (AFin < d || f < ADebut) continue;
        Supprimer(n);
        if (ADebut > d) Creer(d, ADebut - 1);
        if (AFin < f) Creer(AFin + 1, f);
        if (ADebut < d) Retirer(ADebut, d - 1);
        if (f < AFin) Retirer(f + 1, AFin);
        return;
    }
}

void TPlagesIndisponibles::Ajouter(uint32_t ADebut, uint32_t AFin) const {
    for (uint32_t n : Liste()) {
        const auto [d, f] = Lire(n);
        const bool rencontre = AFin >= d && f >= ADebut;
        const bool touche = uint64_t(AFin) + 1 == d || uint64_t(f) + 1 == ADebut;
        if (!rencontre && !touche) continue;
        const uint32_t a = std::min(ADebut, d), b = std::max(AFin, f);
        if (a == d && b == f) return;
        Supprimer(n);
        Ajouter(a, b);
        return;
    }
    Creer(ADebut, AFin);
}

bool TPlagesIndisponibles::Decaler(TPlage& APlage, int64_t ADecalage, int64_t ADerniere) {
    const int64_t e = int64_t(APlage.first) + ADecalage, f = int64_t(APlage.second) + ADecalage;
    if (e > ADerniere || f < 0) return false;
    APlage = {uint32_t(std::max<int64_t>(e, 0)), uint32_t(std::min(f, ADerniere))};
    return true;
}
