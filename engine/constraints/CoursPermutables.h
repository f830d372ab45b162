#pragma once
// The courses that could exchange their place with the course being placed, which an evaluation
// with permutations may consult through the course constraint set (CoursPermutables), and the
// lookup the course constraints use. Nothing here fills such a table: while the set has none,
// every course answers not permutable.

#include "data/valuetypes/PlaceEtDuree.h"
#include "data/settings/Type_Diagnostic.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The hint texts of one side of an exchange; held by the records and released with them.
struct IDiagsPourHintsPermutable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{38D94503-141E-48DB-8E26-ECF2D49D4728}");
};

struct TypeCoursPermutable {
    uint32_t NumeroCible = 0; // the course that could be exchanged
    uint32_t PlaceDebut = 0;  // the range of places of the exchange
    uint32_t PlaceFin = 0;
    TypeGenrePeriode PeriodeCible = SemaineAB;
    TypeDiagnostics DiagnoCible;   // the target course's diagnostics after the exchange
    TypeDiagnostics DiagnoOrigine; // those of the course being placed
    bool Superpose = false;        // the two courses would overlap instead of exchanging
    ComPtr<IDiagsPourHintsPermutable> IDiagsPourHintsCible;
    ComPtr<IDiagsPourHintsPermutable> IDiagsPourHintsOrigine;
};

// An in-memory table of permutable courses: articles numbered from 1 (a deleted number is not
// given again), a current-article window, searched by target course. Copies of the records keep
// their hint references counted.
class TXiCoursPermutable {
public:
    // The new article's number; it becomes current.
    uint32_t Creer(const TypeCoursPermutable& AArticle);
    bool Existe(uint32_t ANumero) const;
    // Raises EListError for a number that holds no article.
    const TypeCoursPermutable& Lire(uint32_t ANumero) const;
    // Nothing for a number that holds no article; the window is emptied when it showed it.
    void Supprimer(uint32_t ANumero);
    void Vider();
    size_t NombreArticles() const { return FParCible.size(); }
    // The article of lowest number whose NumeroCible is ANumeroCible, made current; 0 when none
    // (the window is then left as it was).
    uint32_t ChercherParCible(uint32_t ANumeroCible);
    // The same search without the window: the article, nil when none.
    const TypeCoursPermutable* TrouverParCible(uint32_t ANumeroCible) const;

    // The window: a copy of the current article.
    TypeCoursPermutable Courant;
    uint32_t NumeroArticleCourant() const { return FNumeroCourant; }

private:
    bool Acceder(uint32_t ANumero);

    std::vector<std::optional<TypeCoursPermutable>> FArticles; // [number - 1]
    std::multimap<uint32_t, uint32_t> FParCible;               // target course -> number, numbers in order
    uint32_t FNumeroCourant = 0;
};

// Whether the course can exchange its place with the course being placed: False without a table
// of permutable courses in the engine's course constraint set or without a record for the
// course (the out arguments untouched); otherwise the record's two diagnostic sets are handed
// out and the answer is True unless the two courses would overlap.
bool ChercherCoursPermutable(uint32_t ANumeroCours, TypeDiagnostics& ADiagnoOrigine, TypeDiagnostics& ADiagnoCible);
bool EstCoursPermutable(uint32_t ANumeroCours);
// The same answer from a given table (a set's own).
bool EstCoursPermutable(const TXiCoursPermutable& ATable, uint32_t ANumeroCours);
