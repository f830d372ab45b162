#pragma once
// The verifier of the course table. Its _Base class declares the correctors of the course's
// references; the verifier proper replaces them by its own single corrector (a missing label is
// cleared) and adds the course rules, then the two table rules (the year's fortnights, the
// overlaps the export to the marks product refuses). Several rules can also be run alone, with
// correction, by the class operations below.

#include "verification/tables/VerificateurTableBrv.h"
#include "verification/tables/VerificateurSuperpositionVA.h"

#include <vector>

class TBaseXiBrv;

class TVerificateurCours_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurCours_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    void AjouterVerificateurs() override;
};

class TVerificateurCours : public TVerificateurCours_Base {
    TLX_CLASS(TVerificateurCours, TVerificateurCours_Base)
public:
    using TVerificateurCours_Base::TVerificateurCours_Base;
    void AjouterVerificateurs() override;

    // Each runs its rule alone, with correction, on the course table; the report goes under
    // AErreurMere.
    static void VerifierRessourcesDeCoursFils(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void VerifierIdentifiantCoursFils(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void VerifierSuperpositionCoursPourVA(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);

    // The overlap analysis for the export to the marks product, as a simulation that changes
    // nothing: the fathers whose children overlap each other, the substitutes to remove and
    // the normal courses to cancel, with their weeks. Report lines are counted in ANbErreur and
    // written while the count is below ANbErreurMax.
    static void TrouverSuperpositionCoursPourVA(TBaseXi* ABaseXi, uint32_t ANbErreurMax,
                                                std::vector<uint32_t>& APeresASuperpositionInterne,
                                                TDicCoursDomaine& ASubstitutsASupprimer,
                                                TDicCoursDomaine& ACoursNormauxAAnnuler,
                                                ComPtr<IErreur>& AErreurMere, uint32_t& ANbErreur);
};
