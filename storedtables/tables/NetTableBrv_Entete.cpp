#include "storedtables/tables/NetTableBrv_Entete.h"

#include "data/persistence/NetBase.h"

TLX_CLASS_IMPL(TNetEnteteCP)
TLX_CLASS_IMPL(TNetEntete)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxEntete)

void TNetEnteteCP::StockeVersArticle(const TypeNetEnteteCP& AStocke, TypeEnteteCP& AArticle, uint8_t,
                                     ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetEnteteCP::ArticleVersStocke(const TypeEnteteCP& AArticle, TypeNetEnteteCP& AStocke, uint8_t, uint32_t,
                                     ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TGestionnaireArticlesInitiauxEntete::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiEntete>() : nullptr;
    if (!table) return;
    ArticleInitialTraite(ARechercheSeule, table->TrouverOuCreerEntetePrincipal(ARechercheSeule));
}

TNetXi* TInstanciateurEntete::Instancier(TNetBase* ANetBase) {
    TNetXi* net = InstancierNetXi(ANetBase, &TNetEntete::ClassInfo, ClassOf<TXiEntete>(), u"ENTETE", {20, 0, 0, 0});
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiEntete>(),
                                         new TGestionnaireArticlesInitiauxEntete(ANetBase->BaseXi()));
    return net;
}
