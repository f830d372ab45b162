#pragma once
// The verifier of the base's copies of the user base's users: a copy names an existing user, or
// none, carries that user's name and first name, and points to the copy of the group the user
// belongs to under this server's profile.

#include "verification/tables/VerificateurTableBrv.h"
#include "verification/rules/VerificationArticleBrv.h"

class TVerificateurCopieUtilisateur_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCopieUtilisateur_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    // A group copy that is gone is no longer pointed to.
    void AjouterVerificateurs() override;
};

class TVerificateurCopieUtilisateur : public TVerificateurCopieUtilisateur_Base {
    TLX_CLASS(TVerificateurCopieUtilisateur, TVerificateurCopieUtilisateur_Base)
public:
    using TVerificateurCopieUtilisateur_Base::TVerificateurCopieUtilisateur_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCopieUtilisateurNumeroOriginal : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurCopieUtilisateurNumeroOriginal, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurCopieUtilisateurNom : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCopieUtilisateurNom, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurCopieUtilisateurPrenom : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCopieUtilisateurPrenom, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

class TVerificateurCopieUtilisateurNumeroCopieGroupe : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurCopieUtilisateurNumeroCopieGroupe, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;

private:
    uint32_t FCopieGroupeAttendue = 0;
};
