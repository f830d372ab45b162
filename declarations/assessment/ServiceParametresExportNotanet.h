#pragma once
// The declaration of the service that changes the options of the export of brevet results.
// GUID and operation order are the wire contract.

#include "data/settings/ParametresBrv_ExportNotanet.h"
#include "declarations/ServiceBrv.h"

TLX_SERVICE(IServiceParametresExportNotanet, "{4623A71E-AB61-4E32-9B3A-C884552D6D6C}",
    (void, ModifierOptionExportMMNonCalculees, (Entree, TypeOptionExportMMNonCalculees, AOption)),
    (void, ModifierOptionExportMMFacultative, (Entree, bool, AFacultative)))
TLX_GETTER_SERVICE(ParametresExportNotanet)
