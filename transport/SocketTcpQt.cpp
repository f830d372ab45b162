// The transport's sockets over Qt Network: QTcpServer listens, QTcpSocket carries a
// connection. Envoyer hands the bytes to the system at once when nothing waits in Qt; what the
// system does not take waits in Qt, up to TailleTamponEmission bytes, so that what waits for a
// slow reader stays in the connection's own queue, where the communication bounds it. A read
// takes what Qt holds, then what the system holds, straight into the caller's bytes.

#include "transport/SocketTcp.h"

#include "foundation/rtl/String.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace {

// How long a graceful close waits for the peer to take what is left.
constexpr int DelaiFermetureMs = 5000;

class TSocketTcpQt : public TSocketTcp {
public:
    // A connection accepted (ADescripteur >= 0), or an outgoing socket.
    explicit TSocketTcpQt(qintptr ADescripteur = -1) : FSocket(new QTcpSocket) {
        FSocket->setReadBufferSize(TailleTamponReception);
        // Small frames go out at once (no wait for the peer's delayed acknowledgement). The
        // option takes only on a socket that has its descriptor: an outgoing one gets it once
        // connected.
        if (ADescripteur >= 0) {
            FSocket->setSocketDescriptor(ADescripteur);
            FSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            FConnecteUneFois = true;
        }
        Brancher();
    }

    ~TSocketTcpQt() override;

    // What Qt took from the system, and what the system holds beyond it: a large frame is
    // read in one pass of the loop, not TailleTamponReception bytes per pass (each a return to
    // the loop and a copy through Qt's buffer).
    int64_t OctetsEnAttente() override {
        int64_t n = FSocket->bytesAvailable();
        int systeme = 0;
        if (Connecte() && ioctl(int(FSocket->socketDescriptor()), FIONREAD, &systeme) == 0 && systeme > 0) n += systeme;
        return n;
    }
    // Qt's buffer first; once it is empty, straight from the system into the caller's bytes.
    // An end or an error of the connection is left to Qt, which reports it from its own read.
    int64_t Recevoir(void* ATampon, int64_t ATaille) override {
        auto* octets = static_cast<char*>(ATampon);
        int64_t lus = FSocket->read(octets, ATaille);
        if (lus < 0 || lus >= ATaille || FSocket->bytesAvailable() > 0 || !Connecte()) return lus;
        const ssize_t n = ::recv(int(FSocket->socketDescriptor()), octets + lus, size_t(ATaille - lus), MSG_DONTWAIT);
        return n > 0 ? lus + n : lus;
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

    // A socket lost or closed may connect again.
    void Connecter(const String& AHote, uint16_t APort) override {
        FFerme = false;
        FFermetureEnCours = false;
        FConnecteUneFois = false;
        FSocket->connectToHost(QString::fromStdU16String(AHote), APort);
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
            int32_t code = int32_t(AErreur) + 1;
            if (SurErreur) SurErreur(this, GenreErreur(AErreur), code);
            if (code != 0 && !FFerme && !Connecte()) Fermer();
        });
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
};

class TServeurSocketTcpQt : public TServeurSocketTcp {
    class TServeur : public QTcpServer {
    public:
        explicit TServeur(TServeurSocketTcpQt* AProprietaire) : FProprietaire(AProprietaire) {}

    protected:
        void incomingConnection(qintptr ADescripteur) override {
            auto socket = std::make_unique<TSocketTcpQt>(ADescripteur);
            if (FProprietaire->SurAcceptation) FProprietaire->SurAcceptation(socket.release());
        }

    private:
        TServeurSocketTcpQt* FProprietaire;
    };

public:
    bool Ecouter(uint32_t AAdresse, uint16_t APort) override {
        FServeur.close();
        // Many clients may connect at once (a school's start of day): the system keeps up to
        // 1024 of them waiting to be accepted.
        FServeur.setListenBacklogSize(1024);
        return FServeur.listen(QHostAddress(ntohl(AAdresse)), APort);
    }
    uint16_t Port() const override { return FServeur.isListening() ? FServeur.serverPort() : 0; }
    void Fermer() override { FServeur.close(); }

private:
    TServeur FServeur{this};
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
