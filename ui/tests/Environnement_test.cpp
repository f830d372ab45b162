// The Qt application every test of the window module runs in: offscreen (no display), made
// once before the first test. The user's settings (the windows' places, the preferences) go to a
// folder of the run's own, never to the user's.

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class TEnvironnementQt : public testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        FApplication = std::make_unique<QApplication>(FArgc, FArgv);
        FConfiguration = std::make_unique<QTemporaryDir>();
        setenv("XDG_CONFIG_HOME", FConfiguration->path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        FConfiguration.reset();
        FApplication.reset();
    }

private:
    int FArgc = 1;
    char FNom[8] = "tlx_ui";
    char* FArgv[2] = {FNom, nullptr};
    std::unique_ptr<QApplication> FApplication;
    std::unique_ptr<QTemporaryDir> FConfiguration;
};

const testing::Environment* const g_environnementQt = testing::AddGlobalTestEnvironment(new TEnvironnementQt);

} // namespace
