#include "services/internships/ServiceSessionDeStageHistorique.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_TypeDeStage.h"

TLX_CLASS_IMPL(TServiceSessionDeStageHistorique)

void TServiceSessionDeStageHistorique::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiSessionDeStageHistorique* t = b->XiSessionDeStageHistorique();
    const TDeclarationService& d = IServiceSessionDeStageHistorique::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroSessionDeStageHistorique", t},
                                                 {u"ATableauSessionsDeStageHistorique", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroTypeDeStage", b->XiTypeDeStage()}},
                                                {{u"ASessionDeStageHistorique", t}}));
}

void TServiceSessionDeStageHistorique::CreerSurModele(TypeSessionDeStageHistorique& ASessionDeStageHistorique,
                                                      uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiSessionDeStageHistorique()->CreerArticle(ASessionDeStageHistorique);
}

void TServiceSessionDeStageHistorique::Creer(const String& ALibelle, uint32_t ANumeroTypeDeStage,
                                             int32_t AAnnee, uint32_t& ANumeroCree) {
    TypeSessionDeStageHistorique s{};
    Base()->XiSessionDeStageHistorique()->RemplirArticleDefaut(s);
    s.Libelle = ALibelle;
    s.NumeroTypeDeStage = ANumeroTypeDeStage;
    s.Annee = AAnnee;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSessionDeStageHistorique::Supprimer(uint32_t ANumeroSessionDeStageHistorique) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiSessionDeStageHistorique(), ANumeroSessionDeStageHistorique);
    EnTransaction([&] {
        const std::vector<uint32_t> stages =
            b->XiStage()->StagesDeLaSessionHistorique(ANumeroSessionDeStageHistorique);
        if (!stages.empty())
            Fournisseur<IServiceStage>()->EnleverSessionHistoriqueDeTableauStages(stages,
                                                                                  OOT_AnnulerSiErreur);
        b->XiSessionDeStageHistorique()->Supprimer(ANumeroSessionDeStageHistorique);
    });
}

ComPtr<IResultat> TServiceSessionDeStageHistorique::SupprimerTableau(
    std::span<const uint32_t> ATableauSessionsDeStageHistorique, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiSessionDeStageHistorique(), true, ATableauSessionsDeStageHistorique,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
