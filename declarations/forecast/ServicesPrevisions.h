#pragma once
// The declarations of the services of next year's forecast: alignments, forecast classes,
// forecast teachers, services and structures.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"
#include "tables/timetable/Type_GenreDureePrev.h"

#include <span>

TLX_SERVICE(IServiceAlignementMatierePrevisionnel, "{3100640B-FBC0-4FFE-A4FB-39D0AB443B81}",
    (void, CreerSurModele, (Var, TypeAlignementMatierePrevisionnel, AAlignementMatierePrevisionnel),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroMatiere), (Entree, uint32_t, ANumeroAlignementPrevisionnel),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroAlignementMatierePrevisionnel),
        (Var, TypeAlignementMatierePrevisionnel, AAlignementMatierePrevisionnel)),
    (void, Supprimer, (Entree, uint32_t, ANumeroAlignementMatierePrevisionnel)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauAlignementsMatierePrevisionnel),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(AlignementMatierePrevisionnel)

TLX_SERVICE(IServiceAlignementPrevisionnel, "{D1563B0E-6D02-40F6-AC66-49BA742A5619}",
    (void, CreerSurModele, (Var, TypeAlignementPrevisionnel, AAlignementPrevisionnel),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroMatiere), (Entree, TColor, ACouleur),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierMatiere, (Entree, uint32_t, ANumeroAlignementPrevisionnel),
        (Entree, uint32_t, ANumeroMatiere)),
    (ComPtr<IResultat>, ModifierMatiereTableau,
        (Const, std::span<const uint32_t>, ATableauAlignementsPrevisionnel), (Entree, uint32_t, ANumeroMatiere),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierCouleur, (Entree, uint32_t, ANumeroAlignementPrevisionnel), (Entree, TColor, ACouleur)),
    (void, RegrouperAvecCible, (Entree, uint32_t, ANumeroAlignementPrevisionnel),
        (Entree, uint32_t, ANumeroAlignementsPrevisionnelCible), (Entree, uint32_t, ANumeroMatiere),
        (Entree, TColor, ACouleur)),
    (ComPtr<IResultat>, RegrouperTableauAvecCible,
        (Const, std::span<const uint32_t>, ATableauAlignementsPrevisionnel),
        (Entree, uint32_t, ANumeroAlignementPrevisionnelCible), (Entree, uint32_t, ANumeroMatiere),
        (Entree, TColor, ACouleur), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroAlignementPrevisionnel)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauAlignementsPrevisionnel),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(AlignementPrevisionnel)

// The weekly course load of a forecast service or of an alignment.
TLX_SERVICE(IServiceCoursPrevisionnel, "{2DDCA35D-52A8-4930-89A1-961454EC5886}",
    (void, CreerSurModele, (Var, TypeCoursPrevisionnel, ACoursPrevisionnel), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroNiveau), (Entree, uint32_t, ANumeroService),
        (Entree, uint32_t, ANumeroAlignement), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerPourService, (Entree, uint32_t, ANumeroService), (Entree, uint32_t, ANumeroAlignement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroCoursPrevisionnel),
        (Var, TypeCoursPrevisionnel, ACoursPrevisionnel)),
    (void, ModifierNiveau, (Entree, uint32_t, ANumeroCoursPrevisionnel), (Entree, uint32_t, ANumeroNiveau)),
    (ComPtr<IResultat>, ModifierNiveauTableau, (Const, std::span<const uint32_t>, ATableauCours),
        (Entree, uint32_t, ANumeroNiveau), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ReInitialiserSuivantDuree, (Entree, uint32_t, ANumeroCoursPrevisionnel),
        (Const, TypeDuree, ADureeClasse), (Const, TypeDuree, ADureeDedoublee), (Const, TypeDuree, ADureeReduite)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCoursPrevisionnel)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauCours),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(CoursPrevisionnel)

TLX_SERVICE(IServiceClassePrev, "{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}",
    (void, CreerSurModele, (Var, TypeClassePrev, AClassePrev), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ANom), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroClassePrev), (Const, String, ANom)),
    (void, ModifierNiveau, (Entree, uint32_t, ANumeroClassePrev), (Entree, uint32_t, ANumeroNiveau)),
    (ComPtr<IResultat>, ModifierNiveauTableau, (Const, std::span<const uint32_t>, ATableauClassesPrev),
        (Entree, uint32_t, ANumeroNiveau), (Entree, TypeOptionOperationTableau, AOption)),
    (void, CreerAPartirDesClasses),
    (void, Supprimer, (Entree, uint32_t, ANumeroClassePrev)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauClassesPrev),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ClassePrev)

TLX_SERVICE(IServiceProfesseurPrevisionnel, "{6CDE1A2C-B153-4CDB-85BC-26B51D1B0EBC}",
    (void, CreerSurModele, (Var, TypeProfesseurPrevisionnel, AProfesseurPrevisionnel),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroAlignementMatiere), (Entree, uint32_t, ANumeroCoursPrevisionnel),
        (Entree, uint32_t, ANumeroProfSouhaite), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroProfesseurPrevisionnel),
        (Var, TypeProfesseurPrevisionnel, AProfesseurPrevisionnel)),
    (void, ModifierEtatServiceEtProfs, (Entree, uint32_t, ANumeroProfesseurPrevisionnel),
        (Entree, TypeEtatServiceRepart, AEtatService), (Entree, TypeCauseEchecRepart, ACauseEchec),
        (Entree, uint32_t, ANumeroProfSouhaite), (Entree, uint32_t, ANumeroProfPropose)),
    (void, ModifierChangementEtatProfPrevisionnel, (Entree, uint32_t, ANumeroProfesseurPrevisionnel),
        (Entree, bool, AEstRattache), (Entree, TypeEtatServiceRepart, AEtatService),
        (Entree, TypeCauseEchecRepart, ACauseEchec), (Entree, uint32_t, ANumeroProfPropose)),
    (void, ModifierChangementEtatProfSouhaite, (Entree, uint32_t, ANumeroProfesseurPrevisionnel),
        (Entree, bool, AEstRattache), (Entree, TypeEtatServiceRepart, AEtatService),
        (Entree, TypeCauseEchecRepart, ACauseEchec), (Entree, uint32_t, ANumeroProfSouhaite)),
    (void, ModifierProfDeLaDiscipline, (Entree, uint32_t, ANumeroProfesseurPrevisionnel),
        (Entree, bool, AProfDeLaDiscipline)),
    (void, ModifierDiscipline, (Entree, uint32_t, ANumeroProfesseurPrevisionnel),
        (Entree, uint32_t, ANumeroDiscipline)),
    (void, ModifierProfPropose, (Entree, uint32_t, ANumeroProfesseurPrevisionnel),
        (Entree, uint32_t, ANumeroProfPropose)),
    (void, ModifierProfSouhaite, (Entree, uint32_t, ANumeroProfesseurPrevisionnel),
        (Entree, uint32_t, ANumeroProfSouhaite)),
    (void, ModifierDuree, (Entree, uint32_t, ANumeroProfesseurPrevisionnel), (Const, TypeDuree, ADuree)),
    (void, InitialiserDuree, (Entree, uint32_t, ANumeroProfesseurPrevisionnel), (Const, TypeDuree, ADuree)),
    (void, ModifierEstRattache, (Entree, uint32_t, ANumeroProfesseurPrevisionnel), (Entree, bool, AEstRattache)),
    (void, Regroupement, (Entree, uint32_t, ANumeroProfesseurPrevisionnel),
        (Entree, uint32_t, ANumeroProfesseurPrevARegrouper)),
    (ComPtr<IResultat>, RegroupementTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, uint32_t, ANumeroProfesseurPrevARegrouper), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierEtatServiceEtProfsTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeEtatServiceRepart, AEtatService), (Entree, TypeCauseEchecRepart, ACauseEchec),
        (Entree, uint32_t, ANumeroProfSouhaite), (Entree, uint32_t, ANumeroProfPropose),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierChangementEtatTableauProfPrevisionnel,
        (Const, std::span<const uint32_t>, ATableauArticles), (Entree, bool, AEstRattache),
        (Entree, TypeEtatServiceRepart, AEtatService), (Entree, TypeCauseEchecRepart, ACauseEchec),
        (Entree, uint32_t, ANumeroProfPropose), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierChangementEtatTableauProfSouhaite,
        (Const, std::span<const uint32_t>, ATableauArticles), (Entree, bool, AEstRattache),
        (Entree, TypeEtatServiceRepart, AEtatService), (Entree, TypeCauseEchecRepart, ACauseEchec),
        (Entree, uint32_t, ANumeroProfSouhaite), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierDisciplineTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, uint32_t, ANumeroDiscipline), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierProfProposeTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, uint32_t, ANumeroProfPropose), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierProfSouhaiteTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, uint32_t, ANumeroProfSouhaite), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, InitialiserDureeTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Const, TypeDuree, ADuree), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierEstRattacheTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, bool, AEstRattache), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroProfesseurPrevisionnel)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ProfesseurPrevisionnel)

TLX_SERVICE(IServiceServicePrevisionnel, "{76FC294B-8092-464C-A53E-8FBB0F46B77B}",
    (void, CreerSurModele, (Var, TypeServicePrevisionnel, AServicePrevisionnel), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerFilsEnGroupe, (Entree, uint32_t, ANumeroServicePere), (Const, TypeDuree, ADuree),
        (Entree, uint32_t, AEffectif), (Entree, TypeGenreDureePrev, AGenreDuree),
        (Entree, bool, ACreationManuelle), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerSelonRelationMatiereMEFPourClassePrev, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Entree, uint32_t, ANumeroClassePrev), (Entree, bool, ADesactive), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Var, TypeServicePrevisionnel, AServicePrevisionnel)),
    (void, ModifierDesactive, (Entree, uint32_t, ANumeroServicePrevisionnel), (Entree, bool, ADesactive)),
    (ComPtr<IResultat>, ModifierDesactiveTableau, (Const, std::span<const uint32_t>, ATableauServices),
        (Entree, bool, ADesactive), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierAlignementMatierePrevisionnel, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Entree, uint32_t, ANumeroAlignementMatiere)),
    (ComPtr<IResultat>, ModifierAlignementMatierePrevisionnelTableau,
        (Const, std::span<const uint32_t>, ATableauServices), (Entree, uint32_t, ANumeroAlignementMatiere),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDiscipline, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Entree, uint32_t, ANumeroDiscipline)),
    (ComPtr<IResultat>, ModifierDisciplineTableau, (Const, std::span<const uint32_t>, ATableauServices),
        (Entree, uint32_t, ANumeroDiscipline), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierEffectif, (Entree, uint32_t, ANumeroServicePrevisionnel), (Entree, uint32_t, AEffectif)),
    (ComPtr<IResultat>, ModifierEffectifTableau, (Const, std::span<const uint32_t>, ATableauServices),
        (Entree, uint32_t, AEffectif), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierPonderation, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Entree, uint32_t, ANumeroPonderation)),
    (ComPtr<IResultat>, ModifierPonderationTableau, (Const, std::span<const uint32_t>, ATableauServices),
        (Entree, uint32_t, ANumeroPonderation), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierModaliteDElection, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Entree, TypeModaliteDElection, AModaliteDElection)),
    (void, ModifierMatiere, (Entree, uint32_t, ANumeroServicePrevisionnel), (Entree, uint32_t, ANumeroMatiere)),
    (ComPtr<IResultat>, ModifierMatiereTableau, (Const, std::span<const uint32_t>, ATableauServices),
        (Entree, uint32_t, ANumeroMatiere), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierCreationManuelle, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Entree, bool, ACreationManuelle)),
    (ComPtr<IResultat>, ModifierCreationManuelleTableau, (Const, std::span<const uint32_t>, ATableauServices),
        (Entree, bool, ACreationManuelle), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierNombreDeFils, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Entree, uint32_t, ANombreDeFils)),
    (void, ActualisationDureeClasseEntiere, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Const, TypeDuree, ADureeClasseEntiere)),
    (void, ActualisationDureeDedoublee, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Const, TypeDuree, ADureeDedoublee)),
    (void, ActualisationDureeReduite, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Const, TypeDuree, ADureeReduite)),
    (void, ActualisationDuree, (Entree, uint32_t, ANumeroServicePrevisionnel), (Const, TypeDuree, ADureeClasse),
        (Const, TypeDuree, ADureeDedoublee), (Const, TypeDuree, ADureeReduite)),
    (void, ModifierPere, (Entree, uint32_t, ANumeroServicePrevisionnel), (Entree, bool, AEstPere),
        (Entree, uint32_t, ANumeroServicePere)),
    (void, CreerFilsDePere, (Entree, uint32_t, ANumeroServicePrevisionnel), (Entree, bool, ACreationManuelle)),
    (void, CreerRegroupement, (Entree, uint32_t, ANumeroServicePrevisionnel)),
    (void, CreerAlignement, (Entree, uint32_t, ANumeroServicePrevisionnel)),
    (void, SupprimerAlignement, (Entree, uint32_t, ANumeroServicePrevisionnel)),
    (void, DetacherDAlignement, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Entree, bool, AConserverProfesseurs)),
    (ComPtr<IResultat>, ActualisationDureeTableau, (Const, std::span<const uint32_t>, ATableauServices),
        (Const, TypeDuree, ADureeClasse), (Const, TypeDuree, ADureeDedoublee), (Const, TypeDuree, ADureeReduite),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, DetacherTableauDAlignement, (Const, std::span<const uint32_t>, ATableauServices),
        (Entree, bool, AConserverProfesseurs), (Entree, TypeOptionOperationTableau, AOption)),
    (void, CreerSelonRelationClassePrevMEF, (Entree, uint32_t, ANumeroRelationClassePrevMEF),
        (Entree, uint32_t, ANumeroRelationMatiereMEF)),
    (void, CreerDeMEFPourClassePrev, (Entree, uint32_t, ANumeroMEF), (Entree, uint32_t, ANumeroClassePrev)),
    (void, ForcerDesactivationCrees, (Entree, bool, ADesactivationForcee)),
    (void, Supprimer, (Entree, uint32_t, ANumeroServicePrevisionnel)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauServices),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, DetacherDeSesRegroupements, (Entree, uint32_t, ANumeroServicePrevisionnel),
        (Entree, TypeGenresDureePrev, AGenresDurees)),
    (ComPtr<IResultat>, DetacherTableauDeSesRegroupements, (Const, std::span<const uint32_t>, ATableauServices),
        (Entree, TypeGenresDureePrev, AGenresDurees), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ServicePrevisionnel)

TLX_SERVICE(IServiceStructurePRV, "{F0771858-9D35-4085-A0C3-90E5C10DDB60}",
    (void, CreerSurModele, (Var, TypeStructurePRV, AStructurePRV), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroNiveau), (Entree, uint32_t, ANumeroMatiere),
        (Entree, uint32_t, ANumeroSousMatiere), (Entree, uint32_t, ANumeroDiscipline),
        (Entree, uint32_t, ANumeroPonderation), (Const, TypeDuree, ADureeMEF),
        (Entree, TypeGenreDureePrev, AGenreDuree), (Entree, TypeModaliteDElection, AModalite),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDeRelationMatiereMEF, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Entree, TypeGenreDureePrev, AGenreDuree), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNiveau, (Entree, uint32_t, ANumeroStructurePRV), (Entree, uint32_t, ANumeroNiveau)),
    (ComPtr<IResultat>, ModifierNiveauTableau, (Const, std::span<const uint32_t>, ATableauStructures),
        (Entree, uint32_t, ANumeroNiveau), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierMatiere, (Entree, uint32_t, ANumeroStructurePRV), (Entree, uint32_t, ANumeroMatiere)),
    (void, ModifierSousMatiere, (Entree, uint32_t, ANumeroStructurePRV), (Entree, uint32_t, ANumeroSousMatiere)),
    (ComPtr<IResultat>, ModifierSousMatiereTableau, (Const, std::span<const uint32_t>, ATableauStructures),
        (Entree, uint32_t, ANumeroSousMatiere), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDiscipline, (Entree, uint32_t, ANumeroStructurePRV), (Entree, uint32_t, ANumeroDiscipline)),
    (ComPtr<IResultat>, ModifierDisciplineTableau, (Const, std::span<const uint32_t>, ATableauStructures),
        (Entree, uint32_t, ANumeroDiscipline), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierPonderation, (Entree, uint32_t, ANumeroStructurePRV), (Entree, uint32_t, ANumeroPonderation)),
    (ComPtr<IResultat>, ModifierPonderationTableau, (Const, std::span<const uint32_t>, ATableauStructures),
        (Entree, uint32_t, ANumeroPonderation), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDureeMEF, (Entree, uint32_t, ANumeroStructurePRV), (Const, TypeDuree, ADureeMEF)),
    (void, ModifierNombreClasses, (Entree, uint32_t, ANumeroStructurePRV), (Entree, uint32_t, ANombreClasses),
        (Entree, bool, AActualiserRelationsDiscipline)),
    (void, ModifierNombreGroupes, (Entree, uint32_t, ANumeroStructurePRV), (Entree, uint32_t, ANombreGroupes),
        (Entree, bool, AActualiserRelationsDiscipline)),
    (void, ModifierModalite, (Entree, uint32_t, ANumeroStructurePRV), (Entree, TypeModaliteDElection, AModalite)),
    (void, Supprimer, (Entree, uint32_t, ANumeroStructurePRV)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauStructures),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(StructurePRV)

// The discipline of each class or group position of a forecast structure.
TLX_SERVICE(IServiceRelationDisciplineStructurePRV, "{5D8ABAA7-A238-4B6A-9607-B008E95CB508}",
    (void, Creer, (Entree, uint32_t, ANumeroStructure), (Entree, uint32_t, AIndiceStructure),
        (Entree, uint32_t, ANumeroDiscipline), (Entree, TypeGenreStructure, AGenreStructure),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDiscipline, (Entree, uint32_t, ANumeroRelationDisciplineStructurePRV),
        (Entree, uint32_t, ANumeroDiscipline)),
    (ComPtr<IResultat>, ModifierDisciplineTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, uint32_t, ANumeroDiscipline), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationDisciplineStructurePRV)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationDisciplineStructurePRV)

// The groupings of forecast teachers: a child slot under the father that carries their hours.
TLX_SERVICE(IServiceRelationProfesseurPrevisionnel, "{69B556DE-F65D-4E80-9695-06D8325061A6}",
    (void, Creer, (Entree, uint32_t, ANumeroPere), (Entree, uint32_t, ANumeroFils), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationProfesseurPrevisionnel),
        (Entree, bool, ASupprimerProfPereSiBesoin)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, bool, ASupprimerProfPereSiBesoin), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationProfesseurPrevisionnel)

// The teaching divisions the forecast services need, one per kind of duration.
TLX_SERVICE(IServiceStructureClassePrev, "{3889E2EA-50CF-4D4D-95D8-29986C72F204}",
    (void, CreerSurModele, (Var, TypeStructureClassePrev, AStructureClassePrev), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroDiscipline), (Entree, TypeGenreDureePrev, AGenreDuree),
        (Entree, uint32_t, ANombreStructures), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDiscipline, (Entree, uint32_t, ANumeroStructureClassePrev), (Entree, uint32_t, ANumeroDiscipline)),
    (ComPtr<IResultat>, ModifierDisciplineTableau, (Const, std::span<const uint32_t>, ATableauStructuresClassePrev),
        (Entree, uint32_t, ANumeroDiscipline), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierEffectif, (Entree, uint32_t, ANumeroStructureClassePrev), (Entree, int32_t, AEffectif)),
    (void, ModifierNombreStructures, (Entree, uint32_t, ANumeroStructureClassePrev),
        (Entree, uint32_t, ANombreStructures)),
    (ComPtr<IResultat>, ModifierNombreStructuresTableau,
        (Const, std::span<const uint32_t>, ATableauStructuresClassePrev), (Entree, uint32_t, ANombreStructures),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, CreerDeServicePrevPourGenresDuree, (Entree, uint32_t, ANumeroServicePrev),
        (Entree, TypeGenresDureePrev, AGenresDureePrev)),
    (void, Regrouper, (Const, std::span<const uint32_t>, ATableauStructuresClassePrev),
        (Sortie, uint32_t, ANumeroStructure)),
    (void, SupprimerLeRegroupement, (Entree, uint32_t, ANumeroStructureClassePrev)),
    (void, SupprimerDeServicePrevPourGenresDuree, (Entree, uint32_t, ANumeroServicePrev),
        (Entree, TypeGenresDureePrev, AGenresDureePrev)),
    (void, Supprimer, (Entree, uint32_t, ANumeroStructureClassePrev)))
TLX_GETTER_SERVICE(StructureClassePrev)

TLX_SERVICE(IServiceRelationServicesPrevisionnels, "{ADC70AE4-6A76-415B-95B3-C96EA8FDF094}",
    (void, CreerSurModele, (Var, TypeRelationServicesPrevisionnels, ARelationServicesPrevisionnels),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroServicePere), (Entree, uint32_t, ANumeroServiceFils),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationServicesPrevisionnels)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationServicesPrevisionnels)

TLX_SERVICE(IServiceRelationServicePrevisionnelMatiereMEF, "{1A5676DC-6C76-4DD5-B87B-CEBB1AE3B0AB}",
    (void, Creer, (Entree, uint32_t, ANumeroServicePrev), (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierServicePrev, (Entree, uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF),
        (Entree, uint32_t, ANumeroService)),
    (void, ModifierRelationMatiereMEF, (Entree, uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF),
        (Entree, uint32_t, ANumeroRelationMatiereMEF)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationServicePrevisionnelMatiereMEF)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationServicePrevisionnelMatiereMEF)

TLX_SERVICE(IServiceRelationStructureServiceClassePrev, "{94591D7B-16ED-42D3-9B13-E735F6F0EE61}",
    (void, CreerSurModele, (Var, TypeRelationStructureServiceClassePrev, ARelationStructureServiceClassePrev),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroStructure), (Entree, uint32_t, ANumeroService),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationStructureServiceClassePrev)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsStructureServiceClassePrev),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationStructureServiceClassePrev)

// The pupils of a study code expected in a forecast class.
TLX_SERVICE(IServiceRelationClassePrevMEF, "{8113E98E-CCAA-4638-B563-863C2A362154}",
    (void, CreerSurModele, (Var, TypeRelationClassePrevMEF, ARelationClassePrevMEF), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroClassePrev), (Entree, uint32_t, ANumeroMEF), (Entree, uint32_t, AEffectif),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierEffectif, (Entree, uint32_t, ANumeroRelationClassePrevMEF), (Entree, uint32_t, AEffectif)),
    (ComPtr<IResultat>, ModifierEffectifTableau, (Const, std::span<const uint32_t>, ATableauRelationsClassePrevMEF),
        (Entree, uint32_t, AEffectif), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationClassePrevMEF)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsClassePrevMEF),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationClassePrevMEF)
