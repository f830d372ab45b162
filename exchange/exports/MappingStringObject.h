#pragma once
// A sorted mapping from strings to objects (not owned), used as a name cache. A value:
// copies share their arrays until one of them is changed.
//
// Keys are in ordinal order (UTF-16 code units, case-sensitive). Entries live in slots;
// a deleted entry's slot is reused by the next addition, most recently freed first. The
// reverse index by value is kept only with AvecLookupInverse (values in pointer order).

#include "foundation/rtl/Object.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <memory>
#include <vector>

struct TAssocStringObject {
    String Cle;
    TObject* Valeur = nullptr;
};

struct TTableauxMappingStringObject {
    std::vector<TAssocStringObject> Assocs;
    std::vector<int32_t> Trous;
    std::vector<int32_t> IndexParCle;
    std::vector<int32_t> IndexParValeur;
};

// Steps over the entries of a mapping in key or value order, forward or reversed:
//     for (auto it = m.Keys(false, false); it.MoveNext();) use(it.Current());
class TIterateurMapping {
public:
    TIterateurMapping(std::shared_ptr<const TTableauxMappingStringObject> ATableaux, bool AParValeur,
                      int32_t ALimite, bool AReverse);
    bool MoveNext();
    TIterateurMapping& GetEnumerator() { return *this; }

protected:
    const TAssocStringObject& Assoc() const;

private:
    std::shared_ptr<const TTableauxMappingStringObject> FTableaux;
    bool FParValeur;
    int32_t FPosition;
    int32_t FLimite;
    bool FReverse;
};

class TIterateurMappingClef : public TIterateurMapping {
public:
    using TIterateurMapping::TIterateurMapping;
    const String& Current() const { return Assoc().Cle; }
};

class TITerateurMappingValeur : public TIterateurMapping {
public:
    using TIterateurMapping::TIterateurMapping;
    TObject* Current() const { return Assoc().Valeur; }
};

struct MappingStringObject {
    MappingStringObject();

    void Init(bool AAvecLookupInverse);
    void Clear();
    void SetValue(const String& ACle, TObject* AValeur);
    TObject* GetValue(const String& ACle) const;
    bool TryGetValue(const String& ACle, TObject*& AValeur) const;
    void DelKey(const String& ACle);
    bool HasKey(const String& ACle) const;
    bool HasValue(TObject* AValeur) const;
    bool HasValue(TObject* AValeur, String& ACle) const;
    // Position in key order, -1 when absent.
    int32_t IndexOf(const String& ACle) const;
    const String& KeyOfIndex(int32_t AIndice, bool AParValeur) const;
    TObject* ValueOfIndex(int32_t AIndice, bool AParValeur) const;
    int32_t Count() const { return NbAssocsIndexees; }
    TIterateurMappingClef Keys(bool ATriParValeur, bool AReverse) const;
    TITerateurMappingValeur Values(bool ATriParValeur, bool AReverse) const;
    void Assign(const MappingStringObject& ASource) { *this = ASource; }

    // The slot of an entry: in use, free ones included.
    int32_t NbAssocs = 0;
    int32_t NbAssocsIndexees = 0;
    bool AvecLookupInverse = false;

    // For tests: the slot holding ACle, -1 when absent.
    int32_t SlotDe(const String& ACle) const;

private:
    // Binary search: true with the key's position, or false with where it would go.
    bool ChercherCle(const String& ACle, int32_t& APosition) const;
    bool ChercherValeur(TObject* AValeur, int32_t& APosition) const;
    TTableauxMappingStringObject& Modifiables();
    const std::vector<int32_t>& Index(bool AParValeur) const;

    std::shared_ptr<TTableauxMappingStringObject> FTableaux;
};
