#include "storedtables/tables/NetTableBrv_OrientationEleve.h"

#include "data/persistence/NetBase.h"
#include "storedtables/conversion/ChargeurOrientations.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TNetAvisOrientation)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxAvisOrientation)
TLX_CLASS_IMPL(TNetCommentaireOrientation)
TLX_CLASS_IMPL(TNetModeleOrientation)
TLX_CLASS_IMPL(TNetModeleOrientationVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxModeleOrientation)
TLX_CLASS_IMPL(TNetOrientation)
TLX_CLASS_IMPL(TNetOrientationBrvAvant2000)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxOrientation)
TLX_CLASS_IMPL(TNetOrientationEleve)
TLX_CLASS_IMPL(TNetOrientationEleveVrtAvant22_0_0)
TLX_CLASS_IMPL(TNetOrientationEleveVrtAvantBrivel)
TLX_CLASS_IMPL(TNetOrientationEleveVRTAvant12_0_0)

using TypeAvisOrientationLigne = TableBrv_AvisOrientation::TypeAvisOrientation;

// Opinions ------------------------------------------------------------------------------------

void TNetAvisOrientation::StockeVersArticle(const TypeNetAvisOrientation& AStocke, TypeAvisOrientationLigne& AArticle,
                                            uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
}

void TNetAvisOrientation::ArticleVersStocke(const TypeAvisOrientationLigne& AArticle, TypeNetAvisOrientation& AStocke,
                                            uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = TypeNetAvisOrientation{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
}

const char16_t* const TGestionnaireArticlesInitiauxAvisOrientation::LibellesPredefinis[6] = {
    u"Très favorable", u"Favorable", u"Doit faire ses preuves", u"Réservé", u"Très réservé", u"Défavorable"};

// The opinions carry no origin: whatever the count, each label without a row gets one again.
void TGestionnaireArticlesInitiauxAvisOrientation::CreerSiVide(uint32_t) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiAvisOrientation>() : nullptr;
    if (!table) return;
    for (const char16_t* libelle : LibellesPredefinis) {
        TypeAvisOrientationLigne ligne;
        table->RemplirArticleDefaut(ligne);
        ligne.Libelle = libelle;
        if (table->IndexLibelle->Chercher(ligne) != 0) continue;
        try {
            table->CreerArticle(ligne);
        } catch (const Exception&) {
            // That opinion stays missing until the next run.
        }
    }
}

TNetXi* TInstanciateurAvisOrientation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TNetXi* net = InstancierNetXi(ANetBase, &TNetAvisOrientation::ClassInfo, ClassOf<TXiAvisOrientation>(),
                                  u"AVISORIENTATION",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiAvisOrientation>(),
                                         new TGestionnaireArticlesInitiauxAvisOrientation(ANetBase->BaseXi()));
    return net;
}

// Comments ------------------------------------------------------------------------------------

void TNetCommentaireOrientation::StockeVersArticle(const TypeNetCommentaireOrientation& AStocke,
                                                   TypeCommentaireOrientation& AArticle, uint8_t,
                                                   ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
}

void TNetCommentaireOrientation::ArticleVersStocke(const TypeCommentaireOrientation& AArticle,
                                                   TypeNetCommentaireOrientation& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>&) {
    AStocke = TypeNetCommentaireOrientation{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
}

TNetXi* TInstanciateurCommentaireOrientation::Instancier(TNetBase* ANetBase) {
    // Stored from 21 on, whatever the product.
    return InstancierNetXi(ANetBase, &TNetCommentaireOrientation::ClassInfo, ClassOf<TXiCommentaireOrientation>(),
                           u"COMMENTAIREORIENTATION", {21, 0, 0, 0});
}

// Templates of the statistics -----------------------------------------------------------------

void TNetModeleOrientation::StockeVersArticle(const TypeNetModeleOrientation& AStocke,
                                              TypeModeleOrientation& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.TabRangCol = AStocke.TabRangCol;
    AArticle.TabVisibleCol = AStocke.TabVisibleCol;
    AArticle.TabLargeurCol = AStocke.TabLargeurCol;
}

void TNetModeleOrientation::ArticleVersStocke(const TypeModeleOrientation& AArticle,
                                              TypeNetModeleOrientation& AStocke, uint8_t, uint32_t,
                                              ComPtr<IResultat>&) {
    AStocke = TypeNetModeleOrientation{};
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.TabRangCol = AArticle.TabRangCol;
    AStocke.TabVisibleCol = AArticle.TabVisibleCol;
    AStocke.TabLargeurCol = AArticle.TabLargeurCol;
}

void TNetModeleOrientationVRTAvantBrivel::StockeVersArticle(const TypeNetModeleOrientationVRTAvantBrivel& AStocke,
                                                            TypeModeleOrientation& AArticle, uint8_t,
                                                            ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiModeleOrientation::OrigineDeLibelleModeleOrientation(AArticle.Libelle);
    AArticle.TabRangCol = AStocke.TabRangCol;
    AArticle.TabVisibleCol = AStocke.TabVisibleCol;
    AArticle.TabLargeurCol = AStocke.TabLargeurCol;
}

void TGestionnaireArticlesInitiauxModeleOrientation::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiModeleOrientation>() : nullptr;
    if (!table) return;
    for (const uint32_t numero : table->TrouverOuCreerModelesPredefinis(ARechercheSeule))
        ArticleInitialTraite(ARechercheSeule, numero);
}

TNetXi* TInstanciateurModeleOrientation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetModeleOrientationVRTAvantBrivel::ClassInfo
                                                                    : &TNetModeleOrientation::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiModeleOrientation>(), u"MODELEORIENTATION",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiModeleOrientation>(),
                                         new TGestionnaireArticlesInitiauxModeleOrientation(ANetBase->BaseXi()));
    return net;
}

// Orientations --------------------------------------------------------------------------------

void TNetOrientation::StockeVersArticle(const TypeNetOrientation& AStocke, TypeOrientation& AArticle, uint8_t,
                                        ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Cycle = AStocke.Cycle;
}

void TNetOrientation::ArticleVersStocke(const TypeOrientation& AArticle, TypeNetOrientation& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>&) {
    AStocke = TypeNetOrientation{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.Cycle = AArticle.Cycle;
}

void TNetOrientationBrvAvant2000::StockeVersArticle(const TypeNetOrientationBrvAvant2000& AStocke,
                                                    TypeOrientation& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.Cycle = AStocke.Cycle;
}

void TGestionnaireArticlesInitiauxOrientation::CreerSiVide(uint32_t ANombreAvant) {
    if (ANombreAvant == 0 && BaseXiBrv()) ChargerNomenclatureOrientations(BaseXiBrv());
}

TNetXi* TInstanciateurOrientation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetOrientationBrvAvant2000::ClassInfo : &TNetOrientation::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiOrientation>(), u"ORIENTATION",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiOrientation>(),
                                         new TGestionnaireArticlesInitiauxOrientation(ANetBase->BaseXi()));
    return net;
}

// Pupils' orientation items -------------------------------------------------------------------

namespace {

// The fields every layout shares (the comment and the establishment aside).
template <class TypeNet>
void LireOrientationEleveCommun(TNetXi* ANet, const TypeNet& AStocke, TypeOrientationEleve& AArticle,
                                ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireReference(ANet, TableDeBase<TXiEleve>(ANet), AStocke.IdentEleve, true, AErreur);
    AArticle.GenreOrientation = AStocke.GenreOrientation;
    AArticle.Ordre = AStocke.Ordre;
    AArticle.NumeroOrientation =
        LireReference(ANet, TableDeBase<TXiOrientation>(ANet), AStocke.IdentOrientation, false, AErreur);
    AArticle.NumeroSpecialite =
        LireReference(ANet, TableDeBase<TXiSpecialite>(ANet), AStocke.IdentSpecialite, false, AErreur);
    AArticle.NumeroOption = LireReference(ANet, TableDeBase<TXiOption>(ANet), AStocke.IdentOption, false, AErreur);
    AArticle.NumeroZone = LireReference(ANet, TableDeBase<TXiZone>(ANet), AStocke.IdentZone, false, AErreur);
    AArticle.AvisConseil = AStocke.AvisConseil;
    AArticle.OrigineSaisie = AStocke.OrigineSaisie;
}

uint32_t LireEtablissementOrientationEleve(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<TXiEtablissement>(ANet), AIdent, false, AErreur);
}

} // namespace

void TNetOrientationEleve::StockeVersArticle(const TypeNetOrientationEleve& AStocke, TypeOrientationEleve& AArticle,
                                             uint8_t, ComPtr<IResultat>& AErreur) {
    LireOrientationEleveCommun(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroEtablissement = LireEtablissementOrientationEleve(Net(), AStocke.IdentEtablissement, AErreur);
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.AvisDetaille = AStocke.AvisDetaille;
}

void TNetOrientationEleve::ArticleVersStocke(const TypeOrientationEleve& AArticle, TypeNetOrientationEleve& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetOrientationEleve{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireReference(Net(), TableDeBase<TXiEleve>(Net()), AArticle.NumeroEleve, true, AErreur);
    AStocke.GenreOrientation = AArticle.GenreOrientation;
    AStocke.Ordre = AArticle.Ordre;
    AStocke.IdentOrientation =
        EcrireReference(Net(), TableDeBase<TXiOrientation>(Net()), AArticle.NumeroOrientation, false, AErreur);
    AStocke.IdentSpecialite =
        EcrireReference(Net(), TableDeBase<TXiSpecialite>(Net()), AArticle.NumeroSpecialite, false, AErreur);
    AStocke.IdentEtablissement =
        EcrireReference(Net(), TableDeBase<TXiEtablissement>(Net()), AArticle.NumeroEtablissement, false, AErreur);
    AStocke.IdentOption = EcrireReference(Net(), TableDeBase<TXiOption>(Net()), AArticle.NumeroOption, false, AErreur);
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.IdentZone = EcrireReference(Net(), TableDeBase<TXiZone>(Net()), AArticle.NumeroZone, false, AErreur);
    AStocke.AvisConseil = AArticle.AvisConseil;
    AStocke.OrigineSaisie = AArticle.OrigineSaisie;
    AStocke.AvisDetaille = AArticle.AvisDetaille;
}

void TNetOrientationEleveVrtAvant22_0_0::StockeVersArticle(const TypeNetOrientationEleveAvant22_0_0& AStocke,
                                                           TypeOrientationEleve& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    LireOrientationEleveCommun(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroEtablissement = LireEtablissementOrientationEleve(Net(), AStocke.IdentEtablissement, AErreur);
    AArticle.Commentaire = AStocke.Commentaire;
}

void TNetOrientationEleveVrtAvantBrivel::StockeVersArticle(const TypeNetOrientationEleveVrtAvantBrivel& AStocke,
                                                           TypeOrientationEleve& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    LireOrientationEleveCommun(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroEtablissement = LireEtablissementOrientationEleve(Net(), AStocke.IdentEtablissement, AErreur);
    AArticle.Commentaire = CommentaireOrientationVrtAvantBrivel(Net(), AStocke.IdentCommentaireOrientation, AErreur);
}

void TNetOrientationEleveVRTAvant12_0_0::StockeVersArticle(const TypeNetOrientationEleveVRTAvant12_0_0& AStocke,
                                                           TypeOrientationEleve& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    LireOrientationEleveCommun(Net(), AStocke, AArticle, AErreur);
    // The old host establishments were replaced by establishments when the base was converted.
    AArticle.NumeroEtablissement = LireEtablissementOrientationEleve(
        Net(), TranslaterLecture(Net(), u"SuppressionEtablissementAccueilAvantBrivel", AStocke.IdentEtablissement),
        AErreur);
    AArticle.Commentaire = CommentaireOrientationVrtAvantBrivel(Net(), AStocke.IdentCommentaireOrientation, AErreur);
}

TNetXi* TInstanciateurOrientationEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetOrientationEleve::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetOrientationEleveVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetOrientationEleveVrtAvantBrivel::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetOrientationEleveVrtAvant22_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiOrientationEleve>(), u"ORIENTATIONELEVE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
