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
#include "tables/timetable/TableBrv_EtiquetteCours.h"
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
