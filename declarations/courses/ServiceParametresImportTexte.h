#pragma once
// The declaration of the service that changes the settings of the timetable's text imports:
// whether the base counts weightings in sixtieths. GUID and operation order are the wire
// contract.

#include "declarations/ServiceBrv.h"

TLX_SERVICE(IServiceParametresImportTexte, "{B89A8775-6FFF-477C-9917-CF7B1DD57054}",
    (void, ModifierPonderationsEnSoixantiemes, (Entree, bool, AEnSoixantiemes)))
TLX_GETTER_SERVICE(ParametresImportTexte)
