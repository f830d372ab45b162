#pragma once
// The verifier of the letter headers: no field refers to another table; the school base adds
// the rule that the principal header exists (TVerificateurExistenceEntetePrincipal).

#include "data/verification/VerificationUnitaire.h"
#include "verification/tables/VerificateurTableBrv.h"

class TXiEnteteCP;

class TVerificateurEnteteCP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurEnteteCP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
};

class TVerificateurEnteteCP : public TVerificateurEnteteCP_Base {
    TLX_CLASS(TVerificateurEnteteCP, TVerificateurEnteteCP_Base)
public:
    using TVerificateurEnteteCP_Base::TVerificateurEnteteCP_Base;
};

// The principal header, which report cards and templates fall back on, exists: when it does not,
// the base's first header (lowest Ident) becomes it, or one is made when there is none, through
// the header service. A failed repair is reported and leaves the number as it was, so that the
// table rules' bound of corrections ends the run.
class TVerificateurExistenceEntetePrincipal : public TVerificationTable {
    TLX_CLASS(TVerificateurExistenceEntetePrincipal, TVerificationTable)
public:
    void Tester(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    TXiEnteteCP* Entetes() const;
    // The first header in ascending Ident order; 0 when there is none.
    uint32_t PremiereEntete() const;
};
