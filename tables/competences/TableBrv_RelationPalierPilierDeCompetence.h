#pragma once
// Which pillars are evaluated at which stage, in which rank among the stage's pillars and with
// which options (sub-items, validation of the whole domain, read-only reference links).

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiPalier;
class TXiPilierDeCompetence;

struct TypeRelationPalierPilierDeCompetence {
    uint32_t Ident;
    uint32_t NumeroPalier;
    uint32_t NumeroPilierDeCompetence;
    bool LectureSeule;          // the link is read-only
    bool AvecSousItems;         // sub-items are used for the pillar at the stage
    String ReferenceBO;         // the official bulletin's text for the pillar at the stage
    bool AvecValidationDomaine; // the pillar as a whole is validated at the stage
    bool DepuisXML;             // written by the import of the competence reference
    int32_t OrdreDansPalier;    // rank among the stage's pillars, unique in the stage
    String IdLPC;               // national identifier, empty when none
    String CodeNOTANET;         // code of the pillar in the brevet-results export
};
TLX_RECORD(TypeRelationPalierPilierDeCompetence, Ident, NumeroPalier, NumeroPilierDeCompetence, LectureSeule,
           AvecSousItems, ReferenceBO, AvecValidationDomaine, DepuisXML, OrdreDansPalier, IdLPC, CodeNOTANET)

class TXiRelationPalierPilierDeCompetence_Base
    : public TXiClientServeur<TypeRelationPalierPilierDeCompetence> {
    TLX_CLASS(TXiRelationPalierPilierDeCompetence_Base,
              TXiClientServeur<TypeRelationPalierPilierDeCompetence>)
public:
    TXiRelationPalierPilierDeCompetence_Base(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationPalierPilierDeCompetence>* IndexPalierPilier; // unique
    TIndexComparaison<TypeRelationPalierPilierDeCompetence>* IndexPilierPalier;
    TIndexComparaison<TypeRelationPalierPilierDeCompetence>* IndexPalierOrdre; // unique
    TIndexComparaison<TypeRelationPalierPilierDeCompetence>* IndexIdLPC;       // the links with one, unique

protected:
    TXiPalier* FPaliers;
    TXiPilierDeCompetence* FPiliers;
};

class TXiRelationPalierPilierDeCompetence : public TXiRelationPalierPilierDeCompetence_Base {
    TLX_CLASS(TXiRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence_Base)
public:
    using TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationPalierPilierDeCompetence(FPaliers, FPiliers);
    }
    TypeModeIndexation FiltreIndex(const TypeRelationPalierPilierDeCompetence& ARecord) override {
        return ARecord.IdLPC.empty() ? modeNonIndexe : modeUnique;
    }

    uint32_t ChercherRelation(uint32_t APalier, uint32_t APilier);
    uint32_t ChercherParOrdreDansPalier(uint32_t APalier, int32_t AOrdre);
    // By rank in the stage.
    std::vector<uint32_t> NumerosRelationsDuPalier(uint32_t APalier);
    // By stage number.
    std::vector<uint32_t> NumerosRelationsDuPilier(uint32_t APilier);
    // The rank after the stage's last link; 1 when it has none.
    int32_t OrdreSuivantDansPalier(uint32_t APalier);
    // The links of stage P3 with the pillars of the common core, ascending.
    std::vector<uint32_t> NumerosRelationsDuSocle();
    // (P4, INFCOM), (P4, LVE-A2) and (P5, LVE-A2) when they exist, ascending.
    std::vector<uint32_t> NumerosRelationsLycee();
    // The reference's read-only links, ascending.
    std::vector<uint32_t> NumerosRelationsVerrouilleesDuReferentiel();
};
