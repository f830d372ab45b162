#pragma once
// While it lives, the files this process writes are capped at a size: a write past it fails
// with EFBIG (the signal that would end the process ignored meanwhile), as a write fails on a
// disk that is full or a quota that is reached. Both come back as they were at its end.

#include <csignal>
#include <sys/resource.h>

class TPlafondFichiers {
public:
    explicit TPlafondFichiers(rlim_t ATaille) {
        getrlimit(RLIMIT_FSIZE, &FAvant);
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit plafond = FAvant;
        plafond.rlim_cur = ATaille;
        setrlimit(RLIMIT_FSIZE, &plafond);
    }
    ~TPlafondFichiers() {
        setrlimit(RLIMIT_FSIZE, &FAvant);
        std::signal(SIGXFSZ, FSignal);
    }
    TPlafondFichiers(const TPlafondFichiers&) = delete;
    TPlafondFichiers& operator=(const TPlafondFichiers&) = delete;

private:
    rlimit FAvant{};
    void (*FSignal)(int) = SIG_DFL;
};
