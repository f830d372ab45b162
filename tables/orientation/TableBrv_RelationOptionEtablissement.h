#pragma once
// The establishments that offer a speciality-option pair, each once.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEtablissement;
class TXiRelationSpecialiteOption;

struct TypeRelationOptionEtablissement {
    uint32_t Ident;
    uint32_t NumeroRelationSpecialiteOption;
    uint32_t NumeroEtablissement;
};
TLX_RECORD(TypeRelationOptionEtablissement, Ident, NumeroRelationSpecialiteOption, NumeroEtablissement)

class TXiRelationOptionEtablissement_Base : public TXiClientServeur<TypeRelationOptionEtablissement> {
    TLX_CLASS(TXiRelationOptionEtablissement_Base, TXiClientServeur<TypeRelationOptionEtablissement>)
public:
    TXiRelationOptionEtablissement_Base(TXiEtablissement* AEtablissements,
                                        TXiRelationSpecialiteOption* ARelationsSpecialiteOption);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationOptionEtablissement>* IndexRelationEtablissement; // unique
    TIndexComparaison<TypeRelationOptionEtablissement>* IndexEtablissementRelation;

protected:
    TXiEtablissement* FEtablissements;
    TXiRelationSpecialiteOption* FRelationsSpecialiteOption;
};

class TXiRelationOptionEtablissement : public TXiRelationOptionEtablissement_Base {
    TLX_CLASS(TXiRelationOptionEtablissement, TXiRelationOptionEtablissement_Base)
public:
    using TXiRelationOptionEtablissement_Base::TXiRelationOptionEtablissement_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationOptionEtablissement(FEtablissements, FRelationsSpecialiteOption);
    }

    // By establishment.
    std::vector<uint32_t> NumerosEtablissementsDeSpecialiteOption(uint32_t ARelationSpecialiteOption) {
        return NumerosParChamp(IndexRelationEtablissement,
                               &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
                               ARelationSpecialiteOption);
    }
    // By speciality-option pair.
    std::vector<uint32_t> NumerosSpecialitesOptionsDEtablissement(uint32_t AEtablissement) {
        return NumerosParChamp(IndexEtablissementRelation,
                               &TypeRelationOptionEtablissement::NumeroEtablissement, AEtablissement);
    }
};
