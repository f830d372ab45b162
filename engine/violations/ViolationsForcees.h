#pragma once
// The table of forced violations: the recorded violations that go beyond what their relaxation
// tolerates, each with the weeks it is forced in and the normal-threshold delta of each of those
// weeks. The violation manager builds it from the violation table before a relaxed evaluation
// and frees it afterwards; the relaxed grid reads it. In memory only: nothing is stored,
// journaled or sent.
//
// Articles are numbered from 1 in creation order (a number is never given again); the window
// (Courant) is a copy of the current article. Two keys: the whole identity (unique) and
// (genre, resource number), the articles of one resource in number order.

#include "data/valuetypes/GenreRessource.h"
#include "engine/violations/ViolationsPourAssouplissement.h"
#include "tables/timetable/Type_IdentiteViolation.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class TXiViolationForcee {
public:
    // The new article's number; it becomes current. Raises EListError when an article of the
    // same identity exists.
    uint32_t Creer(const TypeViolationForcee& AArticle);
    bool Existe(uint32_t ANumero) const { return ANumero >= 1 && ANumero <= FArticles.size(); }
    // Raises EListError for a number that holds no article.
    const TypeViolationForcee& Lire(uint32_t ANumero) const;
    size_t NombreArticles() const { return FArticles.size(); }
    void Vider();

    // The article of that identity made current; 0 (and none current) when absent.
    uint32_t ChercherIdentite(const TypeIdentiteViolation& AIdentite);
    // The articles of the resource, in number order.
    std::vector<uint32_t> NumerosDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;

    // False for a number that holds no article (the window then shows none).
    bool Acceder(uint32_t ANumero);
    uint32_t NumeroArticleCourant() const { return FNumeroCourant; }
    // The current article; nil when none.
    const TypeViolationForcee* Courant() const {
        return FNumeroCourant ? &FArticles[FNumeroCourant - 1] : nullptr;
    }

private:
    struct TInferieurIdentite {
        bool operator()(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B) const {
            return ComparerIdentitesViolations(&A, &B) < 0;
        }
    };

    std::vector<TypeViolationForcee> FArticles; // [number - 1]
    std::map<TypeIdentiteViolation, uint32_t, TInferieurIdentite> FParIdentite;
    std::multimap<std::pair<TypeGenreRessource, uint32_t>, uint32_t> FParRessource; // numbers ascending
    uint32_t FNumeroCourant = 0;
};
