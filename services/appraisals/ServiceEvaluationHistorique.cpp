#include "services/appraisals/ServiceEvaluationHistorique.h"

#include "declarations/assessment/ServicesCompetences.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/RemplacementParModele.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TServiceEvaluationHistorique)

std::vector<TXiClientServeur_*> TServiceEvaluationHistorique::TablesDesIndividus() const {
    TBaseXiBrv* b = Base();
    return {nullptr,           b->XiInspecteurPedagogique(), b->XiPersonnel(), b->XiProfesseur(),
            b->XiProfesseurHistorique(), b->XiPersonnelHistorique()};
}

void TServiceEvaluationHistorique::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiEvaluationHistorique();
    const TDeclarationService& d = IServiceEvaluationHistorique::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroEvaluationHistorique", t},
                                  {u"ATableauEvaluationHistorique", t},
                                  {u"ATableauEvaluationsHistoriques", t},
                                  {u"ANumeroCree", t}},
                                 {{u"AEvaluationHistorique", t}});
    for (const char16_t* m : {u"ModifierNumeroIndividu", u"ModifierNumeroIndividuTableau"})
        articles.push_back({m, u"ANumeroIndividu", nullptr, false, u"AGenreIndividu", TablesDesIndividus()});
    EnregistrerService(d, 10, articles);
}

void TServiceEvaluationHistorique::CreerSurModele(TypeEvaluationHistorique& AEvaluationHistorique,
                                                  uint32_t& ANumeroCree) {
    VerifierEnumeration(AEvaluationHistorique.GenreIndividu, tGI_PersonnelHistorique);
    ANumeroCree = Base()->XiEvaluationHistorique()->CreerArticle(AEvaluationHistorique);
}

void TServiceEvaluationHistorique::ModifierSurModele(uint32_t ANumeroEvaluationHistorique,
                                                     TypeEvaluationHistorique& AEvaluationHistorique) {
    VerifierEnumeration(AEvaluationHistorique.GenreIndividu, tGI_PersonnelHistorique);
    RemplacerParModele(Base()->XiEvaluationHistorique(), ANumeroEvaluationHistorique, AEvaluationHistorique);
}

void TServiceEvaluationHistorique::ModifierNumeroIndividu(uint32_t ANumeroEvaluationHistorique,
                                                          uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) {
    VerifierEnumeration(AGenreIndividu, tGI_PersonnelHistorique);
    TXiEvaluationHistorique* t = Base()->XiEvaluationHistorique();
    VerifierModificationAutorisee(t, ANumeroEvaluationHistorique);
    if (TXiClientServeur_* individus = TablesDesIndividus()[size_t(AGenreIndividu)])
        individus->VerifierArticle(ANumeroIndividu, true);
    ModifierLigneLue<TypeEvaluationHistorique>(t, ANumeroEvaluationHistorique, [&](TypeEvaluationHistorique& e) {
        e.NumeroIndividu = ANumeroIndividu;
        e.GenreIndividu = AGenreIndividu;
    });
}

ComPtr<IResultat> TServiceEvaluationHistorique::ModifierNumeroIndividuTableau(
    std::span<const uint32_t> ATableauEvaluationHistorique, uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiEvaluationHistorique(), false, ATableauEvaluationHistorique, AOption,
                            CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierNumeroIndividu(n, ANumeroIndividu, AGenreIndividu); });
    });
    return r;
}

void TServiceEvaluationHistorique::Supprimer(uint32_t ANumeroEvaluationHistorique) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiEvaluationHistorique(), ANumeroEvaluationHistorique);
    EnTransaction([&] {
        // Its links go through their service, taking the pupils' results with them.
        SupprimerParLeurService<IServiceRelationEvaluationSousItem>(
            *this, b->XiRelationEvaluationSousItem()->NumerosRelationsDeLEvaluation(tGE_EvaluationHistorique,
                                                                                    ANumeroEvaluationHistorique));
        b->XiEvaluationHistorique()->Supprimer(ANumeroEvaluationHistorique);
    });
}

ComPtr<IResultat>
TServiceEvaluationHistorique::SupprimerTableau(std::span<const uint32_t> ATableauEvaluationsHistoriques,
                                               TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiEvaluationHistorique(), true, ATableauEvaluationsHistoriques, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
