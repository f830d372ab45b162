#include "host/Minuterie.h"

#include <QTimer>

struct TMinuterie::TPrive {
    QTimer Timer;
};

TMinuterie::TMinuterie(uint32_t AIntervalle, bool AActive)
    : FPrive(std::make_unique<TPrive>()), FIntervalle(AIntervalle), FActive(AActive) {
    QObject::connect(&FPrive->Timer, &QTimer::timeout, [this] { Declencher(); });
    Appliquer();
}

TMinuterie::~TMinuterie() = default;

void TMinuterie::SetActive(bool AActive) {
    if (AActive == FActive) return;
    FActive = AActive;
    Appliquer();
}

void TMinuterie::SetIntervalle(uint32_t AIntervalle) {
    if (AIntervalle == FIntervalle) return;
    FIntervalle = AIntervalle;
    Appliquer();
}

void TMinuterie::Relancer() {
    Appliquer();
}

void TMinuterie::Declencher() {
    if (OnTimer) OnTimer(this);
}

void TMinuterie::Appliquer() {
    // An interval of 0 never fires, as with the framework's timers.
    if (FActive && FIntervalle > 0)
        FPrive->Timer.start(int(FIntervalle));
    else
        FPrive->Timer.stop();
}
