#pragma once
// The small school of EcoleEssai put in service as the current base, so that the engine's
// BaseXiMoteur finds it: the fixture for tests of code that reaches the base by its number.

#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/PoidsCours.h"
#include "engine/tests/EcoleEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"

#include <optional>

class BaseMoteurEssai : public EcoleEssai {
protected:
    static constexpr int32_t NumeroBase = 5;

    // The representative weeks are the engine's, of the base last computed, and the courses'
    // weights are kept by base number, which every test's base shares: each test starts without
    // any, as a process starts.
    void SetUp() override {
        EcoleEssai::SetUp();
        FEnService.emplace(B, NumeroBase);
        ReinitialiserParametresEvaluation();
        LibererPoidsCours(B);
    }
    void TearDown() override {
        ReinitialiserParametresEvaluation();
        LibererPoidsCours(B);
        FEnService.reset();
    }

    std::optional<TBaseEnServiceEssai> FEnService;
};
