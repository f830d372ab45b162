#include "storedtables/tables/NetTableBrv_MetaMatiere.h"

#include "data/persistence/NetBase.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include <iterator>
#include <vector>

TLX_CLASS_IMPL(TNetMetaMatiere)
TLX_CLASS_IMPL(TNetMetaMatiereVrtAvant2000)
TLX_CLASS_IMPL(TNetMetaMatiereTlxAvant20_0_0)
TLX_CLASS_IMPL(TNetMetaMatiereVRTAvant12_0_0)
TLX_CLASS_IMPL(TConvertisseurLibelleLongBrevet2009)
TLX_CLASS_IMPL(TConvertisseurAffectectationPilierDeCompetenceAvant12)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxMetaMatiere)

using namespace convertisseurs_metamatiere;

namespace {

constexpr TypeMetaMatierePredefinie cMetaMatieresPredefinies[] = {
    {u"FRANCAIS", u"FRANCAIS", u"LANGFRANC", OCMM_Pre_Francais},
    {u"MATHEMATIQUES", u"MATHEMATIQUES", u"MATH", OCMM_Pre_Mathematiques},
    {u"LV1", u"PREMIERE LANGUE VIVANTE", u"LVE-A2", OCMM_Pre_LV1},
    {u"SVT", u"SCIENCES DE LA VIE ET DE LA TERRE", u"MATH", OCMM_Pre_SVT},
    {u"PHYSIQUE-CHIMIE", u"PHYSIQUE-CHIMIE", u"MATH", OCMM_Pre_PhysiqueChimie},
    {u"EPS", u"EDUCATION PHYSIQUE ET SPORTIVE", u"AUTOINI", OCMM_Pre_EPS},
    {u"ARTS PLASTIQUES", u"ARTS PLASTIQUES", u"HUMAN", OCMM_Pre_ArtsPlastiques},
    {u"EDUCATION MUSICALE", u"EDUCATION MUSICALE", u"HUMAN", OCMM_Pre_EducationMusicale},
    {u"TECHNOLOGIE", u"TECHNOLOGIE", u"INFCOM", OCMM_Pre_Technologie},
    {u"LV2", u"DEUXIEME LANGUE VIVANTE", u"LVE-A2", OCMM_Pre_LV2},
    {u"LATIN", u"OPTION FACULTATIVE", u"AUTOINI", OCMM_Pre_Latin},
    {u"GREC", u"OPTION FACULTATIVE", u"AUTOINI", OCMM_Pre_Grec},
    {u"LANGUE REGIONALE", u"OPTION FACULTATIVE", u"AUTOINI", OCMM_Pre_LangueRegionale},
    {u"HISTOIRE-GEOGRAPHIE", u"HISTOIRE-GEOGRAPHIE", u"HUMAN", OCMM_Pre_HistoireGeographie},
    {u"EDUCATION CIVIQUE", u"EDUCATION CIVIQUE", u"CIVIQ", OCMM_Pre_EducationCivique},
    {u"SCIENCES PHYSIQUES", u"SCIENCES PHYSIQUES", u"MATH", OCMM_Pre_SciencesPhysiques},
    {u"PREVENTION SANTE ENVIRONNEMENT", u"PREVENTION SANTE ENVIRONNEMENT", u"CIVIQ",
     OCMM_Pre_VieSocialeEtPprofessionnelle},
    {u"EDUCATION ARTISTIQUE", u"EDUCATION ARTISTIQUE", u"HUMAN", OCMM_Pre_EducationArtistique},
    {u"HIST-GEO-ED.CIVIQUE", u"HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE", u"HUMAN", OCMM_Pre_HistGeoEdCivique},
    {u"ECONOMIE FAMILIALE ET SOCIALE", u"ECONOMIE FAMILIALE ET SOCIALE", u"CIVIQ",
     OCMM_Pre_EconomieFamillialeEtSociale},
    {u"EDUCATION SOCIO-CULTURELLE", u"EDUCATION SOCIO-CULTURELLE", u"CIVIQ",
     OCMM_Pre_EducationSocioCulturelle},
    {u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES", u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES", u"MATH",
     OCMM_Pre_SciencesBiologiques},
    {u"SECT.TECHN.AGRIC.TERT.", u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES",
     u"INFCOM", OCMM_Pre_SectTechnAgricTert},
    {u"DECOUV. PROFESSION. 6H", u"DECOUVERTE PROFESSIONNELLE 6H", u"AUTOINI", OCMM_Pre_DecouvProfession6H},
    {u"DECOUV. PROFESSION. 3H", u"OPTION FACULTATIVE", u"AUTOINI", OCMM_Pre_DecouvProfession3H},
    {u"VIE SCOLAIRE", u"VIE SCOLAIRE", u"CIVIQ", OCMM_Pre_VieScolaire},
    {u"B2I", u"B2I", u"INFCOM", OCMM_Pre_B2I},
    {u"NIVEAU A2 EN LANGUE ETRANGERE", u"NIVEAU A2 EN LANGUE", u"LVE-A2", OCMM_Pre_NiveauA2EnLangueEtrangere},
    {u"NIVEAU A2 EN LANGUE REGIONALE", u"NIVEAU A2 EN LANGUE REGIONALE", u"LVE-A2",
     OCMM_Pre_NiveauA2EnLangueRegionale},
};
static_assert(std::size(cMetaMatieresPredefinies) == 29);

TXiPilierDeCompetence* PiliersDeMetaMatieres(TNetXi* ANetTable) {
    auto* groupes = dynamic_cast<TXiMetaMatiere*>(ANetTable->Table());
    return groupes ? groupes->Piliers() : nullptr;
}

uint32_t PilierDeCode(TXiMetaMatiere& ATable, const char16_t* ACode) {
    return ATable.Piliers() ? ATable.Piliers()->ChercherParCode(ACode, false) : 0;
}

} // namespace

std::span<const TypeMetaMatierePredefinie> MetaMatieresPredefinies() {
    return cMetaMatieresPredefinies;
}

const TypeMetaMatierePredefinie* MetaMatierePredefinieDeLibelle(const String& ALibelle) {
    for (const TypeMetaMatierePredefinie& ligne : cMetaMatieresPredefinies)
        if (AnsiSameText(ALibelle, ligne.Libelle)) return &ligne;
    return nullptr;
}

// Layouts -----------------------------------------------------------------------------------------

void TNetMetaMatiere::StockeVersArticle(const TypeNetMetaMatiere& AStocke, TypeMetaMatiere& AArticle, uint8_t,
                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.LibelleLong = AStocke.LibelleLong;
    AArticle.CouleurMeta = AStocke.CouleurMeta;
    AArticle.NumeroPilierDeCompetence = ArticleDepuisIdentStocke(
        PiliersDeMetaMatieres(Net()), AStocke.IdentPilierDeCompetence, false, Table(), AErreur);
}

void TNetMetaMatiere::ArticleVersStocke(const TypeMetaMatiere& AArticle, TypeNetMetaMatiere& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetMetaMatiere{};
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.LibelleLong = AArticle.LibelleLong;
    AStocke.CouleurMeta = AArticle.CouleurMeta;
    AStocke.IdentPilierDeCompetence = IdentStockeDepuisArticle(
        PiliersDeMetaMatieres(Net()), AArticle.NumeroPilierDeCompetence, false, Table(), AErreur);
}

void TNetMetaMatiereVrtAvant2000::StockeVersArticle(const TypeNetMetaMatiereVrtAvant2000& AStocke,
                                                    TypeMetaMatiere& AArticle, uint8_t,
                                                    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = String(AStocke.Libelle.Vue());
    AArticle.LibelleLong = String(AStocke.LibelleLong.Vue());
    AArticle.CouleurMeta = AStocke.CouleurMeta;
    AArticle.NumeroPilierDeCompetence = ArticleDepuisIdentStocke(
        PiliersDeMetaMatieres(Net()), AStocke.IdentPilierDeCompetence, false, Table(), AErreur);
}

void TNetMetaMatiereTlxAvant20_0_0::StockeVersArticle(const TypeNetMetaMatiereTlxAvant20_0_0& AStocke,
                                                      TypeMetaMatiere& AArticle, uint8_t,
                                                      ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = String(AStocke.Libelle.Vue());
    AArticle.LibelleLong = String(AStocke.LibelleLong.Vue());
    AArticle.CouleurMeta = AStocke.CouleurMeta;
}

void TNetMetaMatiereVRTAvant12_0_0::StockeVersArticle(const TypeNetMetaMatiereVRTAvant12_0_0& AStocke,
                                                      TypeMetaMatiere& AArticle, uint8_t,
                                                      ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = String(AStocke.Libelle.Vue());
    AArticle.LibelleLong = String(AStocke.LibelleLong.Vue());
    if (TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs())
        if (dynamic_cast<TConvertisseurLibelleLongBrevet2009*>(dictionnaire->Get(SLibelleLongBrevet2009)))
            AArticle.LibelleLong =
                TConvertisseurLibelleLongBrevet2009::GetLibelleLong(AArticle.Libelle, AArticle.LibelleLong);
    AArticle.CouleurMeta = AStocke.CouleurMeta;
    AArticle.OrigineCreation = OCMM_Utilisateur;
    if (AStocke.Supprimable)
        if (const TypeMetaMatierePredefinie* ligne = MetaMatierePredefinieDeLibelle(AArticle.Libelle))
            AArticle.OrigineCreation = ligne->Origine;
}

// Converters --------------------------------------------------------------------------------------

String TConvertisseurLibelleLongBrevet2009::GetLibelleLong(const String& ALibelle,
                                                           const String& ALibelleLong) {
    for (size_t rang : {size_t(28), size_t(16)})
        if (AnsiSameText(ALibelle, cMetaMatieresPredefinies[rang].Libelle))
            return cMetaMatieresPredefinies[rang].LibelleLong;
    return ALibelleLong;
}

void TConvertisseurAffectectationPilierDeCompetenceAvant12::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* table = FBaseXi ? FBaseXi->GetTableDeClasse<TXiMetaMatiere>() : nullptr;
    if (!table) return;
    IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
    std::vector<uint32_t> numeros;
    table->TousLesNumeros(numeros);
    for (uint32_t numero : numeros) {
        TypeMetaMatiere groupe;
        if (!table->TryLireArticle(numero, groupe)) continue;
        const TypeMetaMatierePredefinie* ligne = MetaMatierePredefinieDeLibelle(groupe.Libelle);
        if (!ligne) continue;
        // A refusal leaves the group as it was.
        ExecuterDansTransactionPropre(FBaseXi, [&] {
            const uint32_t pilier = PilierDeCode(*table, ligne->CodePilier);
            if (services && services->ModifierPilierMetaMatiere(FBaseXi, numero, pilier)) return;
            groupe.NumeroPilierDeCompetence = pilier;
            table->ModifierArticle(numero, groupe);
        });
    }
}

// Initial articles --------------------------------------------------------------------------------

void TGestionnaireArticlesInitiauxMetaMatiere::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiMetaMatiere>() : nullptr;
    if (!table) return;
    for (const TypeMetaMatierePredefinie& ligne : cMetaMatieresPredefinies) {
        uint32_t numero = table->ChercherParOrigine(ligne.Origine);
        if (numero != 0) {
            ArticleInitialTraite(ARechercheSeule, numero);
            continue;
        }
        numero = table->ChercherParLibelle(ligne.Libelle);
        if (numero == 0 && !ARechercheSeule) try {
                TypeMetaMatiere groupe;
                table->RemplirArticleDefaut(groupe);
                groupe.Libelle = ligne.Libelle;
                groupe.LibelleLong = ligne.LibelleLong;
                groupe.NumeroPilierDeCompetence = PilierDeCode(*table, ligne.CodePilier);
                numero = table->CreerArticle(groupe);
            } catch (const Exception&) {
                numero = 0;
            }
        if (numero != 0) try {
                TypeMetaMatiere groupe;
                if (table->TryLireArticle(numero, groupe)) {
                    groupe.OrigineCreation = ligne.Origine;
                    table->ModifierArticle(numero, groupe);
                }
            } catch (const Exception&) {
            }
        ArticleInitialTraite(ARechercheSeule, numero);
    }
}

// Factory -----------------------------------------------------------------------------------------

TNetXi* TInstanciateurMetaMatiere::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs()) {
            if (base.Avant({11, 0, 1, 0}))
                dictionnaire->AjouterConvertisseur(SLibelleLongBrevet2009,
                                                   new TConvertisseurLibelleLongBrevet2009);
            dictionnaire->AjouterConvertisseur(
                SAffectationPilier,
                new TConvertisseurAffectectationPilierDeCompetenceAvant12(ANetBase->BaseXi()));
        }
    TClasseNetXi classe = &TNetMetaMatiere::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetMetaMatiereVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetMetaMatiereVrtAvant2000::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetMetaMatiereTlxAvant20_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiMetaMatiere>(), u"METAMATIERE",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiMetaMatiere>(),
                                         new TGestionnaireArticlesInitiauxMetaMatiere(ANetBase->BaseXi()));
    return net;
}
