#pragma once
// The declaration of the service of the absence slots of the day.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/schoollife/TableBrv_SequenceAbsence.h"

#include <span>

TLX_SERVICE(IServiceSequenceAbsence, "{777D381F-2830-486A-9F86-B35087449C29}",
    (void, CreerSurModele, (Var, TypeSequenceAbsence, ASequenceAbsence), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ACodeSeq), (Const, String, AChaineHeureD), (Const, String, AChaineHeureF),
        (Entree, TypeGenreSequence, AGenre), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSequenceAbsence)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSequencesAbsence),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerToutes, (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SequenceAbsence)
