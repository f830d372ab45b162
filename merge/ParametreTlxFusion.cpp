#include "merge/ParametreTlxFusion.h"

#include "data/valuetypes/MappingImpl.h"

template struct _TEMPLATE_MAPPING<TypeInfosPositionCours, TOrdreInfosPositionCours>;

namespace contextes_fusion {

// The establishment and optional-data contexts, which every check keeps.
constexpr TypeContextesFusion cConserves{cfChoixEtablissement, cfEtablissementSource,
                                         cfEtablissementDestination, cfAmenagements};

TypeContextesFusion AvecDatesIncompatibles(TypeContextesFusion AContextes) {
    return (AContextes * cConserves).Include(cfAvecDatesIncompatibles);
}

TypeContextesFusion DansPeriode(TypeContextesFusion AContextes) {
    return (AContextes * (cConserves + TypeContextesFusion{cfAvecDatesIncompatibles})).Include(cfDansPeriode);
}

TypeContextesFusion AvecPeriode(TypeContextesFusion AContextes) {
    return (AContextes * cConserves).Include(cfAvecPeriode);
}

} // namespace contextes_fusion

void TypeParametreTlxFusion::Initialiser() {
    *this = TypeParametreTlxFusion();
    MappingInfosCours.Init(false);
}
