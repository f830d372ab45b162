#include "host/Minuterie.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {
using HorlogeMinuterie = std::chrono::steady_clock;
} // namespace

// Relancer on a running timer only notes the time: restarting the Qt timer costs its removal
// from the loop's timers and its insertion again, and a connection's inactivity timer is
// restarted at every frame it reads. When the Qt timer comes before the interval has passed
// since then, it waits the rest (Reporte), then takes its whole interval again (Raccourci).
struct TMinuterie::TPrive {
    QTimer Timer;
    HorlogeMinuterie::time_point Depart; // the count began here
    bool Reporte = false;
    bool Raccourci = false;
};

TMinuterie::TMinuterie(uint32_t AIntervalle, bool AActive)
    : FPrive(std::make_unique<TPrive>()), FIntervalle(AIntervalle), FActive(AActive) {
    QObject::connect(&FPrive->Timer, &QTimer::timeout, [this] { Echeance(); });
    Appliquer();
}

void TMinuterie::Echeance() {
    TPrive& p = *FPrive;
    if (!FActive) {
        // Suspended: it stops now.
        p.Reporte = p.Raccourci = false;
        p.Timer.stop();
        return;
    }
    if (p.Reporte) {
        p.Reporte = false;
        const auto ecoule =
            std::chrono::duration_cast<std::chrono::milliseconds>(HorlogeMinuterie::now() - p.Depart).count();
        if (ecoule < int64_t(FIntervalle)) {
            p.Raccourci = true;
            p.Timer.start(int(std::max<int64_t>(1, int64_t(FIntervalle) - ecoule)));
            return;
        }
    }
    if (p.Raccourci) {
        p.Raccourci = false;
        p.Timer.start(int(FIntervalle));
    }
    p.Depart = HorlogeMinuterie::now();
    Declencher();
}

TMinuterie::~TMinuterie() = default;

void TMinuterie::SetActive(bool AActive) {
    if (AActive == FActive) return;
    FActive = AActive;
    if (AActive && FIntervalle > 0 && FPrive->Timer.isActive()) {
        // Suspended and still running: its timeout, never later than an interval from now,
        // waits the rest of the interval begun now.
        FPrive->Depart = HorlogeMinuterie::now();
        FPrive->Reporte = true;
        return;
    }
    Appliquer();
}

void TMinuterie::Suspendre() {
    FActive = false;
}

void TMinuterie::SetIntervalle(uint32_t AIntervalle) {
    if (AIntervalle == FIntervalle) return;
    FIntervalle = AIntervalle;
    Appliquer();
}

void TMinuterie::Relancer() {
    if (FActive && FIntervalle > 0 && FPrive->Timer.isActive()) {
        FPrive->Depart = HorlogeMinuterie::now();
        FPrive->Reporte = true;
        return;
    }
    Appliquer();
}

void TMinuterie::Declencher() {
    if (OnTimer) OnTimer(this);
}

void TMinuterie::Appliquer() {
    FPrive->Reporte = FPrive->Raccourci = false;
    FPrive->Depart = HorlogeMinuterie::now();
    // An interval of 0 never fires, as with the framework's timers.
    if (FActive && FIntervalle > 0)
        FPrive->Timer.start(int(FIntervalle));
    else
        FPrive->Timer.stop();
}
