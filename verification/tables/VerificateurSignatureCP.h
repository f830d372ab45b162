#pragma once
// The verifier of the signatures: no field refers to another table.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSignatureCP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSignatureCP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
};

class TVerificateurSignatureCP : public TVerificateurSignatureCP_Base {
    TLX_CLASS(TVerificateurSignatureCP, TVerificateurSignatureCP_Base)
public:
    using TVerificateurSignatureCP_Base::TVerificateurSignatureCP_Base;
};
