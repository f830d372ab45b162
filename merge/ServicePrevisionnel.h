#pragma once
// Questions about next year's forecast services of the base in service, read from its tables
// at each call (see TClassePrev). A missing service gives 0, the empty text or the empty set.

#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/String.h"
#include "tables/timetable/Type_GenreDureePrev.h"

#include <cstdint>

class TServicePrevisionnel {
public:
    // The services of the forecast class, from the class/subject index.
    static void EnsembleServicesDeClassePrevNumero(uint32_t ANumeroClassePrev, TypeEnsembleCardinal& AEnsemble);
    // The level of the service's forecast class.
    static uint32_t Niveau(uint32_t ANumeroService);
    static int32_t ValeurEffectifClasse(uint32_t ANumeroService);
    // The smallest class headcount of the MEF codes the service's root comes from.
    static int32_t ValeurEffectifClasseMEF(uint32_t ANumeroService);
    // The smallest group headcount of the subject-MEF relations of the service's root.
    static int32_t ValeurEffectifReduit(uint32_t ANumeroService);
    static void StrClassePrev(uint32_t ANumeroService, String& ATexte);
    static void StrMatiere(uint32_t ANumeroService, String& ATexte);
    // The duration of that kind as text; empty for a kind outside the three.
    static void StrDureeDuGenre(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree, String& ATexte);
    // The class, split and reduced durations added, as text.
    static void StrDureeEleve(uint32_t ANumeroService, String& ATexte);
};
