#include "storedtables/tables/NetTableBrv_TrajetSite.h"

#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/timetable/TableBrv_Site.h"

TLX_CLASS_IMPL(TNetTrajetSite)

void TNetTrajetSite::StockeVersArticle(const TypeNetTrajetSite& AStocke, TypeTrajetSite& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    TXiSite* sites = TableDeBase<TXiSite>(Net());
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSiteA = LireReference(Net(), sites, AStocke.IdentSiteA, true, AErreur);
    AArticle.NumeroSiteB = LireReference(Net(), sites, AStocke.IdentSiteB, true, AErreur);
    AArticle.DureeTrajet = AStocke.DureeTrajet;
}

void TNetTrajetSite::ArticleVersStocke(const TypeTrajetSite& AArticle, TypeNetTrajetSite& AStocke, uint8_t, uint32_t,
                                       ComPtr<IResultat>& AErreur) {
    TXiSite* sites = TableDeBase<TXiSite>(Net());
    AStocke = TypeNetTrajetSite{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSiteA = EcrireReference(Net(), sites, AArticle.NumeroSiteA, true, AErreur);
    AStocke.IdentSiteB = EcrireReference(Net(), sites, AArticle.NumeroSiteB, true, AErreur);
    AStocke.DureeTrajet = AArticle.DureeTrajet;
}

TNetXi* TInstanciateurTrajetSite::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetTrajetSite::ClassInfo, ClassOf<TXiTrajetSite>(), u"TRAJETSITE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
