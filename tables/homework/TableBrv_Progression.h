#pragma once
// The progressions: a teacher's plan of teaching for a subject and a level, a tree of folders
// whose leaves are lesson contents and pieces of work to do. The reserved subject may not be
// used.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiMatiere;
class TXiNiveau;

struct TypeProgression {
    uint32_t Ident;
    String Titre;
    uint32_t NumeroNiveau;
    uint32_t NumeroMatiere;
    String ReferenceBO; // the official programme text
};
TLX_RECORD(TypeProgression, Ident, Titre, NumeroNiveau, NumeroMatiere, ReferenceBO)

class TXiProgression_Base : public TXiClientServeur<TypeProgression> {
    TLX_CLASS(TXiProgression_Base, TXiClientServeur<TypeProgression>)
public:
    TXiProgression_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeProgression>* IndexTitreNiveauMatiere;
    TIndexComparaison<TypeProgression>* IndexNiveauMatiere;
    TIndexComparaison<TypeProgression>* IndexMatiere;

protected:
    TXiMatiere* FMatieres;
    TXiNiveau* FNiveaux;
};

class TXiProgression : public TXiProgression_Base {
    TLX_CLASS(TXiProgression, TXiProgression_Base)
public:
    using TXiProgression_Base::TXiProgression_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiProgression(FMatieres, FNiveaux); }

    std::vector<uint32_t> ProgressionsDeLaMatiere(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiere, &TypeProgression::NumeroMatiere, AMatiere);
    }
    // By subject.
    std::vector<uint32_t> ProgressionsDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveauMatiere, &TypeProgression::NumeroNiveau, ANiveau);
    }
    std::vector<uint32_t> ProgressionsDuNiveauEtDeLaMatiere(uint32_t ANiveau, uint32_t AMatiere);
};
