#include "transport/ChiffreurAES128.h"

#include "foundation/crypto/Aleatoire.h"
#include "foundation/crypto/Empreintes.h"
#include "foundation/crypto/SingletonCryptographieMS.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/ChainesRessources.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <pthread.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <immintrin.h>

TLX_CLASS_IMPL(EExceptionChiffrement)
TLX_CLASS_IMPL(TChiffreurAES128)

TLX_RESOURCESTRING(ChiffreurAES128, RS_EchecChiffrementCode, u"Échec de l'opération de chiffrement (0x%0:.8x) : %1:s")
TLX_RESOURCESTRING(ChiffreurAES128, RS_EchecChiffrement, u"Échec de l'opération de chiffrement")

EExceptionChiffrement::EExceptionChiffrement(uint32_t ACode, const String& ATexte)
    : Exception(ACode == 0 ? String(RS_EchecChiffrement) : Format(String(RS_EchecChiffrementCode), ACode, ATexte)),
      FCode(ACode) {}

namespace {

// The provider's code for a key parameter it refuses.
constexpr uint32_t NTE_BAD_DATA = 0x80090005;

[[noreturn]] void EchecBibliotheque() {
    const unsigned long code = ERR_get_error();
    char texte[256] = "";
    ERR_error_string_n(code, texte, sizeof texte);
    ERR_clear_error();
    throw EExceptionChiffrement(uint32_t(code) != 0 ? uint32_t(code) : NTE_BAD_DATA, FromUtf8(texte));
}

// The library's name of the cipher of a mode.
const char* NomAlgorithme(uint32_t AMode) {
    switch (AMode) {
    case CRYPT_MODE_CBC:
        return "AES-128-CBC";
    case CRYPT_MODE_ECB:
        return "AES-128-ECB";
    default:
        throw EExceptionChiffrement(NTE_BAD_DATA, u"mode de chaînage non pris en charge");
    }
}

} // namespace

void TChiffreurAES128::TLibere::operator()(evp_cipher_ctx_st* AContexte) const {
    EVP_CIPHER_CTX_free(AContexte);
}

void TChiffreurAES128::TLibere::operator()(evp_cipher_st* AAlgorithme) const {
    EVP_CIPHER_free(AAlgorithme);
}

void TChiffreurAES128::Initialiser(uint32_t AMode) {
    FMode = AMode;
    FAlgorithme.reset(TSingletonCryptographieMS::NouveauChiffre(NomAlgorithme(AMode)));
    if (!FAlgorithme) EchecBibliotheque();
    if (AMode == CRYPT_MODE_CBC) return; // a context per direction, at its first use
    FContexte.reset(EVP_CIPHER_CTX_new());
    if (!FContexte) EchecBibliotheque();
}

TChiffreurAES128::TChiffreurAES128(const TypeCleAES128& ACle, uint32_t AMode) {
    Initialiser(AMode);
    std::memcpy(FCle, ACle, sizeof FCle);
}

TChiffreurAES128::TChiffreurAES128(StringView ACle, uint32_t AMode) {
    Initialiser(AMode);
    TypeEmpreinteMD5 empreinte;
    Md5DeTexte(ACle, empreinte);
    std::memcpy(FCle, empreinte.Valeur, sizeof FCle);
    OPENSSL_cleanse(empreinte.Valeur, sizeof empreinte.Valeur);
}

TChiffreurAES128::TChiffreurAES128(uint32_t AMode) {
    Initialiser(AMode);
    OctetsAleatoires(FCle, sizeof FCle);
}

TChiffreurAES128::~TChiffreurAES128() {
    OPENSSL_cleanse(FCle, sizeof FCle);
    OPENSSL_cleanse(FTours, sizeof FTours);
}

void TChiffreurAES128::LireCle(TypeCleAES128& ACle) const {
    std::memcpy(ACle, FCle, sizeof FCle);
}

void TChiffreurAES128::ChangerCle(const TypeCleAES128& ACle) {
    std::memcpy(FCle, ACle, sizeof FCle);
    if (FToursFaits) OPENSSL_cleanse(FTours, sizeof FTours);
    FToursFaits = false;
    FSens = sAucun;
    FSensCle = sAucun;
    FCbc[0].Cle = FCbc[1].Cle = false;
}

void TChiffreurAES128::LireVecteurInitialisation(TypeVecteurInitialisation& AVecteur) const {
    std::memcpy(AVecteur, FVecteur, sizeof FVecteur);
}

void TChiffreurAES128::DefinirVecteurInitialisation(const TypeVecteurInitialisation& AVecteur) {
    std::memcpy(FVecteur, AVecteur, sizeof FVecteur);
    FSens = sAucun;
}

namespace {

// The processor's AES instructions, found once, and whether they are used.
bool ProcesseurAesChiffreurAES128() {
    static const bool present = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
    }();
    return present;
}
std::atomic<bool> g_aesActifChiffreurAES128{true};

#define TLX_CIBLE_AES __attribute__((target("aes,sse4.1")))

TLX_CIBLE_AES inline __m128i EtapeCleChiffreurAES128(__m128i ACle, __m128i AAide) {
    AAide = _mm_shuffle_epi32(AAide, 0xff);
    ACle = _mm_xor_si128(ACle, _mm_slli_si128(ACle, 4));
    ACle = _mm_xor_si128(ACle, _mm_slli_si128(ACle, 4));
    ACle = _mm_xor_si128(ACle, _mm_slli_si128(ACle, 4));
    return _mm_xor_si128(ACle, AAide);
}

// The eleven round keys of an AES-128 key (FIPS 197, 5.2), 16-byte aligned.
TLX_CIBLE_AES void EtendreCleChiffreurAES128(const uint8_t* ACle, uint8_t* ATours) {
    __m128i k[11];
    k[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ACle));
    k[1] = EtapeCleChiffreurAES128(k[0], _mm_aeskeygenassist_si128(k[0], 0x01));
    k[2] = EtapeCleChiffreurAES128(k[1], _mm_aeskeygenassist_si128(k[1], 0x02));
    k[3] = EtapeCleChiffreurAES128(k[2], _mm_aeskeygenassist_si128(k[2], 0x04));
    k[4] = EtapeCleChiffreurAES128(k[3], _mm_aeskeygenassist_si128(k[3], 0x08));
    k[5] = EtapeCleChiffreurAES128(k[4], _mm_aeskeygenassist_si128(k[4], 0x10));
    k[6] = EtapeCleChiffreurAES128(k[5], _mm_aeskeygenassist_si128(k[5], 0x20));
    k[7] = EtapeCleChiffreurAES128(k[6], _mm_aeskeygenassist_si128(k[6], 0x40));
    k[8] = EtapeCleChiffreurAES128(k[7], _mm_aeskeygenassist_si128(k[7], 0x80));
    k[9] = EtapeCleChiffreurAES128(k[8], _mm_aeskeygenassist_si128(k[8], 0x1b));
    k[10] = EtapeCleChiffreurAES128(k[9], _mm_aeskeygenassist_si128(k[9], 0x36));
    for (int i = 0; i < 11; ++i) _mm_store_si128(reinterpret_cast<__m128i*>(ATours + 16 * i), k[i]);
    OPENSSL_cleanse(k, sizeof k);
}

// N chains of ABlocs blocks each, in place, step by step together: the steps of one block of
// each chain follow one another without waiting for each other's results.
template <int N>
TLX_CIBLE_AES void CbcVoiesChiffreurAES128(const uint8_t* ATours, uint8_t* const* AOctets,
                                           const uint8_t* const* AVecteurs, uint32_t ABlocs) {
    __m128i t[11];
    for (int i = 0; i < 11; ++i) t[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(ATours + 16 * i));
    __m128i e[N];
    for (int v = 0; v < N; ++v) e[v] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AVecteurs[v]));
    for (uint32_t b = 0; b < ABlocs; ++b) {
        for (int v = 0; v < N; ++v)
            e[v] = _mm_xor_si128(_mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(AOctets[v] + 16 * b)), e[v]),
                                 t[0]);
        for (int r = 1; r < 10; ++r)
            for (int v = 0; v < N; ++v) e[v] = _mm_aesenc_si128(e[v], t[r]);
        for (int v = 0; v < N; ++v) {
            e[v] = _mm_aesenclast_si128(e[v], t[10]);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(AOctets[v] + 16 * b), e[v]);
        }
    }
}

// Chains of the same length, eight at a time, then four, two, one.
TLX_CIBLE_AES void CbcGroupeChiffreurAES128(const uint8_t* ATours, uint8_t* const* AOctets,
                                            const uint8_t* const* AVecteurs, size_t ANombre, uint32_t ABlocs) {
    size_t i = 0;
    for (; i + 8 <= ANombre; i += 8) CbcVoiesChiffreurAES128<8>(ATours, AOctets + i, AVecteurs + i, ABlocs);
    if (i + 4 <= ANombre) {
        CbcVoiesChiffreurAES128<4>(ATours, AOctets + i, AVecteurs + i, ABlocs);
        i += 4;
    }
    if (i + 2 <= ANombre) {
        CbcVoiesChiffreurAES128<2>(ATours, AOctets + i, AVecteurs + i, ABlocs);
        i += 2;
    }
    if (i < ANombre) CbcVoiesChiffreurAES128<1>(ATours, AOctets + i, AVecteurs + i, ABlocs);
}

// A forked child starts its own batches: it must not hand out the vectors its parent will.
std::atomic<uint32_t> g_generationProcessus{0};
[[maybe_unused]] const int g_surFork = pthread_atfork(nullptr, nullptr, [] { ++g_generationProcessus; });

// Vectors made a batch at a time, each handed out once and wiped: one draw from the DRBG per
// frame cost as much as enciphering a small frame. Where the processor has AES instructions, a
// batch is a counter enciphered under a key drawn for the thread (and drawn again in a forked
// child): vectors no one can foresee without that key, and never twice the same, for a few
// cycles each; elsewhere a draw from the DRBG. Per thread, wiped when the thread ends.
class TReserveVecteurs {
public:
    ~TReserveVecteurs() {
        OPENSSL_cleanse(FOctets, sizeof FOctets);
        OPENSSL_cleanse(FTours, sizeof FTours);
        OPENSSL_cleanse(FCompteur, sizeof FCompteur);
    }
    void Prendre(TypeVecteurInitialisation& AVecteur) {
        const uint32_t generation = g_generationProcessus.load(std::memory_order_relaxed);
        if (FPosition == sizeof FOctets || generation != FGeneration) Remplir(generation);
        std::memcpy(AVecteur, FOctets + FPosition, sizeof(TypeVecteurInitialisation));
        OPENSSL_cleanse(FOctets + FPosition, sizeof(TypeVecteurInitialisation));
        FPosition += sizeof(TypeVecteurInitialisation);
    }

private:
    static constexpr size_t Nombre = 64;
    void Remplir(uint32_t AGeneration) {
        FPosition = 0;
        const bool aes = ProcesseurAesChiffreurAES128() && g_aesActifChiffreurAES128.load(std::memory_order_relaxed);
        if (!aes) {
            OctetsAleatoires(FOctets, sizeof FOctets);
            FGeneration = AGeneration;
            return;
        }
        if (!FCle || AGeneration != FGeneration) {
            // The key and the counter's first value, drawn.
            uint8_t cle[16];
            OctetsAleatoires(cle, sizeof cle);
            OctetsAleatoires(FCompteur, sizeof FCompteur);
            EtendreCleChiffreurAES128(cle, FTours);
            OPENSSL_cleanse(cle, sizeof cle);
            FCle = true;
        }
        FGeneration = AGeneration;
        // The counter's next values (its last eight bytes counting), enciphered in place: a chain
        // of one block from a zero vector is the block enciphered alone.
        static const uint8_t zero[16] = {};
        uint8_t* octets[Nombre];
        const uint8_t* vecteurs[Nombre];
        for (size_t i = 0; i < Nombre; ++i) {
            uint64_t n;
            std::memcpy(&n, FCompteur + 8, sizeof n);
            ++n;
            std::memcpy(FCompteur + 8, &n, sizeof n);
            std::memcpy(FOctets + 16 * i, FCompteur, 16);
            octets[i] = FOctets + 16 * i;
            vecteurs[i] = zero;
        }
        CbcGroupeChiffreurAES128(FTours, octets, vecteurs, Nombre, 1);
    }

    uint8_t FOctets[Nombre * sizeof(TypeVecteurInitialisation)] = {};
    size_t FPosition = sizeof FOctets;
    uint32_t FGeneration = 0;
    bool FCle = false;
    alignas(16) uint8_t FTours[11 * 16] = {};
    uint8_t FCompteur[16] = {};
};

} // namespace

bool TChiffreurAES128::InstructionsAes() {
    return ProcesseurAesChiffreurAES128() && g_aesActifChiffreurAES128.load(std::memory_order_relaxed);
}

void TChiffreurAES128::SetInstructionsAes(bool AActives) {
    g_aesActifChiffreurAES128.store(AActives, std::memory_order_relaxed);
}

void TChiffreurAES128::ChiffrerChainesCbc(const TChaineCbc* AChaines, size_t ANombre) {
    if (FMode != CRYPT_MODE_CBC) throw EExceptionChiffrement(NTE_BAD_DATA, u"mode de chaînage non pris en charge");
    for (size_t i = 0; i < ANombre; ++i)
        if (AChaines[i].Taille % 16 != 0) throw EExceptionChiffrement();
    if (!InstructionsAes()) {
        TypeVecteurInitialisation garde;
        std::memcpy(garde, FVecteur, sizeof garde);
        for (size_t i = 0; i < ANombre; ++i) {
            TypeVecteurInitialisation vecteur;
            std::memcpy(vecteur, AChaines[i].Vecteur, sizeof vecteur);
            DefinirVecteurInitialisation(vecteur);
            ChiffrerPaddingMaison(AChaines[i].Octets, AChaines[i].Taille);
        }
        DefinirVecteurInitialisation(garde);
        return;
    }
    if (!FToursFaits) {
        EtendreCleChiffreurAES128(FCle, FTours);
        FToursFaits = true;
    }
    // Grouped by length (a broadcast's notices are all of one).
    constexpr size_t Lot = 64;
    for (size_t debut = 0; debut < ANombre; debut += Lot) {
        const size_t n = std::min(Lot, ANombre - debut);
        uint32_t ordre[Lot];
        for (uint32_t i = 0; i < n; ++i) ordre[i] = uint32_t(debut + i);
        // (Their order does not matter: each chain stands alone.)
        bool rangees = true;
        for (size_t i = 1; i < n && rangees; ++i) rangees = AChaines[ordre[i - 1]].Taille <= AChaines[ordre[i]].Taille;
        if (!rangees)
            std::sort(ordre, ordre + n, [AChaines](uint32_t a, uint32_t b) { return AChaines[a].Taille < AChaines[b].Taille; });
        uint8_t* octets[Lot];
        const uint8_t* vecteurs[Lot];
        for (size_t i = 0; i < n; ++i) {
            octets[i] = AChaines[ordre[i]].Octets;
            vecteurs[i] = AChaines[ordre[i]].Vecteur;
        }
        for (size_t i = 0; i < n;) {
            size_t j = i + 1;
            while (j < n && AChaines[ordre[j]].Taille == AChaines[ordre[i]].Taille) ++j;
            if (const uint32_t blocs = AChaines[ordre[i]].Taille / 16)
                CbcGroupeChiffreurAES128(FTours, octets + i, vecteurs + i, j - i, blocs);
            i = j;
        }
    }
}

void TChiffreurAES128::GenererVecteurInitialisation(TypeVecteurInitialisation& AVecteur) {
    thread_local TReserveVecteurs reserve;
    reserve.Prendre(AVecteur);
}

void TChiffreurAES128::Preparer(TypeSens ASens) {
    if (FSens == ASens) return;
    FSens = sAucun;
    // The key schedule stays in the context while the direction does: a new chain then only
    // sets the vector, where expanding the key again cost as much as enciphering a small frame.
    // The algorithm is given once: given again, the library frees the context's state and makes
    // a new one, where a new key or direction only needs the key schedule.
    const bool cle = FSensCle != ASens;
    FSensCle = sAucun;
    if (EVP_CipherInit_ex2(FContexte.get(), FContexteInitialise ? nullptr : FAlgorithme.get(), cle ? FCle : nullptr,
                           FVecteur, ASens == sChiffrement ? 1 : 0, nullptr) != 1)
        EchecBibliotheque();
    FContexteInitialise = true;
    FSensCle = ASens;
    FSens = ASens;
}

void TChiffreurAES128::MettreAJour(TContexteSens& AContexte, uint8_t* ASortie, const uint8_t* ASource,
                                   uint32_t ATaille) {
    int sortie = 0;
    if (EVP_CipherUpdate(AContexte.Contexte.get(), ASortie, &sortie, ASource, int(ATaille)) != 1 ||
        uint32_t(sortie) != ATaille)
        EchecBibliotheque();
}

bool TChiffreurAES128::TraiterCbc(TypeSens ASens, const uint8_t* ASource, uint32_t ATaille, uint8_t* ASortie,
                                  uint32_t& ATailleSortie, bool AFinal) {
    ATailleSortie = 0;
    const bool chiffrer = ASens == sChiffrement;
    // Whole blocks only, except for the last one of a padded encipherment; a padded text
    // deciphers from one block at least.
    if (chiffrer ? (!AFinal && ATaille % 16 != 0) : (ATaille % 16 != 0 || (AFinal && ATaille == 0))) {
        FSens = sAucun;
        return false;
    }
    TContexteSens& c = FCbc[chiffrer ? 0 : 1];
    if (!c.Cle) {
        if (FSens == ASens) FSens = sAucun;
        if (!c.Contexte) {
            c.Contexte.reset(EVP_CIPHER_CTX_new());
            if (!c.Contexte) EchecBibliotheque();
        }
        const bool premiere = !c.Initialise;
        // A later key comes without a vector: the library then starts its chain again from
        // the vector it was first given (Origine), where a vector given made it ask the
        // algorithm for the vector's length, a parameter exchange with the provider per key.
        if (EVP_CipherInit_ex2(c.Contexte.get(), premiere ? FAlgorithme.get() : nullptr, FCle,
                               premiere ? FVecteur : nullptr, chiffrer ? 1 : 0, nullptr) != 1)
            EchecBibliotheque();
        c.Initialise = true;
        if (premiere) {
            // Said once: the context keeps it through later keys (the library passes it on to
            // each new key itself), where saying it again cost a parameter exchange with the
            // provider at every new key.
            EVP_CIPHER_CTX_set_padding(c.Contexte.get(), 0);
            std::memcpy(c.Origine, FVecteur, sizeof c.Origine);
        }
        std::memcpy(c.Etat, c.Origine, sizeof c.Etat);
        c.Cle = true;
    }
    // A new chain starts from the vector: the context goes on from its Etat.
    uint8_t ecart[16];
    const bool nouvelle = FSens != ASens;
    for (int i = 0; i < 16; ++i) ecart[i] = nouvelle ? uint8_t(FVecteur[i] ^ c.Etat[i]) : uint8_t(0);
    FSens = sAucun; // until the call has gone through
    if (chiffrer && AFinal) {
        // The whole text and its PKCS#7 padding (1 to 16 bytes, each the count) laid out in the
        // output, then enciphered there in one call: a call per piece (the mended first block,
        // the whole blocks, the padded last one) cost the library's dispatch three times.
        const uint32_t fait = TailleAvecPadding(ATaille);
        const auto bourrage = uint8_t(fait - ATaille);
        if (ATaille != 0 && ASortie != ASource) std::memmove(ASortie, ASource, ATaille);
        std::memset(ASortie + ATaille, bourrage, bourrage);
        for (int i = 0; i < 16; ++i) ASortie[i] ^= ecart[i];
        try {
            MettreAJour(c, ASortie, ASortie, fait);
        } catch (...) {
            OPENSSL_cleanse(ASortie, fait); // no clear bytes left where enciphered ones were expected
            throw;
        }
        std::memcpy(c.Etat, ASortie + fait - 16, sizeof c.Etat);
        ATailleSortie = fait;
    } else if (chiffrer) {
        // Whole blocks that the next call's chain goes on from.
        if (ATaille != 0) {
            uint8_t bloc[16];
            for (int i = 0; i < 16; ++i) bloc[i] = uint8_t(ASource[i] ^ ecart[i]);
            MettreAJour(c, ASortie, bloc, 16);
            OPENSSL_cleanse(bloc, sizeof bloc);
            if (ATaille > 16) MettreAJour(c, ASortie + 16, ASource + 16, ATaille - 16);
            std::memcpy(c.Etat, ASortie + ATaille - 16, sizeof c.Etat);
        }
        ATailleSortie = ATaille;
    } else {
        if (ATaille != 0) {
            uint8_t dernier[16];
            std::memcpy(dernier, ASource + ATaille - 16, sizeof dernier);
            MettreAJour(c, ASortie, ASource, ATaille);
            for (int i = 0; i < 16; ++i) ASortie[i] ^= ecart[i];
            std::memcpy(c.Etat, dernier, sizeof c.Etat);
        }
        uint32_t taille = ATaille;
        if (AFinal) {
            // The padding is checked without a branch on its bytes.
            const uint8_t bourrage = ASortie[ATaille - 1];
            unsigned mauvais = unsigned(bourrage == 0) | unsigned(bourrage > 16);
            for (uint32_t i = 0; i < 16 && i < ATaille; ++i)
                mauvais |= unsigned(i < bourrage) & unsigned(ASortie[ATaille - 1 - i] != bourrage);
            if (mauvais) return false;
            taille -= bourrage;
        }
        ATailleSortie = taille;
    }
    // An empty unpadded call starts no chain: the next one still starts from the vector.
    FSens = AFinal || (nouvelle && ATaille == 0) ? sAucun : ASens;
    return true;
}

bool TChiffreurAES128::Traiter(TypeSens ASens, const void* ASource, uint32_t ATaille, void* ASortie,
                               uint32_t& ATailleSortie, bool AFinal) {
    if (FMode == CRYPT_MODE_CBC)
        return TraiterCbc(ASens, static_cast<const uint8_t*>(ASource), ATaille, static_cast<uint8_t*>(ASortie),
                          ATailleSortie, AFinal);
    Preparer(ASens);
    EVP_CIPHER_CTX_set_padding(FContexte.get(), AFinal ? 1 : 0);
    int sortie = 0, fin = 0;
    auto* octets = static_cast<unsigned char*>(ASortie);
    const bool ok = EVP_CipherUpdate(FContexte.get(), octets, &sortie, static_cast<const unsigned char*>(ASource),
                                     int(ATaille)) == 1 &&
                    (!AFinal || EVP_CipherFinal_ex(FContexte.get(), octets + sortie, &fin) == 1);
    if (AFinal || !ok) FSens = sAucun; // the next call starts from the initialisation vector
    ATailleSortie = uint32_t(sortie + fin);
    return ok;
}

void TChiffreurAES128::Chiffrer(const void* ASource, uint32_t n, uint32_t ATailleSortie, void* ASortie) {
    if (ATailleSortie != TailleAvecPadding(n)) throw EExceptionChiffrement();
    uint32_t taille = 0;
    if (!Traiter(sChiffrement, ASource, n, ASortie, taille, true)) EchecBibliotheque();
    if (taille != ATailleSortie) throw EExceptionChiffrement();
}

TBytes TChiffreurAES128::Chiffrer(const void* ASource, uint32_t n) {
    TBytes sortie(TailleAvecPadding(n));
    Chiffrer(ASource, n, uint32_t(sortie.size()), sortie.data());
    return sortie;
}

TBytes TChiffreurAES128::Chiffrer(const TBytes& AOctets) {
    return Chiffrer(AOctets.data(), uint32_t(AOctets.size()));
}

TBytes TChiffreurAES128::Chiffrer(StringView ATexte) {
    const std::string octets = ToUtf8(ATexte);
    return Chiffrer(octets.data(), uint32_t(octets.size()));
}

bool TChiffreurAES128::TryDechiffrer(const void* ASource, void* ASortie, uint32_t& ATaille, uint32_t ATailleBuffer) {
    ATaille = 0;
    try {
        const bool ok = Traiter(sDechiffrement, ASource, ATailleBuffer, ASortie, ATaille, true);
        // Only a failure leaves errors behind; clearing the queue costs a look-up of this
        // thread's error state, for every frame received.
        if (!ok) ERR_clear_error();
        return ok;
    } catch (const Exception&) {
        return false;
    }
}

TBytes TChiffreurAES128::Dechiffrer(const void* ASource, uint32_t ATailleBuffer) {
    TBytes sortie(ATailleBuffer);
    uint32_t taille = 0;
    if (!TryDechiffrer(ASource, sortie.data(), taille, ATailleBuffer)) {
        OPENSSL_cleanse(sortie.data(), sortie.size());
        throw EExceptionChiffrement();
    }
    sortie.resize(taille);
    return sortie;
}

TBytes TChiffreurAES128::Dechiffrer(const TBytes& AOctets) {
    return Dechiffrer(AOctets.data(), uint32_t(AOctets.size()));
}

void TChiffreurAES128::ChiffrerPaddingMaison(void* ABuffer, uint32_t n) {
    if (n % 16 != 0) throw EExceptionChiffrement();
    uint32_t taille = 0;
    if (!Traiter(sChiffrement, ABuffer, n, ABuffer, taille, false)) EchecBibliotheque();
    if (taille != n) throw EExceptionChiffrement();
}

void TChiffreurAES128::DechiffrerPaddingMaison(void* ABuffer, uint32_t n) {
    if (n % 16 != 0) throw EExceptionChiffrement();
    uint32_t taille = 0;
    if (!Traiter(sDechiffrement, ABuffer, n, ABuffer, taille, false)) EchecBibliotheque();
    if (taille != n) throw EExceptionChiffrement();
}

#undef TLX_CIBLE_AES
