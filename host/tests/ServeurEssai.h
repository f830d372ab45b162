#pragma once
// An HTTP(S) server of the tests on 127.0.0.1, its fixture files, and a fixture that gives the
// process its Qt application.

#include "host/ApplicationQt.h"
#include "host/tests/ApplicationQtEssai.h"

#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace essaihttp {

inline QByteArray Fixture(const char* ANom) {
    QFile f(QStringLiteral(TLX_TEST_DATA "/tests/data/") + QLatin1String(ANom));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

inline std::string Texte(const TBytes& AOctets) {
    return std::string(AOctets.begin(), AOctets.end());
}

// A request as the server read it.
struct TRequeteRecue {
    QByteArray Ligne; // "GET /chemin?q HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> Entetes;
    QByteArray Corps;
    QString CertificatClient; // the common name of the client's certificate, when it gave one

    QByteArray Entete(const char* ANom) const {
        for (const auto& [nom, valeur] : Entetes)
            if (nom.compare(ANom, Qt::CaseInsensitive) == 0) return valeur;
        return QByteArray();
    }
};

// An HTTP server of the test, on 127.0.0.1 and on a thread of its own (a synchronous request
// blocks the test's thread). The handler gives the raw answer to each request; an empty
// answer closes the connection without answering. With TLS, the server presents the test
// authority's certificate for 127.0.0.1 and asks for a client certificate.
class TServeurEssai : public QTcpServer {
public:
    using TGestionnaire = std::function<QByteArray(const TRequeteRecue&)>;

    TServeurEssai(TGestionnaire AGestionnaire, bool ATls)
        : FGestionnaire(std::move(AGestionnaire)), FTls(ATls) {
        moveToThread(&FThread);
        FThread.start();
        QMetaObject::invokeMethod(
            this, [this] { listen(QHostAddress::LocalHost); }, Qt::BlockingQueuedConnection);
        FPort = serverPort();
    }
    ~TServeurEssai() override {
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
    }

    uint16_t Port() const { return FPort; }
    std::vector<TRequeteRecue> Recues() {
        std::lock_guard garde(FVerrou);
        return FRecues;
    }
    int Connexions() const { return FConnexions; }

protected:
    void incomingConnection(qintptr ADescripteur) override {
        ++FConnexions;
        QTcpSocket* socket;
        if (FTls) {
            auto* ssl = new QSslSocket(this);
            ssl->setSocketDescriptor(ADescripteur);
            ssl->setLocalCertificate(QSslCertificate(Fixture("serveur.pem")));
            ssl->setPrivateKey(QSslKey(Fixture("serveur.key"), QSsl::Rsa));
            QSslConfiguration c = ssl->sslConfiguration();
            c.setCaCertificates(QSslCertificate::fromData(Fixture("ac.pem")));
            c.setPeerVerifyMode(QSslSocket::QueryPeer);
            ssl->setSslConfiguration(c);
            ssl->startServerEncryption();
            socket = ssl;
        } else {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(ADescripteur);
        }
        auto tampon = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [this, socket, tampon] { Lire(socket, *tampon); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void Lire(QTcpSocket* ASocket, QByteArray& ATampon) {
        ATampon += ASocket->readAll();
        const qsizetype finEntetes = ATampon.indexOf("\r\n\r\n");
        if (finEntetes < 0) return;
        TRequeteRecue r;
        const QList<QByteArray> lignes = ATampon.left(finEntetes).split('\n');
        r.Ligne = lignes.first().trimmed();
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const qsizetype p = lignes[i].indexOf(':');
            if (p > 0) r.Entetes.append({lignes[i].left(p).trimmed(), lignes[i].mid(p + 1).trimmed()});
        }
        const qsizetype longueur = r.Entete("Content-Length").toLongLong();
        if (ATampon.size() < finEntetes + 4 + longueur) return;
        r.Corps = ATampon.mid(finEntetes + 4, longueur);
        ATampon.clear();
        if (auto* ssl = qobject_cast<QSslSocket*>(ASocket); ssl && !ssl->peerCertificate().isNull())
            r.CertificatClient = ssl->peerCertificate().subjectInfo(QSslCertificate::CommonName).value(0);
        {
            std::lock_guard garde(FVerrou);
            FRecues.push_back(r);
        }
        const QByteArray reponse = FGestionnaire(r);
        if (!reponse.isEmpty()) ASocket->write(reponse);
        ASocket->disconnectFromHost();
    }

    TGestionnaire FGestionnaire;
    bool FTls;
    QThread FThread;
    uint16_t FPort = 0;
    std::mutex FVerrou;
    std::vector<TRequeteRecue> FRecues;
    std::atomic<int> FConnexions{0};
};

inline QByteArray Reponse(const QByteArray& AStatut, const QByteArray& ACorps,
                          const QByteArray& AEntetes = {}) {
    return "HTTP/1.1 " + AStatut + "\r\nContent-Length: " + QByteArray::number(ACorps.size()) +
           "\r\nConnection: close\r\n" + AEntetes + "\r\n" + ACorps;
}

// The sessions need the process's Qt application; its end closes them.
class AvecApplication : public TAvecApplicationQt {};

} // namespace essaihttp
