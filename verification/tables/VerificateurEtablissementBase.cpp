#include "verification/tables/VerificateurEtablissementBase.h"

#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"

#include <vector>

TLX_CLASS_IMPL(TVerificateurEtablissementBase_Base)
TLX_CLASS_IMPL(TVerificateurEtablissementBase)
TLX_CLASS_IMPL(TCorrecteurEtablissementDEtablissementBase)
TLX_CLASS_IMPL(TVerificateurPresenceEtablissementPrincipal)
TLX_VERIFICATEUR_TABLE(TVerificateurEtablissementBase, TXiEtablissementBase)

void TVerificateurEtablissementBase_Base::AjouterVerificateurs() {
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroEnteteParDefaut",
                                                            base->XiEntete()->NumeroEntetePrincipal()));
    DeclarerCorrecteur(new TCorrecteurEtablissementDEtablissementBase);
}

void TVerificateurEtablissementBase::AjouterVerificateurs() {
    TVerificateurEtablissementBase_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurPresenceEtablissementPrincipal);
}

void TCorrecteurEtablissementDEtablissementBase::Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    String texte = u"Modification article effectuée";
    try {
        uint32_t etablissement = 0;
        TFournisseurVerification::Service<IServiceEtablissement>(FBaseXi)->Creer(u"", u"", {}, etablissement);
        TFournisseurVerification::Service<IServiceEtablissementBase>(FBaseXi)->ModifierEtablissement(ANumeroArticle,
                                                                                                   etablissement);
    } catch (const Exception&) {
        texte = u"Modification article impossible";
    }
    AResultat = TMessageVerification::Texte(
        Format(u"%s (Table %s ArticleNumero %d)", texte, FXiObj->ClassName(), ANumeroArticle));
}

void TVerificateurPresenceEtablissementPrincipal::Tester(uint32_t, TOptionsVerificationArticle&,
                                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (BaseXiBrv()->XiEtablissementBase()->NumeroEtablissementPrincipal() == 0)
        AResultat = TMessageVerification::Texte(u"Aucun établissement principal");
}

void TVerificateurPresenceEtablissementPrincipal::Corriger(uint32_t, TOptionsVerificationArticle& AOptions,
                                                           ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TXiEtablissementBase* table = BaseXiBrv()->XiEtablissementBase();
    if (table->NombreArticles() != 1) {
        if (AOptions.NombreCorrections >= NombreMaximumCorrections) {
            AOptions.Continuer = false;
            AResultat = TMessageVerification::Texte(
                Format(u"Correction abandonnée après %d tentatives : aucun établissement unique à promouvoir",
                       NombreMaximumCorrections));
        }
        return;
    }
    std::vector<uint32_t> numeros;
    table->TousLesNumeros(numeros);
    try {
        TFournisseurVerification::Service<IServiceEtablissementBase>(BaseXiBrv())->ModifierRang(numeros.front(),
                                                                                               Et_Principal);
        AResultat = TMessageVerification::Texte(u"Promotion de l'établissement secondaire en établissement principal");
        AOptions.Continuer = true;
    } catch (const Exception&) {
        AOptions.SetArretDemande(true);
        AResultat =
            TMessageVerification::Texte(u"Promotion impossible de l'établissement secondaire en établissement principal");
    }
}
