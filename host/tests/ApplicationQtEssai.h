#pragma once
// A test whose sockets, timers or event loop need the process's Qt application: made before
// each test, ended after it.

#include "host/ApplicationQt.h"

#include <gtest/gtest.h>
#include <memory>

class TAvecApplicationQt : public ::testing::Test {
protected:
    void SetUp() override { qt = std::make_unique<TApplicationQt>(argc, argv); }
    void TearDown() override { qt.reset(); }

    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> qt;
};
