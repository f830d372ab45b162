#pragma once
// The declarations of the services of the administration's teaching services and of the
// courses that realise them.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/GenreRessource.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"

#include <span>

TLX_SERVICE(IServiceRelationCoursServiceGEP, "{4136EDC3-992B-48AA-9D8C-1B7F9E0144D9}",
    (void, CreerSurModele, (Var, TypeRelationCoursServiceGEP, ARelationCoursServiceGEP),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroCoursTlx), (Entree, uint32_t, ANumeroServiceGEP),
        (Sortie, uint32_t, ANumeroCree)),
    (void, SupprimerCorrespondancesRessource, (Const, TypeGenreRessource, AGenreRessource),
        (Entree, uint32_t, ANumeroRessource), (Entree, uint32_t, ANumeroGroupeReference)),
    (void, SupprimerCorrespondancesRessourcesLieesA, (Const, TypeGenreRessource, AGenreRessource),
        (Entree, uint32_t, ANumeroRessource), (Entree, uint32_t, ANumeroGroupeReference),
        (Entree, bool, AAussiLesPartiesLiees), (Entree, bool, ATraiterClassesDeGroupe)),
    (void, EnleverCorrespondancesCoursNumero, (Entree, uint32_t, ANumeroCours)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationCoursServiceGEP)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsCoursServiceGEP),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationCoursServiceGEP)

TLX_SERVICE(IServiceServiceGEP, "{D411D22E-F031-4A01-AE14-FC6CE71C9DC5}",
    (void, CreerSurModele, (Var, TypeServiceGEP, AServiceGEP), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierMatiereGEP, (Entree, uint32_t, ANumeroServiceGEP), (Entree, uint32_t, ANumeroMatiere)),
    (ComPtr<IResultat>, ModifierMatiereGEPTableau, (Const, std::span<const uint32_t>, ATableauServicesGEP),
        (Entree, uint32_t, ANumeroMatiere), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierProfesseurGEP, (Entree, uint32_t, ANumeroServiceGEP), (Entree, uint32_t, ANumeroProfesseur)),
    (ComPtr<IResultat>, ModifierProfesseurGEPTableau, (Const, std::span<const uint32_t>, ATableauServicesGEP),
        (Entree, uint32_t, ANumeroProfesseur), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDisciplineGEP, (Entree, uint32_t, ANumeroServiceGEP), (Entree, uint32_t, ANumeroDiscipline)),
    (ComPtr<IResultat>, ModifierDisciplineGEPTableau, (Const, std::span<const uint32_t>, ATableauServicesGEP),
        (Entree, uint32_t, ANumeroDiscipline), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierTraite, (Entree, uint32_t, ANumeroServiceGEP), (Entree, bool, ATraite)),
    (void, ModifierEtablissement, (Entree, uint32_t, ANumeroServiceGEP),
        (Entree, uint32_t, ANumeroEtablissement)),
    (void, Supprimer, (Entree, uint32_t, ANumeroServiceGEP)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauServicesGEP),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ServiceGEP)
