#pragma once
// What the engine takes from the record field descriptors and field comparers: a field by
// name (its place and type), and comparers compiled from field names or fields. The
// descriptors themselves live in the foundation; a provider connects them here, so that the
// engine's indexes, idents, filters and referencings depend on these few operations only.

#include "data/xi/IndexXi.h"

#include <memory>
#include <span>
#include <vector>

// A record field as the engine uses it.
struct TChampXi {
    String Nom;                        // full name ("Infos.Date", "Etat[gA]")
    int32_t Position = -1;             // from the start of the record
    const TTypeInfo* Type = nullptr;   // null when the field's type has no type information
    const void* Descripteur = nullptr; // the descriptor it stands for: its identity

    bool operator==(const TChampXi& AAutre) const { return Descripteur == AAutre.Descripteur; }
    explicit operator bool() const { return Descripteur != nullptr; }
};

// The one plain field (integer, cardinal, enumeration, date) of a comparer that an index
// compares by value, without calling the comparer: ascending, or descending with Inverse.
enum TypeCleDirecte : uint8_t { cleAucune, cleU8, cleU16, cleI32, cleU32, cleI64, cleF64 };
struct TCleDirecte {
    TypeCleDirecte Genre = cleAucune;
    bool Inverse = false;
    int32_t Position = 0;
};

// A compiled field comparer: compare(Objet, A, B, N) over the N leading key fields.
struct TComparateurXi {
    std::unique_ptr<TObject> Objet; // owned by the index built on it
    TFonctionComparaisonXi Fonction = nullptr;
    std::vector<TChampXi> Champs;
    String Texte; // "[Nom, !DateFin]"
    TCleDirecte Directe; // the same order, when the comparer has one plain key
};

class TFournisseurChampsXi {
public:
    virtual ~TFournisseurChampsXi() = default;
    // The field of a name, ignoring case; an empty field when none.
    virtual TChampXi Champ(const TTypeInfo* ARecord, StringView ANom) = 0;
    // The fields a name designates: "Tab[*]" gives every element of an array indexed by an
    // enumeration (empty when the array is unknown); any other name gives one entry.
    virtual std::vector<TChampXi> Champs(const TTypeInfo* ARecord, StringView ANom) = 0;
    // From names ("!" first: descending); raises when a field is unknown or cannot compare.
    virtual TComparateurXi ComparateurNoms(const TTypeInfo* ARecord, std::span<const String> ANoms) = 0;
    virtual TComparateurXi ComparateurChamps(const TTypeInfo* ARecord, std::span<const TChampXi> AChamps) = 0;
};

// The provider over the foundation's field descriptors and comparers.
TFournisseurChampsXi& FournisseurChampsFondation();
// The provider in use: the one installed (not owned), else the foundation's.
void DefinirFournisseurChampsXi(TFournisseurChampsXi* AFournisseur);
TFournisseurChampsXi& FournisseurChampsXi();
