#pragma once
// Week domains: the set of school weeks 1 to 52 for which a timetable fact holds (a course
// runs, a pupil belongs to a group, a room is closed). Week 1 starts on the first date of the
// school year (see MethodesCalendrier.h).
//
// Layout of TypeDomaine, 8 bytes, which the binary formatter writes as one 64-bit integer:
//
//     byte  0        1               6        7
//          [w0..w7 ][w8..w15] ... [w48..w55][FEmpty = 0]
//     seen as a little-endian uint64_t, week w is bit w; bit 0 and bits 53-63 are never set
//     by the operations below, and every comparison and set operation ignores them.
//
// Domains filter almost every timetable query, so the record's operations are inline bit
// operations on that 64-bit value.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "week domains read their bytes as a little-endian word");

using TypeIntervalleDomaineHebdomadaire = uint8_t; // 1..52
using TypeDomaineHebdomadaire = TSet<TypeIntervalleDomaineHebdomadaire, 1, 52>;
// Month ranks of the school year (1 = the month of the first date ... 13 = that month a year later).
using TypeIntervalleDomaineMensuel = uint8_t; // 1..13
using TypeDomaineMensuel = TSet<TypeIntervalleDomaineMensuel, 1, 13>;
using TypeIntervalleDomaineJours = uint8_t; // 1..31
using TypeDomaineJours = TSet<TypeIntervalleDomaineJours, 1, 31>;

// Bits 1 to 52: the weeks a domain may hold.
inline constexpr uint64_t MasqueBitsDomaine = 0x001F'FFFF'FFFF'FFFEull;

struct TypeDomaine {
    TypeDomaineHebdomadaire FSemaines;
    uint8_t FEmpty = 0;

    constexpr TypeDomaine() = default;
    constexpr TypeDomaine(const TypeDomaineHebdomadaire& ASemaines) : FSemaines(ASemaines) {}
    constexpr operator TypeDomaineHebdomadaire() const { return FSemaines; }

    // The 8 bytes as one little-endian word, unmasked, and back. Outside constant evaluation
    // they go through memcpy: GCC keeps the temporaries of bit_cast alive in memory, which
    // stops loops over many domains from being vectorised.
    constexpr uint64_t Bits() const {
        if (std::is_constant_evaluated()) return std::bit_cast<uint64_t>(*this);
        uint64_t v;
        std::memcpy(&v, this, 8);
        return v;
    }
    static constexpr TypeDomaine DepuisBits(uint64_t ABits) {
        if (std::is_constant_evaluated()) return std::bit_cast<TypeDomaine>(ABits);
        TypeDomaine d;
        std::memcpy(static_cast<void*>(&d), &ABits, 8); // trivially copyable, asserted below
        return d;
    }
    // Bits ADebut..AFin (at most 63), none when AFin < ADebut.
    static constexpr uint64_t BitsIntervalle(uint32_t ADebut, uint32_t AFin) {
        if (AFin < ADebut || ADebut > 63) return 0;
        const uint64_t jusquA = AFin >= 63 ? ~0ull : (uint64_t(2) << AFin) - 1;
        return jusquA & (~0ull << ADebut);
    }

    constexpr void Vider() { *this = DepuisBits(0); }
    constexpr bool EstVide() const { return Bits() == 0; }
    // Weeks are 1-52; a number the word cannot hold is ignored.
    constexpr void AjouterSemaine(uint32_t ASemaine) {
        if (ASemaine < 64) *this = DepuisBits(Bits() | uint64_t(1) << ASemaine);
    }
    constexpr void EnleverSemaine(uint32_t ASemaine) {
        if (ASemaine < 64) *this = DepuisBits(Bits() & ~(uint64_t(1) << ASemaine));
    }
    constexpr void AjouterIntervalle(uint32_t ASemaineDebut, uint32_t ASemaineFin) {
        *this = DepuisBits((Bits() | BitsIntervalle(ASemaineDebut, ASemaineFin)) & MasqueBitsDomaine);
    }
    constexpr void AjouterDomaine(const TypeDomaine& ADomaine) {
        *this = DepuisBits((Bits() | ADomaine.Bits()) & MasqueBitsDomaine);
    }
    constexpr void EnleverDomaine(const TypeDomaine& ADomaine) {
        *this = DepuisBits(Bits() & ~ADomaine.Bits() & MasqueBitsDomaine);
    }
    constexpr bool Contient(uint32_t ASemaine) const { return ASemaine < 64 && (Bits() >> ASemaine & 1); }
    constexpr bool EstDisjoint(const TypeDomaine& ADomaine) const {
        return (Bits() & ADomaine.Bits() & MasqueBitsDomaine) == 0;
    }
    constexpr int32_t NombreSemaines() const { return std::popcount(Semaines()); }
    constexpr uint32_t PremiereSemaine() const {
        const uint64_t s = Semaines();
        return s ? uint32_t(std::countr_zero(s)) : 0;
    }
    constexpr uint32_t DerniereSemaine() const {
        const uint64_t s = Semaines();
        return s ? uint32_t(63 - std::countl_zero(s)) : 0;
    }
    std::vector<int32_t> ToDynArray() const;

    // "[1..5,8]": runs of consecutive weeks in ascending order; "[]" when empty.
    String ToString() const;
    // Reads the text form back. False on a malformed text; the weeks of the items read
    // before the fault stay in the domain.
    bool FromString(StringView AChaine);

    // Signed difference of the masked values: domains ordered by their highest differing week.
    static constexpr int64_t Comparer(const TypeDomaine& A, const TypeDomaine& B) {
        return int64_t(A.Semaines()) - int64_t(B.Semaines());
    }

    friend constexpr bool operator==(const TypeDomaine& A, const TypeDomaine& B) {
        return A.Semaines() == B.Semaines();
    }
    // Inclusion: A <= B when every week of A is in B.
    friend constexpr bool operator<=(const TypeDomaine& A, const TypeDomaine& B) {
        return (A.Bits() & ~B.Bits() & MasqueBitsDomaine) == 0;
    }
    friend constexpr bool operator>=(const TypeDomaine& A, const TypeDomaine& B) { return B <= A; }
    friend constexpr TypeDomaine operator+(const TypeDomaine& A, const TypeDomaine& B) {
        return DepuisBits((A.Bits() | B.Bits()) & MasqueBitsDomaine);
    }
    friend constexpr TypeDomaine operator-(const TypeDomaine& A, const TypeDomaine& B) {
        return DepuisBits(A.Bits() & ~B.Bits() & MasqueBitsDomaine);
    }
    friend constexpr TypeDomaine operator*(const TypeDomaine& A, const TypeDomaine& B) {
        return DepuisBits(A.Bits() & B.Bits() & MasqueBitsDomaine);
    }

    // The weeks 1-52 of the domain, masked.
    constexpr uint64_t Semaines() const { return Bits() & MasqueBitsDomaine; }
};
static_assert(sizeof(TypeDomaine) == 8 && std::is_trivially_copyable_v<TypeDomaine>);
// Records that hold domains, and the handler registries, see the type by this information; its
// comparer, serialiser and text form are declared in DomaineSerialisation.h.
TLX_RECORD(TypeDomaine, FSemaines, FEmpty)

inline constexpr TypeDomaine CMasqueDomaine = TypeDomaine::DepuisBits(MasqueBitsDomaine);
inline constexpr TypeDomaine CDomainePlein = TypeDomaine::DepuisBits(MasqueBitsDomaine);
inline constexpr TypeDomaine CDomaineVide = TypeDomaine::DepuisBits(0);

// Element i holds week i + 1 (weeks are numbered from 1).
using TypeDatesParSemaine = std::array<TDateTime, 52>;
using TypeCardinalParSemaine = std::array<uint32_t, 52>;
using TDomaineDynArray = std::vector<TypeDomaine>;

// Field comparers over the addresses of two domains: -1, 0 or 1.
// By numeric value (the highest differing week decides); the type's default comparer.
int32_t ComparerDomaines(const void* A, const void* B);
// By the lowest week that only one of the two holds: -1 when it is in A.
int32_t ComparerDomainesCompat(const void* A, const void* B);

int32_t CompterSemainesDomaine(const TypeDomaine& ADomaine);
uint32_t PremiereSemaineDomaine(const TypeDomaine& ADomaine);
uint32_t DerniereSemaineDomaine(const TypeDomaine& ADomaine);
// The first continuous run of the domain, ADebut..AFin (0, 0 when empty); AEstDomaineEntier
// tells whether that run is the whole domain.
void BornesDomaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin);
void BornesDomaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin, bool& AEstDomaineEntier);
// The domain split into its continuous runs, in ascending order.
TDomaineDynArray IntervallesDomaine(const TypeDomaine& ADomaine);
// Month ranks 1-13 whose weeks all belong to the domain (months without weeks skipped).
TypeDomaineMensuel MoisDuDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate);
// The weeks of the month ranks of the set.
TypeDomaine SemainesDesMois(const TypeDomaineMensuel& AMois, TDateTime APremiereDate);
// Lowest and highest month rank of the set, 0 if none.
uint32_t PremierMois(const TypeDomaineMensuel& AMois);
uint32_t DernierMois(const TypeDomaineMensuel& AMois);
