#pragma once
// The catalogue of functional rights as data: for each category its class name, title and
// rights in display order, each right with its place in the tree and its rules, written in a
// small notation that CategorieDroitsFonctionnels.cpp applies.
//
// A read rule is a chain of terms joined by '&' (and) or '|' (or), evaluated left to right:
//   E3        element 3 of FDFElementaires present (T: FDFTransversaux)
//   E19-21,39 every listed element present;  ?T117,121 at least one;  !T94 none
//   #0..#3    a week count: FNbSemainesAvant, FNbSemainesApres, ...AvantModif, ...ApresModif
// A write rule is a sequence of operations separated by spaces:
//   +E6,22    add the elements;  -T80,81 remove them;  +dT46-51 add those the defaults have
//   +E39,45@E34   an operation applied only when the read rule after '@' holds at that moment
//   W0..W5    the week-count rule with that selector;  G the week-management global switch
// A visibility rule is empty (shown), "-" (hidden) or a read rule on the record given to Init.

#include "users/CategorieDroitsFonctionnels.h"

#include <span>

struct TypeDescriptionDroit {
    const char* Code;
    const char16_t* Libelle;
    int8_t Niveau;
    const char* Pere;
    TypeDroitFonct Type;
    const char* Visible;
    const char* Lecture;
    const char* EcritVrai;  // also the rule of a number, which takes the integer
    const char* EcritFaux;
};

struct TypeDescriptionCategorieDroits {
    TypeCategoriesAutorisations Categorie;
    const char* NomClasse;
    bool AvecGestionGlobale;
    const char16_t* Titre;
    std::span<const TypeDescriptionDroit> Droits;
};

// The description of a category, or nil for a reserved value.
const TypeDescriptionCategorieDroits* DescriptionCategorieDroits(TypeCategoriesAutorisations ACategorie);
