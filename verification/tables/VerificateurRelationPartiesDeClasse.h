#pragma once
// The verifier of the links between class parts: a link to a part that is gone, or between parts
// of two classes, is deleted; every link has its reverse with the same flags.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationPartiesDeClasse_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationPartiesDeClasse_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationPartiesDeClasse : public TVerificateurRelationPartiesDeClasse_Base {
    TLX_CLASS(TVerificateurRelationPartiesDeClasse, TVerificateurRelationPartiesDeClasse_Base)
public:
    using TVerificateurRelationPartiesDeClasse_Base::TVerificateurRelationPartiesDeClasse_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurClasseDesPartiesDeRelationPartiesDeClasse : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurClasseDesPartiesDeRelationPartiesDeClasse, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The reverse link is made or given the link's flags once; a link still failing is deleted.
class TVerificateurReciproqueDeRelationPartiesDeClasse : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurReciproqueDeRelationPartiesDeClasse, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    uint32_t FNumeroReciproque = 0;
    uint32_t FErreursReciproque = 0;
};
