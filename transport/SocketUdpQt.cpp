// The presence service's UDP socket over Qt Network. Qt allows broadcasting on its UDP
// sockets by itself (the socket option is set when the socket is made).

#include "transport/SocketUdp.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QUdpSocket>
#include <QVariant>

#include <algorithm>
#include <arpa/inet.h>

namespace {

class TSocketUdpQt : public TSocketUdp {
public:
    TSocketUdpQt() {
        QObject::connect(&FSocket, &QUdpSocket::readyRead, [this] {
            if (SurLecture) SurLecture(this);
        });
    }

    bool Ecouter(uint32_t AAdresse, uint16_t APort) override {
        FSocket.close();
        // The presence service answers on the network it listens on, never through a proxy:
        // without this, the bind asks the system's proxy settings, whose desktop back end then
        // keeps a thread of its own and its memory for the rest of the server's life.
        FSocket.setProxy(QNetworkProxy::NoProxy);
        if (!FSocket.bind(QHostAddress(ntohl(AAdresse)), APort)) return false;
        // The system's default room (about 200 KiB) holds a flood's datagrams for a few tens of
        // milliseconds only: a step of the loop that long (a commit's disk syncs) would lose
        // the legitimate datagrams that come meanwhile. The system caps the request at its
        // own maximum.
        FSocket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, int(TailleTamponReceptionUdp));
        return true;
    }
    uint16_t Port() const override {
        return FSocket.state() == QAbstractSocket::BoundState ? FSocket.localPort() : 0;
    }
    void Fermer() override { FSocket.close(); }
    bool DatagrammeEnAttente() const override { return FSocket.hasPendingDatagrams(); }

    bool LireDatagramme(std::vector<uint8_t>& AOctets, sockaddr_in& ASource, uint32_t ATailleMax) override {
        AOctets.clear();
        ASource = sockaddr_in{};
        if (!FSocket.hasPendingDatagrams()) return false;
        const qint64 taille = FSocket.pendingDatagramSize();
        QHostAddress source;
        quint16 port = 0;
        if (taille < 0 || taille > qint64(ATailleMax)) {
            // Taken whole and dropped: nothing of it is read.
            FSocket.readDatagram(nullptr, 0, &source, &port);
        } else {
            AOctets.resize(size_t(taille));
            const qint64 lu = FSocket.readDatagram(reinterpret_cast<char*>(AOctets.data()), taille, &source, &port);
            AOctets.resize(lu > 0 ? size_t(lu) : 0);
        }
        bool ipv4 = false;
        const quint32 adresse = source.toIPv4Address(&ipv4);
        ASource.sin_family = AF_INET;
        ASource.sin_port = htons(port);
        ASource.sin_addr.s_addr = ipv4 ? htonl(adresse) : 0;
        return true;
    }

    bool Envoyer(const uint8_t* AOctets, uint32_t ATaille, const sockaddr_in& ADestination) override {
        const QHostAddress destination(ntohl(ADestination.sin_addr.s_addr));
        return FSocket.writeDatagram(reinterpret_cast<const char*>(AOctets), qint64(ATaille), destination,
                                     ntohs(ADestination.sin_port)) == qint64(ATaille);
    }

    int32_t CodeErreur() const override {
        return FSocket.error() == QAbstractSocket::UnknownSocketError ? 0 : int32_t(FSocket.error()) + 1;
    }

private:
    QUdpSocket FSocket;
};

} // namespace

std::unique_ptr<TSocketUdp> CreerSocketUdp() {
    return std::make_unique<TSocketUdpQt>();
}

std::vector<uint32_t> AdressesDiffusionLocales() {
    std::vector<uint32_t> adresses;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto drapeaux = interface.flags();
        if (!drapeaux.testFlag(QNetworkInterface::IsUp) || !drapeaux.testFlag(QNetworkInterface::CanBroadcast)) continue;
        for (const QNetworkAddressEntry& entree : interface.addressEntries()) {
            const QHostAddress diffusion = entree.broadcast();
            if (diffusion.protocol() != QAbstractSocket::IPv4Protocol) continue;
            const uint32_t adresse = htonl(diffusion.toIPv4Address());
            if (std::find(adresses.begin(), adresses.end(), adresse) == adresses.end()) adresses.push_back(adresse);
        }
    }
    return adresses;
}
