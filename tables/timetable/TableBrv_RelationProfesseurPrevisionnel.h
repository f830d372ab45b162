#pragma once
// The links of forecast teacher slots to the grouping rows they belong to: a slot is the son of
// at most one father.
//
// Nothing refuses a cycle of links (a base file may come from elsewhere): the descendant walks
// take a link that leads back to a row already reached as broken, so that they always end.

#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProfesseurPrevisionnel;

struct TypeRelationProfesseurPrevisionnel {
    uint32_t Ident;
    uint32_t NumeroPere;
    uint32_t NumeroFils; // unique
};
TLX_RECORD(TypeRelationProfesseurPrevisionnel, Ident, NumeroPere, NumeroFils)

class TXiRelationProfesseurPrevisionnel_Base : public TXiClientServeur<TypeRelationProfesseurPrevisionnel> {
    TLX_CLASS(TXiRelationProfesseurPrevisionnel_Base, TXiClientServeur<TypeRelationProfesseurPrevisionnel>)
public:
    explicit TXiRelationProfesseurPrevisionnel_Base(TXiProfesseurPrevisionnel* AProfesseursPrev);

    void DeclarerReferencements() override;
    TXiProfesseurPrevisionnel* ProfesseursPrev() const { return FProfesseursPrev; }

    TIndexComparaison<TypeRelationProfesseurPrevisionnel>* IndexPereFils;
    TIndexComparaison<TypeRelationProfesseurPrevisionnel>* IndexFils; // unique

protected:
    TXiProfesseurPrevisionnel* FProfesseursPrev;
};

class TXiRelationProfesseurPrevisionnel : public TXiRelationProfesseurPrevisionnel_Base {
    TLX_CLASS(TXiRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel_Base)
public:
    using TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationProfesseurPrevisionnel(FProfesseursPrev);
    }

    // The link whose son the row is; 0 when none.
    uint32_t NumeroRelationDuFils(uint32_t AProfesseurPrev);
    bool EstProfesseurPrevFils(uint32_t AProfesseurPrev) {
        return NumeroRelationDuFils(AProfesseurPrev) != 0;
    }
    // Its father; the row itself when it has none.
    uint32_t NumeroPereDuProfesseurPrev(uint32_t AProfesseurPrev);
    // The existing rows below it, not itself; a link to a missing son is skipped with what
    // lies below it, and so is a link back to a row already reached.
    TypeEnsembleCardinal NumerosDescendants(uint32_t AProfesseurPrev);
    // The links below it, each once.
    void EnsembleRelationsDescendantes(uint32_t AProfesseurPrev, TypeEnsembleCardinal& AEnsemble);
    // The rows wishing (proposing) the teacher, in the order of the slots' index on wished
    // (proposed) teacher; without ADesFils, the rows that are sons are left out.
    std::vector<uint32_t> NumerosProfesseursPrevSouhaites(uint32_t AProfesseur, bool ADesFils);
    std::vector<uint32_t> NumerosProfesseursPrevProposes(uint32_t AProfesseur, bool ADesFils);
    // Of those proposed, the rows of a teacher of the discipline.
    std::vector<uint32_t> NumerosProfesseursPrevProposesDeLaDiscipline(uint32_t AProfesseur, bool ADesFils);

private:
    std::vector<uint32_t> RelationsDuPere(uint32_t APere) {
        return NumerosParChamp(IndexPereFils, &TypeRelationProfesseurPrevisionnel::NumeroPere, APere);
    }
    std::vector<uint32_t> SansLesFils(std::vector<uint32_t> ANumeros, bool ADesFils);
};
