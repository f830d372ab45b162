#include "storedtables/tables/NetTableBrv_Matiere.h"

#include "data/persistence/NetBase.h"
#include "storage/ReferencesStockees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TNetMatiere)
TLX_CLASS_IMPL(TNetMatiereTlxAvant2000)
TLX_CLASS_IMPL(TNetMatiereTlxAvant1600)
TLX_CLASS_IMPL(TNetMatiereVRTAvant1200)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxMatiere)

namespace {

TXiMatiere* TableMatieres(TNetXi* ANetTable) {
    return dynamic_cast<TXiMatiere*>(ANetTable->Table());
}
TXiMetaMatiere* MetaMatieresDeMatieres(TNetXi* ANetTable) {
    TXiMatiere* matieres = TableMatieres(ANetTable);
    return matieres ? matieres->MetaMatieres() : nullptr;
}
TXiDiscipline* DisciplinesDeMatieres(TNetXi* ANetTable) {
    TXiMatiere* matieres = TableMatieres(ANetTable);
    return matieres ? matieres->Disciplines() : nullptr;
}

// A subject of a group "LV1", "LV2" or "LV3" is a foreign language.
bool EstLangueVivanteMatiere(TNetXi* ANetTable, uint32_t AMetaMatiere) {
    TXiMetaMatiere* groupes = MetaMatieresDeMatieres(ANetTable);
    return groupes && groupes->EstLangueVivante(AMetaMatiere);
}

} // namespace

void TNetMatiere::StockeVersArticle(const TypeNetMatiere& AStocke, TypeMatiere& AArticle, uint8_t,
                                    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = AStocke.Code;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.LibelleLong = AStocke.LibelleLong;
    AArticle.CouleurMatiere = AStocke.CouleurMatiere;
    AArticle.EffectifParGroupe = AStocke.EffectifParGroupe;
    AArticle.NumeroMetaMatiere = ArticleDepuisIdentStocke(MetaMatieresDeMatieres(this),
                                                          AStocke.IdentMetaMatiere, false, Table(), AErreur);
    AArticle.NumeroDiscipline = ArticleDepuisIdentStocke(DisciplinesDeMatieres(this), AStocke.IdentDiscipline,
                                                         false, Table(), AErreur);
    AArticle.EstSpecialite = AStocke.EstSpecialite;
    AArticle.EstLVE = AStocke.EstLVE;
}

void TNetMatiere::ArticleVersStocke(const TypeMatiere& AArticle, TypeNetMatiere& AStocke, uint8_t, uint32_t,
                                    ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetMatiere{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Code = AArticle.Code;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.LibelleLong = AArticle.LibelleLong;
    AStocke.CouleurMatiere = AArticle.CouleurMatiere;
    AStocke.EffectifParGroupe = AArticle.EffectifParGroupe;
    AStocke.IdentMetaMatiere = IdentStockeDepuisArticle(MetaMatieresDeMatieres(this),
                                                        AArticle.NumeroMetaMatiere, false, Table(), AErreur);
    AStocke.IdentDiscipline = IdentStockeDepuisArticle(DisciplinesDeMatieres(this), AArticle.NumeroDiscipline,
                                                       false, Table(), AErreur);
    AStocke.EstSpecialite = AArticle.EstSpecialite;
    AStocke.EstLVE = AArticle.EstLVE;
}

void TNetMatiereTlxAvant2000::StockeVersArticle(const TypeNetMatiereTlxAvant2000& AStocke,
                                                TypeMatiere& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = AStocke.Code;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.LibelleLong = AStocke.LibelleLong;
    AArticle.CouleurMatiere = AStocke.CouleurMatiere;
    AArticle.EffectifParGroupe = AStocke.EffectifParGroupe;
    AArticle.NumeroMetaMatiere = ArticleDepuisIdentStocke(MetaMatieresDeMatieres(this),
                                                          AStocke.IdentMetaMatiere, false, Table(), AErreur);
    AArticle.NumeroDiscipline = ArticleDepuisIdentStocke(DisciplinesDeMatieres(this), AStocke.IdentDiscipline,
                                                         false, Table(), AErreur);
    AArticle.EstSpecialite = false;
    AArticle.EstLVE = EstLangueVivanteMatiere(this, AArticle.NumeroMetaMatiere);
}

void TNetMatiereTlxAvant1600::StockeVersArticle(const TypeNetMatiereTlxAvant1600& AStocke,
                                                TypeMatiere& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = String(AStocke.Code.Vue());
    AArticle.Libelle = String(AStocke.Libelle.Vue());
    AArticle.LibelleLong.clear();
    AArticle.CouleurMatiere = AStocke.CouleurMatiere;
    AArticle.EffectifParGroupe = AStocke.EffectifParGroupe;
    AArticle.NumeroMetaMatiere = 0;
    TXiDiscipline* disciplines = DisciplinesDeMatieres(this);
    uint32_t discipline =
        ArticleDepuisIdentStocke(disciplines, AStocke.IdentDiscipline, true, Table(), AErreur);
    if (disciplines && discipline != 0 && discipline == disciplines->ChercherDisciplineSansNom())
        discipline = 0;
    AArticle.NumeroDiscipline = discipline;
}

void TNetMatiereVRTAvant1200::StockeVersArticle(const TypeNetMatiereVRTAvant1200& AStocke,
                                                TypeMatiere& AArticle, uint8_t AAction,
                                                ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = String(AStocke.Code.Vue());
    AArticle.Libelle = String(AStocke.Libelle.Vue());
    AArticle.LibelleLong = String(AStocke.LibelleLong.Vue());
    const bool obligatoire = AAction == 1 && !TXiMatiere::EstMatiereVide(AArticle);
    AArticle.NumeroMetaMatiere = ArticleDepuisIdentStocke(
        MetaMatieresDeMatieres(this), AStocke.IdentMetaMatiere, obligatoire, Table(), AErreur);
    AArticle.EstLVE = EstLangueVivanteMatiere(this, AArticle.NumeroMetaMatiere);
    AArticle.NumeroDiscipline = 0;
    AArticle.EstSpecialite = false;
}

void TGestionnaireArticlesInitiauxMatiere::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiMatiere>() : nullptr;
    if (!table) return;
    ArticleInitialTraite(ARechercheSeule, table->TrouverOuCreerMatiereVide(ARechercheSeule));
}

TNetXi* TInstanciateurMatiere::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetMatiere::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetMatiereTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetMatiereTlxAvant2000::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetMatiereVRTAvant1200::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiMatiere>(), u"MATIERE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiMatiere>(),
                                         new TGestionnaireArticlesInitiauxMatiere(ANetBase->BaseXi()));
    return net;
}
