#pragma once
// The verifier of the evaluations kept from earlier years: one whose author, subject, level or
// language subject is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurEvaluationHistorique_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurEvaluationHistorique_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurEvaluationHistorique : public TVerificateurEvaluationHistorique_Base {
    TLX_CLASS(TVerificateurEvaluationHistorique, TVerificateurEvaluationHistorique_Base)
public:
    using TVerificateurEvaluationHistorique_Base::TVerificateurEvaluationHistorique_Base;
};
