#include "verification/tables/VerificateurGroupeGEP.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

TLX_CLASS_IMPL(TVerificateurGroupeGEP_Base)
TLX_CLASS_IMPL(TVerificateurGroupeGEP)
TLX_CLASS_IMPL(TVerificateurNomSansTrimDeGroupeGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurGroupeGEP, TXiGroupeGEP)

void TVerificateurGroupeGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroEtablissementBase"},
                          [base] { return base->XiEtablissementBase()->NumeroEtablissementPrincipal(); });
    DeclarerModifications({u"NumeroContrat"}, [base] { return base->XiContrat()->NumeroContratParDefaut(); });
}

void TVerificateurGroupeGEP::AjouterVerificateurs() {
    TVerificateurGroupeGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNomSansTrimDeGroupeGEP);
}

void TVerificateurNomSansTrimDeGroupeGEP::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                 ComPtr<IErreur>& AResultat) {
    const TypeGroupeGEP groupe = Article<TypeGroupeGEP>(ANumeroArticle);
    if (Trim(groupe.Nom) == groupe.Nom) return;
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (BaseXiBrv()->XiGroupeGEP()->ChercherParEtablissementEtNom(groupe.NumeroEtablissementBase, Trim(groupe.Nom)) != 0)
        AResultat = new TErreur(u"Le nom du groupe gep numéro " + numero + u" existe déjà sans espace");
    else
        AResultat = new TErreur(u"Le nom du groupe gep numéro " + numero + u" contient des espaces");
}

void TVerificateurNomSansTrimDeGroupeGEP::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                   ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceGroupeGEP> groupes = TFournisseurVerification::Service<IServiceGroupeGEP>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        TypeGroupeGEP groupe = Article<TypeGroupeGEP>(ANumeroArticle);
        TXiGroupeGEP* table = BaseXiBrv()->XiGroupeGEP();
        TIdentiteSansBlancs::Rendre({&groupe.Nom}, [&](const String& ASuffixe) {
            return table->ChercherParEtablissementEtNom(groupe.NumeroEtablissementBase, groupe.Nom + ASuffixe) == 0;
        }, 98);
        groupes->ModifierNom(ANumeroArticle, groupe.Nom);
        AResultat = new TErreur(u"Correction Nom pour le groupe GEP numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceGroupeGEP>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du GroupeGEP numéro ");
}
