#pragma once
// The exported tables of the pupils and their families: pupils, guardians and the links between
// them, the pupils' subjects, and the dated memberships of pupils in groups and classes. One
// establishment of several: every table but the guardians' keeps the pupils who belong to it at
// the export date.

#include "exchange/exports/ContexteTablesVarenta.h"

// IG1 to IGn hold the groups at the export date, n being the most groups any pupil of the base
// has over the year, at least 20. Civilities, insurance and social-security fields are defined
// only with the personal data.
void ExporterTableEleve(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableResponsable(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableRelationEleveResponsable(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableMatiereEleve(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// One record per continuous stay of a pupil in a group (one establishment of several: the groups
// with a class of it) within the school year.
void ExporterTableRelationGroupeEleve(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// The same for classes (one establishment of several: its classes).
void ExporterTableRelationClasseEleve(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
