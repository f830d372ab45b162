#include "foundation/crypto/Empreintes.h"

#include "foundation/crypto/Hexa.h"
#include "foundation/crypto/SingletonCryptographieMS.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"

#include <algorithm>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace {

// The code given when the algorithm identifier is not one of the system's.
constexpr uint32_t NTE_BAD_ALGID = 0x80090008;

[[noreturn]] void EchecHachage(uint32_t ACode, const String& AMessage) {
    throw Exception(Format(RS_EchecHachage, ACode, AMessage));
}

[[noreturn]] void EchecOpenSsl() {
    const unsigned long code = ERR_get_error();
    char texte[256] = "";
    ERR_error_string_n(code, texte, sizeof texte);
    ERR_clear_error();
    EchecHachage(uint32_t(code), FromUtf8(texte));
}

const char* NomAlgorithme(ALG_ID AAlgorithme) {
    switch (AAlgorithme) {
    case CALG_MD5:
        return "MD5";
    case CALG_SHA_256:
        return "SHA256";
    default:
        EchecHachage(NTE_BAD_ALGID, u"algorithme inconnu");
    }
}

// One hash object, destroyed in every case.
class THachage {
public:
    explicit THachage(ALG_ID AAlgorithme)
        : FAlgorithme(
              TSingletonCryptographieMS::NouvelleEmpreinte(NomAlgorithme(AAlgorithme))),
          FContexte(EVP_MD_CTX_new()) {
        if (!FAlgorithme || !FContexte || EVP_DigestInit_ex(FContexte.get(), FAlgorithme.get(), nullptr) != 1)
            EchecOpenSsl();
    }

    void Ajouter(const void* ADonnees, size_t ACompte) {
        if (ACompte > 0 && EVP_DigestUpdate(FContexte.get(), ADonnees, ACompte) != 1) EchecOpenSsl();
    }

    void Terminer(void* AEmpreinte, size_t ATaille) {
        uint8_t valeur[EVP_MAX_MD_SIZE];
        unsigned int taille = 0;
        if (EVP_DigestFinal_ex(FContexte.get(), valeur, &taille) != 1) EchecOpenSsl();
        if (taille != ATaille) throw Exception(RS_TailleHachageInattendue);
        std::copy_n(valeur, taille, static_cast<uint8_t*>(AEmpreinte));
    }

private:
    struct TLibereAlgorithme {
        void operator()(EVP_MD* A) const { EVP_MD_free(A); }
    };
    struct TLibereContexte {
        void operator()(EVP_MD_CTX* C) const { EVP_MD_CTX_free(C); }
    };
    std::unique_ptr<EVP_MD, TLibereAlgorithme> FAlgorithme;
    std::unique_ptr<EVP_MD_CTX, TLibereContexte> FContexte;
};

constexpr int32_t TailleMorceauFlux = 16384;

} // namespace

void HacherTampon(ALG_ID AAlgorithme, const void* ATampon, size_t ACompte, void* AEmpreinte, size_t ATaille) {
    THachage hachage(AAlgorithme);
    hachage.Ajouter(ATampon, ACompte);
    hachage.Terminer(AEmpreinte, ATaille);
}

void HacherOctets(ALG_ID AAlgorithme, const TBytes& AOctets, void* AEmpreinte, size_t ATaille) {
    HacherTampon(AAlgorithme, AOctets.data(), AOctets.size(), AEmpreinte, ATaille);
}

void HacherTexte(ALG_ID AAlgorithme, StringView ATexte, void* AEmpreinte, size_t ATaille) {
    const std::string octets = ToUtf8(ATexte);
    HacherTampon(AAlgorithme, octets.data(), octets.size(), AEmpreinte, ATaille);
}

void HacherFlux(ALG_ID AAlgorithme, TStream& AFlux, void* AEmpreinte, size_t ATaille) {
    if (auto* memoire = dynamic_cast<TCustomMemoryStream*>(&AFlux)) {
        HacherTampon(AAlgorithme, memoire->Memory(), size_t(memoire->Size()), AEmpreinte, ATaille);
        return;
    }
    const int64_t position = AFlux.Position();
    try {
        THachage hachage(AAlgorithme);
        AFlux.SetPosition(0);
        uint8_t morceau[TailleMorceauFlux];
        for (int64_t reste = AFlux.Size(); reste > 0;) {
            const int32_t n = int32_t(std::min<int64_t>(reste, TailleMorceauFlux));
            AFlux.ReadBuffer(morceau, n);
            hachage.Ajouter(morceau, size_t(n));
            reste -= n;
        }
        hachage.Terminer(AEmpreinte, ATaille);
    } catch (...) {
        AFlux.SetPosition(position);
        throw;
    }
    AFlux.SetPosition(position);
}

void Md5DeTampon(const void* ATampon, size_t ACompte, TypeEmpreinteMD5& AEmpreinte) {
    HacherTampon(CALG_MD5, ATampon, ACompte, AEmpreinte.Valeur, sizeof AEmpreinte.Valeur);
}

void Md5DeOctets(const TBytes& AOctets, TypeEmpreinteMD5& AEmpreinte) {
    HacherOctets(CALG_MD5, AOctets, AEmpreinte.Valeur, sizeof AEmpreinte.Valeur);
}

void Md5DeTexte(StringView ATexte, TypeEmpreinteMD5& AEmpreinte) {
    HacherTexte(CALG_MD5, ATexte, AEmpreinte.Valeur, sizeof AEmpreinte.Valeur);
}

void Md5DeFlux(TStream& AFlux, TypeEmpreinteMD5& AEmpreinte) {
    HacherFlux(CALG_MD5, AFlux, AEmpreinte.Valeur, sizeof AEmpreinte.Valeur);
}

void Sha256DeTampon(const void* ATampon, size_t ACompte, TypeEmpreinteSha256& AEmpreinte) {
    HacherTampon(CALG_SHA_256, ATampon, ACompte, AEmpreinte.data(), AEmpreinte.size());
}

void Sha256DeTexte(StringView ATexte, TypeEmpreinteSha256& AEmpreinte) {
    HacherTexte(CALG_SHA_256, ATexte, AEmpreinte.data(), AEmpreinte.size());
}

void Sha256DeFlux(TStream& AFlux, TypeEmpreinteSha256& AEmpreinte) {
    HacherFlux(CALG_SHA_256, AFlux, AEmpreinte.data(), AEmpreinte.size());
}

String DigestEnHexa(const TypeEmpreinteMD5& AEmpreinte) {
    return OctetsEnHexa(AEmpreinte.Valeur, sizeof AEmpreinte.Valeur);
}

String EmpreinteSha256EnHexa(const TypeEmpreinteSha256& AEmpreinte) {
    return OctetsEnHexa(AEmpreinte.data(), AEmpreinte.size());
}
