#pragma once
// The verifier of the teachers kept out of a class's restricted teaching team: a row of a teacher or
// class that is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurHorsEquipePedagogiqueRestreinte_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurHorsEquipePedagogiqueRestreinte_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurHorsEquipePedagogiqueRestreinte : public TVerificateurHorsEquipePedagogiqueRestreinte_Base {
    TLX_CLASS(TVerificateurHorsEquipePedagogiqueRestreinte, TVerificateurHorsEquipePedagogiqueRestreinte_Base)
public:
    using TVerificateurHorsEquipePedagogiqueRestreinte_Base::TVerificateurHorsEquipePedagogiqueRestreinte_Base;
};
