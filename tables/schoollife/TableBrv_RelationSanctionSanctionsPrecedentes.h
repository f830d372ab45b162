#pragma once
// The links from a sanction to the previous sanctions it takes into account, each pair once.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiSanction;

struct TypeRelationSanctionSanctionsPrecedentes {
    uint32_t Ident;
    uint32_t NumeroSanction;
    uint32_t NumeroSanctionPrecedente;
};
TLX_RECORD(TypeRelationSanctionSanctionsPrecedentes, Ident, NumeroSanction, NumeroSanctionPrecedente)

class TXiRelationSanctionSanctionsPrecedentes_Base
    : public TXiClientServeur<TypeRelationSanctionSanctionsPrecedentes> {
    TLX_CLASS(TXiRelationSanctionSanctionsPrecedentes_Base,
              TXiClientServeur<TypeRelationSanctionSanctionsPrecedentes>)
public:
    explicit TXiRelationSanctionSanctionsPrecedentes_Base(TXiSanction* ASanctions);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationSanctionSanctionsPrecedentes>* IndexSanctionPrecedente; // unique pair
    TIndexComparaison<TypeRelationSanctionSanctionsPrecedentes>* IndexPrecedente;

protected:
    TXiSanction* FSanctions;
};

class TXiRelationSanctionSanctionsPrecedentes : public TXiRelationSanctionSanctionsPrecedentes_Base {
    TLX_CLASS(TXiRelationSanctionSanctionsPrecedentes, TXiRelationSanctionSanctionsPrecedentes_Base)
public:
    using TXiRelationSanctionSanctionsPrecedentes_Base::TXiRelationSanctionSanctionsPrecedentes_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationSanctionSanctionsPrecedentes(FSanctions);
    }

    std::vector<uint32_t> RelationsDeSanction(uint32_t ANumero) {
        return NumerosParChamp(IndexSanctionPrecedente,
                               &TypeRelationSanctionSanctionsPrecedentes::NumeroSanction, ANumero);
    }
    std::vector<uint32_t> RelationsDeSanctionPrecedente(uint32_t ANumero) {
        return NumerosParChamp(IndexPrecedente,
                               &TypeRelationSanctionSanctionsPrecedentes::NumeroSanctionPrecedente, ANumero);
    }
    // The previous sanctions of a sanction, increasing.
    std::vector<uint32_t> SanctionsPrecedentes(uint32_t ANumeroSanction);
};
