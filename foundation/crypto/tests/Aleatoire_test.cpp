#include "foundation/crypto/Aleatoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Aleatoire, TextsDrawnFromTheirAlphabet) {
    struct Cas {
        bool chiffres, minuscules;
        String alphabet;
    } cas[] = {
        {false, false, String(AlphabetMajuscules)},
        {true, false, String(AlphabetMajuscules) + String(AlphabetChiffres)},
        {true, true, String(AlphabetMajuscules) + String(AlphabetChiffres) + String(AlphabetMinuscules)},
    };
    for (const auto& c : cas) {
        const String texte = ChaineAleatoire(2000, false, c.chiffres, c.minuscules);
        ASSERT_EQ(texte.size(), 2000u);
        std::set<char16_t> vus(texte.begin(), texte.end());
        for (char16_t v : vus) EXPECT_NE(c.alphabet.find(v), String::npos);
        // 2000 draws over at most 51 characters meet every one of them.
        EXPECT_EQ(vus.size(), c.alphabet.size());
    }
    EXPECT_NE(ChaineAleatoire(60, false, true, true), ChaineAleatoire(60, false, true, true));
    EXPECT_EQ(ChaineAleatoire(0, false, true, true), u"");
}

TEST(Aleatoire, WithoutRepetition) {
    const String texte = ChaineAleatoire(21, true, false, false);
    EXPECT_EQ(std::set<char16_t>(texte.begin(), texte.end()).size(), 21u);
    // As many characters as the alphabet holds, or more: repetitions are allowed again.
    EXPECT_EQ(ChaineAleatoire(40, true, false, false).size(), 40u);
}

TEST(Aleatoire, BytesFillTheBuffer) {
    uint8_t a[32] = {}, b[32] = {};
    OctetsAleatoires(a, sizeof a);
    OctetsAleatoires(b, sizeof b);
    EXPECT_NE(TBytes(a, a + 32), TBytes(b, b + 32));
    OctetsAleatoires(nullptr, 0);
    // Small and large draws, one after the other, never repeat what was handed out.
    std::set<TBytes> vus;
    for (size_t taille : {size_t(1), size_t(16), size_t(64), size_t(65), size_t(16), size_t(1000), size_t(63)}) {
        for (int i = 0; i < 40; ++i) {
            TBytes octets(taille);
            OctetsAleatoires(octets.data(), taille);
            if (taille >= 16) {
                EXPECT_TRUE(vus.insert(octets).second) << taille;
            }
        }
    }
}

// A forked child does not hand out the bytes its parent hands out next.
// The generator made ahead on its own thread while other threads draw and wait for it, each of
// them and more than once: every draw is served, the thread is waited for once.
TEST(Aleatoire, TheGeneratorMadeAheadServesDrawsMadeMeanwhile) {
    PreparerGenerateurAleatoire();
    PreparerGenerateurAleatoire();
    std::vector<std::thread> fils;
    std::atomic<int> tiragesNuls{0};
    for (int f = 0; f < 4; ++f)
        fils.emplace_back([&tiragesNuls] {
            for (int i = 0; i < 50; ++i) {
                uint8_t petit[16] = {}, grand[256] = {};
                OctetsAleatoires(petit, sizeof petit);
                OctetsAleatoires(grand, sizeof grand);
                if (std::all_of(std::begin(petit), std::end(petit), [](uint8_t o) { return o == 0; }) ||
                    std::all_of(std::begin(grand), std::end(grand), [](uint8_t o) { return o == 0; }))
                    ++tiragesNuls;
                if (i % 10 == 0) TerminerPreparationGenerateur();
            }
        });
    TerminerPreparationGenerateur();
    for (auto& f : fils) f.join();
    TerminerPreparationGenerateur();
    EXPECT_EQ(tiragesNuls.load(), 0);
}

TEST(Aleatoire, AForkedChildDrawsItsOwnBytes) {
    uint8_t avant[16];
    OctetsAleatoires(avant, sizeof avant); // the parent's batch is drawn
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        uint8_t octets[16];
        OctetsAleatoires(octets, sizeof octets);
        _exit(write(tube[1], octets, sizeof octets) == ssize_t(sizeof octets) ? 0 : 1);
    }
    close(tube[1]);
    uint8_t parent[16], fils[16] = {};
    OctetsAleatoires(parent, sizeof parent);
    ASSERT_EQ(read(tube[0], fils, sizeof fils), ssize_t(sizeof fils));
    close(tube[0]);
    int etat = 0;
    waitpid(enfant, &etat, 0);
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    EXPECT_NE(TBytes(parent, parent + 16), TBytes(fils, fils + 16));
}

} // namespace
