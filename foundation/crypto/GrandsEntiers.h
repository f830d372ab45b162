#pragma once
// Unsigned big integers up to modular exponentiation, for RSA. A big integer is an array of
// n 32-bit words, least significant word first; the big-endian byte strings exchanged with
// RSA convert to it by reversing all 4n bytes (InverserOctets). Counts are in words.
// Results may be the same arrays as the operands.

#include <cstddef>
#include <cstdint>

// A + B + ARetenue; ARetenue receives the carry out (0 or 1).
uint32_t AdditionnerMot(uint32_t A, uint32_t B, uint32_t& ARetenue);
// A - B - AEmprunt; AEmprunt receives the borrow out (0 or 1).
uint32_t SoustraireMot(uint32_t A, uint32_t B, uint32_t& AEmprunt);
// The low word of A * B + ARetenue; ARetenue receives the high word.
uint32_t MultiplierAjouterMot(uint32_t A, uint32_t B, uint32_t& ARetenue);

void CopierMots(const uint32_t* ASource, uint32_t* ADestination, size_t N);
void EffacerMots(uint32_t* X, size_t N);
// N less the high zero words; APlusHaut receives the index of the highest non-zero word
// (-1 when X is zero).
size_t LongueurSignificative(const uint32_t* X, size_t N, ptrdiff_t& APlusHaut);
size_t LongueurSignificative(const uint32_t* X, size_t N);
// Reverses the 4N bytes of X.
void InverserOctets(uint32_t* X, size_t N);

// AResultat = X + Y (or X - Y) word by word; ARetenue carries in and out (0 or 1).
void AdditionnerVecteurs(const uint32_t* X, const uint32_t* Y, uint32_t* AResultat, uint32_t& ARetenue,
                         size_t N);
void SoustraireVecteurs(const uint32_t* X, const uint32_t* Y, uint32_t* AResultat, uint32_t& AEmprunt,
                        size_t N);
// AResultat[0 .. ADecalage - 1] = 0, then the N + 1 words of X * M.
void MultiplierParMot(const uint32_t* X, size_t N, uint32_t M, uint32_t* AResultat, size_t ADecalage);
// AProduit receives the 2N words of X * Y.
void Multiplier(const uint32_t* X, const uint32_t* Y, size_t N, uint32_t* AProduit);
// AReste receives the K words of X (NX words) modulo M (K words). Raises EDivByZero when M
// is zero.
void Reste(const uint32_t* X, size_t NX, const uint32_t* M, size_t K, uint32_t* AReste);
// AResultat = X * Y mod M, all N words.
void MultiplierModulo(const uint32_t* X, const uint32_t* Y, const uint32_t* M, size_t N, uint32_t* AResultat);
// AResultat = ABase ^ AExposant mod AModule, all N words.
void ExponentierModulo(const uint32_t* ABase, const uint32_t* AExposant, const uint32_t* AModule, size_t N,
                       uint32_t* AResultat);
