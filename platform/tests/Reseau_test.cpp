#include "platform/Reseau.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A socket of this process bound to a free local port.
struct SocketLie {
    explicit SocketLie(int AType) : fd(socket(AF_INET, AType, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t taille = sizeof a;
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            (AType == SOCK_STREAM && listen(fd, 1) != 0) ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &taille) != 0)
            return;
        port = ntohs(a.sin_port);
    }
    ~SocketLie() {
        if (fd >= 0) close(fd);
    }
    int fd;
    uint16_t port = 0;
};

TEST(Reseau, OwnerOfAPortIsThisProgram) {
    for (int type : {SOCK_STREAM, SOCK_DGRAM}) {
        SocketLie s(type);
        ASSERT_NE(s.port, 0);
        std::string module;
        const bool trouve = type == SOCK_STREAM ? platform::ProprietairePortTcp(s.port, module)
                                                : platform::ProprietairePortUdp(s.port, module);
        ASSERT_TRUE(trouve);
        EXPECT_EQ(module, "tlx_platform_tests");
    }
    // A port this program let go of is no longer its own (another process of a busy machine may
    // have taken it since).
    uint16_t libre;
    {
        SocketLie s(SOCK_STREAM);
        libre = s.port;
    }
    std::string module;
    EXPECT_FALSE(platform::ProprietairePortTcp(libre, module) && module == "tlx_platform_tests") << module;
}

TEST(Reseau, HostNameAndServices) {
    EXPECT_FALSE(platform::NomHoteLocal().empty());
    uint16_t port = 0;
    if (access("/etc/services", R_OK) == 0) {
        EXPECT_TRUE(platform::PortDeService("ssh", "tcp", port));
        EXPECT_EQ(port, 22);
    }
    EXPECT_FALSE(platform::PortDeService("pas-un-service-connu", "tcp", port));
}

} // namespace
