// The Qt application every test of the window module runs in: offscreen (no display), made
// once before the first test.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class TEnvironnementQt : public testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        FApplication = std::make_unique<QApplication>(FArgc, FArgv);
    }
    void TearDown() override { FApplication.reset(); }

private:
    int FArgc = 1;
    char FNom[8] = "tlx_ui";
    char* FArgv[2] = {FNom, nullptr};
    std::unique_ptr<QApplication> FApplication;
};

const testing::Environment* const g_environnementQt = testing::AddGlobalTestEnvironment(new TEnvironnementQt);

} // namespace
