// The program's cursors registered under their numbers from the skins' pictures; a number
// without one keeps the default cursor.

#include "ui/bureau/tests/BureauEssai.h"
#include "ui/bureau/tests/PiloteBureau.h"

#include <gtest/gtest.h>

namespace {
class CurseursBureau : public essai_bureau::TBureauEssai {};
} // namespace

TEST_F(CurseursBureau, EveryNumberHasItsPictureAndOthersTheDefault) {
    std::vector<int> numeros;
    for (int n = 0; n <= 37; ++n) numeros.push_back(n);
    const std::vector<std::pair<int, int>> tailles = TaillesCurseursEssai(numeros);
    for (int n = 1; n <= 36; ++n) EXPECT_EQ(tailles[size_t(n)], std::make_pair(32, 32)) << n;
    EXPECT_EQ(tailles[0], std::make_pair(0, 0));
    EXPECT_EQ(tailles[37], std::make_pair(0, 0));
}
