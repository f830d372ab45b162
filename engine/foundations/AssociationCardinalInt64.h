#pragma once
// Sorted associations from article numbers to signed 64-bit values, one value per key, over
// the association template (foundation/collections/Associations.h). The default value given
// at creation is answered for an absent key and never stored: setting it removes the key.
// With the value order on, values compare as signed numbers and the keys holding a value are
// found by value.

#include "foundation/collections/Associations.h"

extern template class TAssociation_BASE<uint32_t, int64_t>;

using TAssociationCardinalInt64_BASE = TAssociation_BASE<uint32_t, int64_t>;

class TAssociationCardinalInt64 : public TAssociationCardinalInt64_BASE {
    TLX_CLASS(TAssociationCardinalInt64, TAssociationCardinalInt64_BASE)
public:
    TAssociationCardinalInt64(bool AOrdreValeurs, int64_t ADefaut)
        : TAssociationCardinalInt64_BASE(true, false, AOrdreValeurs, ADefaut) {}

    // The keys of a value with the key first, as the callers of these maps write them.
    using TAssociationCardinalInt64_BASE::CleSuivanteDeValeur;
    using TAssociationCardinalInt64_BASE::PremiereCleDeValeur;
    bool PremiereCleDeValeur(uint32_t& ACle, int64_t AValeur) { return PremiereCleDeValeur(AValeur, ACle); }
    bool CleSuivanteDeValeur(uint32_t& ACle, int64_t AValeur) { return CleSuivanteDeValeur(AValeur, ACle); }
};
