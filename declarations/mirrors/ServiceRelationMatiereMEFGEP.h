#pragma once
// The declaration of the service of the subjects' MEF links mirrored from the national
// administration's files.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/EnumerationsCours.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"

#include <span>

TLX_SERVICE(IServiceRelationMatiereMEFGEP, "{DC48D1B2-1B29-4F97-BD6A-89CBC8A5CF6B}",
    (void, CreerSurModele, (Var, TypeRelationMatiereMEFGEP, ARelationMatiereMEFGEP),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroMatiereGEP), (Entree, uint32_t, ANumeroMEFGEP),
        (Entree, TypeModaliteDElection, AModaliteDElection), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierMatiere, (Entree, uint32_t, ANumeroRelationMatiereMEFGEP),
        (Entree, uint32_t, ANumeroMatiereGEP)),
    (ComPtr<IResultat>, ModifierMatiereTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsMatiereMEFGEP),
        (Entree, uint32_t, ANumeroMatiereGEP), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDureeService, (Entree, uint32_t, ANumeroRelationMatiereMEFGEP),
        (Entree, uint32_t, ADureeService)),
    (void, ModifierDureeMinimum, (Entree, uint32_t, ANumeroRelationMatiereMEFGEP),
        (Entree, uint32_t, ADureeMinimum)),
    (void, ModifierDureeMaximum, (Entree, uint32_t, ANumeroRelationMatiereMEFGEP),
        (Entree, uint32_t, ADureeMaximum)),
    (void, ModifierDureeDedoublee, (Entree, uint32_t, ANumeroRelationMatiereMEFGEP),
        (Entree, uint32_t, ADureeDedoublee)),
    (void, ModifierModaliteDElection, (Entree, uint32_t, ANumeroRelationMatiereMEFGEP),
        (Entree, TypeModaliteDElection, AModaliteDElection)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationMatiereMEFGEP)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsMatiereMEFGEP),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationMatiereMEFGEP)
