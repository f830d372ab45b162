#include "host/ApplicationQt.h"
#include "host/Minuterie.h"

#include <QCoreApplication>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using HorlogeEssaiMinuterie = std::chrono::steady_clock;

class Minuterie : public ::testing::Test {
protected:
    void SetUp() override { qt = std::make_unique<TApplicationQt>(argc, argv); }
    // Runs the loop until AFin (a timer's event is never early: only the loop may be late).
    static void TraiterJusqua(HorlogeEssaiMinuterie::time_point AFin, const std::function<bool()>& AArret = {}) {
        while (HorlogeEssaiMinuterie::now() < AFin && !(AArret && AArret())) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        }
    }
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> qt;
};

struct TTopsEssaiMinuterie {
    std::vector<HorlogeEssaiMinuterie::time_point> Tops;
    void Sur(TMinuterie*) { Tops.push_back(HorlogeEssaiMinuterie::now()); }
};

double MsDepuis(HorlogeEssaiMinuterie::time_point ADebut, HorlogeEssaiMinuterie::time_point AFin) {
    return std::chrono::duration<double, std::milli>(AFin - ADebut).count();
}

// Restarted while it runs, a timer's next event comes a whole interval after the restart,
// then again a whole interval later.
TEST_F(Minuterie, RestartedItsNextEventComesAWholeIntervalLater) {
    constexpr int kIntervalle = 300;
    TTopsEssaiMinuterie tops;
    TMinuterie minuterie(kIntervalle);
    minuterie.OnTimer = Methode<&TTopsEssaiMinuterie::Sur>(&tops);
    minuterie.SetActive(true);
    TraiterJusqua(HorlogeEssaiMinuterie::now() + std::chrono::milliseconds(150));
    const auto relance = HorlogeEssaiMinuterie::now();
    minuterie.Relancer();
    // A loaded machine may have let the first interval pass before the restart: only what comes
    // after it counts. Without the restart the next event would come 150 ms after it; the times
    // below say it came a whole interval later (Qt's coarse timers may come 5 % early).
    tops.Tops.clear();
    TraiterJusqua(relance + std::chrono::seconds(10), [&] { return tops.Tops.size() >= 2; });
    ASSERT_EQ(tops.Tops.size(), 2u);
    EXPECT_GE(MsDepuis(relance, tops.Tops[0]), kIntervalle * 0.9);
    EXPECT_GE(MsDepuis(tops.Tops[0], tops.Tops[1]), kIntervalle * 0.9);

    // Stopped after a restart: nothing comes.
    minuterie.Relancer();
    minuterie.SetActive(false);
    TraiterJusqua(HorlogeEssaiMinuterie::now() + std::chrono::milliseconds(kIntervalle * 3 / 2));
    EXPECT_EQ(tops.Tops.size(), 2u);
}

// Suspended, a timer gives no event, whether its Qt timer's timeout comes before it is enabled
// again or after; enabled again, its next event comes a whole interval later, then the next
// a whole interval after that.
TEST_F(Minuterie, SuspendedItGivesNoEventAndEnabledAgainItWaitsAWholeInterval) {
    constexpr int kIntervalle = 300;
    for (const int reprise : {50, 250}) { // before and after the Qt timer's timeout
        SCOPED_TRACE(reprise);
        TTopsEssaiMinuterie tops;
        TMinuterie minuterie(kIntervalle);
        minuterie.OnTimer = Methode<&TTopsEssaiMinuterie::Sur>(&tops);
        minuterie.SetActive(true);
        TraiterJusqua(HorlogeEssaiMinuterie::now() + std::chrono::milliseconds(100));
        minuterie.Suspendre();
        EXPECT_FALSE(minuterie.Active());
        TraiterJusqua(HorlogeEssaiMinuterie::now() + std::chrono::milliseconds(reprise));
        EXPECT_TRUE(tops.Tops.empty());
        const auto reactivation = HorlogeEssaiMinuterie::now();
        minuterie.SetActive(true);
        EXPECT_TRUE(minuterie.Active());
        TraiterJusqua(reactivation + std::chrono::milliseconds(kIntervalle * 9 / 10));
        EXPECT_TRUE(tops.Tops.empty());
        TraiterJusqua(reactivation + std::chrono::seconds(10), [&] { return tops.Tops.size() >= 2; });
        ASSERT_EQ(tops.Tops.size(), 2u);
        EXPECT_GE(MsDepuis(reactivation, tops.Tops[0]), kIntervalle * 0.9);
        EXPECT_GE(MsDepuis(tops.Tops[0], tops.Tops[1]), kIntervalle * 0.9);
        // Suspended for good: nothing more comes.
        minuterie.Suspendre();
        TraiterJusqua(HorlogeEssaiMinuterie::now() + std::chrono::milliseconds(kIntervalle * 3 / 2));
        EXPECT_EQ(tops.Tops.size(), 2u);
    }
}

} // namespace
