#include "storedtables/tables/NetTableBrv_Modalite.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetModalite)
TLX_CLASS_IMPL(TNetModaliteTlxAvant20_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxModalite)
TLX_CLASS_IMPL(TNetModaliteGEP)
TLX_CLASS_IMPL(TNetModaliteGEPBrvAvant2000)
TLX_CLASS_IMPL(TNetModaliteAffectation)
TLX_CLASS_IMPL(TNetModaliteAffectationBrvAvant2000)
TLX_CLASS_IMPL(TNetModaliteAffectationTlxAvant1600)
TLX_CLASS_IMPL(TNetModaliteService)
TLX_CLASS_IMPL(TNetModaliteServiceBrvAvant2000)
TLX_CLASS_IMPL(TNetModaliteServiceTlxAvant1600)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxModaliteAffectation)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxModaliteService)

namespace {

// The predefined rows of a modality table of teachers, each on its own: by origin, else by label
// (the row then takes the origin, also when only looking), else made.
template <class X, class E>
void ModalitesProfPredefinies(X& ATable, std::initializer_list<std::pair<E, const char16_t*>> APredefinies,
                              bool ARechercheSeule) {
    for (const auto& [origine, libelle] : APredefinies) {
        typename X::TypeRow modele;
        ATable.RemplirArticleDefaut(modele);
        modele.Libelle = libelle;
        TrouverOuCreerPredefini(ATable, ATable.IndexOrigine, ATable.IndexLibelle, modele, origine, ARechercheSeule,
                                true);
    }
}

} // namespace

// Modalities of courses -------------------------------------------------------------------------------

TypeOrigineCreationModalite TNetModaliteTlxAvant20_0_0::OrigineDepuisCode(const String& ACode,
                                                                          TypePaysDistribution APays) {
    if (ACode.empty()) return OCMod_Vide;
    const char16_t* coEnseignement = APays == ITALIE ? u"ss" : APays == ALLEMAGNE ? u"AF" : u"CG";
    return LibellesEgaux(ACode, coEnseignement) ? OCMod_Pre_CG : OCMod_Utilisateur;
}

void TNetModalite::StockeVersArticle(const TypeNetModalite& AStocke, TypeModalite& AArticle, uint8_t,
                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.NumeroModaliteGEP =
        LireReference(Net(), TableDeBase<TXiModaliteGEP>(Net()), AStocke.IdentModaliteGEP, false, AErreur);
    AArticle.Code = AStocke.Code;
    AArticle.Libelle = AStocke.Libelle;
}

void TNetModalite::ArticleVersStocke(const TypeModalite& AArticle, TypeNetModalite& AStocke, uint8_t, uint32_t,
                                     ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetModalite{};
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.IdentModaliteGEP =
        EcrireReference(Net(), TableDeBase<TXiModaliteGEP>(Net()), AArticle.NumeroModaliteGEP, false, AErreur);
    AStocke.Code = AArticle.Code;
    AStocke.Libelle = AArticle.Libelle;
}

void TNetModaliteTlxAvant20_0_0::StockeVersArticle(const TypeNetModaliteTlxAvant20_0_0& AStocke,
                                                   TypeModalite& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroModaliteGEP =
        LireReference(Net(), TableDeBase<TXiModaliteGEP>(Net()), AStocke.IdentModaliteGEP, false, AErreur);
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = OrigineDepuisCode(AArticle.Code, GetPaysDistribution());
}

namespace {

// The modality of that origin, or (unless only looking) made with that code; 0 when none or
// refused. By origin only: a user's modality of that code stays the user's.
uint32_t ModalitePredefinie(TXiModalite& ATable, TypeOrigineCreationModalite AOrigine, const String& ACode,
                            bool ARechercheSeule) {
    uint32_t numero = ATable.NumeroModaliteDeLOrigine(AOrigine);
    if (numero != 0 || ARechercheSeule) return numero;
    try {
        TypeModalite modalite;
        ATable.RemplirArticleDefaut(modalite);
        modalite.OrigineCreation = AOrigine;
        modalite.NumeroModaliteGEP = 0;
        modalite.Code = ACode;
        modalite.Libelle.clear();
        return ATable.CreerArticle(modalite);
    } catch (const Exception&) {
        return 0;
    }
}

TXiModalite* ModalitesDeLaBase(TBaseXi* ABaseXi) {
    return ABaseXi ? ABaseXi->GetTableDeClasse<TXiModalite>() : nullptr;
}

} // namespace

void TGestionnaireArticlesInitiauxModalite::Preparer(bool ARechercheSeule) {
    if (TXiModalite* table = ModalitesDeLaBase(BaseXiBrv()))
        table->SetNumeroModaliteVide(ModalitePredefinie(*table, OCMod_Vide, String(), ARechercheSeule));
}

void TGestionnaireArticlesInitiauxModalite::Creer(bool ARechercheSeule) {
    if (TXiModalite* table = ModalitesDeLaBase(BaseXiBrv()))
        table->SetNumeroModaliteCG(
            ModalitePredefinie(*table, OCMod_Pre_CG, TXiModalite::CodeCoEnseignement(), ARechercheSeule));
}

TNetXi* TInstanciateurModalite::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.ProduitAvant(PVQ_TLX, {20}) ? &TNetModaliteTlxAvant20_0_0::ClassInfo : &TNetModalite::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiModalite>(), u"MODALITE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiModalite>(),
                                         new TGestionnaireArticlesInitiauxModalite(ANetBase->BaseXi()));
    return net;
}

// Administration modalities ------------------------------------------------------------------------

void TNetModaliteGEP::StockeVersArticle(const TypeNetModaliteGEP& AStocke, TypeModaliteGEP& AArticle, uint8_t,
                                        ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = AStocke.Code;
    AArticle.Traite = AStocke.Traite;
    AArticle.CoEns = AStocke.CoEns;
}

void TNetModaliteGEP::ArticleVersStocke(const TypeModaliteGEP& AArticle, TypeNetModaliteGEP& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>&) {
    AStocke = TypeNetModaliteGEP{AArticle.Ident, AArticle.Code, AArticle.Traite, AArticle.CoEns};
}

void TNetModaliteGEPBrvAvant2000::StockeVersArticle(const TypeNetModaliteGEPBrvAvant2000& AStocke,
                                                    TypeModaliteGEP& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Traite = AStocke.Traite;
    AArticle.CoEns = AStocke.CoEns;
}

TNetXi* TInstanciateurModaliteGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetModaliteGEPBrvAvant2000::ClassInfo : &TNetModaliteGEP::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiModaliteGEP>(), u"MODALITEGEP",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

// Modalities of teachers ----------------------------------------------------------------------------

TypeOrigineCreationModaliteAffectation TNetModaliteAffectationTlxAvant1600::OrigineDepuisLibelle(
    const String& ALibelle, TypePaysDistribution APays) {
    if (LibellesEgaux(ALibelle, APays == ITALIE ? u"POST. DEF." : u"POSTE DEF")) return OCMA_Pre_PosteDefinitif;
    if (LibellesEgaux(ALibelle, u"REMPLACEME")) return OCMA_Pre_Remplacement;
    return OCMA_Utilisateur;
}

TypeOrigineCreationModaliteService TNetModaliteServiceTlxAvant1600::OrigineDepuisLibelle(const String& ALibelle,
                                                                                         TypePaysDistribution APays) {
    if (LibellesEgaux(ALibelle, u"MI-TMPS")) return OCMS_Pre_MiTemps;
    if (LibellesEgaux(ALibelle, u"TMPS PART")) return OCMS_Pre_TempsPartage;
    if (LibellesEgaux(ALibelle, APays == ITALIE ? u"TEMPO PIENO" : u"TMPS PLEIN")) return OCMS_Pre_TempsPlein;
    return OCMS_Utilisateur;
}

void TNetModaliteAffectation::StockeVersArticle(const TypeNetModaliteAffectation& AStocke,
                                                TypeModaliteAffectation& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetModaliteAffectation::ArticleVersStocke(const TypeModaliteAffectation& AArticle,
                                                TypeNetModaliteAffectation& AStocke, uint8_t, uint32_t,
                                                ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetModaliteAffectationBrvAvant2000::StockeVersArticle(const TypeNetModaliteAffectationBrvAvant2000& AStocke,
                                                            TypeModaliteAffectation& AArticle, uint8_t,
                                                            ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

void TNetModaliteAffectationTlxAvant1600::StockeVersArticle(const TypeNetModaliteAffectationTlxAvant1600& AStocke,
                                                            TypeModaliteAffectation& AArticle, uint8_t,
                                                            ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = OrigineDepuisLibelle(AArticle.Libelle, GetPaysDistribution());
}

void TNetModaliteService::StockeVersArticle(const TypeNetModaliteService& AStocke, TypeModaliteService& AArticle,
                                            uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetModaliteService::ArticleVersStocke(const TypeModaliteService& AArticle, TypeNetModaliteService& AStocke,
                                            uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetModaliteServiceBrvAvant2000::StockeVersArticle(const TypeNetModaliteServiceBrvAvant2000& AStocke,
                                                        TypeModaliteService& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

void TNetModaliteServiceTlxAvant1600::StockeVersArticle(const TypeNetModaliteServiceTlxAvant1600& AStocke,
                                                        TypeModaliteService& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = OrigineDepuisLibelle(AArticle.Libelle, GetPaysDistribution());
}

void TGestionnaireArticlesInitiauxModaliteAffectation::Creer(bool ARechercheSeule) {
    if (auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiModaliteAffectation>() : nullptr)
        ModalitesProfPredefinies<TXiModaliteAffectation, TypeOrigineCreationModaliteAffectation>(
            *table, {{OCMA_Pre_PosteDefinitif, u"POSTE DEF"}, {OCMA_Pre_Remplacement, u"REMPLACEME"}},
            ARechercheSeule);
}

void TGestionnaireArticlesInitiauxModaliteService::Creer(bool ARechercheSeule) {
    if (auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiModaliteService>() : nullptr)
        ModalitesProfPredefinies<TXiModaliteService, TypeOrigineCreationModaliteService>(
            *table,
            {{OCMS_Pre_MiTemps, u"MI-TMPS"}, {OCMS_Pre_TempsPlein, u"TMPS PLEIN"}, {OCMS_Pre_TempsPartage, u"TMPS PART"}},
            ARechercheSeule);
}

TNetXi* TInstanciateurModaliteAffectation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetModaliteAffectation::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetModaliteAffectationTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetModaliteAffectationBrvAvant2000::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiModaliteAffectation>(), u"MODALITEAFFECTATION",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiModaliteAffectation>(),
                                         new TGestionnaireArticlesInitiauxModaliteAffectation(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurModaliteService::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetModaliteService::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetModaliteServiceTlxAvant1600::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetModaliteServiceBrvAvant2000::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiModaliteService>(), u"MODALITESERVICE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiModaliteService>(),
                                         new TGestionnaireArticlesInitiauxModaliteService(ANetBase->BaseXi()));
    return net;
}
