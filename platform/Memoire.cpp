#include "platform/Memoire.h"

#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>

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

bool TVueFichier::Ouvrir(int AHandle) {
    Fermer();
    struct stat etat {};
    if (AHandle < 0 || ::fstat(AHandle, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_size <= 0) return false;
    const size_t taille = size_t(etat.st_size);
    // Every page is mapped at once: the read goes through the whole file anyway.
    void* adresse = ::mmap(nullptr, taille, PROT_READ, MAP_PRIVATE | MAP_POPULATE, AHandle, 0);
    if (adresse == MAP_FAILED) return false;
    FAdresse = adresse;
    FTaille = taille;
    return true;
}

void TVueFichier::Fermer() {
    if (FAdresse) ::munmap(FAdresse, FTaille);
    FAdresse = nullptr;
    FTaille = 0;
}

} // namespace platform
