#include "services/competences/ServiceRelationEvaluationEleve.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/competences/ArticlesCompetences.h"
#include "services/competences/DroitEvaluations.h"
#include "services/teaching/LiensModifies.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"

TLX_CLASS_IMPL(TServiceRelationEvaluationEleve)

void TServiceRelationEvaluationEleve::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationEvaluationEleve::Declaration();
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationEvaluationEleve();
    EnregistrerService(d, 10,
                       TArticlesCompetences::ParNom(
                           d, {{u"ANumeroRelationEvaluationEleve", t},
                               {u"ATableauRelationsEvaluationEleve", t},
                               {u"ANumeroCree", t},
                               {u"ANumeroRelationEvaluationSousItem", b->XiRelationEvaluationSousItem()},
                               {u"ANumeroEleve", b->XiEleve()},
                               {u"ANumeroNiveauDAcquisition", b->XiNiveauDAcquisition()}}));
}

void TServiceRelationEvaluationEleve::Creer(uint32_t ANumeroRelationEvaluationSousItem, uint32_t ANumeroEleve,
                                            uint32_t ANumeroNiveauDAcquisition, const TDateTime& ADateEvaluation,
                                            uint32_t& ANumeroCree) {
    const TDroitNotes::TAccord accord = TDroitEvaluations::Lien(Base(), ANumeroRelationEvaluationSousItem);
    EnTransaction([&] {
        TXiRelationEvaluationEleve* t = Base()->XiRelationEvaluationEleve();
        TypeRelationEvaluationEleve r{};
        t->RemplirArticleDefaut(r);
        r.NumeroRelationEvaluationSousItem = ANumeroRelationEvaluationSousItem;
        r.NumeroEleve = ANumeroEleve;
        r.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
        r.DateEvaluation = ADateEvaluation;
        ANumeroCree = t->CreerArticle(r);
    });
}

void TServiceRelationEvaluationEleve::Modifier(uint32_t ANumeroRelation,
                                               const std::function<void(TypeRelationEvaluationEleve&)>& AChangement) {
    const TDroitNotes::TAccord accord = TDroitEvaluations::Resultat(Base(), ANumeroRelation);
    TXiRelationEvaluationEleve* t = Base()->XiRelationEvaluationEleve();
    VerifierModificationAutorisee(t, ANumeroRelation);
    EnTransaction([&] { ModifierLigneLue<TypeRelationEvaluationEleve>(t, ANumeroRelation, AChangement); });
}

ComPtr<IResultat> TServiceRelationEvaluationEleve::Tableau(bool ASuppression, std::span<const uint32_t> ANumeros,
                                                           TypeOptionOperationTableau AOption,
                                                           const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationEvaluationEleve(), ASuppression, ANumeros, AOption, true,
                                  AOperation);
}

void TServiceRelationEvaluationEleve::ModifierNiveauDAcquisition(uint32_t ANumeroRelation,
                                                                 uint32_t ANumeroNiveauDAcquisition) {
    Modifier(ANumeroRelation,
             [&](TypeRelationEvaluationEleve& r) { r.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition; });
}

ComPtr<IResultat> TServiceRelationEvaluationEleve::ModifierNiveauDAcquisitionTableau(
    std::span<const uint32_t> ATableau, uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableau, AOption, [&](uint32_t n) { ModifierNiveauDAcquisition(n, ANumeroNiveauDAcquisition); });
}

void TServiceRelationEvaluationEleve::ModifierDateEvaluation(uint32_t ANumeroRelation, const TDateTime& ADateEvaluation) {
    Modifier(ANumeroRelation, [&](TypeRelationEvaluationEleve& r) { r.DateEvaluation = ADateEvaluation; });
}

ComPtr<IResultat> TServiceRelationEvaluationEleve::ModifierDateEvaluationTableau(std::span<const uint32_t> ATableau,
                                                                                 const TDateTime& ADateEvaluation,
                                                                                 TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableau, AOption, [&](uint32_t n) { ModifierDateEvaluation(n, ADateEvaluation); });
}

void TServiceRelationEvaluationEleve::ModifierObservation(uint32_t ANumeroRelation, const String& AObservation) {
    Modifier(ANumeroRelation, [&](TypeRelationEvaluationEleve& r) { r.Observation = AObservation; });
}

ComPtr<IResultat> TServiceRelationEvaluationEleve::ModifierObservationTableau(std::span<const uint32_t> ATableau,
                                                                              const String& AObservation,
                                                                              TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableau, AOption, [&](uint32_t n) { ModifierObservation(n, AObservation); });
}

void TServiceRelationEvaluationEleve::CreerListe(const TTypeRelationEvaluationEleveDynArray& ATableau) {
    for (const TypeRelationEvaluationEleve& r : ATableau)
        TDroitEvaluations::VerifierLien(Base(), r.NumeroRelationEvaluationSousItem);
    EnTransaction([&] {
        for (TypeRelationEvaluationEleve r : ATableau) Base()->XiRelationEvaluationEleve()->CreerArticle(r);
    });
}

void TServiceRelationEvaluationEleve::Supprimer(uint32_t ANumeroRelation) {
    const TDroitNotes::TAccord accord = TDroitEvaluations::Resultat(Base(), ANumeroRelation);
    TXiRelationEvaluationEleve* t = Base()->XiRelationEvaluationEleve();
    VerifierSuppressionAutorisee(t, ANumeroRelation);
    EnTransaction([&] { t->Supprimer(ANumeroRelation); });
}

ComPtr<IResultat> TServiceRelationEvaluationEleve::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(true, ATableau, AOption, [&](uint32_t n) { Supprimer(n); });
}
