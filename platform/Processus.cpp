#include "platform/Processus.h"

#include <climits>
#include <unistd.h>

namespace platform {

// On Linux the main thread's identifier is the process identifier.
bool EstThreadPrincipal() {
    return gettid() == getpid();
}

int IdentifiantProcessus() {
    return int(getpid());
}

std::string NomExecutable() {
    char chemin[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin);
    return n > 0 ? std::string(chemin, size_t(n)) : std::string();
}

} // namespace platform
