#pragma once
// A text field of a record held in four bytes: zero when empty, otherwise the number of one block
// with the length and the code units, one byte each when every unit is below 0x100 (Latin-1), two
// otherwise. The header takes one byte up to 63 units, four beyond (TexteCompact.cpp).
//
//     block: | header: length, wide (1 or 4 bytes) | units (length bytes, or 2 x length) |
//
// Tables keep a row per article: a String field costs 32 bytes even when empty, a pointer 8, and
// its text another block of at least twice its length. The record types of large tables hold
// their texts in this form; readers and writers convert to and from String at the field. Blocks of
// up to 256 bytes are cut at their exact size from slabs of a pool shared by all threads, which
// keeps them for reuse by texts of the same size; a block's number is its slab's and its place in
// it. A longer text's block comes from the general allocator, its address kept in a small block of
// the pool. The pool's slabs hold 4 GiB at most: a text past that raises std::bad_alloc.
//
// Its type information has a kind of its own (tkTexteCompact, after the run-time library's
// kinds, tested before the switches over those): the formatters, the field comparers and
// serialisers and the parameter serialisers treat it as a String, so a record writes the same
// bytes whichever form its texts have.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>
#include <utility>

class TTexteCompact {
public:
    TTexteCompact() noexcept = default;
    TTexteCompact(StringView ATexte) { Affecter(ATexte); }
    TTexteCompact(const String& ATexte) : TTexteCompact(StringView(ATexte)) {}
    TTexteCompact(const char16_t* ATexte) : TTexteCompact(StringView(ATexte)) {}
    TTexteCompact(const TTexteCompact& ASource);
    TTexteCompact(TTexteCompact&& ASource) noexcept : FBloc(std::exchange(ASource.FBloc, 0u)) {}
    ~TTexteCompact() { Liberer(); }

    TTexteCompact& operator=(const TTexteCompact& ASource);
    TTexteCompact& operator=(TTexteCompact&& ASource) noexcept {
        if (this != &ASource) {
            Liberer();
            FBloc = std::exchange(ASource.FBloc, 0u);
        }
        return *this;
    }
    TTexteCompact& operator=(StringView ATexte) {
        Affecter(ATexte);
        return *this;
    }
    TTexteCompact& operator=(const String& ATexte) { return *this = StringView(ATexte); }
    TTexteCompact& operator=(const char16_t* ATexte) { return *this = StringView(ATexte); }
    // The text of ACount Latin-1 units, one byte each (ASCII is the same): what a text read
    // from bytes becomes without passing through String. Same block as the UTF-16 form.
    void AffecterLatin1(const unsigned char* AUnites, size_t ACount);

    String Texte() const;
    operator String() const { return Texte(); }
    // The text into AResultat (its buffer reused).
    void CopierDans(String& AResultat) const;
    // When the text is narrow (every unit below 0x100, or empty): true, with its units, one
    // byte each, in AUnites and ACount. False for a wide text, which String alone holds.
    bool UnitesLatin1(const unsigned char*& AUnites, size_t& ACount) const;

    bool empty() const { return FBloc == 0; }
    // In UTF-16 code units, as String counts.
    size_t size() const { return FBloc ? Entete() >> 1 : 0; }
    void clear() { Liberer(); }

    // Of the units: equal texts, equal hashes.
    size_t Hachage() const;

    bool operator==(const TTexteCompact& AAutre) const;
    bool operator==(StringView ATexte) const;
    bool operator==(const String& ATexte) const { return *this == StringView(ATexte); }
    bool operator==(const char16_t* ATexte) const { return *this == StringView(ATexte); }

private:
    // length << 1 | wide, read from the block's header.
    uint32_t Entete() const;
    // The block's header and units (a longer text's own block); only when not empty.
    const unsigned char* Octets() const;
    void Affecter(StringView ATexte);
    // A block of ATaille bytes: the one held when it has that size (a record buffer reused
    // row after row keeps its blocks), else a new one; where its header and units go.
    unsigned char* Preparer(size_t ATaille);
    // Inline for the empty text (most texts of a row): no call.
    void Liberer() noexcept {
        if (FBloc) LibererBloc();
    }
    void LibererBloc() noexcept;

    // The block's number in the pool, 0 for the empty text.
    uint32_t FBloc = 0;
};
static_assert(sizeof(TTexteCompact) == sizeof(uint32_t));

// The pool's next ANombre slabs made now, on the calling thread, from its heap: a thread that hands
// rows to be read on another keeps a few ahead, so that the texts the reading thread makes take
// memory that the process's main heap has ready (its pages faulted in ahead of the read) rather
// than growing a heap of the reading thread's own, a page fault at a time. Slabs are cut in turn
// whichever thread made them; the ones made ahead and never cut go back with the second call.
inline constexpr size_t TailleTrancheTextesCompacts = 64 * 1024; // bytes of a slab
void PrevoirTranchesTextesCompacts(uint32_t ANombre);
void LibererTranchesTextesCompactsPrevues();

inline constexpr TTypeKind tkTexteCompact = TTypeKind(tkProcedure + 1);
TLX_TYPEINFO(TTexteCompact, TTypeInfo{tkTexteCompact, u"string", sizeof(TTexteCompact)})
