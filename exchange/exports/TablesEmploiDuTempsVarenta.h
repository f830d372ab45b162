#pragma once
// The exported tables of the timetable around the courses: substitutions, course memos and
// tags, public holidays, resource absences, marking periods, the grid's hour labels. Sets of
// weeks are 52 fields, one per week number.

#include "exchange/exports/ContexteTablesVarenta.h"

void ExporterTableRelationCoursSubstitut(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableMemoCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableRelationCoursEtiquette(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableJourFerie(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// Start and end in minutes from the year's first place (places × minutes per place), 0 for
// an unset place.
void ExporterTableAbsence(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTablePeriodeNotation(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// One record per place of a day: its start and end hour labels and the sequence of that number,
// from the base's label parameters.
void ExporterTableLibelleHeure(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
