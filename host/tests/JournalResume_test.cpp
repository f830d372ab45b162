#include "host/JournalResume.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int64_t g_ms = 0;
int64_t HorlogeEssai() {
    return g_ms;
}

struct TEntree {
    String Infos, Detail;
};

class JournalResume : public testing::Test {
protected:
    void SetUp() override {
        g_ms = 1000000;
        Journal.Sortie = [this](const String& ACategorie, const String& APriorite, const String& AInfos,
                                const String& ADetail) {
            EXPECT_EQ(ACategorie, u"Sécurité");
            EXPECT_EQ(APriorite, u"Avertissement");
            Entrees.push_back({AInfos, ADetail});
        };
    }
    void Signaler(const String& AGenre, const String& AObjet) {
        Journal.Signaler(u"Sécurité", u"Avertissement", AGenre, AObjet, AGenre + u" de " + AObjet);
    }

    TJournalResume Journal{60000, &HorlogeEssai};
    std::vector<TEntree> Entrees;
};

TEST_F(JournalResume, TheFirstIsWrittenTheRestCountedPerInterval) {
    Signaler(u"Ban", u"10.0.0.1");
    ASSERT_EQ(Entrees.size(), 1u);
    EXPECT_EQ(Entrees[0].Detail, u"Ban de 10.0.0.1");
    for (int i = 0; i < 5; ++i) Signaler(u"Ban", u"10.0.0.2");
    Signaler(u"Ban", u"10.0.0.3");
    Signaler(u"Refus", u"10.0.0.9"); // another kind has its own interval
    EXPECT_EQ(Entrees.size(), 2u);

    g_ms += 59999;
    Journal.Actualiser();
    EXPECT_EQ(Entrees.size(), 2u); // the minute is not over
    g_ms += 1;
    Journal.Actualiser();
    ASSERT_EQ(Entrees.size(), 3u);
    EXPECT_EQ(Entrees[2].Infos, u"Ban (résumé)");
    EXPECT_EQ(Entrees[2].Detail, u"6 de plus en 60 s : 10.0.0.2 (5), 10.0.0.3 (1)");

    // A new interval begins with the next one, written again.
    Signaler(u"Ban", u"10.0.0.4");
    ASSERT_EQ(Entrees.size(), 4u);
    EXPECT_EQ(Entrees[3].Detail, u"Ban de 10.0.0.4");
    Journal.Vider();
    EXPECT_EQ(Entrees.size(), 4u); // nothing counted, nothing more to say
}

// The wall clock a caller gives set back a day inside an interval: the interval ends there, its
// summary is written and the next occurrence is written again, not held for a day.
TEST_F(JournalResume, AClockSetBackEndsTheInterval) {
    Signaler(u"Ban", u"10.0.0.1");
    Signaler(u"Ban", u"10.0.0.2");
    g_ms -= 86400000;
    Signaler(u"Ban", u"10.0.0.3");
    ASSERT_EQ(Entrees.size(), 3u);
    EXPECT_EQ(Entrees[1].Infos, u"Ban (résumé)");
    EXPECT_EQ(Entrees[2].Detail, u"Ban de 10.0.0.3");
    Signaler(u"Ban", u"10.0.0.4");
    g_ms -= 3600000;
    Journal.Actualiser();
    ASSERT_EQ(Entrees.size(), 4u);
    EXPECT_EQ(Entrees[3].Infos, u"Ban (résumé)");
}

TEST_F(JournalResume, ASummaryNamesTheMostFrequentSubjects) {
    Signaler(u"Ban", u"premier");
    for (int i = 0; i < 30; ++i)
        for (int n = 0; n <= i; ++n) Signaler(u"Ban", u"a" + IntToStr(i));
    // An interval that ends while events go on: the next event writes it, then itself.
    g_ms += 61000;
    Signaler(u"Ban", u"dernier");
    ASSERT_EQ(Entrees.size(), 3u);
    EXPECT_EQ(Entrees[1].Detail, u"465 de plus en 61 s : a29 (30), a28 (29), a27 (28), a26 (27), a25 (26), a24 (25), "
                                 u"a23 (24), a22 (23), a21 (22), a20 (21)... et 20 autres");
    EXPECT_EQ(Entrees[2].Detail, u"Ban de dernier");
}

} // namespace
