#include "storedtables/tables/NetTableBrv_SousFamille.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/references/TableBrv_Famille.h"

TLX_CLASS_IMPL(TNetSousFamille)
TLX_CLASS_IMPL(TNetSousFamilleTlxAvantBrivel)
TLX_CLASS_IMPL(TNetSousFamilleVRTAvantBrivel)

namespace {

// Any layout: the family is obligatory.
template <class TypeNet>
void SousFamilleVersArticle(TNetXi* ANetTable, const TypeNet& AStocke, TypeSousFamille& AArticle,
                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.NumeroFamille = LireReference(ANetTable, TableDeBase<TXiFamille>(ANetTable), AStocke.IdentFamille, true, AErreur);
}

} // namespace

void TNetSousFamille::StockeVersArticle(const TypeNetSousFamille& AStocke, TypeSousFamille& AArticle, uint8_t,
                                        ComPtr<IResultat>& AErreur) {
    SousFamilleVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetSousFamille::ArticleVersStocke(const TypeSousFamille& AArticle, TypeNetSousFamille& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSousFamille{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.IdentFamille = EcrireReference(Net(), TableDeBase<TXiFamille>(Net()), AArticle.NumeroFamille, true, AErreur);
}

void TNetSousFamilleTlxAvantBrivel::StockeVersArticle(const TypeNetSousFamilleTlxAvantBrivel& AStocke,
                                                      TypeSousFamille& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    SousFamilleVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetSousFamilleVRTAvantBrivel::StockeVersArticle(const TypeNetSousFamilleVRTAvantBrivel& AStocke,
                                                      TypeSousFamille& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    SousFamilleVersArticle(Net(), AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurSousFamille::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetSousFamille::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetSousFamilleTlxAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetSousFamilleVRTAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSousFamille>(), u"SOUSFAMILLE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {9, 0, 0, 0}));
}
