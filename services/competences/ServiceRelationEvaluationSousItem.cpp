#include "services/competences/ServiceRelationEvaluationSousItem.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServicesQuestionnaires.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/competences/ArticlesCompetences.h"
#include "services/competences/DroitEvaluations.h"
#include "services/teaching/LiensModifies.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireExploitant.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceRelationEvaluationSousItem)

void TServiceRelationEvaluationSousItem::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationEvaluationSousItem::Declaration();
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationEvaluationSousItem();
    auto articles = TArticlesCompetences::ParNom(d, {{u"ANumeroRelationEvaluationSousItem", t},
                                                     {u"ATableauRelationsEvaluationSousItem", t},
                                                     {u"ANumeroRelationESI", t},
                                                     {u"ANumeroCree", t},
                                                     {u"ANumeroSousItem", b->XiSousItem()},
                                                     {u"ANumeroCompetence", b->XiCompetence()}});
    TArticlesCompetences::AjouterParGenre(articles, d, b, TypeInfo<TypeGenreEvaluation>(), u"ANumeroEvaluation",
                                          u"AGenreEvaluation");
    EnregistrerService(d, 10, articles);
}

uint32_t TServiceRelationEvaluationSousItem::CreerLien(TypeRelationEvaluationSousItem ALien) {
    VerifierEnumeration(ALien.GenreEvaluation, tGE_EvaluationHistorique);
    const TDroitNotes::TAccord accord =
        TDroitEvaluations::Evaluation(Base(), ALien.GenreEvaluation, ALien.NumeroEvaluation);
    const uint32_t cree = Base()->XiRelationEvaluationSousItem()->CreerArticle(ALien);
    if (cree != 0 && ALien.GenreEvaluation == tGE_Evaluation)
        PostTraitementSurAcquisParDefaut(ALien.GenreEvaluation, ALien.NumeroEvaluation, cree);
    return cree;
}

void TServiceRelationEvaluationSousItem::CreerAvecSousItem(TypeGenreEvaluation AGenreEvaluation,
                                                           uint32_t ANumeroEvaluation, uint32_t ANumeroSousItem,
                                                           uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TypeRelationEvaluationSousItem l{};
        Base()->XiRelationEvaluationSousItem()->RemplirArticleDefaut(l);
        l.GenreEvaluation = AGenreEvaluation;
        l.NumeroEvaluation = ANumeroEvaluation;
        l.NumeroSousItem = ANumeroSousItem;
        ANumeroCree = CreerLien(l);
    });
}

void TServiceRelationEvaluationSousItem::CreerAvecCompetence(TypeGenreEvaluation AGenreEvaluation,
                                                             uint32_t ANumeroEvaluation, uint32_t ANumeroCompetence,
                                                             uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TypeRelationEvaluationSousItem l{};
        Base()->XiRelationEvaluationSousItem()->RemplirArticleDefaut(l);
        l.GenreEvaluation = AGenreEvaluation;
        l.NumeroEvaluation = ANumeroEvaluation;
        l.NumeroCompetence = ANumeroCompetence;
        ANumeroCree = CreerLien(l);
    });
}

void TServiceRelationEvaluationSousItem::CreerListe(const TTypeRelationEvaluationSousItemDynArray& ATableau) {
    EnTransaction([&] {
        for (const TypeRelationEvaluationSousItem& l : ATableau) CreerLien(l);
    });
}

TDateTime TServiceRelationEvaluationSousItem::AujourdhuiDansLAnnee() const {
    TParametresAnnee* annee = Base()->ParametresAnnee();
    return std::clamp(Date(), annee->PremiereDate(), annee->DerniereDate());
}

void TServiceRelationEvaluationSousItem::PostTraitementSurAcquisParDefaut(TypeGenreEvaluation AGenreEvaluation,
                                                                          uint32_t ANumeroEvaluation,
                                                                          uint32_t ANumeroRelationESI) {
    if (AGenreEvaluation != tGE_Evaluation || ANumeroEvaluation == 0) return;
    const TDroitNotes::TAccord accord = TDroitEvaluations::Evaluation(Base(), AGenreEvaluation, ANumeroEvaluation);
    TBaseXiBrv* b = Base();
    TXiEvaluation* evaluations = b->XiEvaluation();
    TypeEvaluation e{};
    evaluations->LireArticle(ANumeroEvaluation, e);
    if (!e.AcquiseParDefaut) return;
    const std::vector<uint32_t> liens =
        ANumeroRelationESI != 0
            ? std::vector<uint32_t>{ANumeroRelationESI}
            : b->XiRelationEvaluationSousItem()->NumerosRelationsDeLEvaluation(tGE_Evaluation, ANumeroEvaluation);
    if (liens.empty()) return;
    // A class's service of a group (the class's part of it) is followed by the class's pupils
    // in that group only: the others were not assessed.
    TypeEnsembleCardinal eleves;
    const uint32_t classe = evaluations->ClasseDeLEvaluation(ANumeroEvaluation);
    const uint32_t groupe = evaluations->GroupeDeLEvaluation(ANumeroEvaluation);
    if (classe != 0 && groupe != 0)
        eleves = b->RequetesEleve()->ElevesDeLaClasseDansLeGroupe(classe, groupe, e.DateValidation, e.DateValidation);
    else if (classe != 0)
        eleves = b->RequetesEleve()->ElevesDeLaClasse(classe, false, e.DateValidation, e.DateValidation);
    else if (groupe != 0)
        eleves = b->RequetesEleve()->ElevesDuGroupe(groupe, 0, e.DateValidation, e.DateValidation);
    TXiRelationEvaluationEleve* resultats = b->XiRelationEvaluationEleve();
    const uint32_t acquis = b->XiNiveauDAcquisition()->NiveauAcquis();
    const TDateTime date = AujourdhuiDansLAnnee();
    TTypeRelationEvaluationEleveDynArray nouveaux;
    for (uint32_t lien : liens)
        for (uint32_t eleve : eleves) {
            if (resultats->ChercherResultat(lien, eleve) != 0) continue;
            TypeRelationEvaluationEleve r{};
            resultats->RemplirArticleDefaut(r);
            r.NumeroRelationEvaluationSousItem = lien;
            r.NumeroEleve = eleve;
            r.NumeroNiveauDAcquisition = acquis;
            r.DateEvaluation = date;
            r.Observation = String();
            nouveaux.push_back(r);
        }
    if (!nouveaux.empty()) Fournisseur<IServiceRelationEvaluationEleve>()->CreerListe(nouveaux);
}

void TServiceRelationEvaluationSousItem::Supprimer(uint32_t ANumeroRelation) {
    const TDroitNotes::TAccord accord = TDroitEvaluations::Lien(Base(), ANumeroRelation);
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiRelationEvaluationSousItem(), ANumeroRelation);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationEvaluationEleve>(
            *this, b->XiRelationEvaluationEleve()->NumerosResultatsDeLaRelation(ANumeroRelation));
        // A questionnaire the evaluation used stays, no longer used by it: its link would refuse
        // the deletion.
        TXiRelationQuestionnaireExploitant* questionnaires = b->XiRelationQuestionnaireExploitant();
        SupprimerParLeurService<IServiceRelationQuestionnaireExploitant>(
            *this, questionnaires->NumerosQuestionnairesDExploitant(GEQ_Competence, ANumeroRelation));
        b->XiRelationEvaluationSousItem()->Supprimer(ANumeroRelation);
    });
}

ComPtr<IResultat> TServiceRelationEvaluationSousItem::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationEvaluationSousItem(), true, ATableau, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
