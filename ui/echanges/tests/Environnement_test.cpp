// The Qt application of these tests: the framework's application object (which the server
// fixtures make for each test) is window mode's own, offscreen. The user's settings (the windows'
// places, the preferences such as the import format used last) go to a folder of the run's own,
// never to the user's.

#include "host/ApplicationQt.h"
#include "ui/shell/ApplicationFenetres.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

class TEnvironnementFenetres : public testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        FConfiguration = std::make_unique<QTemporaryDir>();
        setenv("XDG_CONFIG_HOME", FConfiguration->path().toLocal8Bit().constData(), 1);
        TApplicationQt::InstallerFabriqueQt(&CreerApplicationFenetres);
    }
    void TearDown() override {
        TApplicationQt::InstallerFabriqueQt(nullptr);
        FConfiguration.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> FConfiguration;
};

const testing::Environment* const g_environnement = testing::AddGlobalTestEnvironment(new TEnvironnementFenetres);

} // namespace
