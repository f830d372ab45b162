#include "services/competences/DroitEvaluations.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"

void TDroitEvaluations::VerifierEvaluation(TBaseXiBrv* ABase, TypeGenreEvaluation AGenre, uint32_t AEvaluation) {
    TypeEvaluation e{};
    if (AGenre == tGE_Evaluation && ABase->XiEvaluation()->TryLireArticle(AEvaluation, e) && e.NumeroService != 0)
        TDroitNotes::VerifierService(ABase, e.NumeroService);
}

TDroitNotes::TAccord TDroitEvaluations::Evaluation(TBaseXiBrv* ABase, TypeGenreEvaluation AGenre,
                                                   uint32_t AEvaluation) {
    VerifierEvaluation(ABase, AGenre, AEvaluation);
    return {};
}

void TDroitEvaluations::VerifierLien(TBaseXiBrv* ABase, uint32_t ALien) {
    TypeRelationEvaluationSousItem l{};
    if (ABase->XiRelationEvaluationSousItem()->TryLireArticle(ALien, l))
        VerifierEvaluation(ABase, l.GenreEvaluation, l.NumeroEvaluation);
}

TDroitNotes::TAccord TDroitEvaluations::Lien(TBaseXiBrv* ABase, uint32_t ALien) {
    VerifierLien(ABase, ALien);
    return {};
}

TDroitNotes::TAccord TDroitEvaluations::Resultat(TBaseXiBrv* ABase, uint32_t AResultat) {
    TypeRelationEvaluationEleve r{};
    if (ABase->XiRelationEvaluationEleve()->TryLireArticle(AResultat, r))
        VerifierLien(ABase, r.NumeroRelationEvaluationSousItem);
    return {};
}
