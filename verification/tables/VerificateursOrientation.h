#pragma once
// The verifiers of the orientation tables: the specialities, their establishments and their options.

#include "declarations/classes/ServicesClasses.h"
#include "declarations/orientation/ServicesOrientation.h"
#include "verification/correcteurs/CorrecteurSuppressionParService.h"
#include "verification/tables/VerificateurTableBrv.h"

// The verifier of the orientation specialities: one whose orientation is gone is deleted through
// its service (with the links and wishes naming it), a gone sector of activity is cleared.


// Rows that others name: the service takes them along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeSpecialite, IServiceSpecialite)

class TVerificateurSpecialite_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurSpecialite_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurSpecialite : public TVerificateurSpecialite_Base {
    TLX_CLASS(TVerificateurSpecialite, TVerificateurSpecialite_Base)
public:
    using TVerificateurSpecialite_Base::TVerificateurSpecialite_Base;
};

// The verifier of the specialities of establishments: a link with a missing end is deleted.


class TVerificateurRelationSpecialiteEtablissement_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSpecialiteEtablissement_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationSpecialiteEtablissement : public TVerificateurRelationSpecialiteEtablissement_Base {
    TLX_CLASS(TVerificateurRelationSpecialiteEtablissement, TVerificateurRelationSpecialiteEtablissement_Base)
public:
    using TVerificateurRelationSpecialiteEtablissement_Base::TVerificateurRelationSpecialiteEtablissement_Base;
};

// The verifier of the options of specialities: a link with a missing end is deleted through its
// service, with the establishments' options naming it.


// Rows that others name: the service takes them along.
TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(TCorrecteurSuppressionDeRelationSpecialiteOption, IServiceRelationSpecialiteOption)

class TVerificateurRelationSpecialiteOption_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationSpecialiteOption_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationSpecialiteOption : public TVerificateurRelationSpecialiteOption_Base {
    TLX_CLASS(TVerificateurRelationSpecialiteOption, TVerificateurRelationSpecialiteOption_Base)
public:
    using TVerificateurRelationSpecialiteOption_Base::TVerificateurRelationSpecialiteOption_Base;
};
