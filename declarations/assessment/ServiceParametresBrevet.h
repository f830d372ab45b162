#pragma once
// The declaration of the service that changes the settings of the national brevet exam.
// GUID and operation order are the wire contract.

#include "data/settings/ParametresBrv_Brevet.h"
#include "declarations/ServiceBrv.h"

TLX_SERVICE(IServiceParametresBrevet, "{A4269208-7A9A-4EDB-B1BA-C9D488A4BA24}",
    (void, ModifierArrondiGeneral, (Entree, Type_Arrondi::TypeArrondi, AArrondiGeneral)),
    (void, ModifierSeuilAffectationMaitrise, (Entree, TypeGenreAffectationAuto, AGenre), (Entree, uint32_t, ASeuil)),
    (void, ModifierMasquerMatiereHistoireDesArts, (Entree, bool, AMasquerMatiereHistoireDesArts)))
TLX_GETTER_SERVICE(ParametresBrevet)
