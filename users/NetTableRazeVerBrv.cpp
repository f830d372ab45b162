#include "users/NetTableRazeVerBrv.h"

#include "queries/schema/SchemaBrv.h"
#include "storedtables/catalogue/NetBaseBrv.h"
#include "users/TablesUtilisateurs.h"

TLX_CLASS_IMPL(TNetRazeVerCP)
TLX_CLASS_IMPL(TNetRazeVer)

namespace {

TXiClientServeur_* CreerXiRazeVerBrv(TBaseXiBrv&) {
    return new TXiRazeVer;
}

struct TInscriptionRazeVerBrv {
    TInscriptionRazeVerBrv() {
        EnregistrerCreationTableBrv(u"TXiRazeVer", &CreerXiRazeVerBrv);
        TNetBaseBrv::EnregistrerFabriqueTable(u"RAZEVER", &TInstanciateurRazeVerBrv::Instancier);
    }
} g_inscriptionRazeVerBrv;

} // namespace

void TNetRazeVerCP::StockeVersArticle(const TypeNetRazeVer& AStocke, TypeRazeVer& AArticle, uint8_t,
                                      ComPtr<IResultat>& AErreur) {
    TGestionNetTableRazeVer::LireArticle(AStocke, AArticle, Table(), AErreur);
}

void TNetRazeVerCP::ArticleVersStocke(const TypeRazeVer& AArticle, TypeNetRazeVer& AStocke, uint8_t, uint32_t,
                                      ComPtr<IResultat>& AErreur) {
    TGestionNetTableRazeVer::SerialiserArticle(AArticle, AStocke, AErreur);
}

TNetXi* TInstanciateurRazeVerBrv::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRazeVer::ClassInfo, ClassOf<TXiRazeVer>(), u"RAZEVER", {21, 0, 0, 0});
}
