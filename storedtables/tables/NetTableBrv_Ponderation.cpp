#include "storedtables/tables/NetTableBrv_Ponderation.h"

#include "data/persistence/NetBase.h"

TLX_CLASS_IMPL(TNetPonderation)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxPonderation)

void TNetPonderation::StockeVersArticle(const TypeNetPonderation& AStocke, TypePonderation& AArticle, uint8_t,
                                        ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetPonderation::ArticleVersStocke(const TypePonderation& AArticle, TypeNetPonderation& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

namespace {
uint32_t TrouverOuCreerPonderationInitiale(TXiPonderation& ATable, TypeValeurPonderation AValeur,
                                           bool ARechercheSeule) {
    try {
        return ATable.TrouverOuCreerPonderation(AValeur, ARechercheSeule);
    } catch (const Exception&) {
        return 0;
    }
}
} // namespace

void TGestionnaireArticlesInitiauxPonderation::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiPonderation>() : nullptr;
    if (!table) return;
    const uint32_t standard = TrouverOuCreerPonderationInitiale(*table, TXiPonderation::ValeurStandard, ARechercheSeule);
    table->SetNumeroPonderationStandard(standard);
    ArticleInitialTraite(ARechercheSeule, standard);
    for (const TypeValeurPonderation& valeur : TXiPonderation::ValeursInitiales) {
        const uint32_t numero = TrouverOuCreerPonderationInitiale(*table, valeur, ARechercheSeule);
        if (numero != 0) table->AjouterPonderationInitiale(numero);
        ArticleInitialTraite(ARechercheSeule, numero);
    }
}

TNetXi* TInstanciateurPonderation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TNetXi* net = InstancierNetXi(ANetBase, &TNetPonderation::ClassInfo, ClassOf<TXiPonderation>(), u"PONDERATION",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiPonderation>(),
                                         new TGestionnaireArticlesInitiauxPonderation(ANetBase->BaseXi()));
    return net;
}
