#pragma once
// The declarations of the pupils' marks, the masks attached to a mark, and the links of an
// assignment with the teaching services it is given in (each with a main and a secondary
// grading period).
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_MasqueNote.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"

#include <span>

TLX_SERVICE(IServiceNoteDEleve, "{0C3B71C8-C25E-4056-B9BF-B903F4872B06}",
    (void, Creer, (Entree, uint16_t, ANote), (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroDevoir),
        (Entree, bool, AMAJDevoir), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierValeur, (Entree, uint32_t, ANumeroNoteDEleve), (Entree, uint16_t, ANote),
        (Entree, bool, AMAJDevoir)),
    (void, Supprimer, (Entree, uint32_t, ANumeroNoteDEleve), (Entree, bool, AAvecMAJDevoir)))
TLX_GETTER_SERVICE(NoteDEleve)

TLX_SERVICE(IServiceMasqueNote, "{C6E8F2E0-4E82-4FD3-AE55-E98F3D11A387}",
    (void, Creer, (Entree, uint32_t, ANumeroNoteDEleve), (Entree, uint16_t, AMasque), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroMasqueNote), (Entree, uint16_t, AMasqueNote)),
    (void, Supprimer, (Entree, uint32_t, ANumeroMasqueNote)))
TLX_GETTER_SERVICE(MasqueNote)

TLX_SERVICE(IServiceRelationDevoirService, "{2940CD4B-9DC1-45DF-B37B-25447570EB90}",
    (void, AffecterDevoirAuService, (Entree, uint32_t, ANumeroDevoir), (Entree, uint32_t, ANumeroService),
        (Entree, uint32_t, ANumeroPeriodePrincipale), (Entree, uint32_t, ANumeroPeriodeSecondaire),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroRelationDevoirService),
        (Var, TypeRelationDevoirService, ARelationDevoirService)),
    (void, ModifierPeriodePrincipale, (Entree, uint32_t, ANumeroRelationDevoirService),
        (Entree, uint32_t, ANumeroPeriodeNotation)),
    (void, ModifierPeriodeSecondaire, (Entree, uint32_t, ANumeroRelationDevoirService),
        (Entree, uint32_t, ANumeroPeriodeNotation)),
    (void, ModifierService, (Entree, uint32_t, ANumeroRelationDevoirService), (Entree, uint32_t, ANumeroService)),
    (ComPtr<IResultat>, ModifierPeriodesDuDevoirNumeroPourTableau, (Const, std::span<const uint32_t>, ATableauServices),
        (Entree, uint32_t, ANumeroDevoir), (Const, std::span<const uint32_t>, ATableauPeriodesNotation1),
        (Const, std::span<const uint32_t>, ATableauPeriodesNotation2), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Detruire, (Entree, uint32_t, ANumeroRelationDevoirService)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationDevoirService)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsDevoirService),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationDevoirService)
