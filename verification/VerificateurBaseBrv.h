#pragma once
// The verifier of a school base: the verifiers of the tables common to the product family
// (TVerificateurBaseCP), then those of the school's own tables (TVerificateurBaseBrv), each
// created once, when the base is built, in the fixed order of its list. A table verifier takes
// part once its class is registered (TLX_VERIFICATEUR_TABLE); the others keep their place in the
// list until they are built.

#include "data/verification/VerificateurBase.h"
#include "verification/RegistreVerificateursTables.h"

#include <span>

class TVerificateurBaseCP : public TVerificateurBase {
    TLX_CLASS(TVerificateurBaseCP, TVerificateurBase)
public:
    using TVerificateurBase::TVerificateurBase;
    // The six common verifiers' names, in their order.
    static std::span<const char16_t* const> OrdreVerificateurs();
    void AjouterVerificateursTables() override;

protected:
    // Creates and files the registered verifier of each name found on a table of the base.
    void AjouterVerificateursNommes(std::span<const char16_t* const> ANoms);
};

class TVerificateurBaseBrv : public TVerificateurBaseCP {
    TLX_CLASS(TVerificateurBaseBrv, TVerificateurBaseCP)
public:
    using TVerificateurBaseCP::TVerificateurBaseCP;
    // The school tables' verifiers' names, in their order (after the common ones).
    static std::span<const char16_t* const> OrdreVerificateurs();
    void AjouterVerificateursTables() override;
};
