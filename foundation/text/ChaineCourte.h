#pragma once
// Short strings: texts of at most N characters held in a fixed number of bytes, so that wire
// headers, host records and stored records can carry them as raw memory.
//
//     TypeChaineCourteN (N UTF-16 code units), 2 + 2N bytes, little-endian:
//       offset 0  FLongueur    uint16  characters in use, 0..N
//       offset 2  FCaracteres  N x u16 the characters; those past FLongueur are zero
//     TypeChaineCourteNAnsi (N bytes of the ANSI code page, Windows-1252), 1 + N bytes:
//       offset 0  FLongueur    uint8   characters in use, 0..N
//       offset 1  FCaracteres  N bytes the characters; those past FLongueur are zero
//
// Every assignment cuts the text to N characters without a report and zero-fills the rest,
// so two records holding one text are byte-for-byte equal. Reading the text back checks the
// length word: a record copied from outside (a wire message, a damaged store) whose length
// exceeds N raises instead of reading past the record. Such a record must pass
// LongueurValide() before any other use.
//
//     TypeChaineCourte10 nom = u"Établissement du centre";   // "Établissem"
//     String texte = nom;                                     // raises when FLongueur > 10
//
// The comparer, serialiser and text form that the registries find for every member are
// declared in ChaineCourteDecl.h.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The routines every member shares.
//
// The text of the first ALongueur characters; raises Exception ("Une chaîne courte de taille
// %0:d ne peut être traitée en tant que TypeChaineCourte%1:d") when ALongueur > ACapacite.
String TexteChaineCourte(const char16_t* ACaracteres, size_t ALongueur, size_t ACapacite);
// Stores ATexte cut to ACapacite characters and zero-fills the rest; the length stored.
size_t AffecterChaineCourte(char16_t* ACaracteres, size_t ACapacite, StringView ATexte);
// The ANSI members: the text converted from the ANSI code page; raises ("Une chaîne courte
// ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi").
String TexteChaineCourteAnsi(const char* ACaracteres, size_t ALongueur, size_t ACapacite);
// Stores the bytes cut to ACapacite and zero-fills the rest; the length stored.
size_t AffecterChaineCourteAnsi(char* ACaracteres, size_t ACapacite, std::string_view AOctets);
// The text converted to the ANSI code page (characters it lacks become "?").
std::string ChaineEnAnsi(StringView ATexte);
// A length-prefixed single-byte string (one length byte, then the bytes of the ANSI code
// page) as text.
String ChaineFixeAnsiEnChaine(const uint8_t* AChaineFixe);
// The message of a length word above the capacity, as EnChaine raises it.
String MessageLongueurChaineCourte(size_t ALongueur, size_t ACapacite, bool AAnsi);

// What a member of the family is, found from its type information: the record serialiser of
// stored layouts writes a member as its raw 2 + 2N (ANSI: 1 + N) bytes and checks the length
// word it reads back.
struct TypeInfosChaineCourte {
    size_t Capacite;
    bool Ansi;
};
// Nil for a type that is not a member.
const TypeInfosChaineCourte* InfosChaineCourte(const TTypeInfo* AType);

template <uint16_t N>
struct TypeChaineCourte {
    static_assert(N > 0);
    static constexpr size_t Capacite = N;

    uint16_t FLongueur = 0;
    char16_t FCaracteres[N] = {};

    TypeChaineCourte() = default;
    TypeChaineCourte(StringView ATexte) { FLongueur = uint16_t(AffecterChaineCourte(FCaracteres, N, ATexte)); }
    TypeChaineCourte(const String& ATexte) : TypeChaineCourte(StringView(ATexte)) {}
    TypeChaineCourte(const char16_t* ATexte) : TypeChaineCourte(StringView(ATexte)) {}

    static TypeChaineCourte DepuisChaine(StringView ATexte) { return TypeChaineCourte(ATexte); }
    static TypeChaineCourte DepuisChaineFixeAnsi(const uint8_t* AChaineFixe) {
        return TypeChaineCourte(ChaineFixeAnsiEnChaine(AChaineFixe));
    }

    bool LongueurValide() const { return FLongueur <= N; }
    // Raises when the length word exceeds N.
    String EnChaine() const { return TexteChaineCourte(FCaracteres, FLongueur, N); }
    operator String() const { return EnChaine(); }
    // Never raises: a length word above N reads N characters.
    StringView Vue() const { return StringView(FCaracteres, FLongueur <= N ? FLongueur : N); }

    // Records compare byte for byte; a record and a text compare as texts, exactly.
    friend bool operator==(const TypeChaineCourte& A, const TypeChaineCourte& B) {
        return std::memcmp(&A, &B, sizeof(TypeChaineCourte)) == 0;
    }
    friend bool operator==(const TypeChaineCourte& A, StringView B) { return A.EnChaine() == B; }
    friend bool operator==(const TypeChaineCourte& A, const String& B) { return A.EnChaine() == B; }
    friend bool operator==(const TypeChaineCourte& A, const char16_t* B) { return A.EnChaine() == B; }
    friend String operator+(const TypeChaineCourte& A, StringView B) { return A.EnChaine().append(B); }
    friend String operator+(StringView A, const TypeChaineCourte& B) { return String(A).append(B.EnChaine()); }
};

template <uint8_t N>
struct TypeChaineCourteAnsi {
    static_assert(N > 0);
    static constexpr size_t Capacite = N;

    uint8_t FLongueur = 0;
    char FCaracteres[N] = {};

    TypeChaineCourteAnsi() = default;
    // The text converted to the ANSI code page, then cut to N bytes.
    TypeChaineCourteAnsi(StringView ATexte) : TypeChaineCourteAnsi(DepuisChaineAnsi(ChaineEnAnsi(ATexte))) {}
    TypeChaineCourteAnsi(const String& ATexte) : TypeChaineCourteAnsi(StringView(ATexte)) {}
    TypeChaineCourteAnsi(const char16_t* ATexte) : TypeChaineCourteAnsi(StringView(ATexte)) {}

    static TypeChaineCourteAnsi DepuisChaine(StringView ATexte) { return TypeChaineCourteAnsi(ATexte); }
    // Single-byte text of the ANSI code page, kept as it is.
    static TypeChaineCourteAnsi DepuisChaineAnsi(std::string_view AOctets) {
        TypeChaineCourteAnsi r;
        r.FLongueur = uint8_t(AffecterChaineCourteAnsi(r.FCaracteres, N, AOctets));
        return r;
    }
    static TypeChaineCourteAnsi DepuisChaineFixeAnsi(const uint8_t* AChaineFixe) {
        return DepuisChaineAnsi(
            std::string_view(reinterpret_cast<const char*>(AChaineFixe) + 1, size_t(AChaineFixe[0])));
    }

    bool LongueurValide() const { return FLongueur <= N; }
    String EnChaine() const { return TexteChaineCourteAnsi(FCaracteres, FLongueur, N); }
    operator String() const { return EnChaine(); }
    // The bytes in use; never raises (a length above N reads N bytes).
    std::string_view VueAnsi() const { return std::string_view(FCaracteres, FLongueur <= N ? FLongueur : N); }
    // Raises as EnChaine when the length exceeds N.
    std::string EnChaineAnsi() const {
        if (!LongueurValide()) (void)EnChaine(); // raises the capacity error
        return std::string(VueAnsi());
    }
    operator TypeChaineCourte<N>() const { return TypeChaineCourte<N>(EnChaine()); }

    friend bool operator==(const TypeChaineCourteAnsi& A, const TypeChaineCourteAnsi& B) {
        return std::memcmp(&A, &B, sizeof(TypeChaineCourteAnsi)) == 0;
    }
    friend bool operator==(const TypeChaineCourteAnsi& A, StringView B) { return A.EnChaine() == B; }
    friend bool operator==(const TypeChaineCourteAnsi& A, const String& B) { return A.EnChaine() == B; }
    friend bool operator==(const TypeChaineCourteAnsi& A, const char16_t* B) { return A.EnChaine() == B; }
    friend String operator+(const TypeChaineCourteAnsi& A, StringView B) { return A.EnChaine().append(B); }
    friend String operator+(StringView A, const TypeChaineCourteAnsi& B) {
        return String(A).append(B.EnChaine());
    }
};

// One member: its character array type, its name and its type information.
#define TLX_CHAINE_COURTE(N)                                                                                  \
    using TypeCaracteresChaineCourte##N = char16_t[N];                                                        \
    using TypeChaineCourte##N = TypeChaineCourte<N>;                                                          \
    static_assert(sizeof(TypeChaineCourte##N) == 2 + 2 * (N));                                                \
    TLX_RECORD(TypeChaineCourte##N, FLongueur, FCaracteres)
#define TLX_CHAINE_COURTE_ANSI(N)                                                                             \
    using TypeCaracteresChaineCourte##N##Ansi = char[N];                                                      \
    using TypeChaineCourte##N##Ansi = TypeChaineCourteAnsi<N>;                                                \
    static_assert(sizeof(TypeChaineCourte##N##Ansi) == 1 + (N));                                              \
    TLX_RECORD(TypeChaineCourte##N##Ansi, FLongueur, FCaracteres)

// The members of the family; ChaineCourteDecl.cpp lists them again for their companions.
#define TLX_CHAINES_COURTES(M)                                                                                \
    M(1) M(2) M(3) M(4) M(5) M(6) M(8) M(10) M(11) M(12) M(13) M(15) M(16) M(20) M(25) M(28) M(30) M(31)    \
    M(32) M(40) M(45) M(46) M(48) M(50) M(60) M(65) M(80) M(100) M(127) M(128) M(150) M(160) M(200) M(254)  \
    M(255)
#define TLX_CHAINES_COURTES_ANSI(M) M(3) M(10) M(31) M(40) M(50) M(255)

TLX_CHAINES_COURTES(TLX_CHAINE_COURTE)
TLX_CHAINES_COURTES_ANSI(TLX_CHAINE_COURTE_ANSI)
