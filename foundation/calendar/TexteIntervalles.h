#pragma once
// Internal to the calendar units: the bracketed text of the runs of a set of numbers 1..n,
// "[1..5,8]", each number written by the caller (week numbers may be shown as calendar weeks).

#include "foundation/rtl/String.h"

#include <cstdint>

template <class FContient, class FEcrire>
String TexteIntervalles(int32_t ADernier, FContient AContient, FEcrire AEcrire) {
    String texte = u"[";
    for (int32_t debut = 1; debut <= ADernier; ++debut) {
        if (!AContient(debut)) continue;
        int32_t fin = debut;
        while (fin < ADernier && AContient(fin + 1)) ++fin;
        if (texte.size() > 1) texte += u',';
        texte += AEcrire(debut);
        if (fin > debut) {
            texte += u"..";
            texte += AEcrire(fin);
        }
        debut = fin;
    }
    texte += u']';
    return texte;
}
