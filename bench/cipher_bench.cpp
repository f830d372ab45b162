// The client-server cipher on whole frames of 1 KiB and 64 KiB, enciphering and deciphering,
// beside a bare OpenSSL EVP AES-128-CBC call on the same bytes (the key schedule and the
// vector set for each frame, as the cipher does), and beside the bare EVP calls that the
// frame format needs in any case: AES-128-CBC and the MD5 digest of the clear bytes.

#include "foundation/crypto/SingletonCryptographieMS.h"
#include "transport/ChiffreurClientServeur.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const String kCle = u"ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyzABCDEFHJK";
const unsigned char kCleAes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const unsigned char kVecteur[16] = {};

std::vector<uint8_t> Trame(size_t ATaille) {
    std::vector<uint8_t> t(ATaille);
    for (size_t i = 0; i < ATaille; ++i) t[i] = uint8_t(i * 131 + 7);
    return t;
}

void ChiffreurClientServeur_Chiffrer(benchmark::State& AEtat) {
    const std::vector<uint8_t> clair = Trame(size_t(AEtat.range(0)));
    TChiffreurClientServeur chiffreur(kCle);
    std::vector<uint8_t> bloc(size_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(clair.size()))));
    for (auto _ : AEtat) {
        chiffreur.Chiffrer(clair.data(), int32_t(clair.size()), bloc.data(), int32_t(bloc.size()));
        benchmark::DoNotOptimize(bloc.data());
    }
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void ChiffreurClientServeur_Dechiffrer(benchmark::State& AEtat) {
    const std::vector<uint8_t> clair = Trame(size_t(AEtat.range(0)));
    TChiffreurClientServeur chiffreur(kCle);
    std::vector<uint8_t> bloc(size_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(clair.size()))));
    chiffreur.Chiffrer(clair.data(), int32_t(clair.size()), bloc.data(), int32_t(bloc.size()));
    std::vector<uint8_t> sortie(clair.size());
    for (auto _ : AEtat) {
        chiffreur.Dechiffrer(bloc.data(), int32_t(bloc.size()), sortie.data(), int32_t(sortie.size()));
        benchmark::DoNotOptimize(sortie.data());
    }
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

// A received frame's way: deciphered in place, the work on its clear bytes (here a copy out, as
// a transfer piece's unpacking makes) running while the digest is computed on the helper
// thread, or, said light (second argument 1, as for a packet in stored blocks), after the
// digest on this thread; the enciphered block is copied back in first each time (as the
// frame's reading from its queue copies it). Wall time: what a connection waits. The bare
// calls on one core, EvpAes128CbcEtMd5_Dechiffrer, are the reference.
void ChiffreurClientServeur_DechiffrerSurPlaceAvec(benchmark::State& AEtat) {
    const std::vector<uint8_t> clair = Trame(size_t(AEtat.range(0)));
    TChiffreurClientServeur chiffreur(kCle);
    std::vector<uint8_t> bloc(size_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(clair.size()))));
    chiffreur.Chiffrer(clair.data(), int32_t(clair.size()), bloc.data(), int32_t(bloc.size()));
    std::vector<uint8_t> travail(bloc.size()), sortie(clair.size());
    const auto copier = [&](const uint8_t* AClair, int32_t ATaille) {
        std::memcpy(sortie.data(), AClair, size_t(ATaille));
    };
    const bool leger = AEtat.range(1) != 0;
    for (auto _ : AEtat) {
        std::memcpy(travail.data(), bloc.data(), bloc.size());
        if (chiffreur.TryDechiffrerSurPlaceAvec(travail.data(), int32_t(travail.size()), copier,
                                                [leger](const uint8_t*, int32_t) { return leger; }) < 0)
            AEtat.SkipWithError("refused");
        benchmark::DoNotOptimize(sortie.data());
    }
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

// One frame through EVP: init with key and vector, update, final; with the MD5 digest of the
// clear bytes when AAvecMd5.
void Evp(benchmark::State& AEtat, bool AChiffrer, bool AAvecMd5) {
    OSSL_LIB_CTX* contexte = TSingletonCryptographieMS::GetContexte();
    EVP_CIPHER* aes = EVP_CIPHER_fetch(contexte, "AES-128-CBC", nullptr);
    EVP_MD* md5 = EVP_MD_fetch(contexte, "MD5", nullptr);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    const std::vector<uint8_t> clair = Trame(size_t(AEtat.range(0)));
    std::vector<uint8_t> chiffre(clair.size() + 16), sortie(clair.size() + 16);
    int n = 0, f = 0;
    EVP_EncryptInit_ex2(ctx, aes, kCleAes, kVecteur, nullptr);
    EVP_EncryptUpdate(ctx, chiffre.data(), &n, clair.data(), int(clair.size()));
    EVP_EncryptFinal_ex(ctx, chiffre.data() + n, &f);
    const int tailleChiffre = n + f;
    unsigned char empreinte[16];
    for (auto _ : AEtat) {
        if (AChiffrer) {
            EVP_EncryptInit_ex2(ctx, aes, kCleAes, kVecteur, nullptr);
            EVP_EncryptUpdate(ctx, sortie.data(), &n, clair.data(), int(clair.size()));
            EVP_EncryptFinal_ex(ctx, sortie.data() + n, &f);
        } else {
            EVP_DecryptInit_ex2(ctx, aes, kCleAes, kVecteur, nullptr);
            EVP_DecryptUpdate(ctx, sortie.data(), &n, chiffre.data(), tailleChiffre);
            EVP_DecryptFinal_ex(ctx, sortie.data() + n, &f);
        }
        if (AAvecMd5) EVP_Digest(clair.data(), clair.size(), empreinte, nullptr, md5, nullptr);
        benchmark::DoNotOptimize(sortie.data());
        benchmark::DoNotOptimize(empreinte);
    }
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
    EVP_CIPHER_CTX_free(ctx);
    EVP_MD_free(md5);
    EVP_CIPHER_free(aes);
}

void EvpAes128Cbc_Chiffrer(benchmark::State& AEtat) {
    Evp(AEtat, true, false);
}
void EvpAes128Cbc_Dechiffrer(benchmark::State& AEtat) {
    Evp(AEtat, false, false);
}
void EvpAes128CbcEtMd5_Chiffrer(benchmark::State& AEtat) {
    Evp(AEtat, true, true);
}
void EvpAes128CbcEtMd5_Dechiffrer(benchmark::State& AEtat) {
    Evp(AEtat, false, true);
}

// A request notice's frame (36 clear bytes) as a broadcast enciphers it for each of 64
// recipients in turn, each under its own key with its digest made once for all: the cost per
// recipient that a change's notices add. Its reference, EvpAes128CbcPetites_Chiffrer: the same
// frames through bare EVP calls on 64 kept contexts (the key schedule made once each), a vector
// drawn from the secure generator for each.
constexpr int kDestinatairesNotice = 64;
constexpr size_t kTailleNotice = 36;

void ChiffreurClientServeur_ChiffrerNotice(benchmark::State& AEtat) {
    const std::vector<uint8_t> clair = Trame(kTailleNotice);
    std::vector<std::unique_ptr<TChiffreurClientServeur>> chiffreurs;
    for (int i = 0; i < kDestinatairesNotice; ++i)
        chiffreurs.push_back(std::make_unique<TChiffreurClientServeur>(kCle + FromAscii(std::to_string(i))));
    const TChiffreurClientServeur::TEmpreinte empreinte = TChiffreurClientServeur::EmpreinteClaire(clair.data(), clair.size());
    std::vector<uint8_t> bloc(size_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(clair.size()))));
    size_t i = 0;
    for (auto _ : AEtat) {
        chiffreurs[i]->ChiffrerAvecEmpreinte(empreinte, clair.data(), int32_t(clair.size()), bloc.data(),
                                              int32_t(bloc.size()));
        benchmark::DoNotOptimize(bloc.data());
        if (++i == chiffreurs.size()) i = 0;
    }
}

// The same frames, the notices of 64 changes for one recipient, enciphered together.
void ChiffreurClientServeur_ChiffrerNoticesEnsemble(benchmark::State& AEtat) {
    const std::vector<uint8_t> clair = Trame(kTailleNotice);
    TChiffreurClientServeur chiffreur(kCle);
    const TChiffreurClientServeur::TEmpreinte empreinte = TChiffreurClientServeur::EmpreinteClaire(clair.data(), clair.size());
    const size_t taille = size_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(clair.size())));
    std::vector<uint8_t> blocs(taille * kDestinatairesNotice);
    std::vector<TChiffreurClientServeur::TBlocAChiffrer> demandes;
    for (int i = 0; i < kDestinatairesNotice; ++i)
        demandes.push_back({&empreinte, clair.data(), int32_t(clair.size()), blocs.data() + taille * size_t(i)});
    for (auto _ : AEtat) {
        chiffreur.ChiffrerAvecEmpreintes(demandes.data(), demandes.size());
        benchmark::DoNotOptimize(blocs.data());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * kDestinatairesNotice);
}

void EvpAes128CbcPetites_Chiffrer(benchmark::State& AEtat) {
    OSSL_LIB_CTX* contexte = TSingletonCryptographieMS::GetContexte();
    EVP_CIPHER* aes = EVP_CIPHER_fetch(contexte, "AES-128-CBC", nullptr);
    std::vector<EVP_CIPHER_CTX*> contextes;
    for (int i = 0; i < kDestinatairesNotice; ++i) {
        unsigned char cle[16] = {uint8_t(i), 2, 3};
        contextes.push_back(EVP_CIPHER_CTX_new());
        EVP_EncryptInit_ex2(contextes.back(), aes, cle, kVecteur, nullptr);
    }
    const std::vector<uint8_t> clair = Trame(kTailleNotice);
    std::vector<uint8_t> sortie(clair.size() + 16);
    unsigned char vecteur[16];
    size_t i = 0;
    for (auto _ : AEtat) {
        int n = 0, f = 0;
        RAND_bytes(vecteur, sizeof vecteur);
        EVP_EncryptInit_ex2(contextes[i], nullptr, nullptr, vecteur, nullptr);
        EVP_EncryptUpdate(contextes[i], sortie.data(), &n, clair.data(), int(clair.size()));
        EVP_EncryptFinal_ex(contextes[i], sortie.data() + n, &f);
        benchmark::DoNotOptimize(sortie.data());
        if (++i == contextes.size()) i = 0;
    }
    for (EVP_CIPHER_CTX* c : contextes) EVP_CIPHER_CTX_free(c);
    EVP_CIPHER_free(aes);
}

} // namespace

BENCHMARK(ChiffreurClientServeur_ChiffrerNotice);
BENCHMARK(ChiffreurClientServeur_ChiffrerNoticesEnsemble);
BENCHMARK(EvpAes128CbcPetites_Chiffrer);
BENCHMARK(ChiffreurClientServeur_Chiffrer)->Arg(1024)->Arg(65536)->Arg(1 << 20);
BENCHMARK(EvpAes128Cbc_Chiffrer)->Arg(1024)->Arg(65536);
BENCHMARK(EvpAes128CbcEtMd5_Chiffrer)->Arg(1024)->Arg(65536)->Arg(1 << 20);
BENCHMARK(ChiffreurClientServeur_Dechiffrer)->Arg(1024)->Arg(65536)->Arg(1 << 20);
BENCHMARK(ChiffreurClientServeur_DechiffrerSurPlaceAvec)->Args({1 << 20, 0})->Args({1 << 20, 1})->UseRealTime();
BENCHMARK(EvpAes128Cbc_Dechiffrer)->Arg(1024)->Arg(65536);
BENCHMARK(EvpAes128CbcEtMd5_Dechiffrer)->Arg(1024)->Arg(65536)->Arg(1 << 20);
