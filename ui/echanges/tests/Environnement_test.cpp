// The Qt application of these tests: the framework's application object (which the server
// fixtures make for each test) creates a widgets application, as window mode's does, offscreen.

#include "host/ApplicationQt.h"

#include <QApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Counts the main thread's events for the framework and keeps exceptions out of Qt's frames.
class TApplicationFenetresEssai : public QApplication {
public:
    TApplicationFenetresEssai(int& argc, char** argv, void* AContexte, void (*ACompter)(void*),
                              void (*AException)(void*))
        : QApplication(argc, argv), FContexte(AContexte), FCompter(ACompter), FException(AException) {}

    bool notify(QObject* ARecepteur, QEvent* AEvenement) override {
        if (FCompter && QThread::currentThread() == thread()) FCompter(FContexte);
        try {
            return QApplication::notify(ARecepteur, AEvenement);
        } catch (...) {
            if (FException) FException(FContexte);
            return false;
        }
    }

private:
    void* FContexte;
    void (*FCompter)(void*);
    void (*FException)(void*);
};

QCoreApplication* CreerApplication(int& argc, char** argv, void* AContexte, void (*ACompter)(void*),
                                   void (*AException)(void*)) {
    return new TApplicationFenetresEssai(argc, argv, AContexte, ACompter, AException);
}

class TEnvironnementFenetres : public testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        TApplicationQt::InstallerFabriqueQt(&CreerApplication);
    }
    void TearDown() override { TApplicationQt::InstallerFabriqueQt(nullptr); }
};

const testing::Environment* const g_environnement = testing::AddGlobalTestEnvironment(new TEnvironnementFenetres);

} // namespace
