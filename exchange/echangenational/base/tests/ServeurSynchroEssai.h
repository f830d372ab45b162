#pragma once
// The academy's synchronisation server as the tests stand it up: HTTPS on 127.0.0.1 with the
// certificate of the test's own authority, requiring a client certificate of it, answering the
// requests in turn with the answers given and keeping what it received; and the answers it gives.

#include "exchange/echangenational/tests/CertificatsEssai.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace essai_synchro {

using essai_certificats::TPkiEssai;

struct TRequeteRecue {
    QByteArray Ligne;
    QByteArray Entetes;
    QByteArray Corps;
    QString Client; // the common name of the client's certificate
};

// An HTTPS server on 127.0.0.1 presenting the authority's certificate and requiring a client
// certificate of it; it answers the requests in turn with the answers given.
class TServeurSynchro : public QTcpServer {
public:
    TServeurSynchro(TPkiEssai& APki, std::deque<QByteArray> AReponses) : FReponses(std::move(AReponses)) {
        FCertificat = QSslCertificate(QByteArray::fromStdString(APki.ServeurPem()));
        FCle = QSslKey(QByteArray::fromStdString(APki.CleServeurPem()), QSsl::Ec);
        FAutorite = QSslCertificate(QByteArray::fromStdString(APki.AutoritePem()));
        moveToThread(&FThread);
        FThread.start();
        QMetaObject::invokeMethod(
            this, [this] { listen(QHostAddress::LocalHost); }, Qt::BlockingQueuedConnection);
        FPort = serverPort();
    }
    ~TServeurSynchro() override {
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

protected:
    void incomingConnection(qintptr ADescripteur) override {
        auto* ssl = new QSslSocket(this);
        ssl->setSocketDescriptor(ADescripteur);
        ssl->setLocalCertificate(FCertificat);
        ssl->setPrivateKey(FCle);
        QSslConfiguration c = ssl->sslConfiguration();
        c.setCaCertificates({FAutorite});
        c.setPeerVerifyMode(QSslSocket::VerifyPeer);
        ssl->setSslConfiguration(c);
        ssl->startServerEncryption();
        auto tampon = std::make_shared<QByteArray>();
        QObject::connect(ssl, &QSslSocket::readyRead, ssl, [this, ssl, tampon] { Lire(ssl, *tampon); });
        QObject::connect(ssl, &QSslSocket::disconnected, ssl, &QObject::deleteLater);
    }

private:
    void Lire(QSslSocket* ASocket, QByteArray& ATampon) {
        ATampon += ASocket->readAll();
        const qsizetype fin = ATampon.indexOf("\r\n\r\n");
        if (fin < 0) return;
        TRequeteRecue r;
        r.Ligne = ATampon.left(ATampon.indexOf("\r\n"));
        r.Entetes = ATampon.left(fin);
        qsizetype longueur = 0;
        for (const QByteArray& ligne : r.Entetes.split('\n'))
            if (ligne.toLower().startsWith("content-length:"))
                longueur = ligne.mid(15).trimmed().toLongLong();
        if (ATampon.size() < fin + 4 + longueur) return;
        r.Corps = ATampon.mid(fin + 4, longueur);
        ATampon.clear();
        r.Client = ASocket->peerCertificate().subjectInfo(QSslCertificate::CommonName).value(0);
        QByteArray reponse;
        {
            std::lock_guard garde(FVerrou);
            FRecues.push_back(r);
            if (!FReponses.empty()) {
                reponse = FReponses.front();
                FReponses.pop_front();
            }
        }
        if (!reponse.isEmpty()) ASocket->write(reponse);
        ASocket->disconnectFromHost();
    }

    QSslCertificate FCertificat, FAutorite;
    QSslKey FCle;
    std::deque<QByteArray> FReponses;
    QThread FThread;
    uint16_t FPort = 0;
    std::mutex FVerrou;
    std::vector<TRequeteRecue> FRecues;
};

inline QByteArray Reponse(const QByteArray& AStatut, const QByteArray& ACorps) {
    return "HTTP/1.1 " + AStatut +
           "\r\nContent-Type: application/xml\r\nContent-Length: " + QByteArray::number(ACorps.size()) +
           "\r\nConnection: close\r\n\r\n" + ACorps;
}
inline QByteArray Tache(const char* AStatut) {
    return QByteArray("<tache id=\"T42\"><statut>") + AStatut + "</statut></tache>";
}

} // namespace essai_synchro
