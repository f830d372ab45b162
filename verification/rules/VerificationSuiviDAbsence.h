#pragma once
// The rule that an absence has its follow-up of its kind, the record through which the school
// tracks the letters, SMS and answers about it: an entry of that kind for the absence sent by no
// medium. A missing one is created through the follow-up service, which the re-test then finds.

#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "verification/rules/VerificationArticleBrv.h"

class TVerificationSuiviDAbsence : public TVerificationArticleBrv {
    TLX_CLASS(TVerificationSuiviDAbsence, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

protected:
    // AMessage: the report of an absence without its follow-up.
    TVerificationSuiviDAbsence(TypeGenreAbsenceRetard AGenre, const char16_t* AMessage)
        : FGenre(AGenre), FMessage(AMessage) {}
    // Whether the absence must have a follow-up: every one by default.
    virtual bool SuiviAttendu(uint32_t) const { return true; }

private:
    TypeGenreAbsenceRetard FGenre;
    const char16_t* FMessage;
};
