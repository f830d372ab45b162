#pragma once
// Cliques of class parts: the maximal sets of parts, pairwise linked in the class-part relation
// table, that start from a part of a class. A clique stands for pupils who can follow the
// courses of all its parts. They are computed per class on first request and kept in one
// process-wide store until CalculerToutesLesCliques drops them (nothing watches the links).
// Main thread only; the parts and links are read from the current base (BaseXiMoteur).
//
// The store answers four associations keyed by number:
//     StockageListesParties  clique -> its parts       StockageNumeroClasse  clique -> class
//     CliquesDeClasse        class  -> its cliques     CliquesDePartie       part   -> cliques
// It keeps them in its own layout, each class's cliques together (see Clique.cpp);
// StockageCliques() copies them out as four mappings. A new clique takes the smallest number
// that is not in use, so freed numbers come back.

#include "foundation/collections/EnsembleDe.h"
#include "storage/MappingCardinalEnsembleCardinal.h"
#include "data/valuetypes/Mapping.h"

#include <cstdint>

struct TypeClique {
    uint32_t NumeroClasse = 0;
    TypeEnsembleCardinal ListeParties;

    void Copy(const TypeClique& ASource) { *this = ASource; }
};

// The store's associations, copied out.
struct Type_StockageCliques {
    TypeMappingCardinalEnsembleCardinal StockageListesParties;
    TypeMappingCardinalCardinal StockageNumeroClasse;
    TypeMappingCardinalEnsembleCardinal CliquesDeClasse;
    TypeMappingCardinalEnsembleCardinal CliquesDePartie;
};

class TClique {
public:
    TClique() = delete;

    static bool Existe(uint32_t ANumero);
    // Class 0 and no part when the number is not a clique.
    static TypeClique Get(uint32_t ANumeroClique);
    // Computes the class's cliques when they are not known yet.
    static TypeEnsembleCardinal ListeCliquesDeClasse(uint32_t ANumeroClasse);
    // Empty for a part that is not in the class-part table.
    static TypeEnsembleCardinal ListeCliquesDePartie(uint32_t ANumeroPartie);
    // Replaces the class's cliques in the store.
    static void CalculerCliques(uint32_t ANumeroClasse);
    // Empties the store: every class is computed again on its next request.
    static void CalculerToutesLesCliques();
};

// The store's operations, for the unit and its tests.
uint32_t AjouterClique(uint32_t ANumeroClasse, const TypeEnsembleCardinal& AParties);
void SupprimerClique(uint32_t ANumeroClique);
void SupprimerCliquesDeClasse(uint32_t ANumeroClasse);
void InitialiserStockage();
Type_StockageCliques StockageCliques();
