#include "platform/Processus.h"

#include <gtest/gtest.h>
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

} // namespace
