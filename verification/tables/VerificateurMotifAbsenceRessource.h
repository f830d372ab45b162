#pragma once
// The verifier of the absence reasons of resources: a reason with a status for classes has one
// for class parts and groups too.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurMotifAbsenceRessource_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurMotifAbsenceRessource_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
};

class TVerificateurMotifAbsenceRessource : public TVerificateurMotifAbsenceRessource_Base {
    TLX_CLASS(TVerificateurMotifAbsenceRessource, TVerificateurMotifAbsenceRessource_Base)
public:
    using TVerificateurMotifAbsenceRessource_Base::TVerificateurMotifAbsenceRessource_Base;
    void AjouterVerificateurs() override;

    // The status rule alone, with correction, on the base's table.
    static void VerifierStatutMotifClasseDeMotifAbsence(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

// Class parts and groups take the status of classes.
class TVerificateurStatutMotifDeMotifAbsence : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurStatutMotifDeMotifAbsence, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};
