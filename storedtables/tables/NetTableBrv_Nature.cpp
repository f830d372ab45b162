#include "storedtables/tables/NetTableBrv_Nature.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetNature)
TLX_CLASS_IMPL(TNetNatureVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxNature)

namespace {

// After a creation has been carried out and published: the new nature goes last in the display
// order, written straight into the table (no reference to check, no second notification).
void OrdreApresCreationNature(TXiClientServeur_* ATable, int32_t AGenre, uint32_t ANumero) {
    auto* natures = dynamic_cast<TXiNature*>(ATable);
    TypeNature nature;
    if (AGenre != 0 || !natures || !natures->TryLireArticle(ANumero, nature)) return;
    nature.Ordre = natures->NombreArticles();
    natures->ModifierArticleSansControle(ANumero, nature);
}

} // namespace

void TNetNature::ApresOperation(int32_t AGenre, uint32_t ANumero) {
    TNetNature_Base::ApresOperation(AGenre, ANumero);
    OrdreApresCreationNature(Table(), AGenre, ANumero);
}

void TNetNatureVRTAvantBrivel::ApresOperation(int32_t AGenre, uint32_t ANumero) {
    TNetNatureVRTAvantBrivel_Base::ApresOperation(AGenre, ANumero);
    OrdreApresCreationNature(Table(), AGenre, ANumero);
}

void TNetNature::StockeVersArticle(const TypeNetNature& AStocke, TypeNature& AArticle, uint8_t,
                                   ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
}

void TNetNature::ArticleVersStocke(const TypeNature& AArticle, TypeNetNature& AStocke, uint8_t, uint32_t,
                                   ComPtr<IResultat>&) {
    AStocke = TypeNetNature{};
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.Libelle = AArticle.Libelle;
}

void TNetNatureVRTAvantBrivel::StockeVersArticle(const TypeNetNatureVRTAvantBrivel& AStocke,
                                                 TypeNature& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiNature::OrigineDeLibelleNature(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxNature::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiNature>() : nullptr;
    if (!table) return;
    for (const uint32_t numero : table->TrouverOuCreerNaturesPredefinies(ARechercheSeule))
        ArticleInitialTraite(ARechercheSeule, numero);
}

TNetXi* TInstanciateurNature::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetNatureVRTAvantBrivel::ClassInfo : &TNetNature::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiNature>(), u"NATURE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiNature>(),
                                         new TGestionnaireArticlesInitiauxNature(ANetBase->BaseXi()));
    return net;
}
