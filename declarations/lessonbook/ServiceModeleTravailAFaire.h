#pragma once
// The declaration of the service of the homework models a teacher picks from.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/homework/TableBrv_ModeleTravailAFaire.h"

#include <span>

TLX_SERVICE(IServiceModeleTravailAFaire, "{3D1502E3-AD23-46D3-8CBC-2BA0727E7626}",
    (void, CreerSurModele, (Var, TypeModeleTravailAFaire, AModeleTravailAFaire), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroProfesseur), (Const, String, ALibelle),
        (Entree, TypeGenreTravailAFaire, AGenreTAF), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroModeleTravailAFaire), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroModeleTravailAFaire)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauModelesTravailAFaire),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ModeleTravailAFaire)
