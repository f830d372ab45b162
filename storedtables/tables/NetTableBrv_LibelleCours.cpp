#include "storedtables/tables/NetTableBrv_LibelleCours.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TNetLibelleCours)
TLX_CLASS_IMPL(TNetLibelleCoursTlxAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxLibelleCours)
TLX_CLASS_IMPL(TNetMemoCours)

void TNetLibelleCours::StockeVersArticle(const TypeNetLibelleCours& AStocke, TypeLibelleCours& AArticle, uint8_t,
                                         ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetLibelleCours::ArticleVersStocke(const TypeLibelleCours& AArticle, TypeNetLibelleCours& AStocke, uint8_t,
                                         uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

TypeOrigineCreationLibelleCours TNetLibelleCoursTlxAvantBrivel::OrigineDepuisLibelle(const String& ALibelle,
                                                                                    TypePaysDistribution APays) {
    int32_t rang = -1;
    switch (APays) {
    case ITALIE: rang = RangLibelle(ALibelle, {u"Attività generica", u"Laboratorio", u"Extracurriculare"}); break;
    case ALLEMAGNE:
        rang = RangLibelle(ALibelle, {u"Allgemeinfächer", u"Angeleitete Arbeiten", u"Praktische Arbeiten"});
        break;
    case ANGLETERRE: rang = RangLibelle(ALibelle, {u"General lesson", u"Tutorial works", u"Practical works"}); break;
    default: rang = RangLibelle(ALibelle, {u"Cours général", u"Travaux dirigés", u"Travaux pratiques"}); break;
    }
    return rang < 0 ? OCLC_Utilisateur : TypeOrigineCreationLibelleCours(rang + 1);
}

void TNetLibelleCoursTlxAvantBrivel::StockeVersArticle(const TypeNetLibelleCoursTlxAvantBrivel& AStocke,
                                                       TypeLibelleCours& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = OrigineDepuisLibelle(AArticle.Libelle, GetPaysDistribution());
}

void TGestionnaireArticlesInitiauxLibelleCours::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiLibelleCours>() : nullptr;
    if (!table) return;
    table->TrouverOuCreerPredefinis(ARechercheSeule);
    for (TypeOrigineCreationLibelleCours origine : {OCLC_Pre_General, OCLC_Pre_TD, OCLC_Pre_TP})
        ArticleInitialTraite(ARechercheSeule, table->LibellePredefini(origine));
}

TNetXi* TInstanciateurLibelleCours::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20}) ? &TNetLibelleCoursTlxAvantBrivel::ClassInfo
                                                                  : &TNetLibelleCours::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiLibelleCours>(), u"LIBELLECOURS",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiLibelleCours>(),
                                         new TGestionnaireArticlesInitiauxLibelleCours(ANetBase->BaseXi()));
    return net;
}

// Memos on courses ---------------------------------------------------------------------------------

void TNetMemoCours::StockeVersArticle(const TypeNetMemoCours& AStocke, TypeMemoCours& AArticle, uint8_t,
                                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.NumeroCours = LireReference(Net(), TableDeBase<TXiCours>(Net()), AStocke.IdentCours, false, AErreur);
    AArticle.Domaine = AStocke.Domaine;
}

void TNetMemoCours::ArticleVersStocke(const TypeMemoCours& AArticle, TypeNetMemoCours& AStocke, uint8_t, uint32_t,
                                      ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.IdentCours = EcrireReference(Net(), TableDeBase<TXiCours>(Net()), AArticle.NumeroCours, true, AErreur);
    AStocke.Domaine = AArticle.Domaine;
}

TNetXi* TInstanciateurMemoCours::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetMemoCours::ClassInfo, ClassOf<TXiMemoCours>(), u"MEMOCOURS",
                           base.VersionMinimale({22, 0, 0, 0}, {}, {}));
}
