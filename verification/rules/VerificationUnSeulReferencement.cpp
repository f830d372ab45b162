#include "verification/rules/VerificationUnSeulReferencement.h"

#include "data/xi/XiClientServeur.h"

TLX_CLASS_IMPL(TVerificationUnSeulReferencement)

void TVerificationUnSeulReferencement::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                              ComPtr<IErreur>& AResultat) {
    FNbreReferencants = FXiObj->NombreReferences(ANumeroArticle);
    if (FNbreReferencants > 1)
        GenerationErreurStandard(TexteTropReference(), ANumeroArticle, AResultat);
    else if (FNbreReferencants == 0)
        GenerationErreurStandard(TexteNonReference(), ANumeroArticle, AResultat);
}

void TVerificationUnSeulReferencement::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (FNbreReferencants == 0) {
        SuppressionArticle(ANumeroArticle, AResultat);
        AOptions.SetArretDemande(true);
    } else {
        AOptions.Continuer = false;
    }
}
