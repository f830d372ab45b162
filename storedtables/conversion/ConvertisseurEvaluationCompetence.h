#pragma once
// The evaluation values of the bases written before the shared school base (marks product
// below 20), turned into today's acquisition levels by the origin of the predefined level:
//
//     NonRempli 0 -> none   Acquis 1 -> Acquis   NonAcquis 2 -> NonAcquis   Absent 3 -> Absent
//     NonEvalue 4 -> NonEvalue   DebutAcquisition 5, EnCoursAcquisition 6, PresqueAcquis 7 ->
//     their levels   ValMultiple 8 and beyond -> none
//
// The readers of pupils' evaluations, sub-items, competences, pillar elements and pillar links
// and of the pupils' certificate records call these while the base is read. The level is 0 when
// the base has no predefined level of that origin. The item and evaluation forms make the level
// selectable for items (evaluations) when it was not.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

class TBaseXi;

enum TypeEvaluationCompetenceAvantBrivel : uint8_t {
    TEC_NonRempli,
    TEC_Acquis,
    TEC_NonAcquis,
    TEC_Absent,
    TEC_NonEvalue,
    TEC_DebutAcquisition,
    TEC_EnCoursAcquisition,
    TEC_PresqueAcquis,
    TEC_ValMultiple
};
TLX_ENUM(TypeEvaluationCompetenceAvantBrivel, TEC_NonRempli, TEC_Acquis, TEC_NonAcquis, TEC_Absent, TEC_NonEvalue,
         TEC_DebutAcquisition, TEC_EnCoursAcquisition, TEC_PresqueAcquis, TEC_ValMultiple)

class TConvertisseurTypeEvaluationCompetenceAvantBrivel {
public:
    static uint32_t NumeroNiveauDAcquisitionDeTypeEvaluation(TBaseXi* ABaseXi, uint32_t AEvaluation);
    static uint32_t NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(TBaseXi* ABaseXi, uint32_t AEvaluation);
    static uint32_t NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(TBaseXi* ABaseXi, uint32_t AEvaluation);
    static uint32_t NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(TBaseXi* ABaseXi, uint32_t AEvaluation);
};
