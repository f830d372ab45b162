#pragma once
// External indices and storage positions of a kernel table. An article is known from outside
// by its external index (its number - 1), stable for its whole life; every field stores its
// values densely, one position per live article, in increasing order of external indices.
// The manager hands out external indices (a freed one is reused, smallest first, else one
// past the largest ever given), takes them back, and converts between the two.
//
// Reusing the smallest freed index first makes a new index's position equal to the index
// itself: a table adds an article by inserting one empty value at that position in every
// field. Freed indices at the top of the range are dropped rather than kept.
//
//   handed out 0..4, freed 1 and 3:   external 0 2 4  ->  positions 0 1 2

#include "exchange/importdb/ArrayOfInteger.h"

#include <memory>

class TGestionnaireIndicesExternes : public TObject {
    TLX_CLASS(TGestionnaireIndicesExternes, TObject)
public:
    TGestionnaireIndicesExternes();
    ~TGestionnaireIndicesExternes() override;

    int32_t NouvelIndice();
    // False for an index below 0, above the largest, or already freed.
    bool LibererIndiceExterne(int32_t AIndice);
    // The position of a live index; False for one that is negative, above the largest or freed.
    // Inline: every value read by external index goes through it, and without freed indices
    // the position is the index itself.
    bool IndiceExterneEnIndiceInterne(int32_t AIndiceExterne, int32_t& AIndiceInterne) const {
        if (AIndiceExterne < 0 || AIndiceExterne > FPlusGrandIndiceExterneAttribue) return false;
        // The array is this manager's own, of this exact class: no virtual call.
        if (FIndicesExternesARecycler->TArrayOfInteger::GetNombreElements() == 0) {
            AIndiceInterne = AIndiceExterne;
            return true;
        }
        return IndiceExterneParmiLibres(AIndiceExterne, AIndiceInterne);
    }
    // The live index at a position; False for a negative position or one past the last.
    bool IndiceInterneEnIndiceExterne(int32_t AIndiceInterne, int32_t& AIndiceExterne) const;
    void Vider();
    void Assign(const TGestionnaireIndicesExternes& AGestionnaire);
    void Compacter();

    int32_t PlusGrandIndiceExterneAttribue() const { return FPlusGrandIndiceExterneAttribue; }
    // The number of live indices.
    int32_t NombreIndicesVivants() const {
        return FPlusGrandIndiceExterneAttribue + 1 - FIndicesExternesARecycler->GetNombreElements();
    }
    const TArrayOfInteger& IndicesExternesARecycler() const { return *FIndicesExternesARecycler; }

private:
    // IndiceExterneEnIndiceInterne of an index in range while some indices are freed.
    bool IndiceExterneParmiLibres(int32_t AIndiceExterne, int32_t& AIndiceInterne) const;

    int32_t FPlusGrandIndiceExterneAttribue = -1;
    std::unique_ptr<TArrayOfInteger> FIndicesExternesARecycler; // ascending, no duplicates
};
