#include "platform/QuitSignals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>

namespace {

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1;
}

TEST(QuitSignals, SignalsBecomeBytesOnThePipeInOrder) {
    int fd = platform::InstallQuitSignals();
    ASSERT_GE(fd, 0);
    EXPECT_EQ(platform::InstallQuitSignals(), fd);
    EXPECT_FALSE(Readable(fd));
    EXPECT_EQ(platform::TakeQuitSignal(), 0);

    raise(SIGTERM); // delivered before raise returns: the process is single-threaded here
    raise(SIGINT);
    EXPECT_TRUE(Readable(fd));
    EXPECT_EQ(platform::TakeQuitSignal(), SIGTERM);
    EXPECT_EQ(platform::TakeQuitSignal(), SIGINT);
    EXPECT_EQ(platform::TakeQuitSignal(), 0);
    platform::RemoveQuitSignals();
    EXPECT_EQ(platform::TakeQuitSignal(), 0);

    struct sigaction sa {};
    sigaction(SIGTERM, nullptr, &sa);
    EXPECT_EQ(sa.sa_handler, SIG_DFL);
}

// A signal that a blocked mask held back arrives once the handlers are in place.
TEST(QuitSignals, ASignalHeldBackByTheMaskArrivesAtInstallation) {
    sigset_t stops, avant;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, &avant);
    raise(SIGTERM); // pending
    const int fd = platform::InstallQuitSignals();
    EXPECT_TRUE(Readable(fd));
    EXPECT_EQ(platform::TakeQuitSignal(), SIGTERM);
    platform::RemoveQuitSignals();
    pthread_sigmask(SIG_SETMASK, &avant, nullptr);
}

TEST(QuitSignals, HangupIgnoredThenRestored) {
    platform::IgnoreHangup(true);
    raise(SIGHUP); // would end the test program if it were not ignored
    struct sigaction sa {};
    sigaction(SIGHUP, nullptr, &sa);
    EXPECT_EQ(sa.sa_handler, SIG_IGN);
    platform::IgnoreHangup(false);
    sigaction(SIGHUP, nullptr, &sa);
    EXPECT_EQ(sa.sa_handler, SIG_DFL);
}

} // namespace
