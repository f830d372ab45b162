#pragma once
// The client-server cipher: one block of bytes enciphered for the framed protocol with
// AES-128-CBC under a key text, behind a self-describing header that lets the receiver tell
// a block enciphered with another key, or damaged, from a good one. Integers little-endian:
//
//     offset  size  field
//     0       16    initialisation vector, 16 bytes drawn for this block (secure generator)
//     16      16    MD5 digest of the clear bytes
//     32      4     total size of the block, header included (int32)
//     36      4     size of the clear bytes, n (int32)
//     40      P     the clear bytes, AES-128-CBC with PKCS#7 padding; P = (n or 15) + 1
//
// The key is the MD5 digest of the key text's UTF-8 bytes (ChiffreurAES128.h). The text is
// the connection's session key, or one assembled from credentials at run time and never
// stored (docs/PROTOCOL.md):
//
//     login form:        D + mode-3 normalisation of (login + S1 + extended login) + D
//     credentials form:  D + login + S2 + password + S1 + extended login + S2
//                          + extended password + D   (each normalised by its own mode)

#include "foundation/crypto/LoginChiffre.h"
#include "transport/ChiffreurAES128.h"

#include <memory>

// The delimiter and the two separators of the key texts, the same on both sides of a
// connection: control characters, which no login or password holds.
inline constexpr char16_t DelimiteurCleClientServeur = u'\u0002';
inline constexpr char16_t SeparateurCleClientServeur1 = u'\u001F';
inline constexpr char16_t SeparateurCleClientServeur2 = u'\u001E';

inline constexpr int32_t TailleEnteteClientServeur = 40;

class TChiffreurClientServeur : public TObject {
    TLX_CLASS(TChiffreurClientServeur, TObject)
public:
    // The key text as it is (a session key).
    explicit TChiffreurClientServeur(StringView ACle);
    TChiffreurClientServeur(const TypeLoginChiffre& ALogin, const TypeLoginChiffre& ALoginEtendu);
    TChiffreurClientServeur(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                            const TypeLoginChiffre& ALoginEtendu, const TypeMotDePasseChiffre& AMotDePasseEtendu);
    ~TChiffreurClientServeur() override;

    // ((n or 15) + 1) + 40.
    static constexpr int32_t TailleApresChiffrement(int32_t n) { return (n | 15) + 1 + TailleEnteteClientServeur; }
    // The clear size the header gives, once the header agrees with the block's size; raises
    // EExceptionChiffrement (without code) otherwise.
    static int32_t TailleApresDechiffrement(const void* ABloc, int32_t ATaille);

    // ATailleChiffre must be TailleApresChiffrement(ATailleAChiffrer) (else EExceptionChiffrement).
    void Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer, void* AChiffre, int32_t ATailleChiffre);
    // The same with a given vector instead of a drawn one (tests of exact bytes).
    void ChiffrerAvecVecteur(const TypeVecteurInitialisation& AVecteur, const void* AAChiffrer,
                             int32_t ATailleAChiffrer, void* AChiffre, int32_t ATailleChiffre);
    // Raises when ATailleDechiffre is not TailleApresDechiffrement of the block. True, and the
    // clear bytes copied, only when the bytes decipher to exactly that size with the header's
    // digest; otherwise false and ADechiffre untouched.
    bool TryDechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer, void* ADechiffre,
                       int32_t ATailleDechiffre);
    // TryDechiffrer; false raises EExceptionChiffrement (without code).
    void Dechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer, void* ADechiffre,
                    int32_t ATailleDechiffre);

private:
    // The MD5 digest of the clear bytes, with the algorithm fetched once per cipher.
    void Empreinte(const void* AOctets, size_t ATaille, uint8_t (&AEmpreinte)[16]);
    void PreparerHachage();

    std::unique_ptr<TChiffreurAES128> FChiffreur;
    TBytes FTravail; // the deciphered bytes before they are checked
    struct THachage;
    std::unique_ptr<THachage> FHachage;
};
