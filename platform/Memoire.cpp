#include "platform/Memoire.h"

#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/resource.h>

namespace platform {

void RendreMemoireLibre() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

uint64_t MemoireResidente() {
    std::ifstream statut("/proc/self/status");
    std::string ligne;
    while (std::getline(statut, ligne))
        if (ligne.rfind("VmRSS:", 0) == 0) return std::stoull(ligne.substr(6)) * 1024;
    return 0;
}

uint64_t AjusterLimiteFichiersOuverts(uint64_t ASouhaite) {
    rlimit limite{};
    if (getrlimit(RLIMIT_NOFILE, &limite) != 0) return 0;
    if (limite.rlim_cur != RLIM_INFINITY && limite.rlim_cur < ASouhaite) {
        rlimit nouvelle = limite;
        nouvelle.rlim_cur = limite.rlim_max == RLIM_INFINITY || limite.rlim_max > ASouhaite ? ASouhaite : limite.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &nouvelle) == 0) limite = nouvelle;
    }
    return limite.rlim_cur == RLIM_INFINITY ? UINT64_MAX : uint64_t(limite.rlim_cur);
}

} // namespace platform
