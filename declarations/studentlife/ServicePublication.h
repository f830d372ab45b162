#pragma once
// The declaration of the service of timetable publications: which resource's timetable is
// printed or put on the web, and over which weeks.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_Publication.h"

#include <span>

TLX_SERVICE(IServicePublication, "{327575B5-DF18-43E0-B2BD-0025C48DCA84}",
    (void, CreerSurModele, (Var, TypePublication, APublication), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, TypeGenreRessourceEx, AGenreRessourceEx), (Entree, uint32_t, ANumeroRessource),
        (Entree, TypeGenrePublication, AGenrePublication), (Entree, TDateTime, ADate),
        (Const, TypeDomaine, ADomaine), (Entree, uint32_t, ANumeroCalendrier), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDates, (Entree, uint32_t, ANumeroPublication), (Entree, TDateTime, ADate),
        (Const, TypeDomaine, ADomaine)),
    (ComPtr<IResultat>, ModifierDatesTableau, (Const, std::span<const uint32_t>, ATableauPublications),
        (Entree, TDateTime, ADate), (Const, TypeDomaine, ADomaine), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPublication)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauPublications),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Publication)
