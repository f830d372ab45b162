#pragma once
// The verifier of the classes of earlier years: a class whose level was deleted stays, with no
// level.

#include "data/verification/CorrecteurArticle.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurClasseHistorique_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurClasseHistorique_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurClasseHistorique : public TVerificateurClasseHistorique_Base {
    TLX_CLASS(TVerificateurClasseHistorique, TVerificateurClasseHistorique_Base)
public:
    using TVerificateurClasseHistorique_Base::TVerificateurClasseHistorique_Base;
};

// The class's level set to none, written through the table.
class TCorrecteurNiveauDeClasseHistorique : public TCorrecteurArticle {
    TLX_CLASS(TCorrecteurNiveauDeClasseHistorique, TCorrecteurArticle)
public:
    TCorrecteurNiveauDeClasseHistorique() : TCorrecteurArticle(u"NumeroNiveau") {}
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override;
};
