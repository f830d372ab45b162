#pragma once
// The process's Qt application, for the targets whose reader holds main-thread timers (a Qt
// timer needs the application's event dispatcher): made on first use, kept to the end. The
// events are never run: an input is handled inside the call that reads it.

#include "host/ApplicationQt.h"

inline void ApplicationQtFuzz() {
    static int argc = 1;
    static char nom[] = "tlx_fuzz";
    static char* argv[] = {nom, nullptr};
    static TApplicationQt application(argc, argv);
}
