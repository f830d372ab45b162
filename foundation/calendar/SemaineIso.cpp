#include "foundation/calendar/SemaineIso.h"

#include <cmath>

int32_t SemaineIso(TDateTime ADate) {
    // The week belongs to the year of its Thursday.
    const double jour = std::trunc(ADate);
    const double jeudi = jour - DayOfTheWeek(jour) + 4;
    int annee, mois, quantieme;
    DecodeDate(jeudi, annee, mois, quantieme);
    return int32_t((jeudi - EncodeDate(annee, 1, 1)) / 7) + 1;
}

bool TryLundiSemaineIso(int32_t AAnnee, int32_t ASemaine, TDateTime& ALundi) {
    TDateTime quatreJanvier, vingtHuitDecembre;
    if (ASemaine < 1 || !TryEncodeDate(AAnnee, 1, 4, quatreJanvier) ||
        !TryEncodeDate(AAnnee, 12, 28, vingtHuitDecembre) || ASemaine > SemaineIso(vingtHuitDecembre))
        return false;
    // 4 January always lies in week 1, 28 December in the year's last week.
    ALundi = quatreJanvier - (DayOfTheWeek(quatreJanvier) - 1) + 7.0 * (ASemaine - 1);
    return true;
}
