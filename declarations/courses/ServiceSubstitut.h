#pragma once
// The substitute service: cancellations, substitute courses and their placement, called by the
// other services of the base in the server's process and never through an invocation order. Its
// operations are declared in their original order; one is overloaded (EvaluerSubstitut), and the
// inactive diagnostics of its evaluations are never sent.

#include "data/settings/Type_Diagnostic.h"
#include "data/settings/TypesGrille.h"
#include "data/valuetypes/AssociationsCardinal.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/OutilRemplacement.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "declarations/ServiceBrv.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/Associations.h"
#include "foundation/rtl/Set.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/common/TableauIndices.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"

#include <span>

// How hard a replacement may push what is in its way.
enum TypeOptionForcageRemplacement : uint8_t {
    cRemplacerSansForcer,
    cRemplacerJusteForcerRemplacantsDeRemplacants,
    cRemplacerForcerSansTrouer,
    cRemplacerForcerEtTrouer
};
TLX_ENUM(TypeOptionForcageRemplacement, cRemplacerSansForcer, cRemplacerJusteForcerRemplacantsDeRemplacants,
         cRemplacerForcerSansTrouer, cRemplacerForcerEtTrouer)

enum TypeOptionAnnulationCours : uint8_t {
    cCreerSubstitutsAutomatiquesSiAbsence,
    cInterdireAnnulationSousJoursFeries,
    cAutoriserAnnulerCoursPere,
    cForcerSemainesVerrouillees
};
TLX_ENUM(TypeOptionAnnulationCours, cCreerSubstitutsAutomatiquesSiAbsence, cInterdireAnnulationSousJoursFeries,
         cAutoriserAnnulerCoursPere, cForcerSemainesVerrouillees)
using TypeOptionsAnnulationCours = TSet<TypeOptionAnnulationCours>;

enum TypeOptionModificationRessourceCours : uint8_t {
    cConserverPrecisionDroit,
    cSansGererComposantesSubstitut,
    cAutoriserEnleverDerniereRessource
};
TLX_ENUM(TypeOptionModificationRessourceCours, cConserverPrecisionDroit, cSansGererComposantesSubstitut,
         cAutoriserEnleverDerniereRessource)
using TypeOptionsModificationRessourceCours = TSet<TypeOptionModificationRessourceCours>;

// What becomes of the course of a replaced teacher.
enum TypeGenreAnnulationRemplacementProfesseur : uint8_t {
    GARPAucune,
    GARPAnnulerCours,
    GARPSubstitutAutomatique,
    GARPPermanence
};
TLX_ENUM(TypeGenreAnnulationRemplacementProfesseur, GARPAucune, GARPAnnulerCours, GARPSubstitutAutomatique,
         GARPPermanence)

// One set of resource numbers per kind of resource.
using TypeEnsemblesRessources = TypeTableauDeRessources;

TLX_SERVICE_EN_PROCESSUS(IServiceSubstitut, "{08AD1C55-5D97-4757-8F5C-C6963A5D0C78}", 45,
    (void, MettreAJourAnnulationsPourFairePlace, (Const, TypeDomaine, ADomaine)),
    (void, FairePlaceTousSubstituts, (Const, TypeDomaine, ADomaine)),
    (void, VerrouillerMajAnnulationsPourFairePlace),
    (void, DeverrouillerMajAnnulationsPourFairePlace),
    (void, AnnulerCours, (Entree, uint32_t, ACoursInitial), (Const, TypeDomaine, ADomaine),
        (Entree, TypeCauseAnnulationCours, AGenreCauseAnnulation), (Entree, uint32_t, ANumeroCauseAnnulation),
        (Const, TypeOptionsAnnulationCours, AOptions)),
    (bool, DesannulerCours, (Entree, uint32_t, ACoursInitial), (Const, TypeDomaine, ADomaine),
        (Entree, TypeCauseAnnulationCours, AGenreCauseAnnulation), (Entree, uint32_t, ANumeroCauseAnnulation),
        (Entree, bool, ASupprimerSubstitutsStandardSiAbsence)),
    (ComPtr<IResultat>, AnnulerOuSupprimer, (Const, std::span<const uint32_t>, ANumerosCours),
        (Const, TypeDomaine, ADomaine), (Entree, TypeCauseAnnulationCours, AGenreCauseAnnulation),
        (Entree, uint32_t, ANumeroCauseAnnulation), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, DesannulerListeCours, (Const, std::span<const uint32_t>, ANumerosCours),
        (Const, TypeDomaine, ADomaine), (Entree, TypeCauseAnnulationCours, AGenreCauseAnnulation),
        (Entree, uint32_t, ANumeroCauseAnnulation), (Entree, TypeOptionOperationTableau, AOption)),
    (uint32_t, CreerSubstitutPlace, (Entree, uint32_t, ACoursNormal), (Const, TypeDomaine, ADomaineAnnule),
        (Const, TypeDomaine, ADomaineSubstitue), (Entree, uint32_t, APlace), (Entree, uint32_t, ADuree),
        (Entree, bool, AForcer), (Entree, bool, APourPermanence), (Entree, bool, AEnleverRessourcesGenantes)),
    (uint32_t, CreerSubstitutTmp, (Entree, uint32_t, ACoursModele), (Const, TypeDomaine, ADomaineModele),
        (Const, TypeDomaine, ADomainePotentiel), (Entree, uint32_t, ADuree)),
    (uint32_t, CreerSubstitutTmpAvecDroitSuppression, (Entree, uint32_t, ACoursModele),
        (Const, TypeDomaine, ADomaineModele), (Const, TypeDomaine, ADomainePotentiel),
        (Entree, uint32_t, ADuree), (Const, TypePrecisionDroitPour, ADroitPour)),
    (void, LibererSubstitutTmp, (Entree, uint32_t, ASubstitut)),
    (uint32_t, PlacerSubstitut, (Entree, uint32_t, ACoursModele), (Const, TypeDomaine, ADomaineRemplace),
        (Const, TypeDomaine, ADomaineRemplacant), (Entree, uint32_t, APlace), (Entree, uint32_t, ADuree),
        (Entree, bool, AForcer)),
    (void, PermuterSubstituts, (Entree, uint32_t, ANumeroSource), (Entree, uint32_t, ANumeroCible),
        (Entree, bool, ASourceSansSalles), (Entree, bool, ACibleSansSalles),
        (Const, TypeDomaine, ADomainePermutation), (Sortie, uint32_t, ARemplacantSource),
        (Sortie, uint32_t, ARemplacantCible)),
    (uint32_t, ModifierRessourceSubstitut, (Entree, uint32_t, ACoursModele),
        (Entree, TypeGenreRessource, AGenreRessource), (Entree, uint32_t, ANumeroRessourceRemplacee),
        (Entree, uint32_t, ANumeroRessourceRemplacante), (Entree, uint32_t, ASalleRemplacante),
        (Const, TypeDomaine, ADomaineRemplace), (Const, TypeDomaine, ADomaineRemplacant),
        (Entree, uint32_t, APlace), (Entree, uint32_t, ADuree), (Entree, bool, AForcer),
        (Const, TypeOptionsModificationRessourceCours, AOptions)),
    (uint32_t, ModifierMatiere, (Entree, uint32_t, ACoursModele), (Entree, uint32_t, AMatiere),
        (Entree, uint32_t, APourProf), (Const, TypeDomaine, ADomaine)),
    (void, FairePlaceRessource, (Entree, TypeGenreRessource, AGenre), (Entree, uint32_t, ARessource),
        (Const, TypeDomaine, ADomaine), (Entree, uint32_t, APlace), (Entree, uint32_t, ADuree),
        (Entree, uint32_t, ACoursGenantNormal), (Entree, bool, AForcer)),
    (bool, SubstitutTmpEstPlacable, (Entree, uint32_t, ASubstitut), (Entree, uint32_t, APlace),
        (Entree, uint32_t, ACoursGenantAccepte), (Const, TypeDomaine, ADomaineOuCoursGenantAccepte)),
    (uint32_t, CreerSubstitutComplementaire, (Entree, uint32_t, ACoursInitial), (Entree, uint32_t, ASemaine),
        (Entree, bool, AForcer)),
    (uint32_t, PoserSubstitutTmp, (Entree, uint32_t, ANumeroSubstitut), (Var, uint32_t, ANoCoursRef),
        (Const, TypeDomaine, ADomaineRemplace), (Entree, uint32_t, APlace),
        (Entree, bool, AAutoriserEnleverDerniereRessource), (Entree, bool, AForcer)),
    (bool, EnleverDomaineSubstitut, (Entree, uint32_t, ASubstitut), (Const, TypeDomaine, ADomaine),
        (Entree, uint32_t, ADeposePar)),
    (void, EnleverDomaineSubstitutMemeVerrouille, (Entree, uint32_t, ASubstitut), (Const, TypeDomaine, ADomaine),
        (Entree, uint32_t, ADeposePar)),
    (void, EvaluerSubstitut, (Const, uint32_t, ANumeroCours), (Entree, TypeModeEvaluationCours, AModeEvaluation),
        (Entree, bool, AAvecDiagnostic), (NonTransmis, TypeDiagnostics, ADiagnosticsInactifs),
        (Entree, uint32_t, ADureeEvaluee), (Const, TypeDomaine, ADomaineSubstitution),
        (Const, TypeDomaine, ADomaineEvaluation)),
    (void, EvaluerSubstitut, (Const, uint32_t, ANumeroCours), (Entree, TypeModeEvaluationCours, AModeEvaluation),
        (Entree, bool, AAvecDiagnostic), (NonTransmis, TypeDiagnostics, ADiagnosticsInactifs),
        (Entree, uint32_t, ADureeEvaluee), (Const, TypeDomaine, ADomaine)),
    (TCardinalDynArray, RemplacantsSurPlacePourCours, (Entree, uint32_t, ANoCoursInitial),
        (Const, TypeDomaine, ADomaine)),
    (void, AjouterRemplacantsPourCours, (Entree, uint32_t, ACoursNormal), (Const, TypeDomaine, ADomaine),
        (Entree, TypeDeterminationRemplacement, ADeterminationRemplacement),
        (Entree, TMultiAssociationCardinalCardinal*, ASubstitutsParRemplacant),
        (Entree, TTableauIndices*, AListeRemplacants), (Entree, TTableauIndices*, AListeMatieres)),
    (uint32_t, GetMatierePourSubstitut, (Entree, uint32_t, AProf), (Entree, uint32_t, ASubstitut)),
    (uint32_t, MettreEnPermanence, (Entree, uint32_t, ACours), (Const, TypeDomaine, ADomaine),
        (Entree, uint32_t, APlace), (Entree, uint32_t, ADuree)),
    (void, EnleverPermanence, (Entree, uint32_t, ASubstitut), (Const, TypeDomaine, ADomaine)),
    (void, MettreSubstitutEnPermanence, (Entree, uint32_t, ASubstitut), (Const, TypeDomaine, ADomaine)),
    (void, ModifierPonderationSubstitut, (Entree, uint32_t, ASubstitut), (Entree, uint32_t, APonderation),
        (Const, TypeDomaine, ADomaine)),
    (void, SupprimerAmenagementsALaSemaine, (Entree, uint32_t, ANumeroCours),
        (Entree, bool, AConserverLesAnnulations), (Entree, bool, AConserverLesMemos),
        (Entree, bool, AConserverAnnulationsPourFairePlace), (Const, TypeDomaine, ADomaineConcerne)),
    (uint32_t, TransfererElevesVersCours, (Entree, uint32_t, ACoursSource), (Entree, uint32_t, ACoursCible),
        (Const, TypeDomaine, ADomaineSource), (Const, TypeDomaine, ADomaineCible),
        (Entree, uint32_t, ASalleRemplacante), (Entree, bool, AForcer)),
    (TypeTableauRemplissage, GetRemplissageServices, (Const, TypeDomaine, ADomaine)),
    (void, TransfererRelationsCoursRessource, (Entree, uint32_t, ANoSource), (Entree, uint32_t, ANoCible),
        (Const, TypeDomaine, ADomaineDepart), (Const, TypeDomaine, ADomaineCible),
        (Entree, bool, ACibleEstLocalTmp)),
    (void, TransfererRelationsCoursRessourceSauf, (Entree, uint32_t, ANoSource), (Entree, uint32_t, ANoCible),
        (Const, TypeDomaine, ADomaineDepart), (Const, TypeDomaine, ADomaineCible),
        (Const, TypeEnsemblesRessources, ASaufRessources), (Entree, bool, ACibleEstLocalTmp)),
    (TCardinalDynArray, DeplacerCoursSolidairement, (Const, std::span<const uint32_t>, AListeCours),
        (Const, std::span<const uint32_t>, ACoursPotentiellementAnnules), (Const, TypeDomaine, ADomaineRemplace),
        (Const, TypeDomaine, ADomaineRemplacant), (Entree, int32_t, ADeltaPlace),
        (Entree, bool, AGarderPotentielsAnnules), (Entree, bool, AForcer)),
    (TCardinalDynArray, DeplacerCoursSolidairementSurJour, (Const, std::span<const uint32_t>, AListeCours),
        (Const, std::span<const uint32_t>, ACoursPotentiellementAnnules), (Const, TypeDomaine, ADomaineRemplace),
        (Const, TypeDomaine, ADomaineRemplacant), (Entree, int32_t, AJourCible),
        (Entree, bool, AGarderPotentielsAnnules), (Entree, bool, AForcer)),
    (TCardinalDynArray, DeplacerCoursSolidairementSurJourAHeure, (Const, std::span<const uint32_t>, AListeCours),
        (Const, std::span<const uint32_t>, ACoursPotentiellementAnnules), (Const, TypeDomaine, ADomaineRemplace),
        (Const, TypeDomaine, ADomaineRemplacant), (Entree, int32_t, AJourCible),
        (Entree, int32_t, APartirDePlace), (Entree, bool, AGarderPotentielsAnnules), (Entree, bool, AForcer)),
    (void, SupprimerCoursDeSubstitutionEtAnnulations, (Entree, TAssociationCardinalDomaine*, ACoursEtDomaines),
        (Entree, TAssociationCardinalDomaine*, AAnnulationsEtDomaines)),
    (void, SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates, (Entree, TDateTime, ADateMin),
        (Entree, TDateTime, ADateMax), (Entree, TypeCausesAnnulationCours, AFiltreAnnulation)),
    (void, TransformerCoursDeSubstitutionEnExceptionnels,
        (Entree, TAssociationCardinalDomaine*, ACoursEtDomaines)),
    (void, RemplacementCoursRefEnAnnulationCoursNormal, (Entree, uint32_t, ACoursRef),
        (Const, TypeDomaine, ADomaineRemplacement), (Sortie, uint32_t, ACoursNormal),
        (Sortie, TypeDomaine, ADomaineAnnulation)),
    (TypeDomaine, DomaineNonVerrouille, (Const, TypeDomaine, ADomaine)),
    (uint32_t, RemplacerRessource, (Entree, uint32_t, ANoCours), (Entree, TypeGenreRessource, AGenreRessource),
        (Entree, uint32_t, ANoRemplace), (Entree, TypeGenreAnnulationRemplacementProfesseur, ATypeAnnulation),
        (Entree, uint32_t, ANoRemplacant), (Entree, uint32_t, ANoAbsence), (Const, TypeDomaine, ADomaineInitial),
        (Const, TypePlaceEtDuree, AZonePossible), (Entree, TypeOptionForcageRemplacement, AOptionForcage)))
TLX_GETTER_SERVICE(Substitut)
