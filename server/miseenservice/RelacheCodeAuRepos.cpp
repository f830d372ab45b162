#include "server/miseenservice/RelacheCodeAuRepos.h"

#include "platform/Memoire.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <ctime>

void RelacherCodeDemarrageAuRepos(int AIntervalleMs, int AIntervallesCalmes) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    constexpr int DureeMaxMs = 10 * 60 * 1000;
    const std::clock_t calme = std::clock_t(double(CLOCKS_PER_SEC) * AIntervalleMs / 1000 / 100); // 1 %
    const int toursMax = std::max(1, DureeMaxMs / std::max(1, AIntervalleMs));
    auto* minuteur = new QTimer(application);
    minuteur->setInterval(AIntervalleMs);
    // std::clock: the processor time of all the process's threads.
    QObject::connect(minuteur, &QTimer::timeout, minuteur,
                     [=, cpu = std::clock(), calmes = 0, tours = 0]() mutable {
                         const std::clock_t maintenant = std::clock();
                         calmes = maintenant - cpu < calme ? calmes + 1 : 0;
                         cpu = maintenant;
                         const bool repos = calmes >= AIntervallesCalmes;
                         if (repos) platform::RelacherCodeProgramme();
                         if (repos || ++tours >= toursMax) {
                             minuteur->stop();
                             minuteur->deleteLater();
                         }
                     });
    minuteur->start();
}
