#pragma once
// The verifier of the forecast class structures: a structure is realised by forecast services,
// a split one has two structures, and the services of a grouping agree with each other.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurStructureClassePrev_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurStructureClassePrev_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    // A missing discipline becomes none.
    void AjouterVerificateurs() override;
};

class TVerificateurStructureClassePrev : public TVerificateurStructureClassePrev_Base {
    TLX_CLASS(TVerificateurStructureClassePrev, TVerificateurStructureClassePrev_Base)
public:
    using TVerificateurStructureClassePrev_Base::TVerificateurStructureClassePrev_Base;
    void AjouterVerificateurs() override;

    // The split-structure rule alone, with correction.
    static void VerifierNbStructuresDedStructureClassePrev(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

// A structure without forecast service is deleted.
class TVerificateurServiceStructureClassePrev : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurServiceStructureClassePrev, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// What the class-structure rules share: the deletion that closes their second pass.
class TVerificationStructureClassePrev : public TVerificationArticleBrv {
    TLX_CLASS(TVerificationStructureClassePrev, TVerificationArticleBrv)
protected:
    void SupprimerStructure(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat);
};

// A split structure has two structures.
class TVerificateurNbStructuresDedStructureClassePrev : public TVerificationStructureClassePrev {
    TLX_CLASS(TVerificateurNbStructuresDedStructureClassePrev, TVerificationStructureClassePrev)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The services of a grouping have the first one's duration of the structure's kind, subject,
// modality and weighting, and forecast classes of its level; the first correction undoes the
// grouping.
class TVerificateurRegroupementStructureClassePrev : public TVerificationStructureClassePrev {
    TLX_CLASS(TVerificateurRegroupementStructureClassePrev, TVerificationStructureClassePrev)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
