#pragma once
// The TCP sockets of the transport, as the communications see them: a connection's socket,
// whose events (bytes to read, room to write, connected, lost, error) the main thread's loop
// delivers, and a listening socket that hands over the connections it accepts. They stand
// over Qt Network (SocketTcpQt.cpp); nothing of Qt shows here.
//
// Envoyer takes what the system takes at once, then what the layer below has room for (it
// holds at most TailleTamponEmission bytes not yet sent), and tells how much; the room-to-write
// event comes when bytes that waited there have left. Closing reports the loss from the loop, never from inside the
// call, so that the caller's tables stay as they were while it runs.

#include "foundation/rtl/String.h"
#include "host/Methode.h"
#include "transport/BufferDynamique.h"

#include <cstdint>
#include <memory>
#include <netinet/in.h>

// What a socket was doing when an error came: the kinds the endpoint tells apart.
enum TypeErreurSocket : uint8_t {
    ES_Generale,
    ES_Envoi,
    ES_Lecture,
    ES_Connexion,
    ES_Deconnexion,
    ES_Acceptation,
    ES_Resolution // the host name could not be resolved
};

// How the system finds a peer gone without a word (a laptop asleep or off the network sends
// neither FIN nor RST): a connection silent for SondeApresS seconds is probed every
// SondeIntervalleS seconds and dropped after SondesSansReponse probes go unanswered, and output
// left unacknowledged for EmissionSansAccuseS seconds drops it too. A peer that is there answers
// the probes from its system, whatever its program does: an idle client is never dropped for
// them. A value of 0 leaves the system's own. The defaults give about fifteen minutes, as long
// as the system already gives output left unacknowledged before it drops the connection: a
// laptop asleep through a break keeps its session as before, and a vanished one no longer
// holds its locks or the exclusive mode for good.
struct TypeDetectionPairDisparu {
    uint32_t SondeApresS = 600;
    uint32_t SondeIntervalleS = 60;
    uint32_t SondesSansReponse = 5;
    uint32_t EmissionSansAccuseS = 900;
};

class TSocketTcp : public TSocketBrut {
public:
    using TEvenement = TMethode<void(TSocketTcp* ASocket)>;
    // The error's kind and code; the handler may clear the code.
    using TEvenementErreur = TMethode<void(TSocketTcp* ASocket, TypeErreurSocket AGenre, int32_t& ACode)>;

    // What the layer below the connection's queue may hold before Envoyer refuses a piece.
    static constexpr int64_t TailleTamponEmission = 64 * 1024;

    ~TSocketTcp() override = default;

    // Open and connected.
    virtual bool Connecte() const = 0;
    virtual sockaddr_in AdresseDistante() const = 0;
    // Bytes taken and not yet sent.
    virtual int64_t OctetsEnAttenteEmission() const = 0;
    // Closes at once; what was not sent is lost. The loss is reported from the loop.
    virtual void Fermer() = 0;
    // Closes once what was taken has left (at most a few seconds); the loss is reported then.
    // The socket may be destroyed meanwhile: the closing goes on without it.
    virtual void FermerApresEnvoi() = 0;
    // An outgoing connection to a host name or dotted address; SurConnexion or SurErreur follows.
    virtual void Connecter(const String& AHote, uint16_t APort) = 0;
    // Asks for the read event from the loop, for input that waited while the connection was
    // not read (with the system, or already in the connection's queue).
    virtual void DemanderLecture() {}
    // Hands what the socket took to the system now rather than at the loop's next pass, so
    // that a frame leaves before the sender goes on to the next recipient.
    virtual void Pousser() {}
    // While the frames of one read are handled: ASuite tells that another whole frame
    // follows the one about to be handled, whose small replies may then wait to leave with the
    // next one's first reply (one send for both, the same bytes in the same order). They leave
    // at the latest with Pousser, a close, or a turn of the loop run meanwhile.
    virtual void Regrouper(bool) {}
    // Offers bytes to the system at once, from any thread, while the loop's thread waits for
    // that thread: the number the system took, 0 when none or when something already waits in
    // the socket. Nothing is kept and no error is reported: the rest goes through Envoyer, on
    // the loop's thread, which reports the error again.
    virtual int64_t EnvoyerDirect(const void*, int64_t) { return 0; }
    // How the system finds the peer of an outgoing connection gone; taken once connected.
    virtual void DetecterPairDisparu(const TypeDetectionPairDisparu&) {}

    TEvenement SurLecture;
    TEvenement SurEcriture;
    TEvenement SurConnexion;
    TEvenement SurDeconnexion;
    TEvenementErreur SurErreur;
};

// A socket for an outgoing connection.
std::unique_ptr<TSocketTcp> CreerSocketTcp();

class TServeurSocketTcp {
public:
    // A connection was accepted: the handler owns the socket.
    using TEvenementAcceptation = TMethode<void(TSocketTcp* ASocket)>;

    virtual ~TServeurSocketTcp() = default;
    // Listens on the address (network order) and port (0: any free port); false on failure.
    virtual bool Ecouter(uint32_t AAdresse, uint16_t APort) = 0;
    // The port listened on, 0 when not listening.
    virtual uint16_t Port() const = 0;
    virtual void Fermer() = 0;

    TEvenementAcceptation SurAcceptation;
    // Given to every connection accepted; read by Ecouter.
    TypeDetectionPairDisparu DetectionPairDisparu;
};

std::unique_ptr<TServeurSocketTcp> CreerServeurSocketTcp();
