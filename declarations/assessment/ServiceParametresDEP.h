#pragma once
// The declaration of the service that changes the settings of the absenteeism count reported to
// the national survey. GUID and operation order are the wire contract.

#include "data/settings/ParametresBrv_DEP.h"
#include "declarations/ServiceBrv.h"

TLX_SERVICE(IServiceParametresDEP, "{90D47F63-3312-4A38-8EC8-F6B64CDA9913}",
    (void, ModifierSeuilDEP, (Entree, double, AValeurSeuilDEP)),
    (void, ModifierNbDemiJourneesOuvrees, (Entree, int32_t, AValeur)),
    (void, ModifierJourFermeture, (Entree, TypeDemiJournee, ADemiJournee), (Entree, TDateTime, AJour),
        (Entree, bool, AOnAjoute)))
TLX_GETTER_SERVICE(ParametresDEP)
