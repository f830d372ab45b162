// The presence limiter on a clock set back during a limitation period.

#include "transport/LimitationDemandeDePresence.h"

#include <gtest/gtest.h>

namespace {

TDateTime g_maintenantLimitation = 0;
TDateTime HorlogeLimitation() {
    return g_maintenantLimitation;
}
constexpr double SecondeLimitation = 1.0 / 86400;

// A flood at 02:59:55 on the night the clocks go back an hour, or on a server whose clock is
// then put right by three days: the limitation still ends ten seconds after it was seen,
// instead of silencing the server on the local network until the clock shows 03:00:05 again.
TEST(LimitationDemandeDePresence, AClockSetBackDoesNotLengthenTheLimitation) {
    DefinirHorloge(&HorlogeLimitation);
    for (const double recul : {1.0 / 24, 3.0}) {
        SCOPED_TRACE(recul);
        g_maintenantLimitation = EncodeDateTime(2026, 10, 25, 2, 59, 55, 100);
        TClassLimitationDemandeDePresence limitation;
        limitation.FNombreSignalerPresenceParSecondeMaximum = 2;
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(limitation.AutoriserSignalerPresence());
        ASSERT_TRUE(limitation.FSignalerPresenceEnLimitation);
        EXPECT_FALSE(limitation.AutoriserSignalerPresence());
        g_maintenantLimitation -= recul - 2 * SecondeLimitation;
        EXPECT_FALSE(limitation.AutoriserSignalerPresence());
        g_maintenantLimitation += 10 * SecondeLimitation;
        EXPECT_FALSE(limitation.AutoriserSignalerPresence());
        g_maintenantLimitation += 1 * SecondeLimitation;
        EXPECT_TRUE(limitation.AutoriserSignalerPresence());
        EXPECT_FALSE(limitation.FSignalerPresenceEnLimitation);
    }
    DefinirHorloge(nullptr);
}

} // namespace
