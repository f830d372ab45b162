#pragma once
// The verifier of the login records: each belongs to exactly one person (a shared one is split,
// an unused one deleted), holds values in range, and carries the kind of connection of the
// people that use it.

#include "verification/tables/VerificateurTableBrv.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "verification/correcteurs/DuplicateurAuthentifiant.h"
#include "verification/rules/VerificationArticleBrv.h"

class TVerificateurAuthentifiant_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurAuthentifiant_Base, TVerificateurTableBrv)
public:
    // No field of the table refers to another.
    using TVerificateurTableBrv::TVerificateurTableBrv;
};

class TVerificateurAuthentifiant : public TVerificateurAuthentifiant_Base {
    TLX_CLASS(TVerificateurAuthentifiant, TVerificateurAuthentifiant_Base)
public:
    using TVerificateurAuthentifiant_Base::TVerificateurAuthentifiant_Base;

protected:
    void AjouterVerificateurs() override;
};

// Used by exactly one person: none, the record is deleted; several, each gets its own.
class TVerificateurUnSeulReferencementDeAuthentifiant : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurUnSeulReferencementDeAuthentifiant, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    // The split's report, when some person could not get its own record back.
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    uint32_t FNbreReferencants = 0;
    TDuplicateurAuthentifiant FDuplicateur;
};

// Kinds and password-change fields in range, the change date not past a thousand years ahead;
// out-of-range kinds are not repaired, so such a record goes on the second pass.
class TVerificateurCoherenceAuthentifiant : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurCoherenceAuthentifiant, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

// The kind of connection of the one table whose people use the record (teachers before staff).
class TVerificateurTestCoherenceGenreConnexionDeAuthentifiant : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurTestCoherenceGenreConnexionDeAuthentifiant, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;

private:
    TypeGenreConnexion FGenreConnexionValid = GConnex_PersonnelProfs;
};
