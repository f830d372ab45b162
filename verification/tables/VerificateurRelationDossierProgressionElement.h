#pragma once
// The verifier of the elements of progression folders: one of a missing folder or element is deleted.

#include "declarations/lessonbook/ServicesProgressions.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurRelationDossierProgressionElement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationDossierProgressionElement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationDossierProgressionElement : public TVerificateurRelationDossierProgressionElement_Base {
    TLX_CLASS(TVerificateurRelationDossierProgressionElement, TVerificateurRelationDossierProgressionElement_Base)
public:
    using TVerificateurRelationDossierProgressionElement_Base::TVerificateurRelationDossierProgressionElement_Base;
};

// Deleted with the rows that name it, through its service.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeRelationDossierProgressionElement, IServiceRelationDossierProgressionElement)
