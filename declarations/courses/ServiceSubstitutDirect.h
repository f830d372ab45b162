#pragma once
// The direct substitute service: the substitute courses written on the tables (created, placed,
// given room, losing weeks, compacted, swapped), the cancellations with their automatic
// substitutes and their lifting. Clients reach it through its proxy; the substitute service and
// other server code in process through its getter. The notifier tells the connected clients
// that a substitute is about to be deleted because another course takes its place.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/ListeNumerosEtDomaines.h"
#include "data/valuetypes/OutilRemplacement.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "declarations/ServiceBrv.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"

#include <span>

TLX_SERVICE(IServiceSubstitutDirect, "{489A7991-1228-4542-A0DE-0C84046A8E97}",
    (void, CreerSubstitutPlace, (Entree, uint32_t, ANoCoursNormal), (Const, TypeDomaine, ADomaineAnnule),
        (Const, TypeDomaine, ADomaineSubstitue), (Entree, uint32_t, APlace), (Entree, uint32_t, ADuree),
        (Entree, bool, AForcer), (Sortie, uint32_t, ANoSubstitutCree), (Entree, bool, APourPermanence),
        (Entree, bool, AEnleverRessourcesGenantes)),
    (void, FairePlaceSubstitut, (Entree, uint32_t, ANumeroSubstitut), (Const, TypeDomaine, ADomaine),
        (Entree, uint32_t, APlace), (Entree, uint32_t, ADuree), (Entree, bool, AForcer),
        (Entree, uint32_t, ACousinGenantNormal), (Const, TypeDomaine, ADomaineGenantNormal),
        (Entree, bool, APourCoursBidon)),
    (void, FairePlaceRessource, (Entree, TypeGenreRessource, AGenre), (Entree, uint32_t, ANoRessource),
        (Const, TypeDomaine, ADomaine), (Entree, uint32_t, APlace), (Entree, uint32_t, ADuree),
        (Entree, uint32_t, ANoCoursGenantNormal), (Entree, bool, AForcer)),
    (void, AnnulerCours, (Entree, uint32_t, ANoCoursInitial), (Const, TypeDomaine, ADomaine),
        (Entree, TypeCauseAnnulationCours, AGenreCauseAnnulation), (Entree, uint32_t, ANumeroCauseAnnulation),
        (Const, TypeOptionsAnnulationCours, AOptions), (Var, TypeDomaine, ADomaineAnnule),
        (Sortie, TCardinalDynArray, ASubstitutsCrees)),
    (void, ModifierMatiereSubstitut, (Entree, uint32_t, ANoCoursModele), (Entree, uint32_t, AMatiere),
        (Entree, uint32_t, APourProf), (Const, TypeDomaine, ADomaine), (Sortie, uint32_t, ACoursResultat)),
    (void, ModifierDomaineSubstitut, (Entree, uint32_t, ANoSubstitut), (Const, TypeDomaine, ADomaine)),
    (void, PermanenceSubstitut, (Entree, uint32_t, ANoSubstitut), (Const, TypeDomaine, ADomaine),
        (Entree, bool, ADomaineAAjouter)),
    (void, ModifierPonderationSubstitut, (Entree, uint32_t, ANoSubstitut), (Entree, uint32_t, APonderation),
        (Const, TypeDomaine, ADomaine)),
    (TCardinalDynArray, DeplacerCoursSolidairement, (Const, std::span<const uint32_t>, AListeCours),
        (Const, std::span<const uint32_t>, ACoursPotentiellementAnnules), (Const, TypeDomaine, ADomaineRemplace),
        (Const, TypeDomaine, ADomaineRemplacant), (Entree, int32_t, ADeltaPlace),
        (Entree, bool, AGarderPotentielsAnnules), (Entree, bool, AForcer)),
    (void, TransfererAmenagementsCours, (Entree, uint32_t, ADepuisCours), (Entree, uint32_t, AVersCours),
        (Const, TypeDomaine, ADomaine)),
    (void, VerrouillerMajAnnulationsPourFairePlace),
    (void, DeverrouillerMajAnnulationsPourFairePlace),
    (void, MettreAJourAnnulationsPourFairePlace, (Const, TypeDomaine, ADomaine)),
    (ComPtr<IResultat>, AnnulerOuSupprimer, (Const, std::span<const uint32_t>, ANumerosCours),
        (Const, TypeDomaine, ADomaine), (Entree, TypeCauseAnnulationCours, AGenreCauseAnnulation),
        (Entree, uint32_t, ANumeroCauseAnnulation), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, DesannulerListeCours, (Const, std::span<const uint32_t>, ANumerosCours),
        (Const, TypeDomaine, ADomaine), (Entree, TypeCauseAnnulationCours, AGenreCauseAnnulation),
        (Entree, uint32_t, ANumeroCauseAnnulation), (Entree, TypeOptionOperationTableau, AOption)),
    (uint32_t, PoserModeleSubstitutTmp, (Const, TypeModeleSubstitutTmp, AModeleSubstitut),
        (Const, TypeRecModelesRCRTmp, AModeleRCRs), (Const, TypeRecModelePrecisionsDroitsTmp, APrecisionsDroitPour),
        (Var, uint32_t, ANoCoursRef), (Entree, uint32_t, APlace), (Const, TypeDomaine, ADomaineRemplace),
        (Entree, bool, AAutoriserEnleverDerniereRessource), (Entree, bool, AForcer)),
    (void, CompacterTousSubstituts),
    (void, CompacterSubstitut, (Entree, uint32_t, ANoSubstitut)),
    (bool, DesannulerCours, (Entree, uint32_t, ANoCoursInitial), (Const, TypeDomaine, ADomaine),
        (Entree, TypeCauseAnnulationCours, AGenreCauseAnnulation), (Entree, uint32_t, ANumeroCauseAnnulation),
        (Entree, bool, ASupprimerSubstitutsStandardSiAbsence)),
    (uint32_t, ModifierRessourceSubstitut, (Entree, uint32_t, ANoCoursModele),
        (Entree, TypeGenreRessource, AGenreRessource), (Entree, uint32_t, ANumeroRessourceRemplacee),
        (Entree, uint32_t, ANumeroRessourceRemplacante), (Entree, bool, ARemplacerSalles),
        (Entree, uint32_t, ANoSalleRemplacante), (Const, TypeDomaine, ADomaineRemplace),
        (Const, TypeDomaine, ADomaineRemplacant), (Entree, uint32_t, APlace), (Entree, uint32_t, ADuree),
        (Entree, bool, AForcer), (Const, TypeOptionsModificationRessourceCours, AOptions)),
    (uint32_t, TransfererElevesVersCours, (Entree, uint32_t, ANoSource), (Entree, uint32_t, ANoCible),
        (Const, TypeDomaine, ADomaineSource), (Const, TypeDomaine, ADomaineCible), (Entree, bool, ARemplacerSalles),
        (Entree, uint32_t, ANoSalleRemplacante), (Entree, bool, AForcer)),
    (TypeDomaine, EnleverDomaineSubstitut, (Entree, uint32_t, ANoSubstitut), (Const, TypeDomaine, ADomaine),
        (Entree, uint32_t, ADeposePar), (Entree, bool, AForcerVerrou)),
    (void, FairePlaceTousSubstituts, (Const, TypeDomaine, ADomaine)),
    (void, SupprimerCoursDeSubstitutionEtAnnulations, (Const, TypeNumerosEtDomaines, ACoursEtDomaines),
        (Const, TypeNumerosEtDomaines, AAnnulationsEtDomaines)),
    (void, TransformerCoursDeSubstitutionEnExceptionnels, (Const, TypeNumerosEtDomaines, ACoursEtDomaines)),
    (uint32_t, RemplacerRessource, (Entree, uint32_t, ANoCours), (Entree, TypeGenreRessource, AGenreRessource),
        (Entree, uint32_t, ANoRemplace), (Entree, TypeGenreAnnulationRemplacementProfesseur, ATypeAnnulation),
        (Entree, uint32_t, ANoRemplacant), (Entree, uint32_t, ANoAbsence), (Const, TypeDomaine, ADomaineInitial),
        (Const, TypePlaceEtDuree, AZonePossible), (Entree, TypeOptionForcageRemplacement, AOptionForcage)),
    (void, SupprimerAmenagementsALaSemaine, (Entree, uint32_t, ANumeroCours),
        (Entree, bool, AConserverLesAnnulations), (Entree, bool, AConserverLesMemos),
        (Entree, bool, AConserverAnnulationsPourFairePlace), (Const, TypeDomaine, ADomaineConcerne)),
    (void, PermuterSubstituts, (Entree, uint32_t, ANumeroSource), (Entree, uint32_t, ANumeroCible),
        (Entree, bool, ASourceSansSalles), (Entree, bool, ACibleSansSalles),
        (Const, TypeDomaine, ADomainePermutation), (Sortie, uint32_t, ARemplacantSource),
        (Sortie, uint32_t, ARemplacantCible)))
TLX_GETTER_SERVICE(SubstitutDirect)

TLX_SERVICE(INotifieurCSSubstitut, "{D1A68AE3-4A01-41D5-ABE9-E5C08F09BF53}",
    (void, AvantSuppressionSubstitutPar, (Entree, uint32_t, ANumeroSubstitut), (Entree, uint32_t, ADeposePar)))
