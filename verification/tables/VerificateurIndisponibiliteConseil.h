#pragma once
// The verifier of the unavailabilities of class councils: a span must lie within its council's
// session, and the spans of one council must not overlap (touching spans overlap).

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

#include <set>

class TVerificateurIndisponibiliteConseil_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurIndisponibiliteConseil_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    // A span of a missing council is deleted.
    void AjouterVerificateurs() override;
};

class TVerificateurIndisponibiliteConseil : public TVerificateurIndisponibiliteConseil_Base {
    TLX_CLASS(TVerificateurIndisponibiliteConseil, TVerificateurIndisponibiliteConseil_Base)
public:
    using TVerificateurIndisponibiliteConseil_Base::TVerificateurIndisponibiliteConseil_Base;
    void AjouterVerificateurs() override;

    // The two rules alone, with correction, on the base's table.
    static void VerifierPlacesEtDoublonIndisponibiliteConseil(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

// The span ends before it starts or beyond its session: an end beyond the session is brought
// back to its last place; any other fault stays, so the second pass deletes the span.
class TVerificateurPlacesDeIndisponibiliteConseil : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurPlacesDeIndisponibiliteConseil, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;

    uint32_t FNbPlacesSession = 0;
};

// Other spans of the council overlap this one, directly or through each other: the first
// correction widens this span over them all and deletes them.
class TVerificateurDoublonIndisponibiliteConseil : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurDoublonIndisponibiliteConseil, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

    std::set<uint32_t> FTableauDisponibilites;
    uint32_t FPlaceDebutMin = 0;
    uint32_t FPlaceFinMax = 0;
};
