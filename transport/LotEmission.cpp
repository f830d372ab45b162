#include "transport/LotEmission.h"

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QTimer>

#include <ctime>
#include <utility>

namespace {

int64_t HorlogeLotEmission() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

struct TLotEmission::TConnexion {
    QMetaObject::Connection Reveil;
    QTimer TourSuivant; // 0 ms: the next turn does not wait, and sends at its end
};

TLotEmission::TLotEmission(std::function<void()> AEnvoyer) : FEnvoyer(std::move(AEnvoyer)) {
    Horloge = &HorlogeLotEmission;
    QAbstractEventDispatcher* boucle = QAbstractEventDispatcher::instance();
    if (!boucle) return;
    FConnexion = std::make_unique<TConnexion>();
    // The loop wakes: what the turn before read has run, its output goes. When several authors
    // wait for the lot's sync, the requests that came meanwhile join it first: one more turn,
    // which reads what is there without waiting, and the lot goes at its end.
    FConnexion->TourSuivant.setSingleShot(true);
    FConnexion->TourSuivant.setInterval(0);
    // Turns go on that way while each brings more authors, within the lot's bound.
    QObject::connect(&FConnexion->TourSuivant, &QTimer::timeout, [this] {
        if (!FOuvert) return;
        if (FAuteurs.size() > FAuteursAuTour && !Echu()) {
            FAuteursAuTour = FAuteurs.size();
            FConnexion->TourSuivant.start();
            return;
        }
        FEnvoyer();
    });
    FConnexion->Reveil = QObject::connect(boucle, &QAbstractEventDispatcher::awake, [this] {
        if (!FOuvert || FConnexion->TourSuivant.isActive()) return;
        if (FAuteurs.size() >= 2 && FDureeSynchronisation >= SeuilSynchronisationNs && !Echu()) {
            FAuteursAuTour = FAuteurs.size();
            FConnexion->TourSuivant.start();
            return;
        }
        FEnvoyer();
    });
    FPossible = bool(FConnexion->Reveil);
}

TLotEmission::~TLotEmission() {
    if (FConnexion) QObject::disconnect(FConnexion->Reveil);
}

bool TLotEmission::Ouvrir() {
    if (FOuvert || !FPossible) return false;
    FOuvert = true;
    FDebut = Horloge();
    // The loop's next turn must come without waiting: a lot opened outside the events of a
    // turn (a connection's input read again from a posted event, once it had had its share)
    // would otherwise wait for the loop's next timer, its replies with it.
    if (QAbstractEventDispatcher* boucle = QAbstractEventDispatcher::instance()) boucle->wakeUp();
    return true;
}

bool TLotEmission::Echu() const {
    return FOuvert && Horloge() - FDebut >= DelaiMaxNs;
}

std::vector<int32_t> TLotEmission::Fermer() {
    FOuvert = false;
    if (FConnexion) FConnexion->TourSuivant.stop();
    return std::exchange(FAuteurs, {});
}
