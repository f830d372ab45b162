#pragma once
// The verifier of the meeting availabilities: one of a missing session or element, or of an
// unknown kind of element, is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurDisponibiliteRencontre_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDisponibiliteRencontre_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDisponibiliteRencontre : public TVerificateurDisponibiliteRencontre_Base {
    TLX_CLASS(TVerificateurDisponibiliteRencontre, TVerificateurDisponibiliteRencontre_Base)
public:
    using TVerificateurDisponibiliteRencontre_Base::TVerificateurDisponibiliteRencontre_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurGenreElementDeDisponibiliteRencontre : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurGenreElementDeDisponibiliteRencontre, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
