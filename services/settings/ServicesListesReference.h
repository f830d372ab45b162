#pragma once
// The reference-list and label-settings services whose parameters are plain values: the links between professions and situations, and the label settings of weeks, time slots and
// sequences. GUIDs and operation order are the wire contract: an invocation carries the
// operation's position (3 for the first).

#include "data/settings/ParametresBrv_Libelle.h"
#include "declarations/ServiceBrv.h"
#include "tables/common/ResultatOperationTableau.h"

#include <span>

TLX_SERVICE(IServiceRelationProfessionSituation, "{9097993C-1D4B-4877-A2B8-B70A0404BB63}",
    (void, Creer, (Entree, uint32_t, ANumeroSituation), (Entree, uint32_t, ANumeroProfession),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationProfessionSituation)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationProfessionSituation)

TLX_SERVICE(IServiceParametresLibelle, "{6C6C1451-0190-4D22-87E0-EC9F467B4E52}",
    (void, ModifierLibelleSemaineA, (Const, String, AValeur)),
    (void, ModifierLibelleSemaineB, (Const, String, AValeur)),
    (void, ModifierHeureLibelleHoraire, (Entree, TypePositionPlage, APosition), (Entree, uint32_t, APlace),
        (Entree, TDateTime, AHoraire)),
    (void, ModifierStrLibelleHoraire, (Entree, TypePositionPlage, APosition), (Entree, uint32_t, APlace),
        (Const, String, AStrHeure)),
    (void, ModifierAfficherHeureLibelleHoraire, (Entree, TypePositionPlage, APosition), (Entree, uint32_t, APlace),
        (Entree, TypeSortie, ATypeSortie), (Entree, bool, AVisible)),
    (void, RemplirLibelleHeures, (Entree, uint32_t, APlaceDebut), (Entree, TypePositionPlage, APositionPlage),
        (Entree, bool, ARepercuter), (Entree, bool, ADepuisSaisie), (Entree, TDateTime, AHoraire)),
    (void, ModifierStrSequence, (Entree, uint32_t, APlace), (Const, String, AValeur)),
    (void, ModifierAffichageSequence, (Entree, uint32_t, APlace), (Entree, TypeSortie, ATypeSortie),
        (Entree, bool, AValeur)),
    (void, RemplirSequencesParDefaut))
TLX_GETTER_SERVICE(ParametresLibelle)
