#include "verification/tables/VerificateurResponsableGEP.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "verification/rules/FournisseurVerification.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

TLX_CLASS_IMPL(TVerificateurResponsableGEP_Base)
TLX_CLASS_IMPL(TVerificateurResponsableGEP)
TLX_CLASS_IMPL(TVerificateurClesUniquesDeResponsableGEPSansTrim)
TLX_VERIFICATEUR_TABLE(TVerificateurResponsableGEP, TXiResponsableGEP)

void TVerificateurResponsableGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroPays", u"NumeroCivilite", u"NumeroSituation", u"NumeroProfession"});
}

void TVerificateurResponsableGEP::AjouterVerificateurs() {
    TVerificateurResponsableGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurClesUniquesDeResponsableGEPSansTrim);
}

void TVerificateurClesUniquesDeResponsableGEPSansTrim::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                              ComPtr<IErreur>& AResultat) {
    const auto r = Article<TypeResponsableGEP>(ANumeroArticle);
    if (!TIdentiteSansBlancs::AvecBlancs({&r.Nom, &r.Prenoms, &r.Adresse1})) return;
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (BaseXiBrv()->XiResponsableGEP()->ChercherParIdentite(Trim(r.Nom), Trim(r.Prenoms), true, r.NumeroCivilite,
                                                             Trim(r.Adresse1)) != 0)
        AResultat = new TErreur(u"Le responsable gep numéro " + numero + u" existe déjà sans espace");
    else
        AResultat = new TErreur(u"Une des clés uniques du responsable gep numéro " + numero + u" contient des espaces");
}

void TVerificateurClesUniquesDeResponsableGEPSansTrim::Corriger(uint32_t ANumeroArticle,
                                                                TOptionsVerificationArticle& AOptions,
                                                                ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceResponsableGEP> responsables = TFournisseurVerification::Service<IServiceResponsableGEP>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        auto r = Article<TypeResponsableGEP>(ANumeroArticle);
        TXiResponsableGEP* table = BaseXiBrv()->XiResponsableGEP();
        TIdentiteSansBlancs::Rendre({&r.Nom, &r.Prenoms, &r.Adresse1}, [&](const String& ASuffixe) {
            return table->ChercherParIdentite(r.Nom + ASuffixe, r.Prenoms + ASuffixe, true, r.NumeroCivilite,
                                              r.Adresse1 + ASuffixe) == 0;
        });
        responsables->ModifierSurModele(ANumeroArticle, r);
        AResultat = new TErreur(u"Trim sur clés uniques du responsable gep numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceResponsableGEP>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du ResponsableGEP numéro ");
}
