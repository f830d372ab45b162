#include "storedtables/tables/NetTableBrv_Niveau.h"

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetNiveau)
TLX_CLASS_IMPL(TNetNiveauBrivelAvant22_0_0)
TLX_CLASS_IMPL(TNetNiveauBrivelAvant21_0_0)
TLX_CLASS_IMPL(TNetNiveauTlxAvant1600)
TLX_CLASS_IMPL(TNetNiveauVRTAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxNiveau)
TLX_CLASS_IMPL(TNetMEF)
TLX_CLASS_IMPL(TNetMEFVRTAvant2000)
TLX_CLASS_IMPL(TNetMEFTlxAvant2000)
TLX_CLASS_IMPL(TNetMEFVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetMEFGEP)
TLX_CLASS_IMPL(TNetMEFGEPBrvAvant2000)
TLX_CLASS_IMPL(TNetMEFGEPTlxAvant1600)
TLX_CLASS_IMPL(TNetMEFStat4GEP)
TLX_CLASS_IMPL(TNetMEFStat4GEPBrvAvant2000)

using namespace convertisseurs_mef;

namespace {

constexpr const char16_t* SCodeMEFStat4Inexistant = u"Code MEF Stat4 inexistant";

// A level of the layouts without orientation options has none.
void SansOptionsNiveau(TypeNiveau& AArticle) {
    for (size_t i = 0; i < 2; ++i) {
        AArticle.OptionsDemandeFamille[i] = TypeOptionsDemandeFamille{};
        AArticle.OptionsDecisionOrientation[i] = TypeOptionsDecisionOrientation{};
        AArticle.NombreMaxDemandeFamille[i] = 0;
    }
}

template <class S>
void MEFVersArticle(TNetXi* ANetTable, const S& AStocke, TypeMEF& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Matricule = TexteStocke(AStocke.Matricule);
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Code2 = TexteStocke(AStocke.Code2);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.LibelleLong = TexteStocke(AStocke.LibelleLong);
    AArticle.NumeroNiveau =
        LireReference(ANetTable, TableDeBase<TXiNiveau>(ANetTable), AStocke.IdentNiveau, false, AErreur);
    AArticle.NumeroMEFGEP =
        LireReference(ANetTable, TableDeBase<TXiMEFGEP>(ANetTable), AStocke.IdentMEFGEP, false, AErreur);
    AArticle.EffectifParClasse = AStocke.EffectifParClasse;
    AArticle.EffectifMEF = AStocke.EffectifMEF;
    AArticle.CreationManuelle = AStocke.CreationManuelle;
}

template <class S>
void MEFGEPVersArticle(const S& AStocke, TypeMEFGEP& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Matricule = TexteStocke(AStocke.Matricule);
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Code2 = TexteStocke(AStocke.Code2);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.LibelleLong = TexteStocke(AStocke.LibelleLong);
    AArticle.Effectif = AStocke.Effectif;
}

} // namespace

// Levels ------------------------------------------------------------------------------------------

TypeOrigineCreationNiveau TNetNiveau::OrigineDepuisLibelle(const String& ALibelle) {
    const int32_t rang = RangLibelle(ALibelle, {u"6EME", u"5EME", u"4EME", u"3EME", u"2ND", u"1ERE", u"TERMINALE"});
    return rang < 0 ? OCN_Utilisateur : TypeOrigineCreationNiveau(rang + 1);
}

void TNetNiveau::StockeVersArticle(const TypeNetNiveau& AStocke, TypeNiveau& AArticle, uint8_t,
                                   ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetNiveau::ArticleVersStocke(const TypeNiveau& AArticle, TypeNetNiveau& AStocke, uint8_t, uint32_t,
                                   ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetNiveauBrivelAvant22_0_0::StockeVersArticle(const TypeNetNiveauBrivelAvant22_0_0& AStocke,
                                                    TypeNiveau& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.TexteInformatif = AStocke.TexteInformatif;
    AArticle.PublierTexteInformatif = AStocke.PublierTexteInformatif;
    // One set of options and one maximum then served both requests and both decisions.
    for (size_t i = 0; i < 2; ++i) {
        AArticle.OptionsDemandeFamille[i] = AStocke.OptionsDemandeFamille;
        AArticle.OptionsDecisionOrientation[i] = AStocke.OptionsDecisionOrientation;
        AArticle.NombreMaxDemandeFamille[i] = AStocke.NombreMaxDemandeFamille;
    }
}

void TNetNiveauBrivelAvant21_0_0::StockeVersArticle(const TypeNetNiveauBrivelAvant21_0_0& AStocke,
                                                    TypeNiveau& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = TypeOrigineCreationNiveau(uint8_t(AStocke.OrigineCreation));
    AArticle.Libelle = AStocke.Libelle;
    AArticle.TexteInformatif = AStocke.TexteInformatif;
    AArticle.PublierTexteInformatif = AStocke.PublierTexteInformatif;
    SansOptionsNiveau(AArticle);
}

void TNetNiveauTlxAvant1600::StockeVersArticle(const TypeNetNiveauTlxAvant1600& AStocke, TypeNiveau& AArticle,
                                               uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TNetNiveau::OrigineDepuisLibelle(AArticle.Libelle);
    AArticle.TexteInformatif.clear();
    AArticle.PublierTexteInformatif = false;
    SansOptionsNiveau(AArticle);
}

void TNetNiveauVRTAvant12_0_0::StockeVersArticle(const TypeNetNiveauVRTAvant12_0_0& AStocke, TypeNiveau& AArticle,
                                                 uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TNetNiveau::OrigineDepuisLibelle(AArticle.Libelle);
    AArticle.TexteInformatif = TexteStocke(AStocke.TexteInformatif);
    AArticle.PublierTexteInformatif = AStocke.PublierTexteInformatif;
    SansOptionsNiveau(AArticle);
}

void TGestionnaireArticlesInitiauxNiveau::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiNiveau>() : nullptr;
    if (!table) return;
    try {
        table->TrouverOuCreerNiveauxPredefinis(ARechercheSeule, FRenommer);
    } catch (const Exception&) {
        // A level that could not be made or renamed stays as it was.
    }
}

TNetXi* TInstanciateurNiveau::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetNiveau::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetNiveauVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetNiveauTlxAvant1600::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetNiveauBrivelAvant21_0_0::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetNiveauBrivelAvant22_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiNiveau>(), u"NIVEAU",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    const bool renommer = GetPaysDistribution() == ITALIE && base.Avant({22});
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiNiveau>(),
                                         new TGestionnaireArticlesInitiauxNiveau(ANetBase->BaseXi(), renommer));
    return net;
}

// MEF ---------------------------------------------------------------------------------------------

void TNetMEF::StockeVersArticle(const TypeNetMEF& AStocke, TypeMEF& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    MEFVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetMEF::ArticleVersStocke(const TypeMEF& AArticle, TypeNetMEF& AStocke, uint8_t, uint32_t,
                                ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetMEF{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Matricule = AArticle.Matricule;
    AStocke.Code = AArticle.Code;
    AStocke.Code2 = AArticle.Code2;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.LibelleLong = AArticle.LibelleLong;
    AStocke.IdentNiveau = EcrireReference(Net(), TableDeBase<TXiNiveau>(Net()), AArticle.NumeroNiveau, false, AErreur);
    AStocke.IdentMEFGEP = EcrireReference(Net(), TableDeBase<TXiMEFGEP>(Net()), AArticle.NumeroMEFGEP, false, AErreur);
    AStocke.EffectifParClasse = AArticle.EffectifParClasse;
    AStocke.EffectifMEF = AArticle.EffectifMEF;
    AStocke.CreationManuelle = AArticle.CreationManuelle;
}

void TNetMEFVRTAvant2000::StockeVersArticle(const TypeNetMEF& AStocke, TypeMEF& AArticle, uint8_t,
                                            ComPtr<IResultat>& AErreur) {
    MEFVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.EffectifMEF = 0;
}

void TNetMEFTlxAvant2000::StockeVersArticle(const TypeNetMEFTlxAvant2000& AStocke, TypeMEF& AArticle, uint8_t,
                                            ComPtr<IResultat>& AErreur) {
    MEFVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetMEFVRTAvant12_0_0::StockeVersArticle(const TypeNetMEFVRTAvant12_0_0& AStocke, TypeMEF& AArticle, uint8_t,
                                              ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Matricule = TexteStocke(AStocke.Matricule);
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Code2 = TexteStocke(AStocke.Code2);
    AArticle.LibelleLong = TexteStocke(AStocke.LibelleLong);
    AArticle.Libelle.clear();
    AArticle.NumeroNiveau = 0;
    AArticle.NumeroMEFGEP = 0;
    AArticle.EffectifParClasse = 0;
    AArticle.EffectifMEF = 0;
    AArticle.CreationManuelle = false;
    // Those bases could hold one pair of codes several times: the first MEF read stands for all.
    auto* mefs = dynamic_cast<TXiMEF*>(Table());
    const uint32_t existant = mefs ? mefs->ChercherParCodes(AArticle.Code, AArticle.Code2) : 0;
    const uint32_t garde = existant != 0 ? mefs->IdentDeNumero(existant) : AStocke.Ident;
    AjouterTranslationLecture(Net(), SGestionClePrimaire, AStocke.Ident, garde, AErreur);
    if (existant != 0 && garde != AStocke.Ident) AbandonnerLectureArticle(AErreur);
}

TNetXi* TInstanciateurMEF::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetMEF::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetMEFTlxAvant2000::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetMEFVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetMEFVRTAvant2000::ClassInfo;
    TNetXi* net =
        InstancierNetXi(ANetBase, classe, ClassOf<TXiMEF>(), u"MEF", base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterTranslateurCardinal(SGestionClePrimaire);
    return net;
}

// Administration MEF and MEFSTAT4 ---------------------------------------------------------------------

void TNetMEFGEP::StockeVersArticle(const TypeNetMEFGEP& AStocke, TypeMEFGEP& AArticle, uint8_t,
                                   ComPtr<IResultat>& AErreur) {
    MEFGEPVersArticle(AStocke, AArticle);
    AArticle.NumeroMEFStat4 =
        LireReference(Net(), TableDeBase<TXiMEFStat4GEP>(Net()), AStocke.IdentMEFStat4, false, AErreur);
}

void TNetMEFGEP::ArticleVersStocke(const TypeMEFGEP& AArticle, TypeNetMEFGEP& AStocke, uint8_t, uint32_t,
                                   ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetMEFGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Matricule = AArticle.Matricule;
    AStocke.Code = AArticle.Code;
    AStocke.Code2 = AArticle.Code2;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.LibelleLong = AArticle.LibelleLong;
    AStocke.Effectif = AArticle.Effectif;
    AStocke.IdentMEFStat4 =
        EcrireReference(Net(), TableDeBase<TXiMEFStat4GEP>(Net()), AArticle.NumeroMEFStat4, false, AErreur);
}

void TNetMEFGEPBrvAvant2000::StockeVersArticle(const TypeNetMEFGEPBrvAvant2000& AStocke, TypeMEFGEP& AArticle,
                                               uint8_t, ComPtr<IResultat>& AErreur) {
    MEFGEPVersArticle(AStocke, AArticle);
    AArticle.NumeroMEFStat4 =
        LireReference(Net(), TableDeBase<TXiMEFStat4GEP>(Net()), AStocke.IdentMEFStat4, false, AErreur);
}

void TNetMEFGEPTlxAvant1600::StockeVersArticle(const TypeNetMEFGEPAvant1600& AStocke, TypeMEFGEP& AArticle,
                                               uint8_t, ComPtr<IResultat>& AErreur) {
    MEFGEPVersArticle(AStocke, AArticle);
    const String code = TexteStocke(AStocke.CodeMEFStat4);
    auto* codes = TableDeBase<TXiMEFStat4GEP>(Net());
    AArticle.NumeroMEFStat4 = codes && !code.empty() ? codes->ChercherParCode(code) : 0;
    if (!code.empty() && AArticle.NumeroMEFStat4 == 0) ErreurDeserialisationNet(Net(), AErreur, SCodeMEFStat4Inexistant);
}

TNetXi* TInstanciateurMEFGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetMEFGEP::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetMEFGEPTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetMEFGEPBrvAvant2000::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiMEFGEP>(), u"MEFGEP",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

void TNetMEFStat4GEP::StockeVersArticle(const TypeNetMEFStat4GEP& AStocke, TypeMEFStat4GEP& AArticle, uint8_t,
                                        ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetMEFStat4GEP::ArticleVersStocke(const TypeMEFStat4GEP& AArticle, TypeNetMEFStat4GEP& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetMEFStat4GEPBrvAvant2000::StockeVersArticle(const TypeNetMEFStat4GEPBrvAvant2000& AStocke,
                                                    TypeMEFStat4GEP& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.IndemnitePP = AStocke.IndemnitePP;
}

TNetXi* TInstanciateurMEFStat4GEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetMEFStat4GEPBrvAvant2000::ClassInfo : &TNetMEFStat4GEP::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiMEFStat4GEP>(), u"MEFSTAT4GEP",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
