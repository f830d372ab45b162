#pragma once
// The activities of teachers outside teaching, of the establishment or of the education
// authority, some read from the national administration's data. An activity is known by its
// code and label together.

#include "tables/pattern/TablePattern.h"

enum TypeGenreAHE : uint8_t { Etablissement, Academie };
TLX_ENUM(TypeGenreAHE, Etablissement, Academie)

struct TypeAHE {
    uint32_t Ident;
    String Code;
    String Libelle;
    String LibelleLong;
    TypeGenreAHE Genre;
    bool DepuisGEP; // read from the administration's data
};
TLX_RECORD(TypeAHE, Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP)

class TXiAHE_Base : public TXiClientServeur<TypeAHE> {
    TLX_CLASS(TXiAHE_Base, TXiClientServeur<TypeAHE>)
public:
    TXiAHE_Base();

    TIndexComparaison<TypeAHE>* IndexCodeLibelle; // unique
    TIndexComparaison<TypeAHE>* IndexLibelleGenre;
};

class TXiAHE : public TXiAHE_Base {
    TLX_CLASS(TXiAHE, TXiAHE_Base)
public:
    using TXiAHE_Base::TXiAHE_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiAHE; }

    // The activity of that code and label; 0 when none.
    uint32_t ChercherAHE(const String& ACode, const String& ALibelle);
};
