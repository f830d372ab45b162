// The Qt application of these tests: the framework's application object (which the server
// fixtures make for each test) is window mode's own, offscreen.

#include "host/ApplicationQt.h"
#include "ui/shell/ApplicationFenetres.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class TEnvironnementFenetres : public testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        TApplicationQt::InstallerFabriqueQt(&CreerApplicationFenetres);
    }
    void TearDown() override { TApplicationQt::InstallerFabriqueQt(nullptr); }
};

const testing::Environment* const g_environnement = testing::AddGlobalTestEnvironment(new TEnvironnementFenetres);

} // namespace
