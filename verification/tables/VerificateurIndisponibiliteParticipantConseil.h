#pragma once
// The verifier of the participants' unavailabilities in council sessions: one of a missing
// session or person, or of an unknown kind of participant, is deleted; a span must lie within
// its session, and the spans of one participant in one session must not overlap (touching spans
// overlap).

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

#include <set>

class TVerificateurIndisponibiliteParticipantConseil_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurIndisponibiliteParticipantConseil_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurIndisponibiliteParticipantConseil : public TVerificateurIndisponibiliteParticipantConseil_Base {
    TLX_CLASS(TVerificateurIndisponibiliteParticipantConseil, TVerificateurIndisponibiliteParticipantConseil_Base)
public:
    using TVerificateurIndisponibiliteParticipantConseil_Base::TVerificateurIndisponibiliteParticipantConseil_Base;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil
    : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil,
              TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The span ends before it starts or beyond its session: an end beyond the session is brought
// back to its last place; any other fault stays, so the second pass deletes the span.
class TVerificateurPlacesDeIndisponibiliteParticipantConseil : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurPlacesDeIndisponibiliteParticipantConseil, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;

    uint32_t FNbPlacesSession = 0;
};

// Other spans of the participant in the session overlap this one, directly or through each
// other: the first correction widens this span over them all and deletes them.
class TVerificateurDoublonIndisponibiliteParticipantConseil : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurDoublonIndisponibiliteParticipantConseil, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

    std::set<uint32_t> FTableauDisponibilites;
    uint32_t FPlaceDebutMin = 0;
    uint32_t FPlaceFinMax = 0;
};
