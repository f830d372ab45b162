#include "services/competences/EvaluationsCompetences.h"

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/assessment/ServicesRelationsItemNiveau.h"
#include "queries/competences/RequetesCompetence.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/competences/TableBrv_RelationItemNiveau.h"
#include "tables/competences/TableBrv_RelationItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationItemNiveauProfesseur.h"
#include "tables/competences/TableBrv_RelationSousItemNiveau.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauProfesseur.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"

void TEvaluationsCompetences::SupprimerEvaluationsSansLien(const TServiceBrivel& AService,
                                                           TypeGenreEvaluation AGenre,
                                                           const std::vector<uint32_t>& AEvaluations) {
    if (AEvaluations.empty()) return;
    const std::vector<uint32_t> vides =
        AService.Base()->RequetesCompetence()->EvaluationsSansSousItem(AGenre, AEvaluations);
    if (vides.empty()) return;
    if (AGenre == tGE_EvaluationHistorique)
        AService.Fournisseur<IServiceEvaluationHistorique>()->SupprimerTableau(vides, OOT_AnnulerSiErreur);
    else
        AService.Fournisseur<IServiceEvaluation>()->SupprimerTableau(vides, OOT_AnnulerSiErreur);
}

void TEvaluationsCompetences::SupprimerLiensEvaluation(const TServiceBrivel& AService,
                                                       const std::vector<uint32_t>& ALiens) {
    if (ALiens.empty()) return;
    TXiRelationEvaluationSousItem* liens = AService.Base()->XiRelationEvaluationSousItem();
    const std::vector<uint32_t> evaluations = liens->EvaluationsDesRelations(tGE_Evaluation, ALiens);
    const std::vector<uint32_t> historiques = liens->EvaluationsDesRelations(tGE_EvaluationHistorique, ALiens);
    AService.Fournisseur<IServiceRelationEvaluationSousItem>()->SupprimerTableau(ALiens, OOT_AnnulerSiErreur);
    SupprimerEvaluationsSansLien(AService, tGE_Evaluation, evaluations);
    SupprimerEvaluationsSansLien(AService, tGE_EvaluationHistorique, historiques);
}

void TEvaluationsCompetences::SupprimerEvaluationsHistoriquesDeLaClasse(const TServiceBrivel& AService,
                                                                        uint32_t AClasse, uint32_t APilier,
                                                                        uint32_t APalier) {
    TBaseXiBrv* b = AService.Base();
    TRequetesCompetence* requetes = b->RequetesCompetence();
    std::vector<uint32_t> liensASupprimer;
    TypeEnsembleCardinal liensGardes;
    for (uint32_t lien : requetes->LiensEvaluationDeLaClassePourLePilier(AClasse, APilier, APalier).GetItems()) {
        TypeEnsembleCardinal classes = requetes->ClassesDesElevesDeLEvaluation(lien, APilier, APalier);
        classes.Remove(AClasse);
        if (classes.GetItems().empty())
            liensASupprimer.push_back(lien);
        else
            liensGardes.Add(lien);
    }
    std::vector<uint32_t> resultats;
    if (!liensGardes.GetItems().empty()) {
        TXiRelationEvaluationEleve* t = b->XiRelationEvaluationEleve();
        for (uint32_t n : requetes->EvaluationsElevesDeLaClassePourLePilier(AClasse, APilier, APalier).GetItems()) {
            TypeRelationEvaluationEleve r{};
            // A pupil who moved into another class working on the pillar keeps his results.
            if (t->TryLireArticle(n, r) && liensGardes.Contains(r.NumeroRelationEvaluationSousItem) &&
                !requetes->EleveDUneAutreClasseDuPilier(r.NumeroEleve, AClasse, APilier, APalier))
                resultats.push_back(n);
        }
    }
    if (!liensASupprimer.empty()) {
        const std::vector<uint32_t> historiques =
            b->XiRelationEvaluationSousItem()->EvaluationsDesRelations(tGE_EvaluationHistorique, liensASupprimer);
        AService.Fournisseur<IServiceRelationEvaluationSousItem>()->SupprimerTableau(liensASupprimer,
                                                                                    OOT_AnnulerSiErreur);
        SupprimerEvaluationsSansLien(AService, tGE_EvaluationHistorique, historiques);
    }
    SupprimerResultatsEvaluation(AService, resultats, OOT_AnnulerSiErreur);
}

void TEvaluationsCompetences::SupprimerResultatsEvaluation(const TServiceBrivel& AService,
                                                           const std::vector<uint32_t>& AResultats,
                                                           TypeOptionOperationTableau AOption) {
    if (AResultats.empty()) return;
    AService.Fournisseur<IServiceRelationEvaluationEleve>()->SupprimerTableau(AResultats, AOption);
}

void TEvaluationsCompetences::SupprimerValidationsElements(const TServiceBrivel& AService,
                                                           const std::vector<uint32_t>& AValidations,
                                                           TypeOptionOperationTableau AOption) {
    if (AValidations.empty()) return;
    AService.Fournisseur<IServiceRelationEleveElementPilier>()->SupprimerTableau(AValidations, AOption);
}

std::vector<uint32_t> TEvaluationsCompetences::LiensDesLiensNiveau(TXiClientServeur_* ALiensTable,
                                                                 const std::vector<uint32_t>& ALiens,
                                                                 TXiClientServeur_* ATable) {
    std::vector<uint32_t> r;
    for (uint32_t lien : ALiens)
        for (uint32_t n : ReferencantsDeLaPersonne(ALiensTable, lien, ATable)) r.push_back(n);
    return r;
}

void TEvaluationsCompetences::SupprimerLiensNiveauDeLItem(const TServiceBrivel& AService, uint32_t AItem) {
    TBaseXiBrv* b = AService.Base();
    TXiRelationItemNiveau* t = b->XiRelationItemNiveau();
    const std::vector<uint32_t> liens = ReferencantsDeLaPersonne(b->XiCompetence(), AItem, t);
    if (liens.empty()) return;
    const std::vector<uint32_t> personnels = LiensDesLiensNiveau(t, liens, b->XiRelationItemNiveauPersonnel());
    AppelerSiReferencants<IServiceRelationItemNiveauPersonnel>(
        AService, personnels, [&](auto* s) { s->SupprimerTableau(personnels, OOT_AnnulerSiErreur); });
    const std::vector<uint32_t> professeurs = LiensDesLiensNiveau(t, liens, b->XiRelationItemNiveauProfesseur());
    AppelerSiReferencants<IServiceRelationItemNiveauProfesseur>(
        AService, professeurs, [&](auto* s) { s->SupprimerTableau(professeurs, OOT_AnnulerSiErreur); });
    AService.Fournisseur<IServiceRelationItemNiveau>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
}

void TEvaluationsCompetences::SupprimerLiensNiveauDuSousItem(const TServiceBrivel& AService, uint32_t ASousItem) {
    TBaseXiBrv* b = AService.Base();
    TXiRelationSousItemNiveau* t = b->XiRelationSousItemNiveau();
    // The table declares this field against the items (so its reference finds nothing for a
    // sub-item); the level service writes the sub-item's number there.
    const std::vector<uint32_t> liens =
        NumerosParChamp(t->IndexSousItem, &TypeRelationSousItemNiveau::NumeroSousItem, ASousItem);
    if (liens.empty()) return;
    const std::vector<uint32_t> personnels = LiensDesLiensNiveau(t, liens, b->XiRelationSousItemNiveauPersonnel());
    AppelerSiReferencants<IServiceRelationSousItemNiveauPersonnel>(
        AService, personnels, [&](auto* s) { s->SupprimerTableau(personnels, OOT_AnnulerSiErreur); });
    const std::vector<uint32_t> professeurs = LiensDesLiensNiveau(t, liens, b->XiRelationSousItemNiveauProfesseur());
    AppelerSiReferencants<IServiceRelationSousItemNiveauProfesseur>(
        AService, professeurs, [&](auto* s) { s->SupprimerTableau(professeurs, OOT_AnnulerSiErreur); });
    AService.Fournisseur<IServiceRelationSousItemNiveau>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
}
