#include "storedtables/tables/NetTableBrv_Calendrier.h"

TLX_CLASS_IMPL(TNetCalendrier)
TLX_CLASS_IMPL(TNetCalendrierBrvAvant2000)

void TNetCalendrier::StockeVersArticle(const TypeNetCalendrier& AStocke, TypeCalendrier& AArticle, uint8_t,
                                       ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetCalendrier::ArticleVersStocke(const TypeCalendrier& AArticle, TypeNetCalendrier& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetCalendrierBrvAvant2000::StockeVersArticle(const TypeNetCalendrierBrvAvant2000& AStocke,
                                                   TypeCalendrier& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = String(AStocke.Libelle.Vue());
    AArticle.ModeleCalendrier = AStocke.ModeleCalendrier;
    AArticle.Rang = AStocke.Rang;
}

TNetXi* TInstanciateurCalendrier::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetCalendrierBrvAvant2000::ClassInfo : &TNetCalendrier::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiCalendrier>(), u"CALENDRIER",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
