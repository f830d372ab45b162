#pragma once
// The verifier of the study codes (MEF) of next year's forecast classes: a forecast class has a
// forecast service for every active leaf subject-MEF relation of each of its MEF, the missing
// ones created through the forecast-service service.

#include "foundation/collections/EnsembleDe.h"
#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationClassePrevMEF_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationClassePrevMEF_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationClassePrevMEF : public TVerificateurRelationClassePrevMEF_Base {
    TLX_CLASS(TVerificateurRelationClassePrevMEF, TVerificateurRelationClassePrevMEF_Base)
public:
    using TVerificateurRelationClassePrevMEF_Base::TVerificateurRelationClassePrevMEF_Base;

protected:
    void AjouterVerificateurs() override;
};

// One line per relation of the link's MEF that no service of the forecast class is linked to;
// the first correction creates their services, a later one gives up.
class TVerificateurServicesPrevSelonMef : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurServicesPrevSelonMef, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;

    TypeEnsembleCardinal FRelationsMatiereMef;

private:
    uint32_t FClassePrev = 0;
};
