#include "platform/QuitSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

int g_read = -1;
volatile sig_atomic_t g_write = -1;
struct sigaction g_previousTerm, g_previousInt, g_previousHup;
bool g_hupIgnored = false;

extern "C" void OnQuitSignal(int ASignal) {
    int saved = errno;
    unsigned char b = static_cast<unsigned char>(ASignal);
    if (g_write >= 0) (void)!write(g_write, &b, 1); // a full pipe already holds a request
    errno = saved;
}

} // namespace

int InstallQuitSignals() {
    if (g_read >= 0) return g_read;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    g_read = fds[0];
    g_write = fds[1];
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, &g_previousTerm);
    sigaction(SIGINT, &sa, &g_previousInt);
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
    return g_read;
}

bool QuitSignalsInstalled() {
    return g_read >= 0;
}

int TakeQuitSignal() {
    if (g_read < 0) return 0;
    unsigned char b;
    ssize_t n;
    do n = read(g_read, &b, 1);
    while (n < 0 && errno == EINTR);
    return n == 1 ? b : 0;
}

void RemoveQuitSignals() {
    if (g_read < 0) return;
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGINT, &g_previousInt, nullptr);
    int w = g_write;
    g_write = -1;
    close(w);
    close(g_read);
    g_read = -1;
}

void IgnoreHangup(bool AIgnore) {
    if (AIgnore == g_hupIgnored) return;
    if (AIgnore) {
        struct sigaction sa {};
        sa.sa_handler = SIG_IGN;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGHUP, &sa, &g_previousHup);
    } else {
        sigaction(SIGHUP, &g_previousHup, nullptr);
    }
    g_hupIgnored = AIgnore;
}

} // namespace platform
