#pragma once
// What the two modality tables of teachers share: their predefined rows, each found by its
// origin, else by its label (then given the origin), else created with the label.

#include "tables/pattern/TablePattern.h"

#include <initializer_list>

template <class E>
struct TypeModalitePredefinie {
    E Origine;
    const char16_t* Libelle;
};

// ATable: a modality table (rows of Ident, OrigineCreation, Libelle) with its IndexOrigine
// and IndexLibelle. Unless only looking, a row missing by origin and by label is created.
template <class X, class E>
void TrouverOuCreerModalitesPredefinies(X& ATable, std::initializer_list<TypeModalitePredefinie<E>> APredefinies,
                                        bool ARechercheSeule) {
    using T = typename X::TypeRow;
    for (const auto& predefinie : APredefinies) {
        if (ChercherParOrigine(ATable.IndexOrigine, predefinie.Origine) != 0) continue;
        T cle{};
        cle.Libelle = predefinie.Libelle;
        uint32_t numero = ATable.IndexLibelle->Chercher(cle);
        if (numero == 0) {
            if (ARechercheSeule) continue;
            T nouvelle;
            ATable.RemplirArticleDefaut(nouvelle);
            nouvelle.Libelle = predefinie.Libelle;
            numero = ATable.CreerArticle(nouvelle);
        }
        T modalite;
        ATable.LireArticle(numero, modalite);
        modalite.OrigineCreation = predefinie.Origine;
        ATable.ModifierArticle(numero, modalite);
    }
}
