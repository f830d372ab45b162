#pragma once
// The constraints between two subjects of a class (or of no class, class 0): one article per
// kind of constraint and ordered pair of subjects. Neither the empty class nor the empty
// subject may be named. The timetable engine decides what each kind does to the placement.

#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

#include <vector>

class TXiClasse;
class TXiMatiere;

struct TypeContrainteMatiereClasse {
    uint32_t Ident;
    uint32_t NumeroClasse; // 0 for a constraint without class
    uint32_t NumeroMatiere1;
    uint32_t NumeroMatiere2;
    TypeIncompatibiliteMatiereClasse Incompatibilite;
    uint32_t MaxHeures; // of MaxHDemiJournee and MaxHJournee
    TypeGenreSuccessionImposee GenreSuccessionImposee; // of SuccessionImposee
};
TLX_RECORD(TypeContrainteMatiereClasse, Ident, NumeroClasse, NumeroMatiere1, NumeroMatiere2, Incompatibilite,
           MaxHeures, GenreSuccessionImposee)

class TXiContrainteMatiereClasse_Base : public TXiClientServeur<TypeContrainteMatiereClasse> {
    TLX_CLASS(TXiContrainteMatiereClasse_Base, TXiClientServeur<TypeContrainteMatiereClasse>)
public:
    TXiContrainteMatiereClasse_Base(TXiClasse* AClasses, TXiMatiere* AMatieres);

    void DeclarerReferencements() override;
    // The empty class and the empty subject.
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeContrainteMatiereClasse>* IndexClasseMatieresGenre; // unique
    TIndexComparaison<TypeContrainteMatiereClasse>* IndexMatieresClasse;
    TIndexComparaison<TypeContrainteMatiereClasse>* IndexClasseMatiere2Genre;
    TIndexComparaison<TypeContrainteMatiereClasse>* IndexMatiere2;

protected:
    TXiClasse* FClasses;
    TXiMatiere* FMatieres;
};

class TXiContrainteMatiereClasse : public TXiContrainteMatiereClasse_Base {
    TLX_CLASS(TXiContrainteMatiereClasse, TXiContrainteMatiereClasse_Base)
public:
    using TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiContrainteMatiereClasse(FClasses, FMatieres); }
    // Rien, gsiAucune.
    void RemplirArticleDefaut(TypeContrainteMatiereClasse& ARecord) override;

    // By second subject, then kind.
    std::vector<uint32_t> ContraintesDeLaClasse(uint32_t AClasse) {
        return NumerosParChamp(IndexClasseMatiere2Genre, &TypeContrainteMatiereClasse::NumeroClasse, AClasse);
    }
    std::vector<uint32_t> ContraintesDeMatiere1(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatieresClasse, &TypeContrainteMatiereClasse::NumeroMatiere1, AMatiere);
    }
    std::vector<uint32_t> ContraintesDeMatiere2(uint32_t AMatiere) {
        return NumerosParChamp(IndexMatiere2, &TypeContrainteMatiereClasse::NumeroMatiere2, AMatiere);
    }
    // Both, in ascending numbers, each once.
    std::vector<uint32_t> ContraintesDeLaMatiere(uint32_t AMatiere);
    // The number of that constraint; False and 0 when none.
    bool ChercherContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                            TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t& ANumero);
    bool ExisteContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                          TypeIncompatibiliteMatiereClasse AIncompatibilite) {
        uint32_t numero;
        return ChercherContrainte(AClasse, AMatiere1, AMatiere2, AIncompatibilite, numero);
    }
    // The same constraint with the subjects swapped; never for one subject with itself nor for
    // a kind in which the order matters.
    bool ExisteContrainteSymetrique(const TypeContrainteMatiereClasse& AContrainte, uint32_t& ANumero);
};
