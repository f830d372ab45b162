#pragma once
// The declarations of the services of course cancellations, low-level course changes, complex
// course sessions, local course creation, course placement and the precisions entered on
// course-resource links.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "declarations/ServiceBrv.h"
#include "declarations/courses/InfoGenerationSeances.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/CollectionDe.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "tables/timetable/Type_FormePrecision.h"
#include "tables/timetable/Type_GenreGenerationAutomatiquePartie.h"

#include <span>

TLX_SERVICE(IServiceAnnulationCours, "{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}",
    (void, AjouterPourLeCours, (Entree, uint32_t, ANumeroCours),
        (Entree, TypeCauseAnnulationCours, AGenreCauseAnnulation), (Entree, uint32_t, ANumeroCauseAnnulation),
        (Const, TypeDomaine, ADomaineAnnulation)),
    (void, EnleverPourLeCours, (Entree, uint32_t, ANumeroCours),
        (Entree, TypeCauseAnnulationCours, AGenreCauseAnnulation), (Entree, uint32_t, ANumeroCauseAnnulation),
        (Const, TypeDomaine, ADomaineAnnulation)),
    (void, SetDomaineSpecialeVarenta, (Entree, uint32_t, ANumeroCours), (Const, TypeDomaine, ADomaineAnnulation)),
    (void, SupprimerToutesSurDomaine, (Const, TypeDomaine, ADomaine)),
    (void, DeclarerPreventive, (Entree, uint32_t, ANumeroCours), (Const, TypeDomaine, ADomaineAnnulation)),
    (void, SupprimerPreventives),
    (void, TransformerEnManuelLesDuesAuxAbsences))
TLX_GETTER_SERVICE(AnnulationCours)

TLX_SERVICE(IServiceCoursBasNiveau, "{9D19CE53-4446-41BE-96F0-017846A56FA3}",
    (uint32_t, DoCreerCours, (Var, TypeCours, AContenuCours)),
    (void, DoModifierCours, (Entree, uint32_t, ANumeroCours), (Var, TypeCours, AContenuCours)),
    (void, DoSupprimerCours, (Entree, uint32_t, ANumeroCours)),
    (void, DoModifierRelationCoursRessource, (Entree, uint32_t, ANumeroRelation),
        (Var, TypeRelationCoursRessource, AContenuRelation)),
    (uint32_t, DoCreerRelationCoursRessource, (Var, TypeRelationCoursRessource, AContenuRelation)),
    (void, DoSupprimerRelationCoursRessource, (Entree, uint32_t, ANumeroRelation)),
    (ComPtr<IResultat>, DoSupprimerRelationsCoursRessources, (Const, std::span<const uint32_t>, AListeRelations),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, BufferiserMajCours, (Sortie, bool, ABufferDejaEnCours)),
    (void, LibererBufferMajCours, (Entree, bool, ABufferDejaEnCours)),
    (void, MajCours, (Entree, uint32_t, ACours), (Const, TypeDomaine, ADomaine)))
TLX_GETTER_SERVICE(CoursBasNiveau)

TLX_SERVICE(IServiceCoursComplexe, "{3FA386B1-B71A-4EF5-B719-CE96DAF60D63}",
    (bool, CreerSeancesCours, (Entree, uint32_t, ANoCoursRacine), (Const, TypeDomaine, ADomaine),
        (Entree, TypeModeRepartitionCours, AMode),
        (Const, TInfoGenerationSeances::TInfoPartitionDynArray, ATabPartitionsACreer),
        (Const, TInfoGenerationSeances::TInfoPartieDynArray, ATabPartiesACreerMat),
        (Const, TInfoGenerationSeances::TInfoPartieDynArray, ATabPartiesACreerSaufMat),
        (Const, TypeRecNumerosRessourcesParGenre, ATabRessEleves),
        (Const, TInfoGenerationSeances::TPrecisionProfDynArray, APrecisionsProf),
        (Const, TInfoGenerationSeances::TPrecisionGroupeDynArray, APrecisionsGroupe),
        (Sortie, TCardinalDynArray, ANumerosGroupesSeances), (Sortie, TCardinalDynArray, ANumerosCoursFils)),
    (uint32_t, ChercherGroupeFinalCours, (Entree, uint32_t, ANoSeance), (Const, String, APrefixeRequis),
        (Entree, uint32_t, AMatiereCaracteristique)),
    (uint32_t, CreerPartitionAutomatique, (Entree, uint32_t, ANumeroClasse),
        (Entree, TypeGenreGenerationAutomatiquePartie, AGenreGenerationAutomatique)))
TLX_GETTER_SERVICE(CoursComplexe)

TLX_SERVICE(IServiceCoursLocal, "{6D74E0B2-0CC5-4118-ADED-D6856E2377A2}",
    (uint32_t, DoCreerCoursLocal, (Var, TypeCours, AContenuCours)),
    (void, DoModifierCoursLocal, (Entree, uint32_t, ANumeroCours), (Var, TypeCours, AContenuCours)),
    (void, DoSupprimerCoursLocal, (Entree, uint32_t, ANumeroCours)))
TLX_GETTER_SERVICE(CoursLocal)

// Places, moves and unplaces courses through the timetable engine, changes their potential
// weeks, and drives the engine's violations.
TLX_SERVICE(IServicePlacementCoursDirect, "{040F665B-B507-45C3-B8F7-9FA748FEA9C5}",
    (TypeObstaclesSuperposition, Placer, (Entree, uint32_t, ACours), (Entree, uint32_t, APlace),
        (Entree, TypeGenrePeriode, AQuinzaine), (Entree, uint32_t, ADuree), (Const, TypeDomaine, ADomaine),
        (Const, TypeDomaine, ADomaineSubstitutsProteges), (Entree, TypeOptionsPlacementCours, AOptionsPlacement),
        (Sortie, TCardinalDynArray, ACousinsGenants)),
    (TypeObstaclesSuperposition, PoserFils, (Entree, uint32_t, ACoursFils), (Entree, uint32_t, APlaceRelative),
        (Entree, TypeGenrePeriode, AQuinzaine), (Entree, uint32_t, ADuree), (Const, TypeDomaine, ADomaine),
        (Entree, TypeOptionsPlacementCours, AOptions), (Sortie, TCardinalDynArray, ACousinsGenants)),
    (TypeRefusMultiple, Deposer, (Const, std::span<const uint32_t>, AListeCours), (Const, TypeDomaine, ADomaine),
        (Const, TypeDomaine, ADomaineSubstitutsProteges), (Entree, TypeOptionsDeposeCours, AOptionsDepose)),
    (TypeRefusMultiple, ModifierDomaine, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaine, ADomainePotentielAjoute), (Const, TypeDomaine, ADomainePotentielEnleve),
        (Entree, uint32_t, ACalendrier), (Entree, bool, APourFractionnementSansDepose),
        (Entree, bool, AAutoriserReductionVerrouilles)),
    (void, ActiverViolations, (Entree, TypeOptionViolation, AAction)),
    (void, MettreAJourViolations, (Const, std::span<const uint32_t>, ACours), (Const, TypeDomaine, ADomaineModifie),
        (Entree, uint32_t, AAnciennePlaceVraie)))
TLX_GETTER_SERVICE(PlacementCoursDirect)

TLX_SERVICE(IServiceSaisiePrecision, "{62C68136-2ECE-4698-B06A-2E9A01DE9DC0}",
    (void, CreerSurModele, (Var, TypeSaisiePrecision, ASaisiePrecision), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroSaisiePrecision),
        (Var, TypeSaisiePrecision, ASaisiePrecision)),
    (void, ModifierFormePrecision, (Entree, uint32_t, ANumeroSaisiePrecision),
        (Entree, TypeFormePrecision, AFormePrecision)),
    (void, ModifierPartition, (Entree, uint32_t, ANumeroSaisiePrecision),
        (Entree, uint32_t, ANumeroPartitionImposee)),
    (ComPtr<IResultat>, ModifierPartitionTableau, (Const, std::span<const uint32_t>, ATableauSaisiePrecisions),
        (Entree, uint32_t, ANumeroPartitionImposee), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierMatiere, (Entree, uint32_t, ANumeroSaisiePrecision), (Entree, uint32_t, ANumeroMatiere)),
    (ComPtr<IResultat>, ModifierMatiereTableau, (Const, std::span<const uint32_t>, ATableauSaisiePrecisions),
        (Entree, uint32_t, ANumeroMatiere), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierAlternance, (Entree, uint32_t, ANumeroSaisiePrecision), (Entree, uint32_t, ANumeroAlternance)),
    (ComPtr<IResultat>, ModifierAlternanceTableau, (Const, std::span<const uint32_t>, ATableauSaisiePrecisions),
        (Entree, uint32_t, ANumeroAlternance), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierPonderation, (Entree, uint32_t, ANumeroSaisiePrecision),
        (Entree, uint32_t, ANumeroPonderation)),
    (ComPtr<IResultat>, ModifierPonderationTableau, (Const, std::span<const uint32_t>, ATableauSaisiePrecisions),
        (Entree, uint32_t, ANumeroPonderation), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSaisiePrecision)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSaisiePrecisions),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerToutes, (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SaisiePrecision)
