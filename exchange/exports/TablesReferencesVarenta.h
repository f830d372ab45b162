#pragma once
// The exported tables of the base's reference lists: subjects, civilities, places, family
// situations, pupil lists, disciplines, sites, weightings, alternations, weeks, modalities,
// levels, course labels, MEFs, regimes, absence reasons, establishment kinds, insurers and
// course tags. Each writes one record per record of its source table, in the table's order.

#include "exchange/exports/ContexteTablesVarenta.h"

void ExporterTableMatiere(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableCivilite(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTablePays(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableDepartement(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableVille(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableProfession(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableSituation(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableMotifSortie(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableProvenance(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableStatutEleve(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableLienParente(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableRelationProfessionSituation(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableDiscipline(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableSite(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// Numerator, denominator and value without decimals (rounded).
void ExporterTablePonderation(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableAlternance(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// Weeks 1 to 52, whatever the school year's length: "A", "B" by the year's week-A and week-B
// frequencies, else "F".
void ExporterTablePeriode(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableModalite(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableNiveau(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableLibelleCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableMEF(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// One establishment of several: the relations of its classes only.
void ExporterTableRelationClasseMEF(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableRegime(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableRegimeSortie(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableMotifDAbsence(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableGenreEtablissement(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableMutuelle(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableCompagnieAssurance(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableRaisonNonCotisationMutuelle(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableEtiquetteCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
