#include "storedtables/tables/NetTableBrv_Groupe.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TNetGroupe)
TLX_CLASS_IMPL(TNetGroupeAvant21)
TLX_CLASS_IMPL(TNetGroupeTlxAvantBrivel)
TLX_CLASS_IMPL(TNetGroupeVRTAvantBrivel)
TLX_CLASS_IMPL(TNetGroupeVRTAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxGroupe)

namespace {

TypeOrigineCreationGroupe OrigineGroupeDepuisNom(const String& ANom) {
    return ANom.empty() ? OCGr_Vide : OCGr_Utilisateur;
}

// The level, the administration's group and the contract, none of them obligatory.
void ReferencesGroupeVersArticle(TNetXi* ANetTable, uint32_t AIdentNiveau, uint32_t AIdentGroupeGEP,
                                 uint32_t AIdentContrat, TypeGroupe& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.NumeroNiveau = LireReference(ANetTable, TableDeBase<TXiNiveau>(ANetTable), AIdentNiveau, false, AErreur);
    AArticle.NumeroGroupeGEP =
        LireReference(ANetTable, TableDeBase<TXiGroupeGEP>(ANetTable), AIdentGroupeGEP, false, AErreur);
    AArticle.NumeroContrat = LireReference(ANetTable, TableDeBase<TXiContrat>(ANetTable), AIdentContrat, false, AErreur);
}

template <class S>
void GroupeVersArticle(TNetXi* ANetTable, const S& AStocke, TypeGroupe& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.NomTlx = AStocke.NomTLX;
    AArticle.NomVarenta = AStocke.NomVARENTA;
    AArticle.CreeDansTlx = AStocke.CreeDansTLX;
    AArticle.Effectif = AStocke.Effectif;
    AArticle.CreeParRepartition = AStocke.CreeParRepartition;
    AArticle.GenreNotation = AStocke.GenreNotation;
    AArticle.NomGroupeGEP = AStocke.NomGroupeGEP;
    ReferencesGroupeVersArticle(ANetTable, AStocke.IdentNiveau, AStocke.IdentGroupeGEP, AStocke.IdentContrat, AArticle,
                                AErreur);
}

// A group of the marks product's older bases: its one name is its marks name, and its timetable
// name that name behind as many "_" as no group read before has it.
template <class S>
void GroupeVRTVersArticle(TNetXi* ANetTable, const S& AStocke, const String& ANomGEP, TypeGroupe& AArticle) {
    const String nom = TexteStocke(AStocke.Nom);
    auto* groupes = TableDeBase<TXiGroupe>(ANetTable);
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = OrigineGroupeDepuisNom(nom);
    // Two groups of one name (ignoring case) are read both: the later ones get free names.
    AArticle.NomVarenta = groupes ? groupes->NomVarentaLibre(nom, 0) : nom;
    AArticle.NomTlx = groupes ? groupes->NomTlxLibre(nom, 0) : nom;
    AArticle.NomGroupeGEP = ANomGEP;
    AArticle.GenreNotation = AStocke.GenreNotation;
    AArticle.CreeDansTlx = false;
    AArticle.Visible = true;
    AArticle.MAJAutoDepuisTlx = false;
    AArticle.NumeroNiveau = 0;
    AArticle.NumeroContrat = 0;
    AArticle.NumeroGroupeGEP = 0;
    AArticle.Effectif = 0;
}

} // namespace

void TNetGroupe::StockeVersArticle(const TypeNetGroupe& AStocke, TypeGroupe& AArticle, uint8_t,
                                   ComPtr<IResultat>& AErreur) {
    GroupeVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.MAJAutoDepuisTlx = AStocke.MAJAutoDepuisTLX;
}

void TNetGroupe::ArticleVersStocke(const TypeGroupe& AArticle, TypeNetGroupe& AStocke, uint8_t, uint32_t,
                                   ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetGroupe{};
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.NomTLX = AArticle.NomTlx;
    AStocke.NomVARENTA = AArticle.NomVarenta;
    AStocke.CreeDansTLX = AArticle.CreeDansTlx;
    AStocke.Effectif = AArticle.Effectif;
    AStocke.CreeParRepartition = AArticle.CreeParRepartition;
    AStocke.IdentNiveau = EcrireReference(Net(), TableDeBase<TXiNiveau>(Net()), AArticle.NumeroNiveau, false, AErreur);
    AStocke.IdentContrat = EcrireReference(Net(), TableDeBase<TXiContrat>(Net()), AArticle.NumeroContrat, false, AErreur);
    AStocke.GenreNotation = AArticle.GenreNotation;
    AStocke.IdentGroupeGEP =
        EcrireReference(Net(), TableDeBase<TXiGroupeGEP>(Net()), AArticle.NumeroGroupeGEP, false, AErreur);
    AStocke.NomGroupeGEP = AArticle.NomGroupeGEP;
    AStocke.MAJAutoDepuisTLX = AArticle.MAJAutoDepuisTlx;
}

void TNetGroupeAvant21::StockeVersArticle(const TypeNetGroupeAvant21& AStocke, TypeGroupe& AArticle, uint8_t,
                                          ComPtr<IResultat>& AErreur) {
    GroupeVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.MAJAutoDepuisTlx = false;
}

void TNetGroupeTlxAvantBrivel::StockeVersArticle(const TypeNetGroupeTlxAvantBrivel& AStocke, TypeGroupe& AArticle,
                                                 uint8_t, ComPtr<IResultat>& AErreur) {
    const String nom = TexteStocke(AStocke.Nom);
    String nomVarenta = TexteStocke(AStocke.NomVARENTA);
    if (Trim(nomVarenta).empty()) nomVarenta = nom;
    auto* groupes = TableDeBase<TXiGroupe>(Net());
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = OrigineGroupeDepuisNom(nom);
    AArticle.NomTlx = nom;
    AArticle.NomVarenta = groupes ? groupes->NomVarentaLibre(nomVarenta, 0) : nomVarenta;
    AArticle.CreeDansTlx = true;
    AArticle.Effectif = AStocke.Effectif;
    AArticle.CreeParRepartition = AStocke.CreeParRepartition;
    AArticle.NomGroupeGEP = TexteStocke(AStocke.NomGroupeGEP);
    AArticle.MAJAutoDepuisTlx = false;
    ReferencesGroupeVersArticle(Net(), AStocke.IdentNiveau, AStocke.IdentGroupeGEP, AStocke.IdentContrat, AArticle,
                                AErreur);
}

void TNetGroupeVRTAvantBrivel::StockeVersArticle(const TypeNetGroupeVRTAvantBrivel& AStocke, TypeGroupe& AArticle,
                                                 uint8_t, ComPtr<IResultat>&) {
    GroupeVRTVersArticle(Net(), AStocke, TexteStocke(AStocke.NomSCONET), AArticle);
}

void TNetGroupeVRTAvant12_0_0::StockeVersArticle(const TypeNetGroupeVRTAvant12_0_0& AStocke, TypeGroupe& AArticle,
                                                 uint8_t, ComPtr<IResultat>&) {
    GroupeVRTVersArticle(Net(), AStocke, String(), AArticle);
}

void TGestionnaireArticlesInitiauxGroupe::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiGroupe>() : nullptr;
    if (!table) return;
    try {
        ArticleInitialTraite(ARechercheSeule, table->TrouverOuCreerGroupeVide(ARechercheSeule));
    } catch (const Exception&) {
        ArticleInitialTraite(ARechercheSeule, 0);
    }
}

TNetXi* TInstanciateurGroupe::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetGroupe::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetGroupeTlxAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetGroupeVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetGroupeVRTAvantBrivel::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetGroupeAvant21::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiGroupe>(), u"GROUPE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiGroupe>(),
                                         new TGestionnaireArticlesInitiauxGroupe(ANetBase->BaseXi()));
    return net;
}
