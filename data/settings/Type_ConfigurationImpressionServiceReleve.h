#pragma once
// What the marks statements print of a service. The options travel packed in the low byte of a
// Cardinal.

#include "data/settings/ParametresBrv.h"

enum TypeOptionImpressionServiceReleve : uint8_t {
    OISR_Absent,
    OISR_NonNote,
    OISR_Dispense,
    OISR_Inapte,
    OISR_NonRendu,
    OISR_AucuneNotation,
    OISR_SansDevoir,
    OISR_CoeffNul
};
TLX_ENUM(TypeOptionImpressionServiceReleve, OISR_Absent, OISR_NonNote, OISR_Dispense, OISR_Inapte, OISR_NonRendu,
         OISR_AucuneNotation, OISR_SansDevoir, OISR_CoeffNul)
using TypeOptionsImpressionServiceReleve = TSet<TypeOptionImpressionServiceReleve>;
static_assert(sizeof(TypeOptionsImpressionServiceReleve) == 1);
using TMethodesOptionsImpressionServiceReleve = TMethodesSetOf<TypeOptionsImpressionServiceReleve>;

struct TypeConfigurationImpressionServiceReleve {
    TypeOptionsImpressionServiceReleve OptionsService;
    TypeOptionsImpressionServiceReleve OptionsSousService;
    bool ImprimerAnnotation = false;
    friend bool operator==(const TypeConfigurationImpressionServiceReleve&,
                           const TypeConfigurationImpressionServiceReleve&) = default;
};
