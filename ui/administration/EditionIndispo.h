#pragma once
// The edit model of a standard unavailability grid: per place of the week (cell r + c x places
// per day), the weeks of each kind (wish, optional, hard). On any week a cell holds at most one
// kind, and a weaker kind never overwrites a stronger one. Read from and written to the base's
// availability rows of the teachers' or classes' standard article.

#include "foundation/calendar/Domaine.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

#include <array>
#include <vector>

// In increasing strength.
enum TypeAffDispo : uint8_t { indVoeu, indSouple, indDure };

TypeAffDispo AffDispoDeGenre(TypeGenreDisponibilite AGenre);
TypeGenreDisponibilite GenreDeAffDispo(TypeAffDispo AGenre);

using TTypeDisponibiliteDynArray = std::vector<TypeDisponibilite>;

class TAffTlx_EditionIndispo {
public:
    TAffTlx_EditionIndispo(uint32_t AJPSem, uint32_t APPJour, const TypeDomaine& ADomaineEdition);

    void Assign(const TAffTlx_EditionIndispo& ASrc) { *this = ASrc; }
    uint32_t JoursParSemaine() const { return FJPSem; }
    uint32_t PlacesParJour() const { return FPPJour; }
    uint32_t NombreCellules() const { return uint32_t(FTab.size()); }
    const TypeDomaine& DomaineEdition() const { return FDomaineEdition; }
    void SetDomaineEdition(const TypeDomaine& ADomaine);

    // The weeks of kind AGenre in cell i, within the edited weeks (1 to 52).
    TypeDomaine GetPlace(uint32_t i, TypeAffDispo AGenre) const;
    // Sets kind AGenre of cell i to ADomaine on the edited weeks; an empty domain erases it
    // there. The other weeks keep their kinds.
    void SetPlace(uint32_t i, TypeAffDispo AGenre, const TypeDomaine& ADomaine);
    TypeDomaine GetCoord(uint32_t ARow, uint32_t ACol, TypeAffDispo AGenre) const {
        return GetPlace(ARow + ACol * FPPJour, AGenre);
    }
    void SetCoord(uint32_t ARow, uint32_t ACol, TypeAffDispo AGenre, const TypeDomaine& ADomaine) {
        SetPlace(ARow + ACol * FPPJour, AGenre, ADomaine);
    }
    // Every week of the cell's kind, edited or not.
    TypeDomaine Brut(uint32_t i, TypeAffDispo AGenre) const { return FTab[i][AGenre]; }

    // The cells from availability rows (cells start empty; places outside the grid ignored).
    void Charger(const TTypeDisponibiliteDynArray& ALignes);
    // One row per run of equal cells of a kind, kinds in the order wish, optional, hard; runs
    // cross from the last place of a day to the first of the next.
    TTypeDisponibiliteDynArray GetListeArticles(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle) const;

private:
    uint32_t FJPSem;
    uint32_t FPPJour;
    TypeDomaine FDomaineEdition;
    std::vector<std::array<TypeDomaine, 3>> FTab;
};
