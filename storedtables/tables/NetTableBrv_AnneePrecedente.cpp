#include "storedtables/tables/NetTableBrv_AnneePrecedente.h"

TLX_CLASS_IMPL(TNetAnneePrecedente)

void TNetAnneePrecedente::StockeVersArticle(const TypeNetAnneePrecedente& AStocke, TypeAnneePrecedente& AArticle,
                                            uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetAnneePrecedente::ArticleVersStocke(const TypeAnneePrecedente& AArticle, TypeNetAnneePrecedente& AStocke,
                                            uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

TNetXi* TInstanciateurAnneePrecedente::Instancier(TNetBase* ANetBase) {
    // Every product's bases hold the table from 20 on, the products without a version of their
    // own included.
    return InstancierNetXi(ANetBase, &TNetAnneePrecedente::ClassInfo, ClassOf<TXiAnneePrecedente>(),
                           u"ANNEEPRECEDENTE", {20, 0, 0, 0});
}
