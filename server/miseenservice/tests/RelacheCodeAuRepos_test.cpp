#include "server/miseenservice/RelacheCodeAuRepos.h"

#include "host/ApplicationQt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

// The resident kibibytes of the mapping holding this test's own code.
long ResidentCodeKib() {
    const auto adresse = reinterpret_cast<unsigned long>(&ResidentCodeKib);
    std::ifstream smaps("/proc/self/smaps");
    std::string ligne;
    bool dedans = false;
    while (std::getline(smaps, ligne)) {
        unsigned long debut = 0, fin = 0;
        char tiret = 0;
        if (std::sscanf(ligne.c_str(), "%lx%c%lx", &debut, &tiret, &fin) == 3 && tiret == '-')
            dedans = debut <= adresse && adresse < fin;
        else if (dedans && ligne.rfind("Rss:", 0) == 0)
            return std::strtol(ligne.c_str() + 4, nullptr, 10);
    }
    return -1;
}

// Runs the event loop for ADuree, waiting as the program's loop does.
void Tourner(std::chrono::milliseconds ADuree) {
    QEventLoop boucle;
    QTimer::singleShot(ADuree, &boucle, &QEventLoop::quit);
    boucle.exec();
}

} // namespace

TEST(RelacheCodeAuRepos, TheCodeIsLetGoOnceTheProcessIsIdleAndNotWhileItIsBusy) {
    int argc = 1;
    char nom[] = "test";
    char* argv[] = {nom, nullptr};
    TApplicationQt qt(argc, argv);
    const long avant = ResidentCodeKib();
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
    EXPECT_GE(ResidentCodeKib(), avant / 2);
    // Idle: after three quiet intervals only what ran since is resident again. Each look at the
    // mappings takes a while (under the sanitizers, whose shadow is many mappings): one every
    // half second leaves quiet intervals between them.
    long apres = avant;
    for (int i = 0; i < 40 && apres >= avant / 2; ++i) {
        Tourner(std::chrono::milliseconds(500));
        apres = ResidentCodeKib();
    }
    EXPECT_LT(apres, avant / 2) << "before " << avant << " KiB, after " << apres << " KiB";
}
