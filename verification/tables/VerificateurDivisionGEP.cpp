#include "verification/tables/VerificateurDivisionGEP.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

TLX_CLASS_IMPL(TVerificateurDivisionGEP_Base)
TLX_CLASS_IMPL(TVerificateurDivisionGEP)
TLX_CLASS_IMPL(TVerificateurDivisionGEPSiPartie)
TLX_CLASS_IMPL(TVerificateurNomDivisionGEPSansTrim)
TLX_VERIFICATEUR_TABLE(TVerificateurDivisionGEP, TXiDivisionGEP)

void TVerificateurDivisionGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroProfPrincipal"});
    DeclarerModifications({u"NumeroEtablissementBase"},
                          [base] { return base->XiEtablissementBase()->NumeroEtablissementPrincipal(); });
    DeclarerModifications({u"NumeroContrat"}, [base] { return base->XiContrat()->NumeroContratParDefaut(); });
}

void TVerificateurDivisionGEP::AjouterVerificateurs() {
    TVerificateurDivisionGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurDivisionGEPSiPartie);
    AjouterVerificationArticle(new TVerificateurNomDivisionGEPSansTrim);
}

void TVerificateurDivisionGEPSiPartie::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                              ComPtr<IErreur>& AResultat) {
    if (!Article<TypeDivisionGEP>(ANumeroArticle).Partie) return;
    if (BaseXiBrv()->XiRelationGroupeDivisionGEP()->NumerosParDivision(ANumeroArticle).empty())
        AResultat = TMessageVerification::AvecNumero(u"Partie de DivisionGEP sans divisionGEP numéro ", ANumeroArticle);
}

void TVerificateurNomDivisionGEPSansTrim::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                 ComPtr<IErreur>& AResultat) {
    const TypeDivisionGEP division = Article<TypeDivisionGEP>(ANumeroArticle);
    if (Trim(division.Nom) == division.Nom) return;
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (BaseXiBrv()->XiDivisionGEP()->ChercherParEtablissementPartieEtNom(division.NumeroEtablissementBase, division.Partie,
                                                                         Trim(division.Nom)) != 0)
        AResultat = new TErreur(u"Le nom de la division gep numéro " + numero + u" existe déjà sans espace");
    else
        AResultat = new TErreur(u"Le nom de la division gep numéro " + numero + u" contient des espaces");
}

void TVerificateurNomDivisionGEPSansTrim::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                   ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceDivisionGEP> divisions = TFournisseurVerification::Service<IServiceDivisionGEP>(BaseXiBrv());
    if (AOptions.NombreCorrections == 1) {
        TypeDivisionGEP division = Article<TypeDivisionGEP>(ANumeroArticle);
        TXiDivisionGEP* table = BaseXiBrv()->XiDivisionGEP();
        TIdentiteSansBlancs::Rendre({&division.Nom}, [&](const String& ASuffixe) {
            return table->ChercherParEtablissementPartieEtNom(division.NumeroEtablissementBase, division.Partie,
                                                              division.Nom + ASuffixe) == 0;
        }, 98);
        divisions->ModifierNom(ANumeroArticle, division.Nom);
        AResultat = new TErreur(u"Correction Nom pour la division GEP numéro " + IntToStr(int32_t(ANumeroArticle)));
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceDivisionGEP>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du DivisionGEP numéro ", true);
}
