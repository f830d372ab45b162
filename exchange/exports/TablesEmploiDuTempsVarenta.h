#pragma once
// The exported tables of the timetable around the courses: substitutions, course memos and
// tags, public holidays, resource absences, marking periods, the grid's hour labels. Sets of
// weeks are 52 fields, one per week number.

#include "exchange/exports/ContexteTablesVarenta.h"

// One record per course in the sort order of the course table. A council writes only its
// status, state and weeks; every other course its places and durations (a child's place within
// its father), its details and, from the run's dictionary, why it is not wholly exported.
void ExporterTableCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// The course-resource links in course, kind, resource order; links of an unreadable course and of
// a teaching course taken out of its weeks are left out. Councils write whether the resource must
// attend in place of the teacher's details.
void ExporterTableRelationCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// The course cancellations with their cause (an absence by its ident, 0 manual, -1 to make room,
// -2 temporary, unset for another cause), then for each course other than a council the weeks
// councils take from it, cause -3. IDENT numbers the records of both series from 1.
void ExporterTableAnnulationCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// One record per period of each calendar, in week order; a calendar's whole-year period only
// when it has no other.
void ExporterTableCalendrier(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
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
