#include "foundation/crypto/SingletonCryptographieMS.h"

#include "foundation/rtl/Format.h"

#include <mutex>
#include <openssl/crypto.h>
#include <openssl/provider.h>

TLX_CLASS_IMPL(TSingletonCryptographieMS)

namespace {

constexpr const char* NomFournisseur = "default";

std::mutex g_verrou;
OSSL_LIB_CTX* g_contexte = nullptr;
OSSL_PROVIDER* g_fournisseur = nullptr;

} // namespace

void TSingletonCryptographieMS::Initialiser() {
    std::lock_guard garde(g_verrou);
    if (g_contexte) return;
    OSSL_LIB_CTX* contexte = OSSL_LIB_CTX_new();
    OSSL_PROVIDER* fournisseur = contexte ? OSSL_PROVIDER_load(contexte, NomFournisseur) : nullptr;
    if (!fournisseur) {
        OSSL_LIB_CTX_free(contexte);
        throw Exception(Format(RS_FournisseurNonCharge, FromAscii(NomFournisseur)));
    }
    g_contexte = contexte;
    g_fournisseur = fournisseur;
    DeclarerFinaliseur(&TSingletonCryptographieMS::Finaliser);
}

TContexteCryptographique TSingletonCryptographieMS::GetContexte() {
    Initialiser();
    return g_contexte;
}

void TSingletonCryptographieMS::Finaliser() {
    std::lock_guard garde(g_verrou);
    if (g_fournisseur) OSSL_PROVIDER_unload(g_fournisseur);
    OSSL_LIB_CTX_free(g_contexte);
    g_fournisseur = nullptr;
    g_contexte = nullptr;
}
