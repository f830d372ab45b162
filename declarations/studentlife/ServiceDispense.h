#pragma once
// The declaration of the service of pupils' exemptions from a subject between two dates.
// GUID and operation order are the wire contract.

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/schoollife/TableBrv_Dispense.h"

#include <span>

TLX_SERVICE(IServiceDispense, "{F4D155C6-3590-4A31-8CA8-BC0234170410}",
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroMatiere), (Entree, TDateTime, ADateDebut),
        (Entree, TDateTime, ADateFin), (Const, String, ACommentaire), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroDispense), (Var, TypeDispense, ADispense)),
    (void, Supprimer, (Entree, uint32_t, ANumeroDispense)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauDispenses),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Dispense)
