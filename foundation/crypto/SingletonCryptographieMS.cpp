#include "foundation/crypto/SingletonCryptographieMS.h"

#include "foundation/rtl/Format.h"

#include <mutex>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <string>
#include <vector>

TLX_CLASS_IMPL(TSingletonCryptographieMS)

namespace {

constexpr const char* NomFournisseur = "default";

std::mutex g_verrou;
OSSL_LIB_CTX* g_contexte = nullptr;
OSSL_PROVIDER* g_fournisseur = nullptr;

// The algorithms fetched so far, by name (a handful): each holds one reference of its own.
template <class T>
struct TAlgorithmeGarde {
    std::string Nom;
    T* Algorithme;
};
std::vector<TAlgorithmeGarde<EVP_MD>> g_empreintes;
std::vector<TAlgorithmeGarde<EVP_CIPHER>> g_chiffres;

// The kept algorithm of that name, fetched on first use; a new reference for the caller.
template <class T, class FFetch, class FUpRef>
T* NouvelleReference(std::vector<TAlgorithmeGarde<T>>& AGardes, const char* ANom, FFetch AFetch, FUpRef AUpRef) {
    std::lock_guard garde(g_verrou);
    for (const auto& g : AGardes)
        if (g.Nom == ANom) return AUpRef(g.Algorithme) == 1 ? g.Algorithme : nullptr;
    T* algorithme = AFetch(g_contexte, ANom, nullptr);
    if (!algorithme) return nullptr;
    if (AUpRef(algorithme) != 1) return algorithme; // not kept: the caller's reference only
    AGardes.push_back({ANom, algorithme});
    return algorithme;
}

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

evp_md_st* TSingletonCryptographieMS::NouvelleEmpreinte(const char* ANom) {
    Initialiser();
    return NouvelleReference(g_empreintes, ANom, EVP_MD_fetch, EVP_MD_up_ref);
}

evp_cipher_st* TSingletonCryptographieMS::NouveauChiffre(const char* ANom) {
    Initialiser();
    return NouvelleReference(g_chiffres, ANom, EVP_CIPHER_fetch, EVP_CIPHER_up_ref);
}

void TSingletonCryptographieMS::Finaliser() {
    std::lock_guard garde(g_verrou);
    for (const auto& g : g_empreintes) EVP_MD_free(g.Algorithme);
    for (const auto& g : g_chiffres) EVP_CIPHER_free(g.Algorithme);
    g_empreintes.clear();
    g_chiffres.clear();
    if (g_fournisseur) OSSL_PROVIDER_unload(g_fournisseur);
    OSSL_LIB_CTX_free(g_contexte);
    g_fournisseur = nullptr;
    g_contexte = nullptr;
}
