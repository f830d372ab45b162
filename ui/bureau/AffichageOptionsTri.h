#pragma once
// The groupings ("Cumul par") the selection window offers for its resources: none, by the
// initial of the resource's text, or by the rubrics (sub-families) of one of the base's
// families; and the categories a resource falls into under the one chosen. Window-free.

#include "foundation/rtl/String.h"
#include "tables/references/Type_GenreFamille.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

enum TypeOptionsTri : uint8_t { toptDefaut, toptNom, toptFamille };
using TypesOptionsTri = TSet<TypeOptionsTri>;

inline constexpr int32_t cOptionTriSansCumul = -1;
inline constexpr int32_t cOptionTriInitiale = -2;

class TAffichageOptionsTri {
public:
    struct TEntree {
        String Libelle;
        int32_t Code; // -1 none, -2 initial, a family's article number
    };

    explicit TAffichageOptionsTri(TBaseXiBrv* ABaseXi) : FBaseXi(ABaseXi) {}

    // The menu: "Sans cumul", "Nom (initiale)", then the families of that kind by name, each
    // for the members of the set.
    void RemplirMenuOptionsTri(const TypesOptionsTri& AOptionsTris, TypeGenreFamille AGenreFamille);
    const std::vector<TEntree>& OptionsMenuTri() const { return FOptionsMenuTri; }
    std::vector<String> Libelles() const;

    // The categories of a resource under the entry at that position; AValeurCategorieTriSpeciale
    // is 1 for a resource in no rubric of the family chosen (its one category "Sans rubrique").
    std::vector<String> GetNomsCategorieDeClassement(const String& ANom, uint32_t ANumeroRessourceDeFamille,
                                                     TypeGenreFamille AGenreFamilleRessource,
                                                     int32_t ANoOptionTriChoisie,
                                                     int32_t& AValeurCategorieTriSpeciale) const;

private:
    std::vector<TEntree> FOptionsMenuTri;
    TBaseXiBrv* FBaseXi;
};
