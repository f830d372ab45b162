#pragma once
// The verifier of the establishments the base manages: each has its directory entry and its
// default letter header, and one of them is the principal establishment.

#include "verification/rules/VerificationArticleBrv.h"
#include "data/verification/CorrecteurArticle.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurEtablissementBase_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurEtablissementBase_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    // A missing letter header becomes the principal one; a missing directory entry a new blank
    // one.
    void AjouterVerificateurs() override;
};

class TVerificateurEtablissementBase : public TVerificateurEtablissementBase_Base {
    TLX_CLASS(TVerificateurEtablissementBase, TVerificateurEtablissementBase_Base)
public:
    using TVerificateurEtablissementBase_Base::TVerificateurEtablissementBase_Base;
    void AjouterVerificateurs() override;
};

// Gives the entry a new blank directory entry, through the establishment services.
class TCorrecteurEtablissementDEtablissementBase : public TCorrecteurArticle {
    TLX_CLASS(TCorrecteurEtablissementDEtablissementBase, TCorrecteurArticle)
public:
    TCorrecteurEtablissementDEtablissementBase() : TCorrecteurArticle(u"NumeroEtablissement") {}
    // "Modification article effectuée" or "Modification article impossible", as
    // "%s (Table %s ArticleNumero %d)"; the service's refusal goes no further.
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override;
};

// The table has no principal establishment: a lone secondary one is promoted. With none or
// several there is no choice to make: after three attempts the rule stops with a report line
// instead of testing the entry forever.
class TVerificateurPresenceEtablissementPrincipal : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurPresenceEtablissementPrincipal, TVerificationArticleBrv)
public:
    static constexpr int32_t NombreMaximumCorrections = 3;

    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
