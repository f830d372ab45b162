#pragma once
// The options a speciality offers, each once.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiOption;
class TXiSpecialite;

struct TypeRelationSpecialiteOption {
    uint32_t Ident;
    uint32_t NumeroSpecialite;
    uint32_t NumeroOption;
};
TLX_RECORD(TypeRelationSpecialiteOption, Ident, NumeroSpecialite, NumeroOption)

class TXiRelationSpecialiteOption_Base : public TXiClientServeur<TypeRelationSpecialiteOption> {
    TLX_CLASS(TXiRelationSpecialiteOption_Base, TXiClientServeur<TypeRelationSpecialiteOption>)
public:
    TXiRelationSpecialiteOption_Base(TXiOption* AOptions, TXiSpecialite* ASpecialites);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationSpecialiteOption>* IndexSpecialiteOption; // unique
    TIndexComparaison<TypeRelationSpecialiteOption>* IndexOptionSpecialite;

protected:
    TXiOption* FOptions;
    TXiSpecialite* FSpecialites;
};

class TXiRelationSpecialiteOption : public TXiRelationSpecialiteOption_Base {
    TLX_CLASS(TXiRelationSpecialiteOption, TXiRelationSpecialiteOption_Base)
public:
    using TXiRelationSpecialiteOption_Base::TXiRelationSpecialiteOption_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationSpecialiteOption(FOptions, FSpecialites);
    }

    // By option.
    std::vector<uint32_t> NumerosOptionsDeSpecialite(uint32_t ASpecialite) {
        return NumerosParChamp(IndexSpecialiteOption, &TypeRelationSpecialiteOption::NumeroSpecialite,
                               ASpecialite);
    }
    // By speciality.
    std::vector<uint32_t> NumerosSpecialitesDOption(uint32_t AOption) {
        return NumerosParChamp(IndexOptionSpecialite, &TypeRelationSpecialiteOption::NumeroOption, AOption);
    }
    // The link of the pair; 0 when none.
    uint32_t RelationPourSpecialiteEtOption(uint32_t ASpecialite, uint32_t AOption);
};
