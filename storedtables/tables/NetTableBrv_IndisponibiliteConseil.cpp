#include "storedtables/tables/NetTableBrv_IndisponibiliteConseil.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"

TLX_CLASS_IMPL(TNetIndisponibiliteConseil)

void TNetIndisponibiliteConseil::StockeVersArticle(const TypeNetIndisponibiliteConseil& AStocke,
                                                   TypeIndisponibiliteConseil& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroConseil =
        LireReference(Net(), TableDeBase<TXiConseilDeClasse>(Net()), AStocke.IdentConseil, true, AErreur);
    AArticle.PlaceDebut = AStocke.PlaceDebut;
    AArticle.PlaceFin = AStocke.PlaceFin;
}

void TNetIndisponibiliteConseil::ArticleVersStocke(const TypeIndisponibiliteConseil& AArticle,
                                                   TypeNetIndisponibiliteConseil& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetIndisponibiliteConseil{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentConseil =
        EcrireReference(Net(), TableDeBase<TXiConseilDeClasse>(Net()), AArticle.NumeroConseil, true, AErreur);
    AStocke.PlaceDebut = AArticle.PlaceDebut;
    AStocke.PlaceFin = AArticle.PlaceFin;
}

TNetXi* TInstanciateurIndisponibiliteConseil::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetIndisponibiliteConseil::ClassInfo, ClassOf<TXiIndisponibiliteConseil>(),
                           u"INDISPONIBILITECONSEIL", base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
