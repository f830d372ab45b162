#include "foundation/crypto/SingletonCryptographieMS.h"

#include "foundation/rtl/Format.h"
#include "foundation/rtl/InitProc.h"

#include <cstring>
#include <mutex>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

TLX_CLASS_IMPL(TSingletonCryptographieMS)

namespace {

constexpr const char* NomFournisseur = "default";

std::mutex g_verrou;
OSSL_LIB_CTX* g_contexte = nullptr;
OSSL_PROVIDER* g_fournisseur = nullptr;

// The algorithms fetched so far, by name (a handful): each holds one reference of its own.
// Plain arrays: the finaliser may run among the exit handlers, after the destructors of this
// file's objects.
template <class T>
struct TAlgorithmesGardes {
    static constexpr size_t Capacite = 8;
    struct TGarde {
        char Nom[32];
        T* Algorithme;
    } Gardes[Capacite];
    size_t Nombre;
};
TAlgorithmesGardes<EVP_MD> g_empreintes;
TAlgorithmesGardes<EVP_CIPHER> g_chiffres;

// The kept algorithm of that name, fetched on first use; a new reference for the caller.
template <class T, class FFetch, class FUpRef>
T* NouvelleReference(TAlgorithmesGardes<T>& AGardes, const char* ANom, FFetch AFetch, FUpRef AUpRef) {
    std::lock_guard garde(g_verrou);
    for (size_t i = 0; i < AGardes.Nombre; ++i)
        if (std::strcmp(AGardes.Gardes[i].Nom, ANom) == 0)
            return AUpRef(AGardes.Gardes[i].Algorithme) == 1 ? AGardes.Gardes[i].Algorithme : nullptr;
    T* algorithme = AFetch(g_contexte, ANom, nullptr);
    // Kept when there is room for it and its name; otherwise the caller's reference only.
    if (!algorithme || AGardes.Nombre == AGardes.Capacite || std::strlen(ANom) >= sizeof AGardes.Gardes[0].Nom ||
        AUpRef(algorithme) != 1)
        return algorithme;
    auto& nouvelle = AGardes.Gardes[AGardes.Nombre++];
    std::strcpy(nouvelle.Nom, ANom);
    nouvelle.Algorithme = algorithme;
    return algorithme;
}

template <class T, class FFree>
void LibererGardes(TAlgorithmesGardes<T>& AGardes, FFree AFree) {
    for (size_t i = 0; i < AGardes.Nombre; ++i) AFree(AGardes.Gardes[i].Algorithme);
    AGardes.Nombre = 0;
}

TInitProc g_initProcPrecedentCryptographie = nullptr;

// Acquired when the application initialises, after what was installed before: a provider
// that cannot be loaded stops the start rather than the first digest in service.
void InitialiserCryptographie() {
    if (g_initProcPrecedentCryptographie) g_initProcPrecedentCryptographie();
    TSingletonCryptographieMS::Initialiser();
}

struct TInitialisationCryptographie {
    TInitialisationCryptographie() {
        g_initProcPrecedentCryptographie = InitProc;
        InitProc = &InitialiserCryptographie;
    }
} g_initialisationCryptographie;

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
    LibererGardes(g_empreintes, EVP_MD_free);
    LibererGardes(g_chiffres, EVP_CIPHER_free);
    if (g_fournisseur) OSSL_PROVIDER_unload(g_fournisseur);
    OSSL_LIB_CTX_free(g_contexte);
    g_fournisseur = nullptr;
    g_contexte = nullptr;
}
