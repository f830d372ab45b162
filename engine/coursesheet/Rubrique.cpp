#include "engine/coursesheet/Rubrique.h"

TypeGenreRessource GenreRessourceDeRubrique(TypeGenreRubrique AGenre) {
    switch (AGenre) {
    case RubGroupe:
        return Groupe;
    case RubClasse:
        return Classe;
    case RubPartie:
        return PartieDivision;
    case RubSalle:
        return Salle;
    default:
        return Professeur;
    }
}

TypeGenreRubrique GenreRubriqueDeRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Groupe:
        return RubGroupe;
    case Classe:
        return RubClasse;
    case PartieDivision:
        return RubPartie;
    case Salle:
        return RubSalle;
    default:
        return RubProfesseur;
    }
}

bool TListeRubriques::Position(TypeGenreRubrique AGenre, uint32_t ANumero, uint32_t AInfo, size_t& APosition) const {
    const TypeListeTRubriques& l = FStockageParGenre[AGenre];
    size_t bas = 0, haut = l.size();
    while (bas < haut) {
        const size_t milieu = (bas + haut) / 2;
        const TRubrique& r = *l[milieu];
        if (r.NumeroRessource < ANumero || (r.NumeroRessource == ANumero && r.InfoComplementaire < AInfo))
            bas = milieu + 1;
        else
            haut = milieu;
    }
    APosition = bas;
    return bas < l.size() && l[bas]->NumeroRessource == ANumero && l[bas]->InfoComplementaire == AInfo;
}

void TListeRubriques::Inserer(TypeListeTRubriques& AListe, size_t APosition, std::unique_ptr<TRubrique> ARubrique) {
    // Grows to 8 first, then by half its count.
    if (AListe.size() == AListe.capacity()) AListe.reserve(AListe.empty() ? 8 : AListe.size() + AListe.size() / 2);
    AListe.insert(AListe.begin() + std::ptrdiff_t(APosition), std::move(ARubrique));
}

TRubrique* TListeRubriques::ChercherRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANumeroRessource,
                                             uint32_t AInfoComplementaire) const {
    size_t p = 0;
    return Position(AGenreRubrique, ANumeroRessource, AInfoComplementaire, p) ? FStockageParGenre[AGenreRubrique][p].get()
                                                                                : nullptr;
}

int32_t TListeRubriques::ChercherNumeroRubriqueDansGenre(TypeGenreRubrique AGenreRubrique,
                                                         uint32_t ANumeroRessource) const {
    size_t p = 0;
    return Position(AGenreRubrique, ANumeroRessource, 0, p) ? int32_t(p) + 1 : 0;
}

int32_t TListeRubriques::NombreRubriques() const {
    int32_t n = 0;
    for (const TypeListeTRubriques& l : FStockageParGenre) n += int32_t(l.size());
    return n;
}

std::vector<TRubrique*> TListeRubriques::ListeRubriques() const {
    std::vector<TRubrique*> r;
    for (const TypeListeTRubriques& l : FStockageParGenre)
        for (const auto& rubrique : l) r.push_back(rubrique.get());
    return r;
}

std::vector<TRubrique*> TListeRubriques::ListeRubriquesDuGenre(TypeGenreRubrique AGenre) const {
    std::vector<TRubrique*> r;
    for (const auto& rubrique : FStockageParGenre[AGenre]) r.push_back(rubrique.get());
    return r;
}

TRubrique* TListeRubriques::RubriqueNumeroDuGenre(int32_t ANumero, TypeGenreRubrique AGenre) const {
    const TypeListeTRubriques& l = FStockageParGenre[AGenre];
    return ANumero >= 1 && size_t(ANumero) <= l.size() ? l[size_t(ANumero) - 1].get() : nullptr;
}

int32_t TListeRubriques::NumeroDeLaRubriqueDansLeGenre(const TRubrique& ARubrique) const {
    size_t p = 0;
    return Position(ARubrique.GenreRubrique, ARubrique.NumeroRessource, ARubrique.InfoComplementaire, p) ? int32_t(p) + 1
                                                                                                          : 0;
}

TRubrique* TListeRubriques::InsererElement(std::unique_ptr<TRubrique> ARubrique) {
    size_t p = 0;
    TypeListeTRubriques& l = FStockageParGenre[ARubrique->GenreRubrique];
    if (Position(ARubrique->GenreRubrique, ARubrique->NumeroRessource, ARubrique->InfoComplementaire, p)) {
        l[p]->NombreCoursAssocies += ARubrique->NombreCoursAssocies;
        return l[p].get();
    }
    TRubrique* r = ARubrique.get();
    Inserer(l, p, std::move(ARubrique));
    return r;
}

TRubrique* TListeRubriques::InsererElement(TypeGenreRubrique AGenreRubrique, uint32_t ANumeroRessource,
                                           uint32_t AInfoComplementaire) {
    size_t p = 0;
    TypeListeTRubriques& l = FStockageParGenre[AGenreRubrique];
    if (Position(AGenreRubrique, ANumeroRessource, AInfoComplementaire, p)) {
        ++l[p]->NombreCoursAssocies;
        return l[p].get();
    }
    auto r = std::make_unique<TRubrique>(AGenreRubrique, ANumeroRessource, AInfoComplementaire);
    r->NombreCoursAssocies = 1;
    TRubrique* garde = r.get();
    Inserer(l, p, std::move(r));
    return garde;
}

void TListeRubriques::SupprimerElement(TypeGenreRubrique AGenreRubrique, uint32_t ANumeroRessource,
                                       uint32_t AInfoComplementaire, bool ASuppressionGlobale) {
    size_t p = 0;
    if (!Position(AGenreRubrique, ANumeroRessource, AInfoComplementaire, p)) return;
    TypeListeTRubriques& l = FStockageParGenre[AGenreRubrique];
    TRubrique& r = *l[p];
    if (!ASuppressionGlobale && r.NombreCoursAssocies > 0) --r.NombreCoursAssocies;
    if (ASuppressionGlobale || r.NombreCoursAssocies == 0) l.erase(l.begin() + std::ptrdiff_t(p));
}

std::unique_ptr<TRubrique> TListeRubriques::ExtraireElement(const TRubrique& ARubrique) {
    size_t p = 0;
    if (!Position(ARubrique.GenreRubrique, ARubrique.NumeroRessource, ARubrique.InfoComplementaire, p)) return nullptr;
    TypeListeTRubriques& l = FStockageParGenre[ARubrique.GenreRubrique];
    std::unique_ptr<TRubrique> r = std::move(l[p]);
    l.erase(l.begin() + std::ptrdiff_t(p));
    return r;
}

void TListeRubriques::ViderRubriques() {
    for (TypeListeTRubriques& l : FStockageParGenre) l.clear();
}
