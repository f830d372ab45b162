#include "foundation/crypto/Aleatoire.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"

#include <array>
#include <climits>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/rand.h>

// The bytes come from the library's private DRBG (CTR-DRBG over AES-256), seeded from the
// system's generator and reseeded by the library, also after a fork: a draw costs no system
// call, where one getrandom per IV or per character of a session key dominated a log-in.
void OctetsAleatoires(void* ATampon, size_t ACompte) {
    auto* p = static_cast<unsigned char*>(ATampon);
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

namespace {

// Random bytes drawn in one batch and handed out one at a time; wiped when done.
class TReserveAleatoire {
public:
    ~TReserveAleatoire() { OPENSSL_cleanse(FOctets.data(), FOctets.size()); }
    uint8_t Suivant() {
        if (FPosition == FOctets.size()) {
            OctetsAleatoires(FOctets.data(), FOctets.size());
            FPosition = 0;
        }
        return FOctets[FPosition++];
    }

private:
    std::array<uint8_t, 128> FOctets{};
    size_t FPosition = FOctets.size();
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
    String alphabet(AlphabetMajuscules);
    if (AAvecChiffres) alphabet += AlphabetChiffres;
    if (AMelangerMinEtMaj) alphabet += AlphabetMinuscules;
    if (ANombreCaracteres <= 0 || alphabet.empty()) return String();
    const bool sansRepetition = ASansRepetition && size_t(ANombreCaracteres) < alphabet.size();
    TReserveAleatoire reserve;
    String resultat;
    resultat.reserve(size_t(ANombreCaracteres));
    while (resultat.size() < size_t(ANombreCaracteres)) {
        const char16_t c = alphabet[IndexAleatoire(reserve, alphabet.size())];
        if (sansRepetition && resultat.find(c) != String::npos) continue;
        resultat += c;
    }
    return resultat;
}
