#pragma once
// AES-128 over OpenSSL (EVP, in the process's cryptographic context): one key with its
// chaining mode and initialisation vector, as a key object of the system's cryptographic
// provider held them.
//
// Padded operations are final: PKCS#7 padding is added or checked, and the chaining restarts
// from the initialisation vector afterwards, so one text enciphered twice on one object gives
// the same bytes. Unpadded operations ("padding maison": the caller pads to 16 bytes) are not
// final: the chaining goes on into the next call on the same object.
//
// Every failure raises EExceptionChiffrement: with the library's error code and text when the
// library fails ("Échec de l'opération de chiffrement (0x%0:.8x) : %1:s"), without code for a
// wrong size or a padding that does not check ("Échec de l'opération de chiffrement").

#include "foundation/rtl/Exceptions.h"

#include <cstdint>
#include <memory>

class EExceptionChiffrement : public Exception {
    TLX_EXCEPTION(EExceptionChiffrement, Exception)
public:
    // Code 0: the message without code.
    explicit EExceptionChiffrement(uint32_t ACode = 0, const String& ATexte = String());

    uint32_t Code() const { return FCode; }

private:
    uint32_t FCode = 0;
};

// The chaining modes, with the provider's values.
inline constexpr uint32_t CRYPT_MODE_CBC = 1;
inline constexpr uint32_t CRYPT_MODE_ECB = 2;

using TypeCleAES128 = uint8_t[16];
using TypeVecteurInitialisation = uint8_t[16];

class TChiffreurAES128 : public TObject {
    TLX_CLASS(TChiffreurAES128, TObject)
public:
    // The key as given; the MD5 digest of the text's UTF-8 bytes; a new random key from the
    // system's secure generator. A mode other than CBC and ECB raises. The initialisation
    // vector starts at zero.
    TChiffreurAES128(const TypeCleAES128& ACle, uint32_t AMode);
    TChiffreurAES128(StringView ACle, uint32_t AMode);
    explicit TChiffreurAES128(uint32_t AMode);
    ~TChiffreurAES128() override;
    TChiffreurAES128(const TChiffreurAES128&) = delete;
    TChiffreurAES128& operator=(const TChiffreurAES128&) = delete;

    void LireCle(TypeCleAES128& ACle) const;
    // Takes another key, keeping the library's context (and the algorithm fetched): trying one
    // block under many keys builds no context per key. The chaining restarts.
    void ChangerCle(const TypeCleAES128& ACle);
    uint32_t LireMode() const { return FMode; }
    void LireVecteurInitialisation(TypeVecteurInitialisation& AVecteur) const;
    // Also restarts the chaining.
    void DefinirVecteurInitialisation(const TypeVecteurInitialisation& AVecteur);
    // A vector no one can foresee, never handed out twice: a counter enciphered under a key the
    // thread drew from the system's secure generator where the processor has AES instructions,
    // else 16 bytes of that generator.
    static void GenererVecteurInitialisation(TypeVecteurInitialisation& AVecteur);

    // (n or 15) + 1: one to sixteen bytes more than n.
    static constexpr uint32_t TailleAvecPadding(uint32_t n) { return (n | 15) + 1; }
    // ATailleSortie must be TailleAvecPadding(n).
    void Chiffrer(const void* ASource, uint32_t n, uint32_t ATailleSortie, void* ASortie);
    TBytes Chiffrer(const void* ASource, uint32_t n);
    TBytes Chiffrer(const TBytes& AOctets);
    // The text's UTF-8 bytes.
    TBytes Chiffrer(StringView ATexte);
    // Deciphers ATailleBuffer bytes into ASortie (room for ATailleBuffer bytes); ATaille gets
    // the clear length. False, raising nothing, when the bytes do not decipher.
    bool TryDechiffrer(const void* ASource, void* ASortie, uint32_t& ATaille, uint32_t ATailleBuffer);
    TBytes Dechiffrer(const void* ASource, uint32_t ATailleBuffer);
    TBytes Dechiffrer(const TBytes& AOctets);

    // The next multiple of 16 (n itself when it is one).
    static constexpr uint32_t TailleAvecPaddingMaison(uint32_t n) { return (n + 15) & ~15u; }
    // In place; n must be a multiple of 16.
    void ChiffrerPaddingMaison(void* ABuffer, uint32_t n);
    void DechiffrerPaddingMaison(void* ABuffer, uint32_t n);

    // CBC chains enciphered in place under this key, each from its own vector, over whole blocks
    // its caller laid out (its padding included). On a processor with AES instructions several
    // chains go at once: each step of a block takes several cycles, but one starts every cycle,
    // where a single chain waits for each block before its next. Elsewhere, one chain after the
    // other through the library. The object's own chain starts anew from its vector afterwards.
    struct TChaineCbc {
        uint8_t* Octets;
        uint32_t Taille; // a multiple of 16
        const uint8_t* Vecteur;
    };
    void ChiffrerChainesCbc(const TChaineCbc* AChaines, size_t ANombre);
    // Whether the processor's AES instructions serve ChiffrerChainesCbc and the vectors drawn
    // (on when the processor has them); off, the library does both (for the tests of that way).
    static bool InstructionsAes();
    static void SetInstructionsAes(bool AActives);

private:
    void Initialiser(uint32_t AMode);
    enum TypeSens : uint8_t { sAucun, sChiffrement, sDechiffrement };
    // Starts a chain in that direction unless one is going on.
    void Preparer(TypeSens ASens);
    // AFinal: the padding is added or checked, and the chain ends. False when the bytes do not
    // decipher (a padding that does not check, a length that is no multiple of 16).
    bool Traiter(TypeSens ASens, const void* ASource, uint32_t ATaille, void* ASortie, uint32_t& ATailleSortie,
                 bool AFinal);

    TypeCleAES128 FCle;
    // The key's schedule for the processor's instructions, made at their first use.
    alignas(16) uint8_t FTours[11 * 16];
    bool FToursFaits = false;
    uint32_t FMode;
    TypeVecteurInitialisation FVecteur = {};
    struct TLibere {
        void operator()(struct evp_cipher_ctx_st* AContexte) const;
        void operator()(struct evp_cipher_st* AAlgorithme) const;
    };

    // CBC: one context per direction, made at its first use, keyed once per key and never
    // told a vector again (each new vector cost the library more than enciphering a small
    // frame): it chains on from its Etat, the last enciphered block it went through, and a new
    // chain from FVecteur mends its first block by FVecteur xor Etat. A cipher that answers in
    // the other direction under the same key (a challenge, then its answer) keys each context
    // once. Padding is added and checked here.
    struct TContexteSens {
        std::unique_ptr<struct evp_cipher_ctx_st, TLibere> Contexte;
        bool Initialise = false; // knows the algorithm: later keys only set the key
        bool Cle = false;        // holds the key schedule of FCle
        uint8_t Etat[16] = {};
        uint8_t Origine[16] = {}; // the vector of its first key, where each new key restarts it
    };
    bool TraiterCbc(TypeSens ASens, const uint8_t* ASource, uint32_t ATaille, uint8_t* ASortie,
                    uint32_t& ATailleSortie, bool AFinal);
    void MettreAJour(TContexteSens& AContexte, uint8_t* ASortie, const uint8_t* ASource, uint32_t ATaille);

    TContexteSens FCbc[2]; // enciphering, deciphering
    TypeSens FSens = sAucun; // the direction of the chain going on
    TypeSens FSensCle = sAucun; // ECB: the direction the context's key schedule was made for
    bool FContexteInitialise = false; // ECB: the context knows the algorithm
    std::unique_ptr<struct evp_cipher_st, TLibere> FAlgorithme;
    std::unique_ptr<struct evp_cipher_ctx_st, TLibere> FContexte; // ECB
};
