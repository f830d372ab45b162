#pragma once
// The verifier of the exam marks: one of a pupil or subject group that is gone is deleted; a
// marking period that is gone is cleared.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurNoteExamen_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurNoteExamen_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

// No rule of its own.
class TVerificateurNoteExamen : public TVerificateurNoteExamen_Base {
    TLX_CLASS(TVerificateurNoteExamen, TVerificateurNoteExamen_Base)
public:
    using TVerificateurNoteExamen_Base::TVerificateurNoteExamen_Base;
};
