#pragma once
// The partners that receive the exports towards digital workspaces (the automatic export's
// settings name one; the export's recipients come from their declarations).

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeSocleEntPartenaire : uint8_t {
    TSEP_Aucun,
    TSEP_VELTRANE,
    TSEP_VARENTA,
    TSEP_IntegrateurTest,
    TSEP_RENNES,
    TSEP_KOSMOS,
    TSEP_SCOLASTANCE,
    TSEP_CHARLEMAGNE,
    TSEP_LIBERSCOL,
    TSEP_ENT02
};
TLX_ENUM(TypeSocleEntPartenaire, TSEP_Aucun, TSEP_VELTRANE, TSEP_VARENTA, TSEP_IntegrateurTest, TSEP_RENNES,
         TSEP_KOSMOS, TSEP_SCOLASTANCE, TSEP_CHARLEMAGNE, TSEP_LIBERSCOL, TSEP_ENT02)
