#pragma once
// The verifier of the links of a sanction to earlier ones: deleted with either sanction.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationSanctionSanctionsPrecedentes_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSanctionSanctionsPrecedentes_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationSanctionSanctionsPrecedentes : public TVerificateurRelationSanctionSanctionsPrecedentes_Base {
    TLX_CLASS(TVerificateurRelationSanctionSanctionsPrecedentes, TVerificateurRelationSanctionSanctionsPrecedentes_Base)
public:
    using TVerificateurRelationSanctionSanctionsPrecedentes_Base::TVerificateurRelationSanctionSanctionsPrecedentes_Base;
};
