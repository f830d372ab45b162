#pragma once
// The bytes a process's TCP connections have received, as the kernel counts them (the server
// writes with send, which a process's write counters do not see). The kernel's TCP header, apart:
// the C library's, which some benchmarks include, does not give that count.

#include <cstddef>
#include <cstdlib>
#include <dirent.h>
#include <netinet/in.h>
#include <linux/tcp.h>
#include <sys/socket.h>

namespace {

// The bytes received so far over every TCP socket of this process.
unsigned long long OctetsRecusTcp() {
    unsigned long long total = 0;
    DIR* dossier = opendir("/proc/self/fd");
    if (!dossier) return 0;
    while (const dirent* e = readdir(dossier)) {
        tcp_info info{};
        socklen_t taille = sizeof info;
        if (getsockopt(std::atoi(e->d_name), IPPROTO_TCP, TCP_INFO, &info, &taille) == 0 &&
            taille >= offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
            total += info.tcpi_bytes_received;
    }
    closedir(dossier);
    return total;
}

} // namespace
