#pragma once
// The verifier of the civilities: each predefined row is held by one article at most; the others become
// rows of users.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurCivilite_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCivilite_Base, TVerificateurTableBrv)
public:
    // No field of the table refers to another.
    using TVerificateurTableBrv::TVerificateurTableBrv;
};

class TVerificateurCivilite : public TVerificateurCivilite_Base {
    TLX_CLASS(TVerificateurCivilite, TVerificateurCivilite_Base)
public:
    using TVerificateurCivilite_Base::TVerificateurCivilite_Base;

protected:
    void AjouterVerificateurs() override;
};

namespace verificateur_civilite {

// An article of a predefined origin that another article of the table also holds.
class TVerificateurDesOriginesCreationsUniques : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurDesOriginesCreationsUniques, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

} // namespace verificateur_civilite
