#pragma once
// What the report cards print of a service: which marks of the codes to show, and the
// annotation. The options travel packed in the two low bytes of a Cardinal.

#include "data/settings/ParametresBrv.h"

enum TypeOptionImpressionServiceBulletin : uint8_t {
    OISB_Absent,
    OISB_NonNote,
    OISB_Dispense,
    OISB_Inapte,
    OISB_NonRendu,
    OISB_AucuneNotation,
    OISB_SansDevoir,
    OISB_CoeffNul,
    OISB_SansAppreciation
};
TLX_ENUM(TypeOptionImpressionServiceBulletin, OISB_Absent, OISB_NonNote, OISB_Dispense, OISB_Inapte, OISB_NonRendu,
         OISB_AucuneNotation, OISB_SansDevoir, OISB_CoeffNul, OISB_SansAppreciation)
using TypeOptionsImpressionServiceBulletin = TSet<TypeOptionImpressionServiceBulletin>;
static_assert(sizeof(TypeOptionsImpressionServiceBulletin) == 2);
using TMethodesOptionsImpressionServiceBulletin = TMethodesSetOf<TypeOptionsImpressionServiceBulletin>;

struct TypeConfigurationImpressionServiceBulletin {
    TypeOptionsImpressionServiceBulletin OptionsService;
    TypeOptionsImpressionServiceBulletin OptionsSousService;
    bool ImprimerAnnotation = false;
    friend bool operator==(const TypeConfigurationImpressionServiceBulletin&,
                           const TypeConfigurationImpressionServiceBulletin&) = default;
};
