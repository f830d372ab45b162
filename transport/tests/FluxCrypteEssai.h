#pragma once
// What the tests of the enciphered export container share: one RSA key pair for the whole
// run, standing for a recipient, and the opening of an envelope's key block and content with
// its private key.

#include "foundation/crypto/Empreintes.h"
#include "transport/ChiffreurAES128.h"
#include "transport/FluxCrypteExport.h"

#include <gtest/gtest.h>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace essai_flux_crypte {

// One RSA key pair for the whole run: making one takes a noticeable moment.
struct TCleEssai {
    EVP_PKEY* Cle = nullptr;
    TypeInfosDestinataireExport Publique;

    TCleEssai() {
        Cle = EVP_RSA_gen(2048);
        Publique.Nom = u"ENT";
        Publique.Modulo = Mots(OSSL_PKEY_PARAM_RSA_N);
        Publique.Exposant = Mots(OSSL_PKEY_PARAM_RSA_E);
    }
    ~TCleEssai() { EVP_PKEY_free(Cle); }

    TypeEntierRsa2048 Mots(const char* AParametre) const {
        BIGNUM* n = nullptr;
        EVP_PKEY_get_bn_param(Cle, AParametre, &n);
        uint8_t octets[256] = {};
        BN_bn2lebinpad(n, octets, sizeof octets);
        BN_free(n);
        TypeEntierRsa2048 mots{};
        for (size_t i = 0; i < mots.size(); ++i) std::memcpy(&mots[i], octets + 4 * i, 4);
        return mots;
    }

    std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& AChiffre) const {
        EVP_PKEY_CTX* contexte = EVP_PKEY_CTX_new(Cle, nullptr);
        EVP_PKEY_decrypt_init(contexte);
        EVP_PKEY_CTX_set_rsa_padding(contexte, RSA_PKCS1_PADDING);
        std::vector<uint8_t> clair(256);
        size_t taille = clair.size();
        const bool ok = EVP_PKEY_decrypt(contexte, clair.data(), &taille, AChiffre.data(), AChiffre.size()) == 1;
        EVP_PKEY_CTX_free(contexte);
        clair.resize(ok ? taille : 0);
        return clair;
    }
};

inline const TCleEssai& Cle() {
    static const TCleEssai cle;
    return cle;
}

inline std::vector<uint8_t> DepuisBase64(const String& ATexte) {
    std::string sansLignes;
    for (char16_t c : ATexte)
        if (c != u'\r' && c != u'\n') sansLignes.push_back(char(c));
    std::vector<uint8_t> octets(sansLignes.size() / 4 * 3 + 3);
    const int n = EVP_DecodeBlock(octets.data(), reinterpret_cast<const uint8_t*>(sansLignes.data()),
                                  int(sansLignes.size()));
    octets.resize(size_t(std::max(n, 0)));
    const size_t egal = std::count(sansLignes.begin(), sansLignes.end(), '=');
    octets.resize(octets.size() - egal);
    return octets;
}

// The key and vector out of a key block, checked against their MD5.
struct TCleAES {
    TypeCleAES128 Cle;
    TypeVecteurInitialisation Vecteur;
};
inline TCleAES OuvrirBlocCle(const String& ABloc) {
    const std::vector<uint8_t> chiffre = DepuisBase64(ABloc);
    EXPECT_EQ(chiffre.size(), 256u);
    const std::vector<uint8_t> clair = Cle().Dechiffrer(chiffre);
    EXPECT_EQ(clair.size(), 48u);
    TCleAES cle{};
    if (clair.size() != 48) return cle;
    TypeEmpreinteMD5 md5;
    Md5DeTampon(clair.data(), 32, md5);
    EXPECT_EQ(0, std::memcmp(md5.Valeur, clair.data() + 32, 16)) << "the last 16 bytes are the MD5 of the first 32";
    std::memcpy(cle.Cle, clair.data(), 16);
    std::memcpy(cle.Vecteur, clair.data() + 16, 16);
    return cle;
}

inline std::string Dechiffrer(const TCleAES& ACle, const String& ATexte) {
    TChiffreurAES128 aes(ACle.Cle, CRYPT_MODE_CBC);
    aes.DefinirVecteurInitialisation(ACle.Vecteur);
    const TBytes clair = aes.Dechiffrer(DepuisBase64(ATexte));
    return std::string(clair.begin(), clair.end());
}

} // namespace essai_flux_crypte
