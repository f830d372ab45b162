#pragma once
// The teaching disciplines, one per short name, each linked or not to a discipline of the
// national administration's mirror. The mirror's table is given to the constructor; while the
// base has none, the link is not checked.

#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeDiscipline {
    uint32_t Ident;
    String Nom;                   // short name
    uint32_t NumeroDisciplineGEP; // in the administration's disciplines, 0 for none
    String Libelle;               // full name
};
TLX_RECORD(TypeDiscipline, Ident, Nom, NumeroDisciplineGEP, Libelle)

class TXiDiscipline_Base : public TXiClientServeur<TypeDiscipline> {
    TLX_CLASS(TXiDiscipline_Base, TXiClientServeur<TypeDiscipline>)
public:
    explicit TXiDiscipline_Base(TXiClientServeur_* ADisciplinesGEP);

    void DeclarerReferencements() override;
    TXiClientServeur_* DisciplinesGEP() const { return FDisciplinesGEP; }

    TIndexComparaison<TypeDiscipline>* IndexNom; // unique
    TIndexComparaison<TypeDiscipline>* IndexDisciplineGEP;
    TIndexComparaison<TypeDiscipline>* IndexLibelle;
    TIndexComparaison<TypeDiscipline>* IndexLibelleNom;

private:
    TXiClientServeur_* FDisciplinesGEP;
};

class TXiDiscipline : public TXiDiscipline_Base {
    TLX_CLASS(TXiDiscipline, TXiDiscipline_Base)
public:
    using TXiDiscipline_Base::TXiDiscipline_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiDiscipline(DisciplinesGEP()); }

    // The discipline of that short name (ignoring case); 0 when none.
    uint32_t ChercherParNom(const String& ANom);
    uint32_t ChercherDisciplineSansNom() { return ChercherParNom(String()); }
    // 0 for 0; else the first discipline (in ascending number) linked to it, 0 when none.
    uint32_t ChercherParDisciplineGEP(uint32_t ANumeroDisciplineGEP);
    // In ascending number.
    std::vector<uint32_t> NumerosParDisciplineGEP(uint32_t ANumeroDisciplineGEP);
    // "<Nom>   <Libelle>"; empty when the article does not exist.
    String TexteDeDiscipline(uint32_t ANumero) const;
};
