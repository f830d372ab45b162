#pragma once
// The process's Qt application, for the benchmarks whose sockets and timers need its event
// dispatcher: made on first use, kept to the end.

#include "host/ApplicationQt.h"

inline TApplicationQt& ApplicationBanc() {
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    static TApplicationQt application(argc, argv);
    return application;
}
