#pragma once
// The verifier of the acquisition levels: no reference to correct and no rule of its own; it
// gives the table its check of references.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurNiveauDAcquisition : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurNiveauDAcquisition, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
};
