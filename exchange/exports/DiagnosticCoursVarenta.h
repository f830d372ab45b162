#pragma once
// Why a course of the open base cannot go to the marks product as it stands. The marks product
// needs, for every course, a place in the week, a teacher who marks and the pupils marked:
//
//     cancelled course                         nothing (it is simply not exported)
//     not placed                               TICP_NonExportable_NonPlaceExportService when its
//                                              marking service is still wanted (export status
//                                              SVA_ExporterNotation or SVA_ExporterSeulementNotation),
//                                              else TICP_NonExportable_NonPlaceNonExporte
//     a father without sessions                TICP_NonExportable_ModeRepartition (its
//                                              repartition into children was never made)
//     a father's teacher no session carries    TICP_NonExportable_RessourceMalPreciseePere
//     a simple course of several teachers      TICP_NonExportable_RessourceMalPreciseeSimple
//     that is not in co-teaching               (who marks which pupils is not said)
//     no class, class part or group            TICP_NonExportable_SansEleves
//     no teacher                               TICP_NonExportable_SansProfesseur
//
// Resources are read over the whole year; a father's are its own and its sessions'.

#include "exchange/exports/TablesVarenta.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

class TBaseXiBrv;

// The bits that keep a course out of the export altogether (every one but the unplaced course
// whose marking service can still be made).
inline constexpr TypeInfosComplementairesVarenta CInfosNonExportableVarenta{
    TICP_NonExportable_ModeRepartition,
    TICP_NonExportable_RessourceMalPreciseePere,
    TICP_NonExportable_RessourceMalPreciseeSimple,
    TICP_NonExportable_NonPlaceNonExporte,
    TICP_NonExportable_SansEleves,
    TICP_NonExportable_SansProfesseur};

// The diagnostic of one course; empty for a missing or cancelled course.
TypeInfosComplementairesVarenta DiagnosticCoursVarenta(TBaseXiBrv& ABase, uint32_t ACours);

// Diagnostics already made, by course: a run that asks twice about a course while the base
// stands still reads the first answer.
using TDiagnosticsCoursVarenta = std::map<uint32_t, TypeInfosComplementairesVarenta>;
const TypeInfosComplementairesVarenta& DiagnosticCoursVarenta(TBaseXiBrv& ABase, uint32_t ACours,
                                                             TDiagnosticsCoursVarenta& ADiagnostics);

// The courses of the list that must not be exported as they stand, in list order: those whose
// diagnostic holds a bit of CInfosNonExportableVarenta, and, with AAvecNonPlacesService, also
// those only unplaced. With ADiagnostics, the diagnostics are read from and kept there.
std::vector<uint32_t> CoursNonExportablesVarenta(TBaseXiBrv& ABase, std::span<const uint32_t> ACours,
                                                 bool AAvecNonPlacesService,
                                                 TDiagnosticsCoursVarenta* ADiagnostics = nullptr);
