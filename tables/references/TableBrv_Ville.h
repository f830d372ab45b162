#pragma once
// The towns, each in a department or in none; a town's name is unique within its department
// (and among the towns without one).

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiDepartement;

struct TypeVille {
    uint32_t Ident;
    String Libelle;
    uint32_t NumeroDepartement; // 0 for none
    String CodeCommuneInsee;    // the national statistics code of the town
};
TLX_RECORD(TypeVille, Ident, Libelle, NumeroDepartement, CodeCommuneInsee)

class TXiVille_Base : public TXiClientServeur<TypeVille> {
    TLX_CLASS(TXiVille_Base, TXiClientServeur<TypeVille>)
public:
    explicit TXiVille_Base(TXiDepartement* ADepartements);

    void DeclarerReferencements() override;
    TXiDepartement* Departements() const { return FDepartements; }

    TIndexComparaison<TypeVille>* IndexLibelleDepartement; // unique
    TIndexComparaison<TypeVille>* IndexDepartement;

private:
    TXiDepartement* FDepartements;
};

class TXiVille : public TXiVille_Base {
    TLX_CLASS(TXiVille, TXiVille_Base)
public:
    using TXiVille_Base::TXiVille_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiVille(Departements()); }

    // The town of that name (ignoring case) in that department (0: among the towns without
    // one); 0 when none.
    uint32_t ChercherParLibelleEtDepartement(const String& ALibelle, uint32_t ANumeroDepartement);
    // The same, the name also written with the other apostrophe ("L’Haÿ-les-Roses" pasted is
    // "L'Haÿ-les-Roses" typed): the spelling as given first, then the others.
    uint32_t ChercherParLibelleEtDepartementToutesApostrophes(const String& ALibelle, uint32_t ANumeroDepartement);
    // The one town bearing the name ignoring case, accents, which apostrophe is written and
    // surrounding blanks (with
    // ASansDepartementSeulement, among the towns without department only); 0 when none or
    // when two towns bear it.
    uint32_t ChercherParLibelle(const String& ALibelle, bool ASansDepartementSeulement);
    // In ascending number.
    std::vector<uint32_t> NumerosParDepartement(uint32_t ANumeroDepartement);
    // Empty when the article does not exist.
    String LibelleDeVille(uint32_t ANumero) const;
    // Empty when the town or its department does not exist.
    String CodeDepartementDeVille(uint32_t ANumero) const;
};
