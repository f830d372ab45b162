#pragma once
// The links between class parts that have pupils in common: the link (A, B) goes with the link
// (B, A), which the verification of bases checks. A link never names the empty class part.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiPartieDeClasse;

struct TypeRelationPartiesDeClasse {
    uint32_t Ident;
    uint32_t NumeroPartie1;
    uint32_t NumeroPartie2;
    bool Obligatoire;
    bool CreationManuelle;
};
TLX_RECORD(TypeRelationPartiesDeClasse, Ident, NumeroPartie1, NumeroPartie2, Obligatoire, CreationManuelle)

class TXiRelationPartiesDeClasse_Base : public TXiClientServeur<TypeRelationPartiesDeClasse> {
    TLX_CLASS(TXiRelationPartiesDeClasse_Base, TXiClientServeur<TypeRelationPartiesDeClasse>)
public:
    explicit TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* AParties);

    void DeclarerReferencements() override;
    // Never the empty class part.
    void DeclarerValeursInterdites() override;

    // 0 when none: the link (A, B), one direction only.
    uint32_t ChercherRelation(uint32_t APartieA, uint32_t APartieB);
    bool ExisteRelation(uint32_t APartieA, uint32_t APartieB) {
        return ChercherRelation(APartieA, APartieB) != 0;
    }
    // (A, B) when it exists, then (B, A) when it exists.
    std::vector<uint32_t> RelationsEntreParties(uint32_t APartieA, uint32_t APartieB);
    std::vector<uint32_t> NumerosRelationsDeLaPartie1(uint32_t APartie) {
        return NumerosParChamp(IndexPartie1Partie2, &TypeRelationPartiesDeClasse::NumeroPartie1, APartie);
    }
    std::vector<uint32_t> NumerosRelationsDeLaPartie2(uint32_t APartie) {
        return NumerosParChamp(IndexPartie2Partie1, &TypeRelationPartiesDeClasse::NumeroPartie2, APartie);
    }
    // Both lists above, the first one first.
    std::vector<uint32_t> NumerosRelationsDeLaPartie(uint32_t APartie);
    // The second parts of the links from the part, ascending.
    std::vector<uint32_t> NumerosPartiesLiees(uint32_t APartie);

    TIndexComparaison<TypeRelationPartiesDeClasse>* IndexPartie1Partie2; // unique
    TIndexComparaison<TypeRelationPartiesDeClasse>* IndexPartie2Partie1;

protected:
    TXiPartieDeClasse* FParties;
};

class TXiRelationPartiesDeClasse : public TXiRelationPartiesDeClasse_Base {
    TLX_CLASS(TXiRelationPartiesDeClasse, TXiRelationPartiesDeClasse_Base)
public:
    using TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationPartiesDeClasse(FParties); }
};
