#include "data/valuetypes/PlaceEtDuree.h"

bool operator<(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B) {
    if (A.Place != B.Place) return A.Place < B.Place;
    if (A.Periode != B.Periode) return A.Periode < B.Periode;
    if (A.Duree != B.Duree) return A.Duree < B.Duree;
    return A.Domaine.Semaines() < B.Domaine.Semaines();
}

TypePlaceEtDuree InitPlaceEtDuree(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                                  const TypeDomaine& ADomaine) {
    return {APlace, ADuree, APeriode, ADomaine};
}

TypeFrequencePlace GenrePeriodeEnFrequencePlace(TypeGenrePeriode APeriode) {
    switch (APeriode) {
    case SemaineA:
        return QZ1;
    case SemaineB:
        return QZ2;
    default:
        return H;
    }
}

TypeGenrePeriode FrequencePlaceEnGenrePeriode(TypeFrequencePlace AFrequence) {
    switch (AFrequence) {
    case QZ1:
        return SemaineA;
    case QZ2:
        return SemaineB;
    default:
        return SemaineAB;
    }
}
