#pragma once
// The declaration of the service of the pupils' subjects.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/EnumerationsCours.h"
#include "declarations/ServiceBrv.h"
#include "foundation/collections/CollectionDe.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

#include <span>

TLX_SERVICE(IServiceRelationMatiereEleve, "{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}",
    (void, CreerSurModele, (Var, TypeRelationMatiereEleve, ARelationMatiereEleve),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroMatiere), (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, AOrdre), (Entree, TypeGenreAnnee, AGenreAnnee),
        (Entree, TypeModaliteDElection, AModaliteDElection), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierMatiere, (Entree, uint32_t, ANumeroRelationMatiereEleve), (Entree, uint32_t, ANumeroMatiere),
        (Entree, TypeModaliteDElection, AModaliteDElection)),
    (ComPtr<IResultat>, ModifierMatiereTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsMatiereEleve), (Entree, uint32_t, ANumeroMatiere),
        (Entree, TypeModaliteDElection, AModaliteDElection), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierOrdre, (Entree, uint32_t, ANumeroRelationMatiereEleve), (Entree, uint32_t, AOrdre)),
    (ComPtr<IResultat>, ModifierOrdreTableau, (Const, std::span<const uint32_t>, ATableauRelationsMatiereEleve),
        (Entree, uint32_t, AOrdre), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierGenreAnnee, (Entree, uint32_t, ANumeroRelationMatiereEleve),
        (Entree, TypeGenreAnnee, AGenreAnnee)),
    (ComPtr<IResultat>, ModifierGenreAnneeTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsMatiereEleve), (Entree, TypeGenreAnnee, AGenreAnnee),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, CreerDepuisTableauEleves, (Entree, uint32_t, ANumeroMatiere),
        (Const, std::span<const uint32_t>, ATableauEleves), (Entree, uint32_t, AOrdre),
        (Entree, TypeGenreAnnee, AGenreAnnee), (Entree, TypeModaliteDElection, AModaliteDElection),
        (Sortie, TCardinalDynArray, ARelationsCrees), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationMatiereEleve)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsMatiereEleve),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, AjouterMatiereALEleveVA, (Entree, uint32_t, ANumeroMatiere), (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, AOrdre), (Entree, TypeGenreAnnee, AGenreAnnee), (Entree, bool, AReInitOptions),
        (Entree, TypeModaliteDElection, AModaliteDElection), (Sortie, uint32_t, ANumeroCree)),
    (void, AjouterMatiereALEleveTLX, (Entree, uint32_t, ANumeroMatiere), (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, AOrdre), (Entree, TypeGenreAnnee, AGenreAnnee),
        (Entree, TypeModaliteDElection, AModaliteDElection), (Sortie, uint32_t, ANumeroCree)))
TLX_GETTER_SERVICE(RelationMatiereEleve)
