#pragma once
// The verifier of the links between homework and the teaching services that mark it: the
// homework's own service matches the link, the link's marking periods are active periods of
// the service, and a subject service split into sub-services carries no homework itself. Its
// corrections go through the assessment services.

#include "data/verification/CorrecteurArticle.h"
#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

// A link's principal period designating no period becomes its secondary period or, without
// one, the period of the service's first marking-period setting whose marks are not closed for
// the service's class; "Modification article effectuée (Table %s ArticleNumero %d)", or
// "Modification article impossible ..." when anything fails. Never raises.
class TCorrecteurPeriodePrimaireDeRelationDevoirService : public TCorrecteurArticle {
    TLX_CLASS(TCorrecteurPeriodePrimaireDeRelationDevoirService, TCorrecteurArticle)
public:
    TCorrecteurPeriodePrimaireDeRelationDevoirService() : TCorrecteurArticle(u"NumeroPeriodeNotationPrincipale") {}
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override;
};

// The reference correctors of the links' fields.
class TVerificateurRelationDevoirService_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurRelationDevoirService_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurRelationDevoirService : public TVerificateurRelationDevoirService_Base {
    TLX_CLASS(TVerificateurRelationDevoirService, TVerificateurRelationDevoirService_Base)
public:
    using TVerificateurRelationDevoirService_Base::TVerificateurRelationDevoirService_Base;

    // Runs the sub-services rule alone, with correction, over the links.
    static void VerifierCoeherenceServiceDeRelation(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);

protected:
    void AjouterVerificateurs() override;
};

// The homework's service is the link's (a class's part of a group service answering for the
// group's service). A homework whose pupils all belong, on its date, to the link's class or
// group is moved there at once, even by a check; otherwise the link is deleted.
class TVerificateurServiceRelationDevoirService : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurServiceRelationDevoirService, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The link's principal and secondary periods have an active marking-period setting for the
// service; the correction activates or creates them.
class TVerificateurPeriodeNotationDeRelation : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurPeriodeNotationDeRelation, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    // The service whose settings count for the link's: a class's part of a group service
    // counts with the group's own service.
    uint32_t ServiceDesReglages(uint32_t AService) const;
};

// A subject service with sub-services in the link's principal period carries no homework: the
// correction moves the homework to a sub-service and destroys the link.
class TVerificateurServicePossedantSousServices : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurServicePossedantSousServices, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

    // True when the homework of link ANumeroArticle is already linked to one of the service's
    // sub-services, or has just been given a new sub-subject's sub-service; False when the link
    // cannot be read or the creation fails (what was created stays).
    bool DeplacerDevoirVersSousService(uint32_t ANumeroArticle);
};
