#pragma once
// The declarations of the services of the courses, their placement and their settings.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first; after the parent's operations for a derived service).

#include "data/valuetypes/GenreRessource.h"
#include "declarations/ServiceBrv.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/String.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_PreselectionSemaine.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_LibelleCours.h"

#include <span>

TLX_SERVICE(IServiceEtiquetteCours, "{89DC68C1-7B0E-49CB-A813-3A642801BD34}",
    (void, CreerSurModele, (Var, TypeEtiquetteCours, AEtiquetteCours),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ARaison),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroEtiquetteCours),
        (Var, TypeEtiquetteCours, AEtiquetteCours)),
    (void, ModifierRaison,
        (Entree, uint32_t, ANumeroEtiquetteCours), (Const, String, ARaison)),
    (void, ModifierLibelle,
        (Entree, uint32_t, ANumeroEtiquetteCours), (Const, TypeGenreRessource, AGenreRessource),
        (Const, String, ALibelle)),
    (void, ModifierCode, (Entree, uint32_t, ANumeroEtiquetteCours),
        (Const, String, ACode)),
    (void, Supprimer, (Entree, uint32_t, ANumeroEtiquetteCours)))
TLX_GETTER_SERVICE(EtiquetteCours)

TLX_SERVICE(IServiceLibelleCours, "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}",
    (void, CreerSurModele, (Var, TypeLibelleCours, ALibelleCours), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle,
        (Entree, uint32_t, ANumeroLibelleCours), (Const, String, ALibelle)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroLibelleCours)))
TLX_GETTER_SERVICE(LibelleCours)

TLX_SERVICE(IServiceMemoCours, "{653B347D-F840-4D10-8415-8B941B7E4F8A}",
    (void, Affecter, (Entree, uint32_t, ANumeroCours), (Const, TypeDomaine, ADomaine),
        (Const, String, ALibelle)),
    (void, Enlever, (Entree, uint32_t, ANumeroCours),
        (Const, TypeDomaine, ADomaine)),
    (void, CorrigerDomainesPourCours,
        (Entree, uint32_t, ANumeroCours)),
    (void, SupprimerDeCours,
        (Entree, uint32_t, ANumeroCours)),
    (void, TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine,
        (Entree, uint32_t, ANumeroCoursInitial), (Const, TypeDomaine, ADomaineInitial),
        (Entree, uint32_t, ANumeroCoursFinal),
        (Const, TypeDomaine, ADomaineFinal)),
    (void, CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine,
        (Entree, uint32_t, ANumeroCoursInitial), (Const, TypeDomaine, ADomaineInitial),
        (Entree, uint32_t, ANumeroCoursFinal), (Const, TypeDomaine, ADomaineFinal)),
    (void, Remplacer,
        (Entree, uint32_t, ANumeroCoursFinal), (Const, TypeDomaine, ADomaineFinal),
        (Const, TStringDynArray, ALibelles), (Const, TDomaineDynArray, ADomaines)))
TLX_GETTER_SERVICE(MemoCours)

TLX_SERVICE(IServiceRelationCoursEtiquette, "{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}",
    (void, Creer, (Entree, uint32_t, ANumeroCours), (Entree, uint32_t, ANumeroEtiquette), (Entree, uint32_t, ASemaine),
        (Sortie, uint32_t, ANumeroCree)),
    (void, AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine,
        (Entree, uint32_t, ANumeroCours), (Const, TypeDomaine, AAncienDomaine),
        (Const, TypeDomaine, ANouveauDomaine)),
    (void, PropagerEtiquetteDuCoursSurDomaine,
        (Entree, uint32_t, ANumeroCours), (Entree, uint32_t, ANumeroEtiquette),
        (Const, TypeDomaine, ADomaineAjoute)),
    (void, ChangerEtiquetteDuCours, (Entree, uint32_t, ANumeroCours),
        (Entree, uint32_t, ANumeroEtiquette), (Entree, uint32_t, ASemaine)),
    (void, ChangerEtiquetteDesCours,
        (Const, std::span<const uint32_t>, ATableauCours), (Entree, uint32_t, ANumeroEtiquette),
        (Entree, uint32_t, ASemaine)),
    (void, AffecterEtiquettesSemainesSurCours, (Entree, uint32_t, ANumeroCours),
        (Const, TypeDomaine, ADomaine), (Const, std::span<const uint32_t>, ANumerosSemaines),
        (Const, std::span<const uint32_t>, ATableauEtiquettes)),
    (void, SupprimerSiCoursNonAnnule,
        (Entree, uint32_t, ANumeroCours), (Const, TypeDomaineHebdomadaire, ADomaine)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroRelationCoursEtiquette)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsCoursEtiquette),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, EtiqueterCoursPourConseilSiPasDeja,
        (Entree, uint32_t, ANumeroCours), (Const, TypeDomaine, ADomaine)))
TLX_GETTER_SERVICE(RelationCoursEtiquette)

TLX_SERVICE(IServiceRelationCoursSubstitut, "{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}",
    (void, Creer, (Entree, uint32_t, ANumeroCoursNormal), (Entree, uint32_t, ANumeroCoursSubstitut),
        (Const, TypeDomaine, ADomaine), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDomaine,
        (Entree, uint32_t, ANumeroRelationCoursSubstitut), (Const, TypeDomaine, ADomaineEnleve),
        (Const, TypeDomaine, ADomaineAjoute)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroRelationCoursSubstitut)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsCoursSubstitut),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationCoursSubstitut)

// The replacement requests of a cancelled course's weeks: the teacher asked (or excluded) and the
// letter sent to him.
TLX_SERVICE(IServiceInfosDemandeRemplacement, "{B084589D-55D7-46BA-9E9C-5A945C4D925A}",
    (void, Creer, (Entree, uint32_t, ANumeroAnnulation), (Entree, uint32_t, ASemaineRemplacement),
        (Entree, uint32_t, ANumeroProfesseur), (Entree, bool, AEstProfesseurExclu),
        (Entree, uint32_t, ANumeroLettreEnvoyee), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerSurModele, (Var, TypeInfosDemandeRemplacement, AInfosDemandeRemplacement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroInfosDemandeRemplacement),
        (Var, TypeInfosDemandeRemplacement, AInfosDemandeRemplacement)),
    (void, ModifierSinonCreerSurModele, (Entree, uint32_t, ANumeroInfosDemandeRemplacement),
        (Var, TypeInfosDemandeRemplacement, AInfosDemandeRemplacement),
        (Sortie, uint32_t, ANumeroInfosDemandeRemplacementCree)),
    (void, ModifierEstProfesseurExclu, (Entree, uint32_t, ANumeroInfosDemandeRemplacement),
        (Entree, bool, AEstProfesseurExclu)),
    (void, ModifierLettreEnvoyee, (Entree, uint32_t, ANumeroInfosDemandeRemplacement),
        (Entree, uint32_t, ANumeroLettreEnvoyee)),
    (ComPtr<IResultat>, ModifierLettreEnvoyeeTableau,
        (Const, std::span<const uint32_t>, ATableauInfosDemandesRemplacement),
        (Entree, uint32_t, ANumeroLettreEnvoyee), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInfosDemandeRemplacement)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauInfosDemandesRemplacement),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(InfosDemandeRemplacement)

using TypeGenresModificationRessource = TSet<TypeGenreModificationRessource>;

// Per resource and kind of change, the date of the last change of its timetable in each week.
TLX_SERVICE(IServiceModificationRessource, "{739A4422-6E7A-4157-A6CB-09D59570DECB}",
    (void, CreerSurModele, (Var, TypeModificationRessource, AModificationRessource),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, TypeGenreRessourceEx, AGenreRessourceEx), (Entree, uint32_t, ANumeroRessource),
        (Entree, TypeGenreModificationRessource, AGenreModification), (Const, TypeDomaine, ADomaineTraitement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDatesModification, (Entree, uint32_t, ANumeroModificationRessource),
        (Const, TypeDomaine, ADomaineTraitement)),
    (ComPtr<IResultat>, ModifierDatesModificationTableau,
        (Const, std::span<const uint32_t>, ATableauModificationsRessource), (Const, TypeDomaine, ADomaineTraitement),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, MarquerModifieeALaDateRessourceDuGenre, (Entree, TypeGenreRessourceEx, AGenreRessourceEx),
        (Entree, uint32_t, ANumeroRessource), (Entree, TypeGenresModificationRessource, AGenresModification),
        (Const, TypeDomaine, ADomaine)),
    (void, MarquerModifieeALaDateRessourcesDeCours, (Entree, uint32_t, ANumeroCours),
        (Entree, TypeGenresModificationRessource, AGenresModification), (Const, TypeDomaine, ADomaine)),
    (void, Supprimer, (Entree, uint32_t, ANumeroModificationRessource)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauModificationsRessource),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ModificationRessource)

// The order in which a room group serves teachers and classes.
TLX_SERVICE(IServicePrioriteRessourceGroupeDeSalles, "{B2CA5433-A7B3-4D08-9009-871AB65DB810}",
    (void, Creer, (Entree, uint32_t, ANumeroGroupeDeSalles), (Entree, uint32_t, ANumeroRessource),
        (Entree, TypeGenreRessource, AGenreRessource), (Entree, uint32_t, APrioriteRessource),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierPrioriteRessource, (Entree, uint32_t, ANumeroPrioriteRessourceGroupeDeSalles),
        (Entree, uint32_t, APriorite)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPrioriteRessourceGroupeDeSalles)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauPrioriteRessourceGroupeDeSalles),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, MiseAJourDeGroupeDeSalles, (Entree, uint32_t, ANumeroGroupeDeSalles)))
TLX_GETTER_SERVICE(PrioriteRessourceGroupeDeSalles)

// The state of a class-council course: unplaced, locked, placed with its duration, last change.
TLX_SERVICE(IServiceCoursConseilDeClasse, "{1EA36FDF-26BA-46FF-A847-B04CE355014E}",
    (void, Depositionner, (Entree, uint32_t, ANumeroCours), (Entree, bool, AForcerSiVerrouile)),
    (ComPtr<IResultat>, DepositionnerTableau, (Const, std::span<const uint32_t>, ATableauCours),
        (Entree, bool, AForcerSiVerrouile), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Deverrouiller, (Entree, uint32_t, ANumeroCours)),
    (void, Verrouiller, (Entree, uint32_t, ANumeroCours)),
    (void, ModifieEtatPlaceEtDuree, (Entree, uint32_t, ANumeroCours), (Entree, TypeEtatCours, AEtatConseil),
        (Entree, uint32_t, APlace), (Entree, uint32_t, ADuree)),
    (void, ModifierDerniereModif, (Entree, uint32_t, ANumeroCours), (Entree, TDateTime, ADerniereModif)))
TLX_GETTER_SERVICE(CoursConseilDeClasse)

// The times of class-council sessions.
TLX_SERVICE(IServiceHoraireSession, "{33749F90-D1BC-4D9D-9218-3D0B08B30716}",
    (void, CreerSurModele, (Var, TypeHoraireSession, AHoraireSession), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroSession), (Entree, uint32_t, APlaceDansJour),
        (Entree, TypePositionPlage, APositionPlage), (Entree, TDateTime, AHoraire), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierHoraire, (Entree, uint32_t, ANumeroHoraireSession), (Entree, TDateTime, AHoraire)),
    (void, Supprimer, (Entree, uint32_t, ANumeroHoraireSession)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauHorairesSession),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(HoraireSession)

// Named week sets kept for the timetable's choices of weeks.
TLX_SERVICE(IServicePreselectionSemaine, "{D92E45F2-AB9C-4109-884C-0B9ABF94B619}",
    (void, Creer, (Const, String, ALibelle), (Const, TypeDomaine, ADomaine), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroPreselectionSemaine), (Const, String, ALibelle)),
    (void, ModifierDomaine, (Entree, uint32_t, ANumeroPreselectionSemaine), (Const, TypeDomaine, ADomaine)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPreselectionSemaine)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(PreselectionSemaine)

// The optimisation preferences of a class's or a teacher's timetable.
TLX_SERVICE(IServicePrefsOptim, "{93658BE7-7297-4183-A5F2-A4D966B6E703}",
    (void, Creer, (Var, TypePrefsOptim, APrefsOptim), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroPrefsOptim), (Var, TypePrefsOptim, APrefsOptim)),
    (void, CreerOuModifier, (Var, TypePrefsOptim, APrefsOptim)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPrefsOptim)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(PrefsOptim)
