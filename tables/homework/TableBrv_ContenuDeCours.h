#pragma once
// The lesson contents of the homework book and of progression folders: a title and a text in
// a category.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCategorieCahierDeTexte;

struct TypeContenuDeCours {
    uint32_t Ident;
    uint32_t NumeroCategorie; // 0 for none
    String Titre;
    String Libelle; // the text
};
TLX_RECORD(TypeContenuDeCours, Ident, NumeroCategorie, Titre, Libelle)

class TXiContenuDeCours_Base : public TXiClientServeur<TypeContenuDeCours> {
    TLX_CLASS(TXiContenuDeCours_Base, TXiClientServeur<TypeContenuDeCours>)
public:
    explicit TXiContenuDeCours_Base(TXiCategorieCahierDeTexte* ACategories);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeContenuDeCours>* IndexCategorie;

protected:
    TXiCategorieCahierDeTexte* FCategories;
};

class TXiContenuDeCours : public TXiContenuDeCours_Base {
    TLX_CLASS(TXiContenuDeCours, TXiContenuDeCours_Base)
public:
    using TXiContenuDeCours_Base::TXiContenuDeCours_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiContenuDeCours(FCategories); }

    std::vector<uint32_t> ContenusDeCategorie(uint32_t ACategorie) {
        return NumerosParChamp(IndexCategorie, &TypeContenuDeCours::NumeroCategorie, ACategorie);
    }
};
