#pragma once
// The declaration of the service of the courses that stand in the way of a council session,
// each with its priority for the session.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/PrioriteCoursGenant.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"

#include <span>

TLX_SERVICE(IServiceCoursGenantSession, "{B11146B5-9BF3-4B85-BC26-09D38896437C}",
    (void, Creer, (Entree, uint32_t, ANumeroSession), (Entree, uint32_t, ANumeroCours),
        (Entree, TypePrioriteCoursGenant, APriorite), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierPriorite, (Entree, uint32_t, ANumeroCoursGenantSession),
        (Entree, TypePrioriteCoursGenant, APriorite)),
    (ComPtr<IResultat>, ModifierPrioriteTableau,
        (Const, std::span<const uint32_t>, ATableauCoursGenantsSession),
        (Entree, TypePrioriteCoursGenant, APriorite), (Entree, TypeOptionOperationTableau, AOption)),
    (bool, ChangerPrioriteDeSession, (Entree, uint32_t, ANumeroCours), (Entree, uint32_t, ANumeroSession),
        (Entree, TypePrioriteCoursGenant, APriorite)),
    (ComPtr<IResultat>, ChangerPrioriteDuTableauDeSession, (Const, std::span<const uint32_t>, ATableauCours),
        (Entree, uint32_t, ANumeroSession), (Entree, TypePrioriteCoursGenant, APriorite),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, CreerPourSession, (Entree, uint32_t, ANumeroSession)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCoursGenantSession)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauCoursGenantsSession),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(CoursGenantSession)
