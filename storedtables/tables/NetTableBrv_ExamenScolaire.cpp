#include "storedtables/tables/NetTableBrv_ExamenScolaire.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetExamenScolaire)
TLX_CLASS_IMPL(TNetExamenScolaireBRVAvant20_0_0)
TLX_CLASS_IMPL(TNetExamenScolaireVRTAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxExamenScolaire)

namespace {

template <class S>
void TextesExamenVersArticle(const S& AStocke, TypeExamenScolaire& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Abreviation = TexteStocke(AStocke.Abreviation);
    AArticle.LibelleCourt = TexteStocke(AStocke.LibelleCourt);
    AArticle.LibelleLong = TexteStocke(AStocke.LibelleLong);
    AArticle.LibelleOption = TexteStocke(AStocke.LibelleOption);
}

} // namespace

void TNetExamenScolaire::StockeVersArticle(const TypeNetExamenScolaire& AStocke, TypeExamenScolaire& AArticle,
                                           uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetExamenScolaire::ArticleVersStocke(const TypeExamenScolaire& AArticle, TypeNetExamenScolaire& AStocke,
                                           uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetExamenScolaireBRVAvant20_0_0::StockeVersArticle(const TypeNetExamenScolaireBRVAvant20_0_0& AStocke,
                                                         TypeExamenScolaire& AArticle, uint8_t, ComPtr<IResultat>&) {
    TextesExamenVersArticle(AStocke, AArticle);
    AArticle.OrigineCreation = AStocke.OrigineCreation;
}

TypeOrigineCreationExamenScolaire TNetExamenScolaireVRTAvant12_0_0::OrigineDepuisTextes(const String& AAbreviation,
                                                                                      const String& ALibelleLong) {
    const String abreviation = Trim(AAbreviation);
    const String libelle = Trim(ALibelleLong);
    for (uint32_t i = 0; i < TXiExamenScolaire::NombreExamensPredefinis; ++i) {
        const TypeExamenScolaire modele = TXiExamenScolaire::ExamenPredefiniModele(i);
        if (LibellesEgaux(abreviation, Trim(modele.Abreviation)) && LibellesEgaux(libelle, Trim(modele.LibelleLong)))
            return modele.OrigineCreation;
    }
    return OCES_Utilisateur;
}

void TNetExamenScolaireVRTAvant12_0_0::StockeVersArticle(const TypeNetExamenScolaireVRTAvant12_0_0& AStocke,
                                                         TypeExamenScolaire& AArticle, uint8_t, ComPtr<IResultat>&) {
    TextesExamenVersArticle(AStocke, AArticle);
    AArticle.OrigineCreation = OrigineDepuisTextes(AArticle.Abreviation, AArticle.LibelleLong);
}

void TGestionnaireArticlesInitiauxExamenScolaire::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiExamenScolaire>() : nullptr;
    if (!table) return;
    table->TrouverOuCreerExamensPredefinis(ARechercheSeule);
    for (uint32_t i = 0; i < TXiExamenScolaire::NombreExamensPredefinis; ++i)
        ArticleInitialTraite(ARechercheSeule, table->ExamenPredefini(TypeOrigineCreationExamenScolaire(i + 1)));
}

TNetXi* TInstanciateurExamenScolaire::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetExamenScolaire::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetExamenScolaireVRTAvant12_0_0::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetExamenScolaireBRVAvant20_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiExamenScolaire>(), u"EXAMENSCOLAIRE",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiExamenScolaire>(),
                                         new TGestionnaireArticlesInitiauxExamenScolaire(ANetBase->BaseXi()));
    return net;
}
