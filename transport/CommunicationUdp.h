#pragma once
// UDP beside the TCP port: clients broadcast presence requests on the local network to find
// servers, a server answers them, keeps a table of the peers that sent it datagrams (the
// present clients) and exchanges host descriptions with them.
//
// TCommunicationUdp is the UDP flavour of the protocol engine: one socket, frames one per
// datagram, broadcasting (GE_Diffusion) to every interface's broadcast address at the remote
// port. TCommunicationUdpServeur is the server side:
//
//   - a datagram larger than TailleMaxDatagramme is dropped whole; one sent by this program
//     itself (its own port on 127.0.0.1 or on one of the machine's addresses) is ignored;
//   - every datagram asks first the limit of its source address (LimitationParSource: one
//     source cannot use up what the others need), then the presence limiter (a server always
//     has one: its own when none is given, and never below NombreMinimumParSeconde); then its
//     sender's present-client entry is found or created (a new peer is asked for its host
//     description after its datagram is answered) and the datagram's first frame is decoded and
//     answered; what follows it is dropped with the datagram, so that one datagram never gets
//     more than one answer;
//   - a datagram's source can be forged: unless this side is a client (which only answers the
//     servers it found), a source that has not proved it receives what is sent to it
//     (SourceEprouvee: the server knows a user logged in from that address over TCP) is never
//     sent more bytes, in all, than it sent (its whole datagrams, what follows their
//     first frame included, each with its IP and UDP headers: a datagram sent costs those too). What would pass that is not sent (a host request is then left
//     unanswered, the new peer's host description not asked yet) and is journalled as a
//     counted summary. So a peer that wants its host request answered pads its datagram after
//     the request; this side pads its presence requests to TailleDemandePresenceRembourree,
//     which leaves the server room for its answer, its own host request and its host
//     description;
//   - datagrams refused for load are journalled as counted summaries (JournalSecurite);
//   - a peer silent for 20 s loses its entry; at most NombreMaxClientsPresents are kept, the
//     oldest made going to make room for a new one;
//   - the sender of a packet is the present client of the datagram's source, whatever the
//     packet names;
//   - only presence (1, 2), host records (3, 6) and the heartbeat are taken: order messages
//     (0x70003, 0x70004) and the disconnection signal are refused. A datagram's source can be forged, so refusals are not
//     counted against the address in the blacklist (SurMauvaisFormatEchangeDonnees tells them).
//
// Presence request (1), 12 bytes: 0 the sender's TypeGenreProcess | 1 n (0..10) | 2 the
// application name, n single-byte characters. Presence answer (2): empty.
//
// Main thread only.

#include "transport/ClientsIP.h"
#include "transport/CommunicationIp.h"
#include "transport/LimitationDemandeDePresence.h"

#include <memory>
#include <unordered_map>
#include <vector>

class TClassLimitationDemandeDePresence;
class TMinuterie;
class TSocketUdp;

using TSurDetectionServeurPresent = TMethode<void(const sockaddr_in& aAdresse, const TypeClientIP& aServeur)>;
using TSurSourceEprouvee = TMethode<bool(uint32_t AAdresse)>;

class TCommunicationUdp : public TCommunicationIp {
    TLX_CLASS(TCommunicationUdp, TCommunicationIp)
public:
    // The largest datagram taken.
    static constexpr uint32_t TailleMaxDatagramme = 20482;
    // The bytes of a datagram carrying a presence request: the request, then zeros (a
    // datagram of IPv6's least MTU).
    static constexpr uint32_t TailleDemandePresenceRembourree = 1200;

    explicit TCommunicationUdp(TClassBlackListageClientServeur* aBlackList);
    ~TCommunicationUdp() override;

    String GetPortServeur() override { return FPortLocal; }
    // Sends a frame to the broadcast addresses (GE_Diffusion); a frame larger than a datagram
    // raises.
    void EnvoyerTrame(const TypeInfosEchange& AInfos, const uint8_t* ATrame, uint32_t ATaille) override;
    // Raises EConversionPortImpossible (unknown port name) or EActivationImpossible.
    bool ActiverCommunication() override;
    bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
    // Traced and told through SurMauvaisFormatEchangeDonnees, not counted in the blacklist.
    void SignalerMauvaisFormat(const sockaddr_in& AAdresse, const String& AMachine, const String& ARaison) override;

    // Message 1 to everybody, with this side's application kind and name, in datagrams padded
    // to TailleDemandePresenceRembourree.
    void DemanderServeursPresents(TObject* Sender);
    // Message 2, empty.
    void SignalerPresence(const TypeInfosEchange& AInfos);
    static TypeInfosEchange EnMultiDiffusion() { return {0, GE_Diffusion}; }
    static TypeInfosEchange AuDestinataire(int32_t AIdent) { return {AIdent, GE_Unique}; }

    // The order messages: a message of version 1 goes to ExecuterOrdreReseau, a reply to
    // OnReceptionReponseOrdre.
    using TCommunicationIp::TraiterOrdreReseau;
    virtual bool TraiterOrdreReseau(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                    const void* AParametre, uint32_t ATaille);
    virtual bool TraiterReponseOrdre(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                     const void* AParametre, uint32_t ATaille);

    // The port listened on, 0 when inactive.
    uint16_t GetPortNum() const;
    int32_t LastError() const { return FLastError; }

protected:
    // A datagram left after the checks of its size and source: decoded here on its own (no
    // peer is kept).
    virtual void TraiterDatagramme(const std::vector<uint8_t>& ADatagramme, const sockaddr_in& ASource);
    // A datagram leaves at once: nothing to wait for.
    void PatienterAvantFermeture() override {}
    // Sends one frame to an address, raising when the system refuses it; padded with zeros up
    // to FRembourrage bytes.
    void EnvoyerDatagramme(const uint8_t* ATrame, uint32_t ATaille, const sockaddr_in& ADestination);

    std::unique_ptr<TSocketUdp> FSocket;
    uint32_t FRembourrage = 0;
    int32_t FIdentConnexion = 1;
    TypeInfosFluxDonnees FInfosFluxDonnees;
    int32_t FLastError = 0;

private:
    void LectureSocket(TSocketUdp* ASocket);
    bool EmisParMoiMeme(const sockaddr_in& ASource) const;

    std::vector<uint32_t> FAdressesLocales; // of the machine, read at activation
    std::vector<uint8_t> FDatagramme;
};

class TCommunicationUdpServeur : public TCommunicationUdp {
    TLX_CLASS(TCommunicationUdpServeur, TCommunicationUdp)
public:
    // The present clients kept at once: what forged sources can make the server hold.
    static constexpr uint32_t NombreMaxClientsPresents = 4096;

    // Without a limiter (null), the server makes and keeps its own, with the default limits.
    TCommunicationUdpServeur(TClassBlackListageClientServeur* aBlackList,
                             TClassLimitationDemandeDePresence* aLimitation);
    ~TCommunicationUdpServeur() override;

    void EnvoyerTrame(const TypeInfosEchange& AInfos, const uint8_t* ATrame, uint32_t ATaille) override;
    bool TraiterEnvoiHost(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                          const void* AParametre, uint32_t ATaille) override;
    bool TraiterDemandeHost(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                            const void* AParametre, uint32_t ATaille) override;
    // Recreates the present-client table; then, when SurDetectionServeurPresent is set,
    // broadcasts a presence request on its own port to find the other servers.
    bool ActiverCommunication() override;
    bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
    // Refused: reported as malformed (as are order messages below).
    bool TraiterDeconnexion(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                            const void* AParametre, uint32_t ATaille) override;
    bool TraiterOrdreReseau(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                            const void* AParametre, uint32_t ATaille) override;
    bool TraiterReponseOrdre(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                             const void* AParametre, uint32_t ATaille) override;

    bool TraiterDemanderPresence(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                 const void* AParametre, uint32_t ATaille);
    bool TraiterSignalerPresence(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                 const void* AParametre, uint32_t ATaille);
    // The inactivity timer of a present client fired: its entry goes.
    void SupprimerClientInactif(TMinuterie* ATimer);

    // Null while inactive.
    TXiClientPresent* TableClientPresent() const { return FTableClientPresent.get(); }
    // The entry of a present client; false when there is none.
    bool TrouverClientPresent(int32_t AIdent, TypeClientIP& AClient) const;
    TClassLimitationDemandeDePresence* LimitationDemandeDePresence() const { return FLimitationDemandeDePresence; }
    // The rate of each source address (NbMaxDatagrammesUdpParSource of the connection limits).
    TLimitationParSource LimitationParSource;
    // The clock of the sources' rates, monotonic, in milliseconds.
    int64_t (*HorlogeMs)() = nullptr;
    // Whether a source address (network order) proved it receives what is sent to it; unset:
    // none did.
    TSurSourceEprouvee SourceEprouvee;
    // The datagrams of all sources the presence limiter takes per second at least, whatever
    // its own maximum (NbMinDatagrammesUdpServeur of the connection limits; 0: its own alone).
    uint32_t NombreMinimumParSeconde = 0;

    TNotifyEvent SurChangementClientsPresents;
    TSurDetectionServeurPresent SurDetectionServeurPresent;

protected:
    void TraiterDatagramme(const std::vector<uint8_t>& ADatagramme, const sockaddr_in& ASource) override;
    bool VerifierEmetteur(TypePaquetRecu& APaquet, const TypeContexteReception& AContexte) override;

private:
    // The entry's number, found (its timer restarted) or created; 0 when refused.
    uint32_t ClientPresent(const sockaddr_in& ASource);
    void RetirerClient(uint32_t ANumero);
    void ViderTable();
    void ChangementClientsPresents();

    // Whether the source may be sent more than it sent.
    bool Eprouvee(uint32_t AAdresse);
    // Whether ATaille more bytes may go to the present client (counted when so).
    bool PeutEmettre(const TypeClientIP& AClient, uint32_t ATaille);
    // Asks a new peer for its host description, if that is still to do.
    void DemanderHostNouveau(int32_t AIdent);

    std::unique_ptr<TXiClientPresent> FTableClientPresent;
    // What each present client sent and was sent, by its identifier: what an unproven source
    // may be sent. Each datagram counts with the headers the network carries it in
    // (EnteteDatagramme), so that two small answers to one request never outweigh it on the wire.
    static constexpr uint32_t EnteteDatagramme = 46; // Ethernet (14 and its check, 4), IPv4 (20), UDP (8)
    struct TEchangesSource {
        uint64_t Recus = 0, Emis = 0;
        bool HoteADemander = false; // a new peer whose host description is still to ask
    };
    std::unordered_map<int32_t, TEchangesSource> FEchanges;
    bool FDemandeHostEnCours = false; // the frame being sent is this side's host request
    TClassLimitationDemandeDePresence* FLimitationDemandeDePresence;
    std::unique_ptr<TClassLimitationDemandeDePresence> FLimitationPropre;
    // Timers of entries gone, freed outside their own event.
    std::vector<std::unique_ptr<TMinuterie>> FMinuteriesLiberees;
};
