#pragma once
// The verifier of the parents' meetings: a meeting of a session, pupil or teacher that is gone is
// deleted; a placed meeting lies inside the day (and inside its hour while its session exists),
// an unplaced one holds no place.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRencontre_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRencontre_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRencontre : public TVerificateurRencontre_Base {
    TLX_CLASS(TVerificateurRencontre, TVerificateurRencontre_Base)
public:
    using TVerificateurRencontre_Base::TVerificateurRencontre_Base;

protected:
    void AjouterVerificateurs() override;
};

// Unplaced when it does not fit.
class TVerificateurPlaceDeRencontreSiPlace : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurPlaceDeRencontreSiPlace, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurPlaceDeRencontreSiNonPlace : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurPlaceDeRencontreSiNonPlace, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};
