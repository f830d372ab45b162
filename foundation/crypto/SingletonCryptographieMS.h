#pragma once
// The process's cryptographic provider: an OpenSSL library context holding OpenSSL's
// "default" provider, in which the digests are fetched and which the other users of
// OpenSSL in the system may use as well. It is acquired once, on first use or when the
// application initialises, and released by the class finalisers.

#include "foundation/objects/ObjetInterfacable.h"

struct ossl_lib_ctx_st; // OpenSSL's OSSL_LIB_CTX
struct evp_md_st;       // OpenSSL's EVP_MD
struct evp_cipher_st;   // OpenSSL's EVP_CIPHER
using TContexteCryptographique = ossl_lib_ctx_st*;

inline constexpr const char16_t* RS_FournisseurNonCharge =
    u"Le fournisseur cryptographique \"%s\" n'a pas pu être chargé.";

class TSingletonCryptographieMS : public TClasseFinalisable {
    TLX_CLASS(TSingletonCryptographieMS, TClasseFinalisable)
public:
    // Acquires the context when it is not yet held; raises Exception
    // (RS_FournisseurNonCharge) when the provider cannot be loaded.
    static void Initialiser();
    static TContexteCryptographique GetContexte();
    // A new reference (the caller frees it with EVP_MD_free / EVP_CIPHER_free) to the digest or
    // cipher of that name in the context, null when the provider has none. Each name is looked
    // up once and kept until Finaliser: a lookup by name costs more than hashing or enciphering
    // a short block, and a log-in makes a dozen.
    static evp_md_st* NouvelleEmpreinte(const char* ANom);
    static evp_cipher_st* NouveauChiffre(const char* ANom);
    static void Finaliser();
};
