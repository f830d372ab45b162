// The tests over a server in their process: each test makes the framework's application (the
// server's sockets run in its loop), here a Qt application that shows windows, offscreen.

#include "host/ApplicationQt.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class TEnvironnementBureau : public testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        TApplicationQt::InstallerFabriqueQt(
            [](int& argc, char** argv, void*, void (*)(void*), void (*)(void*)) -> QCoreApplication* {
                return new QApplication(argc, argv);
            });
    }
    void TearDown() override { TApplicationQt::InstallerFabriqueQt(nullptr); }
};

const testing::Environment* const g_environnement = testing::AddGlobalTestEnvironment(new TEnvironnementBureau);

} // namespace
