#include "foundation/crypto/Aleatoire.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <atomic>
#include <climits>
#include <cstring>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/rand.h>
#include <pthread.h>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

void TirerDuGenerateur(unsigned char* p, size_t ACompte) {
    while (ACompte > 0) {
        const int n = int(std::min<size_t>(ACompte, INT_MAX));
        if (RAND_priv_bytes(p, n) != 1) {
            const unsigned long code = ERR_get_error();
            ERR_clear_error();
            throw Exception(Format(RS_EchecGenerateurAleatoire, int64_t(code)));
        }
        p += n;
        ACompte -= size_t(n);
    }
}

// Bumped in a forked child: a reserve copied from the parent is drawn again there, so that
// parent and child never hand out the same bytes.
std::atomic<uint32_t> g_generationProcessus{0};
[[maybe_unused]] const int g_surFork = pthread_atfork(nullptr, nullptr, [] { ++g_generationProcessus; });

// Small draws (challenges, masks, keys) come from a batch drawn at once per thread, each byte
// handed out once and wiped: the library checks the process's identity with a system call at
// every draw, which a log-in paid several times.
constexpr size_t TaillePetitTirage = 64;

class TReserveOctets {
public:
    ~TReserveOctets() {
        OPENSSL_cleanse(FOctets, sizeof FOctets);
        FPosition = sizeof FOctets; // nothing left to hand out, should a late draw come
    }
    void Prendre(unsigned char* ASortie, size_t ACompte) {
        const uint32_t generation = g_generationProcessus.load(std::memory_order_relaxed);
        if (sizeof FOctets - FPosition < ACompte || generation != FGeneration) {
            // What is left is never handed out: wiped with the rest by the new draw.
            TirerDuGenerateur(FOctets, sizeof FOctets);
            FPosition = 0;
            FGeneration = generation;
        }
        std::memcpy(ASortie, FOctets + FPosition, ACompte);
        OPENSSL_cleanse(FOctets + FPosition, ACompte);
        FPosition += ACompte;
    }

private:
    unsigned char FOctets[1024] = {};
    size_t FPosition = sizeof FOctets;
    uint32_t FGeneration = 0;
};

} // namespace

// The bytes come from the library's private DRBG (CTR-DRBG over AES-256), seeded from the
// system's generator and reseeded by the library, also after a fork: a draw costs no
// getrandom, where one per IV or per character of a session key dominated a log-in.
void OctetsAleatoires(void* ATampon, size_t ACompte) {
    auto* p = static_cast<unsigned char*>(ATampon);
    if (ACompte == 0) return;
    if (ACompte <= TaillePetitTirage) {
        thread_local TReserveOctets reserve;
        reserve.Prendre(p, ACompte);
        return;
    }
    TirerDuGenerateur(p, ACompte);
}

namespace {

// The thread that makes the generator ahead, until it is waited for.
struct TPreparationGenerateur {
    ~TPreparationGenerateur() {
        if (Fil.joinable()) Fil.join();
    }
    std::mutex Verrou;
    std::thread Fil;
    std::atomic<bool> EnCours{false};
};

TPreparationGenerateur& PreparationGenerateur() {
    static TPreparationGenerateur preparation;
    return preparation;
}

} // namespace

void PreparerGenerateurAleatoire() {
    TPreparationGenerateur& preparation = PreparationGenerateur();
    std::lock_guard verrou(preparation.Verrou);
    if (preparation.Fil.joinable()) return;
    try {
        preparation.Fil = std::thread([] {
            // The primary DRBG alone: a thread's own generators are made by its first draw.
            OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
            RAND_get0_primary(nullptr);
            ERR_clear_error();
        });
        preparation.EnCours.store(true, std::memory_order_release);
    } catch (const std::system_error&) {
        // No thread: the first draw makes the generator, as without this.
    }
}

void TerminerPreparationGenerateur() {
    TPreparationGenerateur& preparation = PreparationGenerateur();
    if (!preparation.EnCours.load(std::memory_order_acquire)) return;
    std::lock_guard verrou(preparation.Verrou);
    if (preparation.Fil.joinable()) preparation.Fil.join();
    preparation.EnCours.store(false, std::memory_order_release);
}

namespace {

// Random bytes drawn in batches of about what the caller needs (at most TaillePetitTirage) and
// handed out one at a time; wiped when done. A short text takes a few more bytes than it has
// characters: drawing no more leaves the thread's reserve the rest.
class TReserveAleatoire {
public:
    explicit TReserveAleatoire(size_t ATirage) : FTirage(std::clamp<size_t>(ATirage, 1, TaillePetitTirage)) {}
    ~TReserveAleatoire() { OPENSSL_cleanse(FOctets.data(), FTaille); }
    uint8_t Suivant() {
        if (FPosition == FTaille) {
            FTaille = FTirage;
            OctetsAleatoires(FOctets.data(), FTaille);
            FPosition = 0;
        }
        return FOctets[FPosition++];
    }

private:
    std::array<uint8_t, TaillePetitTirage> FOctets{};
    size_t FTirage;
    size_t FTaille = 0, FPosition = 0;
};

// A uniform index below ATaille (at most 256): bytes above the largest multiple of ATaille
// are drawn again, so that no character is likelier than another.
size_t IndexAleatoire(TReserveAleatoire& AReserve, size_t ATaille) {
    const unsigned limite = 256 - 256 % unsigned(ATaille);
    for (;;) {
        const uint8_t octet = AReserve.Suivant();
        if (octet < limite) return octet % ATaille;
    }
}

} // namespace

String ChaineAleatoire(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                       bool AMelangerMinEtMaj) {
    // The alphabet on the stack and the text written in place: a session key's allocations
    // cost more than its draw.
    char16_t alphabet[AlphabetMajuscules.size() + AlphabetChiffres.size() + AlphabetMinuscules.size()];
    size_t taille = 0;
    for (const StringView partie : {AlphabetMajuscules, AAvecChiffres ? AlphabetChiffres : StringView(),
                                    AMelangerMinEtMaj ? AlphabetMinuscules : StringView()}) {
        std::copy(partie.begin(), partie.end(), alphabet + taille);
        taille += partie.size();
    }
    if (ANombreCaracteres <= 0 || taille == 0) return String();
    const bool sansRepetition = ASansRepetition && size_t(ANombreCaracteres) < taille;
    // A byte a character and some spare for the bytes refused (IndexAleatoire) and the repeats.
    TReserveAleatoire reserve(size_t(ANombreCaracteres) + 8);
    String resultat(size_t(ANombreCaracteres), u'\0');
    for (size_t n = 0; n < resultat.size();) {
        const char16_t c = alphabet[IndexAleatoire(reserve, taille)];
        if (sansRepetition && StringView(resultat.data(), n).find(c) != StringView::npos) continue;
        resultat[n++] = c;
    }
    return resultat;
}
