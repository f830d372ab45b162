#include "foundation/crypto/Aleatoire.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "platform/Random.h"

#include <cerrno>

void OctetsAleatoires(void* ATampon, size_t ACompte) {
    if (!platform::RandomBytes(ATampon, ACompte)) throw Exception(Format(RS_EchecGenerateurAleatoire, errno));
}

namespace {

// A uniform index below ATaille (at most 256): bytes above the largest multiple of ATaille
// are drawn again, so that no character is likelier than another.
size_t IndexAleatoire(size_t ATaille) {
    const unsigned limite = 256 - 256 % unsigned(ATaille);
    for (;;) {
        uint8_t octet;
        OctetsAleatoires(&octet, 1);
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
    String resultat;
    resultat.reserve(size_t(ANombreCaracteres));
    while (resultat.size() < size_t(ANombreCaracteres)) {
        const char16_t c = alphabet[IndexAleatoire(alphabet.size())];
        if (sansRepetition && resultat.find(c) != String::npos) continue;
        resultat += c;
    }
    return resultat;
}
