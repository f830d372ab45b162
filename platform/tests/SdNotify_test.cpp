#include "platform/SdNotify.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A datagram socket standing for the service manager's notification socket.
class SdNotify : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv("NOTIFY_SOCKET");
        if (fd >= 0) close(fd);
        if (!path.empty()) unlink(path.c_str());
    }
    void Bind(const std::string& AName, bool AAbstract) {
        fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path + (AAbstract ? 1 : 0), AName.data(), AName.size());
        socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + AName.size() + (AAbstract ? 1 : 0));
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), len), 0) << std::strerror(errno);
        if (!AAbstract) path = AName;
        setenv("NOTIFY_SOCKET", ((AAbstract ? "@" : "") + AName).c_str(), 1);
    }
    std::string Received() {
        char buf[256];
        ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        return n < 0 ? std::string("<none>") : std::string(buf, size_t(n));
    }
    int fd = -1;
    std::string path;
};

TEST_F(SdNotify, WithoutSocketNothingIsSent) {
    unsetenv("NOTIFY_SOCKET");
    EXPECT_EQ(platform::SdNotify("READY=1"), 0);
}

TEST_F(SdNotify, PathSocketReceivesTheDatagramAsWritten) {
    Bind("/tmp/tlx-notify-" + std::to_string(getpid()), false);
    EXPECT_EQ(platform::SdNotify("READY=1\nSTATUS=En service"), 1);
    EXPECT_EQ(Received(), "READY=1\nSTATUS=En service");
}

TEST_F(SdNotify, AbstractSocket) {
    Bind("tlx-notify-abstract-" + std::to_string(getpid()), true);
    EXPECT_EQ(platform::SdNotify("STOPPING=1"), 1);
    EXPECT_EQ(Received(), "STOPPING=1");
}

TEST_F(SdNotify, MalformedOrAbsentSocketFails) {
    setenv("NOTIFY_SOCKET", "relative/name", 1);
    EXPECT_EQ(platform::SdNotify("READY=1"), -1);
    setenv("NOTIFY_SOCKET", ("/" + std::string(200, 'x')).c_str(), 1);
    EXPECT_EQ(platform::SdNotify("READY=1"), -1);
    setenv("NOTIFY_SOCKET", "/tmp/tlx-no-such-socket", 1);
    EXPECT_EQ(platform::SdNotify("READY=1"), -1);
}

} // namespace
