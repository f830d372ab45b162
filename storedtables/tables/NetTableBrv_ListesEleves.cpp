#include "storedtables/tables/NetTableBrv_ListesEleves.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetRegimeEleve)
TLX_CLASS_IMPL(TNetRegimeSortie)
TLX_CLASS_IMPL(TNetStatutEleve)
TLX_CLASS_IMPL(TNetProvenance)
TLX_CLASS_IMPL(TNetMotifDeSortie)
TLX_CLASS_IMPL(TNetContrat)
TLX_CLASS_IMPL(TNetCompagnieAssurance)
TLX_CLASS_IMPL(TNetMutuelle)
TLX_CLASS_IMPL(TNetRaisonNonCotisationMutuelle)
TLX_CLASS_IMPL(TNetRegimeEleveVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRegimeTlxAvant1600)
TLX_CLASS_IMPL(TNetRegimeSortieBrvAvant2000)
TLX_CLASS_IMPL(TNetStatutEleveBrvAvant20_0_0)
TLX_CLASS_IMPL(TNetProvenanceBrvAvant2000)
TLX_CLASS_IMPL(TNetMotifDeSortieBrvAvant20_0_0)
TLX_CLASS_IMPL(TNetContratBrvAvant2000)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxRegimeEleve)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxRegimeSortie)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxContrat)

void TNetRegimeEleveVRTAvant12_0_0::StockeVersArticle(const TypeNetRegimeEleveVRTAvant12_0_0& AStocke,
                                                      TypeRegimeEleve& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.LibelleLong = TexteStocke(AStocke.LibelleLong);
    AArticle.GenreRegime = AStocke.GenreRegime;
    AArticle.Internat = AStocke.Internat;
    AArticle.CodeSconet = TexteStocke(AStocke.CodeSconet);
}

void TNetRegimeTlxAvant1600::StockeVersArticle(const TypeNetRegimeTlxAvant1600& AStocke, TypeRegimeEleve& AArticle,
                                               uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.LibelleLong = TexteStocke(AStocke.LibelleLong);
    AArticle.LibelleCourt = TexteStocke(AStocke.LibelleCourt);
    AArticle.CodeSconet = TexteStocke(AStocke.CodeGEP);
    if (LibellesEgaux(AArticle.LibelleLong, u"INTERNE")) {
        AArticle.GenreRegime = TypeRepasEleve{RepasMidi, RepasSoir};
        AArticle.Internat = true;
    } else if (LibellesEgaux(AArticle.LibelleLong, u"DEMI-PENSIONNAIRE")) {
        AArticle.GenreRegime = TypeRepasEleve{RepasMidi};
    }
}

void TNetRegimeSortieBrvAvant2000::StockeVersArticle(const TypeNetRegimeSortieBrvAvant2000& AStocke,
                                                     TypeRegimeSortie& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Description = TexteStocke(AStocke.Description);
}

namespace {

template <class TStocke, class TArticle>
void LireLibellesSconet(const TStocke& AStocke, TArticle& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.LibelleLong = TexteStocke(AStocke.LibelleLong);
    AArticle.LibelleCourt = TexteStocke(AStocke.LibelleCourt);
    AArticle.CodeSconet = TexteStocke(AStocke.CodeSconet);
}

} // namespace

void TNetStatutEleveBrvAvant20_0_0::StockeVersArticle(const TypeNetStatutEleveBrvAvant20_0_0& AStocke,
                                                      TypeStatutEleve& AArticle, uint8_t, ComPtr<IResultat>&) {
    LireLibellesSconet(AStocke, AArticle);
}

void TNetProvenanceBrvAvant2000::StockeVersArticle(const TypeNetProvenanceBrvAvant2000& AStocke,
                                                   TypeProvenance& AArticle, uint8_t, ComPtr<IResultat>&) {
    LireLibellesSconet(AStocke, AArticle);
}

void TNetMotifDeSortieBrvAvant20_0_0::StockeVersArticle(const TypeNetMotifDeSortieBrvAvant20_0_0& AStocke,
                                                        TypeMotifDeSortie& AArticle, uint8_t, ComPtr<IResultat>&) {
    LireLibellesSconet(AStocke, AArticle);
}

void TNetContratBrvAvant2000::StockeVersArticle(const TypeNetContratBrvAvant2000& AStocke, TypeContrat& AArticle,
                                                uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.CodeGestion = TexteStocke(AStocke.CodeGestion);
    AArticle.LabelCourt = TexteStocke(AStocke.LabelCourt);
    AArticle.LabelLong = TexteStocke(AStocke.LabelLong);
}

void TGestionnaireArticlesInitiauxRegimeEleve::CreerSiVide(uint32_t ANombreArticlesAvant) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiRegimeEleve>() : nullptr;
    if (!table || ANombreArticlesAvant != 0) return;
    const struct {
        const char16_t* Libelle;
        TypeRepasEleve Repas;
        bool Internat;
    } regimes[] = {{u"DEMI-PENSIONNAIRE", TypeRepasEleve{RepasMidi}, false},
                   {u"EXTERNE", TypeRepasEleve{}, false},
                   {u"INTERNE", TypeRepasEleve{RepasMidi, RepasSoir}, true}};
    for (const auto& r : regimes) {
        try {
            if (table->ChercherParLibelleLong(r.Libelle) != 0) continue;
            TypeRegimeEleve regime;
            table->RemplirArticleDefaut(regime);
            regime.LibelleLong = r.Libelle;
            regime.GenreRegime = r.Repas;
            regime.Internat = r.Internat;
            table->CreerArticle(regime);
        } catch (const Exception&) {
        }
    }
}

void TGestionnaireArticlesInitiauxRegimeSortie::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiRegimeSortie>() : nullptr;
    if (!table) return;
    try {
        table->TrouverOuCreerRegimeSortieParDefaut(ARechercheSeule);
    } catch (const Exception&) {
        table->SetNumeroRegimeSortieParDefaut(0);
    }
}

void TGestionnaireArticlesInitiauxContrat::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiContrat>() : nullptr;
    if (!table) return;
    uint32_t numero = 0;
    try {
        numero = table->TrouverOuCreerContratParDefaut(ARechercheSeule);
    } catch (const Exception&) {
        // Only looking again finds none and leaves the default row 0.
        numero = table->TrouverOuCreerContratParDefaut(true);
    }
    ArticleInitialTraite(ARechercheSeule, numero);
}

namespace {

template <class TXi>
TNetXi* InstancierListeEleve(TNetBase* ANetBase, TClasseNetXi AClasse, const char16_t* ANom,
                             std::vector<uint8_t> AVersionMinimale) {
    return InstancierNetXi(ANetBase, AClasse, ClassOf<TXi>(), ANom, AVersionMinimale);
}

// Before 20, whatever the product, the older layout; else the current one.
template <class TXi>
TNetXi* InstancierListeEleveAvant20(TNetBase* ANetBase, TClasseNetXi ACourante, TClasseNetXi AAncienne,
                                    const char16_t* ANom, std::initializer_list<uint8_t> AVarenta) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierListeEleve<TXi>(ANetBase, base.Avant({20}) ? AAncienne : ACourante, ANom,
                                     base.VersionMinimale({20, 0, 0, 0}, {}, AVarenta));
}

} // namespace

TNetXi* TInstanciateurRegimeEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRegimeEleve::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetRegimeEleveVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetRegimeTlxAvant1600::ClassInfo;
    TNetXi* net = InstancierListeEleve<TXiRegimeEleve>(ANetBase, classe, u"REGIMEELEVE",
                                                       base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiRegimeEleve>(),
                                         new TGestionnaireArticlesInitiauxRegimeEleve(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurRegimeSortie::Instancier(TNetBase* ANetBase) {
    TNetXi* net = InstancierListeEleveAvant20<TXiRegimeSortie>(ANetBase, &TNetRegimeSortie::ClassInfo,
                                                               &TNetRegimeSortieBrvAvant2000::ClassInfo,
                                                               u"REGIMESORTIE", {12, 0, 0, 0});
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiRegimeSortie>(),
                                         new TGestionnaireArticlesInitiauxRegimeSortie(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurStatutEleve::Instancier(TNetBase* ANetBase) {
    return InstancierListeEleveAvant20<TXiStatutEleve>(ANetBase, &TNetStatutEleve::ClassInfo,
                                                       &TNetStatutEleveBrvAvant20_0_0::ClassInfo, u"STATUTELEVE",
                                                       {10, 0, 0, 0});
}

TNetXi* TInstanciateurProvenance::Instancier(TNetBase* ANetBase) {
    return InstancierListeEleveAvant20<TXiProvenance>(ANetBase, &TNetProvenance::ClassInfo,
                                                      &TNetProvenanceBrvAvant2000::ClassInfo, u"PROVENANCE",
                                                      {10, 0, 0, 0});
}

TNetXi* TInstanciateurMotifDeSortie::Instancier(TNetBase* ANetBase) {
    return InstancierListeEleveAvant20<TXiMotifDeSortie>(ANetBase, &TNetMotifDeSortie::ClassInfo,
                                                         &TNetMotifDeSortieBrvAvant20_0_0::ClassInfo,
                                                         u"MOTIFDESORTIE", {10, 0, 0, 0});
}

TNetXi* TInstanciateurContrat::Instancier(TNetBase* ANetBase) {
    TNetXi* net = InstancierListeEleveAvant20<TXiContrat>(ANetBase, &TNetContrat::ClassInfo,
                                                          &TNetContratBrvAvant2000::ClassInfo, u"CONTRAT",
                                                          {12, 0, 0, 0});
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiContrat>(),
                                         new TGestionnaireArticlesInitiauxContrat(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurCompagnieAssurance::Instancier(TNetBase* ANetBase) {
    return InstancierListeEleve<TXiCompagnieAssurance>(ANetBase, &TNetCompagnieAssurance::ClassInfo,
                                                       u"COMPAGNIEASSURANCE", {20, 0, 0, 0});
}

TNetXi* TInstanciateurMutuelle::Instancier(TNetBase* ANetBase) {
    return InstancierListeEleve<TXiMutuelle>(ANetBase, &TNetMutuelle::ClassInfo, u"MUTUELLE", {22, 0, 0, 0});
}

TNetXi* TInstanciateurRaisonNonCotisationMutuelle::Instancier(TNetBase* ANetBase) {
    return InstancierListeEleve<TXiRaisonNonCotisationMutuelle>(ANetBase, &TNetRaisonNonCotisationMutuelle::ClassInfo,
                                                                u"RAISONNONCOTISATIONMUTUELLE", {22, 0, 0, 0});
}
