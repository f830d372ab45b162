#pragma once
// The declaration of the service of pupils' ECTS credits, one per pupil and setting of a
// teaching service in a grading period. GUID and operation order are the wire contract.

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_ECTSEleve.h"

#include <span>

TLX_SERVICE(IServiceECTSEleve, "{8F74538A-2A9F-4227-8990-6CC3C5BCD92E}",
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, int32_t, ANbECTS), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroECTSEleve), (Entree, int32_t, ANbECTS)),
    (void, Supprimer, (Entree, uint32_t, ANumeroECTSEleve)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauECTSEleve),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ECTSEleve)
