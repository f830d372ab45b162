#include "transport/TravailleursEnvoi.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Every item runs exactly once, round after round, whatever the number of threads; the call
// returns only once all have run.
TEST(TravailleursEnvoi, EachItemRunsOnceInEveryRound) {
    for (unsigned threads : {0u, 1u, 3u}) {
        TTravailleursEnvoi travailleurs(threads);
        for (size_t compte : {0u, 1u, 5u, 1000u, 7u, 1000u}) {
            std::vector<std::atomic<int>> fois(compte);
            travailleurs.Executer(compte, [&](size_t i) { fois[i].fetch_add(1); });
            for (size_t i = 0; i < compte; ++i) ASSERT_EQ(fois[i].load(), 1) << threads << " " << compte << " " << i;
        }
    }
}

// Below the threshold the caller runs the items alone, in order.
TEST(TravailleursEnvoi, BelowTheThresholdTheCallerWorksAloneInOrder) {
    TTravailleursEnvoi travailleurs(3);
    std::vector<size_t> ordre;
    const auto appelant = std::this_thread::get_id();
    bool ailleurs = false;
    travailleurs.Executer(
        10,
        [&](size_t i) {
            ordre.push_back(i);
            ailleurs = ailleurs || std::this_thread::get_id() != appelant;
        },
        32);
    EXPECT_EQ(ordre, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(ailleurs);
}

// A child process after fork works with threads of its own: the parent's are not there, and
// waiting for them would never end.
TEST(TravailleursEnvoi, AForkedChildWorksWithThreadsOfItsOwn) {
    TTravailleursEnvoi travailleurs(2);
    std::atomic<size_t> total{0};
    travailleurs.Executer(100, [&](size_t) { total.fetch_add(1); });
    ASSERT_EQ(total.load(), 100u);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        std::atomic<size_t> fait{0};
        travailleurs.Executer(100, [&](size_t) { fait.fetch_add(1); });
        _exit(fait.load() == 100 ? 0 : 1);
    }
    int etat = 0;
    pid_t fini = 0;
    for (int i = 0; i < 1000 && fini == 0; ++i) {
        fini = waitpid(enfant, &etat, WNOHANG);
        if (fini == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fini == 0) {
        kill(enfant, SIGKILL);
        waitpid(enfant, &etat, 0);
        FAIL() << "the child's work did not end";
    }
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
}

// Lancer returns once every item has started: an item another thread still runs is told as not
// done, the caller does not wait for it, and the thread that ends it last says so.
TEST(TravailleursEnvoi, LaunchReturnsOnceEveryItemStartedAndTheLastOneIsSignalled) {
    TTravailleursEnvoi travailleurs(1);
    const auto appelant = std::this_thread::get_id();
    std::atomic<bool> tenu{false}, libere{false};
    std::atomic<size_t> indiceTenu{SIZE_MAX};
    std::atomic<int> signaux{0};
    auto travail = travailleurs.Lancer(
        50,
        [&](size_t i) {
            if (std::this_thread::get_id() != appelant) {
                if (!tenu.exchange(true)) {
                    indiceTenu = i;
                    tenu.notify_all();
                    libere.wait(false);
                }
                return;
            }
            // The caller's first item lets the other thread take one.
            if (i == 0)
                for (int k = 0; k < 10000 && !tenu; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        [&] { signaux.fetch_add(1); });
    ASSERT_TRUE(tenu.load());
    EXPECT_FALSE(travail->Fini());
    for (size_t i = 0; i < 50; ++i) EXPECT_EQ(travail->Fait(i), i != indiceTenu.load()) << i;
    EXPECT_EQ(signaux.load(), 0);

    libere = true;
    libere.notify_all();
    travail->Attendre();
    EXPECT_TRUE(travail->Fini());
    for (int k = 0; k < 10000 && signaux.load() == 0; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(signaux.load(), 1);
}
