#pragma once
// Mappings from unsigned 32-bit keys to values, held by value (copied by assignment). Each key
// is present once. The associations live in slots that are reused, not compacted; two arrays of
// slot numbers give the key order and, when asked for, the value order (by value, then key):
//
//     Assocs         [k7:a] [free] [k2:b] [k9:a]      NbAssocs 4, NbAssocsIndexees 3
//     Trous          [1]                              free slots, used as a stack
//     IndexParCle    [2] [0] [3]                      k2, k7, k9
//     IndexParValeur [0] [3] [2]                      (a,k7) (a,k9) (b,k2)
//
// The instances differ by their value type: its order (TOrdre::Comparer) and its default
// value (TOrdre::Defaut), answered for a missing key and written into freed slots. The members
// are defined in MappingImpl.h and instantiated in Mapping.cpp.

#include "foundation/calendar/Domaine.h"
#include "foundation/collections/ListeDe.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <span>
#include <vector>

template <class V, class TOrdre>
struct _TEMPLATE_MAPPING;

// A walk over the keys or the values, over a copy of the mapping taken when it was made.
// MoveNext steps and tells whether there is an element; GetCurrent reads it. It is its own
// enumerator, and serves a range-for.
template <class V, class TOrdre, bool AValeurs>
class TIterateurMapping {
public:
    using TAssoc = typename _TEMPLATE_MAPPING<V, TOrdre>::TAssoc;
    using TElement = std::conditional_t<AValeurs, V, uint32_t>;

    TIterateurMapping(std::vector<TAssoc> AAssocs, std::vector<int32_t> AIndex, int32_t ANombre, bool AReverse)
        : FAssocs(std::move(AAssocs)), FIndex(std::move(AIndex)), FLimIndex(ANombre), FReverse(AReverse),
          FIndexCourant(AReverse ? ANombre : -1) {}

    bool MoveNext() {
        FIndexCourant += FReverse ? -1 : 1;
        return FIndexCourant >= 0 && FIndexCourant < FLimIndex;
    }
    const TElement& GetCurrent() const {
        const TAssoc& a = FAssocs[size_t(FIndex[size_t(FIndexCourant)])];
        if constexpr (AValeurs)
            return a.Valeur;
        else
            return a.Cle;
    }
    TIterateurMapping& GetEnumerator() { return *this; }

    // Range-for.
    struct TPosition {
        TIterateurMapping* FIterateur;
        bool FEncore;
        const TElement& operator*() const { return FIterateur->GetCurrent(); }
        TPosition& operator++() {
            FEncore = FIterateur->MoveNext();
            return *this;
        }
        bool operator!=(const TPosition&) const { return FEncore; }
    };
    TPosition begin() { return {this, MoveNext()}; }
    TPosition end() { return {this, false}; }

private:
    std::vector<TAssoc> FAssocs;
    std::vector<int32_t> FIndex;
    int32_t FLimIndex;
    bool FReverse;
    int32_t FIndexCourant;
};

template <class V, class TOrdre>
using TIterateurMappingClef = TIterateurMapping<V, TOrdre, false>;
template <class V, class TOrdre>
using TITerateurMappingValeur = TIterateurMapping<V, TOrdre, true>;

template <class V, class TOrdre>
struct _TEMPLATE_MAPPING {
    struct TAssoc {
        uint32_t Cle = 0;
        V Valeur = TOrdre::Defaut();
    };

    std::vector<TAssoc> Assocs;
    std::vector<int32_t> Trous;
    std::vector<int32_t> IndexParCle;
    std::vector<int32_t> IndexParValeur; // only with AvecLookupInverse
    int32_t NbAssocs = 0;                // slots in use, holes included
    int32_t NbAssocsIndexees = 0;        // keys
    bool AvecLookupInverse = false;

    void Init(bool AAvecLookupInverse) {
        AvecLookupInverse = AAvecLookupInverse;
        Clear();
    }
    // No key; the storage keeps its capacity.
    void Clear();
    void SetValue(uint32_t ACle, const V& AValeur);
    // The default value for a missing key.
    V GetValue(uint32_t ACle) const;
    bool TryGetValue(uint32_t ACle, V& AValeur) const;
    void DelKey(uint32_t ACle);
    // As SetValue(key, AValeur) and DelKey(key) for each key in turn (ascending, each once):
    // keys past the last one are appended and keys removed in one pass over the key order.
    void SetValues(std::span<const uint32_t> ACles, const V& AValeur);
    void DelKeys(std::span<const uint32_t> ACles);
    bool HasKey(uint32_t ACle) const { return IndexOf(ACle) >= 0; }
    // The key's position in key order, or -1.
    int32_t IndexOf(uint32_t ACle) const;
    // Searches the value order (with AvecLookupInverse only; False without it).
    bool HasValue(const V& AValeur) const {
        uint32_t cle;
        return HasValue(AValeur, cle);
    }
    bool HasValue(const V& AValeur, uint32_t& ACle) const;
    int32_t Count() const { return NbAssocsIndexees; }
    // Position AIndice of the key order, or of the value order with AParValeur.
    uint32_t KeyOfIndex(int32_t AIndice, bool AParValeur = false) const { return Assoc(AIndice, AParValeur).Cle; }
    const V& ValueOfIndex(int32_t AIndice, bool AParValeur = false) const { return Assoc(AIndice, AParValeur).Valeur; }
    // In value order when asked and kept, else in key order; backwards with AReverse.
    TIterateurMappingClef<V, TOrdre> Keys(bool AParValeur = false, bool AReverse = false) const {
        return {Assocs, Ordre(AParValeur), NbAssocsIndexees, AReverse};
    }
    TITerateurMappingValeur<V, TOrdre> Values(bool AParValeur = false, bool AReverse = false) const {
        return {Assocs, Ordre(AParValeur), NbAssocsIndexees, AReverse};
    }
    void Assign(const _TEMPLATE_MAPPING& AAutre) { *this = AAutre; }

private:
    const TAssoc& Assoc(int32_t AIndice, bool AParValeur) const {
        return Assocs[size_t(Ordre(AParValeur)[size_t(AIndice)])];
    }
    const std::vector<int32_t>& Ordre(bool AParValeur) const {
        return AParValeur && AvecLookupInverse ? IndexParValeur : IndexParCle;
    }
    // The first position of the key order whose key is not below ACle.
    int32_t PositionCle(uint32_t ACle) const;
    // The first position of the value order not below (AValeur, ACle).
    int32_t PositionValeur(const V& AValeur, uint32_t ACle) const;
    // The slot's position in the value order (it is there).
    int32_t PositionSlotParValeur(int32_t ASlot) const;
    // A free slot for a new association: the last hole, else a new one at the end.
    int32_t PrendreSlot();
    static void Inserer(std::vector<int32_t>& AIndex, int32_t ANombre, int32_t APosition, int32_t ASlot);
};

// The value orders of the instances.
struct TOrdreCardinal {
    static int32_t Comparer(uint32_t A, uint32_t B) { return A < B ? -1 : A > B ? 1 : 0; }
    static uint32_t Defaut() { return 0; }
};
struct TOrdreInteger {
    static int32_t Comparer(int32_t A, int32_t B) { return A < B ? -1 : A > B ? 1 : 0; }
    static int32_t Defaut() { return 0; }
};
// Week sets have no order: every comparison answers "less", so no value is ever found.
struct TOrdreDomaine {
    static int32_t Comparer(const TypeDomaine&, const TypeDomaine&) { return -1; }
    static TypeDomaine Defaut() { return CDomaineVide; }
};
// By count, then element by element.
struct TOrdreListeCardinal {
    static int32_t Comparer(const TypeListeCardinal& A, const TypeListeCardinal& B);
    static TypeListeCardinal Defaut() { return {}; }
};

// Reals by number; texts by UTF-16 code unit, case counting (no locale).
struct TOrdreDouble {
    static int32_t Comparer(double A, double B) { return A < B ? -1 : A > B ? 1 : 0; }
    static double Defaut() { return 0.0; }
};
struct TOrdreString {
    static int32_t Comparer(const String& A, const String& B) {
        const int r = A.compare(B);
        return r < 0 ? -1 : r > 0 ? 1 : 0;
    }
    static String Defaut() { return {}; }
};

using TypeMappingCardinalCardinal = _TEMPLATE_MAPPING<uint32_t, TOrdreCardinal>;
using TypeMappingCardinalInteger = _TEMPLATE_MAPPING<int32_t, TOrdreInteger>;
using TypeMappingCardinalDomaine = _TEMPLATE_MAPPING<TypeDomaine, TOrdreDomaine>;
using MappingCardinalDouble = _TEMPLATE_MAPPING<double, TOrdreDouble>;
using MappingCardinalString = _TEMPLATE_MAPPING<String, TOrdreString>;

// The lists of numbers of each key.
struct TypeMappingCardinalListeCardinal : _TEMPLATE_MAPPING<TypeListeCardinal, TOrdreListeCardinal> {
    // Appends AElement to the key's list (a new key gets a one-element list).
    void AddTo(uint32_t ACle, uint32_t AElement);
    // Removes every AElement from the key's list.
    void RemoveOf(uint32_t ACle, uint32_t AElement);
    // The key's numbers; empty when absent.
    std::vector<uint32_t> GetItems(uint32_t ACle) const;
    bool Contains(uint32_t ACle, uint32_t AElement) const;
};

extern template struct _TEMPLATE_MAPPING<uint32_t, TOrdreCardinal>;
extern template struct _TEMPLATE_MAPPING<int32_t, TOrdreInteger>;
extern template struct _TEMPLATE_MAPPING<TypeDomaine, TOrdreDomaine>;
extern template struct _TEMPLATE_MAPPING<TypeListeCardinal, TOrdreListeCardinal>;
extern template struct _TEMPLATE_MAPPING<double, TOrdreDouble>;
extern template struct _TEMPLATE_MAPPING<String, TOrdreString>;
