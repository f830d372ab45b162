#pragma once
// The verifier of the classes: broken references reset (the principal establishment, the
// standard mark-sheet template, fresh constraints through the class service), no class named as
// a historical class, a preferred calendar that exists, names without stray blanks (suffixed
// when the trimmed name is taken) and two different main teachers. The default class (the
// empty one) is left alone for its calendar and its main teachers.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurClasse_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurClasse_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurClasse : public TVerificateurClasse_Base {
    TLX_CLASS(TVerificateurClasse, TVerificateurClasse_Base)
public:
    using TVerificateurClasse_Base::TVerificateurClasse_Base;

protected:
    void AjouterVerificateurs() override;
};

// A historical class of the same name, case and accents ignored: reported only.
class TVerificateurUniciteFonctionnelleDeClasse : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurUniciteFonctionnelleDeClasse, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// A preferred calendar that is gone, or none while calendars exist: the first calendar instead.
class TVerificateurCalendrierPreferentielDeClasse : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurCalendrierPreferentielDeClasse, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

// Trimmed once through the class service (suffixed "_1" to "_98" when taken); a class still
// failing is deleted.
class TVerificateurNomClasseSansTrim : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNomClasseSansTrim, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The same teacher as first and second main teacher: the second cleared.
class TVerificateurProfPrincipauxDeClasseDifferents : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurProfPrincipauxDeClasseDifferents, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};
