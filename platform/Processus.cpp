#include "platform/Processus.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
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

unsigned ProcesseursUtilisables() {
    cpu_set_t processeurs;
    CPU_ZERO(&processeurs);
    if (sched_getaffinity(0, sizeof processeurs, &processeurs) != 0) return 1;
    return unsigned(std::max(1, CPU_COUNT(&processeurs)));
}

// On Linux a nice value is the thread's own: PRIO_PROCESS with a thread's identifier reads or
// sets that thread's alone, and the process's identifier is its main thread's.
namespace {

int PrioriteDe(pid_t AThread) {
    errno = 0;
    const int valeur = getpriority(PRIO_PROCESS, id_t(AThread));
    return errno == 0 ? valeur : 0;
}

} // namespace

int PrioriteThread() {
    return PrioriteDe(gettid());
}

void PasserEnArrierePlan() {
    // From the main thread's value, so that a thread already below it stays where it is.
    const int cible = std::min(PrioriteDe(getpid()) + EcartPrioriteArrierePlan, 19);
    // Raising one's own nice value needs no privilege; a failure leaves the thread as it was.
    if (PrioriteThread() < cible) (void)setpriority(PRIO_PROCESS, id_t(gettid()), cible);
}

void ReglerTasServeur() {
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

} // namespace platform
