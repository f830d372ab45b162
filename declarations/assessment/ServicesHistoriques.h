#pragma once
// The declarations of the services of the history of past school years: the history entries
// (a pupil's average in a subject of a class, with its teacher) and the evaluations whose
// evaluator left. A person created again under the identity of one who left takes them back.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/GenreIndividu.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/Type_GenreHistorique.h"

#include <span>

TLX_SERVICE(IServiceHistorique, "{E9419A38-01D0-4547-A359-21897F1D384A}",
    (void, CreerSurModele, (Var, TypeHistorique, AHistorique), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroHistorique), (Var, TypeHistorique, AHistorique)),
    (void, ModifierIdentPere, (Entree, uint32_t, ANumeroHistorique), (Entree, uint32_t, AIdentPere)),
    (void, ModifierNumeroClasse, (Entree, uint32_t, ANumeroHistorique),
        (Entree, TypeGenreClasseHistorique, AGenreClasseHistorique), (Entree, uint32_t, ANumeroClasse)),
    (void, ModifierNumeroMetaMatiere, (Entree, uint32_t, ANumeroHistorique), (Entree, uint32_t, ANumeroMetaMatiere)),
    (void, ModifierNumeroNiveau, (Entree, uint32_t, ANumeroHistorique), (Entree, uint32_t, ANumeroNiveau)),
    (void, ModifierNumeroEleve, (Entree, uint32_t, ANumeroHistorique),
        (Entree, TypeGenreEleveHistorique, AGenreEleveHistorique), (Entree, uint32_t, ANumeroEleve)),
    (void, ModifierNumeroProfesseur, (Entree, uint32_t, ANumeroHistorique),
        (Entree, TypeGenreProfesseurHistorique, AGenreProfesseurHistorique), (Entree, uint32_t, ANumeroProfesseur)),
    (void, ModifierMoyenneEleve, (Entree, uint32_t, ANumeroHistorique), (Entree, uint16_t, AMoyenneEleve)),
    (void, ModifierMoyenneClasse, (Entree, uint32_t, ANumeroHistorique), (Entree, uint16_t, AMoyenneClasse)),
    (void, Supprimer, (Entree, uint32_t, ANumeroHistorique)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauHistoriques),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Historique)

TLX_SERVICE(IServiceEvaluationHistorique, "{6E74D6B0-E570-417C-8B75-1887E13C81B5}",
    (void, CreerSurModele, (Var, TypeEvaluationHistorique, AEvaluationHistorique), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroEvaluationHistorique),
        (Var, TypeEvaluationHistorique, AEvaluationHistorique)),
    (void, ModifierNumeroIndividu, (Entree, uint32_t, ANumeroEvaluationHistorique),
        (Entree, uint32_t, ANumeroIndividu), (Entree, TypeGenreIndividu, AGenreIndividu)),
    (ComPtr<IResultat>, ModifierNumeroIndividuTableau,
        (Const, std::span<const uint32_t>, ATableauEvaluationHistorique), (Entree, uint32_t, ANumeroIndividu),
        (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroEvaluationHistorique)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauEvaluationsHistoriques),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(EvaluationHistorique)
