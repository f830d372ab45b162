#pragma once
// Random bytes and random texts for session keys, challenges, initialisation vectors and every
// other secret the system draws: all come from OpenSSL's private DRBG, a standard generator
// seeded from the system's (getrandom) and reseeded by the library, never from a pseudo-random
// sequence of our own.

#include "foundation/rtl/String.h"

#include <cstddef>
#include <cstdint>

inline constexpr const char16_t* RS_EchecGenerateurAleatoire =
    u"Le générateur aléatoire du système n'a pas pu fournir de valeur (erreur %d).";

// Fills the buffer; raises Exception (RS_EchecGenerateurAleatoire) when the generator fails.
void OctetsAleatoires(void* ATampon, size_t ACompte);

// Makes the library's generator (its settings read, its primary DRBG instantiated and tested)
// on a thread of its own, while the program goes on starting: a draw made meanwhile waits for
// it inside the library. At most once; the program calls TerminerPreparationGenerateur before
// it ends, so that the library is never torn down while that thread uses it.
void PreparerGenerateurAleatoire();
// Waits for that thread when there is one; from any thread, any number of times.
void TerminerPreparationGenerateur();

// The alphabets of random texts: capitals without the letters and digits that read alike.
inline constexpr StringView AlphabetMajuscules = u"ABCDEFHJKMNPQRSTUVWXYZ";
inline constexpr StringView AlphabetChiffres = u"2345789";
inline constexpr StringView AlphabetMinuscules = u"abcdefhjkmnpqrstuvwxyz";

// ANombreCaracteres characters drawn uniformly from the capitals, plus the digits with
// AAvecChiffres and the small letters with AMelangerMinEtMaj. With ASansRepetition, and fewer
// characters asked than the alphabet holds, no character appears twice.
String ChaineAleatoire(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                       bool AMelangerMinEtMaj);
