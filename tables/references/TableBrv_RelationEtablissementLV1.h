#pragma once
// Which first modern languages an establishment offers: one article per establishment and
// language.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEtablissement;
class TXiLV1;

struct TypeRelationEtablissementLV1 {
    uint32_t Ident;
    uint32_t NumeroEtablissement;
    uint32_t NumeroLV1;
};
TLX_RECORD(TypeRelationEtablissementLV1, Ident, NumeroEtablissement, NumeroLV1)

class TXiRelationEtablissementLV1_Base : public TXiClientServeur<TypeRelationEtablissementLV1> {
    TLX_CLASS(TXiRelationEtablissementLV1_Base, TXiClientServeur<TypeRelationEtablissementLV1>)
public:
    TXiRelationEtablissementLV1_Base(TXiEtablissement* AEtablissements, TXiLV1* ALV1);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationEtablissementLV1>* IndexEtablissementLV1; // unique
    TIndexComparaison<TypeRelationEtablissementLV1>* IndexLV1Etablissement;

protected:
    TXiEtablissement* FEtablissements;
    TXiLV1* FLV1;
};

class TXiRelationEtablissementLV1 : public TXiRelationEtablissementLV1_Base {
    TLX_CLASS(TXiRelationEtablissementLV1, TXiRelationEtablissementLV1_Base)
public:
    using TXiRelationEtablissementLV1_Base::TXiRelationEtablissementLV1_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationEtablissementLV1(FEtablissements, FLV1); }

    // By increasing language number.
    std::vector<uint32_t> LV1DEtablissement(uint32_t AEtablissement) {
        return NumerosParChamp(IndexEtablissementLV1, &TypeRelationEtablissementLV1::NumeroEtablissement,
                               AEtablissement);
    }
    std::vector<uint32_t> EtablissementsDeLV1(uint32_t ALV1) {
        return NumerosParChamp(IndexLV1Etablissement, &TypeRelationEtablissementLV1::NumeroLV1, ALV1);
    }
};
