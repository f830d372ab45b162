#pragma once
// The verifier of the orientation specialities: one whose orientation is gone is deleted through
// its service (with the links and wishes naming it), a gone sector of activity is cleared.

#include "declarations/orientation/ServicesOrientation.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

// Rows that others name: the service takes them along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeSpecialite, IServiceSpecialite)

class TVerificateurSpecialite_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSpecialite_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSpecialite : public TVerificateurSpecialite_Base {
    TLX_CLASS(TVerificateurSpecialite, TVerificateurSpecialite_Base)
public:
    using TVerificateurSpecialite_Base::TVerificateurSpecialite_Base;
};
