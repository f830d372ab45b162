#pragma once
// An array of week domains, one per number (a place of the grid or of a day), numbered from 0,
// with set algebra element by element and across elements. Results keep weeks 1 to 52 only; the
// full domain holds all of them. Operations between two tables touch the elements below the
// smaller of the two counts.

#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"

#include <span>
#include <vector>

class TTableauDomaine {
public:
    // ANombreIndices empty domains.
    explicit TTableauDomaine(uint32_t ANombreIndices) : FTabDomaines(ANombreIndices) {}

    static TypeDomaine DomainePlein() { return TypeDomaine::DepuisBits(MasqueBitsDomaine); }

    uint32_t Count() const { return uint32_t(FTabDomaines.size()); }
    const TypeDomaine& GetDomaine(uint32_t AIndice) const { return FTabDomaines.at(AIndice); }
    // The elements in index order, unchecked, for loops that write or read millions of them.
    TypeDomaine* Donnees() { return FTabDomaines.data(); }
    const TypeDomaine* Donnees() const { return FTabDomaines.data(); }
    void SetDomaine(uint32_t AIndice, const TypeDomaine& AValeur) { FTabDomaines.at(AIndice) = AValeur; }

    void Vider();
    void Initialiser(const TypeDomaine& AValeurInitiale);
    void Copier(const TTableauDomaine& ATableauDomaine);
    // Element i := the other's element i ∩ ADomaine.
    void Copier(const TTableauDomaine& ATableauDomaine, const TypeDomaine& ADomaine);
    // Every element becomes the full domain minus itself.
    void Inverser();

    void Ajouter(uint32_t ASemaine, uint32_t AIndice);
    void Ajouter(const TypeDomaine& ADomaine, uint32_t AIndice);
    void Ajouter(uint32_t ASemaine, std::span<const uint32_t> AIndices);
    void Ajouter(const TypeDomaine& ADomaine, std::span<const uint32_t> AIndices);
    void Ajouter(const TypeDomaine& ADomaine);
    void Enlever(const TTableauDomaine& ATableauDomaines);
    void Enlever(uint32_t ASemaine, uint32_t AIndice);
    void Enlever(const TypeDomaine& ADomaine, uint32_t AIndice);
    void Enlever(uint32_t ASemaine, std::span<const uint32_t> AIndices);
    void Enlever(const TypeDomaine& ADomaine, std::span<const uint32_t> AIndices);
    void Enlever(const TypeDomaine& ADomaine);
    void CalculerIntersection(const TTableauDomaine& ATableauDomaines);

    bool Present(uint32_t AIndice, uint32_t ASemaine) const;
    bool Present(uint32_t AIndice, const TypeDomaine& ADomaine) const;
    TypeEnsembleCardinal IndicesDeLaSemaine(uint32_t ASemaine) const;
    // Empty for an empty domain.
    TypeEnsembleCardinal IndicesAuDomaine(const TypeDomaine& ADomaine) const;
    TypeDomaine DomaineAuxIndices(std::span<const uint32_t> AIndices) const;
    // The weeks no element holds; the full domain for an empty table.
    TypeDomaine DomaineSansIndice() const;
    // The weeks every element holds; the full domain for an empty table.
    TypeDomaine IntersectionElements() const;

private:
    std::vector<TypeDomaine> FTabDomaines;
};
