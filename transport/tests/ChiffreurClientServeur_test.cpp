#include "transport/ChiffreurClientServeur.h"

#include <atomic>

#include "foundation/crypto/Aleatoire.h"
#include "transport/tests/Octets.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/wait.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

const String CleSession = u"ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyzABCDEFHJK";
const TypeVecteurInitialisation Vecteur = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

TBytes Chiffrer(TChiffreurClientServeur& AChiffreur, const TBytes& AClair) {
    TBytes bloc(size_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(AClair.size()))));
    AChiffreur.ChiffrerAvecVecteur(Vecteur, AClair.data(), int32_t(AClair.size()), bloc.data(), int32_t(bloc.size()));
    return bloc;
}

// The clear bytes, or "<refusé>" when TryDechiffrer answers false.
TBytes Dechiffrer(TChiffreurClientServeur& AChiffreur, const TBytes& ABloc) {
    const int32_t taille = TChiffreurClientServeur::TailleApresDechiffrement(ABloc.data(), int32_t(ABloc.size()));
    TBytes clair(size_t(taille), 0xEE);
    if (!AChiffreur.TryDechiffrer(ABloc.data(), int32_t(ABloc.size()), clair.data(), taille)) {
        EXPECT_EQ(clair, TBytes(size_t(taille), 0xEE)); // untouched
        return Hex("DEADDEAD");
    }
    return clair;
}

TEST(ChiffreurClientServeur, BlocksWithExactBytesBothWays) {
    TChiffreurClientServeur chiffreur(CleSession);
    struct Cas {
        std::string clair;
        const char* bloc;
    } cas[] = {
        {"Bonjour", "000102030405060708090A0B0C0D0E0F ebc58ab2cb4848d04ec23d83f7ddf985 38000000 07000000"
                    "77f8b917bb1a4c54816c9b7d393c899b"},
        {"", "000102030405060708090A0B0C0D0E0F d41d8cd98f00b204e9800998ecf8427e 38000000 00000000"
             "0508787ac40539a11a4604c01d4de996"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.clair);
        const TBytes clair(c.clair.begin(), c.clair.end());
        EXPECT_EQ(Chiffrer(chiffreur, clair), Hex(c.bloc));
        EXPECT_EQ(Dechiffrer(chiffreur, Hex(c.bloc)), clair);
    }
}

// An empty block, a small one and one of a MiB (its digest computed beside the cipher): the
// digest of the clear bytes and AES-128-CBC under the MD5 of the key text's UTF-8 bytes, as
// OpenSSL makes them on their own.
TEST(ChiffreurClientServeur, ABlockHasTheDigestAndCipherOfItsClearBytes) {
    for (const size_t taille : {size_t(0), size_t(37), size_t(1024 * 1024 + 5)}) {
        SCOPED_TRACE(taille);
        TBytes clair(taille);
        for (size_t i = 0; i < clair.size(); ++i) clair[i] = uint8_t(i * 7 + i / 977);
        TChiffreurClientServeur chiffreur(CleSession);
        const TBytes bloc = Chiffrer(chiffreur, clair);

        uint8_t empreinte[16];
        ASSERT_EQ(EVP_Digest(clair.data(), clair.size(), empreinte, nullptr, EVP_md5(), nullptr), 1);
        EXPECT_EQ(TBytes(bloc.begin() + 16, bloc.begin() + 32), TBytes(empreinte, empreinte + 16));
        const std::string texte = ToUtf8(CleSession);
        uint8_t cle[16];
        ASSERT_EQ(EVP_Digest(texte.data(), texte.size(), cle, nullptr, EVP_md5(), nullptr), 1);
        TBytes attendu(clair.size() + 16);
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int a = 0, b = 0;
        ASSERT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, cle, Vecteur), 1);
        ASSERT_EQ(EVP_EncryptUpdate(ctx, attendu.data(), &a, clair.data(), int(clair.size())), 1);
        ASSERT_EQ(EVP_EncryptFinal_ex(ctx, attendu.data() + a, &b), 1);
        EVP_CIPHER_CTX_free(ctx);
        attendu.resize(size_t(a + b));
        EXPECT_EQ(TBytes(bloc.begin() + TailleEnteteClientServeur, bloc.end()), attendu);
        EXPECT_EQ(Dechiffrer(chiffreur, bloc), clair);
    }
}

// Large blocks, through each way of deciphering: a damaged byte anywhere, the padding or
// another key refuse them, and a refusal leaves the cipher as it was.
TEST(ChiffreurClientServeur, LargeBlocksAreCheckedWhole) {
    TChiffreurClientServeur chiffreur(CleSession), autre(u"une autre clé de session");
    for (const size_t taille : {size_t(256 * 1024), size_t(256 * 1024 + 15), size_t(1024 * 1024 + 16),
                                size_t(3 * 64 * 1024 + 1)}) {
        SCOPED_TRACE(taille);
        TBytes clair(taille);
        for (size_t i = 0; i < taille; ++i) clair[i] = uint8_t(i * 13 + i / 1021);
        const TBytes bloc = Chiffrer(chiffreur, clair);
        EXPECT_EQ(Dechiffrer(chiffreur, bloc), clair);
        TBytes vers;
        EXPECT_TRUE(chiffreur.TryDechiffrerVers(bloc.data(), int32_t(bloc.size()), vers));
        EXPECT_EQ(vers, clair);
        TBytes surPlace = bloc;
        EXPECT_EQ(chiffreur.TryDechiffrerSurPlace(surPlace.data(), int32_t(surPlace.size())), int32_t(taille));
        EXPECT_TRUE(std::equal(clair.begin(), clair.end(), surPlace.begin() + TailleEnteteClientServeur));
        EXPECT_EQ(Dechiffrer(autre, bloc), Hex("DEADDEAD"));
        for (const size_t position : {size_t(TailleEnteteClientServeur + 5), size_t(TailleEnteteClientServeur + 70000),
                                      bloc.size() - 20, bloc.size() - 1, size_t(20)}) {
            TBytes abime = bloc;
            abime[position] ^= 0x10;
            EXPECT_EQ(Dechiffrer(chiffreur, abime), Hex("DEADDEAD")) << position;
        }
        // Refusals leave the cipher as it was.
        EXPECT_EQ(Dechiffrer(chiffreur, bloc), clair);
    }
}

// A block deciphered without its digest, which is checked later on another thread: the clear
// bytes at once, and the check holds for the intact block only (damage in the body, in the
// digest itself); the block comes back wiped.
TEST(ChiffreurClientServeur, ADigestCheckedLaterHoldsForTheIntactBlockOnly) {
    TChiffreurClientServeur chiffreur(CleSession);
    TBytes clair(300 * 1024);
    for (size_t i = 0; i < clair.size(); ++i) clair[i] = uint8_t(i * 7 + i / 999);
    const TBytes bloc = Chiffrer(chiffreur, clair);
    for (const size_t abime : {size_t(0), size_t(TailleEnteteClientServeur + 100000), size_t(20)}) {
        SCOPED_TRACE(abime);
        TBytes surPlace = bloc;
        if (abime) surPlace[abime] ^= 0x04;
        const int32_t n = chiffreur.DechiffrerSurPlaceSansVerifier(surPlace.data(), int32_t(surPlace.size()));
        ASSERT_EQ(n, int32_t(clair.size()));
        if (!abime) {
            EXPECT_TRUE(std::equal(clair.begin(), clair.end(), surPlace.begin() + TailleEnteteClientServeur));
        }
        EXPECT_EQ(chiffreur.EmpreinteValide(surPlace.data(), n), abime == 0);
        TBytes rendu;
        std::atomic<bool> venu{false};
        const auto verification = TVerificationEmpreinte::VerifierPlusTard(std::move(surPlace), n, [&](TBytes&& ABloc) {
            rendu = std::move(ABloc);
            venu = true;
        });
        EXPECT_EQ(verification->Attendre(), abime == 0);
        EXPECT_TRUE(venu);
        EXPECT_EQ(rendu, TBytes(bloc.size(), 0));
    }
}

// Checks queued faster than the helper makes them, waited for newest first: the waiting thread
// makes those the helper has not begun, each once, and each answers for its own block.
TEST(ChiffreurClientServeur, DigestChecksWaitedForBeforeTheHelperMakesThemAreMadeByTheWaiter) {
    TChiffreurClientServeur chiffreur(CleSession);
    TBytes clair(1024 * 1024);
    for (size_t i = 0; i < clair.size(); ++i) clair[i] = uint8_t(i * 5 + i / 777);
    const TBytes bloc = Chiffrer(chiffreur, clair);
    std::vector<std::shared_ptr<TVerificationEmpreinte>> verifications;
    std::atomic<int> rendus{0};
    for (int i = 0; i < 8; ++i) {
        TBytes surPlace = bloc;
        if (i % 3 == 1) surPlace[TailleEnteteClientServeur + size_t(i) * 1000] ^= 0x10;
        const int32_t n = chiffreur.DechiffrerSurPlaceSansVerifier(surPlace.data(), int32_t(surPlace.size()));
        ASSERT_EQ(n, int32_t(clair.size()));
        verifications.push_back(TVerificationEmpreinte::VerifierPlusTard(std::move(surPlace), n, [&](TBytes&& ABloc) {
            if (ABloc == TBytes(bloc.size(), 0)) ++rendus;
        }));
    }
    for (int i = 7; i >= 0; --i) EXPECT_EQ(verifications[size_t(i)]->Attendre(), i % 3 != 1) << i;
    EXPECT_EQ(rendus, 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(verifications[size_t(i)]->Attendre(), i % 3 != 1) << i;
}

// Large blocks one after another, from two threads at once and in a child process after fork
// (where the parent's helper thread is not): each is the same block, and deciphers.
TEST(ChiffreurClientServeur, LargeBlocksFromSeveralThreadsAndAfterFork) {
    TBytes clair(300 * 1024);
    for (size_t i = 0; i < clair.size(); ++i) clair[i] = uint8_t(i * 13 + i / 511);
    TChiffreurClientServeur reference(CleSession);
    const TBytes attendu = Chiffrer(reference, clair);
    auto serie = [&](int AFois) {
        TChiffreurClientServeur chiffreur(CleSession);
        int bons = 0;
        for (int i = 0; i < AFois; ++i) bons += Chiffrer(chiffreur, clair) == attendu && Dechiffrer(chiffreur, attendu) == clair;
        return bons;
    };
    int autre = 0;
    std::thread fil([&] { autre = serie(5); });
    EXPECT_EQ(serie(5), 5);
    fil.join();
    EXPECT_EQ(autre, 5);

    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        alarm(20); // a child that would wait for a helper that is not there ends, counted as a failure
        _exit(serie(3) == 3 ? 0 : 1);
    }
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
}

TEST(ChiffreurClientServeur, Sizes) {
    EXPECT_EQ(TChiffreurClientServeur::TailleApresChiffrement(0), 56);
    EXPECT_EQ(TChiffreurClientServeur::TailleApresChiffrement(16), 72);
    EXPECT_EQ(TChiffreurClientServeur::TailleApresChiffrement(122), 168);
    TChiffreurClientServeur chiffreur(CleSession);
    TBytes bloc(100);
    EXPECT_THROW(chiffreur.Chiffrer("abc", 3, bloc.data(), 100), EExceptionChiffrement);
}

TEST(ChiffreurClientServeur, WholeFramesWithAFreshVectorEachTime) {
    TChiffreurClientServeur emetteur(CleSession), recepteur(CleSession);
    TBytes trame(65536);
    OctetsAleatoires(trame.data(), trame.size());
    const int32_t taille = TChiffreurClientServeur::TailleApresChiffrement(int32_t(trame.size()));
    TBytes bloc1(static_cast<size_t>(taille)), bloc2(static_cast<size_t>(taille));
    emetteur.Chiffrer(trame.data(), int32_t(trame.size()), bloc1.data(), taille);
    emetteur.Chiffrer(trame.data(), int32_t(trame.size()), bloc2.data(), taille);
    EXPECT_NE(bloc1, bloc2);
    EXPECT_EQ(Dechiffrer(recepteur, bloc1), trame);
    EXPECT_EQ(Dechiffrer(recepteur, bloc2), trame);
}

// Blocks enciphered together, with their digests made, are each the block its vector gives
// alone, byte for byte, with vectors that never repeat; by the processor's AES instructions
// and by the library.
TEST(ChiffreurClientServeur, BlocksTogetherAreEachTheBlockOfItsVector) {
    const bool avant = TChiffreurAES128::InstructionsAes();
    for (const bool aes : {true, false}) {
        SCOPED_TRACE(aes ? "instructions" : "library");
        TChiffreurAES128::SetInstructionsAes(aes);
        TChiffreurClientServeur chiffreur(CleSession), recepteur(CleSession);
        std::vector<TBytes> clairs, blocs;
        std::vector<TChiffreurClientServeur::TEmpreinte> empreintes;
        for (int i = 0; i < 150; ++i) {
            TBytes clair(size_t(i % 5 == 0 ? i : 36));
            OctetsAleatoires(clair.data(), clair.size());
            clairs.push_back(clair);
            empreintes.push_back(TChiffreurClientServeur::EmpreinteClaire(clair.data(), clair.size()));
            blocs.emplace_back(size_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(clair.size()))));
        }
        std::vector<TChiffreurClientServeur::TBlocAChiffrer> demandes;
        for (size_t i = 0; i < clairs.size(); ++i)
            demandes.push_back({&empreintes[i], clairs[i].data(), int32_t(clairs[i].size()), blocs[i].data()});
        chiffreur.ChiffrerAvecEmpreintes(demandes.data(), demandes.size());
        std::set<TBytes> vecteurs;
        for (size_t i = 0; i < clairs.size(); ++i) {
            TypeVecteurInitialisation vecteur;
            std::memcpy(vecteur, blocs[i].data(), sizeof vecteur);
            vecteurs.insert(TBytes(vecteur, vecteur + 16));
            TBytes seul(blocs[i].size());
            recepteur.ChiffrerAvecVecteur(vecteur, clairs[i].data(), int32_t(clairs[i].size()), seul.data(),
                                          int32_t(seul.size()));
            ASSERT_EQ(blocs[i], seul) << i;
            EXPECT_EQ(Dechiffrer(recepteur, blocs[i]), clairs[i]) << i;
        }
        EXPECT_EQ(vecteurs.size(), clairs.size());
    }
    TChiffreurAES128::SetInstructionsAes(avant);
}

// A copy has the key of its original and a state of its own: what either enciphers, the
// other deciphers, and a cipher of another key text does not.
TEST(ChiffreurClientServeur, ACopyHasTheSameKey) {
    TChiffreurClientServeur original(CleSession), autre(u"une autre clé");
    const std::unique_ptr<TChiffreurClientServeur> copie = original.Copie();
    const TBytes trame = {1, 2, 3, 4, 5};
    const int32_t taille = TChiffreurClientServeur::TailleApresChiffrement(int32_t(trame.size()));
    TBytes bloc(static_cast<size_t>(taille));
    copie->Chiffrer(trame.data(), int32_t(trame.size()), bloc.data(), taille);
    EXPECT_EQ(Dechiffrer(original, bloc), trame);
    original.Chiffrer(trame.data(), int32_t(trame.size()), bloc.data(), taille);
    EXPECT_EQ(Dechiffrer(*copie, bloc), trame);
    EXPECT_NE(Dechiffrer(autre, bloc), trame);
}

// One cipher that takes key after key, deciphering and enciphering in turn, gives the bytes of
// a cipher made for each key: the context kept from key to key holds nothing of the former.
TEST(ChiffreurClientServeur, AChangedKeyServesBothWaysAsAFreshCipher) {
    TypeCleAES128 cleA, cleB;
    TChiffreurAES128(CleSession, CRYPT_MODE_CBC).LireCle(cleA);
    TChiffreurAES128(StringView(u"une autre clé"), CRYPT_MODE_CBC).LireCle(cleB);
    TChiffreurClientServeur pourA(cleA), pourB(cleB), essai(cleB);
    const TBytes trame = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    const TBytes blocA = Chiffrer(pourA, trame), blocB = Chiffrer(pourB, trame);
    EXPECT_EQ(Dechiffrer(essai, blocB), trame);
    EXPECT_EQ(Dechiffrer(essai, blocA), Hex("DEADDEAD"));
    essai.ChangerCle(cleA);
    EXPECT_EQ(Dechiffrer(essai, blocB), Hex("DEADDEAD"));
    EXPECT_EQ(Dechiffrer(essai, blocA), trame);
    EXPECT_EQ(Chiffrer(essai, trame), blocA);
    essai.ChangerCle(cleB);
    EXPECT_EQ(Chiffrer(essai, trame), blocB);
    EXPECT_EQ(Dechiffrer(essai, blocB), trame);
    // A used cipher given a session key's text, or another cipher's key, as a connection's
    // cipher is when it serves the next connection.
    TChiffreurClientServeur session(CleSession);
    essai.ChangerCle(CleSession);
    EXPECT_EQ(Chiffrer(essai, trame), Chiffrer(session, trame));
    EXPECT_EQ(Dechiffrer(essai, Chiffrer(session, trame)), trame);
    pourB.CopierCleDans(essai);
    EXPECT_EQ(Chiffrer(essai, trame), blocB);
    EXPECT_EQ(Dechiffrer(essai, blocA), Hex("DEADDEAD"));
}

TEST(ChiffreurClientServeur, RefusedBlocks) {
    TChiffreurClientServeur chiffreur(CleSession);
    const std::string texte = "Une trame de plus de trente-deux octets, pour en abîmer le milieu";
    const TBytes bon = Chiffrer(chiffreur, TBytes(texte.begin(), texte.end()));

    // Another key: false (padding or digest), never an exception or a crash.
    TChiffreurClientServeur autre(u"une autre clé de session");
    EXPECT_EQ(Dechiffrer(autre, bon), Hex("DEADDEAD"));
    const int32_t taille = int32_t(texte.size());
    TBytes clair(texte.size());
    EXPECT_THROW(autre.Dechiffrer(bon.data(), int32_t(bon.size()), clair.data(), taille), EExceptionChiffrement);

    // Damaged bytes: a middle block (the padding still checks, the digest does not), the
    // digest itself, the last block (the padding).
    for (size_t position : {size_t(50), size_t(20), bon.size() - 1}) {
        SCOPED_TRACE(position);
        TBytes abime = bon;
        abime[position] ^= 0x40;
        EXPECT_EQ(Dechiffrer(chiffreur, abime), Hex("DEADDEAD"));
    }

    // Headers that disagree with the block: raised before anything is deciphered.
    struct Cas {
        const char* nom;
        TBytes bloc;
    };
    TBytes total = bon, tronque(bon.begin(), bon.end() - 16), negatif = bon, court(bon.begin(), bon.begin() + 39);
    total[32] ^= 0x10;
    Placer(negatif, 36, Hex("F0 FF FF FF"));
    for (const Cas& c : {Cas{"total size changed", total}, Cas{"truncated", tronque}, Cas{"negative clear size", negatif},
                         Cas{"shorter than a header", court}}) {
        SCOPED_TRACE(c.nom);
        EXPECT_THROW(TChiffreurClientServeur::TailleApresDechiffrement(c.bloc.data(), int32_t(c.bloc.size())),
                     EExceptionChiffrement);
        EXPECT_THROW(chiffreur.TryDechiffrer(c.bloc.data(), int32_t(c.bloc.size()), clair.data(), taille),
                     EExceptionChiffrement);
    }
    // The expected clear size is checked too.
    EXPECT_THROW(chiffreur.TryDechiffrer(bon.data(), int32_t(bon.size()), clair.data(), taille - 1),
                 EExceptionChiffrement);
    EXPECT_EQ(Dechiffrer(chiffreur, bon), TBytes(texte.begin(), texte.end()));
}

TypeLoginChiffre Login(StringView ATexte, uint32_t AMode) {
    TypeLoginChiffre l;
    l.DeChaine(ATexte);
    l.FModeComparaison = AMode;
    return l;
}
TypeMotDePasseChiffre MotDePasse(StringView ATexte, uint32_t AMode) {
    TypeMotDePasseChiffre m;
    m.DeChaine(ATexte);
    m.FModeComparaison = AMode;
    return m;
}

// Two ciphers agree when one enciphers what the other deciphers.
bool MemeCle(TChiffreurClientServeur& A, TChiffreurClientServeur& B) {
    const TBytes clair = Hex("0102030405");
    return Dechiffrer(B, Chiffrer(A, clair)) == clair;
}

TEST(ChiffreurClientServeur, KeyTextsFromCredentials) {
    // Login form: the mode-3 normalisation of login, separator, extended login.
    TChiffreurClientServeur depuisLogin(Login(u" Jean.Dupont ", 0), Login(u"Étendu", 0));
    TChiffreurClientServeur attenduLogin(u"\u0002jean.dupont\u001Fetendu\u0002");
    EXPECT_TRUE(MemeCle(depuisLogin, attenduLogin));

    // Credentials form: each part normalised by its own mode.
    TChiffreurClientServeur depuisIdentifiants(Login(u"Jean", 1), MotDePasse(u"Élève", 3), Login(u"", 0),
                                               MotDePasse(u"Secret", 0));
    TChiffreurClientServeur attenduIdentifiants(u"\u0002jean\u001Eeleve\u001F\u001ESecret\u0002");
    EXPECT_TRUE(MemeCle(depuisIdentifiants, attenduIdentifiants));
    TChiffreurClientServeur autreMode(Login(u"Jean", 0), MotDePasse(u"Élève", 3), Login(u"", 0),
                                      MotDePasse(u"Secret", 0));
    EXPECT_FALSE(MemeCle(autreMode, attenduIdentifiants));

    // Credentials that do not decipher cannot make a key.
    EXPECT_THROW(TChiffreurClientServeur(TypeLoginChiffre(), Login(u"x", 1)), Exception);

    // The derived keys are those of the key texts.
    TypeCleAES128 cle;
    TChiffreurClientServeur::DeriverCle(Login(u" Jean.Dupont ", 0), Login(u"Étendu", 0), cle);
    TChiffreurClientServeur deLaCleLogin(cle);
    EXPECT_TRUE(MemeCle(deLaCleLogin, attenduLogin));
    TChiffreurClientServeur::DeriverCle(Login(u"Jean", 1), MotDePasse(u"Élève", 3), Login(u"", 0),
                                        MotDePasse(u"Secret", 0), cle);
    TChiffreurClientServeur deLaCleIdentifiants(cle);
    EXPECT_TRUE(MemeCle(deLaCleIdentifiants, attenduIdentifiants));
}

TEST(ChiffreurClientServeur, DecipheringIntoAnArray) {
    TChiffreurClientServeur chiffreur(CleSession);
    for (size_t taille : {size_t(0), size_t(15), size_t(16), size_t(300000)}) {
        SCOPED_TRACE(taille);
        TBytes texte(taille);
        for (size_t i = 0; i < taille; ++i) texte[i] = uint8_t(i * 7);
        const TBytes bloc = Chiffrer(chiffreur, texte);
        TBytes clair = Hex("AABB"); // what it held before goes
        ASSERT_TRUE(chiffreur.TryDechiffrerVers(bloc.data(), int32_t(bloc.size()), clair));
        EXPECT_EQ(clair, texte);

        // Another key or a damaged digest: false, and nothing of the clear bytes is left.
        TChiffreurClientServeur autre(u"une autre clé de session");
        EXPECT_FALSE(autre.TryDechiffrerVers(bloc.data(), int32_t(bloc.size()), clair));
        EXPECT_TRUE(clair.empty());
        TBytes abime = bloc;
        abime[20] ^= 1;
        EXPECT_FALSE(chiffreur.TryDechiffrerVers(abime.data(), int32_t(abime.size()), clair));
        EXPECT_TRUE(clair.empty());

        // In place: the clear bytes follow the header, the header is left as it was; refused,
        // the body holds nothing of what it deciphered to.
        TBytes surPlace = bloc;
        ASSERT_EQ(chiffreur.TryDechiffrerSurPlace(surPlace.data(), int32_t(surPlace.size())), int32_t(taille));
        EXPECT_EQ(TBytes(surPlace.begin(), surPlace.begin() + TailleEnteteClientServeur),
                  TBytes(bloc.begin(), bloc.begin() + TailleEnteteClientServeur));
        EXPECT_EQ(TBytes(surPlace.begin() + TailleEnteteClientServeur, surPlace.begin() + TailleEnteteClientServeur + taille),
                  texte);
        for (TBytes refuse : {bloc, abime}) {
            TChiffreurClientServeur& cle = refuse == bloc ? autre : chiffreur;
            EXPECT_EQ(cle.TryDechiffrerSurPlace(refuse.data(), int32_t(refuse.size())), -1);
            EXPECT_TRUE(std::all_of(refuse.begin() + TailleEnteteClientServeur, refuse.end(), [](uint8_t o) { return o == 0; }));
        }
    }
    const TBytes tronque(40, 0);
    TBytes clair;
    EXPECT_THROW(chiffreur.TryDechiffrerVers(tronque.data(), 39, clair), EExceptionChiffrement);
    TBytes tronqueSurPlace = tronque;
    EXPECT_THROW(chiffreur.TryDechiffrerSurPlace(tronqueSurPlace.data(), 39), EExceptionChiffrement);
}

// Work done on the clear bytes while their digest is checked: it counts, and its failure is
// raised, only for a block whose digest holds; a small block's work waits for its digest.
TEST(ChiffreurClientServeur, WorkOnTheClearBytesCountsOnlyWithTheirDigest) {
    TChiffreurClientServeur chiffreur(CleSession);
    for (size_t taille : {size_t(300), size_t(300000)}) {
        SCOPED_TRACE(taille);
        const bool grand = taille >= 256 * 1024;
        TBytes texte(taille);
        for (size_t i = 0; i < taille; ++i) texte[i] = uint8_t(i * 13 + 1);
        const TBytes bloc = Chiffrer(chiffreur, texte);
        TBytes abime = bloc, milieu = bloc, bourrage = bloc;
        abime[20] ^= 1;                                      // the digest
        milieu[TailleEnteteClientServeur + taille / 2] ^= 1; // a byte of the body: its digest fails
        bourrage[bloc.size() - 17] ^= 0x10; // the padding's count, past 16 or 0: the body does not decipher
        struct TCas {
            const char* Nom;
            const TBytes* Bloc;
            bool AutreCle, Leve;
            int32_t Attendu;
            bool Travail;       // the work is run
            bool Leger = false; // the work said light: no work on bytes the digest refuses
        };
        const TCas cas[] = {
            {"intact", &bloc, false, false, int32_t(taille), true},
            {"intact, the work fails", &bloc, false, true, int32_t(taille), true},
            {"damaged digest", &abime, false, false, -1, grand},
            {"damaged digest, the work fails", &abime, false, true, -1, grand},
            {"a damaged byte", &milieu, false, false, -1, grand},
            {"damaged padding", &bourrage, false, true, -1, false},
            {"another key", &bloc, true, true, -1, false},
            {"intact, light work", &bloc, false, false, int32_t(taille), true, true},
            {"damaged digest, light work", &abime, false, true, -1, false, true},
        };
        for (const TCas& c : cas) {
            SCOPED_TRACE(c.Nom);
            TChiffreurClientServeur autre(u"une autre clé de session");
            TChiffreurClientServeur& cle = c.AutreCle ? autre : chiffreur;
            TBytes surPlace = *c.Bloc;
            TBytes vu;
            const auto travail = [&](const uint8_t* AClair, int32_t ATaille) {
                vu.assign(AClair, AClair + ATaille);
                if (c.Leve) throw Exception(u"échec du travail");
            };
            TBytes demande; // what the light-work question was asked on
            const auto leger = [&](const uint8_t* AClair, int32_t ATaille) {
                demande.assign(AClair, AClair + ATaille);
                return c.Leger;
            };
            if (c.Attendu >= 0 && c.Leve) {
                EXPECT_THROW(
                    cle.TryDechiffrerSurPlaceAvec(surPlace.data(), int32_t(surPlace.size()), travail, leger),
                    Exception);
            } else {
                EXPECT_EQ(
                    cle.TryDechiffrerSurPlaceAvec(surPlace.data(), int32_t(surPlace.size()), travail, leger),
                    c.Attendu);
            }
            EXPECT_EQ(!vu.empty(), c.Travail);
            // Asked only of a large block whose body deciphers, on its clear bytes.
            const bool demandee = grand && !c.AutreCle && c.Bloc != &bourrage;
            EXPECT_EQ(demande.size(), demandee ? taille : 0);
            if (demandee && c.Bloc != &milieu) {
                EXPECT_EQ(demande, texte);
            }
            if (c.Attendu >= 0) {
                EXPECT_EQ(vu, texte);
            } else {
                EXPECT_TRUE(std::all_of(surPlace.begin() + TailleEnteteClientServeur, surPlace.end(),
                                        [](uint8_t o) { return o == 0; }));
            }
        }
    }
}

TBytes Source(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse) {
    TBytes source;
    TCacheClesClientServeur::AjouterSource(source, ALogin);
    TCacheClesClientServeur::AjouterSource(source, AMotDePasse);
    return source;
}

TEST(CacheClesClientServeur, KeyKeptUntilTheCredentialsChange) {
    TCacheClesClientServeur cache;
    const TypeLoginChiffre login = Login(u"Jean", 1), vide = Login(u"", 0);
    TypeMotDePasseChiffre motDePasse = MotDePasse(u"ancien", 0);
    const TypeMotDePasseChiffre videMdp = MotDePasse(u"", 0);
    const auto chiffreur = [&](uint64_t ACompte) {
        return cache.Chiffreur(ACompte, Source(login, motDePasse), [&](TypeCleAES128& ACle) {
            TChiffreurClientServeur::DeriverCle(login, motDePasse, vide, videMdp, ACle);
        });
    };
    TChiffreurClientServeur ancien(login, motDePasse, vide, videMdp);
    EXPECT_TRUE(MemeCle(*chiffreur(7), ancien));
    EXPECT_TRUE(MemeCle(*chiffreur(7), ancien));
    EXPECT_EQ(cache.Derivations(), 1u); // the second time from the cache

    // A new password, even the same text enciphered anew: derived again, the old key is gone.
    motDePasse = MotDePasse(u"nouveau", 0);
    TChiffreurClientServeur nouveau(login, motDePasse, vide, videMdp);
    const auto apres = chiffreur(7);
    EXPECT_EQ(cache.Derivations(), 2u);
    EXPECT_TRUE(MemeCle(*apres, nouveau));
    EXPECT_FALSE(MemeCle(*apres, ancien));
    motDePasse = MotDePasse(u"nouveau", 0);
    chiffreur(7);
    EXPECT_EQ(cache.Derivations(), 3u);

    // Accounts apart; a forgotten account is derived again.
    chiffreur(8);
    EXPECT_EQ(cache.Nombre(), 2u);
    cache.Oublier(7);
    chiffreur(7);
    EXPECT_EQ(cache.Derivations(), 5u);
    // A derivation that fails keeps nothing.
    EXPECT_THROW(cache.Chiffreur(9, Hex("01"), [](TypeCleAES128&) { throw Exception(u"illisible"); }), Exception);
    EXPECT_EQ(cache.Nombre(), 2u);
}

} // namespace
