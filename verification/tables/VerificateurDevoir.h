#pragma once
// The verifier of the homework: one whose service is gone is deleted, and a homework is linked to
// each service it is given in (its own service, or the child services of a service without a
// class). A homework whose service is gone can also be moved to the linked service whose pupils
// bear its marks, or deleted, by a single-rule operation.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

#include <vector>

struct TypeService;

class TVerificateurDevoir_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurDevoir_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurDevoir : public TVerificateurDevoir_Base {
    TLX_CLASS(TVerificateurDevoir, TVerificateurDevoir_Base)
public:
    using TVerificateurDevoir_Base::TVerificateurDevoir_Base;

    // Each runs its rule alone, with correction, over the homework.
    static void VerifierRelationDevoirServiceDeDevoir(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void VerifierServiceDeDevoir(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);

protected:
    void AjouterVerificateurs() override;
};

// Every service the homework is given in has its link; the correction creates the missing ones
// in the principal marking period of the service's class.
class TVerificateurRelationsDevoirServiceDeDevoir : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurRelationsDevoirServiceDeDevoir, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

    // The services without their link, in ascending order, as the last test found them.
    std::vector<uint32_t> FListeServicesSansRelationsDevoirService;
};

// The homework's service exists; the correction moves the homework to the first linked service
// whose class or group holds every pupil marked on the homework's date, or deletes it.
class TVerificateurServiceDeDevoir : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurServiceDeDevoir, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    // The pupils marked on the homework all belong, on its date, to the service's group (or its
    // class without a group); false when none is marked.
    bool ServiceConvient(uint32_t ADevoir, const TypeService& AService) const;
};
