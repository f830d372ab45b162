#pragma once
// The colour sets of the control library: seven shades of one colour, from the lightest to the
// darkest, and a name. Every skinned control takes its colours from one of them; set 0 is the
// library's default set, set 3 the reference set in which the skin's pictures are drawn.
// Window-free: the windows, the print engine and the reports read the same sets.

#include "foundation/rtl/String.h"
#include "foundation/text/TypesAffichage.h"

#include <array>
#include <cstdint>

enum TypeEnumFlagCouleurs : uint8_t { fcLight, fcLegere, fcClaire, fcMoyen1, fcMoyen2, fcFoncee, fcSombre };

struct TJeuxCouleurs {
    TColor CouleurLight = 0;  // backgrounds
    TColor CouleurLegere = 0;
    TColor CouleurClaire = 0;
    TColor CouleurMoyen1 = 0; // frames and fills; the default border of rounded controls
    TColor CouleurMoyen2 = 0;
    TColor CouleurFoncee = 0; // strong marks and selection
    TColor CouleurSombre = 0;
    String Nom;

    // The colour the flag names; fcLight, and any value outside fcLegere..fcSombre, give
    // CouleurLight.
    TColor GetCouleur(TypeEnumFlagCouleurs AFlag) const;
    // No colour given yet: all seven are 0.
    bool EstVide() const;
    // The seven colours are the same (the names may differ).
    bool MemesCouleurs(const TJeuxCouleurs& AAutre) const;
};

inline constexpr int NombreJeuxCouleurs = 21;
// The sets by position in the table (their names are translated, so defaults go by position).
enum TypeJeuCouleursPredefini : uint8_t {
    JeuCouleursGris, JeuCouleursArdoise, JeuCouleursTomette, JeuCouleursOlive, JeuCouleursCaramel,
    JeuCouleursIris, JeuCouleursMenthe, JeuCouleursGivre, JeuCouleursViolette, JeuCouleursChocolat,
    JeuCouleursNoisette, JeuCouleursAmande, JeuCouleursBonbon, JeuCouleursMauve, JeuCouleursBleuet,
    JeuCouleursMandarine, JeuCouleursPrairie, JeuCouleursFraise, JeuCouleursChamois, JeuCouleursBanquise,
    JeuCouleursAzur,
};
static_assert(JeuCouleursAzur + 1 == NombreJeuxCouleurs);
inline constexpr int JeuCouleursDefaut = 0;   // "Souris", greys
inline constexpr int JeuCouleursReference = 3; // "Olive": the colours the pictures are drawn in

// The 21 predefined sets, alive for the whole run. Their names are resource strings, read on
// the first call (after the translation layer, when the program installs it first).
const std::array<TJeuxCouleurs, NombreJeuxCouleurs>& JeuxCouleursPredefinis();
// Set AIndex (0 to 20) of the table.
const TJeuxCouleurs& JeuCouleurs(int AIndex);
