#include "services/web/ServiceInternetRelationRepasAliment.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceInternetRelationRepasAliment)

void TServiceInternetRelationRepasAliment::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInternetRelationRepasAliment* t = b->XiInternetRelationRepasAliment();
    const TDeclarationService& d = IServiceInternetRelationRepasAliment::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroInternetRelationRepasAliment", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroInternetAliment", b->XiInternetAliment()},
                                                 {u"ATableauInternetAliments", b->XiInternetAliment()},
                                                 {u"ANumeroInternetRepas", b->XiInternetRepas()}},
                                                {{u"AInternetRelationRepasAliment", t}}));
}

void TServiceInternetRelationRepasAliment::CreerSurModele(
    TypeInternetRelationRepasAliment& AInternetRelationRepasAliment, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiInternetRelationRepasAliment()->CreerArticle(AInternetRelationRepasAliment);
}

void TServiceInternetRelationRepasAliment::AjouterRelationAlimentAuRepas(uint32_t ANumeroInternetAliment,
                                                                         uint32_t ANumeroInternetRepas,
                                                                         uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiInternetAliment()->VerifierArticle(ANumeroInternetAliment, false);
    b->XiInternetRepas()->VerifierArticle(ANumeroInternetRepas, false);
    TypeInternetRelationRepasAliment r{};
    b->XiInternetRelationRepasAliment()->RemplirArticleDefaut(r);
    r.NumeroInternetAliment = ANumeroInternetAliment;
    r.NumeroInternetRepas = ANumeroInternetRepas;
    CreerSurModele(r, ANumeroCree);
}

ComPtr<IResultat> TServiceInternetRelationRepasAliment::AjouterTableauRelationAlimentAuRepas(
    std::span<const uint32_t> ATableauInternetAliments, uint32_t ANumeroInternetRepas,
    TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableauCreation(Base()->XiInternetRelationRepasAliment(), ATableauInternetAliments,
                                    AOption, [&](uint32_t n) {
                                        uint32_t cree = 0;
                                        AjouterRelationAlimentAuRepas(n, ANumeroInternetRepas, cree);
                                    });
    });
    return r;
}

void TServiceInternetRelationRepasAliment::Supprimer(uint32_t ANumeroInternetRelationRepasAliment) {
    TXiInternetRelationRepasAliment* t = Base()->XiInternetRelationRepasAliment();
    t->VerifierArticle(ANumeroInternetRelationRepasAliment, false);
    t->Supprimer(ANumeroInternetRelationRepasAliment);
}

ComPtr<IResultat> TServiceInternetRelationRepasAliment::SupprimerTableauRelationAlimentDuRepas(
    std::span<const uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiInternetRelationRepasAliment(), true, ATableauRelations, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
