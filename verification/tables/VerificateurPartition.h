#pragma once
// The verifier of the partitions: one of a class that is gone is deleted; a class with several
// partitions generated for the marks product (not varying) or for the national files is reported.

#include "declarations/classes/ServicesClasses.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPartition_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPartition_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurPartition : public TVerificateurPartition_Base {
    TLX_CLASS(TVerificateurPartition, TVerificateurPartition_Base)
public:
    using TVerificateurPartition_Base::TVerificateurPartition_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurUniciteVarentaNonGAEVParClasse : public TVerificationTable {
    TLX_CLASS(TVerificateurUniciteVarentaNonGAEVParClasse, TVerificationTable)
public:
    void Tester(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurUniciteSconetParClasse : public TVerificationTable {
    TLX_CLASS(TVerificateurUniciteSconetParClasse, TVerificationTable)
public:
    void Tester(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Deleted through its service, which takes its class parts along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDePartition, IServicePartition, false)
