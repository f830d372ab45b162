#include "verification/rules/VerificationArticleBrv.h"

#include "data/xi/TamponXi.h"
#include "data/xi/XiTypes.h"
#include "queries/schema/BaseXiBrv.h"

TLX_CLASS_IMPL(TVerificationArticleBrv)
TLX_CLASS_IMPL(TVerificationArticleBrvCorrectionSuppression)
TLX_CLASS_IMPL(TVerificationArticleBrvCorrectionModificationAvecNumero)
TLX_CLASS_IMPL(TVerificationArticleBrvCorrectionModification)

TBaseXiBrv* TVerificationArticleBrv::BaseXiBrv() const { return static_cast<TBaseXiBrv*>(FBaseXi); }

void TVerificationArticleBrvCorrectionSuppression::Corriger(uint32_t ANumeroArticle,
                                                            TOptionsVerificationArticle& AOptions,
                                                            ComPtr<IErreur>& AResultat) {
    SuppressionArticle(ANumeroArticle, AResultat);
    AOptions.SetArretDemande(true);
}

void TVerificationArticleBrvCorrectionModificationAvecNumero::Corriger(uint32_t ANumeroArticle,
                                                                       TOptionsVerificationArticle& AOptions,
                                                                       ComPtr<IErreur>& AResultat) {
    TTamponXi tampon(FXiObj);
    FXiObj->TryLireArticle(ANumeroArticle, tampon.Record());
    if (AOptions.NombreCorrections == 1 && CorrigerArticleNumero(tampon.Record(), ANumeroArticle)) {
        ModificationArticle(ANumeroArticle, tampon.Record(), AResultat);
        AOptions.Continuer = true;
        return;
    }
    SuppressionArticle(ANumeroArticle, AResultat);
    AOptions.SetArretDemande(true);
}

bool TVerificationArticleBrvCorrectionModification::CorrigerArticleNumero(void* ARecord, uint32_t) {
    CorrigerArticle(ARecord);
    return true;
}
