#pragma once
// A block allocator of fixed-size elements: one heap allocation per block instead of one
// per element, for the engines' many small short-lived objects.
//
// Blocks grow: each new block holds n + n div 2 + 1 elements, n being the previous block's
// count, up to as many as a block of 256 KiB holds (TailleBlocReserve, header included).
// Blocks of that size go back, when freed, to a reserve of the process (up to 256 MiB) and
// are taken from it before the heap: the tables that a process builds and drops in turn
// reuse memory already mapped instead of faulting fresh pages in. Released elements are handed out again, most recently released first, before any
// never-used one; nothing is cleared. Element sizes are rounded up to a multiple of the
// pointer size, so that a released element can hold the link to the next one in its first
// bytes and every element is aligned for pointers and 8-byte values.
//
//     block (one heap allocation)
//     +------------------+-----------+-----------+-----+-----------+
//     | TypeBlocMemoire  | element 0 | element 1 | ... | element n |
//     +------------------+-----------+-----------+-----+-----------+
//       BlocPrecedent -> the previous block's header (null for the first)
//
//     element with an owner slot (FOffsetOwner > 0)
//     +------------------------------+------------------------------+
//     | FOffsetOwner bytes of data   | owner: the allocator, or null |
//     +------------------------------+------------------------------+
//     a set slot marks a live element; Liberer clears it.
//
// Numbered blocks (NumeroterBlocs): each block gets a number from 1, and an element a place of
// four bytes, its block's number and its offset in the block in 8-byte units, from which the
// owner's table of block addresses gives the element back with one load and one add:
//
//     place: | block number (17 bits) | offset from the block's start / 8 (15 bits) |
//
// Place 0 is no element (the table's first entry is 0). A block then holds at most what starts
// within 256 KiB of its start, so that every offset fits; past the last number a new block is
// refused with std::bad_alloc, nothing changed.

#include "foundation/rtl/Object.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Header placed in front of a block's elements.
struct TypeBlocMemoire {
    void* Adresse;   // first element
    int32_t NbElems; // elements in the block
    uint32_t Numero; // numbered blocks: from 1; else 0
    TypeBlocMemoire* BlocPrecedent;
};

class TAllocateurParBloc : public TObject {
    TLX_CLASS(TAllocateurParBloc, TObject)
public:
    // No block is allocated until the first Allouer. Counts below 1 are taken as 1.
    TAllocateurParBloc(int32_t ATailleBloc, int32_t ANbElementsPremierBloc);
    ~TAllocateurParBloc() override;
    TAllocateurParBloc(const TAllocateurParBloc&) = delete;
    TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;

    // Enlarges every element by N bytes; answers the offset where the added bytes start (the
    // former element size). Only before the first block: raises EInvalidOperation after.
    int32_t AgrandirElement(int32_t N);
    // An element, its memory as it was left. Inline: every article, backup and undo record
    // of the engines comes from here.
    void* Allouer() {
        void* element;
        if (FAddrRecyclage) {
            element = FAddrRecyclage;
            std::memcpy(&FAddrRecyclage, element, sizeof(void*));
        } else {
            if (FNbElemsAvantNouvelleAlloc == 0) NouveauBloc();
            element = FAddrElementLibre;
            FAddrElementLibre = static_cast<char*>(element) + FTailleBloc;
            --FNbElemsAvantNouvelleAlloc;
        }
        ++FNbElemsAlloues;
        if (FOffsetOwner) EcrireProprietaire(element, this);
        return element;
    }
    // Numbered blocks, from before the first block: AAdresses (kept by the owner, who reads
    // elements through it, see AdressePlace) receives each block's address at its number; up to
    // AMaxBlocs blocks (at most MaxBlocsNumerotes). Elements are at least 16 bytes.
    void NumeroterBlocs(std::vector<uintptr_t>* AAdresses, uint32_t AMaxBlocs = MaxBlocsNumerotes);
    // Numbered blocks: an element with its place. A given-back element is given out again with
    // the place it had, which LibererPlace keeps in it (after the free list's link).
    void* AllouerPlace(uint32_t& APlace) {
        if (FAddrRecyclage) {
            void* element = Allouer();
            std::memcpy(&APlace, static_cast<char*>(element) + sizeof(void*), sizeof APlace);
            return element;
        }
        if (FNbElemsAvantNouvelleAlloc == 0) NouveauBloc();
        const TypeBlocMemoire* bloc = FBlocRepris ? FBlocRepris : FDernierBloc;
        void* element = Allouer();
        APlace = bloc->Numero << BitsPlaceDansBloc |
                 uint32_t(size_t(static_cast<char*>(element) - reinterpret_cast<const char*>(bloc)) >> 3);
        return element;
    }
    void LibererPlace(void* AElement, uint32_t APlace) {
        Liberer(AElement);
        std::memcpy(static_cast<char*>(AElement) + sizeof(void*), &APlace, sizeof APlace);
    }
    static constexpr uint32_t BitsPlaceDansBloc = 15;
    static constexpr uint32_t MaxBlocsNumerotes = (uint32_t(1) << (32 - BitsPlaceDansBloc)) - 1;
    // The element of a place, from the table of block addresses; null for place 0.
    static void* AdressePlace(const uintptr_t* AAdresses, uint32_t APlace) {
        return reinterpret_cast<void*>(AAdresses[APlace >> BitsPlaceDansBloc] +
                                       (uintptr_t(APlace & ((uint32_t(1) << BitsPlaceDansBloc) - 1)) << 3));
    }

    // Gives an element back (null: nothing).
    void Liberer(void* AElement) {
        if (!AElement) return;
        if (FOffsetOwner) EcrireProprietaire(AElement, nullptr);
        std::memcpy(AElement, &FAddrRecyclage, sizeof(void*));
        FAddrRecyclage = AElement;
        --FNbElemsAlloues;
    }
    // Frees every block; the next block is the size of the first again. NbElemsAlloues is
    // left as it was.
    virtual void Clear();
    // When no element is live: the released elements are forgotten and the blocks handed out
    // again from their first element, newest block first, before any new block. Released
    // elements are otherwise handed out by following the link each holds, a load from memory
    // that may have left the cache long ago, on the path of every allocation. Nothing while
    // an element is live.
    void Recommencer();

    // The size of the blocks that the reserve keeps.
    static constexpr size_t TailleBlocReserve = size_t(256) * 1024;
    // The bytes of freed blocks kept for reuse, for every allocator of the process.
    static size_t OctetsEnReserve();

    int32_t TailleBloc() const { return FTailleBloc; }
    int32_t NbElemsAlloues() const { return FNbElemsAlloues; }

protected:
    // The allocator recorded in an element's owner slot; only when FOffsetOwner > 0.
    TAllocateurParBloc* Proprietaire(const void* AElement) const;

    int32_t FTailleBloc;
    int32_t FNbElementsProchaineAlloc;
    int32_t FNbElemsAvantNouvelleAlloc = 0;
    TypeBlocMemoire* FDernierBloc = nullptr;
    void* FAddrElementLibre = nullptr;
    void* FAddrRecyclage = nullptr;
    int32_t FNbElemsAlloues = 0;
    int32_t FOffsetOwner = 0; // 0: elements carry no owner slot
    TypeBlocMemoire* FBlocRepris = nullptr; // the block handed out again since Recommencer
    std::vector<uintptr_t>* FAdressesBlocs = nullptr; // numbered blocks: by number, [0] = 0
    uint32_t FMaxBlocs = 0;

private:
    void NouveauBloc();
    // The element count of a reserve block for this element size; 0 when none fits.
    int32_t NbElemsBlocReserve() const;
    void EcrireProprietaire(void* AElement, TAllocateurParBloc* AProprietaire) const;
};
