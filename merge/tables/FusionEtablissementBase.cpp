#include "merge/tables/FusionEtablissementBase.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/ParametreTlxFusion.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableBrv_Etablissement.h"

namespace fusion_etablissement_base {

constexpr const char16_t* RS_FusionImpossible = u"Fusion de ces deux bases impossible !";
constexpr const char16_t* RS_PreciserRNE = u"Votre numero RNE doit être renseigné.";
constexpr const char16_t* RS_PasFaisable = u"AnalyseFaisabiliteFusionEtablissements : Pas faisable";

} // namespace fusion_etablissement_base

TBaseXiBrv* TFusionEtablissementBase::BaseSrc() const {
    return fusion_tlx::BaseSrc(FusionBases());
}

TBaseXiBrv* TFusionEtablissementBase::BaseDest() const {
    return fusion_tlx::BaseDest(FusionBases());
}

TypeParametreTlxFusion* TFusionEtablissementBase::ParametreTlx() const {
    return ParametresFusion() ? static_cast<TypeParametreTlxFusion*>(ParametresFusion()->Parametres())
                              : nullptr;
}

std::set<String> TFusionEtablissementBase::NumerosRNE(TBaseXiBrv* ABase) {
    std::set<String> numeros;
    TRequetesEtablissementBase* requetes = ABase->RequetesEtablissementBase();
    for (uint32_t n : ABase->XiEtablissementBase()->TousLesNumeros()) {
        TypeEtablissement e{};
        if (requetes->LireEtablissement(n, e)) numeros.insert(e.NumeroRNE);
    }
    return numeros;
}

void TFusionEtablissementBase::AnalyseFaisabiliteFusionEtablissements(TypeParametreTlxFusion* AParametres,
                                                                      String* AMessage,
                                                                      ComPtr<IErreur>& AErreur) {
    namespace m = fusion_etablissement_base;
    AErreur = nullptr;
    const std::set<String> S = NumerosRNE(BaseSrc()), D = NumerosRNE(BaseDest());
    auto ajouter = [&](TypeContexteFusion AContexte) {
        if (AParametres) AParametres->ContextesFusion += TypeContextesFusion{AContexte};
    };
    const bool dVide = D.size() == 1 && D.begin()->empty(), sVide = S.size() == 1 && S.begin()->empty();
    if (D.size() == 1 && S.size() == 1) {
        if (dVide && !sVide)
            ajouter(cfEtablissementSource);
        else if (!dVide && sVide)
            ajouter(cfEtablissementDestination);
        return;
    }
    if (S.size() >= 2 && dVide) {
        const String message = String(m::RS_FusionImpossible) + u"\r\n" + m::RS_PreciserRNE;
        if (AMessage)
            *AMessage = message;
        else
            MessageSimple(true, message, String(), GMS_Erreur, {BMS_OK}, nullptr, false, true);
        AErreur = ComPtr<IErreur>(new TErreur(m::RS_PasFaisable));
        return;
    }
    if (D.size() >= 2 && sVide) ajouter(cfChoixEtablissement);
}

void TFusionEtablissementBase::TesterConformite(ComPtr<IErreur>& AErreur) {
    TFusionTable::TesterConformite(AErreur);
    if (AErreur || ParametresFusion()->Mode() != MF_Fusion) return;
    AnalyseFaisabiliteFusionEtablissements(ParametreTlx(), nullptr, AErreur);
}

void TFusionEtablissementBase::DonnerRNEAuPrincipalSource(const String& R) {
    const uint32_t principal = FTableSrcT->NumeroEtablissementPrincipal();
    if (principal == 0) return;
    TypeEtablissementBase base{};
    FTableSrcT->LireArticle(principal, base);
    TXiEtablissement* etablissements = BaseSrc()->XiEtablissement();
    TypeEtablissement e{};
    if (!etablissements->TryLireArticle(base.NumeroEtablissement, e)) return;
    e.NumeroRNE = R;
    etablissements->ModifierArticle(base.NumeroEtablissement, e);
}

void TFusionEtablissementBase::PreparerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::PreparerFusion(AErreur);
    if (AErreur || ParametresFusion()->ModeEnCours() == MF_TestConformite) return;
    const TypeParametreTlxFusion* p = ParametreTlx();
    if (!p) return;
    if (p->ContextesFusion.Contains(cfEtablissementSource)) {
        const uint32_t principalSrc = FTableSrcT->NumeroEtablissementPrincipal();
        const String R =
            principalSrc ? BaseSrc()->RequetesEtablissementBase()->NumeroRNE(principalSrc) : String();
        const uint32_t principal = FTableDestT->NumeroEtablissementPrincipal();
        if (principal == 0) return;
        TypeEtablissementBase base{};
        FTableDestT->LireArticle(principal, base);
        if (const uint32_t etablissement = BaseDest()->XiEtablissement()->ChercherParRNE(R)) {
            base.NumeroEtablissement = etablissement;
            FTableDestT->ModifierArticle(principal, base);
        }
    } else {
        AlignerPrincipalSource();
    }
}

void TFusionEtablissementBase::AlignerPrincipalSource() {
    const TypeParametreTlxFusion* p = ParametreTlx();
    if (!p) return;
    if (!FTableSrcT) InitialiserTables();
    if (!FTableSrcT || !FTableDestT) return;
    if (p->ContextesFusion.Contains(cfEtablissementDestination))
        DonnerRNEAuPrincipalSource(BaseDest()->RequetesEtablissementBase()->NumeroRNEPrincipal());
    else if (p->ContextesFusion.Contains(cfChoixEtablissement))
        DonnerRNEAuPrincipalSource(p->NumeroRNE);
}

void TFusionEtablissementBase::FusionnerArticleType(uint32_t ANumeroSrc,
                                                    const TypeEtablissementBase& AArticle,
                                                    ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeEtablissementBase e = AArticle;
    TFusionBases* f = FusionBases();
    if (!f->TranslaterCle(ClassOf<TXiEntete>(), e.NumeroEnteteParDefaut, true) ||
        !f->TranslaterCle(ClassOf<TXiEtablissement>(), e.NumeroEtablissement, true))
        return;
    const String R = BaseSrc()->RequetesEtablissementBase()->NumeroRNE(ANumeroSrc);
    // The destination's establishment of the same number; an empty number meets one without.
    auto deRNE = [&]() -> uint32_t {
        if (!R.empty()) return BaseDest()->RequetesEtablissementBase()->EtablissementBaseDeRNE(R);
        TXiEtablissement* etablissements = BaseDest()->XiEtablissement();
        for (uint32_t n : FTableDestT->TousLesNumeros()) {
            TypeEtablissementBase b{};
            FTableDestT->LireArticle(n, b);
            if (etablissements->Existe(b.NumeroEtablissement) &&
                etablissements->GetNumeroRNE(b.NumeroEtablissement).empty())
                return n;
        }
        return 0;
    };
    ComPtr<IErreur> creation;
    if (ParametresFusion()->ModeEnCours() == MF_Conversion && e.Rang == Et_Principal) {
        CreerArticleDest(ANumeroSrc, e, creation);
    } else if (const uint32_t trouve = deRNE()) {
        CreerTranslationIdent(ANumeroSrc, trouve);
        return;
    } else {
        e.Rang = Et_Secondaire;
        CreerArticleDest(ANumeroSrc, e, creation);
    }
    if (creation)
        if (const uint32_t trouve = deRNE()) CreerTranslationIdent(ANumeroSrc, trouve);
}
