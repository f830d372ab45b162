#pragma once
// The verifier of the subject constraints of classes: most kinds exist in symmetric pairs with
// the same hours, only the hourly kinds carry hours and only an imposed succession has a kind of
// succession.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurContrainteMatiereClasse_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurContrainteMatiereClasse_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    // A constraint of a missing class or subject is deleted.
    void AjouterVerificateurs() override;
};

class TVerificateurContrainteMatiereClasse : public TVerificateurContrainteMatiereClasse_Base {
    TLX_CLASS(TVerificateurContrainteMatiereClasse, TVerificateurContrainteMatiereClasse_Base)
public:
    using TVerificateurContrainteMatiereClasse_Base::TVerificateurContrainteMatiereClasse_Base;
    void AjouterVerificateurs() override;

    // The hours rule then the succession rule, alone, with correction, on the base's table.
    static void VerifierMaxHeuresNullEtGenreSuccessionAucune(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

// A constraint between two subjects whose kind does not depend on their order has its symmetric,
// with the same hours for the hourly kinds.
class TVerificateurSymetriqueDeContrainteMatiereClasse : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurSymetriqueDeContrainteMatiereClasse, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// Hours on a kind that has none: set to 0, else the constraint and its symmetric deleted.
class TVerificateurContrainteMatiereClasseMaxHeuresNull : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurContrainteMatiereClasseMaxHeuresNull, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// A kind of succession on a constraint that imposes none: cleared, else the constraint and its
// symmetric deleted.
class TVerificateurContrainteMatiereClasseAucuneSuccessionImposee : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurContrainteMatiereClasseAucuneSuccessionImposee, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
