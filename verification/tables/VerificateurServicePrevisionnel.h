#pragma once
// The verifier of next year's forecast services: the trees of fathers, groupings and leaves
// kept consistent (children counted, a grouping's children fathers, a leaf aligned and realised
// by a forecast course, a father neither aligned nor realised, a known father, a root linked to
// its subject-MEF relations, durations positive and of one kind, one class structure per kind of
// duration). Its corrections go through the forecast services of the base.

#include "verification/tables/VerificateurTableBrv.h"

// The reference correctors of the forecast services' fields.
class TVerificateurServicePrevisionnel_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurServicePrevisionnel_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    void AjouterVerificateurs() override;
};

class TVerificateurServicePrevisionnel : public TVerificateurServicePrevisionnel_Base {
    TLX_CLASS(TVerificateurServicePrevisionnel, TVerificateurServicePrevisionnel_Base)
public:
    using TVerificateurServicePrevisionnel_Base::TVerificateurServicePrevisionnel_Base;
    void AjouterVerificateurs() override;

    // Each runs one rule alone, with correction, on the base's forecast services: the fathers
    // that are aligned or realised, and the leaves without an alignment.
    static void VerifierServicePrevisionnelDe15000A15011(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void CorrigerAlignementInexistantPourFils(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};
