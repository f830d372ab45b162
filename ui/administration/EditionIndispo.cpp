#include "ui/administration/EditionIndispo.h"

namespace {

// Weeks 1 to 52.
constexpr uint64_t cSemainesAnnee = TypeDomaine::BitsIntervalle(1, 52);

TypeDomaine Et(const TypeDomaine& A, uint64_t B) {
    return TypeDomaine::DepuisBits(A.Bits() & B);
}

} // namespace

TypeAffDispo AffDispoDeGenre(TypeGenreDisponibilite AGenre) {
    switch (AGenre) {
    case GD_Voeu: return indVoeu;
    case GD_IndisponibiliteDure: return indDure;
    default: return indSouple;
    }
}

TypeGenreDisponibilite GenreDeAffDispo(TypeAffDispo AGenre) {
    switch (AGenre) {
    case indVoeu: return GD_Voeu;
    case indDure: return GD_IndisponibiliteDure;
    default: return GD_IndisponibiliteSouple;
    }
}

TAffTlx_EditionIndispo::TAffTlx_EditionIndispo(uint32_t AJPSem, uint32_t APPJour, const TypeDomaine& ADomaineEdition)
    : FJPSem(AJPSem), FPPJour(APPJour), FDomaineEdition(Et(ADomaineEdition, cSemainesAnnee)),
      FTab(size_t(AJPSem) * APPJour) {}

void TAffTlx_EditionIndispo::SetDomaineEdition(const TypeDomaine& ADomaine) {
    FDomaineEdition = Et(ADomaine, cSemainesAnnee);
}

TypeDomaine TAffTlx_EditionIndispo::GetPlace(uint32_t i, TypeAffDispo AGenre) const {
    if (i >= FTab.size()) return {};
    return Et(FTab[i][AGenre], FDomaineEdition.Bits());
}

void TAffTlx_EditionIndispo::SetPlace(uint32_t i, TypeAffDispo AGenre, const TypeDomaine& ADomaine) {
    if (i >= FTab.size()) return;
    auto& cellule = FTab[i];
    const uint64_t edition = FDomaineEdition.Bits();
    uint64_t s = ADomaine.Bits() & edition;
    // A weaker kind never overwrites a stronger one.
    for (int k = AGenre + 1; k <= indDure; ++k) s &= ~cellule[size_t(k)].Bits();
    for (int j = 0; j < AGenre; ++j) cellule[size_t(j)] = TypeDomaine::DepuisBits(cellule[size_t(j)].Bits() & ~s);
    cellule[AGenre] = TypeDomaine::DepuisBits((cellule[AGenre].Bits() & ~edition) | s);
}

void TAffTlx_EditionIndispo::Charger(const TTypeDisponibiliteDynArray& ALignes) {
    for (auto& c : FTab) c = {};
    for (const TypeDisponibilite& d : ALignes) {
        const TypeAffDispo k = AffDispoDeGenre(d.GenreDisponibilite);
        for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < FTab.size(); ++p) FTab[p][k] = d.DomaineDisponibilite;
    }
}

TTypeDisponibiliteDynArray TAffTlx_EditionIndispo::GetListeArticles(TypeGenreArticleDispo AGenreArticle,
                                                                    uint32_t ANumeroArticle) const {
    TTypeDisponibiliteDynArray liste;
    liste.reserve(10);
    for (TypeAffDispo k : {indVoeu, indSouple, indDure}) {
        uint32_t i = 0;
        const uint32_t n = uint32_t(FTab.size());
        while (i < n) {
            const TypeDomaine d = FTab[i][k];
            if (d.EstVide()) {
                ++i;
                continue;
            }
            uint32_t fin = i;
            while (fin + 1 < n && FTab[fin + 1][k].Bits() == d.Bits()) ++fin;
            TypeDisponibilite ligne{};
            ligne.GenreArticle = AGenreArticle;
            ligne.NumeroArticle = ANumeroArticle;
            ligne.PlaceDebut = i;
            ligne.PlaceFin = fin;
            ligne.GenreDisponibilite = GenreDeAffDispo(k);
            ligne.DomaineDisponibilite = d;
            liste.push_back(ligne);
            i = fin + 1;
        }
    }
    liste.shrink_to_fit();
    return liste;
}
