#include "storedtables/tables/NetTableBrv_FichierExterne.h"

#include "data/persistence/NetBase.h"

TLX_CLASS_IMPL(TNetFichierExterneCP)
TLX_CLASS_IMPL(TNetFichierExterne)
TLX_CLASS_IMPL(TNetFichierExterneVRTAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxFichiersExternes)

void TNetFichierExterneCP::StockeVersArticle(const TypeNetFichierExterneCP& AStocke, TypeFichierExterne& AArticle,
                                             uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetFichierExterneCP::ArticleVersStocke(const TypeFichierExterne& AArticle, TypeNetFichierExterneCP& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetFichierExterneVRTAvant12_0_0::StockeVersArticle(const TypeNetFichierExterneVRTAvant12_0_0& AStocke,
                                                         TypeFichierExterne& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    if (AStocke.Genre == 1)
        AArticle.Genre = 1;
    else if (AStocke.Genre == 2)
        AArticle.Genre = 6;
    AArticle.CheminRelatif = AStocke.CheminRelatif;
    AArticle.Taille = AStocke.Taille;
    AArticle.Checksum = AStocke.Checksum;
}

void TGestionnaireArticlesInitiauxFichiersExternes::Creer(bool) {
    if (auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiFichierExterne>() : nullptr)
        table->InitialiserConfiguration(FNomFichier);
}

TNetXi* TInstanciateurFichierExterne::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12}) ? &TNetFichierExterneVRTAvant12_0_0::ClassInfo
                                                                      : &TNetFichierExterne::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiFichierExterne>(), u"FICHIEREXTERNE",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {11, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiFichierExterne>(),
                                         new TGestionnaireArticlesInitiauxFichiersExternes(ANetBase->BaseXi(),
                                                                                           ANetBase->NomFichier()));
    return net;
}
