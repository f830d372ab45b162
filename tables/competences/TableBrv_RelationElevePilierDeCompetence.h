#pragma once
// The validations of a pillar at a stage for a pupil, one per teaching service and one
// without service, with a level, an observation and a date. The results on the pillar's
// elements, competences and sub-items hang from a validation.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiPilierDeCompetence;

struct TypeRelationElevePilierDeCompetence {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroPilierDeCompetence;
    uint32_t NumeroPalier;
    uint32_t NumeroService;            // 0 for none
    uint32_t NumeroNiveauDAcquisition; // 0 for none
    String Observation;
    TDateTime Date;
};
TLX_RECORD(TypeRelationElevePilierDeCompetence, Ident, NumeroEleve, NumeroPilierDeCompetence, NumeroPalier,
           NumeroService, NumeroNiveauDAcquisition, Observation, Date)

class TXiRelationElevePilierDeCompetence_Base : public TXiClientServeur<TypeRelationElevePilierDeCompetence> {
    TLX_CLASS(TXiRelationElevePilierDeCompetence_Base, TXiClientServeur<TypeRelationElevePilierDeCompetence>)
public:
    TXiRelationElevePilierDeCompetence_Base(TXiClientServeur_* AEleves, TXiClientServeur_* ANiveaux,
                                            TXiClientServeur_* APaliers, TXiPilierDeCompetence* APiliers,
                                            TXiClientServeur_* AServices);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationElevePilierDeCompetence>* IndexElevePilierPalierService; // unique
    TIndexComparaison<TypeRelationElevePilierDeCompetence>* IndexPilierPalierEleve;
    TIndexComparaison<TypeRelationElevePilierDeCompetence>* IndexService;
    TIndexComparaison<TypeRelationElevePilierDeCompetence>* IndexNiveau;
    TIndexComparaison<TypeRelationElevePilierDeCompetence>* IndexPalier;

protected:
    TXiClientServeur_* FEleves;
    TXiClientServeur_* FNiveaux;
    TXiClientServeur_* FPaliers;
    TXiPilierDeCompetence* FPiliers;
    TXiClientServeur_* FServices;
};

class TXiRelationElevePilierDeCompetence : public TXiRelationElevePilierDeCompetence_Base {
    TLX_CLASS(TXiRelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence_Base)
public:
    using TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationElevePilierDeCompetence(FEleves, FNiveaux, FPaliers, FPiliers, FServices);
    }

    uint32_t ChercherValidation(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService);
    // By pillar, stage, service.
    std::vector<uint32_t> NumerosValidationsDeLEleve(uint32_t AEleve);
    // By stage, service.
    std::vector<uint32_t> NumerosValidationsDEleveEtPilier(uint32_t AEleve, uint32_t APilier);
    // By service.
    std::vector<uint32_t> NumerosValidationsDEleveParPilierEtPalier(uint32_t AEleve, uint32_t APilier,
                                                                    uint32_t APalier);
    // By stage, pupil.
    std::vector<uint32_t> NumerosValidationsDuPilier(uint32_t APilier);
    std::vector<uint32_t> NumerosValidationsDuPalier(uint32_t APalier);
    std::vector<uint32_t> NumerosValidationsDuService(uint32_t AService);
    std::vector<uint32_t> NumerosValidationsDuNiveau(uint32_t ANiveau);
    std::vector<uint32_t> NumerosValidationsLVEA2DeLEleve(uint32_t AEleve);
    std::vector<uint32_t> NumerosValidationsLVEA2DEleveEtPalier(uint32_t AEleve, uint32_t APalier);

    // An existing validation with a level or a non-empty observation (blanks count).
    bool EstRenseignee(uint32_t AValidation) const;
    // The distinct pillars of the pupil's validations, in the order they first appear.
    std::vector<uint32_t> PiliersDeLEleve(uint32_t AEleve);
    // Pillar after pillar of the pupil, its validations at the stage for every service; empty
    // when the pupil or the stage is 0.
    std::vector<uint32_t> NumerosValidationsDEleveEtPalier(uint32_t AEleve, uint32_t APalier);
};
