// The transport's sockets over Qt Network: QTcpSocket carries an outgoing connection; the
// listening socket and the connections it accepts go straight over their descriptors.
// Envoyer hands the bytes to the system at once when nothing waits in Qt; what the system
// does not take waits in Qt, up to TailleTamponEmission bytes, so that what waits for a slow
// reader stays in the connection's own queue, where the communication bounds it. The socket is
// unbuffered: a read goes from the system straight into the caller's bytes.
//
// An accepted connection goes straight over its descriptor (TSocketTcpNatif): a log-in is a
// few small frames, and Qt's socket costs a dozen system calls of set-up and size queries
// around them. Its descriptor comes non-blocking from the accept, with the peer's address;
// TCP_NODELAY comes from the listening socket, which passes it on to the connections it
// accepts. The accepted connections of a thread are watched by one epoll descriptor
// (TScrutateurEpoll): the main loop's own (host/BoucleEpoll.h), or one of their own that is the
// one notifier of another thread's Qt loop, which polls every notifier and walks them all at
// each of its turns (with a thousand connections, more than each request's own work); the
// epoll descriptor reports only the sockets that are ready.

#include "transport/SocketTcp.h"

#include "foundation/rtl/String.h"
#include "host/BoucleEpoll.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QHostAddress>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/tcp.h>
#include <memory>
#include <optional>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

// How long a graceful close waits for the peer to take what is left.
constexpr int DelaiFermetureMs = 5000;

// What a socket that reads straight from the system announces of the bytes waiting: exact only
// after a read that filled what it was given (a size query then), a read's worth otherwise, so
// that a connection of small frames reads without a size query and a large frame still comes
// in one pass of the loop.
class TAnnonceLecture {
public:
    int64_t Annoncer(int ADescripteur) {
        FAnnonces = 0;
        if (!FDernierPlein) return LectureSansTaille;
        int n = 0;
        if (::ioctl(ADescripteur, FIONREAD, &n) != 0 || n <= 0) return LectureSansTaille;
        FAnnonces = n;
        return n;
    }
    // A read of ATaille bytes gave ALus (0 or less: none). One that took all the system
    // announced leaves nothing behind (what comes later brings its own event): filling
    // exactly that size says nothing of more bytes.
    void Lus(int64_t ALus, int64_t ATaille) {
        FDernierPlein = ALus > 0 && ALus == ATaille && (FAnnonces == 0 || ALus < FAnnonces);
        FAnnonces = 0;
    }

private:
    bool FDernierPlein = false; // the last read filled what it was given
    int64_t FAnnonces = 0;      // what the last size query announced, for the read that follows it
};

// Has the system probe the connection once silent, and drop it when its probes or its output
// go unanswered (TypeDetectionPairDisparu).
void DetecterPairDisparuSocketTcpQt(int AFd, const TypeDetectionPairDisparu& ADetection) {
    const int un = 1;
    if (ADetection.SondeApresS != 0 && ADetection.SondeIntervalleS != 0 && ADetection.SondesSansReponse != 0) {
        const int apres = int(ADetection.SondeApresS), intervalle = int(ADetection.SondeIntervalleS),
                  sondes = int(ADetection.SondesSansReponse);
        ::setsockopt(AFd, SOL_SOCKET, SO_KEEPALIVE, &un, sizeof un);
        ::setsockopt(AFd, IPPROTO_TCP, TCP_KEEPIDLE, &apres, sizeof apres);
        ::setsockopt(AFd, IPPROTO_TCP, TCP_KEEPINTVL, &intervalle, sizeof intervalle);
        ::setsockopt(AFd, IPPROTO_TCP, TCP_KEEPCNT, &sondes, sizeof sondes);
    }
    if (ADetection.EmissionSansAccuseS != 0) {
        const unsigned ms = ADetection.EmissionSansAccuseS * 1000u;
        ::setsockopt(AFd, IPPROTO_TCP, TCP_USER_TIMEOUT, &ms, sizeof ms);
    }
}

class TSocketTcpQt : public TSocketTcp {
public:
    // A connection accepted (ADescripteur >= 0), or an outgoing socket.
    explicit TSocketTcpQt(qintptr ADescripteur = -1) : FSocket(new QTcpSocket) {
        // Small frames go out at once (no wait for the peer's delayed acknowledgement). The
        // option takes only on a socket that has its descriptor: an outgoing one gets it once
        // connected.
        if (ADescripteur >= 0) {
            FSocket->setSocketDescriptor(ADescripteur, QAbstractSocket::ConnectedState,
                                         QIODevice::ReadWrite | QIODevice::Unbuffered);
            FSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            FConnecteUneFois = true;
        }
        Brancher();
    }

    ~TSocketTcpQt() override;

    // The socket is unbuffered: Qt reads nothing of its own (its buffered reads ask the
    // system for the size before each one), the bytes wait with the system until read here.
    int64_t OctetsEnAttente() override {
        return Connecte() ? FAnnonce.Annoncer(int(FSocket->socketDescriptor())) : 0;
    }
    // Straight from the system into the caller's bytes, through Qt, which then watches for
    // the next bytes again.
    int64_t Recevoir(void* ATampon, int64_t ATaille) override {
        if (!Connecte() || ATaille <= 0) return 0;
        const int64_t lus = FSocket->read(static_cast<char*>(ATampon), ATaille);
        FAnnonce.Lus(lus, ATaille);
        if (lus > 0) return lus;
        // An unbuffered read that meets the end or an error of the connection leaves the
        // socket unconnected without a signal: the loss is reported here, as Qt would have.
        if (lus < 0 && !Connecte()) Perdu(FSocket->error());
        return 0;
    }
    int64_t Envoyer(const void* ATampon, int64_t ATaille) override {
        if (!Connecte() || FFermetureEnCours || ATaille <= 0) return 0;
        const char* octets = static_cast<const char*>(ATampon);
        int64_t pris = 0;
        // Nothing waits in Qt: the system takes what it can at once, straight from the
        // caller's bytes. A failure is left to Qt, which reports it from its own write.
        if (FSocket->bytesToWrite() == 0) {
            const ssize_t n = ::send(int(FSocket->socketDescriptor()), octets, size_t(ATaille),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) pris = n;
            if (pris == ATaille) return pris;
        }
        // The rest waits in Qt, up to TailleTamponEmission; Qt writes it when the system has
        // room and then reports the room to write.
        const int64_t place = TailleTamponEmission - FSocket->bytesToWrite();
        if (place <= 0) return pris;
        const int64_t n = FSocket->write(octets + pris, std::min(place, ATaille - pris));
        return n > 0 ? pris + n : (pris > 0 ? pris : n);
    }

    void Pousser() override {
        if (Connecte() && !FFermetureEnCours && FSocket->bytesToWrite() > 0) FSocket->flush();
    }

    bool Connecte() const override { return FSocket->state() == QAbstractSocket::ConnectedState; }
    sockaddr_in AdresseDistante() const override {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(FSocket->peerPort());
        bool ipv4 = false;
        const quint32 adresse = FSocket->peerAddress().toIPv4Address(&ipv4);
        a.sin_addr.s_addr = ipv4 ? htonl(adresse) : 0;
        return a;
    }
    int64_t OctetsEnAttenteEmission() const override { return FSocket->bytesToWrite(); }

    void Fermer() override {
        if (FFerme) return;
        FFerme = true; // what abort signals now is not reported
        FSocket->abort();
        SignalerPerte();
    }

    void FermerApresEnvoi() override {
        if (FFerme || FFermetureEnCours) return;
        FFermetureEnCours = true;
        if (FSocket->state() == QAbstractSocket::UnconnectedState) {
            Fermer();
            return;
        }
        FSocket->disconnectFromHost();
        QPointer<QTcpSocket> s = FSocket;
        QTimer::singleShot(DelaiFermetureMs, FSocket, [this, s] {
            if (s && !FFerme) Fermer();
        });
    }

    void DemanderLecture() override {
        auto vivant = FVivant;
        QTimer::singleShot(0, [this, vivant] {
            if (*vivant && !FFerme && SurLecture) SurLecture(this);
        });
    }

    void DetecterPairDisparu(const TypeDetectionPairDisparu& ADetection) override { FDetection = ADetection; }
    // A socket lost or closed may connect again.
    void Connecter(const String& AHote, uint16_t APort) override {
        FFerme = false;
        FFermetureEnCours = false;
        FConnecteUneFois = false;
        FSocket->connectToHost(QString::fromStdU16String(AHote), APort, QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

private:
    void Brancher() {
        QObject::connect(FSocket, &QIODevice::readyRead, [this] {
            if (SurLecture) SurLecture(this);
        });
        QObject::connect(FSocket, &QIODevice::bytesWritten, [this](qint64) {
            if (SurEcriture && !FFermetureEnCours) SurEcriture(this);
        });
        QObject::connect(FSocket, &QAbstractSocket::connected, [this] {
            FSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            if (FDetection) DetecterPairDisparuSocketTcpQt(int(FSocket->socketDescriptor()), *FDetection);
            FConnecteUneFois = true;
            if (SurConnexion) SurConnexion(this);
        });
        QObject::connect(FSocket, &QAbstractSocket::disconnected, [this] {
            if (FFerme) return;
            FFerme = true;
            SignalerPerte();
        });
        QObject::connect(FSocket, &QAbstractSocket::errorOccurred, [this](QAbstractSocket::SocketError AErreur) {
            // A peer closing is reported as a loss, not as an error.
            if (AErreur == QAbstractSocket::RemoteHostClosedError || FFerme) return;
            SignalerErreur(AErreur);
        });
    }

    void SignalerErreur(QAbstractSocket::SocketError AErreur) {
        int32_t code = int32_t(AErreur) + 1;
        if (SurErreur) SurErreur(this, GenreErreur(AErreur), code);
        if (code != 0 && !FFerme && !Connecte()) Fermer();
    }

    // The connection ended under a read: an error first unless the peer closed, then the loss.
    void Perdu(QAbstractSocket::SocketError AErreur) {
        if (FFerme) return;
        if (AErreur != QAbstractSocket::RemoteHostClosedError) SignalerErreur(AErreur);
        if (FFerme) return;
        FFerme = true;
        SignalerPerte();
    }

    // Qt does not say which operation failed: what the socket was doing tells it.
    TypeErreurSocket GenreErreur(QAbstractSocket::SocketError AErreur) const {
        if (AErreur == QAbstractSocket::HostNotFoundError) return ES_Resolution;
        if (!FConnecteUneFois) return ES_Connexion;
        return FFermetureEnCours ? ES_Deconnexion : ES_Generale;
    }

    // From the loop, never inside the caller's operation; nothing once the socket is gone.
    void SignalerPerte() {
        auto vivant = FVivant;
        QTimer::singleShot(0, [this, vivant] {
            if (*vivant && SurDeconnexion) SurDeconnexion(this);
        });
    }

    QTcpSocket* FSocket;
    std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
    bool FFerme = false;
    bool FFermetureEnCours = false;
    bool FConnecteUneFois = false;
    std::optional<TypeDetectionPairDisparu> FDetection; // an outgoing connection's, once connected
    TAnnonceLecture FAnnonce;
};

// The bytes a connection still had to send when it was closed gracefully and destroyed: sent
// as the system takes them, then the descriptor closed (at most DelaiFermetureMs later). Owned
// by the application object of its thread when there is one, so that a loop that ends first
// (the server stopping) still closes the descriptor and frees the bytes.
class TFermetureDifferee : public QObject {
public:
    TFermetureDifferee(int ADescripteur, std::vector<uint8_t> AOctets)
        : QObject(ParentDuFil()), FFd(ADescripteur), FOctets(std::move(AOctets)) {
        FNotificateur = new QSocketNotifier(FFd, QSocketNotifier::Write, this);
        QObject::connect(FNotificateur, &QSocketNotifier::activated, this, [this] { Envoyer(); });
        QTimer::singleShot(DelaiFermetureMs, this, [this] { Finir(); });
    }
    ~TFermetureDifferee() override { ::close(FFd); }

private:
    static QObject* ParentDuFil() {
        QCoreApplication* application = QCoreApplication::instance();
        return application && application->thread() == QThread::currentThread() ? application : nullptr;
    }

    void Envoyer() {
        while (FEnvoyes < FOctets.size()) {
            const ssize_t n =
                ::send(FFd, FOctets.data() + FEnvoyes, FOctets.size() - FEnvoyes, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (n <= 0) break;
            FEnvoyes += size_t(n);
        }
        Finir();
    }
    void Finir() {
        FNotificateur->setEnabled(false);
        deleteLater();
    }

    int FFd;
    std::vector<uint8_t> FOctets;
    size_t FEnvoyes = 0;
    QSocketNotifier* FNotificateur;
};

// Sends the replies that accepted connections of the thread hold back (Regrouper): a turn of
// the loop run from inside a read event must not keep them waiting.
void EnvoyerRetenuesDuFil();

// The readiness of a thread's accepted connections: one epoll descriptor, level-triggered (the
// events a QSocketNotifier would give), watched by one notifier of the thread's loop. A socket
// registers once and then says which directions it waits for; a socket that waits for none
// leaves the set at its next event (the system reports a closed or failed socket even then) or
// with its descriptor's close, whichever comes first. Each
// registration is a slot whose number and generation travel with the event: a socket destroyed
// or changed by an earlier event of the same batch is recognised and skipped. Made with the
// first socket of the thread and kept between connections (a log-in is a connection of a few
// frames: a descriptor made and closed for each would cost two system calls of its own), until
// the thread ends or its loop goes. Under the program's own loop (TBoucleEpoll) the sockets go
// in the loop's set, as one of its sources: a wake-up is then one wait, not a poll that finds
// this descriptor ready and a read of its events.
class TScrutateurEpoll final : public ISourceBoucle {
public:
    using TRappel = void (*)(void* ASocket, bool ALecture, bool AEcriture);

    // The thread's, for the loop it runs now: a loop made again (a new application object)
    // gets a new one, the former staying with its sockets until they go.
    static TScrutateurEpoll& DuFil() {
        TFil& fil = FFil;
        if (fil.Delaisse) {
            delete fil.Delaisse;
            fil.Delaisse = nullptr;
        }
        if (!fil.Courant) fil.Courant = new TScrutateurEpoll;
        return *fil.Courant;
    }

    // A slot for a socket, which then says what it waits for.
    uint32_t Inscrire(int ADescripteur, void* ASocket, TRappel ARappel) {
        ++FInscrits;
        uint32_t slot;
        if (!FLibres.empty()) {
            slot = FLibres.back();
            FLibres.pop_back();
        } else {
            slot = uint32_t(FSlots.size());
            FSlots.push_back({});
        }
        TSlot& s = FSlots[slot];
        s.Descripteur = ADescripteur;
        s.Socket = ASocket;
        s.Rappel = ARappel;
        s.Lecture = s.Ecriture = false;
        s.Inscrits = 0;
        return slot;
    }

    // What the socket of the slot waits for from now on. A socket that stops waiting for
    // anything stays in the set until an event comes for it (then it leaves) or its descriptor
    // is closed, which takes it out by itself: a connection that ends costs no removal of its
    // own, and one held back a moment and read again costs nothing at all.
    void Attendre(uint32_t ASlot, bool ALecture, bool AEcriture) {
        TSlot& s = FSlots[ASlot];
        s.Lecture = ALecture;
        s.Ecriture = AEcriture;
        const uint32_t voulus = Voulus(s);
        if (voulus == 0 || voulus == s.Inscrits) return;
        epoll_event e{};
        e.events = voulus;
        e.data.u64 = Donnee(ASlot, s.Generation);
        if (::epoll_ctl(FEpoll, s.Inscrits != 0 ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, s.Descripteur, &e) == 0)
            s.Inscrits = voulus;
    }
    bool AttendLecture(uint32_t ASlot) const { return FSlots[ASlot].Lecture; }
    // The socket's descriptor is about to be closed, which takes it out of the set.
    void AvantFermeture(uint32_t ASlot) {
        TSlot& s = FSlots[ASlot];
        s.Lecture = s.Ecriture = false;
        s.Inscrits = 0;
    }

    // Before the descriptor is closed, or with AFermeture just before its close, which takes
    // it out of the set by itself (nothing else holds the connection's descriptor). The last
    // socket of a loop that went takes the object with it.
    void Desinscrire(uint32_t ASlot, bool AFermeture = false) {
        TSlot& s = FSlots[ASlot];
        if (!AFermeture && s.Inscrits != 0) ::epoll_ctl(FEpoll, EPOLL_CTL_DEL, s.Descripteur, nullptr);
        AvantFermeture(ASlot);
        ++s.Generation;
        s.Socket = nullptr;
        FLibres.push_back(ASlot);
        if (--FInscrits == 0 && FFil.Courant != this) {
            if (FProfondeur == 0) delete this;
            else FOrphelin = true; // an event of the batch still runs: deleted when it returns
        }
    }

private:
    struct TSlot {
        int Descripteur = -1;
        uint32_t Generation = 0;
        void* Socket = nullptr;
        TRappel Rappel = nullptr;
        bool Lecture = false, Ecriture = false; // what the socket waits for
        uint32_t Inscrits = 0; // the events the set has for it; 0 when out of the set
    };

    static uint32_t Voulus(const TSlot& ASlot) {
        return (ASlot.Lecture ? uint32_t(EPOLLIN) : 0u) | (ASlot.Ecriture ? uint32_t(EPOLLOUT) : 0u);
    }

    // An event for a socket that no longer waits for what came: the set is told what it waits
    // for now, or forgets it (the removal Attendre put off).
    void Ajuster(uint32_t ASlot) {
        TSlot& s = FSlots[ASlot];
        const uint32_t voulus = Voulus(s);
        if (voulus == s.Inscrits) return;
        if (voulus == 0) {
            ::epoll_ctl(FEpoll, EPOLL_CTL_DEL, s.Descripteur, nullptr);
            s.Inscrits = 0;
            return;
        }
        epoll_event e{};
        e.events = voulus;
        e.data.u64 = Donnee(ASlot, s.Generation);
        if (::epoll_ctl(FEpoll, EPOLL_CTL_MOD, s.Descripteur, &e) == 0) s.Inscrits = voulus;
    }

    // A registration's data: the source's byte (0 with a descriptor of its own), then the
    // slot's generation (24 bits) and number.
    uint64_t Donnee(uint32_t ASlot, uint32_t AGeneration) const {
        return uint64_t(FSource) << TBoucleEpoll::DecalageSource | uint64_t(AGeneration & MasqueGeneration) << 32 |
               ASlot;
    }
    static constexpr uint32_t MasqueGeneration = 0xFFFFFF;

    TScrutateurEpoll() {
        QAbstractEventDispatcher* boucle = QAbstractEventDispatcher::instance();
        TBoucleEpoll* propre = TBoucleEpoll::De(boucle);
        if (propre && propre->Descripteur() >= 0) FSource = propre->AjouterSource(this);
        if (FSource != 0) {
            FBoucle = propre;
            FEpoll = FBoucle->Descripteur();
        } else {
            FEpoll = ::epoll_create1(EPOLL_CLOEXEC);
            if (FEpoll < 0) return; // no descriptor left: the sockets are never ready, their deadlines close them
            FNotificateur = std::make_unique<QSocketNotifier>(FEpoll, QSocketNotifier::Read);
            QObject::connect(FNotificateur.get(), &QSocketNotifier::activated, [this] { Traiter(); });
        }
        if (boucle) FReveil = QObject::connect(boucle, &QAbstractEventDispatcher::awake, [] { EnvoyerRetenuesDuFil(); });
        // The loop goes (its application object destroyed): the next socket takes a new one.
        // Watching no socket, this one goes then too (not from inside the loop's own end). In
        // the loop's set, its sockets are watched no more: the set is gone with the loop.
        if (boucle)
            FFinBoucle = QObject::connect(boucle, &QObject::destroyed, [this] {
                if (FBoucle) {
                    FBoucle = nullptr;
                    FEpoll = -1;
                }
                TFil& fil = FFil;
                if (fil.Courant != this) return;
                fil.Courant = nullptr;
                if (FInscrits == 0) {
                    delete fil.Delaisse;
                    fil.Delaisse = this;
                }
            });
    }
    ~TScrutateurEpoll() {
        QObject::disconnect(FReveil);
        QObject::disconnect(FFinBoucle);
        if (FBoucle) {
            FBoucle->RetirerSource(FSource);
            return;
        }
        FNotificateur.reset();
        if (FEpoll >= 0 && FSource == 0) ::close(FEpoll);
    }

    // An event of the batch: only for the socket of the slot as it was registered.
    void Evenement(uint64_t ADonnee, uint32_t AEvenements) override {
        ++FProfondeur;
        Livrer(ADonnee, AEvenements);
        if (--FProfondeur == 0 && FOrphelin) delete this;
    }
    void Livrer(uint64_t ADonnee, uint32_t AEvenements) {
        const uint32_t slot = uint32_t(ADonnee);
        const uint32_t generation = uint32_t(ADonnee >> 32) & MasqueGeneration;
        if (slot >= FSlots.size() || (FSlots[slot].Generation & MasqueGeneration) != generation) return;
        const TSlot& s = FSlots[slot];
        const bool lecture = s.Lecture && (AEvenements & (EPOLLIN | EPOLLHUP | EPOLLERR | EPOLLRDHUP)) != 0;
        const bool ecriture = s.Ecriture && (AEvenements & (EPOLLOUT | EPOLLHUP | EPOLLERR)) != 0;
        if (lecture || ecriture) s.Rappel(s.Socket, lecture, ecriture);
        else Ajuster(slot);
    }

    // With a descriptor of its own: the sockets ready now, at most a batch of them; the rest
    // keep the descriptor readable and come at the loop's next turn. An event's handler may run
    // the loop again (a wait for an answer): each call has its own batch.
    void Traiter() {
        epoll_event evenements[256];
        int n;
        do n = ::epoll_wait(FEpoll, evenements, 256, 0);
        while (n < 0 && errno == EINTR);
        ++FProfondeur;
        for (int i = 0; i < n && !FOrphelin; ++i) Livrer(evenements[i].data.u64, evenements[i].events);
        if (--FProfondeur == 0 && FOrphelin) delete this;
    }

    // The thread's: the one of the loop it runs now, and one whose loop went while it watched
    // no socket. Both go with the thread, unless a socket still holds one.
    struct TFil {
        TScrutateurEpoll* Courant = nullptr;
        TScrutateurEpoll* Delaisse = nullptr;
        ~TFil() {
            delete Delaisse;
            if (Courant && Courant->FInscrits == 0 && Courant->FProfondeur == 0) delete Courant;
        }
    };
    static thread_local TFil FFil;
    int FEpoll = -1;
    uint8_t FSource = 0;              // in the loop's set: its number there
    TBoucleEpoll* FBoucle = nullptr;  // that loop, while it lasts
    std::unique_ptr<QSocketNotifier> FNotificateur; // with a descriptor of its own
    QMetaObject::Connection FFinBoucle, FReveil;
    std::vector<TSlot> FSlots;
    std::vector<uint32_t> FLibres;
    size_t FInscrits = 0;
    int FProfondeur = 0;
    bool FOrphelin = false;
};

thread_local TScrutateurEpoll::TFil TScrutateurEpoll::FFil;

class TSocketTcpNatif : public TSocketTcp {
public:
    // A connection as accepted, with its peer's address.
    TSocketTcpNatif(int ADescripteur, const sockaddr_in& AAdresse)
        : FFd(ADescripteur), FScrutateur(&TScrutateurEpoll::DuFil()),
          FSlot(FScrutateur->Inscrire(ADescripteur, this, &TSocketTcpNatif::Pret)), FAdresse(AAdresse) {
        FAdresse.sin_family = AF_INET;
        SurveillerLecture(true);
    }

    ~TSocketTcpNatif() override {
        EnvoyerRetenus();
        OublierRetenus();
        *FVivant = false;
        if (FFd < 0) {
            FScrutateur->Desinscrire(FSlot);
            return;
        }
        if (FFermetureEnCours && FDebutSortie < FSortie.size()) {
            // The graceful close goes on without this object.
            FScrutateur->Desinscrire(FSlot);
            FSortie.erase(FSortie.begin(), FSortie.begin() + std::ptrdiff_t(FDebutSortie));
            new TFermetureDifferee(FFd, std::move(FSortie));
        } else {
            FScrutateur->Desinscrire(FSlot, true);
            ::close(FFd);
        }
    }

    int64_t OctetsEnAttente() override { return Connecte() ? FAnnonce.Annoncer(FFd) : 0; }

    int64_t Recevoir(void* ATampon, int64_t ATaille) override {
        FLuDansEvenement = true;
        if (!Connecte() || ATaille <= 0) return 0;
        // Read again after being held back: the events come again.
        if (!FAttendLecture && !FFermetureEnCours) SurveillerLecture(true);
        for (;;) {
            const ssize_t n = ::recv(FFd, ATampon, size_t(ATaille), MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            FAnnonce.Lus(n, ATaille);
            if (n > 0) return n;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
            // The peer closed, or the connection failed: a loss, reported from the loop.
            Perdre();
            return 0;
        }
    }

    int64_t Envoyer(const void* ATampon, int64_t ATaille) override {
        if (!Connecte() || FFermetureEnCours || ATaille <= 0) return 0;
        const auto* octets = static_cast<const uint8_t*>(ATampon);
        if (FRetenir && FDebutSortie == FSortie.size() && FRetenus.size() + size_t(ATaille) <= TailleMaxRetenue) {
            if (FRetenus.empty()) FRetenants.push_back(this);
            FRetenus.insert(FRetenus.end(), octets, octets + ATaille);
            return ATaille;
        }
        int64_t pris = 0;
        if (FDebutSortie != FSortie.size()) RetenusEnSortie();
        if (FDebutSortie == FSortie.size() && !FRetenus.empty()) {
            pris = EnvoyerAvecRetenus(octets, size_t(ATaille));
            if (pris < 0) return 0;
            if (pris == ATaille) return pris;
        } else if (FDebutSortie == FSortie.size()) {
            for (;;) {
                const ssize_t n = ::send(FFd, octets, size_t(ATaille), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n < 0 && errno == EINTR) continue;
                if (n > 0) pris = n;
                if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                    Perdre();
                    return 0;
                }
                break;
            }
            if (pris == ATaille) return pris;
        }
        // The rest waits here, up to TailleTamponEmission, until the system has room.
        const int64_t place = TailleTamponEmission - OctetsEnAttenteEmission();
        if (place <= 0) return pris;
        const int64_t n = std::min(place, ATaille - pris);
        if (FDebutSortie == FSortie.size()) {
            FSortie.clear();
            FDebutSortie = 0;
        }
        FSortie.insert(FSortie.end(), octets + pris, octets + pris + n);
        SurveillerEcriture(true);
        return pris + n;
    }

    int64_t EnvoyerDirect(const void* ATampon, int64_t ATaille) override {
        if (!Connecte() || FFermetureEnCours || ATaille <= 0 || FDebutSortie != FSortie.size() || !FRetenus.empty())
            return 0;
        for (;;) {
            const ssize_t n = ::send(FFd, ATampon, size_t(ATaille), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            return n > 0 ? n : 0;
        }
    }

    bool Connecte() const override { return FFd >= 0 && !FFerme && !FPerdue; }
    sockaddr_in AdresseDistante() const override { return FAdresse; }
    int64_t OctetsEnAttenteEmission() const override { return int64_t(FSortie.size() - FDebutSortie); }

    void Regrouper(bool ASuite) override { FRetenir = ASuite; }
    void Pousser() override {
        if (!FRetenir) EnvoyerRetenus();
    }

    // What Regrouper held back goes to the system, what it does not take waits in the socket.
    void EnvoyerRetenus() {
        if (FRetenus.empty()) return;
        if (!Connecte() || FFermetureEnCours) {
            OublierRetenus();
            return;
        }
        if (FDebutSortie == FSortie.size()) EnvoyerAvecRetenus(nullptr, 0);
        else RetenusEnSortie();
    }
    static void EnvoyerRetenusDuFil() {
        while (!FRetenants.empty()) FRetenants.back()->EnvoyerRetenus();
    }

    void Fermer() override {
        if (FFerme) return;
        EnvoyerRetenus(); // taken before the close: they leave as the others did
        OublierRetenus();
        FFerme = true;
        FAttendLecture = FAttendEcriture = false;
        if (FFd >= 0) FScrutateur->AvantFermeture(FSlot);
        ::close(FFd);
        FFd = -1;
        FSortie.clear();
        FDebutSortie = 0;
        SignalerPerte();
    }

    void FermerApresEnvoi() override {
        if (FFerme || FFermetureEnCours) return;
        EnvoyerRetenus();
        FFermetureEnCours = true;
        if (!Connecte() || OctetsEnAttenteEmission() == 0) {
            Fermer();
            return;
        }
        SurveillerLecture(false);
        auto vivant = FVivant;
        QTimer::singleShot(DelaiFermetureMs, [this, vivant] {
            if (*vivant && !FFerme) Fermer();
        });
    }

    void DemanderLecture() override {
        if (FFerme) return;
        FLectureDemandee = true;
        if (!FFermetureEnCours && !FPerdue) SurveillerLecture(true);
        auto vivant = FVivant;
        QTimer::singleShot(0, [this, vivant] {
            if (*vivant && !FFerme && SurLecture) SurLecture(this);
        });
    }

    void Connecter(const String&, uint16_t) override {
        // An accepted connection does not connect again.
        int32_t code = int32_t(QAbstractSocket::OperationError) + 1;
        auto vivant = FVivant;
        QTimer::singleShot(0, [this, vivant, code]() mutable {
            if (*vivant && SurErreur) SurErreur(this, ES_Connexion, code);
        });
    }

private:
    // A read without a size query asks for LectureSansTaille: a log-in's frames are a few
    // hundred bytes.
    // Replies held back for the next frame's, at most (larger ones leave at once).
    static constexpr size_t TailleMaxRetenue = 16 * 1024;

    // The held replies, then AOctets, in one call. What the system does not take of the held
    // ones waits in the socket ahead of anything else. The number of AOctets' bytes taken; -1
    // when the connection failed.
    int64_t EnvoyerAvecRetenus(const uint8_t* AOctets, size_t ATaille) {
        iovec parties[2] = {{FRetenus.data(), FRetenus.size()}, {const_cast<uint8_t*>(AOctets), ATaille}};
        msghdr message{};
        message.msg_iov = parties;
        message.msg_iovlen = ATaille > 0 ? 2 : 1;
        ssize_t n;
        do n = ::sendmsg(FFd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        while (n < 0 && errno == EINTR);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            OublierRetenus();
            Perdre();
            return -1;
        }
        const size_t pris = n > 0 ? size_t(n) : 0;
        if (pris < FRetenus.size()) {
            FSortie.clear();
            FDebutSortie = 0;
            FSortie.insert(FSortie.end(), FRetenus.begin() + std::ptrdiff_t(pris), FRetenus.end());
            OublierRetenus();
            SurveillerEcriture(true);
            return 0;
        }
        const size_t retenus = FRetenus.size();
        OublierRetenus();
        return int64_t(pris - retenus);
    }
    // Behind bytes that already wait: the held ones join them.
    void RetenusEnSortie() {
        if (FRetenus.empty()) return;
        FSortie.insert(FSortie.end(), FRetenus.begin(), FRetenus.end());
        OublierRetenus();
        SurveillerEcriture(true);
    }
    void OublierRetenus() {
        if (FRetenus.empty()) return;
        FRetenus.clear();
        FRetenants.erase(std::remove(FRetenants.begin(), FRetenants.end(), this), FRetenants.end());
    }

    void LectureSysteme() {
        const auto vivant = FVivant;
        FLuDansEvenement = false;
        FLectureDemandee = false;
        FDansEvenement = true;
        if (SurLecture) SurLecture(this);
        if (!*vivant) return;
        FDansEvenement = false;
        if (FFerme) return;
        if (!FPerdue && !FLuDansEvenement) {
            // The bytes were left with the system (the connection's reading is held back):
            // no more events until asked for, unless the peer closed meanwhile.
            char octet;
            ssize_t n;
            do n = ::recv(FFd, &octet, 1, MSG_PEEK | MSG_DONTWAIT);
            while (n < 0 && errno == EINTR);
            if (n > 0) {
                if (!FLectureDemandee) SurveillerLecture(false);
            } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                Perdre();
            }
        }
        if (FPerdue && !FPerteSignalee) {
            // Here the loop delivers the event: the loss is reported at once.
            FPerteSignalee = true;
            SurveillerLecture(false);
            SurveillerEcriture(false);
            if (SurDeconnexion) SurDeconnexion(this);
        }
    }

    void EcritureSysteme() {
        const auto vivant = FVivant;
        while (FDebutSortie < FSortie.size()) {
            const ssize_t n = ::send(FFd, FSortie.data() + FDebutSortie, FSortie.size() - FDebutSortie,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (n <= 0) {
                Perdre();
                return;
            }
            FDebutSortie += size_t(n);
        }
        if (FDebutSortie == FSortie.size()) {
            FSortie.clear();
            FDebutSortie = 0;
            SurveillerEcriture(false);
            if (FFermetureEnCours) {
                Fermer();
                return;
            }
        }
        if (SurEcriture && !FFermetureEnCours) SurEcriture(this);
        (void)vivant;
    }

    void SurveillerLecture(bool AActive) {
        FAttendLecture = AActive;
        if (FFd >= 0) FScrutateur->Attendre(FSlot, FAttendLecture, FAttendEcriture);
    }
    void SurveillerEcriture(bool AActive) {
        FAttendEcriture = AActive;
        if (FFd >= 0) FScrutateur->Attendre(FSlot, FAttendLecture, FAttendEcriture);
    }

    // From the thread's epoll descriptor: the directions ready that the socket waits for.
    static void Pret(void* ASocket, bool ALecture, bool AEcriture) {
        auto* socket = static_cast<TSocketTcpNatif*>(ASocket);
        const auto vivant = socket->FVivant;
        if (ALecture) socket->LectureSysteme();
        if (AEcriture && *vivant && socket->FAttendEcriture) socket->EcritureSysteme();
    }

    // The peer closed or the connection failed: nothing more is read or sent; the loss is
    // reported from the loop, never inside the caller's operation.
    void Perdre() {
        if (FPerdue || FFerme) return;
        FPerdue = true;
        SurveillerLecture(false);
        SurveillerEcriture(false);
        if (!FDansEvenement) SignalerPerte();
    }

    void SignalerPerte() {
        if (FPerteSignalee) return;
        FPerteSignalee = true;
        auto vivant = FVivant;
        QTimer::singleShot(0, [this, vivant] {
            if (*vivant && SurDeconnexion) SurDeconnexion(this);
        });
    }

    int FFd;
    TScrutateurEpoll* FScrutateur;
    uint32_t FSlot;
    bool FAttendLecture = false, FAttendEcriture = false;
    std::vector<uint8_t> FSortie; // taken, not yet sent: from FDebutSortie on
    size_t FDebutSortie = 0;
    sockaddr_in FAdresse;
    std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
    bool FFerme = false;
    bool FFermetureEnCours = false;
    bool FPerdue = false;
    bool FPerteSignalee = false;
    TAnnonceLecture FAnnonce;
    bool FDansEvenement = false;
    bool FLuDansEvenement = false;
    bool FLectureDemandee = false; // DemanderLecture during the read event
    bool FRetenir = false;         // replies wait for the next frame's (Regrouper)
    std::vector<uint8_t> FRetenus; // those replies, not yet offered to the system
    static thread_local std::vector<TSocketTcpNatif*> FRetenants; // the thread's sockets holding some
};

thread_local std::vector<TSocketTcpNatif*> TSocketTcpNatif::FRetenants;

void EnvoyerRetenuesDuFil() {
    TSocketTcpNatif::EnvoyerRetenusDuFil();
}

// The listening socket: its own descriptor, watched by a notifier of the loop. Each readiness
// accepts one connection, with its peer's address and its descriptor already non-blocking: a
// single client costs no accept that finds nothing and no address query, and connections that
// come together are taken one per turn of the loop, as the loop finds the descriptor ready
// again. With no descriptor left in the process, accepting pauses a moment instead of finding
// the same refusal at every turn.
class TServeurSocketTcpQt : public TServeurSocketTcp {
public:
    ~TServeurSocketTcpQt() override { Fermer(); }

    bool Ecouter(uint32_t AAdresse, uint16_t APort) override {
        Fermer();
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        const int un = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &un, sizeof un);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = AAdresse;
        a.sin_port = htons(APort);
        socklen_t n = sizeof a;
        // Many clients may connect at once (a school's start of day): the system keeps up to
        // 1024 of them waiting to be accepted.
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 1024) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
            ::close(fd);
            return false;
        }
        // Small frames go out at once (no wait for the peer's delayed acknowledgement): set once
        // here, the accepted connections inherit it.
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &un, sizeof un);
        // A peer gone without a word is found by the system, and its connection lost as any
        // other: what it held (its place among the connected, its locks, the exclusive mode)
        // is given back. Inherited by the accepted connections too.
        DetecterPairDisparuSocketTcpQt(fd, DetectionPairDisparu);
        FFd = fd;
        FPort = ntohs(a.sin_port);
        FNotificateur = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(FNotificateur.get(), &QSocketNotifier::activated, [this] { Accepter(); });
        // Made now, not when descriptors or memory run out: the pause must not itself need them.
        FReprise = std::make_unique<QTimer>();
        FReprise->setSingleShot(true);
        QObject::connect(FReprise.get(), &QTimer::timeout, [this] {
            if (FNotificateur) FNotificateur->setEnabled(true);
        });
        return true;
    }
    uint16_t Port() const override { return FFd >= 0 ? FPort : 0; }
    void Fermer() override {
        FReprise.reset();
        FNotificateur.reset();
        if (FFd >= 0) ::close(FFd);
        FFd = -1;
        FPort = 0;
    }

private:
    // How long accepting pauses when the process or the system has no descriptor left.
    static constexpr int PauseSansDescripteurMs = 100;

    void Accepter() {
        sockaddr_in a{};
        socklen_t n = sizeof a;
        int fd;
        do fd = ::accept4(FFd, reinterpret_cast<sockaddr*>(&a), &n, SOCK_NONBLOCK | SOCK_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) Pause();
            // Otherwise nothing was waiting, or the connection failed before it was taken.
            return;
        }
        auto socket = std::make_unique<TSocketTcpNatif>(fd, a);
        if (SurAcceptation) SurAcceptation(socket.release());
    }

    void Pause() {
        FNotificateur->setEnabled(false);
        FReprise->start(PauseSansDescripteurMs);
    }

    int FFd = -1;
    uint16_t FPort = 0;
    std::unique_ptr<QSocketNotifier> FNotificateur;
    std::unique_ptr<QTimer> FReprise;
};

TSocketTcpQt::~TSocketTcpQt() {
    *FVivant = false;
    QObject::disconnect(FSocket, nullptr, nullptr, nullptr);
    if (FFermetureEnCours && !FFerme && FSocket->state() != QAbstractSocket::UnconnectedState) {
        // The graceful close goes on without this object.
        QTcpSocket* s = FSocket;
        QObject::connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
        QTimer::singleShot(DelaiFermetureMs, s, [s] {
            s->abort();
            s->deleteLater();
        });
    } else {
        FSocket->abort();
        FSocket->deleteLater();
    }
}

} // namespace

std::unique_ptr<TSocketTcp> CreerSocketTcp() {
    return std::make_unique<TSocketTcpQt>();
}

std::unique_ptr<TServeurSocketTcp> CreerServeurSocketTcp() {
    return std::make_unique<TServeurSocketTcpQt>();
}
