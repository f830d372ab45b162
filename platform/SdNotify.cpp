#include "platform/SdNotify.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

int SdNotify(const std::string& AState) {
    const char* name = std::getenv("NOTIFY_SOCKET");
    if (!name || !*name) return 0;
    size_t len = std::strlen(name);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if ((name[0] != '/' && name[0] != '@') || len >= sizeof(addr.sun_path)) {
        errno = EINVAL;
        return -1;
    }
    std::memcpy(addr.sun_path, name, len);
    if (name[0] == '@') addr.sun_path[0] = '\0'; // abstract namespace: no terminating zero counted
    socklen_t addrLen = socklen_t(offsetof(sockaddr_un, sun_path) + len);

    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    ssize_t sent;
    do
        sent = sendto(fd, AState.data(), AState.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&addr),
                      addrLen);
    while (sent < 0 && errno == EINTR);
    int saved = errno;
    close(fd);
    errno = saved;
    return sent == ssize_t(AState.size()) ? 1 : -1;
}

} // namespace platform
