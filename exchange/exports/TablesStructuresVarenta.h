#pragma once
// The exported tables of the teaching structure and premises: classes with their constraints,
// groups, partitions, class parts, the composition of groups, rooms. Head counts are the
// engine's count of the resource in the current base (the base of the context).

#include "exchange/exports/ContexteTablesVarenta.h"

// One establishment of several: its classes only.
void ExporterTableClasse(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// One establishment of several: the groups with a class of it. NOMSTS is left unset while no
// STS name is prepared for the group.
void ExporterTableGroupe(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// One establishment of several: those of its classes.
void ExporterTablePartition(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTablePartie(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// One establishment of several: those whose group has a class of it.
void ExporterTableRelationGroupeComposante(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableSalle(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// One record per base establishment (one establishment of several: that one), from its
// establishment record, address and telephones; a blank record when the establishment is missing.
void ExporterTableEtab(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// Exactly one record: the grid, the school year, the running program's name and version, the
// export date, the base's identifier, the week labels, whether pupils are managed.
void ExporterTableConstante(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
