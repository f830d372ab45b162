#include "transport/ChiffreurClientServeur.h"

#include "foundation/crypto/Aleatoire.h"
#include "foundation/crypto/Empreintes.h"
#include "foundation/crypto/SingletonCryptographieMS.h"
#include "foundation/text/Comparaisons.h"

#include <cstdint>
#include <cstring>
#include <future>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

TLX_CLASS_IMPL(TChiffreurClientServeur)

namespace {

constexpr size_t PositionEmpreinte = 16;
constexpr size_t PositionTailleTotale = 32;
constexpr size_t PositionTailleClaire = 36;
constexpr uint32_t ModeSansCasseNiAccents = 3;
// The largest clear size whose block size is still a 32-bit integer.
constexpr int32_t TailleMaxClaire = INT32_MAX - 16 - TailleEnteteClientServeur;
// The work buffer kept from one block to the next.
constexpr size_t TailleTravailGardee = 64 * 1024;
// From this clear size on, the digest and the cipher run side by side: below it, starting a
// thread costs more than it saves.
constexpr int32_t TailleEmpreinteParallele = 256 * 1024;

int32_t LireEntier(const uint8_t* AOctets) {
    int32_t valeur;
    std::memcpy(&valeur, AOctets, sizeof valeur);
    return valeur;
}

// The key text, which holds credentials in clear: wiped once the key is made from it.
class TTexteCle {
public:
    explicit TTexteCle(String ATexte) : FTexte(std::move(ATexte)) {}
    ~TTexteCle() { OPENSSL_cleanse(FTexte.data(), FTexte.size() * sizeof(char16_t)); }
    const String& Texte() const { return FTexte; }

private:
    String FTexte;
};

String TexteLogin(const TypeLoginChiffre& ALogin, const TypeLoginChiffre& ALoginEtendu) {
    const String login = ALogin.EnChaine() + SeparateurCleClientServeur1 + ALoginEtendu.EnChaine();
    return DelimiteurCleClientServeur + NormaliserChaineSelonMode(login, ModeSansCasseNiAccents) +
           DelimiteurCleClientServeur;
}

String TexteIdentifiants(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                         const TypeLoginChiffre& ALoginEtendu, const TypeMotDePasseChiffre& AMotDePasseEtendu) {
    return DelimiteurCleClientServeur + ALogin.EnChaineNormalisee() + SeparateurCleClientServeur2 +
           AMotDePasse.EnChaineNormalisee() + SeparateurCleClientServeur1 + ALoginEtendu.EnChaineNormalisee() +
           SeparateurCleClientServeur2 + AMotDePasseEtendu.EnChaineNormalisee() + DelimiteurCleClientServeur;
}

} // namespace

struct TChiffreurClientServeur::THachage {
    EVP_MD* Algorithme = nullptr;
    EVP_MD_CTX* Contexte = nullptr;
    ~THachage() {
        EVP_MD_CTX_free(Contexte);
        EVP_MD_free(Algorithme);
    }
};

TChiffreurClientServeur::TChiffreurClientServeur(StringView ACle)
    : FChiffreur(std::make_unique<TChiffreurAES128>(ACle, CRYPT_MODE_CBC)) {}

void TChiffreurClientServeur::PreparerHachage() {
    if (!FHachage) {
        auto h = std::make_unique<THachage>();
        h->Algorithme = TSingletonCryptographieMS::NouvelleEmpreinte("MD5");
        h->Contexte = EVP_MD_CTX_new();
        if (!h->Algorithme || !h->Contexte) {
            ERR_clear_error();
            throw EExceptionChiffrement();
        }
        FHachage = std::move(h);
    }
}

void TChiffreurClientServeur::Empreinte(const void* AOctets, size_t ATaille, uint8_t (&AEmpreinte)[16]) {
    PreparerHachage();
    unsigned int taille = 0;
    if (EVP_DigestInit_ex(FHachage->Contexte, FHachage->Algorithme, nullptr) != 1 ||
        (ATaille > 0 && EVP_DigestUpdate(FHachage->Contexte, AOctets, ATaille) != 1) ||
        EVP_DigestFinal_ex(FHachage->Contexte, AEmpreinte, &taille) != 1 || taille != 16) {
        ERR_clear_error();
        throw EExceptionChiffrement();
    }
}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginChiffre& ALogin, const TypeLoginChiffre& ALoginEtendu)
    : TChiffreurClientServeur(TTexteCle(TexteLogin(ALogin, ALoginEtendu)).Texte()) {}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginChiffre& ALogin,
                                                 const TypeMotDePasseChiffre& AMotDePasse,
                                                 const TypeLoginChiffre& ALoginEtendu,
                                                 const TypeMotDePasseChiffre& AMotDePasseEtendu)
    : TChiffreurClientServeur(
          TTexteCle(TexteIdentifiants(ALogin, AMotDePasse, ALoginEtendu, AMotDePasseEtendu)).Texte()) {}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeCleAES128& ACle)
    : FChiffreur(std::make_unique<TChiffreurAES128>(ACle, CRYPT_MODE_CBC)) {}

std::unique_ptr<TChiffreurClientServeur> TChiffreurClientServeur::Copie() const {
    TypeCleAES128 cle;
    FChiffreur->LireCle(cle);
    auto copie = std::make_unique<TChiffreurClientServeur>(cle);
    OPENSSL_cleanse(cle, sizeof cle);
    return copie;
}

namespace {

void CleDeTexte(const String& ATexte, TypeCleAES128& ACle) {
    TypeEmpreinteMD5 empreinte;
    Md5DeTexte(ATexte, empreinte);
    std::memcpy(ACle, empreinte.Valeur, sizeof ACle);
    OPENSSL_cleanse(empreinte.Valeur, sizeof empreinte.Valeur);
}

} // namespace

void TChiffreurClientServeur::DeriverCle(const TypeLoginChiffre& ALogin, const TypeLoginChiffre& ALoginEtendu,
                                         TypeCleAES128& ACle) {
    CleDeTexte(TTexteCle(TexteLogin(ALogin, ALoginEtendu)).Texte(), ACle);
}

void TChiffreurClientServeur::DeriverCle(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                                         const TypeLoginChiffre& ALoginEtendu,
                                         const TypeMotDePasseChiffre& AMotDePasseEtendu, TypeCleAES128& ACle) {
    CleDeTexte(TTexteCle(TexteIdentifiants(ALogin, AMotDePasse, ALoginEtendu, AMotDePasseEtendu)).Texte(), ACle);
}

TChiffreurClientServeur::~TChiffreurClientServeur() {
    OPENSSL_cleanse(FTravail.data(), FTravail.size());
}

int32_t TChiffreurClientServeur::TailleApresDechiffrement(const void* ABloc, int32_t ATaille) {
    if (ATaille < TailleEnteteClientServeur) throw EExceptionChiffrement();
    const auto* octets = static_cast<const uint8_t*>(ABloc);
    const int32_t total = LireEntier(octets + PositionTailleTotale);
    const int32_t clair = LireEntier(octets + PositionTailleClaire);
    if (total != ATaille || clair < 0 || (int64_t(clair) | 15) + 1 + TailleEnteteClientServeur != ATaille)
        throw EExceptionChiffrement();
    return clair;
}

void TChiffreurClientServeur::Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer, void* AChiffre,
                                       int32_t ATailleChiffre) {
    TypeVecteurInitialisation vecteur;
    TChiffreurAES128::GenererVecteurInitialisation(vecteur);
    ChiffrerAvecVecteur(vecteur, AAChiffrer, ATailleAChiffrer, AChiffre, ATailleChiffre);
}

void TChiffreurClientServeur::ChiffrerAvecVecteur(const TypeVecteurInitialisation& AVecteur, const void* AAChiffrer,
                                                  int32_t ATailleAChiffrer, void* AChiffre, int32_t ATailleChiffre) {
    if (ATailleAChiffrer < 0 || ATailleAChiffrer > TailleMaxClaire ||
        ATailleChiffre != TailleApresChiffrement(ATailleAChiffrer))
        throw EExceptionChiffrement();
    auto* bloc = static_cast<uint8_t*>(AChiffre);
    uint8_t empreinte[16];
    std::future<void> tache;
    if (ATailleAChiffrer >= TailleEmpreinteParallele) {
        // A large block: its digest is computed on another thread while this one enciphers
        // (each is about as long as the other); both read the clear bytes only.
        PreparerHachage();
        tache = std::async(std::launch::async, [&] { Empreinte(AAChiffrer, size_t(ATailleAChiffrer), empreinte); });
    } else {
        Empreinte(AAChiffrer, size_t(ATailleAChiffrer), empreinte);
    }
    FChiffreur->DefinirVecteurInitialisation(AVecteur);
    FChiffreur->Chiffrer(AAChiffrer, uint32_t(ATailleAChiffrer), uint32_t(ATailleChiffre - TailleEnteteClientServeur),
                         bloc + TailleEnteteClientServeur);
    if (tache.valid()) tache.get();
    std::memcpy(bloc, AVecteur, sizeof(TypeVecteurInitialisation));
    std::memcpy(bloc + PositionEmpreinte, empreinte, sizeof empreinte);
    std::memcpy(bloc + PositionTailleTotale, &ATailleChiffre, sizeof ATailleChiffre);
    std::memcpy(bloc + PositionTailleClaire, &ATailleAChiffrer, sizeof ATailleAChiffrer);
}

// Deciphers the frame's body into AClair (room for every enciphered byte, the padding being
// deciphered too) and checks its length against AAttendu and its hash.
bool TChiffreurClientServeur::DechiffrerCorps(const uint8_t* ABloc, int32_t ATailleADechiffrer, uint32_t AAttendu,
                                              uint8_t* AClair) {
    TypeVecteurInitialisation vecteur;
    std::memcpy(vecteur, ABloc, sizeof vecteur);
    FChiffreur->DefinirVecteurInitialisation(vecteur);
    uint32_t taille = 0;
    if (!FChiffreur->TryDechiffrer(ABloc + TailleEnteteClientServeur, AClair, taille,
                                   uint32_t(ATailleADechiffrer - TailleEnteteClientServeur)) ||
        taille != AAttendu)
        return false;
    uint8_t empreinte[16];
    Empreinte(AClair, taille, empreinte);
    return CRYPTO_memcmp(empreinte, ABloc + PositionEmpreinte, sizeof empreinte) == 0;
}

bool TChiffreurClientServeur::TryDechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer, void* ADechiffre,
                                            int32_t ATailleDechiffre) {
    if (ATailleDechiffre != TailleApresDechiffrement(AADechiffrer, ATailleADechiffrer)) throw EExceptionChiffrement();
    FTravail.resize(uint32_t(ATailleADechiffrer - TailleEnteteClientServeur));
    const bool bon = DechiffrerCorps(static_cast<const uint8_t*>(AADechiffrer), ATailleADechiffrer,
                                     uint32_t(ATailleDechiffre), FTravail.data());
    if (bon && ATailleDechiffre > 0) std::memcpy(ADechiffre, FTravail.data(), size_t(ATailleDechiffre));
    // A cipher lives as long as its connection: nothing of the clear bytes stays with it, nor
    // the room of a large frame.
    OPENSSL_cleanse(FTravail.data(), FTravail.size());
    if (FTravail.capacity() > TailleTravailGardee) TBytes().swap(FTravail);
    return bon;
}

bool TChiffreurClientServeur::TryDechiffrerVers(const void* AADechiffrer, int32_t ATailleADechiffrer, TBytes& AClair) {
    const int32_t attendu = TailleApresDechiffrement(AADechiffrer, ATailleADechiffrer);
    AClair.resize(uint32_t(ATailleADechiffrer - TailleEnteteClientServeur));
    if (!DechiffrerCorps(static_cast<const uint8_t*>(AADechiffrer), ATailleADechiffrer, uint32_t(attendu),
                         AClair.data())) {
        OPENSSL_cleanse(AClair.data(), AClair.size());
        AClair.clear();
        return false;
    }
    AClair.resize(uint32_t(attendu));
    return true;
}

int32_t TChiffreurClientServeur::TryDechiffrerSurPlace(uint8_t* ABloc, int32_t ATaille) {
    const int32_t attendu = TailleApresDechiffrement(ABloc, ATaille);
    // The vector and the digest lie in the header, before the body that is overwritten.
    if (!DechiffrerCorps(ABloc, ATaille, uint32_t(attendu), ABloc + TailleEnteteClientServeur)) {
        OPENSSL_cleanse(ABloc + TailleEnteteClientServeur, size_t(ATaille - TailleEnteteClientServeur));
        return -1;
    }
    return attendu;
}

void TChiffreurClientServeur::Dechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer, void* ADechiffre,
                                         int32_t ATailleDechiffre) {
    if (!TryDechiffrer(AADechiffrer, ATailleADechiffrer, ADechiffre, ATailleDechiffre)) throw EExceptionChiffrement();
}

// TCacheClesClientServeur -------------------------------------------------------------------------

TCacheClesClientServeur::TCacheClesClientServeur() {
    OctetsAleatoires(FMasque, sizeof FMasque);
}

TCacheClesClientServeur::~TCacheClesClientServeur() {
    Vider();
    OPENSSL_cleanse(FMasque, sizeof FMasque);
}

void TCacheClesClientServeur::Effacer(TEntree& AEntree) {
    OPENSSL_cleanse(AEntree.CleMasquee, sizeof AEntree.CleMasquee);
    if (!AEntree.Source.empty()) OPENSSL_cleanse(AEntree.Source.data(), AEntree.Source.size());
}

std::unique_ptr<TChiffreurClientServeur> TCacheClesClientServeur::Chiffreur(uint64_t AIdent, const TBytes& ASource,
                                                                            const TDerivation& ADeriver) {
    TypeCleAES128 cle;
    const auto it = FEntrees.find(AIdent);
    if (it != FEntrees.end() && it->second.Source.size() == ASource.size() &&
        CRYPTO_memcmp(it->second.Source.data(), ASource.data(), ASource.size()) == 0) {
        for (size_t i = 0; i < sizeof cle; ++i) cle[i] = uint8_t(it->second.CleMasquee[i] ^ FMasque[i]);
    } else {
        ADeriver(cle);
        ++FDerivations;
        if (it == FEntrees.end() && FEntrees.size() >= NombreMaxEntrees) Vider();
        TEntree& entree = FEntrees[AIdent];
        Effacer(entree);
        entree.Source = ASource;
        for (size_t i = 0; i < sizeof cle; ++i) entree.CleMasquee[i] = uint8_t(cle[i] ^ FMasque[i]);
    }
    auto chiffreur = std::make_unique<TChiffreurClientServeur>(cle);
    OPENSSL_cleanse(cle, sizeof cle);
    return chiffreur;
}

void TCacheClesClientServeur::Oublier(uint64_t AIdent) {
    const auto it = FEntrees.find(AIdent);
    if (it == FEntrees.end()) return;
    Effacer(it->second);
    FEntrees.erase(it);
}

void TCacheClesClientServeur::Vider() {
    for (auto& [ident, entree] : FEntrees) Effacer(entree);
    FEntrees.clear();
}

namespace {

template <class T>
void AjouterValeur(TBytes& ASource, const T& AValeur) {
    const uint32_t taille = uint32_t(AValeur.FValeurChiffree.size());
    const auto* t = reinterpret_cast<const uint8_t*>(&taille);
    const auto* m = reinterpret_cast<const uint8_t*>(&AValeur.FModeComparaison);
    ASource.insert(ASource.end(), t, t + sizeof taille);
    ASource.insert(ASource.end(), AValeur.FValeurChiffree.begin(), AValeur.FValeurChiffree.end());
    ASource.insert(ASource.end(), m, m + sizeof AValeur.FModeComparaison);
}

} // namespace

void TCacheClesClientServeur::AjouterSource(TBytes& ASource, const TypeLoginChiffre& AValeur) {
    AjouterValeur(ASource, AValeur);
}

void TCacheClesClientServeur::AjouterSource(TBytes& ASource, const TypeMotDePasseChiffre& AValeur) {
    AjouterValeur(ASource, AValeur);
}
