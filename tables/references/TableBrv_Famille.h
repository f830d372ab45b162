#pragma once
// The users' families, by which the elements of the base (classes, pupils, subjects, teachers,
// groups, rooms, courses) are sorted and filtered; each accepts some kinds of element and is
// divided into sub-families (TableBrv_SousFamille.h). Names are unique.

#include "tables/pattern/TablePattern.h"
#include "tables/references/Type_GenreFamille.h"

#include <vector>

struct TypeFamille {
    uint32_t Ident;
    String Nom; // unique
    TypeGenresFamille GenresFamille; // the kinds of element it accepts
};
TLX_RECORD(TypeFamille, Ident, Nom, GenresFamille)

class TXiFamille_Base : public TXiClientServeur<TypeFamille> {
    TLX_CLASS(TXiFamille_Base, TXiClientServeur<TypeFamille>)
public:
    TXiFamille_Base();

    TIndexComparaison<TypeFamille>* IndexNom; // unique
};

class TXiFamille : public TXiFamille_Base {
    TLX_CLASS(TXiFamille, TXiFamille_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiFamille; }

    // 0 when none.
    uint32_t ChercherFamilleParNom(const String& ANom);
    // {FAM_Aucun} for a number that designates no family.
    TypeGenresFamille GenresDeLaFamille(uint32_t AFamille) const;
    // In name order.
    std::vector<uint32_t> FamillesDuGenre(TypeGenreFamille AGenre);
    uint32_t NombreFamillesDuGenre(TypeGenreFamille AGenre) { return uint32_t(FamillesDuGenre(AGenre).size()); }
    // The family of that rank (from 1) among those accepting the kind, in name order; 0 when
    // there are fewer or that family's name is empty.
    uint32_t FamilleDeRang(uint32_t ARang, TypeGenreFamille AGenre);
};
