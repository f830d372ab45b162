#include "storedtables/tables/NetTableBrv_Orientation.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_SecteurDActivite.h"

TLX_CLASS_IMPL(TNetOption)
TLX_CLASS_IMPL(TNetOptionBrvAvant2000)
TLX_CLASS_IMPL(TNetSpecialite)
TLX_CLASS_IMPL(TNetSpecialiteVRTAvantBrivel)

// Options -------------------------------------------------------------------------------------

void TNetOption::StockeVersArticle(const TypeNetOption& AStocke, TypeOption& AArticle, uint8_t,
                                   ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Option1 = AStocke.Option1;
    AArticle.Option2 = AStocke.Option2;
    AArticle.Option3 = AStocke.Option3;
}

void TNetOption::ArticleVersStocke(const TypeOption& AArticle, TypeNetOption& AStocke, uint8_t, uint32_t,
                                   ComPtr<IResultat>&) {
    AStocke = TypeNetOption{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Option1 = AArticle.Option1;
    AStocke.Option2 = AArticle.Option2;
    AStocke.Option3 = AArticle.Option3;
}

void TNetOptionBrvAvant2000::StockeVersArticle(const TypeNetOptionBrvAvant2000& AStocke, TypeOption& AArticle,
                                               uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Option1 = TexteStocke(AStocke.Option1);
    AArticle.Option2 = TexteStocke(AStocke.Option2);
    AArticle.Option3 = TexteStocke(AStocke.Option3);
}

TNetXi* TInstanciateurOption::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetOptionBrvAvant2000::ClassInfo : &TNetOption::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiOption>(), u"OPTION",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}

// Specialities --------------------------------------------------------------------------------

namespace {

uint32_t LireOrientationSpecialite(TNetXi* ANetTable, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANetTable, TableDeBase<TXiOrientation>(ANetTable), AIdent, true, AErreur);
}
uint32_t LireSecteurSpecialite(TNetXi* ANetTable, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANetTable, TableDeBase<TXiSecteurDActivite>(ANetTable), AIdent, false, AErreur);
}

} // namespace

void TNetSpecialite::StockeVersArticle(const TypeNetSpecialite& AStocke, TypeSpecialite& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.NumeroOrientation = LireOrientationSpecialite(Net(), AStocke.IdentOrientation, AErreur);
    AArticle.NumeroSecteurDActivite = LireSecteurSpecialite(Net(), AStocke.IdentSecteurDActivite, AErreur);
    AArticle.CodeSpecialite = AStocke.CodeSpecialite;
}

void TNetSpecialite::ArticleVersStocke(const TypeSpecialite& AArticle, TypeNetSpecialite& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSpecialite{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.IdentOrientation =
        EcrireReference(Net(), TableDeBase<TXiOrientation>(Net()), AArticle.NumeroOrientation, true, AErreur);
    AStocke.IdentSecteurDActivite = EcrireReference(Net(), TableDeBase<TXiSecteurDActivite>(Net()),
                                                    AArticle.NumeroSecteurDActivite, false, AErreur);
    AStocke.CodeSpecialite = AArticle.CodeSpecialite;
}

void TNetSpecialiteVRTAvantBrivel::StockeVersArticle(const TypeNetSpecialiteVrtAvantBrivel& AStocke,
                                                     TypeSpecialite& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.NumeroOrientation = LireOrientationSpecialite(Net(), AStocke.IdentOrientation, AErreur);
    AArticle.NumeroSecteurDActivite = LireSecteurSpecialite(Net(), AStocke.IdentSecteurDActivite, AErreur);
    AArticle.CodeSpecialite = TexteStocke(AStocke.CodeSpecialite);
}

TNetXi* TInstanciateurSpecialite::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetSpecialiteVRTAvantBrivel::ClassInfo
                                    : &TNetSpecialite::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSpecialite>(), u"SPECIALITE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
