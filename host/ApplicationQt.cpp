#include "host/ApplicationQt.h"

#include "foundation/rtl/InitProc.h"
#include "host/BoucleEpoll.h"
#include "platform/QuitSignals.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <cstdio>
#include <exception>

namespace {

TApplicationQt* g_instance = nullptr;
TApplicationQt::TSortieMessages g_sortie;
TApplicationQt::TFabriqueQt g_fabrique = nullptr;
void (*g_finFenetres)() = nullptr;

// Counts the events delivered on the main thread and keeps exceptions out of Qt's frames:
// Qt does not let an exception cross its event dispatching.
class TCoreApplication : public QCoreApplication {
public:
    TCoreApplication(int& argc, char** argv, TApplicationQt* AProprietaire, uint64_t* AEvenements)
        : QCoreApplication(argc, argv), FProprietaire(AProprietaire), FEvenements(AEvenements) {}

    bool notify(QObject* ARecepteur, QEvent* AEvenement) override {
        if (QThread::currentThread() == thread()) ++*FEvenements;
        try {
            return QCoreApplication::notify(ARecepteur, AEvenement);
        } catch (...) {
            FProprietaire->HandleException(nullptr);
            return false;
        }
    }

private:
    TApplicationQt* FProprietaire;
    uint64_t* FEvenements;
};

void SortieParDefaut(const String& ATexte, TApplicationQt::TypeBoite AType) {
    std::FILE* f = AType == TApplicationQt::mbInformation ? stdout : stderr;
    std::fprintf(f, "%s\n", ToUtf8(ATexte).c_str());
    std::fflush(f);
}

} // namespace

struct TApplicationQt::TPrive {
    std::unique_ptr<QCoreApplication> Qt;
    uint64_t Evenements = 0; // delivered on the main thread
    std::unique_ptr<QSocketNotifier> Signaux;
    bool SignauxInstallesIci = false; // else the program's entry installed them, and keeps them
    // The idle step of the wait under way (AttendreEtTraiter); null outside it and while it runs.
    const std::function<bool()>* AuRepos = nullptr;
    // HandleMessage's idle step: OnIdle.
    std::function<bool()> PasRepos;
};

TApplicationQt::TApplicationQt(int& argc, char** argv) : FPrive(std::make_unique<TPrive>()) {
    if (g_instance || QCoreApplication::instance())
        throw EInvalidOperation(u"Une seule application du cadre à la fois");
    // The loop watches hundreds of sockets: the plain Unix dispatcher enables and disables
    // their notifiers in constant time, where GLib's walks a list of them each time (for the
    // loops of other threads).
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    // The main thread's loop: one epoll wait per wake-up, the accepted connections in its set.
    // The application object takes it and destroys it with itself. Window mode keeps the
    // window system's own dispatcher: only it reads the display connection's events (input,
    // exposure, painting) and hands them to the windows; the accepted connections are then
    // watched through one epoll descriptor of their own, one notifier among the display's.
    if (!g_fabrique && !QAbstractEventDispatcher::instance())
        if (QAbstractEventDispatcher* boucle = TBoucleEpoll::Creer()) QCoreApplication::setEventDispatcher(boucle);
    if (g_fabrique) {
        FPrive->Qt.reset(g_fabrique(
            argc, argv, this, [](void* AContexte) { ++static_cast<TApplicationQt*>(AContexte)->FPrive->Evenements; },
            [](void* AContexte) { static_cast<TApplicationQt*>(AContexte)->HandleException(nullptr); }));
    } else {
        FPrive->Qt = std::make_unique<TCoreApplication>(argc, argv, this, &FPrive->Evenements);
    }
    g_instance = this;
    FPrive->PasRepos = [this] {
        bool done = true;
        if (OnIdle) OnIdle(nullptr, done);
        return done;
    };
    // The dispatcher tells when it is about to block: no posted event is pending, the queue
    // is empty. The idle step runs there, so that a wake-up costs one poll of the sockets.
    if (auto* d = QCoreApplication::eventDispatcher())
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, FPrive->Qt.get(), [this] { AuRepos(); },
                         Qt::DirectConnection);
}

TApplicationQt::~TApplicationQt() {
    // What was given up with deleteLater after the loop's last turn (a connection dropped while
    // the program stops) goes now, as Qt's own exec does when it returns: no later turn comes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ArreterSurveillanceSignaux();
    if (g_instance == this) g_instance = nullptr;
}

void TApplicationQt::InstallerFabriqueQt(TFabriqueQt AFabrique) { g_fabrique = AFabrique; }

TApplicationQt* TApplicationQt::Instance() {
    return g_instance;
}

void TApplicationQt::Initialize() {
    if (InitProc) InitProc();
}

void TApplicationQt::Terminate() {
    const bool deja = FTerminated;
    FTerminated = true;
    // A box open when the stop comes would hold the loop in its own until someone answers it.
    if (!deja && g_finFenetres) g_finFenetres();
    if (auto* d = QCoreApplication::eventDispatcher()) d->wakeUp();
}

void TApplicationQt::InstallerFinFenetres(void (*AFinFenetres)()) { g_finFenetres = AFinFenetres; }

void TApplicationQt::PosterQuitter() {
    Poster([] {
        if (g_instance) g_instance->Terminate();
    });
}

void TApplicationQt::Poster(std::function<void()> AAction) {
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(AAction), Qt::QueuedConnection);
}

bool TApplicationQt::PeutPoster() {
    return QCoreApplication::instance() != nullptr;
}

bool TApplicationQt::TraiterMessagesEnAttente() {
    uint64_t avant = FPrive->Evenements;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Objects given up with deleteLater go now: this loop never enters Qt's own exec.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return FPrive->Evenements != avant;
}

void TApplicationQt::Idle() {
    bool done = true;
    if (OnIdle) OnIdle(nullptr, done);
    if (!done || FTerminated) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TApplicationQt::AttendreEtTraiter(const std::function<bool()>& AAuRepos) {
    // Once the loop is ended nothing waits any more, but what is queued is still handled.
    if (FTerminated) {
        TraiterMessagesEnAttente();
        return;
    }
    struct TRetablir {
        TPrive& Prive;
        const std::function<bool()>* Precedent;
        ~TRetablir() { Prive.AuRepos = Precedent; }
    } retablir{*FPrive, FPrive->AuRepos};
    FPrive->AuRepos = &AAuRepos;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Objects given up with deleteLater go now: this loop never enters Qt's own exec.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TApplicationQt::AuRepos() {
    const std::function<bool()>* auRepos = FPrive->AuRepos;
    if (!auRepos) return;
    // A wait inside the idle step runs no idle step of its own.
    FPrive->AuRepos = nullptr;
    bool attendre = true;
    try {
        attendre = (*auRepos)();
    } catch (...) {
        HandleException(nullptr);
    }
    FPrive->AuRepos = auRepos;
    // The idle step wants to run again, or ended the loop: the wait returns at once.
    if (!attendre || FTerminated)
        if (auto* d = QCoreApplication::eventDispatcher()) d->wakeUp();
}

void TApplicationQt::HandleMessage() {
    AttendreEtTraiter(FPrive->PasRepos);
}

void TApplicationQt::ProcessMessages() {
    while (TraiterMessagesEnAttente()) {
    }
}

void TApplicationQt::HandleException(TObject* Sender) {
    try {
        try {
            throw;
        } catch (const EAbort&) {
            // The silent abort shows nothing.
        } catch (const Exception& e) {
            if (OnException)
                OnException(Sender, e);
            else if (!e.Message().empty())
                AfficherBoite(e.Message(), mbErreur);
        } catch (const std::exception& e) {
            Exception ex(FromUtf8(e.what()));
            if (OnException)
                OnException(Sender, ex);
            else
                AfficherBoite(ex.Message(), mbErreur);
        }
    } catch (...) {
        // Nothing leaves the exception handling: an unknown object, or a handler that failed.
    }
}

void TApplicationQt::SurveillerSignauxArret(std::function<void(int)> AGestionnaire) {
    ArreterSurveillanceSignaux();
    FPrive->SignauxInstallesIci = !platform::QuitSignalsInstalled();
    int fd = platform::InstallQuitSignals();
    if (fd < 0) return;
    FPrive->Signaux = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(FPrive->Signaux.get(), &QSocketNotifier::activated, [AGestionnaire] {
        while (int s = platform::TakeQuitSignal()) AGestionnaire(s);
    });
}

void TApplicationQt::ArreterSurveillanceSignaux() {
    if (!FPrive->Signaux) return;
    FPrive->Signaux.reset();
    if (FPrive->SignauxInstallesIci) platform::RemoveQuitSignals();
}

void TApplicationQt::AfficherBoite(const String& ATexte, TypeBoite AType) {
    if (g_sortie)
        g_sortie(ATexte, AType);
    else
        SortieParDefaut(ATexte, AType);
}

void TApplicationQt::DefinirSortieMessages(TSortieMessages ASortie) {
    g_sortie = std::move(ASortie);
}
