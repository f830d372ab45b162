#pragma once
// The merger of the classes' daily constraints.

#include "merge/tables/FusionContraintesRessource.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"

class TFusionContraintesClasse
    : public TFusionContraintesRessource<TypeContraintesClasse, TXiContraintesClasse> {
public:
    explicit TFusionContraintesClasse(TypeModesFusion AModesFusion)
        : TFusionContraintesRessource(AModesFusion) {}
};
