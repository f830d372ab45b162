#pragma once
// The merger of the teachers' daily constraints.

#include "merge/tables/FusionContraintesRessource.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

class TFusionContraintesProfesseur
    : public TFusionContraintesRessource<TypeContraintesProfesseur, TXiContraintesProfesseur> {
public:
    explicit TFusionContraintesProfesseur(TypeModesFusion AModesFusion)
        : TFusionContraintesRessource(AModesFusion) {}
};
