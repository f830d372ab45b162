#pragma once
// The verifier of the groups of pupils: a contract that follows from the group's classes, unique
// names without surrounding blanks, no two linked class parts among its components, and a marks
// kind computed from its classes'. Its corrections go through the group services.

#include "verification/tables/VerificateurTableBrv.h"

#include <vector>

// The reference correctors of the groups' fields.
class TVerificateurGroupe_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurGroupe_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    void AjouterVerificateurs() override;
};

class TVerificateurGroupe : public TVerificateurGroupe_Base {
    TLX_CLASS(TVerificateurGroupe, TVerificateurGroupe_Base)
public:
    using TVerificateurGroupe_Base::TVerificateurGroupe_Base;
    void AjouterVerificateurs() override;

    // Each runs one rule alone, with correction, on the base's groups. AGroupeConcernes, when
    // given, receives the number of every group whose linked parts were taken out.
    static void VerifierLiensPartiesDeGroupe(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere,
                                             std::vector<uint32_t>* AGroupeConcernes);
    static void VerifierGenreNotationCalculee(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};
