#pragma once
// How a course is drawn in a grid: what gives it its colour and the font of its text, one
// choice per kind of grid.

#include "engine/foundations/WinTypeAffichages.h"
#include "foundation/rtl/String.h"

#include <array>
#include <cstdint>

enum TypeChoixCouleurCoursGrille : uint8_t { ccgMatiere, ccgClasse, ccgSite };
TLX_ENUM(TypeChoixCouleurCoursGrille, ccgMatiere, ccgClasse, ccgSite)

enum TypeChoixStyleTexteCoursGrille : uint8_t { scgNormal, scgItalique, scgGras, scgGrasItal, scgSouligne };
TLX_ENUM(TypeChoixStyleTexteCoursGrille, scgNormal, scgItalique, scgGras, scgGrasItal, scgSouligne)

struct TypeChoixStyleCoursGrille {
    int32_t TaillePolice = 0;
    String Police;
    TypeChoixStyleTexteCoursGrille Style = scgNormal;
    bool TailleAutomatique = false;
};

// One per kind of grid, indexed by TypeGenreGrille.
using TypeChoixCouleursCoursGrille = std::array<TypeChoixCouleurCoursGrille, NombreGenresGrille>;
using TypeChoixStylesCoursGrilles = std::array<TypeChoixStyleCoursGrille, NombreGenresGrille>;

struct TypeStyleCours {
    TypeChoixCouleursCoursGrille CouleursCours{};
    TypeChoixStylesCoursGrilles StyleCours{};
};
