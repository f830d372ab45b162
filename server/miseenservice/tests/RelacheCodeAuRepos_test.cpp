#include "server/miseenservice/RelacheCodeAuRepos.h"

#include "host/tests/ApplicationQtEssai.h"
#include "platform/tests/CodeResident.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Runs the event loop for ADuree, waiting as the program's loop does.
void Tourner(std::chrono::milliseconds ADuree) {
    QEventLoop boucle;
    QTimer::singleShot(ADuree, &boucle, &QEventLoop::quit);
    boucle.exec();
}

} // namespace

class RelacheCodeAuRepos : public TAvecApplicationQt {};

TEST_F(RelacheCodeAuRepos, TheCodeIsLetGoOnceTheProcessIsIdleAndNotWhileItIsBusy) {
    const long avant = ResidentCodeProgrammeKib();
    ASSERT_GT(avant, 0);
    RelacherCodeDemarrageAuRepos(50, 3);
    // Busy: a thread of the process spins, so no interval is quiet and the code stays.
    {
        std::atomic<bool> fin{false};
        std::thread occupe([&] {
            while (!fin) {
            }
        });
        Tourner(std::chrono::milliseconds(400));
        fin = true;
        occupe.join();
    }
    EXPECT_GE(ResidentCodeProgrammeKib(), avant / 2);
    // Idle: after three quiet intervals only what ran since is resident again. Each look at the
    // mappings takes a while (under the sanitizers, whose shadow is many mappings): one every
    // half second leaves quiet intervals between them.
    long apres = avant;
    for (int i = 0; i < 40 && apres >= avant / 2; ++i) {
        Tourner(std::chrono::milliseconds(500));
        apres = ResidentCodeProgrammeKib();
    }
    EXPECT_LT(apres, avant / 2) << "before " << avant << " KiB, after " << apres << " KiB";
}
