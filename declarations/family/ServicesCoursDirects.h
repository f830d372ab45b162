#pragma once
// The direct course services, reached by GUID without a getter: cancellations and course
// corrections made as they are asked, without the course engine's checks.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <span>

TLX_SERVICE(IServiceAnnulationCoursDirect, "{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}",
    (void, Creer, (Entree, uint32_t, ANumeroCours), (Entree, TypeCauseAnnulationCours, AGenreCauseAnnulation),
        (Entree, uint32_t, ANumeroCauseAnnulation), (Const, TypeDomaine, ADomaineAnnulation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDomaine, (Entree, uint32_t, ANumeroAnnulationCours), (Const, TypeDomaine, ADomaineEnleve),
        (Const, TypeDomaine, ADomaineAjoute)),
    (ComPtr<IResultat>, ModifierDomaineTableau, (Const, std::span<const uint32_t>, ATableauAnnulations),
        (Const, TypeDomaine, ADomaineEnleve), (Const, TypeDomaine, ADomaineAjoute),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroAnnulationCours)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauAnnulations),
        (Entree, TypeOptionOperationTableau, AOption)))

TLX_SERVICE(IServiceCorrectionCoursDirect, "{66B868E9-6D00-44B4-8516-45E2E79E735E}",
    (uint32_t, DoCreerCours_Corr, (Var, TypeCours, AContenuCours)),
    (void, DoModifierCours_Corr, (Entree, uint32_t, ANumeroCours), (Var, TypeCours, AContenuCours)),
    (void, DoSupprimerCours_Corr, (Entree, uint32_t, ANumeroCours)),
    (uint32_t, DoCreerRelationCoursRessource_Corr, (Var, TypeRelationCoursRessource, AContenuRelation)),
    (void, DoModifierRelationCoursRessource_Corr, (Entree, uint32_t, ANumeroRelation),
        (Var, TypeRelationCoursRessource, AContenuRelation)),
    (void, DoSupprimerRelationCoursRessource_Corr, (Entree, uint32_t, ANumeroRelation)))
