#pragma once
// The verifier of the calendars: each is linked to the whole-year period through the empty
// alternation and through each predefined alternation that covers the whole year or nothing.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurCalendrier_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCalendrier_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
};

class TVerificateurCalendrier : public TVerificateurCalendrier_Base {
    TLX_CLASS(TVerificateurCalendrier, TVerificateurCalendrier_Base)
public:
    using TVerificateurCalendrier_Base::TVerificateurCalendrier_Base;
    void AjouterVerificateurs() override;

    // The whole-year rule alone, with correction, on the base's table.
    static void VerifierRelationsOKAvecAnneeComplete(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

// The calendar's whole-year links are all there; the first correction makes them.
class TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    bool RelationsPresentes(uint32_t ACalendrier);
};
