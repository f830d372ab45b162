#pragma once
// The exported tables of the people who work in the establishment: teachers with their
// contact details and timetable constraints, other staff, pedagogical inspectors, and the
// authentication records (as the base stores them, enciphered).

#include "exchange/exports/ContexteTablesVarenta.h"

// The width of TLX_PROFESSEUR.NUMINSEE in characters: a setting of the installation, read
// when the table is defined.
inline int32_t LargeurNumeroInseeVarenta = 15;

// One establishment of several: the teachers of its courses only, never the reserved ones.
void ExporterTableProfesseur(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTablePersonnel(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableInspecteur(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// Logins and passwords as their stored hexadecimal forms, in the ANSI code page; nothing is
// deciphered.
void ExporterTableAuthentifiant(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
