#include "storedtables/tables/NetTableBrv_AutorisationPersonnel.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetAutorisationPersonnel)
TLX_CLASS_IMPL(TNetAutorisationPersonnelBrvAvant2200)
TLX_CLASS_IMPL(TNetAutorisationPersonnelBrvAvant2100)
TLX_CLASS_IMPL(TNetAutorisationPersonnelBrvAvant2000)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxAutorisationPersonnel)

namespace {

// The rubrics of an older layout, one per connection mode.
template <class Rubrique>
void ConvertirRubriquesPersonnel(const Rubrique (&ARubriques)[2], TypeAutorisationPersonnel& AArticle) {
    AArticle.Autorisations[MCP_Varenta] = ARubriques[0].Convert();
    AArticle.Autorisations[MCP_Net] = ARubriques[1].Convert();
}

// The layouts before 21 knew no photo board: a profile read from them takes a new profile's.
void TrombinoscopeParDefaut(TNetXi* ANet, TypeAutorisationPersonnel& AArticle) {
    TypeAutorisationPersonnel defaut{};
    if (auto* table = TableDeBase<TXiAutorisationPersonnel>(ANet)) table->RemplirArticleDefaut(defaut);
    for (TypeModeConnectionPersonnel mode : {MCP_Varenta, MCP_Net})
        AArticle.Autorisations[mode].AutEleve.ConsulterTrombinoscope =
            defaut.Autorisations[mode].AutEleve.ConsulterTrombinoscope;
}

} // namespace

void TNetAutorisationPersonnel::StockeVersArticle(const TypeNetAutorisationPersonnel& AStocke,
                                                  TypeAutorisationPersonnel& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetAutorisationPersonnel::ArticleVersStocke(const TypeAutorisationPersonnel& AArticle,
                                                  TypeNetAutorisationPersonnel& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetAutorisationPersonnelBrvAvant2200::StockeVersArticle(const TypeNetAutorisationPersonnelBrvAvant2200& AStocke,
                                                              TypeAutorisationPersonnel& AArticle, uint8_t,
                                                              ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
    ConvertirRubriquesPersonnel(AStocke.Autorisations, AArticle);
}

void TNetAutorisationPersonnelBrvAvant2100::StockeVersArticle(const TypeNetAutorisationPersonnelBrvAvant2100& AStocke,
                                                              TypeAutorisationPersonnel& AArticle, uint8_t,
                                                              ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
    ConvertirRubriquesPersonnel(AStocke.Autorisations, AArticle);
    TrombinoscopeParDefaut(Net(), AArticle);
}

void TNetAutorisationPersonnelBrvAvant2000::StockeVersArticle(const TypeNetAutorisationPersonnelBrvAvant2000& AStocke,
                                                              TypeAutorisationPersonnel& AArticle, uint8_t,
                                                              ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = LibellesEgaux(AArticle.Libelle, u"Profil 1") ? OCAPe_Pre_Profil1 : OCAPe_Utilisateur;
    ConvertirRubriquesPersonnel(AStocke.Autorisations, AArticle);
    TrombinoscopeParDefaut(Net(), AArticle);
}

void TGestionnaireArticlesInitiauxAutorisationPersonnel::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiAutorisationPersonnel>() : nullptr;
    if (!table) return;
    uint32_t numero = 0;
    try {
        numero = table->TrouverOuCreerProfilParDefaut(ARechercheSeule);
    } catch (const Exception&) {
        numero = 0;
    }
    ArticleInitialTraite(ARechercheSeule, numero);
}

TNetXi* TInstanciateurAutorisationPersonnel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetAutorisationPersonnel::ClassInfo;
    if (base.Avant({20}))
        classe = &TNetAutorisationPersonnelBrvAvant2000::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetAutorisationPersonnelBrvAvant2100::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetAutorisationPersonnelBrvAvant2200::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiAutorisationPersonnel>(), u"AUTORISATIONPERSONNEL",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {11, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiAutorisationPersonnel>(),
                                         new TGestionnaireArticlesInitiauxAutorisationPersonnel(ANetBase->BaseXi()));
    return net;
}
