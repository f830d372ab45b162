#pragma once
// The columns of the orientation statistics of a class.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeColonneStatOrientationClasse : uint8_t {
    ColStatOrientationClasseNiveau,
    ColStatOrientationClasseClasse,
    ColStatOrientationClasseNature,
    ColStatOrientationClasseOrientation,
    ColStatOrientationClasseSpecialite,
    ColStatOrientationClasseEleve,
    ColStatOrientationClasseSexe,
    ColStatOrientationClasseEtablissementOrigine,
    ColStatOrientationClasseZone,
    ColStatOrientationClasseSecteurDActivite,
    ColStatOrientationClasseCSP,
    ColStatOrientationClasseOptions,
    ColStatOrientationClasseCycle,
    ColStatOrientationClasseEtablissement,
    ColStatOrientationClasseOrigine
};
TLX_ENUM(TypeColonneStatOrientationClasse, ColStatOrientationClasseNiveau, ColStatOrientationClasseClasse,
         ColStatOrientationClasseNature, ColStatOrientationClasseOrientation,
         ColStatOrientationClasseSpecialite, ColStatOrientationClasseEleve, ColStatOrientationClasseSexe,
         ColStatOrientationClasseEtablissementOrigine, ColStatOrientationClasseZone,
         ColStatOrientationClasseSecteurDActivite, ColStatOrientationClasseCSP,
         ColStatOrientationClasseOptions, ColStatOrientationClasseCycle,
         ColStatOrientationClasseEtablissement, ColStatOrientationClasseOrigine)
