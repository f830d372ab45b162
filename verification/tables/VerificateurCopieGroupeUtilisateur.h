#pragma once
// The verifier of the base's copies of the user base's groups: a copy names an existing group,
// or none, and carries that group's name.

#include "verification/tables/VerificateurTableBrv.h"
#include "verification/rules/VerificationArticleBrv.h"

class TVerificateurCopieGroupeUtilisateur_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCopieGroupeUtilisateur_Base, TVerificateurTableBrv)
public:
    // No field of the table refers to another.
    using TVerificateurTableBrv::TVerificateurTableBrv;
};

class TVerificateurCopieGroupeUtilisateur : public TVerificateurCopieGroupeUtilisateur_Base {
    TLX_CLASS(TVerificateurCopieGroupeUtilisateur, TVerificateurCopieGroupeUtilisateur_Base)
public:
    using TVerificateurCopieGroupeUtilisateur_Base::TVerificateurCopieGroupeUtilisateur_Base;

protected:
    void AjouterVerificateurs() override;
};

// A group number that the user base does not hold is cleared. Without a user base nothing is
// checked: the copies cannot be told wrong.
class TVerificateurCopieGroupeUtilisateurNumeroOriginal : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurCopieGroupeUtilisateurNumeroOriginal, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

// The copy's name, taken from its group; a copy with neither name nor group is deleted.
class TVerificateurCopieGroupeUtilisateurNom : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCopieGroupeUtilisateurNom, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
