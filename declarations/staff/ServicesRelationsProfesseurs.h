#pragma once
// The declarations of two small link services of teachers: the teachers concerned by a
// resource absence, and the pairs of teachers that must not meet.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"

#include <span>

TLX_SERVICE(IServiceRelationAbsenceRessourceProf, "{71AC478E-A146-4431-98B6-4798DDB1662C}",
    (void, Creer, (Entree, uint32_t, ANumeroAbsenceRessource), (Entree, uint32_t, ANumeroProf),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationAbsenceRessourceProf)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationAbsenceRessourceProf)

TLX_SERVICE(IServiceRelationProfsIncompatibles, "{E411D22B-DC32-4BBC-A93F-E15F5C551EE9}",
    (void, Creer, (Entree, uint32_t, ANumeroProf1), (Entree, uint32_t, ANumeroProf2), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationProfsIncompatibles)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsProfsIncompatibles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationProfsIncompatibles)
