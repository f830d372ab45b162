#pragma once
// The client-server cipher: one block of bytes enciphered for the framed protocol with
// AES-128-CBC under a key text, behind a self-describing header that lets the receiver tell
// a block enciphered with another key, or damaged, from a good one. Integers little-endian:
//
//     offset  size  field
//     0       16    initialisation vector of this block alone, unforeseeable
//                   (TChiffreurAES128::GenererVecteurInitialisation)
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

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>

// The delimiter and the two separators of the key texts, the same on both sides of a
// connection: control characters, which no login or password holds.
inline constexpr char16_t DelimiteurCleClientServeur = u'\u0002';
inline constexpr char16_t SeparateurCleClientServeur1 = u'\u001F';
inline constexpr char16_t SeparateurCleClientServeur2 = u'\u001E';

inline constexpr int32_t TailleEnteteClientServeur = 40;

// The digest check of a block deciphered without it (TChiffreurClientServeur::
// DechiffrerSurPlaceSansVerifier), computed on the helper thread of the thread that asked
// (VerifierPlusTard) while that thread goes on, or by the thread that waits for it when the
// helper has not begun it yet: nothing may rely on the block's bytes before Attendre has
// answered true.
class TVerificationEmpreinte {
public:
    // Until the digest is computed: whether the block's clear bytes have the header's digest.
    bool Attendre();
    // Checks the digest of the AClair clear bytes that follow the header of ABloc (a block
    // deciphered in place), taken over, on the calling thread's helper; the block is wiped then,
    // and given to ARendre when there is one (from the thread that made the check).
    static std::shared_ptr<TVerificationEmpreinte> VerifierPlusTard(TBytes&& ABloc, int32_t AClair,
                                                                    std::function<void(TBytes&&)> ARendre = {});

private:
    struct TEtat;
    std::shared_ptr<TEtat> FEtat;
};

class TChiffreurClientServeur : public TObject {
    TLX_CLASS(TChiffreurClientServeur, TObject)
public:
    // The key text as it is (a session key).
    explicit TChiffreurClientServeur(StringView ACle);
    TChiffreurClientServeur(const TypeLoginChiffre& ALogin, const TypeLoginChiffre& ALoginEtendu);
    TChiffreurClientServeur(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                            const TypeLoginChiffre& ALoginEtendu, const TypeMotDePasseChiffre& AMotDePasseEtendu);
    // On a key already derived from a key text (DeriverCle, TCacheClesClientServeur).
    explicit TChiffreurClientServeur(const TypeCleAES128& ACle);
    ~TChiffreurClientServeur() override;
    // A cipher of the same key, in its own state (the two directions of a connection share
    // their session key: it is derived once).
    std::unique_ptr<TChiffreurClientServeur> Copie() const;
    // Takes another key (derived already), keeping its library contexts: one cipher tries a
    // block under many keys without building and freeing contexts for each.
    void ChangerCle(const TypeCleAES128& ACle);
    // The same from a key text as it is (a session key), as the first constructor derives it.
    void ChangerCle(StringView ACle);
    // Gives this cipher's key to another one (ChangerCle), as Copie would.
    void CopierCleDans(TChiffreurClientServeur& ACible) const;

    // The keys of the two credential forms, as the constructors above derive them.
    static void DeriverCle(const TypeLoginChiffre& ALogin, const TypeLoginChiffre& ALoginEtendu, TypeCleAES128& ACle);
    static void DeriverCle(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                           const TypeLoginChiffre& ALoginEtendu, const TypeMotDePasseChiffre& AMotDePasseEtendu,
                           TypeCleAES128& ACle);

    // A login as the login-form key reads it (lower case, no accents, every other character than
    // 7-bit ASCII one "?"): two accounts whose logins read the same cannot be told apart when they
    // identify. Raises as EnChaine for a login that does not decipher.
    static String FormeCleLogin(const TypeLoginChiffre& ALogin);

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
    // Chiffrer with the digest of the clear bytes already made (EmpreinteClaire): a frame sent to
    // many connections has it computed once, each recipient's block differing only by its key
    // and its vector.
    using TEmpreinte = std::array<uint8_t, 16>;
    void ChiffrerAvecEmpreinte(const TEmpreinte& AEmpreinte, const void* AAChiffrer, int32_t ATailleAChiffrer,
                               void* AChiffre, int32_t ATailleChiffre);
    // The digest a block carries of its clear bytes (MD5).
    static TEmpreinte EmpreinteClaire(const void* AOctets, size_t ATaille);
    // Several blocks under this key, each with its digest made and a vector of its own: the
    // headers and clear bytes laid out first, then every block enciphered at once
    // (TChiffreurAES128::ChiffrerChainesCbc), which goes several times faster than one block
    // after the other for small blocks. Sortie has room for TailleApresChiffrement(Taille).
    struct TBlocAChiffrer {
        const TEmpreinte* Empreinte;
        const void* Clair;
        int32_t Taille;
        uint8_t* Sortie;
    };
    void ChiffrerAvecEmpreintes(const TBlocAChiffrer* ABlocs, size_t ANombre);
    // Raises when ATailleDechiffre is not TailleApresDechiffrement of the block. True, and the
    // clear bytes copied, only when the bytes decipher to exactly that size with the header's
    // digest; otherwise false and ADechiffre untouched.
    bool TryDechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer, void* ADechiffre,
                       int32_t ATailleDechiffre);
    // The same into AClair, resized to the clear bytes: no work buffer, no copy (a large frame
    // is deciphered once, in place). False, and AClair wiped and emptied, when the bytes do not
    // decipher with the header's digest; raises on a malformed header as TryDechiffrer does.
    bool TryDechiffrerVers(const void* AADechiffrer, int32_t ATailleADechiffrer, TBytes& AClair);
    // The same over the block itself: its clear bytes take the place of the enciphered ones, from
    // ABloc + TailleEnteteClientServeur on, and their number is answered (no other room is
    // touched, as a received frame's buffer is already the process's). -1, and the block's body
    // wiped, when the bytes do not decipher with the header's digest; raises on a malformed
    // header as TryDechiffrer does.
    int32_t TryDechiffrerSurPlace(uint8_t* ABloc, int32_t ATaille);
    // TryDechiffrerSurPlace, then AEnAttendant given the clear bytes and their number. For a
    // large block AEnAttendant runs while the digest is computed on another thread, so it must
    // only read the bytes and make nothing that outlasts a -1: its work counts only when the
    // digest holds, and so does a failure it raises (raised here then); a block that does not
    // decipher with its digest answers -1, its body wiped, as TryDechiffrerSurPlace does. Not
    // run at all when the bytes do not decipher, nor for a small block whose digest is wrong.
    // ALeger, when given, is asked once the bytes are clear whether the work on them costs so
    // little (a copy) that handing the digest to the other thread would cost more than it saves:
    // the block is then treated as a small one.
    using TTraitementClair = std::function<void(const uint8_t* AClair, int32_t ATaille)>;
    using TTravailLeger = std::function<bool(const uint8_t* AClair, int32_t ATaille)>;
    int32_t TryDechiffrerSurPlaceAvec(uint8_t* ABloc, int32_t ATaille, const TTraitementClair& AEnAttendant,
                                      const TTravailLeger& ALeger = nullptr);
    // TryDechiffrerSurPlace without the digest's check, which TVerificationEmpreinte makes
    // later: the clear size, or -1 (the body wiped) when the bytes do not decipher to the
    // header's size. Raises on a malformed header as TryDechiffrer does.
    int32_t DechiffrerSurPlaceSansVerifier(uint8_t* ABloc, int32_t ATaille);
    // Whether the AClair clear bytes after the header of a block deciphered that way have the
    // header's digest (on this thread).
    bool EmpreinteValide(const uint8_t* ABloc, int32_t AClair);
    // TryDechiffrer; false raises EExceptionChiffrement (without code).
    void Dechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer, void* ADechiffre,
                    int32_t ATailleDechiffre);

private:
    // The MD5 digest of the clear bytes.
    void Empreinte(const void* AOctets, size_t ATaille, uint8_t (&AEmpreinte)[16]);

    std::unique_ptr<TChiffreurAES128> FChiffreur;
    bool DechiffrerCorps(const uint8_t* ABloc, int32_t ATailleADechiffrer, uint32_t AAttendu, uint8_t* AClair);
    // DechiffrerCorps without the digest's check: the clear size and the padding only.
    bool DechiffrerSansEmpreinte(const uint8_t* ABloc, int32_t ATailleADechiffrer, uint32_t AAttendu,
                                 uint8_t* AClair);
    TBytes FTravail; // the deciphered bytes before they are checked
};

// Keys derived from an account's credentials, kept from one log-in to the next: deriving one
// (deciphering the stored values, normalising them, digesting the key text) costs more than
// the rest of a log-in, and an identification tries every account. An entry is found by the
// caller's key (a form and an account) and holds the stored values it was made from, as
// stored (enciphered, with a fresh prefix each time a value is set): once a login or password
// changes, the entry no longer matches and its key is derived anew. The keys are held masked
// with a mask drawn for the cache, never in clear, and wiped when they go. Main thread only.
class TCacheClesClientServeur {
public:
    using TDerivation = std::function<void(TypeCleAES128& ACle)>;
    // Entries kept at most: past them the cache starts again (accounts come and go).
    static constexpr size_t NombreMaxEntrees = 65536;

    TCacheClesClientServeur();
    ~TCacheClesClientServeur();
    TCacheClesClientServeur(const TCacheClesClientServeur&) = delete;
    TCacheClesClientServeur& operator=(const TCacheClesClientServeur&) = delete;

    // The cipher of the entry AIdent made from ASource: the kept key when the entry was made
    // from the same source, else the key ADeriver gives, kept for the next time.
    std::unique_ptr<TChiffreurClientServeur> Chiffreur(uint64_t AIdent, const TBytes& ASource,
                                                       const TDerivation& ADeriver);
    // The same key given to a cipher of the caller's (ChangerCle), which keeps its contexts.
    void Charger(uint64_t AIdent, const TBytes& ASource, const TDerivation& ADeriver,
                 TChiffreurClientServeur& AChiffreur);
    void Oublier(uint64_t AIdent);
    void Vider();
    size_t Nombre() const { return FEntrees.size(); }
    // The derivations made so far (a hit makes none).
    uint64_t Derivations() const { return FDerivations; }

    // The source of the stored values: their enciphered bytes and modes, each with its length.
    static void AjouterSource(TBytes& ASource, const TypeLoginChiffre& AValeur);
    static void AjouterSource(TBytes& ASource, const TypeMotDePasseChiffre& AValeur);

private:
    struct TEntree {
        TBytes Source;
        TypeCleAES128 CleMasquee;
    };
    void Effacer(TEntree& AEntree);
    // The entry's key in clear, derived when the entry is missing or made from other values.
    void Cle(uint64_t AIdent, const TBytes& ASource, const TDerivation& ADeriver, TypeCleAES128& ACle);

    std::unordered_map<uint64_t, TEntree> FEntrees;
    TypeCleAES128 FMasque;
    uint64_t FDerivations = 0;
};
