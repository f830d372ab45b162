#pragma once
// Logins and passwords, held only enciphered: the bytes of the system's stream cipher
// (Chiffrement.h) over the trimmed text, with the comparison mode that says how two values
// compare. Mode bits are those of the locale comparison: 0 exact, 1 ignoring case, 2 ignoring
// accents, 3 both. Two comparisons OR both values' modes, so a login of mode 1 meets any
// other login without regard to case.
//
// Enciphering the same text twice gives different bytes (a fresh prefix each time): equal
// bytes prove equality, different bytes prove nothing, and a comparison then deciphers both.
//
// Layout of a record (fields written in this order): FValeurChiffree, a dynamic array of
// bytes; FModeComparaison, an unsigned 32-bit mode. Text form (EnChaineHexa): the bytes in
// upper-case hexadecimal, then the four bytes of the mode, little-endian, the same way:
// mode 1 ends in "01000000".
//
// Older stored layouts, read only when converting: a login in 17 32-bit words (68 bytes), a
// password in 7 (28 bytes), each the older raw enciphered block of its text.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstddef>
#include <cstdint>

using TypeLoginChiffreV1 = uint32_t[17];
using TypeMotDePasseChiffreV1 = uint32_t[7];

// What both types share; T is the type itself, AModeDefaut the mode that DeChaine gives.
template <class T, uint32_t AModeDefaut>
struct TValeurChiffree {
    TBytes FValeurChiffree;
    uint32_t FModeComparaison = 0;

    // Trims the text (characters up to U+0020 at both ends), enciphers it and sets the
    // default mode: 1 for a login, 0 for a password.
    void DeChaine(StringView ATexte);
    // The clear text; raises Exception ("Erreur de déchiffrement.") when the bytes do not
    // decipher, as those of a value never set.
    String EnChaine() const;
    // The clear text; empty for a value never set or whose bytes do not decipher.
    String EnChaineOuVide() const;
    // The clear text as the value's own mode compares it (NormaliserChaineSelonMode).
    String EnChaineNormalisee() const;
    String EnChaineHexa() const;
    // Raises EConvertError ("Valeur héxadécimale incorrecte") when the text is not an even
    // number of hexadecimal digits, at least 8; the value is then unchanged.
    void DeChaineHexa(StringView ATexte);

    // -1, 0 or 1 under the OR of both modes; equal bytes are equal without deciphering.
    int32_t Comparer(const T& AAutre) const { return ComparerPourIndex(Self(), AAutre, FModeComparaison | AAutre.FModeComparaison); }
    // The same under a mode of the caller's (a table index's).
    static int32_t ComparerPourIndex(const T& A, const T& B, uint32_t AMode);
    bool MemeValeurQue(const T& AAutre) const { return Comparer(AAutre) == 0; }
    // The trimmed text against the deciphered value, under the value's own mode.
    bool MemeValeurQue(StringView ATexte) const;

private:
    const T& Self() const { return static_cast<const T&>(*this); }
};

struct TypeLoginChiffre : TValeurChiffree<TypeLoginChiffre, 1> {
    TypeLoginChiffre() = default;
    // Deciphers the older form, trims its text, enciphers it anew; mode 1.
    explicit TypeLoginChiffre(const TypeLoginChiffreV1& AAncien);
};
TLX_RECORD(TypeLoginChiffre, FValeurChiffree, FModeComparaison)

struct TypeMotDePasseChiffre : TValeurChiffree<TypeMotDePasseChiffre, 0> {
    TypeMotDePasseChiffre() = default;
    // As for logins, and mode 1 too: a converted password compares without regard to case.
    explicit TypeMotDePasseChiffre(const TypeMotDePasseChiffreV1& AAncien);
};
TLX_RECORD(TypeMotDePasseChiffre, FValeurChiffree, FModeComparaison)

extern template struct TValeurChiffree<TypeLoginChiffre, 1>;
extern template struct TValeurChiffree<TypeMotDePasseChiffre, 0>;
