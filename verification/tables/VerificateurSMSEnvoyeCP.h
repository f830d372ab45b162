#pragma once
// The verifier of the SMS sent: a missing SMS template is forgotten (0); an SMS whose recipient
// or target is missing from the table of its kind is reported and kept: it is the record of what
// the school sent.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSMSEnvoyeCP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSMSEnvoyeCP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSMSEnvoyeCP : public TVerificateurSMSEnvoyeCP_Base {
    TLX_CLASS(TVerificateurSMSEnvoyeCP, TVerificateurSMSEnvoyeCP_Base)
public:
    using TVerificateurSMSEnvoyeCP_Base::TVerificateurSMSEnvoyeCP_Base;
};

// Once the SMS has a target, its recipient exists in the table of its kind; the SMS is
// reported otherwise.
class TVerificateurDestinataireDeSMSEnvoye : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurDestinataireDeSMSEnvoye, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// A SMS with a target names one that exists in the table of its kind; it is reported otherwise.
class TVerificateurCibleDeSMSEnvoye : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCibleDeSMSEnvoye, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
