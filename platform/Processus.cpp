#include "platform/Processus.h"

#include <climits>
#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

namespace platform {

namespace {

// 0: not known yet; 1: the main thread; 2: another. Asked once per thread: the question comes
// on every lookup of the service locator, thousands of times per second while a base is read.
thread_local int t_threadPrincipal = 0;

// A child of fork has one thread, the one that forked, which is its main thread whatever it was
// in the parent.
void ApresForkProcessus() {
    t_threadPrincipal = 0;
}

[[maybe_unused]] const int g_enregistrementFork = pthread_atfork(nullptr, nullptr, &ApresForkProcessus);

} // namespace

// On Linux the main thread's identifier is the process identifier.
bool EstThreadPrincipal() {
    if (t_threadPrincipal == 0) t_threadPrincipal = gettid() == getpid() ? 1 : 2;
    return t_threadPrincipal == 1;
}

int IdentifiantProcessus() {
    return int(getpid());
}

std::string NomExecutable() {
    char chemin[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin);
    return n > 0 ? std::string(chemin, size_t(n)) : std::string();
}

void ReglerTasServeur() {
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

} // namespace platform
