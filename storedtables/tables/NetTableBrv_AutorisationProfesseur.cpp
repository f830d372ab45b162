#include "storedtables/tables/NetTableBrv_AutorisationProfesseur.h"

#include "data/persistence/NetBase.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/common/ConversionDroitsProf.h"

TLX_CLASS_IMPL(TNetAutorisationProfesseur)
TLX_CLASS_IMPL(TNetAutorisationProfesseurBRVAvant22_0_1_1)
TLX_CLASS_IMPL(TNetAutorisationProfesseurBRVAvant22_0_0)
TLX_CLASS_IMPL(TNetAutorisationProfesseurAvant21_0_0)
TLX_CLASS_IMPL(TNetAutorisationProfesseurTlxAvant20_0_0)
TLX_CLASS_IMPL(TNetAutorisationProfesseurTlxAvant16_0_2_4)
TLX_CLASS_IMPL(TNetAutorisationProfesseurTlxAvant16_0_2)
TLX_CLASS_IMPL(TNetAutorisationProfesseurVRTAvant20_0_0)
TLX_CLASS_IMPL(TNetAutorisationProfesseurVRTAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxAutorisationProfesseur)

namespace {

constexpr uint32_t cDelaiDeconnexionAncien = 1800;

// A stored origin beyond the predefined profiles is a user's profile.
TypeOrigineCreationAutorisationProfesseur OrigineProfil(uint32_t AOrigine) {
    return AOrigine <= uint32_t(OCAPr_Pre_Profil2) ? TypeOrigineCreationAutorisationProfesseur(AOrigine)
                                                   : OCAPr_Utilisateur;
}

// The rights of this product stored in the encoding of AVersion, in today's numbering; kept as
// they are when the running program has no rights converter.
TBytes DroitsTlxConvertis(const TypeVersion& AVersion, const TBytes& ADroits) {
    ComPtr<IConversionDroitProfDeTlx> conversion = ExtensionDe<IConversionDroitProfDeTlx>();
    if (!conversion) return ADroits;
    TBytes resultat;
    conversion->ConvertirDroitsProf(AVersion, ADroits, resultat);
    return resultat;
}

// The default rights of this product of a profile number; none without a rights converter.
TBytes DroitsTlxParDefaut(uint32_t ANumeroProfil) {
    TBytes droits;
    if (ComPtr<IConversionDroitProfDeTlx> conversion = ExtensionDe<IConversionDroitProfDeTlx>())
        conversion->DroitsParDefautProf(int32_t(ANumeroProfil), droits);
    return droits;
}

// The rights records of an older layout: each converted by its own conversion, those of the
// teacher-side product copied when they have today's layout.
template <class S>
void DroitsAnciensVersArticle(const S& AStocke, TypeAutorisationProfesseur& AArticle) {
    if constexpr (requires { AStocke.AutKelvora.Convert(); })
        AArticle.AutKelvora = AStocke.AutKelvora.Convert();
    else
        AArticle.AutKelvora = AStocke.AutKelvora;
    AArticle.AutModeEnseignant = AStocke.AutModeEnseignant.Convert();
    AArticle.AutInternet = AStocke.AutInternet.Convert();
}

} // namespace

// Current layout -----------------------------------------------------------------------------------

void TNetAutorisationProfesseur::StockeVersArticle(const TypeNetAutorisationProfesseur& AStocke,
                                                   TypeAutorisationProfesseur& AArticle, uint8_t,
                                                   ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = OrigineProfil(AStocke.OrigineCreation);
    AArticle.Libelle = AStocke.Libelle;
    AArticle.AutKelvora = AStocke.AutKelvora;
    AArticle.AutModeEnseignant = AStocke.AutModeEnseignant;
    AArticle.AutInternet = AStocke.AutInternet;
    AArticle.AutTlx = AStocke.AutTlx;
    AArticle.DeconnexionAuto = AStocke.DeconnexionAuto;
    AArticle.DelaiDeconnexion = AStocke.DelaiDeconnexion;
    AArticle.OngletsPublies = AStocke.OngletsPublies;
}

void TNetAutorisationProfesseur::ArticleVersStocke(const TypeAutorisationProfesseur& AArticle,
                                                   TypeNetAutorisationProfesseur& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>&) {
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = uint32_t(AArticle.OrigineCreation);
    AStocke.Libelle = AArticle.Libelle;
    AStocke.AutKelvora = AArticle.AutKelvora;
    AStocke.AutModeEnseignant = AArticle.AutModeEnseignant;
    AStocke.AutInternet = AArticle.AutInternet;
    AStocke.AutTlx = AArticle.AutTlx;
    AStocke.DeconnexionAuto = AArticle.DeconnexionAuto;
    AStocke.DelaiDeconnexion = AArticle.DelaiDeconnexion;
    AStocke.OngletsPublies = AArticle.OngletsPublies;
}

void TNetAutorisationProfesseurBRVAvant22_0_1_1::StockeVersArticle(const TypeNetAutorisationProfesseur& AStocke,
                                                                   TypeAutorisationProfesseur& AArticle,
                                                                   uint8_t AAction, ComPtr<IResultat>& AErreur) {
    TNetAutorisationProfesseur::StockeVersArticle(AStocke, AArticle, AAction, AErreur);
    AArticle.AutTlx = DroitsTlxConvertis(TypeVersion({22, 0, 1, 1}), AStocke.AutTlx);
}

// Older layouts ------------------------------------------------------------------------------------

void TNetAutorisationProfesseurBRVAvant22_0_0::StockeVersArticle(
    const TypeNetAutorisationProfesseurBRVAvant22_0_0& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t,
    ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = OrigineProfil(AStocke.OrigineCreation);
    AArticle.Libelle = AStocke.Libelle;
    DroitsAnciensVersArticle(AStocke, AArticle);
    AArticle.AutTlx = DroitsTlxConvertis(TypeVersion({22, 0, 0, 0}), AStocke.AutTlx);
    AArticle.DeconnexionAuto = AStocke.DeconnexionAuto;
    AArticle.DelaiDeconnexion = AStocke.DelaiDeconnexion;
    AArticle.OngletsPublies = AStocke.OngletsPublies;
}

void TNetAutorisationProfesseurAvant21_0_0::StockeVersArticle(
    const TypeNetAutorisationProfesseurAvant21_0_0& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t,
    ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = OrigineProfil(AStocke.OrigineCreation);
    AArticle.Libelle = AStocke.Libelle;
    DroitsAnciensVersArticle(AStocke, AArticle);
    AArticle.AutTlx = DroitsTlxConvertis(TypeVersion({22, 0, 0, 0}), AStocke.AutTlx);
    AArticle.DeconnexionAuto = AStocke.DeconnexionAuto;
    AArticle.DelaiDeconnexion = AStocke.DelaiDeconnexion;
    AArticle.OngletsPublies = {};
}

void TNetAutorisationProfesseurTlxAvant20_0_0::StockeVersArticle(
    const TypeNetAutorisationProfesseurTlxAvant20_0_0& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t,
    ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = OrigineProfil(AStocke.OrigineCreation);
    AArticle.Libelle = AStocke.Libelle;
    DroitsAnciensVersArticle(AStocke, AArticle);
    AArticle.AutTlx = DroitsTlxConvertis(VersionDroitsTlx(), AStocke.AutTlx);
    AArticle.DeconnexionAuto = AStocke.DeconnexionAuto;
    AArticle.DelaiDeconnexion = AStocke.DelaiDeconnexion;
    AArticle.OngletsPublies = {};
}

void TNetAutorisationProfesseurTlxAvant16_0_2::StockeVersArticle(
    const TypeNetAutorisationProfesseurTlxAvant16_0_2& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t,
    ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = OrigineProfil(AStocke.OrigineCreation);
    AArticle.Libelle = AStocke.Libelle;
    DroitsAnciensVersArticle(AStocke, AArticle);
    AArticle.AutTlx = DroitsTlxConvertis(TypeVersion({16, 0, 2, 4}), AStocke.AutTlx);
    AArticle.DeconnexionAuto = true;
    AArticle.DelaiDeconnexion = cDelaiDeconnexionAncien;
    AArticle.OngletsPublies = {};
}

void TNetAutorisationProfesseurVRTAvant20_0_0::StockeVersArticle(
    const TypeNetAutorisationProfesseurVRTAvant20_0_0& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t,
    ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = OrigineProfil(AStocke.OrigineCreation);
    AArticle.Libelle = AStocke.Libelle;
    DroitsAnciensVersArticle(AStocke, AArticle);
    AArticle.AutTlx = AStocke.AutTlx.empty() ? DroitsTlxParDefaut(AStocke.OrigineCreation)
                                             : DroitsTlxConvertis(TypeVersion({16, 0, 2, 4}), AStocke.AutTlx);
    AArticle.DeconnexionAuto = true;
    AArticle.DelaiDeconnexion = cDelaiDeconnexionAncien;
    AArticle.OngletsPublies = {};
}

void TNetAutorisationProfesseurVRTAvant12_0_0::StockeVersArticle(
    const TypeNetAutorisationProfesseurVRTAvant12_0_0& AStocke, TypeAutorisationProfesseur& AArticle, uint8_t,
    ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = OCAPr_Utilisateur;
    for (TypeOrigineCreationAutorisationProfesseur origine : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2})
        if (AnsiSameText(AArticle.Libelle, TXiAutorisationProfesseur::LibelleOrigineCreation(origine)))
            AArticle.OrigineCreation = origine;
    DroitsAnciensVersArticle(AStocke, AArticle);
    AArticle.AutTlx = DroitsTlxParDefaut(uint32_t(AArticle.OrigineCreation));
    AArticle.DeconnexionAuto = true;
    AArticle.DelaiDeconnexion = cDelaiDeconnexionAncien;
    AArticle.OngletsPublies = {};
}

// Initial articles and factory -----------------------------------------------------------------------

void TGestionnaireArticlesInitiauxAutorisationProfesseur::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiAutorisationProfesseur>() : nullptr;
    if (!table) return;
    try {
        table->TrouverOuCreerPredefinis(ARechercheSeule);
    } catch (const Exception&) {
        // A refused profile stays missing; the base opens without it.
    }
    for (TypeOrigineCreationAutorisationProfesseur origine : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2})
        ArticleInitialTraite(ARechercheSeule, table->ChercherParOrigine(origine));
}

TNetXi* TInstanciateurAutorisationProfesseur::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetAutorisationProfesseur::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetAutorisationProfesseurVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {16, 0, 2}))
        classe = &TNetAutorisationProfesseurTlxAvant16_0_2::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {16, 0, 2, 4}))
        classe = &TNetAutorisationProfesseurTlxAvant16_0_2_4::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetAutorisationProfesseurTlxAvant20_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetAutorisationProfesseurVRTAvant20_0_0::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetAutorisationProfesseurAvant21_0_0::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetAutorisationProfesseurBRVAvant22_0_0::ClassInfo;
    else if (base.Avant({22, 0, 1, 1}))
        classe = &TNetAutorisationProfesseurBRVAvant22_0_1_1::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiAutorisationProfesseur>(), u"AUTORISATIONPROFESSEUR",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiAutorisationProfesseur>(),
                                         new TGestionnaireArticlesInitiauxAutorisationProfesseur(ANetBase->BaseXi()));
    return net;
}
