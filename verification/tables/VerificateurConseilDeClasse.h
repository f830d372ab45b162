#pragma once
// The verifier of the class councils: a council of a missing session or course is deleted.

#include "declarations/assessment/ServicesConseils.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurConseilDeClasse_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurConseilDeClasse_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurConseilDeClasse : public TVerificateurConseilDeClasse_Base {
    TLX_CLASS(TVerificateurConseilDeClasse, TVerificateurConseilDeClasse_Base)
public:
    using TVerificateurConseilDeClasse_Base::TVerificateurConseilDeClasse_Base;
};

// Deleted through its service, which takes the rows that name it along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeConseilDeClasse, IServiceConseilDeClasse)
