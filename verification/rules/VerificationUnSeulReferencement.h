#pragma once
// A rule for records that exactly one article owns (a class's or a teacher's constraint set):
// one with no owner is deleted in its table; one shared by several owners is reported and left
// as it is, since which owner keeps it cannot be told.

#include "verification/rules/VerificationArticleBrv.h"

class TVerificationUnSeulReferencement : public TVerificationArticleBrv {
    TLX_CLASS(TVerificationUnSeulReferencement, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

protected:
    // The texts of a shared record and of one that nobody owns.
    virtual String TexteTropReference() const = 0;
    virtual String TexteNonReference() const = 0;

    // The articles of every table that name the record through a declared reference, as the
    // last test counted them.
    uint32_t FNbreReferencants = 0;
};
