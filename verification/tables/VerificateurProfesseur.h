#pragma once
// The verifier of the teachers: broken references reset (status, preferred subject and rights
// profile to their predefined rows), missing logins and constraints made afresh through the
// teacher service, names without stray blanks (suffixed when the trimmed name is taken), a
// national identifier known in the national files, no homonym among the teachers of past years.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurProfesseur_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurProfesseur_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurProfesseur : public TVerificateurProfesseur_Base {
    TLX_CLASS(TVerificateurProfesseur, TVerificateurProfesseur_Base)
public:
    using TVerificateurProfesseur_Base::TVerificateurProfesseur_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurClesUniquesSansTrimDeProfesseur : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurClesUniquesSansTrimDeProfesseur, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// An individual number that no establishment's national-file teacher carries is emptied once.
class TVerificateurNumeroIndividuDeProfesseur : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNumeroIndividuDeProfesseur, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Reported, never corrected.
class TVerificateurUniciteFonctionnelleDeProfesseur : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurUniciteFonctionnelleDeProfesseur, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
