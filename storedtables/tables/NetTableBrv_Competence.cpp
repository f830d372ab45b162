#include "storedtables/tables/NetTableBrv_Competence.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"

#include <cstdint>

TLX_CLASS_IMPL(TImportateurCompetencesBase)
TLX_CLASS_IMPL(TNetPalier)
TLX_CLASS_IMPL(TNetPalierAvant21)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxPalier)
TLX_CLASS_IMPL(TNetPilierDeCompetence)
TLX_CLASS_IMPL(TNetPilierDeCompetenceVrtAvant20_0_0)
TLX_CLASS_IMPL(TNetPilierDeCompetenceTlxAvant20_0_0)
TLX_CLASS_IMPL(TNetPilierDeCompetenceVRTAvant12_0_0)
TLX_CLASS_IMPL(TConvertisseurPilier)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxBaseCompetence)
TLX_CLASS_IMPL(TNetElementPilierDeCompetence)
TLX_CLASS_IMPL(TNetElementPilierDeCompetenceTlxAvant20_0_0)
TLX_CLASS_IMPL(TNetElementPilierDeCompetenceVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetCompetence)
TLX_CLASS_IMPL(TNetCompetenceAvant21)
TLX_CLASS_IMPL(TNetCompetenceTlxAvant20_0_0)
TLX_CLASS_IMPL(TNetCompetenceVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetSousItem)
TLX_CLASS_IMPL(TNetNiveauDAcquisition)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxNiveauDAcquisition)

// The importer ------------------------------------------------------------------------------------

namespace {
TFabriqueImportateurCompetence g_fabriqueImportateurCompetence = nullptr;
} // namespace

void InstallerFabriqueImportateurCompetence(TFabriqueImportateurCompetence AFabrique) {
    g_fabriqueImportateurCompetence = AFabrique;
}

TImportateurCompetencesBase* GetImportateurCompetence(TBaseXi* ABaseXi, bool AOlderOrdreWins,
                                                      bool AImportSocleComm) {
    if (!ABaseXi || !g_fabriqueImportateurCompetence) return nullptr;
    try {
        return g_fabriqueImportateurCompetence(ABaseXi, AOlderOrdreWins, AImportSocleComm);
    } catch (const Exception&) {
        return nullptr;
    }
}

// Stages ------------------------------------------------------------------------------------------

namespace {

template <class TypeNet>
void PalierVersArticle(const TypeNet& AStocke, TypePalier& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Code = AStocke.Code;
    AArticle.Ordre = AStocke.Ordre;
    AArticle.EquivalenceCadreEuropeen = AStocke.EquivalenceCadreEuropeen;
    AArticle.DepuisXML = AStocke.DepuisXML;
}

} // namespace

void TNetPalier::StockeVersArticle(const TypeNetPalier& AStocke, TypePalier& AArticle, uint8_t, ComPtr<IResultat>&) {
    PalierVersArticle(AStocke, AArticle);
    AArticle.IdLPC = AStocke.IdLPC;
}

void TNetPalier::ArticleVersStocke(const TypePalier& AArticle, TypeNetPalier& AStocke, uint8_t, uint32_t,
                                   ComPtr<IResultat>&) {
    AStocke = TypeNetPalier{AArticle.Ident,   AArticle.Libelle,   AArticle.Code, AArticle.Ordre,
                            AArticle.EquivalenceCadreEuropeen, AArticle.DepuisXML, AArticle.IdLPC};
}

void TNetPalierAvant21::StockeVersArticle(const TypeNetPalierAvant21& AStocke, TypePalier& AArticle, uint8_t,
                                          ComPtr<IResultat>&) {
    PalierVersArticle(AStocke, AArticle);
    AArticle.IdLPC.clear();
}

void TGestionnaireArticlesInitiauxPalier::CreerSiVide(uint32_t ANombreAvant) {
    if (ANombreAvant != 0) return;
    if (TImportateurCompetencesBase* importateur = GetImportateurCompetence(BaseXiBrv(), false, true))
        importateur->ImporterPaliers();
}

TNetXi* TInstanciateurPalier::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({21}) ? &TNetPalierAvant21::ClassInfo : &TNetPalier::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiPalier>(), u"PALIER",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiPalier>(),
                                         new TGestionnaireArticlesInitiauxPalier(ANetBase->BaseXi()));
    return net;
}

// Pillars -----------------------------------------------------------------------------------------

namespace {

// The stored ordinal of an origin, its low byte; beyond the enumeration a pillar of the user's.
TypeOrigineCreationPilier OriginePilierStockee(uint32_t AOrigine) {
    const uint8_t octet = uint8_t(AOrigine & 0xFF);
    return octet <= uint8_t(OCPIL_CSCT) ? TypeOrigineCreationPilier(octet) : OCPIL_Utilisateur;
}

template <class TypeNet>
void PilierVersArticle(const TypeNet& AStocke, TypePilierDeCompetence& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = AStocke.Code;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.LibelleCourt = AStocke.LibelleCourt;
    AArticle.Ordre = AStocke.Ordre;
}

} // namespace

void TNetPilierDeCompetence::StockeVersArticle(const TypeNetPilierDeCompetence& AStocke,
                                               TypePilierDeCompetence& AArticle, uint8_t, ComPtr<IResultat>&) {
    PilierVersArticle(AStocke, AArticle);
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.SousItemAutorise = AStocke.SousItemAutorise;
    AArticle.DepuisXML = AStocke.DepuisXML;
}

void TNetPilierDeCompetence::ArticleVersStocke(const TypePilierDeCompetence& AArticle,
                                               TypeNetPilierDeCompetence& AStocke, uint8_t, uint32_t,
                                               ComPtr<IResultat>&) {
    AStocke = TypeNetPilierDeCompetence{AArticle.Ident,        AArticle.OrigineCreation, AArticle.Code,
                                        AArticle.Libelle,      AArticle.LibelleCourt,    AArticle.Ordre,
                                        AArticle.SousItemAutorise, AArticle.DepuisXML};
}

void TNetPilierDeCompetenceVrtAvant20_0_0::StockeVersArticle(const TypeNetPilierDeCompetenceVrtAvant20_0_0& AStocke,
                                                             TypePilierDeCompetence& AArticle, uint8_t,
                                                             ComPtr<IResultat>&) {
    PilierVersArticle(AStocke, AArticle);
    AArticle.OrigineCreation = OriginePilierStockee(AStocke.OrigineCreation);
    AArticle.SousItemAutorise = AStocke.SousItemAutorise;
    AArticle.DepuisXML = AStocke.DepuisXML;
}

void TNetPilierDeCompetenceTlxAvant20_0_0::StockeVersArticle(const TypeNetPilierDeCompetenceTlxAvant20_0_0& AStocke,
                                                             TypePilierDeCompetence& AArticle, uint8_t,
                                                             ComPtr<IResultat>&) {
    PilierVersArticle(AStocke, AArticle);
    AArticle.OrigineCreation = OriginePilierStockee(AStocke.OrigineCreation);
}

void TNetPilierDeCompetenceVRTAvant12_0_0::StockeVersArticle(const TypeNetPilierDeCompetenceVRTAvant12_0_0& AStocke,
                                                             TypePilierDeCompetence& AArticle, uint8_t,
                                                             ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Code = TexteStocke(AStocke.Code);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.LibelleCourt.clear();
    AArticle.Ordre = AStocke.Ordre;
    AArticle.OrigineCreation = TXiPilierDeCompetence::OrigineDeCode(AArticle.Code);
    AArticle.DepuisXML = true;
}

void TNetPilierDeCompetenceVRTAvant12_0_0::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (TImportateurCompetencesBase* importateur = GetImportateurCompetence(BaseXiBrv(), false, true))
        importateur->ImporterPaliers();
}

void TNetPilierDeCompetenceVRTAvant12_0_0::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    TConvertisseurPilier* convertisseur = ConvertisseurPilierDeLecture(Net());
    TBaseXi* base = BaseXiBrv();
    auto* piliers = base ? base->GetTableDeClasse<TXiPilierDeCompetence>() : nullptr;
    auto* paliers = base ? base->GetTableDeClasse<TXiPalier>() : nullptr;
    if (!convertisseur || !piliers) return;
    const uint32_t infcom = piliers->PilierINFCOM();
    if (infcom == 0) return;
    auto identPalier = [&](const String& ACode) {
        const uint32_t numero = paliers ? paliers->ChercherParCode(ACode) : 0;
        return numero != 0 ? paliers->IdentDeNumero(numero) : 0u;
    };
    const uint32_t identInfcom = piliers->IdentDeNumero(infcom);
    const uint32_t p3 = identPalier(u"P3"), p4 = identPalier(u"P4");
    for (uint32_t numero : *piliers) {
        const TypePilierDeCompetence& pilier = piliers->GetArticleExistant(numero)->Contenu();
        if (pilier.Code == u"B2I Collège")
            convertisseur->Ajouter(pilier.Ident, identInfcom, p3);
        else if (pilier.Code == u"B2I Lycée")
            convertisseur->Ajouter(pilier.Ident, identInfcom, p4);
        else
            convertisseur->Ajouter(pilier.Ident, pilier.Ident, p3);
    }
}

bool TConvertisseurPilier::TryGet(uint32_t AAncienIdent, TNouvelleClePilPal& ACle) const {
    const auto it = FCles.find(AAncienIdent);
    if (it == FCles.end()) return false;
    ACle = it->second;
    return true;
}

TConvertisseurPilier* ConvertisseurPilierDeLecture(TNetXi* ANetTable) {
    TDictionnaireConvertisseurs* dictionnaire = ANetTable ? ANetTable->DictionnaireConvertisseurs() : nullptr;
    return dictionnaire ? dynamic_cast<TConvertisseurPilier*>(dictionnaire->Get(TConvertisseurPilier::Nom)) : nullptr;
}

namespace {

// The importer run after the whole base is read. The importer belongs to its factory, which may
// free it before then (another base asked for one): it is asked for again when the time comes.
class TConvertisseurXMLCompetences : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurXMLCompetences, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    TConvertisseurXMLCompetences(TBaseXi* ABaseXi, bool AComplet)
        : TObjetInterfacable(false), FBaseXi(ABaseXi), FComplet(AComplet) {}
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        if (TImportateurCompetencesBase* importateur = GetImportateurCompetence(FBaseXi, false, FComplet))
            importateur->TraiterPostLecture(AResultat);
    }

private:
    TBaseXi* FBaseXi;
    bool FComplet;
};

} // namespace

TLX_CLASS_IMPL(TConvertisseurXMLCompetences)

void TGestionnaireArticlesInitiauxBaseCompetence::CreerSiVide(uint32_t ANombreAvant) {
    if (ANombreAvant != 0) return;
    if (TImportateurCompetencesBase* importateur = GetImportateurCompetence(BaseXiBrv(), false, true)) {
        importateur->ImporterPaliers();
        importateur->ImporterReferentiel(3, false, 0);
    }
}

TNetXi* TInstanciateurPilierDeCompetence::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetPilierDeCompetence::ClassInfo;
    const bool vrtAvant12 = base.ProduitAvant(PVQ_VARENTA, {12});
    if (vrtAvant12)
        classe = &TNetPilierDeCompetenceVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetPilierDeCompetenceVrtAvant20_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetPilierDeCompetenceTlxAvant20_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiPilierDeCompetence>(), u"PILIERDECOMPETENCE",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
    TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs();
    if (net && dictionnaire) {
        if (vrtAvant12 && !dictionnaire->Get(TConvertisseurPilier::Nom))
            dictionnaire->AjouterConvertisseur(TConvertisseurPilier::Nom, new TConvertisseurPilier(ANetBase->BaseXi()));
        TypeVersion programme;
        ANetBase->GetVersionProgramme(programme);
        if (TypeVersion(base.Version, 2) != TypeVersion(programme, 2)) {
            const bool complet = base.Version >= TypeVersion({12, 0});
            if (GetImportateurCompetence(ANetBase->BaseXi(), false, complet))
                dictionnaire->AjouterConvertisseur(u"XMLCompetences",
                                                   new TConvertisseurXMLCompetences(ANetBase->BaseXi(), complet));
            return net;
        }
    } else if (net) {
        // Registered without converters: no manager either.
        return net;
    }
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiPilierDeCompetence>(),
                                         new TGestionnaireArticlesInitiauxBaseCompetence(ANetBase->BaseXi()));
    return net;
}

// Elements of pillars -----------------------------------------------------------------------------

void TNetElementPilierDeCompetence::StockeVersArticle(const TypeNetElementPilierDeCompetence& AStocke,
                                                      TypeElementPilierDeCompetence& AArticle, uint8_t,
                                                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroPilierDeCompetence = LireReference(Net(), TableDeBase<TXiPilierDeCompetence>(Net()),
                                                      AStocke.IdentPilierDeCompetence, true, AErreur);
    AArticle.NumeroPalier = LireReference(Net(), TableDeBase<TXiPalier>(Net()), AStocke.IdentPalier, true, AErreur);
    AArticle.Ordre = AStocke.Ordre;
    AArticle.CodeReference = AStocke.CodeReference;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.DepuisXML = AStocke.DepuisXML;
}

void TNetElementPilierDeCompetence::ArticleVersStocke(const TypeElementPilierDeCompetence& AArticle,
                                                      TypeNetElementPilierDeCompetence& AStocke, uint8_t, uint32_t,
                                                      ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetElementPilierDeCompetence{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentPilierDeCompetence = EcrireReference(Net(), TableDeBase<TXiPilierDeCompetence>(Net()),
                                                      AArticle.NumeroPilierDeCompetence, true, AErreur);
    AStocke.IdentPalier = EcrireReference(Net(), TableDeBase<TXiPalier>(Net()), AArticle.NumeroPalier, true, AErreur);
    AStocke.Ordre = AArticle.Ordre;
    AStocke.CodeReference = AArticle.CodeReference;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.DepuisXML = AArticle.DepuisXML;
}

void TNetElementPilierDeCompetenceTlxAvant20_0_0::StockeVersArticle(
    const TypeNetElementPilierDeCompetenceTlxAvant20_0_0& AStocke, TypeElementPilierDeCompetence& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroPilierDeCompetence = LireReference(Net(), TableDeBase<TXiPilierDeCompetence>(Net()),
                                                      AStocke.IdentPilierDeCompetence, true, AErreur);
    // The importer gives such elements the stage "P3".
    AArticle.NumeroPalier = 0;
    AArticle.Ordre = AStocke.Ordre;
    AArticle.CodeReference = AStocke.CodeReference;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.DepuisXML = true;
}

void TNetElementPilierDeCompetenceVRTAvant12_0_0::StockeVersArticle(
    const TypeNetElementPilierDeCompetenceVRTAvant12_0_0& AStocke, TypeElementPilierDeCompetence& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.CodeReference = TexteStocke(AStocke.CodeReference);
    AArticle.Libelle = LireTexteVrtAvant1200(Net(), AStocke.IdentLibelle, AErreur);
    TNouvelleClePilPal cle{0, 0};
    if (TConvertisseurPilier* convertisseur = ConvertisseurPilierDeLecture(Net()))
        convertisseur->TryGet(AStocke.IdentPilierDeCompetence, cle);
    AArticle.NumeroPilierDeCompetence =
        LireReference(Net(), TableDeBase<TXiPilierDeCompetence>(Net()), cle.IdentPilier, true, AErreur);
    AArticle.NumeroPalier = LireReference(Net(), TableDeBase<TXiPalier>(Net()), cle.IdentPalier, true, AErreur);
    AArticle.DepuisXML = true;
    // Two old elements may meet at one pillar, stage and order (those of two old pillars moved to
    // "INFCOM"): the later one takes the highest lower free order.
    AArticle.Ordre = AStocke.Ordre;
    auto* elements = dynamic_cast<TXiElementPilierDeCompetence*>(Table());
    if (!elements) return;
    while (AArticle.Ordre > INT32_MIN &&
           elements->ChercherElement(AArticle.NumeroPilierDeCompetence, AArticle.NumeroPalier, AArticle.Ordre) != 0)
        --AArticle.Ordre;
}

TNetXi* TInstanciateurElementPilierDeCompetence::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetElementPilierDeCompetence::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetElementPilierDeCompetenceVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetElementPilierDeCompetenceTlxAvant20_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiElementPilierDeCompetence>(), u"ELEMENTPILIERDECOMPETENCE",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}

// Competences -------------------------------------------------------------------------------------

namespace {

template <class TypeNet>
void CompetenceVersArticle(TNetXi* ANetTable, const TypeNet& AStocke, TypeCompetence& AArticle,
                           ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroElementPilierDeCompetence =
        LireReference(ANetTable, TableDeBase<TXiElementPilierDeCompetence>(ANetTable),
                      AStocke.IdentElementPilierDeCompetence, true, AErreur);
    AArticle.Ordre = AStocke.Ordre;
    AArticle.CodeReference = AStocke.CodeReference;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.IdLPC.clear();
}

} // namespace

void TNetCompetence::StockeVersArticle(const TypeNetCompetence& AStocke, TypeCompetence& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    CompetenceVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.IdCompetence = AStocke.IdCompetence;
    AArticle.DepuisXML = AStocke.DepuisXML;
    AArticle.IdLPC = AStocke.IdLPC;
}

void TNetCompetence::ArticleVersStocke(const TypeCompetence& AArticle, TypeNetCompetence& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetCompetence{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentElementPilierDeCompetence = EcrireReference(
        Net(), TableDeBase<TXiElementPilierDeCompetence>(Net()), AArticle.NumeroElementPilierDeCompetence, true, AErreur);
    AStocke.Ordre = AArticle.Ordre;
    AStocke.CodeReference = AArticle.CodeReference;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.IdCompetence = AArticle.IdCompetence;
    AStocke.DepuisXML = AArticle.DepuisXML;
    AStocke.IdLPC = AArticle.IdLPC;
}

void TNetCompetenceAvant21::StockeVersArticle(const TypeNetCompetenceAvant21& AStocke, TypeCompetence& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    CompetenceVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.IdCompetence = AStocke.IdCompetence;
    AArticle.DepuisXML = AStocke.DepuisXML;
}

void TNetCompetenceTlxAvant20_0_0::StockeVersArticle(const TypeNetCompetenceTlxAvant20_0_0& AStocke,
                                                     TypeCompetence& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    CompetenceVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.IdCompetence = AStocke.IdCompetence;
    AArticle.DepuisXML = true;
}

void TNetCompetenceVRTAvant12_0_0::StockeVersArticle(const TypeNetCompetenceVRTAvant12_0_0& AStocke,
                                                     TypeCompetence& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    CompetenceVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.IdCompetence = AStocke.IDCompetence;
    AArticle.DepuisXML = true;
}

TNetXi* TInstanciateurCompetence::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetCompetence::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetCompetenceVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetCompetenceTlxAvant20_0_0::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetCompetenceAvant21::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiCompetence>(), u"COMPETENCE",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}

// Sub-items ---------------------------------------------------------------------------------------

void TNetSousItem::StockeVersArticle(const TypeNetSousItem& AStocke, TypeSousItem& AArticle, uint8_t,
                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCompetence =
        LireReference(Net(), TableDeBase<TXiCompetence>(Net()), AStocke.IdentCompetence, false, AErreur);
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Code = AStocke.Code;
    AArticle.NumeroProfesseur = AStocke.NumeroProfesseur;
    AArticle.NumeroPersonnel = AStocke.NumeroPersonnel;
    AArticle.EstReferenceParBO = AStocke.EstReferenceParBO;
    AArticle.Ordre = AStocke.Ordre;
    AArticle.Optionnel = AStocke.Optionnel;
    AArticle.IdSousItem = AStocke.IdSousItem;
    AArticle.DepuisXML = AStocke.DepuisXML;
}

void TNetSousItem::ArticleVersStocke(const TypeSousItem& AArticle, TypeNetSousItem& AStocke, uint8_t, uint32_t,
                                     ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSousItem{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCompetence =
        EcrireReference(Net(), TableDeBase<TXiCompetence>(Net()), AArticle.NumeroCompetence, false, AErreur);
    AStocke.Libelle = AArticle.Libelle;
    AStocke.Code = AArticle.Code;
    AStocke.NumeroProfesseur = AArticle.NumeroProfesseur;
    AStocke.NumeroPersonnel = AArticle.NumeroPersonnel;
    AStocke.EstReferenceParBO = AArticle.EstReferenceParBO;
    AStocke.Ordre = AArticle.Ordre;
    AStocke.Optionnel = AArticle.Optionnel;
    AStocke.IdSousItem = AArticle.IdSousItem;
    AStocke.DepuisXML = AArticle.DepuisXML;
}

TNetXi* TInstanciateurSousItem::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetSousItem::ClassInfo, ClassOf<TXiSousItem>(), u"SOUSITEM",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}

// Acquisition levels ------------------------------------------------------------------------------

void TNetNiveauDAcquisition::StockeVersArticle(const TypeNetNiveauDAcquisition& AStocke,
                                               TypeNiveauDAcquisition& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Ordre = AStocke.Ordre;
    AArticle.Abreviation = AStocke.Abreviation;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Couleur = AStocke.Couleur;
    AArticle.ActifPour = AStocke.ActifPour;
    AArticle.Modifiable = AStocke.Modifiable;
}

void TNetNiveauDAcquisition::ArticleVersStocke(const TypeNiveauDAcquisition& AArticle,
                                               TypeNetNiveauDAcquisition& AStocke, uint8_t, uint32_t,
                                               ComPtr<IResultat>&) {
    AStocke = TypeNetNiveauDAcquisition{AArticle.Ident,   AArticle.OrigineCreation, AArticle.Ordre,
                                        AArticle.Abreviation, AArticle.Libelle,    AArticle.Couleur,
                                        AArticle.ActifPour,   AArticle.Modifiable};
}

void TGestionnaireArticlesInitiauxNiveauDAcquisition::Creer(bool ARechercheSeule) {
    auto* niveaux = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiNiveauDAcquisition>() : nullptr;
    if (!niveaux) return;
    for (uint32_t numero : niveaux->TrouverOuCreerNiveauxPredefinis(ARechercheSeule))
        ArticleInitialTraite(ARechercheSeule, numero);
}

TNetXi* TInstanciateurNiveauDAcquisition::Instancier(TNetBase* ANetBase) {
    TNetXi* net = InstancierNetXi(ANetBase, &TNetNiveauDAcquisition::ClassInfo, ClassOf<TXiNiveauDAcquisition>(),
                                  u"NIVEAUDACQUISITION", {20, 0, 0, 0});
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiNiveauDAcquisition>(),
                                         new TGestionnaireArticlesInitiauxNiveauDAcquisition(ANetBase->BaseXi()));
    return net;
}
