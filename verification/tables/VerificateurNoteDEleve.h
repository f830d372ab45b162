#pragma once
// The verifier of the pupils' marks: a mark of a pupil or test that is gone is deleted; a mark
// of a pupil who has no class on the test's date is reported, and deleted when it is a special
// mark (absent, exempted...), a real mark staying for the user to move.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurNoteDEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurNoteDEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurNoteDEleve : public TVerificateurNoteDEleve_Base {
    TLX_CLASS(TVerificateurNoteDEleve, TVerificateurNoteDEleve_Base)
public:
    using TVerificateurNoteDEleve_Base::TVerificateurNoteDEleve_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCoherenceDateDeNoteDEleve : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCoherenceDateDeNoteDEleve, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
