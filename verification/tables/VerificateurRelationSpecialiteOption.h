#pragma once
// The verifier of the options of specialities: a link with a missing end is deleted through its
// service, with the establishments' options naming it.

#include "declarations/classes/ServicesClasses.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

// Rows that others name: the service takes them along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeRelationSpecialiteOption, IServiceRelationSpecialiteOption)

class TVerificateurRelationSpecialiteOption_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSpecialiteOption_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationSpecialiteOption : public TVerificateurRelationSpecialiteOption_Base {
    TLX_CLASS(TVerificateurRelationSpecialiteOption, TVerificateurRelationSpecialiteOption_Base)
public:
    using TVerificateurRelationSpecialiteOption_Base::TVerificateurRelationSpecialiteOption_Base;
};
