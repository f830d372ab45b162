#pragma once
// The program's own reversible stream cipher, which keeps passwords, logins and
// certificates out of plain sight in stored data and files.
//
// It hides, it does not protect: the key of each block travels in clear in front of it, so
// anyone who has the data and this code reads it back. It is kept because data stored with
// it must stay readable; use it for nothing new that needs secrecy.
//
// Block written by ChiffrerOctets (L data bytes, P = (L or 15) + 1, the next multiple of 16
// above L):
//
//     offset  size  content
//     0       4     the block's key: a 32-bit pseudo-random value, little-endian, in clear
//     4       P     the data then P - L padding bytes of value P - L (1 to 16), encrypted
//                   with the keystream of the 4 key bytes
//
// The older raw block, still read: the 4-byte key followed by an encrypted UTF-16 little-
// endian text of even length completed with null characters, without padding.

#include "foundation/rtl/Exceptions.h"

#include <cstddef>
#include <cstdint>

inline constexpr const char16_t* RS_TailleTamponImpaire =
    u"La mémoire tampon de chiffrement doit être de taille paire";
inline constexpr const char16_t* RS_ErreurDechiffrement = u"Erreur de déchiffrement.";

// The generator's built-in seed: the first values of its state words w0, w3, w1 and w4. It
// is a setting, read by every keying: data encrypted under one seed reads back only under
// the same seed, so a deployment that changes it sets it at start-up, before any cipher
// call, and keeps it.
// Aligned on its size so that the atomic copy that holds the setting is lock-free for every
// compiler (clang otherwise calls the atomic library).
struct alignas(8) TypeGraineGenerateurChiffrement {
    uint16_t W0, W3, W1, W4;
};
inline constexpr TypeGraineGenerateurChiffrement GraineGenerateurChiffrementParDefaut = {0x4C7A, 0x9E35,
                                                                                         0x2B61, 0xD0F3};
void DefinirGraineGenerateurChiffrement(const TypeGraineGenerateurChiffrement& AGraine);
TypeGraineGenerateurChiffrement GraineGenerateurChiffrement();

// XORs the ACompte bytes of ASource (each 16-bit little-endian word with the next word of
// the key's keystream) into ADestination, which may be ASource. Encrypts and decrypts
// alike. Raises ERangeError (RS_TailleTamponImpaire) when ACompte is odd.
void ChiffrerTampon(const void* ASource, void* ADestination, size_t ACompte, const void* ACle,
                    size_t ALongueurCle);

TBytes ChiffrerOctets(const TBytes& AOctets);
// False, and AOctets empty, when the block is not a valid one (length, padding).
bool TryDechiffrerOctets(const TBytes& ABloc, TBytes& AOctets);
// Raises Exception (RS_ErreurDechiffrement) when the block is not a valid one.
TBytes DechiffrerOctets(const TBytes& ABloc);
// The text's UTF-8 bytes, encrypted.
TBytes ChiffrerTexte(StringView ATexte);
// The same, for a value about to be compared (a login sought in an index): this thread's
// comparisons (ComparerChiffres) then know its text without deciphering it.
TBytes ChiffrerTexteAComparer(StringView ATexte);
bool TryDechiffrerTexte(const TBytes& ABloc, String& ATexte);
String DechiffrerTexte(const TBytes& ABloc);
// 0 for the same block or equal bytes, without decrypting; otherwise the locale comparison
// (ComparerChainesLocales) of both decrypted texts under AFlags. Raises Exception
// (RS_ErreurDechiffrement) when either does not decrypt.
int32_t ComparerChiffres(const TBytes& ABloc1, const TBytes& ABloc2, uint32_t AFlags);

// Decrypts the older raw block of ALongueurTotale bytes without any check of its content
// and copies its first ACompte bytes to ADestination (zeros past the end of the block).
void DechiffrerBrut(const uint8_t* ABloc, size_t ALongueurTotale, void* ADestination, size_t ACompte);
// The text of an older raw block, cut at its first null character.
String DechiffrerTexteBrut(const uint8_t* ABloc, size_t ALongueurTotale);

// A 32-bit pseudo-random value from the process's generator (seeded from the clock on
// first use). Not for secrets: it only makes two encryptions of the same data differ.
uint32_t GraineAleatoire();
