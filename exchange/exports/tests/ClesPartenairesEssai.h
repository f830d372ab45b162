#pragma once
// The public half of a test key as a PEM file holds it ("PUBLIC KEY"), for the tests that give
// the recipients' keys through the server's settings.

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <string>

namespace essai_cles_partenaires {

inline std::string PemPublique(EVP_PKEY* ACle) {
    BIO* flux = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(flux, ACle);
    char* octets = nullptr;
    const long taille = BIO_get_mem_data(flux, &octets);
    std::string pem(octets, size_t(taille));
    BIO_free(flux);
    return pem;
}

} // namespace essai_cles_partenaires
