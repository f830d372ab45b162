#pragma once
// The article parameters of the competence services: numbers found by name, the lists of whole
// rows their CreerListe operations receive, and the (genre, number) pairs whose table the genre
// chooses.

#include "foundation/rtl/TypeInfo.h"
#include "services/people/ServicesPersonnes.h"

#include <vector>

class TBaseXiBrv;

struct TArticlesCompetences {
    // ParametresArticlesParNom, where the parameter of every CreerListe, named among ANumeros, is
    // a dynamic array of whole rows of that table.
    static std::vector<TServiceBrivel::TParametreArticle>
    ParNom(const TDeclarationService& ADeclaration,
           std::initializer_list<std::pair<const char16_t*, TXiClientServeur_*>> ANumeros);
    // Each operation's parameter ANumero, an article of the base's table for the value of its
    // parameter AGenre (an enumeration of type AType).
    static void AjouterParGenre(std::vector<TServiceBrivel::TParametreArticle>& AArticles,
                                const TDeclarationService& ADeclaration, TBaseXiBrv* ABase, const TTypeInfo* AType,
                                const char16_t* ANumero, const char16_t* AGenre);
};
