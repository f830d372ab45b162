#pragma once
// The verifier of the week alternations: a count of weeks within the year, the weeks of the
// calendar periods the alternation is linked to, and the frequency choice of the predefined
// fortnights in line with their link to the whole year.

#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/calendar/Domaine.h"
#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurAlternance_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAlternance_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurAlternance : public TVerificateurAlternance_Base {
    TLX_CLASS(TVerificateurAlternance, TVerificateurAlternance_Base)
public:
    using TVerificateurAlternance_Base::TVerificateurAlternance_Base;

protected:
    void AjouterVerificateurs() override;
};

// More weeks counted than the year has: the year's count is taken.
class TVerificateurNumerateurAlternance : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurNumerateurAlternance, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

// The weeks must be those of the linked periods (none for an alternation without a code).
class TVerificateurDomaineAlternance : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurDomaineAlternance, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;

    TypeDomaine FDomaineAlternance;
};

// A predefined fortnight linked to the whole year in the default calendar takes its fortnight's
// frequencies; every other alternation is weekly.
class TVerificateurChoixFrequenceAlternance : public TVerificationArticleBrvCorrectionModificationAvecNumero {
    TLX_CLASS(TVerificateurChoixFrequenceAlternance, TVerificationArticleBrvCorrectionModificationAvecNumero)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;

    bool FAlternanceLieeAAnnee = false;

private:
    TypeChoixFrequencePlace ChoixAttendu(uint32_t ANumeroArticle) const;
};
