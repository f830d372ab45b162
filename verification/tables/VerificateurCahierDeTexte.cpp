#include "verification/tables/VerificateurCahierDeTexte.h"

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "foundation/rtl/Format.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"

TLX_CLASS_IMPL(TVerificateurCahierDeTexte_Base)
TLX_CLASS_IMPL(TVerificateurCahierDeTexte)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeCahierDeTexte)
TLX_VERIFICATEUR_TABLE(TVerificateurCahierDeTexte, TXiCahierDeTexte)

void TVerificateurCahierDeTexte_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDeCahierDeTexte(u"NumeroCours"));
}

void TCorrecteurSuppressionDeCahierDeTexte::Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    try {
        TFournisseurVerification::Service<IServiceCahierDeTexte>(FBaseXi)->Supprimer(ANumeroArticle, false);
        AResultat = new TErreur(u"Suppression article effectuée");
    } catch (const Exception& e) {
        AResultat = new TErreur(Format(u"Suppression article impossible (%s)", e.Message()));
    }
}
