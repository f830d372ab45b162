#pragma once
// The verifier of next year's forecast alignments: one that stands for a single service bears
// its subject and no colour; one that no forecast course or no service uses is deleted.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurAlignementPrevisionnel_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAlignementPrevisionnel_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    // A broken subject becomes the subject table's blank one.
    void AjouterVerificateurs() override;
};

class TVerificateurAlignementPrevisionnel : public TVerificateurAlignementPrevisionnel_Base {
    TLX_CLASS(TVerificateurAlignementPrevisionnel, TVerificateurAlignementPrevisionnel_Base)
public:
    using TVerificateurAlignementPrevisionnel_Base::TVerificateurAlignementPrevisionnel_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCoherenceMatiereDAlignementPrevisionnel : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurCoherenceMatiereDAlignementPrevisionnel, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;

private:
    uint32_t FNumeroMatiere = 0;
};

class TVerificateurCoherenceCouleurDAlignementPrevisionnel : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurCoherenceCouleurDAlignementPrevisionnel, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    // Through the alignments' service: the alignment's subjects and course still point to it.
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    // Through the alignments' service: the alignment's subjects and course still point to it.
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
