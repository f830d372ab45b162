#pragma once
// The whole set of tables an export to the marks product consists of: 65 flows, in a fixed
// order, built from the engine's current base into a new collection.

#include "exchange/exports/ContexteTablesVarenta.h"
#include "exchange/exports/FluxImportExport.h"
#include "exchange/exports/TablesVarenta.h"
#include "data/valuetypes/SocleEntPartenaire.h"
#include "foundation/rtl/DateTime.h"

#include <cstdint>
#include <utility>
#include <vector>

// A course number and why it is not (or not wholly) exported.
using TypeCauseNonExportationVarenta = std::pair<uint32_t, TypeInfosComplementairesVarenta>;

// The names of the 65 tables in the order they are written, without "TLX_"; the four of
// personal data (AUTHENTIFIANT to RAISONNONCOTISATIONMUTUELLE) only when AAvecDonneesPersonnelles.
std::vector<String> NomsTablesVarenta(bool AAvecDonneesPersonnelles);

// Fills ACollection with one flow per table, "TLX_" and the table's name, as XML files for AGenre
// 1 and dBase files otherwise. APlusieursEtablissement: only the establishment to process of a
// base that holds several. Personal data go out for no partner and for the marks product only.
// The courses' groups are generated first (substitutions included): the caller runs this inside
// a simulation transaction it cancels. A missing article met while the tables are written ends
// the run with no collection handed out; any other error passes to the caller.
void ConstruireTablesVarenta(bool APlusieursEtablissement, uint8_t AGenre, TypeSocleEntPartenaire ASocleEntPartenaire,
                             ComPtr<ICollectionFluxImportExport>& ACollection,
                             const std::vector<TypeCauseNonExportationVarenta>* ACausesNonExportation, TDateTime ADate);

// The same run with AContexte's establishment, date and causes (the export driver's), the
// flows added to ACollection only once every table is written: False, and ACollection
// unchanged, when a missing article ended the run. The groups are generated on the engine's
// current base: a context of another base is refused (an exception).
bool ConstruireTablesVarenta(const TContexteTablesVarenta& AContexte, uint8_t AGenre,
                             TypeSocleEntPartenaire ASocleEntPartenaire, ICollectionFluxImportExport& ACollection);
