#pragma once
// The verifier of the lesson-book entries: an entry of a missing course is deleted through its
// service, with the links to its contents and homework (its attached files are kept: others may
// share them).

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurCahierDeTexte_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCahierDeTexte_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurCahierDeTexte : public TVerificateurCahierDeTexte_Base {
    TLX_CLASS(TVerificateurCahierDeTexte, TVerificateurCahierDeTexte_Base)
public:
    using TVerificateurCahierDeTexte_Base::TVerificateurCahierDeTexte_Base;
};

// Deleting an entry keeps its attached files (false).
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeCahierDeTexte, IServiceCahierDeTexte, false)
