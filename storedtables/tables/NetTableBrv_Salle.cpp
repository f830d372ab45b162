#include "storedtables/tables/NetTableBrv_Salle.h"

#include "data/persistence/NetBase.h"
#include "storage/ReferencesStockees.h"
#include "tables/timetable/TableBrv_Site.h"

TLX_CLASS_IMPL(TNetSalle)
TLX_CLASS_IMPL(TNetSalleTlxAvant2200)
TLX_CLASS_IMPL(TNetSalleTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxSalle)

namespace {

TXiSite* SitesDeSalles(TNetXi* ANetTable) {
    auto* salles = dynamic_cast<TXiSalle*>(ANetTable->Table());
    return salles ? salles->Sites() : nullptr;
}

} // namespace

uint32_t TNetSalle::SiteDepuisIdent(TNetXi* ANetTable, uint32_t AIdentSite, ComPtr<IResultat>& AErreur) {
    return ArticleDepuisIdentStocke(SitesDeSalles(ANetTable), AIdentSite, true, ANetTable->Table(), AErreur);
}

void TNetSalle::StockeVersArticle(const TypeNetSalle& AStocke, TypeSalle& AArticle, uint8_t,
                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.NombreDOccurences = int32_t(AStocke.NombreDOccurences);
    AArticle.Capacite = AStocke.Capacite;
    AArticle.NumeroSite = SiteDepuisIdent(Net(), AStocke.IdentSite, AErreur);
    AArticle.Infos = AStocke.Infos;
    AArticle.EmailResponsable = AStocke.EmailResponsable;
}

void TNetSalle::ArticleVersStocke(const TypeSalle& AArticle, TypeNetSalle& AStocke, uint8_t, uint32_t,
                                  ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSalle{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.NombreDOccurences = uint32_t(AArticle.NombreDOccurences);
    AStocke.Capacite = AArticle.Capacite;
    AStocke.IdentSite =
        IdentStockeDepuisArticle(SitesDeSalles(Net()), AArticle.NumeroSite, true, Table(), AErreur);
    AStocke.Infos = AArticle.Infos;
    AStocke.EmailResponsable = AArticle.EmailResponsable;
}

void TNetSalleTlxAvant2200::StockeVersArticle(const TypeNetSalleTlxAvant2200& AStocke, TypeSalle& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.NombreDOccurences = int32_t(AStocke.NombreDOccurences);
    AArticle.Capacite = AStocke.Capacite;
    AArticle.NumeroSite = TNetSalle::SiteDepuisIdent(Net(), AStocke.IdentSite, AErreur);
    AArticle.Infos = AStocke.Infos;
    AArticle.EmailResponsable = AStocke.EmailResponsable;
}

void TNetSalleTlxAvant1600::StockeVersArticle(const TypeNetSalleTlxAvant1600& AStocke, TypeSalle& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = String(AStocke.Nom.Vue());
    AArticle.NombreDOccurences = int32_t(AStocke.NombreDOccurences);
    AArticle.Capacite = AStocke.Capacite;
    AArticle.NumeroSite = TNetSalle::SiteDepuisIdent(Net(), AStocke.IdentSite, AErreur);
    AArticle.Infos = String(AStocke.Infos.Vue());
    AArticle.EmailResponsable = String(AStocke.EmailResponsable.Vue());
}

void TGestionnaireArticlesInitiauxSalle::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiSalle>() : nullptr;
    if (!table) return;
    ArticleInitialTraite(ARechercheSeule, table->TrouverOuCreerSalleVide(ARechercheSeule));
}

TNetXi* TInstanciateurSalle::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetSalle::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetSalleTlxAvant1600::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetSalleTlxAvant2200::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiSalle>(), u"SALLE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiSalle>(),
                                         new TGestionnaireArticlesInitiauxSalle(ANetBase->BaseXi()));
    return net;
}
