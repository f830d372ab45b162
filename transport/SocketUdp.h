#pragma once
// The UDP socket of the presence service, as the communication sees it: it listens on an
// address and port, tells when datagrams wait (from the main thread's loop), hands them over
// one at a time with their source, and sends a datagram to an address. Broadcasting is
// allowed on it. It stands over Qt Network (SocketUdpQt.cpp); nothing of Qt shows here.

#include "host/Methode.h"
#include "transport/BufferDynamique.h"

#include <cstdint>
#include <memory>
#include <netinet/in.h>
#include <vector>

// The receive room asked of the system for a listening socket (it may grant less).
inline constexpr uint32_t TailleTamponReceptionUdp = 4u << 20;

class TSocketUdp {
public:
    using TEvenement = TMethode<void(TSocketUdp* ASocket)>;

    virtual ~TSocketUdp() = default;
    // Listens on the address (network order) and port (0: any free port); false on failure.
    virtual bool Ecouter(uint32_t AAdresse, uint16_t APort) = 0;
    // The port listened on, 0 when not listening.
    virtual uint16_t Port() const = 0;
    virtual void Fermer() = 0;
    virtual bool DatagrammeEnAttente() const = 0;
    // Takes the next datagram into AOctets with its source: true when one was taken. A
    // datagram longer than ATailleMax is taken and dropped whole (AOctets is then empty).
    virtual bool LireDatagramme(std::vector<uint8_t>& AOctets, sockaddr_in& ASource, uint32_t ATailleMax) = 0;
    // Sends one datagram; false when the system refused it (CodeErreur tells why).
    virtual bool Envoyer(const uint8_t* AOctets, uint32_t ATaille, const sockaddr_in& ADestination) = 0;
    // The last error's code, 0 for none.
    virtual int32_t CodeErreur() const = 0;

    // Datagrams wait.
    TEvenement SurLecture;
};

std::unique_ptr<TSocketUdp> CreerSocketUdp();

// The IPv4 broadcast addresses (network order) of the machine's interfaces that are up and
// can broadcast; none on a machine with only its loopback.
std::vector<uint32_t> AdressesDiffusionLocales();
