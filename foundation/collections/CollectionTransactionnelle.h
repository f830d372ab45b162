#pragma once
// Collections that can be rolled back: while a transaction level is open, every change is
// written to an undo journal (TJournalRollback); the level is later committed (its records
// merge into the enclosing level) or rolled back (the collection returns to the state it had
// when the level opened). Levels nest to any depth. Outside any level there is no journal,
// and a change costs one test of a null pointer. The journal of an outermost level comes from
// a reserve of the thread and goes back to it emptied, its blocks kept, when the level ends.
//
// The machinery (storage, journalling, levels, rollback) is untyped and compiled once, in
// TCollection_Transactionnelle_Base; the template TCollection_Transactionnelle<T> only types
// the elements. Elements are trivially copyable values of at most 8 bytes (32-bit numbers,
// pointers), copied and compared as raw bytes.
//
// Storage: one malloc'd block of FCapacity elements; the FCount in use start FDebut elements
// into it (FItems points at the first one). An insertion or a deletion moves the shorter side:
// the elements before the position use the room at the front of the block, so that taking
// the first element (and its undo, putting it back) costs no move of the others.
//
//     block: [ FDebut free | FCount in use | free to FCapacity ]
//                          ^ FItems
//
// A Clear inside a level hands the block itself to the journal (one record whatever the
// size) and leaves the collection without storage.

#include "foundation/collections/JournalRollback.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

class TCollection_Transactionnelle_Base : public TObject {
    TLX_CLASS(TCollection_Transactionnelle_Base, TObject)
public:
    ~TCollection_Transactionnelle_Base() override;
    TCollection_Transactionnelle_Base(const TCollection_Transactionnelle_Base&) = delete;
    TCollection_Transactionnelle_Base& operator=(const TCollection_Transactionnelle_Base&) = delete;

    // Opens a level (creating the journal when there is none).
    void InitTrans();
    // Close the innermost level; closing the outermost gives the journal back. Without an
    // open level they raise EInvalidOperation.
    void Commit();
    void Rollback();

    // Inside a level the storage goes to the journal whole (count and capacity 0, no
    // storage); outside, only the count is reset and the storage kept.
    void Clear();
    // Storage of exactly ALength elements, from the start of the block; the count is cut to
    // it. Not journalled.
    void Grow(int32_t ALength);

    int32_t Count() const { return FCount; }
    int32_t Capacity() const { return FCapacity; }
    // The journal while a level is open, else null.
    const TJournalRollback* Journal() const { return FJournal.get(); }

    // Applies one undo record during a rollback (the journal is detached meanwhile, so
    // nothing is journalled).
    virtual void ExecuterOp(TypeGenreRollback AGenre, const TypeOpPosVal* APayload) = 0;

protected:
    explicit TCollection_Transactionnelle_Base(int32_t ATailleElement) : FTailleElement(ATailleElement) {}

    // The standard undo of opInsert, opDel, opMove and opSet, for ExecuterOp.
    void AppliquerOpStandard(TypeGenreRollback AGenre, const TypeOpPosVal* APayload);

    // Positions are not checked: callers pass positions within the collection.
    // Internal insert (journals opDel); the storage grows to 20, then count * 3/2 + 1, and
    // past 65,536 elements by a quarter. An insertion in the front half of a collection of
    // SeuilDevant elements or more with no room at the front first makes room there (by the
    // same growth), so that a series of front insertions costs no move each.
    void InsererBrut(int32_t APos, const void* AVal);
    // Delete (journals opInsert): copies the removed element to AVal, zeroes the freed slot
    // and the one past the elements.
    void SupprimerBrut(int32_t APos, void* AVal);
    // Internal move of the element at APos1 to APos2 (journals opMove).
    void DeplacerBrut(int32_t APos1, int32_t APos2);
    // Overwrite (journals opSet with the previous value).
    void StockerBrut(int32_t APos, const void* AVal);
    // Clear, then capacity for ANb elements (ANb + 20 when it grows); the count is left 0.
    void PreparerAffectation(int32_t ANb);
    // Clear, then the ANb values as the content; nothing else is journalled.
    void AffecterBrut(const void* AVals, int32_t ANb);
    bool EgalBrut(const void* AVals, size_t ANb) const;

    static constexpr int32_t SeuilDevant = 32;

    int32_t FCount = 0;
    int32_t FCapacity = 0;
    void* FItems = nullptr;
    int32_t FDebut = 0; // free elements at the front of the block, before FItems
    std::unique_ptr<TJournalRollback> FJournal;

private:
    char* Adresse(int32_t APos) const { return static_cast<char*>(FItems) + ptrdiff_t(APos) * FTailleElement; }
    char* Bloc() const { return Adresse(-FDebut); }
    // The block of ACapacite elements (at least FDebut + FCount), the front room kept.
    void Reallouer(int32_t ACapacite);
    // The elements back to the start of the block.
    void Ramener();
    // Room for ANb elements at the front, when there is none.
    void OuvrirDevant(int32_t ANb);
    void Journaliser(TypeGenreRollback AGenre, int32_t APos, const void* AVal);
    void AnnulerOp(TJournalRollback& AJournal, TypeOpRollback* AOp);

    const int32_t FTailleElement;
};

template <class T>
class TCollection_Transactionnelle : public TCollection_Transactionnelle_Base {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(uint64_t),
                  "elements are raw values of at most 8 bytes");

public:
    // Removes and answers the element; the following ones move down.
    T Delete(int32_t APos) {
        T v;
        SupprimerBrut(APos, &v);
        return v;
    }
    // Unchecked.
    T GetVal(int32_t N) const { return Elements()[N]; }
    std::vector<T> Items() const { return std::vector<T>(Elements(), Elements() + FCount); }
    bool IsEqual(std::span<const T> AVals) const { return EgalBrut(AVals.data(), AVals.size()); }
    bool IsEqual(std::initializer_list<T> AVals) const { return EgalBrut(AVals.begin(), AVals.size()); }

protected:
    TCollection_Transactionnelle() : TCollection_Transactionnelle_Base(int32_t(sizeof(T))) {}

    T* Elements() const { return static_cast<T*>(FItems); }
    void InsererInterne(int32_t APos, T AVal) {
        // An append with room behind the elements and no level open (every row of a table
        // being read, into its slots and its indexes) is one store, without the general
        // insertion's call and its tests; what it leaves is what InsererBrut would.
        if (APos == FCount && FDebut + FCount < FCapacity && !FJournal) {
            Elements()[FCount++] = AVal;
            return;
        }
        InsererBrut(APos, &AVal);
    }
    void DeplacerInterne(int32_t APos1, int32_t APos2) { DeplacerBrut(APos1, APos2); }
    void StockerInterne(int32_t APos, T AVal) { StockerBrut(APos, &AVal); }
};
