#pragma once
// The process's cryptographic provider: an OpenSSL library context holding OpenSSL's
// "default" provider, in which the digests are fetched and which the other users of
// OpenSSL in the system may use as well. It is acquired once, on first use or when the
// application initialises, and released by the class finalisers.

#include "foundation/objects/ObjetInterfacable.h"

struct ossl_lib_ctx_st; // OpenSSL's OSSL_LIB_CTX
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
    static void Finaliser();
};
