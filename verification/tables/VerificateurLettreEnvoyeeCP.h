#pragma once
// The verifier of the letters sent: a missing document, template or header is forgotten (0); a
// letter whose recipient or target is missing from the table of its kind is reported and kept:
// it is the record of what the school sent.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurLettreEnvoyeeCP_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurLettreEnvoyeeCP_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurLettreEnvoyeeCP : public TVerificateurLettreEnvoyeeCP_Base {
    TLX_CLASS(TVerificateurLettreEnvoyeeCP, TVerificateurLettreEnvoyeeCP_Base)
public:
    using TVerificateurLettreEnvoyeeCP_Base::TVerificateurLettreEnvoyeeCP_Base;
};

// Once the letter has a target, its recipient exists in the table of its kind; the letter is
// reported otherwise.
class TVerificateurDestinataireDeLettreEnvoyee : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurDestinataireDeLettreEnvoyee, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// A letter with a target names one that exists in the table of its kind; it is reported otherwise.
class TVerificateurCibleDeLettreEnvoyee : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCibleDeLettreEnvoyee, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
