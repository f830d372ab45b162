#pragma once
// The verifier of the punishments: a pupil and a nature they cannot lose (the asking person,
// file object, letter and SMS templates and subject are reset); every punishment is scheduled,
// and one in lessons is asked for at a grid place on a whole date.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurPunition_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurPunition_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurPunition : public TVerificateurPunition_Base {
    TLX_CLASS(TVerificateurPunition, TVerificateurPunition_Base)
public:
    using TVerificateurPunition_Base::TVerificateurPunition_Base;

protected:
    void AjouterVerificateurs() override;
};

// A punishment without scheduling gets the default one, through the scheduling service.
class TVerificateurProgrammationPunitionDePunition : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurProgrammationPunitionDePunition, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// A punishment in lessons has a place and a date, and the date has no time of day; the
// missing one is taken from the other, through the punishment service.
class TVerificateurDateDemandeeDePunition : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurDateDemandeeDePunition, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
