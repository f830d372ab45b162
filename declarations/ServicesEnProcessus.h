#pragma once
// The services that run only in the server's process: the course service and the integrity
// services that other services call to keep the base consistent. They are registered in a base's
// list like the others but never travel; only their number of operations is fixed until their
// callers arrive.

#include "data/valuetypes/GenreRessource.h"
#include "declarations/ServiceBrv.h"
#include "declarations/classes/CausesRefusGAEV.h"
#include "declarations/classes/ServicesGroupes.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/CollectionDe.h"

#include <span>

TLX_SERVICE_EN_PROCESSUS(IServiceCours, "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}", 77)
TLX_GETTER_SERVICE(Cours)
// Whether a discipline may be deleted: no subject, teacher or inspector link names it and its
// table lets it go; changes nothing.
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteDiscipline, "{FB24387D-7F20-4B21-8861-585EA78C2DFC}", 1,
    (bool, EstSupprimable, (Entree, uint32_t, ANumeroDiscipline)))
TLX_GETTER_SERVICE(IntegriteDiscipline)
// The analyses of a switch to or from variable-membership parts, which change nothing, and the
// checks other services run before putting a resource into a group or a course.
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteGAEV, "{3E868718-3020-4EA1-A993-8480560D9080}", 6,
    (TypeCausesRefusGAEV, AnalyserPassageEnGAEV, (Entree, uint32_t, ANumeroCours),
        (Sortie, TCardinalDynArray, AAutresCoursConcernes)),
    (TypeCausesRefusGAEV, AnalyserPassageEnGAEVTableau, (Const, std::span<const uint32_t>, ATableauCours),
        (Sortie, TCardinalDynArray, ACoursPassant), (Sortie, TCardinalDynArray, ACoursPassantAvecSuppressionSubstituts),
        (Sortie, TCardinalDynArray, AAutresCoursConcernes)),
    (TypeCausesRefusNonGAEV, AnalyserPassageEnNonGAEV, (Entree, uint32_t, ANumeroCours),
        (Sortie, TCardinalDynArray, AAutresCoursConcernes)),
    (TypeCausesRefusNonGAEV, AnalyserPassageEnNonGAEVTableau, (Const, std::span<const uint32_t>, ATableauCours),
        (Sortie, TCardinalDynArray, ACoursPassant), (Sortie, TCardinalDynArray, ACoursVide),
        (Sortie, TCardinalDynArray, AAutresCoursConcernes)),
    (bool, ComposanteCompatibleAvecGroupe, (Entree, uint32_t, ANumeroGroupe), (Entree, TypeGenreRessource, AGenre),
        (Entree, uint32_t, ANumeroComposante)),
    (bool, RessourceCompatibleDansCours, (Entree, TypeGenreRessource, AGenre), (Entree, uint32_t, ANumeroNouvelle),
        (Entree, uint32_t, ANumeroCours), (Entree, uint32_t, ANumeroRemplacee), (Const, TypeDomaine, ADomaine)))
TLX_GETTER_SERVICE(IntegriteGAEV)
// Whether a component would be accepted by a group (the mask of refusal causes, the base left as
// it was), and how the parts of two groups in a class stand to each other.
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteGestionGroupe, "{FE456C05-74A5-403C-A9CC-EDC333D73F0F}", 2,
    (uint8_t, TesterAjoutComposante, (Entree, TypeGenreRessource, AGenreComposante),
        (Entree, uint32_t, ANumeroComposante), (Entree, uint32_t, ANumeroGroupe),
        (Sortie, TypeListeGenreRessourceEtNumero, ARessourcesLiees)),
    (uint16_t, TesterPartiesDeGroupes, (Entree, uint32_t, ANumeroGroupe1), (Entree, uint32_t, ANumeroGroupe2),
        (Entree, uint32_t, ANumeroClasse)))
TLX_GETTER_SERVICE(IntegriteGestionGroupe)
// The checks without effect of linking two class parts: the error code bit (0 when the link may be
// made), with the groups and normal courses in the way.
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteGestionParties, "{2368002D-FE25-4A28-B3F0-E593533350B6}", 3,
    (int32_t, TesterLienParties, (Entree, uint32_t, ANumeroPartie1), (Entree, uint32_t, ANumeroPartie2),
        (Sortie, TCardinalDynArray, AGroupesCommuns), (Sortie, TCardinalDynArray, ACoursNormauxCommuns),
        (Sortie, TCardinalDynArray, ACoursNormauxSimultanes)),
    (uint16_t, CodeErreurLienParties, (Entree, uint32_t, ANumeroPartie1), (Entree, uint32_t, ANumeroPartie2)),
    (void, PartiesNonLiables, (Entree, uint32_t, ANumeroPartie), (Sortie, TCardinalDynArray, AParties)))
TLX_GETTER_SERVICE(IntegriteGestionParties)
// Whether an inspector may be deleted (no homework-book visa names him and he is not the table's
// default article), with whether teachers still name him; changes nothing.
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteInspecteurPedagogique, "{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}", 1,
    (bool, EstSupprimable, (Entree, uint32_t, ANumeroInspecteurPedagogique),
        (Sortie, bool, AEstReferenceParProfesseur), (Sortie, bool, AEstArticleParDefaut)))
TLX_GETTER_SERVICE(IntegriteInspecteurPedagogique)
// The checks without effect run before a pupil is enrolled: a simulated addition to a group (the
// causes that would refuse it and the days that would be added) and the analysis of an addition
// to a part; TraiterGroupe does nothing.
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteRessourcesDEleve, "{C298C115-C731-4716-BE33-5344AC98AEB9}", 3,
    (void, TesterAffectationDeLEleveAuGroupe, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroGroupe),
        (Const, TIntervalDatetimeDynArray, AIntervalles), (Entree, bool, AAutoriserCreationParties),
        (Entree, bool, ASubstitutsNonBloquants), (Entree, bool, AForcerSuppressionNotes),
        (Sortie, bool, ACreationPartieNecessaire), (Sortie, TypeCausesRefusAjoutEleveGroupe, ACausesRefus),
        (Sortie, TIntervalDatetimeDynArray, ADatesAjoutables)),
    (void, AnalyserAffectationDeLEleveALaPartie, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroPartie),
        (Entree, TDateTime, ADateDebut), (Entree, TDateTime, ADateFin), (Entree, bool, AAccepterPresencePartielle),
        (Sortie, bool, ADatesIncoherentes), (Sortie, bool, ACoupeeParPresence), (Sortie, bool, APartielDansClasse),
        (Sortie, bool, AMauvaiseClasse), (Sortie, bool, ASansClasse), (Sortie, TCardinalDynArray, APartiesGenantes),
        (Sortie, TCardinalDynArray, APartiesSubstituts), (Sortie, TDateTime, ADerniereNoteGenantes),
        (Sortie, TDateTime, ADerniereNoteSubstituts)),
    (void, TraiterGroupe, (Entree, uint32_t, ANumeroGroupe)))
TLX_GETTER_SERVICE(IntegriteRessourcesDEleve)
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteVille, "{E33DDAB6-B04F-493B-AEC5-C64233D44A81}", 1)
