#include "host/BoucleEpoll.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <memory>
#include <set>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

int64_t MaintenantNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The events of each kind of notifier, as Qt's own dispatcher gives them.
constexpr uint32_t EvenementsNotificateur[3] = {
    EPOLLIN | EPOLLHUP | EPOLLERR,  // read
    EPOLLOUT | EPOLLHUP | EPOLLERR, // write
    EPOLLPRI | EPOLLHUP | EPOLLERR, // exception
};
constexpr uint32_t InscriptionNotificateur[3] = {EPOLLIN, EPOLLOUT, EPOLLPRI};

} // namespace

class TDispatcheurEpoll final : public QAbstractEventDispatcher, public TBoucleEpoll {
public:
    TDispatcheurEpoll();
    ~TDispatcheurEpoll() override;

    bool processEvents(QEventLoop::ProcessEventsFlags AFlags) override;
    void registerSocketNotifier(QSocketNotifier* ANotificateur) override;
    void unregisterSocketNotifier(QSocketNotifier* ANotificateur) override;
    using QAbstractEventDispatcher::registerTimer;
    void registerTimer(int AIdent, qint64 AIntervalle, Qt::TimerType AType, QObject* AObjet) override;
    bool unregisterTimer(int AIdent) override;
    bool unregisterTimers(QObject* AObjet) override;
    QList<TimerInfo> registeredTimers(QObject* AObjet) const override;
    int remainingTime(int AIdent) override;
    void wakeUp() override;
    void interrupt() override;

private:
    struct TDescripteur {
        QSocketNotifier* Notificateurs[3] = {nullptr, nullptr, nullptr}; // read, write, exception
        uint32_t Inscrits = 0; // the events registered; kept after the last notifier went
        bool ToujoursPret = false; // a descriptor epoll refuses (a regular file): always ready
    };
    struct TMinuterie {
        qint64 Intervalle; // ms
        Qt::TimerType Type;
        QObject* Objet;
        int64_t Echeance; // ns, monotonic
        bool EnCours = false;
    };

    static uint32_t Voulus(const TDescripteur& AD);
    void Inscrire(int AFd, TDescripteur& AD, uint32_t AVoulus, bool AIncertain);
    void EvenementPropre(int AFd, uint32_t AEvenements);
    void MettreEnAttente(QSocketNotifier* ANotificateur);
    int ActiverNotificateurs();
    int ActiverMinuteries();
    int DelaiAttenteMs() const;

    int FReveil = -1; // eventfd
    std::thread::id FFil;
    std::atomic<bool> FReveilDemande{false};
    std::atomic<bool> FInterrompu{false};
    std::vector<TDescripteur> FDescripteurs; // by descriptor number
    std::vector<int> FToujoursPrets;
    std::vector<QSocketNotifier*> FEnAttente; // ready, not yet activated
    std::unordered_map<int, TMinuterie> FMinuteries;
    std::set<std::pair<int64_t, int>> FEcheancier; // (deadline, timer)
};

TDispatcheurEpoll::TDispatcheurEpoll()
    : FReveil(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), FFil(std::this_thread::get_id()) {
    FEpoll = ::epoll_create1(EPOLL_CLOEXEC);
    if (FEpoll >= 0 && FReveil >= 0) {
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.u64 = uint64_t(uint32_t(FReveil));
        ::epoll_ctl(FEpoll, EPOLL_CTL_ADD, FReveil, &e);
    }
}

TDispatcheurEpoll::~TDispatcheurEpoll() {
    if (FReveil >= 0) ::close(FReveil);
    if (FEpoll >= 0) ::close(FEpoll);
}

QAbstractEventDispatcher* TBoucleEpoll::Creer() {
    auto boucle = std::make_unique<TDispatcheurEpoll>();
    return boucle->Descripteur() >= 0 ? boucle.release() : nullptr;
}

TBoucleEpoll* TBoucleEpoll::De(QAbstractEventDispatcher* ABoucle) {
    return dynamic_cast<TDispatcheurEpoll*>(ABoucle);
}

TBoucleEpoll* TBoucleEpoll::DuFil() {
    return De(QAbstractEventDispatcher::instance());
}

uint8_t TBoucleEpoll::AjouterSource(ISourceBoucle* ASource) {
    for (int i = 1; i < 256; ++i)
        if (!FSources[i]) {
            FSources[i] = ASource;
            return uint8_t(i);
        }
    return 0;
}

void TBoucleEpoll::RetirerSource(uint8_t ANumero) {
    FSources[ANumero] = nullptr;
}

// Notifiers ----------------------------------------------------------------------------------------

uint32_t TDispatcheurEpoll::Voulus(const TDescripteur& AD) {
    uint32_t v = 0;
    for (int t = 0; t < 3; ++t)
        if (AD.Notificateurs[t]) v |= InscriptionNotificateur[t];
    return v;
}

// AIncertain: the set may have lost the descriptor (closed since its last notifier went, its
// number given again): changed, or added when it is not there.
void TDispatcheurEpoll::Inscrire(int AFd, TDescripteur& AD, uint32_t AVoulus, bool AIncertain) {
    if (AD.ToujoursPret) return;
    if (AVoulus == AD.Inscrits && !AIncertain) return;
    if (AVoulus == 0) {
        ::epoll_ctl(FEpoll, EPOLL_CTL_DEL, AFd, nullptr);
        AD.Inscrits = 0;
        return;
    }
    epoll_event e{};
    e.events = AVoulus;
    e.data.u64 = uint64_t(uint32_t(AFd));
    int r = ::epoll_ctl(FEpoll, AD.Inscrits != 0 ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, AFd, &e);
    if (r != 0 && errno == ENOENT) r = ::epoll_ctl(FEpoll, EPOLL_CTL_ADD, AFd, &e);
    else if (r != 0 && errno == EEXIST) r = ::epoll_ctl(FEpoll, EPOLL_CTL_MOD, AFd, &e);
    if (r == 0) {
        AD.Inscrits = AVoulus;
    } else if (errno == EPERM) {
        // A descriptor that is always ready (a regular file): poll would say so at every turn.
        AD.ToujoursPret = true;
        AD.Inscrits = 0;
        FToujoursPrets.push_back(AFd);
    }
}

void TDispatcheurEpoll::registerSocketNotifier(QSocketNotifier* ANotificateur) {
    const int fd = int(ANotificateur->socket());
    const int type = int(ANotificateur->type());
    if (fd < 0 || type < 0 || type > 2) return;
    if (size_t(fd) >= FDescripteurs.size()) FDescripteurs.resize(size_t(fd) + 1);
    TDescripteur& d = FDescripteurs[size_t(fd)];
    const bool personne = Voulus(d) == 0;
    d.Notificateurs[type] = ANotificateur;
    Inscrire(fd, d, Voulus(d), personne && d.Inscrits != 0);
}

void TDispatcheurEpoll::unregisterSocketNotifier(QSocketNotifier* ANotificateur) {
    const int fd = int(ANotificateur->socket());
    const int type = int(ANotificateur->type());
    FEnAttente.erase(std::remove(FEnAttente.begin(), FEnAttente.end(), ANotificateur), FEnAttente.end());
    if (fd < 0 || size_t(fd) >= FDescripteurs.size() || type < 0 || type > 2) return;
    TDescripteur& d = FDescripteurs[size_t(fd)];
    if (d.Notificateurs[type] != ANotificateur) return;
    d.Notificateurs[type] = nullptr;
    const uint32_t voulus = Voulus(d);
    if (d.ToujoursPret && voulus == 0) {
        d.ToujoursPret = false;
        FToujoursPrets.erase(std::remove(FToujoursPrets.begin(), FToujoursPrets.end(), fd), FToujoursPrets.end());
        return;
    }
    // The last one: the registration stays until an event comes for it or the descriptor closes.
    if (voulus != 0) Inscrire(fd, d, voulus, false);
}

void TDispatcheurEpoll::MettreEnAttente(QSocketNotifier* ANotificateur) {
    if (std::find(FEnAttente.begin(), FEnAttente.end(), ANotificateur) == FEnAttente.end())
        FEnAttente.push_back(ANotificateur);
}

void TDispatcheurEpoll::EvenementPropre(int AFd, uint32_t AEvenements) {
    if (AFd == FReveil) {
        uint64_t n;
        while (::read(FReveil, &n, sizeof n) < 0 && errno == EINTR) {}
        return;
    }
    if (AFd < 0 || size_t(AFd) >= FDescripteurs.size()) return;
    TDescripteur& d = FDescripteurs[size_t(AFd)];
    const uint32_t voulus = Voulus(d);
    if (voulus == 0) {
        // Nobody watches it any more: it leaves the set now.
        Inscrire(AFd, d, 0, false);
        return;
    }
    for (int t = 0; t < 3; ++t)
        if (d.Notificateurs[t] && (AEvenements & EvenementsNotificateur[t])) MettreEnAttente(d.Notificateurs[t]);
}

// One at a time from the front: a notifier's handler may remove others (or itself) meanwhile.
int TDispatcheurEpoll::ActiverNotificateurs() {
    int n = 0;
    QEvent evenement(QEvent::SockAct);
    while (!FEnAttente.empty()) {
        QSocketNotifier* notificateur = FEnAttente.front();
        FEnAttente.erase(FEnAttente.begin());
        QCoreApplication::sendEvent(notificateur, &evenement);
        ++n;
    }
    return n;
}

// Timers -------------------------------------------------------------------------------------------

void TDispatcheurEpoll::registerTimer(int AIdent, qint64 AIntervalle, Qt::TimerType AType, QObject* AObjet) {
    unregisterTimer(AIdent);
    const int64_t echeance = MaintenantNs() + int64_t(AIntervalle) * 1000000;
    FMinuteries.emplace(AIdent, TMinuterie{AIntervalle, AType, AObjet, echeance});
    FEcheancier.emplace(echeance, AIdent);
}

bool TDispatcheurEpoll::unregisterTimer(int AIdent) {
    const auto it = FMinuteries.find(AIdent);
    if (it == FMinuteries.end()) return false;
    FEcheancier.erase({it->second.Echeance, AIdent});
    FMinuteries.erase(it);
    return true;
}

bool TDispatcheurEpoll::unregisterTimers(QObject* AObjet) {
    bool trouve = false;
    for (auto it = FMinuteries.begin(); it != FMinuteries.end();) {
        if (it->second.Objet == AObjet) {
            FEcheancier.erase({it->second.Echeance, it->first});
            it = FMinuteries.erase(it);
            trouve = true;
        } else {
            ++it;
        }
    }
    return trouve;
}

QList<QAbstractEventDispatcher::TimerInfo> TDispatcheurEpoll::registeredTimers(QObject* AObjet) const {
    QList<TimerInfo> liste;
    for (const auto& [ident, m] : FMinuteries)
        if (m.Objet == AObjet) liste.append(TimerInfo(ident, int(m.Intervalle), m.Type));
    return liste;
}

int TDispatcheurEpoll::remainingTime(int AIdent) {
    const auto it = FMinuteries.find(AIdent);
    if (it == FMinuteries.end()) return -1;
    const int64_t reste = it->second.Echeance - MaintenantNs();
    return reste <= 0 ? 0 : int((reste + 999999) / 1000000);
}

// The timers due now, earliest first; one made or pushed back by a handler waits for the next turn.
int TDispatcheurEpoll::ActiverMinuteries() {
    if (FEcheancier.empty()) return 0;
    const int64_t maintenant = MaintenantNs();
    if (FEcheancier.begin()->first > maintenant) return 0;
    std::vector<int> dues;
    for (auto it = FEcheancier.begin(); it != FEcheancier.end() && it->first <= maintenant; ++it)
        dues.push_back(it->second);
    int n = 0;
    for (const int ident : dues) {
        auto it = FMinuteries.find(ident);
        if (it == FMinuteries.end()) continue;
        TMinuterie& m = it->second;
        if (m.EnCours || m.Echeance > maintenant) continue;
        FEcheancier.erase({m.Echeance, ident});
        const int64_t intervalle = int64_t(m.Intervalle) * 1000000;
        m.Echeance += intervalle;
        if (m.Echeance < maintenant) m.Echeance = maintenant + intervalle;
        FEcheancier.emplace(m.Echeance, ident);
        m.EnCours = true;
        QObject* objet = m.Objet;
        QTimerEvent evenement(ident);
        QCoreApplication::sendEvent(objet, &evenement);
        ++n;
        it = FMinuteries.find(ident);
        if (it != FMinuteries.end()) it->second.EnCours = false;
    }
    return n;
}

// Until the next timer, rounded up (a wait that ends early only turns the loop for nothing);
// -1 without timers.
int TDispatcheurEpoll::DelaiAttenteMs() const {
    if (FEcheancier.empty()) return -1;
    const int64_t reste = FEcheancier.begin()->first - MaintenantNs();
    if (reste <= 0) return 0;
    return int(std::min<int64_t>((reste + 999999) / 1000000, INT32_MAX));
}

// Waking ------------------------------------------------------------------------------------------

void TDispatcheurEpoll::wakeUp() {
    if (FReveilDemande.exchange(true)) return;
    // The loop's own thread is not waiting: its next wait sees the demand and does not block.
    if (std::this_thread::get_id() == FFil) return;
    const uint64_t un = 1;
    while (::write(FReveil, &un, sizeof un) < 0 && errno == EINTR) {}
}

void TDispatcheurEpoll::interrupt() {
    FInterrompu.store(true);
    wakeUp();
}

// The turn ---------------------------------------------------------------------------------------

bool TDispatcheurEpoll::processEvents(QEventLoop::ProcessEventsFlags AFlags) {
    FInterrompu.store(false);
    emit awake();
    // Wakes asked from here on are for events posted after those sent now.
    FReveilDemande.store(false);
    QCoreApplication::sendPostedEvents();

    const bool notificateurs = !(AFlags & QEventLoop::ExcludeSocketNotifiers);
    const bool minuteries = !(AFlags & QEventLoop::X11ExcludeTimers);
    bool attendre = (AFlags & QEventLoop::WaitForMoreEvents) && !FInterrompu.load() && !FReveilDemande.load();
    if (attendre) emit aboutToBlock();
    if (FInterrompu.load()) return false;
    attendre = attendre && !FReveilDemande.load() && (!notificateurs || FToujoursPrets.empty());
    int delai = 0;
    if (attendre) delai = minuteries ? DelaiAttenteMs() : -1;

    int n = 0;
    epoll_event evenements[256];
    int prets;
    do prets = ::epoll_wait(FEpoll, evenements, 256, delai);
    while (prets < 0 && errno == EINTR && delai == 0);
    for (int i = 0; i < prets; ++i) {
        const uint64_t donnee = evenements[i].data.u64;
        const unsigned source = unsigned(donnee >> DecalageSource);
        if (source == 0) {
            const int fd = int(uint32_t(donnee));
            // Excluded notifiers stay ready (level-triggered): they come at a later turn.
            if (notificateurs || fd == FReveil) EvenementPropre(fd, evenements[i].events);
        } else if (notificateurs && FSources[source]) {
            FEvenementsRestants = prets - 1 - i;
            FSources[source]->Evenement(donnee & MasqueDonnee, evenements[i].events);
            FEvenementsRestants = -1;
            ++n;
        }
    }
    if (notificateurs) {
        for (const int fd : FToujoursPrets) {
            const TDescripteur& d = FDescripteurs[size_t(fd)];
            for (int t = 0; t < 2; ++t)
                if (d.Notificateurs[t]) MettreEnAttente(d.Notificateurs[t]);
        }
        n += ActiverNotificateurs();
    }
    if (minuteries) n += ActiverMinuteries();
    return n > 0;
}
