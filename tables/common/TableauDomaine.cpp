#include "tables/common/TableauDomaine.h"

#include <algorithm>

namespace {

TypeDomaine SemaineTableauDomaine(uint32_t ASemaine) {
    TypeDomaine d;
    if (ASemaine >= 1 && ASemaine <= 52) d.AjouterSemaine(ASemaine);
    return d;
}

} // namespace

void TTableauDomaine::Vider() {
    Initialiser(TypeDomaine());
}

void TTableauDomaine::Initialiser(const TypeDomaine& AValeurInitiale) {
    std::fill(FTabDomaines.begin(), FTabDomaines.end(), AValeurInitiale);
}

void TTableauDomaine::Copier(const TTableauDomaine& ATableauDomaine) {
    Copier(ATableauDomaine, DomainePlein());
}

void TTableauDomaine::Copier(const TTableauDomaine& ATableauDomaine, const TypeDomaine& ADomaine) {
    const uint32_t n = std::min(Count(), ATableauDomaine.Count());
    for (uint32_t i = 0; i < n; ++i) FTabDomaines[i] = ATableauDomaine.FTabDomaines[i] * ADomaine;
}

void TTableauDomaine::Inverser() {
    for (TypeDomaine& d : FTabDomaines) d = DomainePlein() - d;
}

void TTableauDomaine::Ajouter(uint32_t ASemaine, uint32_t AIndice) {
    Ajouter(SemaineTableauDomaine(ASemaine), AIndice);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, uint32_t AIndice) {
    FTabDomaines.at(AIndice).AjouterDomaine(ADomaine);
}

void TTableauDomaine::Ajouter(uint32_t ASemaine, std::span<const uint32_t> AIndices) {
    for (uint32_t i : AIndices) Ajouter(ASemaine, i);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, std::span<const uint32_t> AIndices) {
    if (ADomaine.EstVide()) return;
    for (uint32_t i : AIndices) Ajouter(ADomaine, i);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine) {
    for (TypeDomaine& d : FTabDomaines) d.AjouterDomaine(ADomaine);
}

void TTableauDomaine::Enlever(const TTableauDomaine& ATableauDomaines) {
    const uint32_t n = std::min(Count(), ATableauDomaines.Count());
    for (uint32_t i = 0; i < n; ++i) FTabDomaines[i].EnleverDomaine(ATableauDomaines.FTabDomaines[i]);
}

void TTableauDomaine::Enlever(uint32_t ASemaine, uint32_t AIndice) {
    Enlever(SemaineTableauDomaine(ASemaine), AIndice);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, uint32_t AIndice) {
    FTabDomaines.at(AIndice).EnleverDomaine(ADomaine);
}

void TTableauDomaine::Enlever(uint32_t ASemaine, std::span<const uint32_t> AIndices) {
    for (uint32_t i : AIndices) Enlever(ASemaine, i);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, std::span<const uint32_t> AIndices) {
    if (ADomaine.EstVide()) return;
    for (uint32_t i : AIndices) Enlever(ADomaine, i);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine) {
    for (TypeDomaine& d : FTabDomaines) d.EnleverDomaine(ADomaine);
}

void TTableauDomaine::CalculerIntersection(const TTableauDomaine& ATableauDomaines) {
    const uint32_t n = std::min(Count(), ATableauDomaines.Count());
    for (uint32_t i = 0; i < n; ++i) FTabDomaines[i] = FTabDomaines[i] * ATableauDomaines.FTabDomaines[i];
}

bool TTableauDomaine::Present(uint32_t AIndice, uint32_t ASemaine) const {
    return FTabDomaines.at(AIndice).Contient(ASemaine) && ASemaine >= 1 && ASemaine <= 52;
}

bool TTableauDomaine::Present(uint32_t AIndice, const TypeDomaine& ADomaine) const {
    return !FTabDomaines.at(AIndice).EstDisjoint(ADomaine);
}

TypeEnsembleCardinal TTableauDomaine::IndicesDeLaSemaine(uint32_t ASemaine) const {
    return IndicesAuDomaine(SemaineTableauDomaine(ASemaine));
}

TypeEnsembleCardinal TTableauDomaine::IndicesAuDomaine(const TypeDomaine& ADomaine) const {
    TypeEnsembleCardinal indices;
    if (ADomaine.EstVide()) return indices;
    for (uint32_t i = 0; i < Count(); ++i)
        if (!FTabDomaines[i].EstDisjoint(ADomaine)) indices.Add(i);
    return indices;
}

TypeDomaine TTableauDomaine::DomaineAuxIndices(std::span<const uint32_t> AIndices) const {
    TypeDomaine d;
    for (uint32_t i : AIndices) d.AjouterDomaine(FTabDomaines.at(i));
    return d;
}

TypeDomaine TTableauDomaine::DomaineSansIndice() const {
    TypeDomaine d = DomainePlein();
    for (const TypeDomaine& e : FTabDomaines) {
        d.EnleverDomaine(e);
        if (d.EstVide()) break;
    }
    return d;
}

TypeDomaine TTableauDomaine::IntersectionElements() const {
    TypeDomaine d = DomainePlein();
    for (const TypeDomaine& e : FTabDomaines) {
        d = d * e;
        if (d.EstVide()) break;
    }
    return d;
}
