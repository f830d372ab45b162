#include "transport/LotEmission.h"

#include "transport/tests/ClientEssai.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

int64_t g_maintenantLotEmission = 0;
int64_t HorlogeLotEmissionEssai() {
    return g_maintenantLotEmission;
}

class LotEmission : public essaitcp::AvecQt {};

} // namespace

// An open lot is sent when the loop turns again, once per opening, its authors handed to the
// sender (several authors after a slow sync: after more turns); it says when it has waited past
// its bound.
TEST_F(LotEmission, AnOpenLotIsSentAtTheLoopsNextTurnsAndKnowsItsBound) {
    std::vector<std::vector<int32_t>> envois;
    TLotEmission* moi = nullptr;
    TLotEmission lot([&] { envois.push_back(moi->Fermer()); });
    moi = &lot;
    lot.Horloge = &HorlogeLotEmissionEssai;
    ASSERT_TRUE(lot.Possible());
    const auto tourner = [&](size_t AEnvois) {
        for (int i = 0; i < 10 && envois.size() < AEnvois; ++i) QCoreApplication::processEvents();
    };
    tourner(1);
    EXPECT_TRUE(envois.empty());

    g_maintenantLotEmission = 1000;
    EXPECT_TRUE(lot.Ouvrir());
    EXPECT_FALSE(lot.Ouvrir());
    lot.NoterAuteur(7);
    g_maintenantLotEmission += TLotEmission::DelaiMaxNs - 1;
    EXPECT_FALSE(lot.Echu());
    g_maintenantLotEmission += 1;
    EXPECT_TRUE(lot.Echu());
    QCoreApplication::processEvents();
    ASSERT_EQ(envois.size(), 1u);
    EXPECT_EQ(envois[0], (std::vector<int32_t>{7}));
    EXPECT_FALSE(lot.Ouvert());
    EXPECT_FALSE(lot.Echu());

    // Several authors, after a sync that took time: one more turn first.
    lot.NoterDureeSynchronisation(TLotEmission::SeuilSynchronisationNs);
    EXPECT_TRUE(lot.Ouvrir());
    lot.NoterAuteur(7);
    lot.NoterAuteur(9);
    tourner(2);
    ASSERT_EQ(envois.size(), 2u);
    EXPECT_EQ(envois[1], (std::vector<int32_t>{7, 9}));
    tourner(3);
    EXPECT_EQ(envois.size(), 2u);
}

// A lot opened outside the events of a turn (from a posted event, as a connection's input read
// again once it had its share) is sent at the loop's next turn, which does not wait for a timer
// first (here one that would come half a minute later).
TEST_F(LotEmission, ALotOpenedFromAPostedEventDoesNotWaitForTheNextTimer) {
    bool sentinelle = false, envoyeAvant = false, envoye = false;
    TLotEmission* moi = nullptr;
    TLotEmission lot([&] {
        moi->Fermer();
        envoye = true;
        envoyeAvant = !sentinelle;
        // The turn that sent it waits no longer than this.
        QTimer::singleShot(1, [] {});
    });
    moi = &lot;
    ASSERT_TRUE(lot.Possible());
    QCoreApplication::processEvents();
    QTimer::singleShot(30000, [&] { sentinelle = true; });
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { lot.Ouvrir(); }, Qt::QueuedConnection);
    while (!envoye && !sentinelle) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(envoyeAvant);
}
