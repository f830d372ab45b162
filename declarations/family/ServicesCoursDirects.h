#pragma once
// The direct course services, reached by GUID without a getter: course creation, duplication,
// changes and deletion, cancellations and course corrections made as they are asked, without the
// course engine's checks.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "declarations/ServiceBrv.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/CollectionDe.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <span>

// How courses are duplicated: split (and unplaced), created on the model (its children accepted,
// without its rooms), or duplicated as simple courses.
enum TypeModeDuplicationCours : uint8_t {
    dupFractionnement,
    dupFractionnementAvecDepose,
    dupCreerSurModele,
    dupCreerSurModeleAccepterFils,
    dupCreerSurModeleSansLesSalles,
    dupDupliquerEnSimple
};
TLX_ENUM(TypeModeDuplicationCours, dupFractionnement, dupFractionnementAvecDepose, dupCreerSurModele,
         dupCreerSurModeleAccepterFils, dupCreerSurModeleSansLesSalles, dupDupliquerEnSimple)

// The options of a deletion of courses, one byte (option i at bit i).
enum TypeOptionSuppressionCours : uint8_t {
    cAutoriserSuppressionVerrouilles,
    cSupprimerAussiSurDomaineCloture,
    cSansMajOccupation,
    cRaiseSiErreur
};
TLX_ENUM(TypeOptionSuppressionCours, cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture,
         cSansMajOccupation, cRaiseSiErreur)
using TypeOptionsSuppressionCours = TSet<TypeOptionSuppressionCours>;
static_assert(sizeof(TypeOptionsSuppressionCours) == 1);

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

TLX_SERVICE(IServiceCoursDirect, "{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}",
    (TCardinalDynArray, CreerCoursSimples, (Entree, int32_t, ANombreCours),
        (Entree, TypeGenrePeriode, AQuinzainesPotentielles),
        (Const, TypeDomaineHebdomadaire, ADomainePotentiel), (Entree, uint32_t, ADuree),
        (Entree, uint32_t, AMatiere), (Const, std::span<const uint32_t>, ANumerosRessources),
        (Entree, TypeGenreRessource, AGenreRessources), (Entree, uint32_t, ACalendrier),
        (Entree, bool, AAutoriserCreationVide), (Entree, uint32_t, AIdentifiantCours)),
    (TypeRefusMultiple, Supprimer, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeOptionsSuppressionCours, AOptions)),
    (TCardinalDynArray, Dupliquer, (Const, std::span<const uint32_t>, AListeCoursModeles),
        (Entree, uint32_t, ACoursPereDuplicata), (Const, TypeDomaineHebdomadaire, ADomainePotentielDuplicata),
        (Entree, uint32_t, ADuree), (Entree, TypeModeDuplicationCours, AMode)),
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
        (Const, std::span<const uint32_t>, ADurees), (Entree, uint32_t, AModalite),
        (Const, String, ANomGroupeGEP)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroCours), (Const, TypeCours, AModele)),
    (TypeRefusMultiple, ModifierCoEnseignement, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, bool, AValeur)),
    (TypeRefusMultiple, ModifierAvecInterClasse, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, bool, AValeur)),
    (TypeRefusMultiple, ModifierSite, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, uint32_t, ASite)),
    (TypeRefusMultiple, ModifierPonderation, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, uint32_t, APonderation)),
    (TypeRefusMultiple, ModifierAlternance, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, uint32_t, AAlternance)),
    (TypeRefusMultiple, ModifierModalite, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, uint32_t, AModalite)),
    (TypeRefusMultiple, ModifierLibelle, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, uint32_t, ALibelle)),
    (TypeRefusMultiple, ModifierStatutExportationSTS, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeStatutExportationSTSWEB, AValeur), (Const, TypeDomaineHebdomadaire, ADomaine)),
    (TypeRefusMultiple, ModifierChoixSemaine, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeChoixSemaine, AValeur), (Const, TypeDomaineHebdomadaire, ADomaine)),
    (TypeRefusMultiple, ModifierModeRepartitionReel, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeModeRepartition, AMode)),
    (TypeRefusMultiple, ModifierStatutExportationVarenta, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeStatusExportationVarenta, AStatutExport)),
    (TypeRefusMultiple, ModifierImpressionMonoBloc, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeImpsMonoBloc, AMode)),
    (TypeRefusMultiple, ModifierImpressionSeancesProfs, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeImpSeancesProfs, AMode)),
    (TypeRefusMultiple, ModifierCalendrier, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, uint32_t, ACalendrier)),
    (TypeRefusMultiple, ModifierMatiere, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, uint32_t, AMatiere), (Entree, TypeModaliteDElection, AModaliteDElection)),
    (void, ModifierSemaineDansDomaineAppel, (Entree, uint32_t, ANumeroCours), (Entree, int32_t, ASemaine),
        (Entree, bool, ASaisieProfesseur)),
    (TypeRefusMultiple, ModifierVerrou, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeVerrou, AVerrou)),
    (TypeRefusMultiple, ModifierVerrouSurDomaine, (Const, std::span<const uint32_t>, AListeCours),
        (Const, TypeDomaineHebdomadaire, ADomaine), (Entree, TypeVerrou, AVerrou)),
    (TypeRefusMultiple, SetVerrouJaune, (Const, std::span<const uint32_t>, AListeCours), (Entree, bool, AVal)),
    (TypeRefusMultiple, ModifierRaisonEchec, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, TypeRaisonEchec, ARaison)),
    (TypeRefusMultiple, ModifierFractionnabilite, (Const, std::span<const uint32_t>, AListeCours),
        (Entree, bool, AFractionnable)),
    (TypeRefusMultiple, AncrerSeancesPere, (Entree, uint32_t, ACours), (Entree, bool, AAncrer)),
    (void, MajDomainesTousCoursSurModificationPeriode, (Entree, uint32_t, ANumeroCalendrier),
        (Const, TypeDomaine, AAncienDomaine1), (Const, TypeDomaine, ANouveauDomaine1),
        (Const, TypeDomaine, AAncienDomaine2), (Const, TypeDomaine, ANouveauDomaine2),
        (Entree, bool, AForcerSuppressionSubstituts)),
    (TypeRefusMultiple, RemplacerCalendrier, (Entree, uint32_t, ACalendrierInitial),
        (Entree, uint32_t, ACalendrierRemplacant)),
    (TypeRefusMultiple, CoursFilsEnSimples, (Const, std::span<const uint32_t>, AListeCoursPeres),
        (Sortie, TCardinalDynArray, ACoursSimplesFinaux)),
    (TypeRefusMultiple, CoursPeresEnSimples, (Const, std::span<const uint32_t>, AListeCoursPeres),
        (Entree, bool, AAutoriserDepose)),
    (TCardinalDynArray, DupliquerPermuter, (Entree, uint32_t, ACours),
        (Const, TypeDomaineHebdomadaire, ADomaine)),
    (TypeRefus, Fractionner, (Entree, uint32_t, ACours), (Const, TypeDomaineHebdomadaire, ADomaine),
        (Sortie, uint32_t, ANumeroCree)),
    (void, FractionnerCoursDuTableau, (Const, std::span<const uint32_t>, ATableauCours),
        (Entree, uint32_t, ANumeroPeriodeFraction)),
    (void, VerrouillerCompactage, (Entree, int32_t, ASens), (Const, std::span<const uint32_t>, ACours),
        (Entree, uint32_t, AIdentifiantConnexionVuDuServeur)),
    (void, DesactiverRecompactageCoursNumero, (Entree, uint32_t, ANumeroCours)),
    (bool, ForcerCompactageCours, (Entree, uint32_t, ACours1), (Entree, uint32_t, ACours2)))
