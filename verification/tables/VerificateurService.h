#pragma once
// The verifier of the teaching services: the trees their identifiers draw (a whole service its
// own father, a class part under its whole-group service, a sub-service under the subject
// service of its class or group), the class parts a group service needs, co-teaching, the
// grading-period links a sub-service shares with its father, attachments, and the subject-group
// links of levels and teachers. Its repairs go through the teaching services; most stop the
// other rules on the service for the pass, so that one repair is judged at a time.

#include "foundation/collections/EnsembleDe.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"

#include <vector>

class TVerificateurService_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurService_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurService : public TVerificateurService_Base {
    TLX_CLASS(TVerificateurService, TVerificateurService_Base)
public:
    using TVerificateurService_Base::TVerificateurService_Base;

    // Each runs one rule alone, with correction, over the base's services.
    static void VerifierServicePereDeService(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void VerifierClasseDeServicePartie(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void VerifierServicesPartiesDeServiceEnGroupe(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void VerifierSousMatiereDeSousService(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void VerifierPeriodeNotationActive(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void VerifierRelationPeriodeNotationService(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
    static void VerifierRelationProfMetaMatiere(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);

protected:
    void AjouterVerificateurs() override;
};

// The father of a class part is its whole-group service, of a sub-service the subject service of
// its class or group (created when missing), of a whole service itself. A service left without
// a father is deleted when it holds marks.
class TVerificateurServicePereDeService : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurServicePereDeService, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    uint32_t FIdentServicePereCorrige = 0;
    bool FAutoriseCreation = false;
};

// A class part's class is one of its group's.
class TVerificateurClasseDeServicePartie : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurClasseDeServicePartie, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// A class's subject service has its level linked to its subject's group; the link is made and
// the service tested again.
class TVerificateurExistenceRelationNiveauMetaMatiereDeService : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurExistenceRelationNiveauMetaMatiereDeService, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// A co-taught service has a sub-service of its own teacher and more than one teacher.
class TVerificateurCoEnseignementDeService : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCoEnseignementDeService, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    TypeEnsembleCardinal FListeProfesseurs;
    bool FDisparitionProfesseurDuServicePere = false;
    bool FLeServiceResteEnCoEnseignement = true;
};

// A whole-group service has a class part for each class of its group.
class TVerificateurServicesPartiesDeServiceEnGroupe : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurServicesPartiesDeServiceEnGroupe, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    TypeEnsembleCardinal FListeClasses;
};

// A sub-service's sub-subject belongs to its father's subject; the sub-service moves to the
// father's sub-subject of that label.
class TVerificateurMatiereMereDeSousService : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurMatiereMereDeSousService, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    uint32_t FNumeroMatiereMere = 0;
};

// A service's children of its kind have its teacher.
class TVerificateurProfesseurServicesPartiesDeServiceEnGroupe : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurProfesseurServicesPartiesDeServiceEnGroupe, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// A sub-service's grading periods are its father's, active where its own are; a co-taught
// service's active periods are active for its sub-services.
class TVerificateurPeriodeNotationDeSousService : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurPeriodeNotationDeSousService, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    std::vector<TypeRelationPeriodeNotationService> FListeRelationsACreer;
    TypeEnsembleCardinal FListeRelationsAActiver;
};

// Only a subject service of a class part is attached, and to a whole-class subject service.
class TVerificateurServiceDeRattachement : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurServiceDeRattachement, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

// A service's teacher is linked to its subject's group at each of its levels.
class TVerificateurRelationProfMetaMatiereDeService : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurRelationProfMetaMatiereDeService, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    TypeEnsembleCardinal FEnsembleNiveaux;
    uint32_t FNumeroMeta = 0;
    uint32_t FNumeroProf = 0;
};

// A service other than a class part is linked to every grading period (a subject service to
// period 0 too). Run only by its operation; its repair tests the service again, and a link that
// cannot be made ends with the per-article loop's bound.
class TVerificateurServicePeriodeNotationManquante : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurServicePeriodeNotationManquante, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

private:
    TypeEnsembleCardinal FListePeriodesNotations;
};
