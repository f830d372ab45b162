#include "storedtables/tables/NetTableBrv_RelationsOrientation.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/references/TableBrv_LV1.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TNetRelationEtablissementLV1)
TLX_CLASS_IMPL(TNetRelationEtablissementAccueilLV1VRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationOptionEtablissement)
TLX_CLASS_IMPL(TNetRelationOptionEtablissementAccueilVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationSpecialiteEtablissement)
TLX_CLASS_IMPL(TNetRelationSpecialiteEtablissementAccueilVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationSpecialiteOption)
TLX_CLASS_IMPL(TNetRelationOrientationEtablissement)
TLX_CLASS_IMPL(TNetRelationOrientationEtablissementAccueilVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationOrientationNiveau)

namespace {

template <class X>
uint32_t LireLienOrientation(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur, bool AObligatoire = true) {
    return LireReference(ANet, TableDeBase<X>(ANet), AIdent, AObligatoire, AErreur);
}
template <class X>
uint32_t EcrireLienOrientation(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur,
                               bool AObligatoire = true) {
    return EcrireReference(ANet, TableDeBase<X>(ANet), ANumero, AObligatoire, AErreur);
}

// An old host establishment of the marks product before 12, as the establishment that replaced it
// (ident 0, reported, when none did).
uint32_t LireEtablissementAccueil(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireLienOrientation<TXiEtablissement>(
        ANet, TranslaterLecture(ANet, u"SuppressionEtablissementAccueilAvantBrivel", AIdent), AErreur);
}

// The factory of a link of an establishment: the older layout for the marks product below 12.
TNetXi* InstancierLienOrientation(TNetBase* ANetBase, TClasseNetXi ACourante, TClasseNetXi AAncienne, TClass AClasseXi,
                                  const char16_t* ANom) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = AAncienne && base.ProduitAvant(PVQ_VARENTA, {12}) ? AAncienne : ACourante;
    return InstancierNetXi(ANetBase, classe, AClasseXi, ANom, base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

} // namespace

// First languages of an establishment ----------------------------------------------------------

void TNetRelationEtablissementLV1::StockeVersArticle(const TypeNetRelationEtablissementLV1& AStocke,
                                                     TypeRelationEtablissementLV1& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEtablissement = LireLienOrientation<TXiEtablissement>(Net(), AStocke.IdentEtablissement, AErreur);
    AArticle.NumeroLV1 = LireLienOrientation<TXiLV1>(Net(), AStocke.IdentLV1, AErreur);
}

void TNetRelationEtablissementLV1::ArticleVersStocke(const TypeRelationEtablissementLV1& AArticle,
                                                     TypeNetRelationEtablissementLV1& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationEtablissementLV1{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEtablissement = EcrireLienOrientation<TXiEtablissement>(Net(), AArticle.NumeroEtablissement, AErreur);
    AStocke.IdentLV1 = EcrireLienOrientation<TXiLV1>(Net(), AArticle.NumeroLV1, AErreur);
}

void TNetRelationEtablissementAccueilLV1VRTAvant12_0_0::StockeVersArticle(
    const TypeNetRelationEtablissementLV1VRTAvant12_0_0& AStocke, TypeRelationEtablissementLV1& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEtablissement = LireEtablissementAccueil(Net(), AStocke.IdentEtablissementAccueil, AErreur);
    AArticle.NumeroLV1 = LireLienOrientation<TXiLV1>(Net(), AStocke.IdentLV1, AErreur);
}

TNetXi* TInstanciateurRelationEtablissementLV1::Instancier(TNetBase* ANetBase) {
    return InstancierLienOrientation(ANetBase, &TNetRelationEtablissementLV1::ClassInfo,
                                     &TNetRelationEtablissementAccueilLV1VRTAvant12_0_0::ClassInfo,
                                     ClassOf<TXiRelationEtablissementLV1>(), u"RELATIONETABLISSEMENTLV1");
}

// Options of an establishment -------------------------------------------------------------------

void TNetRelationOptionEtablissement::StockeVersArticle(const TypeNetRelationOptionEtablissement& AStocke,
                                                        TypeRelationOptionEtablissement& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroRelationSpecialiteOption =
        LireLienOrientation<TXiRelationSpecialiteOption>(Net(), AStocke.IdentRelationSpecialiteOption, AErreur);
    AArticle.NumeroEtablissement = LireLienOrientation<TXiEtablissement>(Net(), AStocke.IdentEtablissement, AErreur);
}

void TNetRelationOptionEtablissement::ArticleVersStocke(const TypeRelationOptionEtablissement& AArticle,
                                                        TypeNetRelationOptionEtablissement& AStocke, uint8_t,
                                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationOptionEtablissement{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentRelationSpecialiteOption =
        EcrireLienOrientation<TXiRelationSpecialiteOption>(Net(), AArticle.NumeroRelationSpecialiteOption, AErreur);
    AStocke.IdentEtablissement = EcrireLienOrientation<TXiEtablissement>(Net(), AArticle.NumeroEtablissement, AErreur);
}

void TNetRelationOptionEtablissementAccueilVRTAvant12_0_0::StockeVersArticle(
    const TypeNetRelationOptionEtablissementAccueilVRTAvant12_0_0& AStocke, TypeRelationOptionEtablissement& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroRelationSpecialiteOption =
        LireLienOrientation<TXiRelationSpecialiteOption>(Net(), AStocke.IdentRelationSpecialiteOption, AErreur);
    AArticle.NumeroEtablissement = LireEtablissementAccueil(Net(), AStocke.IdentEtablissementAccueil, AErreur);
}

TNetXi* TInstanciateurRelationOptionEtablissement::Instancier(TNetBase* ANetBase) {
    return InstancierLienOrientation(ANetBase, &TNetRelationOptionEtablissement::ClassInfo,
                                     &TNetRelationOptionEtablissementAccueilVRTAvant12_0_0::ClassInfo,
                                     ClassOf<TXiRelationOptionEtablissement>(), u"RELATIONOPTIONETABLISSEMENT");
}

// Specialities of an establishment --------------------------------------------------------------

void TNetRelationSpecialiteEtablissement::StockeVersArticle(const TypeNetRelationSpecialiteEtablissement& AStocke,
                                                            TypeRelationSpecialiteEtablissement& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSpecialite = LireLienOrientation<TXiSpecialite>(Net(), AStocke.IdentSpecialite, AErreur);
    AArticle.NumeroEtablissement = LireLienOrientation<TXiEtablissement>(Net(), AStocke.IdentEtablissement, AErreur);
}

void TNetRelationSpecialiteEtablissement::ArticleVersStocke(const TypeRelationSpecialiteEtablissement& AArticle,
                                                            TypeNetRelationSpecialiteEtablissement& AStocke, uint8_t,
                                                            uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationSpecialiteEtablissement{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSpecialite = EcrireLienOrientation<TXiSpecialite>(Net(), AArticle.NumeroSpecialite, AErreur);
    AStocke.IdentEtablissement = EcrireLienOrientation<TXiEtablissement>(Net(), AArticle.NumeroEtablissement, AErreur);
}

void TNetRelationSpecialiteEtablissementAccueilVRTAvant12_0_0::StockeVersArticle(
    const TypeNetRelationSpecialiteEtablissementAccueilVRTAvant12_0_0& AStocke,
    TypeRelationSpecialiteEtablissement& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSpecialite = LireLienOrientation<TXiSpecialite>(Net(), AStocke.IdentSpecialite, AErreur);
    AArticle.NumeroEtablissement = LireEtablissementAccueil(Net(), AStocke.IdentEtablissementAccueil, AErreur);
}

TNetXi* TInstanciateurRelationSpecialiteEtablissement::Instancier(TNetBase* ANetBase) {
    return InstancierLienOrientation(ANetBase, &TNetRelationSpecialiteEtablissement::ClassInfo,
                                     &TNetRelationSpecialiteEtablissementAccueilVRTAvant12_0_0::ClassInfo,
                                     ClassOf<TXiRelationSpecialiteEtablissement>(),
                                     u"RELATIONSPECIALITEETABLISSEMENT");
}

// Options of a speciality -----------------------------------------------------------------------

void TNetRelationSpecialiteOption::StockeVersArticle(const TypeNetRelationSpecialiteOption& AStocke,
                                                     TypeRelationSpecialiteOption& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSpecialite = LireLienOrientation<TXiSpecialite>(Net(), AStocke.IdentSpecialite, AErreur);
    AArticle.NumeroOption = LireLienOrientation<TXiOption>(Net(), AStocke.IdentOption, AErreur);
}

void TNetRelationSpecialiteOption::ArticleVersStocke(const TypeRelationSpecialiteOption& AArticle,
                                                     TypeNetRelationSpecialiteOption& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationSpecialiteOption{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSpecialite = EcrireLienOrientation<TXiSpecialite>(Net(), AArticle.NumeroSpecialite, AErreur);
    AStocke.IdentOption = EcrireLienOrientation<TXiOption>(Net(), AArticle.NumeroOption, AErreur);
}

TNetXi* TInstanciateurRelationSpecialiteOption::Instancier(TNetBase* ANetBase) {
    return InstancierLienOrientation(ANetBase, &TNetRelationSpecialiteOption::ClassInfo, nullptr,
                                     ClassOf<TXiRelationSpecialiteOption>(), u"RELATIONSPECIALITEOPTION");
}

// Orientations of an establishment ---------------------------------------------------------------

void TNetRelationOrientationEtablissement::StockeVersArticle(const TypeNetRelationOrientationEtablissement& AStocke,
                                                             TypeRelationOrientationEtablissement& AArticle, uint8_t,
                                                             ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroOrientation = LireLienOrientation<TXiOrientation>(Net(), AStocke.IdentOrientation, AErreur);
    AArticle.NumeroEtablissement = LireLienOrientation<TXiEtablissement>(Net(), AStocke.IdentEtablissement, AErreur);
}

void TNetRelationOrientationEtablissement::ArticleVersStocke(const TypeRelationOrientationEtablissement& AArticle,
                                                             TypeNetRelationOrientationEtablissement& AStocke, uint8_t,
                                                             uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationOrientationEtablissement{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentOrientation = EcrireLienOrientation<TXiOrientation>(Net(), AArticle.NumeroOrientation, AErreur);
    AStocke.IdentEtablissement = EcrireLienOrientation<TXiEtablissement>(Net(), AArticle.NumeroEtablissement, AErreur);
}

void TNetRelationOrientationEtablissementAccueilVRTAvant12_0_0::StockeVersArticle(
    const TypeNetRelationOrientationEtablissementAccueilVRTAvant12_0_0& AStocke,
    TypeRelationOrientationEtablissement& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroOrientation = LireLienOrientation<TXiOrientation>(Net(), AStocke.IdentOrientation, AErreur);
    AArticle.NumeroEtablissement = LireEtablissementAccueil(Net(), AStocke.IdentEtablissementAccueil, AErreur);
}

TNetXi* TInstanciateurRelationOrientationEtablissement::Instancier(TNetBase* ANetBase) {
    return InstancierLienOrientation(ANetBase, &TNetRelationOrientationEtablissement::ClassInfo,
                                     &TNetRelationOrientationEtablissementAccueilVRTAvant12_0_0::ClassInfo,
                                     ClassOf<TXiRelationOrientationEtablissement>(),
                                     u"RELATIONORIENTATIONETABLISSEMENT");
}

// Orientations of a level ---------------------------------------------------------------------------

void TNetRelationOrientationNiveau::StockeVersArticle(const TypeNetRelationOrientationNiveau& AStocke,
                                                      TypeRelationOrientationNiveau& AArticle, uint8_t,
                                                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroNiveau = LireLienOrientation<TXiNiveau>(Net(), AStocke.IdentNiveau, AErreur);
    AArticle.NumeroOrientation = LireLienOrientation<TXiOrientation>(Net(), AStocke.IdentOrientation, AErreur);
    AArticle.NumeroNature = LireLienOrientation<TXiNature>(Net(), AStocke.IdentNature, AErreur, false);
}

void TNetRelationOrientationNiveau::ArticleVersStocke(const TypeRelationOrientationNiveau& AArticle,
                                                      TypeNetRelationOrientationNiveau& AStocke, uint8_t, uint32_t,
                                                      ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationOrientationNiveau{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentNiveau = EcrireLienOrientation<TXiNiveau>(Net(), AArticle.NumeroNiveau, AErreur);
    AStocke.IdentOrientation = EcrireLienOrientation<TXiOrientation>(Net(), AArticle.NumeroOrientation, AErreur);
    AStocke.IdentNature = EcrireLienOrientation<TXiNature>(Net(), AArticle.NumeroNature, AErreur, false);
}

TNetXi* TInstanciateurRelationOrientationNiveau::Instancier(TNetBase* ANetBase) {
    return InstancierLienOrientation(ANetBase, &TNetRelationOrientationNiveau::ClassInfo, nullptr,
                                     ClassOf<TXiRelationOrientationNiveau>(), u"RELATIONORIENTATIONNIVEAU");
}
