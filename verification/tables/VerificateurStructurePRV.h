#pragma once
// The verifier of the forecast structures: a structure lies on a level of its relations' MEFs,
// has one discipline link per class and per group, comes from subject-MEF relations, and those
// relations have its duration, its subject and its sub-subject.

#include "verification/rules/VerificationArticleBrv.h"
#include "verification/tables/VerificateurTableBrv.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"

#include <map>
#include <memory>
#include <vector>

class TVerificateurStructurePRV_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurStructurePRV_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;
    // A structure of a missing subject is deleted; a missing level, discipline or weighting
    // becomes none (the standard weighting), a missing sub-subject the "no sub-subject" value.
    void AjouterVerificateurs() override;

    static constexpr uint32_t SansSousMatiere = 0xFFFFFFF0u;
};

class TVerificateurStructurePRV : public TVerificateurStructurePRV_Base {
    TLX_CLASS(TVerificateurStructurePRV, TVerificateurStructurePRV_Base)
public:
    using TVerificateurStructurePRV_Base::TVerificateurStructurePRV_Base;
    void AjouterVerificateurs() override;

    // The duration rule alone, with correction.
    static void VerifierCoherenceDureeDesStructuresPRV(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere);
};

// What the structure rules share: the deletion of the structure that closes their second pass.
class TVerificationStructurePRV : public TVerificationArticleBrv {
    TLX_CLASS(TVerificationStructurePRV, TVerificationArticleBrv)
protected:
    void SupprimerStructure(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat);
};

// The structure's level is that of an MEF of one of its subject's relations; deleted otherwise.
class TVerificateurCoherenceNiveauDeStructurePRV : public TVerificationStructurePRV {
    TLX_CLASS(TVerificateurCoherenceNiveauDeStructurePRV, TVerificationStructurePRV)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// One discipline link per class and per group: the first correction makes the missing ones with
// the first discipline of the structure's relations and deletes the extra ones.
class TVerificateurCoherenceRelationsDisciplineDeStructurePRV : public TVerificationStructurePRV {
    TLX_CLASS(TVerificateurCoherenceRelationsDisciplineDeStructurePRV, TVerificationStructurePRV)
public:
    TVerificateurCoherenceRelationsDisciplineDeStructurePRV();
    ~TVerificateurCoherenceRelationsDisciplineDeStructurePRV() override;

    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

    // The structure's links of each kind, in position order.
    std::unique_ptr<std::map<TypeGenreStructure, std::vector<uint32_t>>> FListeRelationsParGenre;
};

// Some subject-MEF relation is linked to the structure; the first correction links it to every
// usable relation of its level, subject and modality.
class TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle : public TVerificationStructurePRV {
    TLX_CLASS(TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle, TVerificationStructurePRV)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The structure's links whose relation disagrees with it: the first correction detaches them.
class TVerificationLiensDeStructurePRV : public TVerificationStructurePRV {
    TLX_CLASS(TVerificationLiensDeStructurePRV, TVerificationStructurePRV)
public:
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;

    std::vector<uint32_t> FRelationsStructuresMatiereMef;
};

// The relations' establishment duration of the structure's kind is its MEF duration.
class TVerificateurCoherenceDureeDeStructurePRV : public TVerificationLiensDeStructurePRV {
    TLX_CLASS(TVerificateurCoherenceDureeDeStructurePRV, TVerificationLiensDeStructurePRV)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The relations' subject (their mother's) is the structure's subject.
class TVerificateurMatiereDeStrcuturePrevisionnelle : public TVerificationLiensDeStructurePRV {
    TLX_CLASS(TVerificateurMatiereDeStrcuturePrevisionnelle, TVerificationLiensDeStructurePRV)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};

// The relations' own subject is the structure's sub-subject.
class TVerificateurSousMatiereDeStrcuturePrevisionnelle : public TVerificationLiensDeStructurePRV {
    TLX_CLASS(TVerificateurSousMatiereDeStrcuturePrevisionnelle, TVerificationLiensDeStructurePRV)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
