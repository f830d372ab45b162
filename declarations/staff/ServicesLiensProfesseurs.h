#pragma once
// The declarations of the services of the activities outside teaching and of the teachers' links
// to them, to subjects, to levels, to subject groups per level and to discipline poles, of the restricted
// teaching teams, of the teachers concerned by a resource absence and of the pairs of teachers that
// must not meet.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/Duree.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"

#include <span>

TLX_SERVICE(IServiceAHE, "{57CC010E-90E4-4706-BA38-3A7E5B628F5A}",
    (void, CreerSurModele, (Var, TypeAHE, AAHE), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierCode, (Entree, uint32_t, ANumeroAHE), (Const, String, ACode)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroAHE), (Const, String, ALibelle)),
    (void, ModifierLibelleLong, (Entree, uint32_t, ANumeroAHE), (Const, String, ALibelleLong)),
    (void, ModifierGenre, (Entree, uint32_t, ANumeroAHE), (Entree, TypeGenreAHE, AGenre)),
    (ComPtr<IResultat>, ModifierGenreTableau, (Const, std::span<const uint32_t>, ATableauAHE),
        (Entree, TypeGenreAHE, AGenre), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDepuisGEP, (Entree, uint32_t, ANumeroAHE), (Entree, bool, ADepuisGEP)),
    (ComPtr<IResultat>, ModifierDepuisGEPTableau, (Const, std::span<const uint32_t>, ATableauAHE),
        (Entree, bool, ADepuisGEP), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroAHE)))
TLX_GETTER_SERVICE(AHE)

// The teachers of a class's teaching team left out of its restricted team.
TLX_SERVICE(IServiceHorsEquipePedagogiqueRestreinte, "{D590B778-07BE-4F65-B911-4902987B1556}",
    (void, Creer, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANumeroClasse),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroHorsEquipePedagogiqueRestreinte)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauHorsEquipePedagogiqueRestreinte),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Purger),
    (void, AffecterPourClasse, (Entree, uint32_t, AClasse), (Const, std::span<const uint32_t>, AProfsElus)))
TLX_GETTER_SERVICE(HorsEquipePedagogiqueRestreinte)

TLX_SERVICE(IServiceRelationProfAHE, "{B87B4740-5939-4C16-AE87-9DC7BBAC00FD}",
    (void, CreerSurModele, (Var, TypeRelationProfAHE, ARelationProfAHE), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANumeroAHE),
        (Const, TypeDuree, ADureeAHE), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDuree, (Entree, uint32_t, ANumeroRelationProfAHE), (Const, TypeDuree, ADureeAHE)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationProfAHE)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsProfAHE),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationProfAHE)

TLX_SERVICE(IServiceRelationProfMatiere, "{92E1911F-CCF4-43C1-8DF5-0EE8FA1383F4}",
    (void, CreerSurModele, (Var, TypeRelationProfMatiere, ARelationProfMatiere), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroProf), (Entree, uint32_t, ANumeroMatiere),
        (Entree, bool, ACreationManuelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierMatierePrincipale, (Entree, uint32_t, ANumeroRelationProfMatiere),
        (Entree, bool, AMatierePrincipale)),
    (ComPtr<IResultat>, ModifierMatierePrincipaleTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, bool, AMatierePrincipale), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierCreationManuelle, (Entree, uint32_t, ANumeroRelationProfMatiere),
        (Entree, bool, ACreationManuelle)),
    (void, InitialiserMatierePrincipale),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationProfMatiere)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationProfMatiere)

TLX_SERVICE(IServiceRelationProfNiveau, "{0E1CC309-EFE9-42ED-AAE5-E9ECABCDB237}",
    (void, CreerSurModele, (Var, TypeRelationProfNiveau, ARelationProfNiveau), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroProf), (Entree, uint32_t, ANumeroNiveau), (Entree, int32_t, AOrdre),
        (Entree, bool, ACreationManuelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNombreMaxClasses, (Entree, uint32_t, ANumeroRelationProfNiveau),
        (Entree, int32_t, ANombreMaxClasses)),
    (void, ModifierOrdre, (Entree, uint32_t, ANumeroRelationProfNiveau), (Entree, int32_t, AOrdre)),
    (void, ModifierCreationManuelle, (Entree, uint32_t, ANumeroRelationProfNiveau),
        (Entree, bool, ACreationManuelle)),
    (ComPtr<IResultat>, ModifierCreationManuelleTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, bool, ACreationManuelle), (Entree, TypeOptionOperationTableau, AOption)),
    (void, CreerDefautDuProfesseur, (Entree, uint32_t, ANumeroProfesseur)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationProfNiveau)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationProfNiveau)

// A teacher's averages, deviations and coefficients for a subject group at a level.
TLX_SERVICE(IServiceRelationProfMetaMatiere, "{854A3583-72A5-4450-9B35-7572B7058703}",
    (void, CreerSurModele, (Var, TypeRelationProfMetaMatiere, ARelationProfMetaMatiere), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANumeroMetaMatiere),
        (Entree, uint32_t, ANumeroNiveau), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroRelationProfMetaMatiere),
        (Var, TypeRelationProfMetaMatiere, ARelationProfMetaMatiere)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationProfMetaMatiere)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsProfMetaMatiere),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationProfMetaMatiere)

TLX_SERVICE(IServiceRelationProfPoleDisciplinaire, "{CFBA04D8-D7CE-4658-965B-7F4A39F58054}",
    (void, Creer, (Entree, uint32_t, ANumeroProf), (Entree, uint32_t, ANumeroPole), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationProfPoleDisciplinaire)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationProfPoleDisciplinaire)

TLX_SERVICE(IServiceRelationAbsenceRessourceProf, "{71AC478E-A146-4431-98B6-4798DDB1662C}",
    (void, Creer, (Entree, uint32_t, ANumeroAbsenceRessource), (Entree, uint32_t, ANumeroProf),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationAbsenceRessourceProf)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationAbsenceRessourceProf)

TLX_SERVICE(IServiceRelationProfsIncompatibles, "{E411D22B-DC32-4BBC-A93F-E15F5C551EE9}",
    (void, Creer, (Entree, uint32_t, ANumeroProf1), (Entree, uint32_t, ANumeroProf2), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationProfsIncompatibles)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsProfsIncompatibles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationProfsIncompatibles)

// The subjects in which a teacher may act as a replacement teacher.
TLX_SERVICE(IServiceRelationRemplacantMatiere, "{A9B3630B-3273-4658-A68B-BFA5606D4382}",
    (void, Creer, (Entree, uint32_t, ANumeroRemplacant), (Entree, uint32_t, ANumeroMatiere),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationRemplacantMatiere)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsRemplacantMatiere),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, AffecterToutesLesMatieresAuProfesseur, (Entree, uint32_t, ANumeroProfesseur)),
    (ComPtr<IResultat>, AffecterToutesLesMatieresAuxProfesseurs, (Const, std::span<const uint32_t>, ANumerosProfesseurs),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, AffecterLesMatieresEnseigneesAuProfesseur, (Entree, uint32_t, ANumeroProfesseur)),
    (ComPtr<IResultat>, AffecterLesMatieresEnseigneesAuxProfesseurs,
        (Const, std::span<const uint32_t>, ANumerosProfesseurs), (Entree, TypeOptionOperationTableau, AOption)),
    (void, AffecterMatieresAuProfesseur, (Const, std::span<const uint32_t>, ANumerosMatieres),
        (Entree, uint32_t, ANumeroProfesseur)),
    (ComPtr<IResultat>, AffecterMatieresAuxProfesseurs, (Const, std::span<const uint32_t>, ANumerosMatieres),
        (Const, std::span<const uint32_t>, ANumerosProfesseurs), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationRemplacantMatiere)
