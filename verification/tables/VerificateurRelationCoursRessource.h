#pragma once
// The verifier of the course-resource links: the resources of one course compatible with each
// other (no two groups sharing a component, a group with all its components, a class part never
// with its own class), the links of child courses without precisions of their own, each link's
// weeks fitting the course's calendar periods and potential weeks, and no link repeated beyond
// what a resource's occurrences allow.

#include "verification/tables/VerificateurTableBrv.h"

// The reference correctors of the links' fields.
class TVerificateurRelationCoursRessource_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationCoursRessource_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    void AjouterVerificateurs() override;
};

class TVerificateurRelationCoursRessource : public TVerificateurRelationCoursRessource_Base {
    TLX_CLASS(TVerificateurRelationCoursRessource, TVerificateurRelationCoursRessource_Base)
public:
    using TVerificateurRelationCoursRessource_Base::TVerificateurRelationCoursRessource_Base;
    void AjouterVerificateurs() override;

    // Each runs one rule alone, with correction, on the base's links: the repeated links, and
    // the links whose weeks do not cover whole calendar periods.
    static void VerifierDoublonsRelationsCoursRessource(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void VerifierPeriodeDomaineDeRelationCoursRessource(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};
