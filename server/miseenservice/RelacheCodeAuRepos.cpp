#include "server/miseenservice/RelacheCodeAuRepos.h"

#include "platform/Memoire.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>

namespace {

int64_t TempsCpuProcessusNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

void RelacherCodeDemarrageAuRepos(int AIntervalleMs, int AIntervallesCalmes) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    constexpr int64_t DureeMaxMs = 10 * 60 * 1000;
    const int64_t calme = int64_t(AIntervalleMs) * 1000000 / 100; // 1 % of the interval
    const int toursMax = int(std::max<int64_t>(1, DureeMaxMs / std::max(1, AIntervalleMs)));
    struct TEtat {
        int64_t Cpu;
        int Calmes = 0;
        int Tours = 0;
    };
    auto etat = std::make_shared<TEtat>(TEtat{TempsCpuProcessusNs()});
    auto* minuteur = new QTimer(application);
    minuteur->setInterval(AIntervalleMs);
    QObject::connect(minuteur, &QTimer::timeout, minuteur, [=] {
        const int64_t cpu = TempsCpuProcessusNs();
        etat->Calmes = cpu - etat->Cpu < calme ? etat->Calmes + 1 : 0;
        etat->Cpu = cpu;
        const bool repos = etat->Calmes >= AIntervallesCalmes;
        if (repos) platform::RelacherCodeProgramme();
        if (repos || ++etat->Tours >= toursMax) {
            minuteur->stop();
            minuteur->deleteLater();
        }
    });
    minuteur->start();
}
