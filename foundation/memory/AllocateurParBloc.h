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

#include "foundation/rtl/Object.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Header placed in front of a block's elements.
struct TypeBlocMemoire {
    void* Adresse;   // first element
    int32_t NbElems; // elements in the block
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

private:
    void NouveauBloc();
    // The element count of a reserve block for this element size; 0 when none fits.
    int32_t NbElemsBlocReserve() const;
    void EcrireProprietaire(void* AElement, TAllocateurParBloc* AProprietaire) const;
};
