#include "storedtables/tables/NetTableBrv_ModeleTravailAFaire.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TNetModeleTravailAFaire)
TLX_CLASS_IMPL(TNetModeleTravailAFaireVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxModeleTravailAFaire)

namespace {

uint32_t LireProfesseurModele(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<TXiProfesseur>(ANet), AIdent, false, AErreur);
}

// A stored origin beyond the enumeration reads as a user's template: the predefined ones are
// unique by origin.
TypeOrigineCreationModeleTravailAFaire OrigineModeleLue(TypeOrigineCreationModeleTravailAFaire AOrigine) {
    return uint8_t(AOrigine) <= OCMTAF_Pre_Redaction ? AOrigine : OCMTAF_Utilisateur;
}

} // namespace

void TNetModeleTravailAFaire::StockeVersArticle(const TypeNetModeleTravailAFaire& AStocke,
                                                TypeModeleTravailAFaire& AArticle, uint8_t,
                                                ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = OrigineModeleLue(AStocke.OrigineCreation);
    AArticle.NumeroProfesseur = LireProfesseurModele(Net(), AStocke.IdentProfesseur, AErreur);
    AArticle.Libelle = AStocke.Libelle;
    AArticle.GenreTAF = AStocke.GenreTAF;
}

void TNetModeleTravailAFaire::ArticleVersStocke(const TypeModeleTravailAFaire& AArticle,
                                                TypeNetModeleTravailAFaire& AStocke, uint8_t, uint32_t,
                                                ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetModeleTravailAFaire{};
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.IdentProfesseur =
        EcrireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AArticle.NumeroProfesseur, false, AErreur);
    AStocke.Libelle = AArticle.Libelle;
    AStocke.GenreTAF = AArticle.GenreTAF;
}

void TNetModeleTravailAFaireVRTAvantBrivel::StockeVersArticle(const TypeNetModeleTravailAFaireVRTAvantBrivel& AStocke,
                                                              TypeModeleTravailAFaire& AArticle, uint8_t,
                                                              ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroProfesseur = LireProfesseurModele(Net(), AStocke.IdentProfesseur, AErreur);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiModeleTravailAFaire::OrigineCreationDeLibelle(AArticle.Libelle);
    AArticle.GenreTAF = AStocke.GenreTAF;
}

void TGestionnaireArticlesInitiauxModeleTravailAFaire::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiModeleTravailAFaire>() : nullptr;
    if (!table) return;
    try {
        for (uint32_t numero : table->TrouverOuCreerModelesPredefinis(ARechercheSeule))
            ArticleInitialTraite(ARechercheSeule, numero);
    } catch (const Exception&) {
        // The templates made before the refusal stay; the others are missing.
    }
}

TNetXi* TInstanciateurModeleTravailAFaire::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetModeleTravailAFaireVRTAvantBrivel::ClassInfo
                                                                      : &TNetModeleTravailAFaire::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiModeleTravailAFaire>(), u"MODELETRAVAILAFAIRE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiModeleTravailAFaire>(),
                                         new TGestionnaireArticlesInitiauxModeleTravailAFaire(ANetBase->BaseXi()));
    return net;
}
