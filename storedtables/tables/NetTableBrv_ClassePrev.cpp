#include "storedtables/tables/NetTableBrv_ClassePrev.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TNetClasseHistorique)
TLX_CLASS_IMPL(TNetClasseHistoriqueTlxAvant20_0_0)
TLX_CLASS_IMPL(TNetClassePrev)
TLX_CLASS_IMPL(TNetClassePrevTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxClassePrev)

// Classes of past years ----------------------------------------------------------------------------

void TNetClasseHistorique::StockeVersArticle(const TypeNetClasseHistorique& AStocke, TypeClasseHistorique& AArticle,
                                             uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.NumeroNiveau = LireReference(Net(), TableDeBase<TXiNiveau>(Net()), AStocke.IdentNiveau, true, AErreur);
}

void TNetClasseHistorique::ArticleVersStocke(const TypeClasseHistorique& AArticle, TypeNetClasseHistorique& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetClasseHistorique{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.IdentNiveau = EcrireReference(Net(), TableDeBase<TXiNiveau>(Net()), AArticle.NumeroNiveau, true, AErreur);
}

void TNetClasseHistoriqueTlxAvant20_0_0::StockeVersArticle(const TypeNetClasseHistoriqueTlxAvant20_0_0&,
                                                           TypeClasseHistorique&, uint8_t, ComPtr<IResultat>&) {
    ComPtr<IResultat> erreur;
    ErreurDeserialisationNet(Net(), erreur, u"Article refusé");
    throw EExceptionLectureFichier(erreur.get());
}

TNetXi* TInstanciateurClasseHistorique::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20}) ? &TNetClasseHistoriqueTlxAvant20_0_0::ClassInfo
                                                                  : &TNetClasseHistorique::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiClasseHistorique>(), u"CLASSEHISTORIQUE",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}

// Forecast classes ---------------------------------------------------------------------------------

void TNetClassePrev::StockeVersArticle(const TypeNetClassePrev& AStocke, TypeClassePrev& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.NumeroNiveau = LireReference(Net(), TableDeBase<TXiNiveau>(Net()), AStocke.IdentNiveau, false, AErreur);
}

void TNetClassePrev::ArticleVersStocke(const TypeClassePrev& AArticle, TypeNetClassePrev& AStocke, uint8_t, uint32_t,
                                       ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetClassePrev{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.IdentNiveau = EcrireReference(Net(), TableDeBase<TXiNiveau>(Net()), AArticle.NumeroNiveau, false, AErreur);
}

void TNetClassePrevTlxAvant1600::StockeVersArticle(const TypeNetClassePrevTlxAvant1600& AStocke,
                                                   TypeClassePrev& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.NumeroNiveau = LireReference(Net(), TableDeBase<TXiNiveau>(Net()), AStocke.IdentNiveau, false, AErreur);
}

void TGestionnaireArticlesInitiauxClassePrev::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiClassePrev>() : nullptr;
    if (!table) return;
    try {
        ArticleInitialTraite(ARechercheSeule, table->TrouverOuCreerClassePrevVide(ARechercheSeule));
    } catch (const Exception&) {
        table->SetNumeroClassePrevVide(0);
        ArticleInitialTraite(ARechercheSeule, 0);
    }
}

TNetXi* TInstanciateurClassePrev::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.ProduitAvant(PVQ_TLX, {16}) ? &TNetClassePrevTlxAvant1600::ClassInfo : &TNetClassePrev::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiClassePrev>(), u"CLASSEPREV",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiClassePrev>(),
                                         new TGestionnaireArticlesInitiauxClassePrev(ANetBase->BaseXi()));
    return net;
}
