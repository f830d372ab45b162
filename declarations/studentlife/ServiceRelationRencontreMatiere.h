#pragma once
// The declaration of the service of the subjects a parents' meeting is about.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"

#include <span>

TLX_SERVICE(IServiceRelationRencontreMatiere, "{E354D3C8-B8D9-49DB-841B-736EA48D1B97}",
    (void, CreerSurModele, (Var, TypeRelationRencontreMatiere, ARelationRencontreMatiere),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroRencontre), (Entree, uint32_t, ANumeroMatiere),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Dupliquer, (Entree, uint32_t, ANumeroRelationRencontreMatiere), (Entree, uint32_t, ANumeroRencontreDest)),
    (void, ModifierMatiere, (Entree, uint32_t, ANumeroRelationRencontreMatiere), (Entree, uint32_t, ANumeroMatiere)),
    (void, ModifierMatiereUtilisateur, (Entree, uint32_t, ANumeroRelationRencontreMatiere),
        (Entree, uint32_t, ANumeroMatiereUtilisateur)),
    (ComPtr<IResultat>, ModifierMatiereUtilisateurTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsRencontreMatiere),
        (Entree, uint32_t, ANumeroMatiereUtilisateur), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationRencontreMatiere)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsRencontreMatiere),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, NettoyerSurSuppressionMatiere, (Entree, uint32_t, ANumeroMatiere)))
TLX_GETTER_SERVICE(RelationRencontreMatiere)
