#include "storedtables/tables/NetTableBrv_Correspondance.h"

#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetCorrespondance)
TLX_CLASS_IMPL(TNetCorrespondanceVRTAvantBrivel)

void TNetCorrespondance::StockeVersArticle(const TypeNetCorrespondance& AStocke, TypeCorrespondance& AArticle,
                                           uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetCorrespondance::ArticleVersStocke(const TypeCorrespondance& AArticle, TypeNetCorrespondance& AStocke,
                                           uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetCorrespondanceVRTAvantBrivel::StockeVersArticle(const TypeNetCorrespondanceVRTAvantBrivel& AStocke,
                                                         TypeCorrespondance& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.IdentVRT = AStocke.IdentVRT;
    AArticle.Libelle1Tlx = TexteStocke(AStocke.Libelle1Tlx);
    AArticle.Libelle2Tlx = TexteStocke(AStocke.Libelle2Tlx);
    AArticle.Genre = AStocke.Genre;
}

TNetXi* TInstanciateurCorrespondance::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetCorrespondanceVRTAvantBrivel::ClassInfo
                                                                      : &TNetCorrespondance::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiCorrespondance>(), u"CORRESPONDANCE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
