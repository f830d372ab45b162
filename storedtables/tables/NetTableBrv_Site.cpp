#include "storedtables/tables/NetTableBrv_Site.h"

#include "data/persistence/NetBase.h"

TLX_CLASS_IMPL(TNetSite)
TLX_CLASS_IMPL(TNetSiteBrvAvant20_0_0)
TLX_CLASS_IMPL(TNetSiteTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxSite)

void TNetSite::StockeVersArticle(const TypeNetSite& AStocke, TypeSite& AArticle, uint8_t,
                                 ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetSite::ArticleVersStocke(const TypeSite& AArticle, TypeNetSite& AStocke, uint8_t, uint32_t,
                                 ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetSiteBrvAvant20_0_0::StockeVersArticle(const TypeNetSiteBrvAvant20_0_0& AStocke, TypeSite& AArticle,
                                               uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Nom = String(AStocke.Nom.Vue());
    AArticle.Couleur = AStocke.Couleur;
}

void TNetSiteTlxAvant1600::StockeVersArticle(const TypeNetSiteTlxAvant1600& AStocke, TypeSite& AArticle,
                                             uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = String(AStocke.Nom.Vue());
    AArticle.Couleur = AStocke.Couleur;
    if (AStocke.SiteParDefaut) AArticle.OrigineCreation = OCS_Pre_Principal;
}

void TGestionnaireArticlesInitiauxSite::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiSite>() : nullptr;
    if (!table) return;
    ArticleInitialTraite(ARechercheSeule, table->TrouverOuCreerSitePrincipal(ARechercheSeule));
}

TNetXi* TInstanciateurSite::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetSite::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetSiteTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetSiteBrvAvant20_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiSite>(), u"SITE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiSite>(),
                                         new TGestionnaireArticlesInitiauxSite(ANetBase->BaseXi()));
    return net;
}
