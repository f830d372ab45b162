#pragma once
// The declaration of the service of the relations between subjects and MEF.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/Type_GenreDureePrev.h"

#include <span>

TLX_SERVICE(IServiceRelationMatiereMEF, "{9DBEB487-DF9B-487C-8907-AE668991927B}",
    (void, CreerSurModele, (Var, TypeRelationMatiereMEF, ARelationMatiereMEF), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroRelationMere), (Entree, uint32_t, ANumeroMatiere),
        (Entree, uint32_t, ANumeroMEF), (Entree, bool, ADepuisGEP), (Entree, uint32_t, ANumeroEtablissement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CreerUnSousService, (Entree, uint32_t, ANumeroRelationMere), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Var, TypeRelationMatiereMEF, ARelationMatiereMEF)),
    (void, ModifierMatiere, (Entree, uint32_t, ANumeroRelationMatiereMEF), (Entree, uint32_t, ANumeroMatiere)),
    (void, ModifierPonderation, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Entree, uint32_t, ANumeroPonderation)),
    (ComPtr<IResultat>, ModifierPonderationTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, uint32_t, ANumeroPonderation), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDiscipline, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Entree, uint32_t, ANumeroDiscipline)),
    (ComPtr<IResultat>, ModifierDisciplineTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, uint32_t, ANumeroDiscipline), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierModaliteDElection, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Entree, TypeModaliteDElection, AModaliteDElection)),
    (void, ModifierEffectif, (Entree, uint32_t, ANumeroRelationMatiereMEF), (Entree, uint32_t, AEffectif)),
    (ComPtr<IResultat>, ModifierEffectifTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, uint32_t, AEffectif), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierEffectifParGroupe, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Entree, uint32_t, AEffectifParGroupe)),
    (ComPtr<IResultat>, ModifierEffectifParGroupeTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, uint32_t, AEffectifParGroupe), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDureeMinimum, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Const, TypeDuree, ADureeMinimum)),
    (void, ModifierDureeMaximum, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Const, TypeDuree, ADureeMaximum)),
    (void, ModifierDureeDedoublee, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Const, TypeDuree, ADureeDedoublee)),
    (void, ModifierDureeClasseEtablissement, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Const, TypeDuree, ADuree)),
    (void, ModifierDureeDedoubleeEtablissement, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Const, TypeDuree, ADuree)),
    (void, ModifierDureeReduiteEtablissement, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Const, TypeDuree, ADuree)),
    (void, CreerSiNecessaireStructurePRVPourDureesDuGenre, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Entree, TypeGenresDureePrev, AGenresDureePrev)),
    (void, CreerStructurePRVEtServicesPrevisionnels, (Entree, uint32_t, ANumeroRelationMatiereMEF)),
    (void, ModifierRelationMere, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Entree, uint32_t, ANumeroRelationMere)),
    (void, ActualiserDureeDesStructuresPRV, (Entree, uint32_t, ANumeroRelationMatiereMEF),
        (Entree, TypeGenreDureePrev, AGenreDuree), (Const, TypeDuree, ADuree)),
    (void, GererActivation, (Entree, uint32_t, ANumeroRelationMatiereMEF), (Entree, bool, AActive)),
    (ComPtr<IResultat>, GererActivationTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, bool, AActive), (Entree, TypeOptionOperationTableau, AOption)),
    (void, CreerManuelle, (Entree, uint32_t, ANumeroMatiere), (Const, std::span<const uint32_t>, ATableauMEF)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationMatiereMEF)),
    (void, SupprimerServicesPrevisionnel, (Entree, uint32_t, ANumeroRelationMatiereMEF)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationMatiereMEF)

// The pairs of a top subject-MEF link and one of its daughters (sub-services).
TLX_SERVICE(IServiceRelationRelationsMatiereMEF, "{97DC1C6C-3E25-4044-86EC-FD402FA000E6}",
    (void, Creer, (Entree, uint32_t, ANumeroRelationMere), (Entree, uint32_t, ANumeroRelationFille),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationRelationsMatiereMEF)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationRelationsMatiereMEF)
