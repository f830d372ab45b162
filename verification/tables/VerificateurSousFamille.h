#pragma once
// The verifier of the sub-families: one of a missing family is deleted.

#include "declarations/subjects/ServicesMatieres.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurSousFamille_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSousFamille_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSousFamille : public TVerificateurSousFamille_Base {
    TLX_CLASS(TVerificateurSousFamille, TVerificateurSousFamille_Base)
public:
    using TVerificateurSousFamille_Base::TVerificateurSousFamille_Base;
};

// Deleted with the rows that name it, through its service.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeSousFamille, IServiceSousFamille)
