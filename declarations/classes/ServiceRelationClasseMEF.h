#pragma once
// The declaration of the service of the links between a class and its study codes (MEF).
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"

#include <span>

TLX_SERVICE(IServiceRelationClasseMEF, "{14E5030D-8855-4204-982A-DBF5D9F9E611}",
    (void, CreerSurModele, (Var, TypeRelationClasseMEF, ARelationClasseMEF), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroClasse), (Entree, uint32_t, ANumeroMEF), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationClasseMEF)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationClasseMEF)
