#pragma once
// Days of the dated school-life records: the whole-day part of a date and the records of a
// table up to a day.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <cmath>
#include <vector>

// The whole-day part of a date.
inline double JourDe(TDateTime ADate) {
    return std::trunc(double(ADate));
}

// The articles in the order of AIndex, which orders them by their date AChamp, up to the day
// of ADate (that day included or not): the walk stops at the first article past it.
template <class T>
std::vector<uint32_t> NumerosJusquAuJour(TIndexComparaison<T>& AIndex, TDateTime T::*AChamp, TDateTime ADate,
                                         bool AInclus) {
    std::vector<uint32_t> numeros;
    const double jour = JourDe(ADate);
    for (auto p = AIndex.GetEnumerator(); p.Suivant();) {
        const double jourArticle = JourDe(p.Article().*AChamp);
        if (AInclus ? jourArticle > jour : jourArticle >= jour) break;
        numeros.push_back(p.Numero());
    }
    return numeros;
}
