#pragma once
// The verifier of the pupils: broken references reset (a missing login replaced by a fresh one
// through the pupil service), names without stray blanks (made unique with a suffix when
// trimming meets another pupil), national division names that exist, one class at a time, and
// an exit date not before the last class ends.

#include "verification/correcteurs/CorrecteurParService.h"
#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurEleve : public TVerificateurEleve_Base {
    TLX_CLASS(TVerificateurEleve, TVerificateurEleve_Base)
public:
    using TVerificateurEleve_Base::TVerificateurEleve_Base;

protected:
    void AjouterVerificateurs() override;
};

// Names equal to their trimmed forms. Corrected once by trimming (suffixed "_1".."_99", then
// "_100" untested, when the trimmed identity is taken); a pupil still failing is deleted.
class TVerificateurNomPrenomEleveSansTrim : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNomPrenomEleveSansTrim, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurDivisionGEPDEleve : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurDivisionGEPDEleve, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

// Class memberships that overlap (one starting on or before the previous one's end) are
// reported; nothing is corrected.
class TVerificateurClasseDEleve : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurClasseDEleve, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// An exit date before the end of the pupil's last class of the year is passed on to its
// resources by the pupil service.
class TVerificateurDateSortieEtabDEleve : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurDateSortieEtabDEleve, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
