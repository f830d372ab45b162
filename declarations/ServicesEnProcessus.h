#pragma once
// The services that run only in the server's process: the course service and the integrity
// services that other services call to keep the base consistent. They are registered in a base's
// list like the others but never travel; some have only their number of operations fixed until
// their callers arrive.

#include "data/valuetypes/GenreRessource.h"
#include "declarations/ServiceBrv.h"
#include "declarations/classes/CausesRefusGAEV.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/CollectionDe.h"

#include <span>

// The course operations of the server's own code (imports, repairs, the other course and
// substitute services): each forwards to the direct course, placement or course-resource
// service and tells the subscribers of the courses it creates, changes or deletes. The single
// forms take one course and answer its refusals as a set.
TLX_SERVICE_EN_PROCESSUS(IServiceCours, "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}", 77,
    (TCardinalDynArray, CreerCoursSimples, (Entree, int32_t, ANombreCours),
        (Entree, TypeGenrePeriode, AQuinzainesPotentielles), (Const, TypeDomaineHebdomadaire, ADomainePotentiel),
        (Entree, uint32_t, ADuree), (Entree, uint32_t, AMatiere), (Const, std::span<const uint32_t>, ANumerosRessources),
        (Entree, TypeGenreRessource, AGenreRessources), (Entree, uint32_t, ACalendrier),
        (Entree, bool, AAutoriserCreationVide), (Entree, uint32_t, AIdentifiantCours)),
    (TCardinalDynArray, CreerCoursSimplesParRessource, (Entree, int32_t, ANombreCours),
        (Entree, TypeGenrePeriode, AQuinzainesPotentielles), (Const, TypeDomaineHebdomadaire, ADomainePotentiel),
        (Entree, uint32_t, ADuree), (Entree, uint32_t, AMatiere), (Const, std::span<const uint32_t>, ANumerosRessources),
        (Entree, TypeGenreRessource, AGenreRessources), (Entree, uint32_t, ACalendrier),
        (Entree, bool, AAutoriserCreationVide), (Entree, uint32_t, AIdentifiantCours)),
    (uint32_t, CreerCoursSimple, (Entree, TypeGenrePeriode, AQuinzainesPotentielles),
        (Const, TypeDomaineHebdomadaire, ADomainePotentiel), (Entree, uint32_t, ADuree), (Entree, uint32_t, AMatiere),
        (Const, std::span<const uint32_t>, ANumerosRessources), (Entree, TypeGenreRessource, AGenreRessources),
        (Entree, uint32_t, ACalendrier), (Entree, bool, AAutoriserCreationVide), (Entree, uint32_t, AIdentifiantCours)),
    (TypeRefusMultiple, Supprimer, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeOptionsSuppressionCours, AOptions)),
    (TypeRefus, SupprimerCours, (Entree, uint32_t, ACours), (Entree, TypeOptionsSuppressionCours, AOptions)),
    (uint32_t, DupliquerUnique, (Entree, uint32_t, ACoursModele), (Const, TypeDomaineHebdomadaire, ADomainePotentielDuplicata),
        (Entree, uint32_t, ADuree), (Entree, bool, ASansLesSalles)),
    (TCardinalDynArray, Dupliquer, (Const, std::span<const uint32_t>, AListeCoursModeles),
        (Const, TypeDomaineHebdomadaire, ADomainePotentielDuplicata), (Entree, uint32_t, ADuree),
        (Entree, bool, ASansLesSalles)),
    (uint32_t, DupliquerCoursEnSimple, (Entree, uint32_t, ACoursModele),
        (Const, TypeDomaineHebdomadaire, ADomainePotentielDuplicata), (Entree, uint32_t, ADuree)),
    (uint32_t, CreerFils, (Entree, uint32_t, ACoursPere), (Entree, TypeGenrePeriode, AQuinzaine),
        (Entree, uint32_t, APlaceRelative), (Entree, uint32_t, ADuree), (Entree, uint32_t, AMatiere),
        (Entree, uint32_t, AAlternance), (Entree, uint32_t, APonderation)),
    (uint32_t, DupliquerFils, (Entree, uint32_t, ACoursFils)),
    (TCardinalDynArray, CreerCoursImportCoenseignement, (Entree, uint32_t, ADureeAGenerer),
        (Entree, uint32_t, AMatiereGenerique), (Const, std::span<const uint32_t>, AClasses),
        (Const, std::span<const uint32_t>, AProfs), (Const, std::span<const uint32_t>, AMatieresPrecisees),
        (Entree, uint32_t, AModalite), (Const, String, ANomGroupeGEP)),
    (TCardinalDynArray, CreerCoursImportNonCoenseignement, (Entree, uint32_t, AMatiere),
        (Const, std::span<const uint32_t>, AClasses), (Const, std::span<const uint32_t>, AProfs),
        (Const, std::span<const uint32_t>, ADurees), (Entree, uint32_t, AModalite), (Const, String, ANomGroupeGEP)),
    (TypeRefusMultiple, ModifierLibelle, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, uint32_t, ALibelle)),
    (TypeRefusMultiple, ModifierSite, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, uint32_t, ASite)),
    (TypeRefusMultiple, ModifierPonderation, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, uint32_t, APonderation)),
    (TypeRefusMultiple, ModifierAlternance, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, uint32_t, AAlternance)),
    (TypeRefusMultiple, ModifierModalite, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, uint32_t, AModalite)),
    (TypeRefusMultiple, ModifierCoEnseignement, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, bool, AValeur)),
    (TypeRefusMultiple, ModifierAvecInterClasse, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, bool, AValeur)),
    (TypeRefusMultiple, ModifierModeRepartitionReel, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeModeRepartition, AMode)),
    (TypeRefusMultiple, ModifierCalendrier, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, uint32_t, ACalendrier)),
    (TypeRefusMultiple, ModifierStatutExportationVarenta, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeStatusExportationVarenta, AStatutExport)),
    (TypeRefusMultiple, ModifierStatutExportationSTS, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeStatutExportationSTSWEB, AValeur), (Const, TypeDomaineHebdomadaire, ADomaine)),
    (TypeRefusMultiple, ModifierImpressionMonoBloc, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeImpsMonoBloc, AMode)),
    (TypeRefusMultiple, ModifierImpressionSeancesProfs, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeImpSeancesProfs, AMode)),
    (TypeRefusMultiple, ModifierRaisonEchec, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeRaisonEchec, ARaison)),
    (TypeRefusMultiple, ModifierFractionnabilite, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, bool, AFractionnable)),
    (TypeRefusMultiple, ModifierMatiere, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, uint32_t, AMatiere), (Entree, TypeModaliteDElection, AModaliteDElection)),
    (TypeRefusMultiple, ModifierVerrou, (Const, std::span<const uint32_t>, AListeCours), (Entree, TypeVerrou, AVerrou)),
    (TypeRefusMultiple, ModifierVerrouSurDomaine, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, TypeVerrou, AVerrou)),
    (TypeRefusMultiple, SetVerrouJaune, (Const, std::span<const uint32_t>, AListeCours), (Entree, bool, AVal)),
    (TypeRefus, ModifierChoixSemaineCours, (Entree, uint32_t, ACours), (Entree, TypeChoixSemaine, AValeur),
        (Const, TypeDomaineHebdomadaire, ADomaine)),
    (TypeRefusMultiple, AncrerSeancesPere, (Entree, uint32_t, ACours), (Entree, bool, AAncrer)),
    (TypeRefus, ModifierPonderationCours, (Entree, uint32_t, ACours), (Const, TypeDomaineHebdomadaire, ADomaine),
        (Entree, uint32_t, APonderation)),
    (TypeRefus, ModifierAlternanceCours, (Entree, uint32_t, ACours), (Const, TypeDomaineHebdomadaire, ADomaine),
        (Entree, uint32_t, AAlternance)),
    (TypeRefus, ModifierCoEnseignementCours, (Entree, uint32_t, ACours), (Const, TypeDomaineHebdomadaire, ADomaine),
        (Entree, bool, AValeur)),
    (TypeRefus, ModifierModeRepartitionReelCours, (Entree, uint32_t, ACours), (Entree, TypeModeRepartition, AMode)),
    (TypeRefus, ModifierMatiereCours, (Entree, uint32_t, ACours), (Entree, uint32_t, AMatiere),
        (Entree, TypeModaliteDElection, AModaliteDElection)),
    (TypeRefus, ModifierVerrouCours, (Entree, uint32_t, ACours), (Entree, TypeVerrou, AVerrou)),
    (TypeRefus, ModifierVerrouSurDomaineCours, (Entree, uint32_t, ACours), (Const, TypeDomaineHebdomadaire, ADomaine),
        (Entree, TypeVerrou, AVerrou)),
    (TypeRefus, SetVerrouJauneCours, (Entree, uint32_t, ACours), (Entree, bool, AVal)),
    (TypeRefus, ModifierRaisonEchecCours, (Entree, uint32_t, ACours), (Entree, TypeRaisonEchec, ARaison)),
    (TypeRefus, ModifierFractionnabiliteCours, (Entree, uint32_t, ACours), (Entree, bool, AFractionnable)),
    (void, MajDomainesTousCoursSurModificationPeriode, (Entree, uint32_t, ANumeroCalendrier),
        (Const, TypeDomaine, AAncienDomaine1), (Const, TypeDomaine, ANouveauDomaine1),
        (Const, TypeDomaine, AAncienDomaine2), (Const, TypeDomaine, ANouveauDomaine2),
        (Entree, bool, AForcerSuppressionSubstituts)),
    (void, MajAlternancesCoursDuCalendrier, (Const, TypeDomaine, ADomaine), (Entree, uint32_t, ACalendrier),
        (Entree, bool, AForcer)),
    (TypeRefusMultiple, RemplacerCalendrier, (Entree, uint32_t, ACalendrierInitial),
        (Entree, uint32_t, ACalendrierRemplacant)),
    (TypeRefusMultiple, CoursFilsEnSimples, (Const, std::span<const uint32_t>, AListeCoursPeres),
        (Sortie, TCardinalDynArray, ACoursSimplesFinaux)),
    (TypeRefusMultiple, CoursPeresEnSimples, (Const, std::span<const uint32_t>, AListeCoursPeres),
        (Entree, bool, AAutoriserDepose)),
    (TypeRefus, CoursPereEnSimple, (Entree, uint32_t, ACoursPere), (Entree, bool, AAutoriserDepose)),
    (TCardinalDynArray, DupliquerPermuter, (Entree, uint32_t, ACours), (Const, TypeDomaineHebdomadaire, ADomaine)),
    (TypeRefus, Fractionner, (Entree, uint32_t, ACours), (Const, TypeDomaineHebdomadaire, ADomaine),
        (Sortie, uint32_t, ANumeroCree)),
    (void, FractionnerSurDomaine, (Entree, uint32_t, ACours), (Const, TypeDomaineHebdomadaire, ADomaine),
        (Sortie, TypeRefus, ARefus), (Sortie, uint32_t, ANumeroCree)),
    (void, FractionnerCoursDuTableau, (Const, std::span<const uint32_t>, ATableauCours),
        (Entree, uint32_t, ANumeroPeriodeFraction)),
    (void, VerrouillerCompactage),
    (void, DeverrouillerCompactageCours, (Const, std::span<const uint32_t>, ACours)),
    (void, DeverrouillerCompactage),
    (void, RecompacterCours, (Const, std::span<const uint32_t>, ACours)),
    (void, RecompacterTousCours),
    (void, DesactiverRecompactageCoursNumero, (Entree, uint32_t, ANumeroCours)),
    (bool, ForcerCompactageCours, (Entree, uint32_t, ACours1), (Entree, uint32_t, ACours2)),
    (void, Placer, (Entree, uint32_t, ACours), (Entree, uint32_t, APlace), (Entree, TypeGenrePeriode, AQuinzaine),
        (Entree, uint32_t, ADuree), (Const, TypeDomaine, ADomaine), (Entree, TypeOptionsPlacementCours, AOptions),
        (Var, TypeResultatPlacement, AResultat)),
    (void, PlacerSurEmplacement, (Entree, uint32_t, ACours), (Const, TypePlaceEtDuree, AEmplacement),
        (Entree, TypeOptionsPlacementCours, AOptions), (Var, TypeResultatPlacement, AResultat)),
    (void, PoserFils, (Entree, uint32_t, ACoursFils), (Entree, uint32_t, APlaceRelative),
        (Entree, TypeGenrePeriode, AQuinzaine), (Entree, uint32_t, ADuree), (Entree, TypeOptionsPlacementCours, AOptions),
        (Var, TypeResultatPlacement, AResultat)),
    (TypeRefusMultiple, Deposer, (Const, std::span<const uint32_t>, AListeCours), (Const, TypeDomaine, ADomaine),
        (Entree, TypeOptionsDeposeCours, AOptions)),
    (TypeRefus, DeposerCours, (Entree, uint32_t, ACours), (Const, TypeDomaine, ADomaine),
        (Entree, TypeOptionsDeposeCours, AOptions)),
    (TypeRefusMultiple, ModifierDomaine, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaine, ADomainePotentielAjoute), (Const, TypeDomaine, ADomainePotentielEnleve),
        (Entree, uint32_t, ACalendrier), (Entree, bool, APourFractionnementSansDepose),
        (Entree, bool, AAutoriserReductionVerrouilles)),
    (TypeRefus, ModifierDomaineCours, (Entree, uint32_t, ACours), (Const, TypeDomaine, ADomainePotentielAjoute),
        (Const, TypeDomaine, ADomainePotentielEnleve), (Entree, uint32_t, ACalendrier),
        (Entree, bool, APourFractionnementSansDepose), (Entree, bool, AAutoriserReductionVerrouilles)),
    (void, ActiverViolations, (Entree, TypeOptionViolation, AAction)),
    (void, MettreAJourViolations, (Const, std::span<const uint32_t>, ACours), (Const, TypeDomaine, ADomaineModifie),
        (Entree, uint32_t, AAnciennePlaceVraie)),
    (TypeRefusMultiple, ModifierRessources, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeGenreRessource, AGenreRessources), (Const, TCardinalDynArray, ARessourcesRemplacees),
        (Const, TCardinalDynArray, ARessourcesRemplacantes), (Const, TypeDomaineHebdomadaire, ADomaine),
        (Entree, TypeOptionsModifRessource, AOptions)),
    (TypeRefus, ModifierRessourceCours, (Entree, uint32_t, ACours), (Entree, TypeGenreRessource, AGenreRessources),
        (Entree, uint32_t, ARessourceRemplacee), (Entree, uint32_t, ARessourceRemplacante),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, TypeOptionsModifRessource, AOptions)),
    (void, AppliquerSubstitutionRessources, (Entree, TSubstitutionRessources*, ASubst)),
    (TypeRefus, SetDomaineRelationCoursRessource, (Entree, uint32_t, ARelation),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, TypeGenreRessource, AGenreRessourcesRemplacantes),
        (Const, std::span<const uint32_t>, ANumerosRessourcesRemplacantes), (Entree, TypeOptionsModifRessource, AOptions)),
    (void, ModifierMatiereProfDansCours, (Entree, uint32_t, ACours), (Entree, uint32_t, AProf),
        (Entree, uint32_t, AMatiere)),
    (void, ModifierSemaineDansDomaineAppel, (Entree, uint32_t, ANumeroCours), (Entree, int32_t, ASemaine),
        (Entree, bool, ASaisieProfesseur)),
    (TypeRefus, DifferencierGaev, (Entree, uint32_t, ANoCours), (Entree, uint32_t, ANoGroupeRemplace),
        (Var, uint32_t, ANoGroupeRemplacant), (Const, String, ANouveauNom), (Const, TypeDomaine, ADomaine),
        (Entree, bool, AGroupeCreeDansTLX)),
    (void, FairePlacePourSubstitut, (Entree, uint32_t, ACours), (Const, TypePlaceEtDuree, AEmplacement),
        (Const, TypeDomaine, ADomaine), (Entree, uint32_t, AOptions), (Var, TypeResultatPlacement, AResultat)))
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
// What names a town, counted before it is deleted: pupils and imported pupils born there, stored
// addresses, pupils' and guardians' addresses, teachers, staff and inspectors, establishments.
// The result is whether the town may go (always, for towns).
TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteVille, "{E33DDAB6-B04F-493B-AEC5-C64233D44A81}", 1,
    (bool, CompterReferencesVille, (Entree, uint32_t, ANumeroVille), (Sortie, int32_t, ANombreElevesNes),
        (Sortie, int32_t, ANombreElevesGEPNes), (Sortie, int32_t, ANombreCoordonneesMemoire),
        (Sortie, int32_t, ANombreElevesDomicilies), (Sortie, int32_t, ANombreResponsablesDomicilies),
        (Sortie, int32_t, ANombreProfesseurs), (Sortie, int32_t, ANombrePersonnels),
        (Sortie, int32_t, ANombreInspecteurs), (Sortie, int32_t, ANombreEtablissements)))
TLX_GETTER_SERVICE(IntegriteVille)
