#pragma once
// The declarations of the services of the marking-period settings of teaching services, of
// pupils' bonuses on them and of pupils' period links (mention and comment).
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/Type_Arrondi.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"

#include <span>

TLX_SERVICE(IServiceRelationPeriodeNotationService, "{D730A6B9-2D9C-4518-9E06-EC304C4EE019}",
    (void, CreerSurModele, (Var, TypeRelationPeriodeNotationService, ARelationPeriodeNotationService),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroPeriodeNotation), (Entree, uint32_t, ANumeroService),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Var, TypeRelationPeriodeNotationService, ARelationPeriodeNotationService)),
    (void, ModifierPeriodeActive, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, bool, APeriodeActive)),
    (void, ModifierMoyenneParSousMatiere, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, bool, AMoyenneParSousMatiere)),
    (void, ModifierRefBulletinSurLaClasse, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, bool, ARefBulletinSurLaClasse)),
    (void, ModifierAvecBonus, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, bool, AAvecBonus)),
    (void, ModifierUniquementNotesSupA10, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, bool, AUniquementNotesSupA10)),
    (void, ModifierCoefficientService, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, uint16_t, ACoefficientService)),
    (void, ModifierCoefficientNoteHaute, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, uint16_t, ACoefficientNoteHaute)),
    (void, ModifierCoefficientNoteBasse, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, uint16_t, ACoefficientNoteBasse)),
    (void, ModifierArrondi, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, Type_Arrondi::TypeArrondi, AArrondi)),
    (void, ModifierArrondiMoyClasseGroupe, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, Type_Arrondi::TypeArrondi, AArrondi)),
    (void, InverserActivitePeriode, (Entree, uint32_t, ANumeroRelationPeriodeNotationService)),
    (void, ModifierNombreECTS, (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, int32_t, ANombreECTS)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationPeriodeNotationService)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationPeriodeNotationService)

TLX_SERVICE(IServiceRelationEleveService, "{67A2DCBB-7423-4850-B15C-F11236E5B95C}",
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroRelationPeriodeNotationService),
        (Entree, uint16_t, ABonus), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierBonus, (Entree, uint32_t, ANumeroRelationEleveService), (Entree, uint16_t, ABonus)),
    (void, ModifierRelationPeriodeNotationService, (Entree, uint32_t, ANumeroRelationEleveService),
        (Entree, uint32_t, ANumeroRelationPeriodeNotationService)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationEleveService)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsEleveService),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationEleveService)

TLX_SERVICE(IServiceRelationPeriodeNotationEleve, "{5EE5FFB6-B750-487B-AA41-E77F726ABF61}",
    (void, CreerSurModele, (Var, TypeRelationPeriodeNotationEleve, ARelationPeriodeNotationEleve),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroPeriodeNotation),
        (Entree, uint32_t, ANumeroMention), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierPeriodeNotation, (Entree, uint32_t, ANumeroRelationPeriodeNotationEleve),
        (Entree, uint32_t, ANumeroPeriodeNotation)),
    (void, ModifierMention, (Entree, uint32_t, ANumeroRelationPeriodeNotationEleve),
        (Entree, uint32_t, ANumeroMention)),
    (void, ModifierCommentaire, (Entree, uint32_t, ANumeroRelationPeriodeNotationEleve),
        (Const, String, ACommentaire)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationPeriodeNotationEleve)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationPeriodeNotationEleve)
