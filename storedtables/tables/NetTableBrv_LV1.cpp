#include "storedtables/tables/NetTableBrv_LV1.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetLV1)
TLX_CLASS_IMPL(TNetLV1BrvAvant2000)

void TNetLV1::StockeVersArticle(const TypeNetLV1& AStocke, TypeLV1& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetLV1::ArticleVersStocke(const TypeLV1& AArticle, TypeNetLV1& AStocke, uint8_t, uint32_t,
                                ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetLV1BrvAvant2000::StockeVersArticle(const TypeNetLV1BrvAvant2000& AStocke, TypeLV1& AArticle, uint8_t,
                                            ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

TNetXi* TInstanciateurLV1::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({20}) ? &TNetLV1BrvAvant2000::ClassInfo : &TNetLV1::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiLV1>(), u"LV1",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
