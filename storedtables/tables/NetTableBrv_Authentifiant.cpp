#include "storedtables/tables/NetTableBrv_Authentifiant.h"

#include "data/persistence/NetBase.h"

#include <cstring>

TLX_CLASS_IMPL(TNetAuthentifiant)
TLX_CLASS_IMPL(TNetAuthentifiantAvant22)

void TNetAuthentifiant::StockeVersArticle(const TypeNetAuthentifiant& AStocke, TypeAuthentifiant& AArticle,
                                          uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetAuthentifiant::ArticleVersStocke(const TypeAuthentifiant& AArticle, TypeNetAuthentifiant& AStocke,
                                          uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetAuthentifiantAvant22::StockeVersArticle(const TypeNetAuthentifiantAvant22& AStocke,
                                                 TypeAuthentifiant& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreAuthentifiant = AStocke.GenreAuthentifiant;
    AArticle.GenreConnexion = AStocke.GenreConnexion;
    AArticle.Login = TypeLoginChiffre(AStocke.Login);
    AArticle.MotDePasse = TypeMotDePasseChiffre(AStocke.MotDePasse);
    if (TNetBase* base = NetBaseProprietaire(); base && base->ProduitEcriture() == PVQ_VARENTA) {
        AArticle.Login.FModeComparaison = 3;
        AArticle.MotDePasse.FModeComparaison = 3;
    }
    std::memset(AArticle.MD5MotDePasse.Valeur, 0, sizeof(AArticle.MD5MotDePasse.Valeur));
    AArticle.MasquerMDP = AStocke.MasquerMDP;
    AArticle.GenreModifMDP = AStocke.GenreModifMDP;
    AArticle.DateModifMDP = AStocke.DateModifMDP;
}

TNetXi* TInstanciateurAuthentifiant::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({22}) ? &TNetAuthentifiantAvant22::ClassInfo : &TNetAuthentifiant::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiAuthentifiant>(), u"AUTHENTIFIANT",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
