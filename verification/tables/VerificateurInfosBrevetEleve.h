#pragma once
// The verifier of the pupils' certificate data: one whose pupil, stage or head's opinion is gone
// is deleted, a broken validation or common-core level is cleared, and a common-core level that
// is not usable for competences is made so.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInfosBrevetEleve_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInfosBrevetEleve_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInfosBrevetEleve : public TVerificateurInfosBrevetEleve_Base {
    TLX_CLASS(TVerificateurInfosBrevetEleve, TVerificateurInfosBrevetEleve_Base)
public:
    using TVerificateurInfosBrevetEleve_Base::TVerificateurInfosBrevetEleve_Base;

protected:
    void AjouterVerificateurs() override;
};

// The common-core level, when given, is an existing level active for competences; the correction
// activates it for them through the levels' service.
class TVerificateurNiveauDAcquisitionDeInfosBrevetEleve : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNiveauDAcquisitionDeInfosBrevetEleve, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
