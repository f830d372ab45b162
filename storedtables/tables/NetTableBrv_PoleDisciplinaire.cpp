#include "storedtables/tables/NetTableBrv_PoleDisciplinaire.h"

#include "data/persistence/NetBase.h"
#include "foundation/text/ChainesRessources.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TNetPoleDisciplinaire)
TLX_CLASS_IMPL(TNetPoleDisciplinaireTlxAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxPoleDisciplinaire)

namespace {

TLX_RESOURCESTRING(NetTableBrv_PoleDisciplinaire, RS_PoleArtistique, u"Pôle artistique")
TLX_RESOURCESTRING(NetTableBrv_PoleDisciplinaire, RS_PoleLitteraire, u"Pôle littéraire")
TLX_RESOURCESTRING(NetTableBrv_PoleDisciplinaire, RS_PoleScientifique, u"Pôle scientifique")

// The predefined pole of that origin, each on its own: a found or made pole takes the origin
// unless only looking.
uint32_t PolePredefini(TXiPoleDisciplinaire& ATable, TypeOrigineCreationPoleDisciplinaire AOrigine,
                       const String& ALibelle, bool ARechercheSeule) {
    TypePoleDisciplinaire modele;
    ATable.RemplirArticleDefaut(modele);
    modele.Libelle = ALibelle;
    return TrouverOuCreerPredefini<TypePoleDisciplinaire>(ATable, ATable.IndexOrigine, ATable.IndexLibelle, modele,
                                                          AOrigine, ARechercheSeule, false);
}

} // namespace

TypeOrigineCreationPoleDisciplinaire TNetPoleDisciplinaireTlxAvantBrivel::OrigineDepuisLibelle(
    const String& ALibelle, TypePaysDistribution APays) {
    const int32_t rang =
        APays == ITALIE
            ? RangLibelle(ALibelle, {u"Dipartimento artistico", u"Dipartimento letterario", u"Dipartimento scientifico"})
            : RangLibelle(ALibelle, {u"Pôle artistique", u"Pôle littéraire", u"Pôle scientifique"});
    return rang < 0 ? OCPD_Utilisateur : TypeOrigineCreationPoleDisciplinaire(OCPD_Expl_Artistique + rang);
}

void TNetPoleDisciplinaire::StockeVersArticle(const TypeNetPoleDisciplinaire& AStocke, TypePoleDisciplinaire& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.NumeroCoordinateur =
        LireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AStocke.IdentCoordinateur, false, AErreur);
}

void TNetPoleDisciplinaire::ArticleVersStocke(const TypePoleDisciplinaire& AArticle, TypeNetPoleDisciplinaire& AStocke,
                                              uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetPoleDisciplinaire{};
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.IdentCoordinateur =
        EcrireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AArticle.NumeroCoordinateur, false, AErreur);
}

void TNetPoleDisciplinaireTlxAvantBrivel::StockeVersArticle(const TypeNetPoleDisciplinaireTlxAvantBrivel& AStocke,
                                                            TypePoleDisciplinaire& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.NumeroCoordinateur =
        LireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AStocke.IdentCoordinateur, false, AErreur);
    AArticle.OrigineCreation = OrigineDepuisLibelle(AArticle.Libelle, GetPaysDistribution());
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiPoleDisciplinaire>() : nullptr;
    if (!table) return;
    const uint32_t vide = PolePredefini(*table, OCPD_Vide, String(), ARechercheSeule);
    table->SetNumeroPoleVide(vide);
    ArticleInitialTraite(ARechercheSeule, vide);
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::CreerSiVide(uint32_t ANombreAvant) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiPoleDisciplinaire>() : nullptr;
    if (!table || ANombreAvant != 0) return;
    const std::pair<TypeOrigineCreationPoleDisciplinaire, const TChaineRessource*> exemples[] = {
        {OCPD_Expl_Artistique, &RS_PoleArtistique},
        {OCPD_Expl_Litteraire, &RS_PoleLitteraire},
        {OCPD_Expl_Scientifique, &RS_PoleScientifique}};
    for (const auto& [origine, libelle] : exemples)
        ArticleInitialTraite(false, PolePredefini(*table, origine, String(*libelle), false));
}

TNetXi* TInstanciateurPoleDisciplinaire::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20}) ? &TNetPoleDisciplinaireTlxAvantBrivel::ClassInfo
                                                                  : &TNetPoleDisciplinaire::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiPoleDisciplinaire>(), u"POLEDISCIPLINAIRE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiPoleDisciplinaire>(),
                                         new TGestionnaireArticlesInitiauxPoleDisciplinaire(ANetBase->BaseXi()));
    return net;
}
