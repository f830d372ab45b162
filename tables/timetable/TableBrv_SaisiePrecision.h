#pragma once
// The details entered on a course's link to one of its resources (a group of a class taken
// apart, a restricted set of weeks, an imposed partition, another subject, alternation or
// weighting, a group name). A link may carry several, told apart by their group index.

#include "foundation/calendar/Domaine.h"
#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_FormePrecision.h"

#include <vector>

class TXiAlternance;
class TXiMatiere;
class TXiPartition;
class TXiPonderation;
class TXiRelationCoursRessource;

struct TypeSaisiePrecision {
    uint32_t Ident;
    uint32_t NumeroRelationCoursRessource;
    int32_t IndiceGroupePrecision; // among the link's precisions
    TypeDomaine DomainePrecise;
    TypeFormePrecision FormePrecision;
    uint32_t NumeroPartitionImposee; // 0 for none
    int32_t PartitionPredefinie;
    uint32_t NumeroMatierePrecisee;
    uint32_t NumeroAlternancePrecisee;
    uint32_t NumeroPonderationPrecisee;
    String NomGroupePrecise;
};
TLX_RECORD(TypeSaisiePrecision, Ident, NumeroRelationCoursRessource, IndiceGroupePrecision, DomainePrecise,
           FormePrecision, NumeroPartitionImposee, PartitionPredefinie, NumeroMatierePrecisee,
           NumeroAlternancePrecisee, NumeroPonderationPrecisee, NomGroupePrecise)

class TXiSaisiePrecision_Base : public TXiClientServeur<TypeSaisiePrecision> {
    TLX_CLASS(TXiSaisiePrecision_Base, TXiClientServeur<TypeSaisiePrecision>)
public:
    TXiSaisiePrecision_Base(TXiAlternance* AAlternances, TXiMatiere* AMatieres, TXiPartition* APartitions,
                            TXiPonderation* APonderations, TXiRelationCoursRessource* ARelations);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSaisiePrecision>* IndexRelationIndice; // unique
    TIndexComparaison<TypeSaisiePrecision>* IndexAlternance;
    TIndexComparaison<TypeSaisiePrecision>* IndexMatiere;
    TIndexComparaison<TypeSaisiePrecision>* IndexPartition;
    TIndexComparaison<TypeSaisiePrecision>* IndexPonderation;

protected:
    TXiAlternance* FAlternances;
    TXiMatiere* FMatieres;
    TXiPartition* FPartitions;
    TXiPonderation* FPonderations;
    TXiRelationCoursRessource* FRelations;
};

class TXiSaisiePrecision : public TXiSaisiePrecision_Base {
    TLX_CLASS(TXiSaisiePrecision, TXiSaisiePrecision_Base)
public:
    using TXiSaisiePrecision_Base::TXiSaisiePrecision_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiSaisiePrecision(FAlternances, FMatieres, FPartitions, FPonderations, FRelations);
    }
    // The empty subject, the empty alternation and the standard weighting: a new precision
    // needs only its link.
    void RemplirArticleDefaut(TypeSaisiePrecision& ARecord) override;

    // 0 when none.
    uint32_t ChercherPrecision(uint32_t ARelation, int32_t AIndice);
    std::vector<uint32_t> NumerosParRelationCoursRessource(uint32_t ARelation) {
        return NumerosParChamp(IndexRelationIndice, &TypeSaisiePrecision::NumeroRelationCoursRessource, ARelation);
    }
    std::vector<uint32_t> NumerosParAlternance(uint32_t AAlternance) {
        return NumerosParChamp(IndexAlternance, &TypeSaisiePrecision::NumeroAlternancePrecisee, AAlternance);
    }
    std::vector<uint32_t> NumerosParMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiere, &TypeSaisiePrecision::NumeroMatierePrecisee, AMatiere);
    }
    std::vector<uint32_t> NumerosParPartition(uint32_t APartition) {
        return NumerosParChamp(IndexPartition, &TypeSaisiePrecision::NumeroPartitionImposee, APartition);
    }
    std::vector<uint32_t> NumerosParPonderation(uint32_t APonderation) {
        return NumerosParChamp(IndexPonderation, &TypeSaisiePrecision::NumeroPonderationPrecisee, APonderation);
    }
};
