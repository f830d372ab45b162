#include "platform/Processus.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Asked twice in each thread, so that the second answer comes from what the thread knows.
TEST(Processus, OnlyTheMainThreadIsIt) {
    EXPECT_TRUE(platform::EstThreadPrincipal());
    EXPECT_TRUE(platform::EstThreadPrincipal());
    bool autre = true;
    std::thread([&] {
        autre = platform::EstThreadPrincipal() || platform::EstThreadPrincipal();
    }).join();
    EXPECT_FALSE(autre);
}

// A child forked by another thread of the parent: that thread is the child's main thread.
TEST(Processus, TheThreadThatForksIsTheChildsMainThread) {
    int etat = -1;
    std::thread([&] {
        ASSERT_FALSE(platform::EstThreadPrincipal());
        const pid_t fils = fork();
        if (fils == 0) _exit(platform::EstThreadPrincipal() ? 0 : 1);
        waitpid(fils, &etat, 0);
    }).join();
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
}

// Below the main thread by the set gap, and so are the threads it starts, once and for all; the
// thread that asked nothing keeps its own. A thread pinned to fewer processors counts those.
TEST(Processus, ABackgroundThreadAndWhatItStartsRunBelowTheOthers) {
    const int avant = platform::PrioriteThread();
    int fond = 0, filleDuFond = 0;
    std::thread([&] {
        platform::PasserEnArrierePlan();
        fond = platform::PrioriteThread();
        std::thread([&] {
            // Asked again below: it stays where it is.
            platform::PasserEnArrierePlan();
            filleDuFond = platform::PrioriteThread();
        }).join();
    }).join();
    EXPECT_EQ(fond, std::min(avant + platform::EcartPrioriteArrierePlan, 19));
    EXPECT_EQ(filleDuFond, fond);
    EXPECT_EQ(platform::PrioriteThread(), avant);

    cpu_set_t tous, un;
    ASSERT_EQ(sched_getaffinity(0, sizeof tous, &tous), 0);
    CPU_ZERO(&un);
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &tous)) {
            CPU_SET(c, &un);
            break;
        }
    unsigned seul = 0;
    std::thread([&] {
        // The affinity is the thread's: this one pinned alone.
        ASSERT_EQ(sched_setaffinity(0, sizeof un, &un), 0);
        seul = platform::ProcesseursUtilisables();
    }).join();
    EXPECT_EQ(seul, 1u);
    EXPECT_EQ(platform::ProcesseursUtilisables(), unsigned(CPU_COUNT(&tous)));
}

} // namespace
