#include "transport/ChiffreurClientServeur.h"

#include "foundation/crypto/Aleatoire.h"
#include "foundation/crypto/Empreintes.h"
#include "foundation/text/Comparaisons.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <openssl/crypto.h>
#include <openssl/md5.h>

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

// The MD5 digest of a block's clear bytes, its state on the stack. Through the library's
// generic digest interface, each digest allocated and freed the algorithm's state and looked
// for an engine: for the small frames of a service call, a fifth of the digest's cost, and
// each frame is digested on both sides. MD5 runs in the library's own code either way.
void EmpreinteTrameMD5(const void* AOctets, size_t ATaille, uint8_t (&AEmpreinte)[16]) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    MD5_CTX contexte;
    const bool fait = MD5_Init(&contexte) == 1 &&
                      (ATaille == 0 || MD5_Update(&contexte, AOctets, ATaille) == 1) &&
                      MD5_Final(AEmpreinte, &contexte) == 1;
#pragma GCC diagnostic pop
    OPENSSL_cleanse(&contexte, sizeof contexte);
    if (!fait) throw EExceptionChiffrement();
}

// The helper of a thread that enciphers large blocks: one thread of its own, started on first
// use and waiting for work between blocks (starting a thread per block costs a system call and
// a wait for a processor each time). Gone with its thread; a child process after fork makes
// its own.
class TAideChiffrement {
public:
    static TAideChiffrement& DuThread() {
        thread_local std::unique_ptr<TAideChiffrement, TFin> aide;
        if (!aide || aide->FProcessus != getpid()) {
            // After fork the old helper's thread is not there: its state is left as it is.
            if (aide) (void)aide.release();
            aide.reset(new TAideChiffrement);
        }
        return *aide;
    }
    void Confier(std::function<void()> ATache) {
        {
            std::lock_guard<std::mutex> verrou(FEtat->Verrou);
            FEtat->Taches.push_back(std::move(ATache));
        }
        FEtat->Signal.notify_one();
    }

private:
    // Shared with the thread, which outlives the helper when it still runs at the end.
    struct TEtat {
        std::mutex Verrou;
        std::condition_variable Signal;
        std::deque<std::function<void()>> Taches;
        bool Fin = false;
    };
    struct TFin {
        void operator()(TAideChiffrement* AAide) const {
            // A child process's copy: its lock may have been held by a thread that is not there.
            if (AAide->FProcessus != getpid()) return;
            {
                std::lock_guard<std::mutex> verrou(AAide->FEtat->Verrou);
                AAide->FEtat->Fin = true;
            }
            AAide->FEtat->Signal.notify_one();
            delete AAide;
        }
    };
    TAideChiffrement() {
        std::thread([etat = FEtat] {
            std::unique_lock<std::mutex> verrou(etat->Verrou);
            for (;;) {
                etat->Signal.wait(verrou, [&] { return etat->Fin || !etat->Taches.empty(); });
                if (etat->Taches.empty()) return;
                std::function<void()> tache = std::move(etat->Taches.front());
                etat->Taches.pop_front();
                verrou.unlock();
                tache();
                verrou.lock();
            }
        }).detach();
    }
    std::shared_ptr<TEtat> FEtat = std::make_shared<TEtat>();
    pid_t FProcessus = getpid();
};

// Runs AConfiee and ALocale side by side: ALocale here, AConfiee on the helper thread, unless
// this thread is done first while the helper has not begun (a busy machine may make it wait
// for a processor): then this thread runs it too. Whichever runs AConfiee, it has run once when
// this returns; a failure in it is raised here.
void CalculerAvecAide(const std::function<void()>& AConfiee, const std::function<void()>& ALocale) {
    struct TPartage {
        std::atomic<bool> Prise{false};
        std::mutex Verrou;
        std::condition_variable Signal;
        bool Faite = false;
        std::exception_ptr Erreur;
    };
    auto partage = std::make_shared<TPartage>();
    // The helper only touches the shared state unless it takes the task; when it does, this
    // thread waits for it below, so what the task refers to is still there.
    std::function<void()> tache = [partage, &AConfiee] {
        if (partage->Prise.exchange(true)) return;
        std::exception_ptr erreur;
        try {
            AConfiee();
        } catch (...) {
            erreur = std::current_exception();
        }
        std::lock_guard<std::mutex> verrou(partage->Verrou);
        partage->Erreur = erreur;
        partage->Faite = true;
        partage->Signal.notify_one();
    };
    try {
        TAideChiffrement::DuThread().Confier(std::move(tache));
    } catch (const std::exception&) {
        // No helper to be had (no thread left to the process): both here, one after the other.
        ALocale();
        AConfiee();
        return;
    }
    std::exception_ptr locale;
    try {
        ALocale();
    } catch (...) {
        locale = std::current_exception();
    }
    if (!partage->Prise.exchange(true)) {
        if (locale) std::rethrow_exception(locale);
        AConfiee();
        return;
    }
    std::unique_lock<std::mutex> verrou(partage->Verrou);
    partage->Signal.wait(verrou, [&] { return partage->Faite; });
    if (locale) std::rethrow_exception(locale);
    if (partage->Erreur) std::rethrow_exception(partage->Erreur);
}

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

TChiffreurClientServeur::TChiffreurClientServeur(StringView ACle)
    : FChiffreur(std::make_unique<TChiffreurAES128>(ACle, CRYPT_MODE_CBC)) {}

void TChiffreurClientServeur::Empreinte(const void* AOctets, size_t ATaille, uint8_t (&AEmpreinte)[16]) {
    EmpreinteTrameMD5(AOctets, ATaille, AEmpreinte);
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

void TChiffreurClientServeur::ChangerCle(const TypeCleAES128& ACle) {
    FChiffreur->ChangerCle(ACle);
}

namespace {

void CleDeTexte(StringView ATexte, TypeCleAES128& ACle) {
    TypeEmpreinteMD5 empreinte;
    Md5DeTexte(ATexte, empreinte);
    std::memcpy(ACle, empreinte.Valeur, sizeof ACle);
    OPENSSL_cleanse(empreinte.Valeur, sizeof empreinte.Valeur);
}

} // namespace

void TChiffreurClientServeur::ChangerCle(StringView ACle) {
    // The key text digested with this cipher's own digest context, made once, where a context
    // made and freed per key cost more than the digest: what the context keeps of the key
    // lasts no longer than the key this cipher holds.
    std::string octets = ToUtf8(ACle);
    TypeCleAES128 cle;
    Empreinte(octets.data(), octets.size(), cle);
    OPENSSL_cleanse(octets.data(), octets.size());
    FChiffreur->ChangerCle(cle);
    OPENSSL_cleanse(cle, sizeof cle);
}

void TChiffreurClientServeur::CopierCleDans(TChiffreurClientServeur& ACible) const {
    TypeCleAES128 cle;
    FChiffreur->LireCle(cle);
    ACible.FChiffreur->ChangerCle(cle);
    OPENSSL_cleanse(cle, sizeof cle);
}

void TChiffreurClientServeur::DeriverCle(const TypeLoginChiffre& ALogin, const TypeLoginChiffre& ALoginEtendu,
                                         TypeCleAES128& ACle) {
    CleDeTexte(TTexteCle(TexteLogin(ALogin, ALoginEtendu)).Texte(), ACle);
}

void TChiffreurClientServeur::DeriverCle(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                                         const TypeLoginChiffre& ALoginEtendu,
                                         const TypeMotDePasseChiffre& AMotDePasseEtendu, TypeCleAES128& ACle) {
    CleDeTexte(TTexteCle(TexteIdentifiants(ALogin, AMotDePasse, ALoginEtendu, AMotDePasseEtendu)).Texte(), ACle);
}

String TChiffreurClientServeur::FormeCleLogin(const TypeLoginChiffre& ALogin) {
    return NormaliserChaineSelonMode(ALogin.EnChaine(), ModeSansCasseNiAccents);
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

TChiffreurClientServeur::TEmpreinte TChiffreurClientServeur::EmpreinteClaire(const void* AOctets, size_t ATaille) {
    uint8_t empreinte[16];
    EmpreinteTrameMD5(AOctets, ATaille, empreinte);
    TEmpreinte e;
    std::memcpy(e.data(), empreinte, e.size());
    return e;
}

void TChiffreurClientServeur::ChiffrerAvecEmpreinte(const TEmpreinte& AEmpreinte, const void* AAChiffrer,
                                                    int32_t ATailleAChiffrer, void* AChiffre, int32_t ATailleChiffre) {
    if (ATailleAChiffrer < 0 || ATailleAChiffrer > TailleMaxClaire ||
        ATailleChiffre != TailleApresChiffrement(ATailleAChiffrer))
        throw EExceptionChiffrement();
    TypeVecteurInitialisation vecteur;
    TChiffreurAES128::GenererVecteurInitialisation(vecteur);
    auto* bloc = static_cast<uint8_t*>(AChiffre);
    FChiffreur->DefinirVecteurInitialisation(vecteur);
    FChiffreur->Chiffrer(AAChiffrer, uint32_t(ATailleAChiffrer), uint32_t(ATailleChiffre - TailleEnteteClientServeur),
                         bloc + TailleEnteteClientServeur);
    std::memcpy(bloc, vecteur, sizeof(TypeVecteurInitialisation));
    std::memcpy(bloc + PositionEmpreinte, AEmpreinte.data(), AEmpreinte.size());
    std::memcpy(bloc + PositionTailleTotale, &ATailleChiffre, sizeof ATailleChiffre);
    std::memcpy(bloc + PositionTailleClaire, &ATailleAChiffrer, sizeof ATailleAChiffrer);
}

void TChiffreurClientServeur::ChiffrerAvecEmpreintes(const TBlocAChiffrer* ABlocs, size_t ANombre) {
    constexpr size_t Lot = 64;
    TChiffreurAES128::TChaineCbc chaines[Lot];
    for (size_t debut = 0; debut < ANombre; debut += Lot) {
        const size_t n = std::min(Lot, ANombre - debut);
        for (size_t i = 0; i < n; ++i) {
            const TBlocAChiffrer& b = ABlocs[debut + i];
            if (b.Taille < 0 || b.Taille > TailleMaxClaire) throw EExceptionChiffrement();
            const int32_t total = TailleApresChiffrement(b.Taille);
            const uint32_t corps = uint32_t(total - TailleEnteteClientServeur);
            uint8_t* bloc = b.Sortie;
            TChiffreurAES128::GenererVecteurInitialisation(*reinterpret_cast<TypeVecteurInitialisation*>(bloc));
            std::memcpy(bloc + PositionEmpreinte, b.Empreinte->data(), b.Empreinte->size());
            std::memcpy(bloc + PositionTailleTotale, &total, sizeof total);
            std::memcpy(bloc + PositionTailleClaire, &b.Taille, sizeof b.Taille);
            // The clear bytes and their PKCS#7 padding (1 to 16 bytes, each the count).
            uint8_t* corpsBloc = bloc + TailleEnteteClientServeur;
            if (b.Taille > 0) std::memcpy(corpsBloc, b.Clair, size_t(b.Taille));
            std::memset(corpsBloc + b.Taille, int(corps - uint32_t(b.Taille)), corps - uint32_t(b.Taille));
            chaines[i] = {corpsBloc, corps, bloc};
        }
        FChiffreur->ChiffrerChainesCbc(chaines, n);
    }
}

void TChiffreurClientServeur::ChiffrerAvecVecteur(const TypeVecteurInitialisation& AVecteur, const void* AAChiffrer,
                                                  int32_t ATailleAChiffrer, void* AChiffre, int32_t ATailleChiffre) {
    if (ATailleAChiffrer < 0 || ATailleAChiffrer > TailleMaxClaire ||
        ATailleChiffre != TailleApresChiffrement(ATailleAChiffrer))
        throw EExceptionChiffrement();
    auto* bloc = static_cast<uint8_t*>(AChiffre);
    uint8_t empreinte[16];
    FChiffreur->DefinirVecteurInitialisation(AVecteur);
    auto chiffrer = [this, AAChiffrer, ATailleAChiffrer, ATailleChiffre, bloc] {
        FChiffreur->Chiffrer(AAChiffrer, uint32_t(ATailleAChiffrer), uint32_t(ATailleChiffre - TailleEnteteClientServeur),
                             bloc + TailleEnteteClientServeur);
    };
    if (ATailleAChiffrer >= TailleEmpreinteParallele) {
        // A large block: the helper thread enciphers while this one computes the digest (the
        // longer of the two); both read the clear bytes only.
        CalculerAvecAide(chiffrer, [&] { Empreinte(AAChiffrer, size_t(ATailleAChiffrer), empreinte); });
    } else {
        Empreinte(AAChiffrer, size_t(ATailleAChiffrer), empreinte);
        chiffrer();
    }
    std::memcpy(bloc, AVecteur, sizeof(TypeVecteurInitialisation));
    std::memcpy(bloc + PositionEmpreinte, empreinte, sizeof empreinte);
    std::memcpy(bloc + PositionTailleTotale, &ATailleChiffre, sizeof ATailleChiffre);
    std::memcpy(bloc + PositionTailleClaire, &ATailleAChiffrer, sizeof ATailleAChiffrer);
}

// Deciphers the frame's body into AClair (room for every enciphered byte, the padding being
// deciphered too) and checks its length against AAttendu and its hash.
bool TChiffreurClientServeur::DechiffrerCorps(const uint8_t* ABloc, int32_t ATailleADechiffrer, uint32_t AAttendu,
                                              uint8_t* AClair) {
    if (!DechiffrerSansEmpreinte(ABloc, ATailleADechiffrer, AAttendu, AClair)) return false;
    uint8_t empreinte[16];
    Empreinte(AClair, AAttendu, empreinte);
    return CRYPTO_memcmp(empreinte, ABloc + PositionEmpreinte, sizeof empreinte) == 0;
}

bool TChiffreurClientServeur::DechiffrerSansEmpreinte(const uint8_t* ABloc, int32_t ATailleADechiffrer,
                                                      uint32_t AAttendu, uint8_t* AClair) {
    TypeVecteurInitialisation vecteur;
    std::memcpy(vecteur, ABloc, sizeof vecteur);
    FChiffreur->DefinirVecteurInitialisation(vecteur);
    uint32_t taille = 0;
    return FChiffreur->TryDechiffrer(ABloc + TailleEnteteClientServeur, AClair, taille,
                                     uint32_t(ATailleADechiffrer - TailleEnteteClientServeur)) &&
           taille == AAttendu;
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

int32_t TChiffreurClientServeur::TryDechiffrerSurPlaceAvec(uint8_t* ABloc, int32_t ATaille,
                                                           const TTraitementClair& AEnAttendant,
                                                           const TTravailLeger& ALeger) {
    const int32_t attendu = TailleApresDechiffrement(ABloc, ATaille);
    uint8_t* clair = ABloc + TailleEnteteClientServeur;
    const auto rejeter = [&] {
        OPENSSL_cleanse(clair, size_t(ATaille - TailleEnteteClientServeur));
        return -1;
    };
    if (!DechiffrerSansEmpreinte(ABloc, ATaille, uint32_t(attendu), clair)) return rejeter();
    uint8_t empreinte[16];
    const auto hacher = [&] { Empreinte(clair, size_t(attendu), empreinte); };
    const auto bonne = [&] {
        return CRYPTO_memcmp(empreinte, ABloc + PositionEmpreinte, sizeof empreinte) == 0;
    };
    if (attendu < TailleEmpreinteParallele || (ALeger && ALeger(clair, attendu))) {
        // A small block, or light work: the digest first, the work only on bytes it vouches for.
        hacher();
        if (!bonne()) return rejeter();
        AEnAttendant(clair, attendu);
        return attendu;
    }
    // A large block: the helper thread computes the digest (the longer of the two) while this
    // one works on the bytes; that work counts only once the digest holds, its failure too.
    std::exception_ptr echec;
    CalculerAvecAide(hacher, [&] {
        try {
            AEnAttendant(clair, attendu);
        } catch (...) {
            echec = std::current_exception();
        }
    });
    if (!bonne()) return rejeter();
    if (echec) std::rethrow_exception(echec);
    return attendu;
}

int32_t TChiffreurClientServeur::DechiffrerSurPlaceSansVerifier(uint8_t* ABloc, int32_t ATaille) {
    const int32_t attendu = TailleApresDechiffrement(ABloc, ATaille);
    uint8_t* clair = ABloc + TailleEnteteClientServeur;
    if (!DechiffrerSansEmpreinte(ABloc, ATaille, uint32_t(attendu), clair)) {
        OPENSSL_cleanse(clair, size_t(ATaille - TailleEnteteClientServeur));
        return -1;
    }
    return attendu;
}

bool TChiffreurClientServeur::EmpreinteValide(const uint8_t* ABloc, int32_t AClair) {
    uint8_t empreinte[16];
    Empreinte(ABloc + TailleEnteteClientServeur, size_t(AClair), empreinte);
    return CRYPTO_memcmp(empreinte, ABloc + PositionEmpreinte, sizeof empreinte) == 0;
}

struct TVerificationEmpreinte::TEtat {
    std::mutex Verrou;
    std::condition_variable Signal;
    bool Faite = false;
    bool Bonne = false;
    // Whichever thread takes the check first makes it: the helper, or one that waits for it
    // before the helper has begun (a helper behind the frames, several checks waiting for it).
    std::atomic<bool> Prise{false};
    TBytes Bloc;
    int32_t Clair = 0;
    std::function<void(TBytes&&)> Rendre;

    void Verifier() {
        bool bonne = false;
        if (Clair >= 0 && Bloc.size() >= size_t(TailleEnteteClientServeur) + size_t(Clair)) {
            uint8_t empreinte[16];
            EmpreinteTrameMD5(Bloc.data() + TailleEnteteClientServeur, size_t(Clair), empreinte);
            bonne = CRYPTO_memcmp(empreinte, Bloc.data() + PositionEmpreinte, sizeof empreinte) == 0;
        }
        OPENSSL_cleanse(Bloc.data(), Bloc.size());
        if (Rendre)
            Rendre(std::move(Bloc));
        else
            TBytes().swap(Bloc);
        Rendre = nullptr;
        std::lock_guard<std::mutex> verrou(Verrou);
        Bonne = bonne;
        Faite = true;
        Signal.notify_all();
    }
};

bool TVerificationEmpreinte::Attendre() {
    if (!FEtat->Prise.exchange(true)) FEtat->Verifier();
    std::unique_lock<std::mutex> verrou(FEtat->Verrou);
    FEtat->Signal.wait(verrou, [&] { return FEtat->Faite; });
    return FEtat->Bonne;
}

std::shared_ptr<TVerificationEmpreinte> TVerificationEmpreinte::VerifierPlusTard(TBytes&& ABloc, int32_t AClair,
                                                                                std::function<void(TBytes&&)> ARendre) {
    auto verification = std::make_shared<TVerificationEmpreinte>();
    verification->FEtat = std::make_shared<TEtat>();
    verification->FEtat->Bloc = std::move(ABloc);
    verification->FEtat->Clair = AClair;
    verification->FEtat->Rendre = std::move(ARendre);
    // Its own digest context: the cipher's stays with the thread that deciphers.
    auto verifier = [etat = verification->FEtat] {
        if (!etat->Prise.exchange(true)) etat->Verifier();
    };
    try {
        TAideChiffrement::DuThread().Confier(verifier);
    } catch (const std::exception&) {
        verifier(); // no helper to be had: checked here
    }
    return verification;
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
    Cle(AIdent, ASource, ADeriver, cle);
    auto chiffreur = std::make_unique<TChiffreurClientServeur>(cle);
    OPENSSL_cleanse(cle, sizeof cle);
    return chiffreur;
}

void TCacheClesClientServeur::Charger(uint64_t AIdent, const TBytes& ASource, const TDerivation& ADeriver,
                                      TChiffreurClientServeur& AChiffreur) {
    TypeCleAES128 cle;
    Cle(AIdent, ASource, ADeriver, cle);
    AChiffreur.ChangerCle(cle);
    OPENSSL_cleanse(cle, sizeof cle);
}

void TCacheClesClientServeur::Cle(uint64_t AIdent, const TBytes& ASource, const TDerivation& ADeriver,
                                  TypeCleAES128& ACle) {
    const auto it = FEntrees.find(AIdent);
    if (it != FEntrees.end() && it->second.Source.size() == ASource.size() &&
        CRYPTO_memcmp(it->second.Source.data(), ASource.data(), ASource.size()) == 0) {
        for (size_t i = 0; i < sizeof ACle; ++i) ACle[i] = uint8_t(it->second.CleMasquee[i] ^ FMasque[i]);
    } else {
        ADeriver(ACle);
        ++FDerivations;
        if (it == FEntrees.end() && FEntrees.size() >= NombreMaxEntrees) Vider();
        TEntree& entree = FEntrees[AIdent];
        Effacer(entree);
        entree.Source = ASource;
        for (size_t i = 0; i < sizeof ACle; ++i) entree.CleMasquee[i] = uint8_t(ACle[i] ^ FMasque[i]);
    }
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
