#pragma once
// A small public-key infrastructure made by the tests with OpenSSL: an authority, a server
// certificate for 127.0.0.1 it signs, and establishment certificates of any subject, usage and
// validity packed with their key in a PKCS#12 under a password. EC keys (P-256): fast to make.

#include "foundation/rtl/String.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <string>
#include <utility>
#include <vector>

namespace essai_certificats {

inline std::string PemDe(X509* ACertificat) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, ACertificat);
    char* d = nullptr;
    const long n = BIO_get_mem_data(bio, &d);
    std::string pem(d, size_t(n));
    BIO_free(bio);
    return pem;
}

inline std::string PemDeCle(EVP_PKEY* ACle) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, ACle, nullptr, nullptr, 0, nullptr, nullptr);
    char* d = nullptr;
    const long n = BIO_get_mem_data(bio, &d);
    std::string pem(d, size_t(n));
    BIO_free(bio);
    return pem;
}

inline void Extension(X509* ACertificat, X509* AEmetteur, int ANid, const char* AValeur) {
    X509V3_CTX contexte;
    X509V3_set_ctx(&contexte, AEmetteur ? AEmetteur : ACertificat, ACertificat, nullptr, nullptr, 0);
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &contexte, ANid, AValeur);
    X509_add_ext(ACertificat, e, -1);
    X509_EXTENSION_free(e);
}

// A certificate of the entries (field, value) in order, valid from ADebut to AFin seconds from
// now, of that issuer (itself when none); signed afterwards (Signer).
inline X509* Certificat(EVP_PKEY* ACle, const std::vector<std::pair<const char*, std::string>>& ASujet,
                        X509* AEmetteur, long ADebut, long AFin, long ASerie) {
    X509* x = X509_new();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), ASerie);
    X509_gmtime_adj(X509_getm_notBefore(x), ADebut);
    X509_gmtime_adj(X509_getm_notAfter(x), AFin);
    X509_set_pubkey(x, ACle);
    X509_NAME* nom = X509_get_subject_name(x);
    for (const auto& [champ, valeur] : ASujet)
        X509_NAME_add_entry_by_txt(nom, champ, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(valeur.c_str()),
                                   -1, -1, 0);
    X509_set_issuer_name(x, AEmetteur ? X509_get_subject_name(AEmetteur) : nom);
    return x;
}

inline void Signer(X509* ACertificat, EVP_PKEY* ACle) { X509_sign(ACertificat, ACle, EVP_sha256()); }

struct TPkiEssai {
    TPkiEssai() {
        CleAutorite = EVP_EC_gen("P-256");
        Autorite = Certificat(CleAutorite, {{"CN", "Autorite essai"}}, nullptr, -3600, 86400, 1);
        Extension(Autorite, nullptr, NID_basic_constraints, "critical,CA:TRUE");
        Extension(Autorite, nullptr, NID_key_usage, "critical,keyCertSign,cRLSign");
        Signer(Autorite, CleAutorite);
        CleServeur = EVP_EC_gen("P-256");
        Serveur = Certificat(CleServeur, {{"CN", "127.0.0.1"}}, Autorite, -3600, 86400, 2);
        Extension(Serveur, Autorite, NID_subject_alt_name, "IP:127.0.0.1");
        Extension(Serveur, Autorite, NID_ext_key_usage, "serverAuth");
        Signer(Serveur, CleAutorite);
    }
    ~TPkiEssai() {
        X509_free(Serveur);
        X509_free(Autorite);
        EVP_PKEY_free(CleServeur);
        EVP_PKEY_free(CleAutorite);
    }
    TPkiEssai(const TPkiEssai&) = delete;
    TPkiEssai& operator=(const TPkiEssai&) = delete;

    // An establishment certificate in a PKCS#12 under the password, with the authority's
    // certificate beside it when AAvecAutorite.
    TBytes Pkcs12(const std::vector<std::pair<const char*, std::string>>& ASujet, const char* AMotDePasse,
                  bool AClient = true, long ADebut = -3600, long AFin = 86400, bool AAvecAutorite = false) {
        EVP_PKEY* cle = EVP_EC_gen("P-256");
        X509* x = Certificat(cle, ASujet, Autorite, ADebut, AFin, ++FSerie);
        Extension(x, Autorite, NID_ext_key_usage, AClient ? "clientAuth" : "emailProtection");
        Signer(x, CleAutorite);
        STACK_OF(X509)* chaine = sk_X509_new_null();
        if (AAvecAutorite) sk_X509_push(chaine, Autorite);
        PKCS12* p12 = PKCS12_create(AMotDePasse, "etablissement", cle, x, chaine, 0, 0, 0, 0, 0);
        sk_X509_free(chaine);
        unsigned char* d = nullptr;
        const int n = i2d_PKCS12(p12, &d);
        TBytes octets(d, d + n);
        OPENSSL_free(d);
        PKCS12_free(p12);
        X509_free(x);
        EVP_PKEY_free(cle);
        return octets;
    }
    std::string AutoritePem() const { return PemDe(Autorite); }
    std::string ServeurPem() const { return PemDe(Serveur); }
    std::string CleServeurPem() const { return PemDeCle(CleServeur); }

    EVP_PKEY* CleAutorite = nullptr;
    X509* Autorite = nullptr;
    EVP_PKEY* CleServeur = nullptr;
    X509* Serveur = nullptr;

private:
    long FSerie = 10;
};

// The subject of a valid establishment certificate.
inline std::vector<std::pair<const char*, std::string>> SujetEtablissement(const std::string& ARNE,
                                                                           const std::string& AAcademie = "ac-paris",
                                                                           const std::string& AProduit = "TLX") {
    return {{"C", "FR"},
            {"O", "Ministere Education Nationale (MENESR)"},
            {"OU", AAcademie},
            {"CN", "VELTRANE." + AProduit + "." + ARNE}};
}

} // namespace essai_certificats
