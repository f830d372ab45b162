#include "data/valuetypes/IntervalDateTime.h"

#include <algorithm>

TypeIntervalDateTime InitIntervalDateTime(TDateTime ADateDebut, TDateTime ADateFin) {
    return {ADateDebut, ADateFin};
}

bool IntervalleChevaucheListe(std::span<const TypeIntervalDateTime> AListe, const TypeIntervalDateTime& AIntervalle) {
    return std::any_of(AListe.begin(), AListe.end(), [&](const TypeIntervalDateTime& i) {
        return AIntervalle.DateDebut <= i.DateFin && AIntervalle.DateFin >= i.DateDebut;
    });
}

bool ListesIntervallesEgales(std::span<const TypeIntervalDateTime> A, std::span<const TypeIntervalDateTime> B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end());
}

bool DateDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
    return ADebut <= ADate && ADate <= AFin;
}
