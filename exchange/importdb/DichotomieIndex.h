#pragma once
// The dichotomy of an index search, shared by the search component by component and the
// typed search of a one-field key (ChercherCle of the field: one inline comparison a step,
// no virtual call).

#include "exchange/importdb/TypeDBNoyau.h"

#include <span>

struct TResultatDichotomie {
    TypeResultatRecherche Resultat;
    int32_t Position; // 1-based; IndiceArticleNul past the last
    bool Doublon;     // another article has the key
};

// ATries: external indices in key order. AComparer(element): the sign of the key against the
// element's key. ALui: the searched article's own external index (IndiceArticleNul when it is
// not of the table), which ends the search when reached with an equal key. rrExact at the
// first equal key (or at the article itself), rrSuivant at the next greater key, rrPasTrouve
// past the last.
template <class FComparer>
TResultatDichotomie DichotomieIndex(std::span<const uint32_t> ATries, int32_t ALui, FComparer&& AComparer) {
    TResultatDichotomie resultat{rrPasTrouve, IndiceArticleNul, false};
    const int32_t n = int32_t(ATries.size());
    int32_t bas = 0, haut = n + 1;
    bool positionNotee = false;
    while (bas + 1 < haut) {
        const int32_t milieu = (bas + haut) / 2;
        const int32_t element = int32_t(ATries[size_t(milieu - 1)]);
        const int32_t r = AComparer(element);
        if (element == ALui && r == 0) {
            haut = milieu;
            resultat.Resultat = rrExact;
            break;
        }
        if (r < 0) {
            haut = milieu;
        } else if (r > 0) {
            bas = milieu;
        } else {
            resultat.Doublon = true;
            resultat.Resultat = rrExact;
            resultat.Position = milieu;
            positionNotee = true;
            haut = milieu;
        }
    }
    if (!positionNotee) resultat.Position = haut;
    if (resultat.Position > n) {
        resultat.Position = IndiceArticleNul;
        resultat.Resultat = rrPasTrouve;
    } else if (resultat.Resultat != rrExact) {
        resultat.Resultat = rrSuivant;
    }
    return resultat;
}
