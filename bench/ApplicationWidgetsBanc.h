#pragma once
// The process's Qt Widgets application, offscreen, for the benchmarks that paint windows: made on
// first use, kept to the end.

#include <QApplication>

#include <cstdlib>

inline QApplication& ApplicationWidgetsBanc() {
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    static QApplication* application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *application;
}
