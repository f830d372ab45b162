#pragma once
// Sorted associations from article numbers to strings, one string per key, over the
// association template (foundation/collections/Associations.h). The default string given at
// creation is answered for an absent key and never stored: setting it removes the key. With
// the value order on, strings compare by their UTF-16 code units, case-sensitive ("A" before
// "a"), and the keys holding a string are found by it.

#include "foundation/collections/Associations.h"

extern template class TAssociation_BASE<uint32_t, String>;

using TAssociationCardinalString_BASE = TAssociation_BASE<uint32_t, String>;

class TAssociationCardinalString : public TAssociationCardinalString_BASE {
    TLX_CLASS(TAssociationCardinalString, TAssociationCardinalString_BASE)
public:
    TAssociationCardinalString(const String& ADefaut, bool AOrdreValeurs)
        : TAssociationCardinalString_BASE(true, false, AOrdreValeurs, ADefaut) {}

    // The keys of a value with the key first, as the callers of these maps write them.
    using TAssociationCardinalString_BASE::CleSuivanteDeValeur;
    using TAssociationCardinalString_BASE::PremiereCleDeValeur;
    bool PremiereCleDeValeur(uint32_t& ACle, const String& AValeur) { return PremiereCleDeValeur(AValeur, ACle); }
    bool CleSuivanteDeValeur(uint32_t& ACle, const String& AValeur) { return CleSuivanteDeValeur(AValeur, ACle); }
};
