#pragma once
// The protocol engine shared by the TCP and UDP communications: it owns the message table,
// turns a message (identifier, exchange addressing, payload) into a compressed and possibly
// enciphered frame, takes complete frames off a connection's receive queue, checks them and
// dispatches them to their handlers, and reports every malformed exchange to the blacklist.
// It touches no socket: sending a built frame to its recipients and supplying the
// per-connection state are virtual operations of the TCP and UDP classes.
//
// Frame, little-endian (docs/PROTOCOL.md):
//
//     0  version 1 | 1  format (0, 1: zlib stream of a packet; 2: enciphered block of a
//     whole format-1 frame) | 2  body size S, int32, 0..TailleMaxTrame | 6  body
//
// Packet (the inflated body):
//
//     0  sender's version (1) | 1  0 | 2  message identifier | 6  TypeInfosEchange (5 bytes)
//     | 11  payload length L | 15  payload
//
// Order message 0x70003 "CM_ENVOYER_OrdreReseau" (at least 277 bytes) and its reply 0x70004
// "CM_REPONDRE_OrdreReseau" (at least 262 bytes), little-endian:
//
//     0x70003: 0 version 1 | 1 0 | 2 TypeInfosEchange of the order | 7 class name,
//              TypeChaineCourte128 (258) | 265 special authorisations int32 | 269 the
//              sending interlocutor int32 | 273 n | 277 the order in request form (n bytes)
//     0x70004: 0 class name (258) | 258 n | 262 the order in reply form (n bytes)
//
// Receiving is bounded: before a connection enciphers (its reception format is 1), a frame
// and its inflated packet may not exceed TailleMaxTrameNonAuthentifiee; afterwards
// TailleMaxTrame, and TailleMaxPaquet for the packet. A payload length beyond the bytes
// present, like a wrong size, is a decoding error. A frame is taken off the queue only once
// its announced size is there: until then each arrival costs a look at its 6-byte header.
// A packet is inflated as its bytes come, never beyond the length its header announces (what
// follows is counted and dropped) nor beyond the bound; with a reception budget, the inflated
// packet is held against it until its handler returns, and a packet that does not fit what
// is left of it is refused for load (SignalerRefusCharge), not counted against its sender (an
// order is answered with the refusal). Once a connection receives enciphered frames, a plain frame carrying a
// log-in (0x0004xxxx) or order (0x0007xxxx) message is refused on it. Every refusal is
// reported (SignalerMauvaisFormat: a failed "EchangeDonnées" event of the blacklist).
//
// Main thread only: the work buffers are shared by every send of one object.

#include "foundation/rtl/DateTime.h"
#include "foundation/text/ChaineCourte.h"
#include "transport/OrdresReseau.h"

#include <array>
#include <memory>
#include <vector>

class Exception;
class TBudgetReception;
class TJournalResume;
class TBufferDynamique;
class TClassBlackListageClientServeur;
class TChiffreurClientServeur;
class TVerificationEmpreinte;

// The largest frame a connection may send before it enciphers.
inline constexpr uint32_t TailleMaxTrameNonAuthentifiee = 64 * 1024;
inline constexpr uint32_t TailleEnteteTrame = 6;
inline constexpr uint32_t TailleEntetePaquet = 15;

inline constexpr uint32_t TailleEnteteOrdreReseau = 277;
inline constexpr uint32_t TailleEnteteReponseOrdre = 262;

inline constexpr uint32_t CM_NUL = 0;
inline constexpr uint32_t TailleSignalDeconnexion = 16;

// One direction of a connection: the format of its frames (1 plain, 2 enciphered) and the
// key text of the enciphered ones.
struct TypeInfoFluxDonnees {
    uint8_t Format = 1;
    TypeChaineCourte60 Cle;
};
// [0] emission, [1] reception.
struct TypeInfosFluxDonnees {
    TypeInfoFluxDonnees Sens[2];
    TypeInfoFluxDonnees& operator[](int32_t ASens) { return Sens[ASens]; }
    const TypeInfoFluxDonnees& operator[](int32_t ASens) const { return Sens[ASens]; }
};
inline constexpr int32_t SensEmission = 0;
inline constexpr int32_t SensReception = 1;

// The payload of CM_DECONNEXION, 16 bytes: the cause, 7 bytes that are not significant (0),
// the parameter (a ban's delay, else 0).
#pragma pack(push, 1)
struct TypeSignalDeconnexion {
    TypeModeDeconnexionApplicatif Cause = MDA_Aucun;
    uint8_t Reserve[7] = {};
    double Parametre = 0;
};
#pragma pack(pop)
static_assert(sizeof(TypeSignalDeconnexion) == TailleSignalDeconnexion);

// A length-prefixed single-byte name of at most 10 characters.
using TypeNomApplication = TypeChaineCourteAnsi<10>;

// What a packet came with: the peer's address and machine name, and the connection of the
// socket it arrived on (0 when there is none, as for UDP).
struct TypeContexteReception {
    sockaddr_in Adresse{};
    String Machine;
    int32_t IdentConnexion = 0;
};

// An order message (0x70003) or its reply (0x70004) as read; the bytes stay in the payload.
struct TypeMessageOrdre {
    String NomOrdre;
    int32_t AutorisationsSpeciales = 0;
    int32_t IdentifiantInterlocuteur = 0;
    const uint8_t* Octets = nullptr;
    uint32_t Taille = 0;
};

// An inflated packet: its header, and the parameters that follow it.
struct TPaquetInflate {
    uint8_t Entete[TailleEntetePaquet] = {};
    uint32_t TailleEntete = 0; // below TailleEntetePaquet: the stream ended inside the header
    TBytes Parametre;
};

// A packet taken off a queue.
struct TypePaquetRecu {
    uint32_t OrdreID = CM_NUL;
    TypeInfosEchange InfosEchange{};
    TBytes Parametre;
};

using TNotifyEvent = TMethode<void(TObject* Sender)>;
using TRequeteEvent = TMethode<bool(TObject* Sender)>;
using TSurMauvaisFormatEchangeDonnees =
    TMethode<void(const sockaddr_in& AAdresse, const String& AMachine, const String& ARaison)>;
using TSurDemandeCreationInfosDistant = TMethode<bool(const sockaddr_in& AAdresse)>;
using TSurSuppressionInfosDistant = TMethode<void(int32_t AIdentConnexion, int32_t AIdentConnexionServeur)>;
using TOnRemplirInfosHostClient = TMethode<void(TypeEnvoiHostClient& AHote)>;
using TOnRemplirInfosHostServeur = TMethode<void(TypeEnvoiHostServeur& AHote)>;
using TOnReceptionHostClient = TMethode<void(const TypeInfosEchange& AInfos, const TypeEnvoiHostClient& AHote)>;
using TOnReceptionHostServeur = TMethode<void(const TypeInfosEchange& AInfos, const TypeEnvoiHostServeur& AHote)>;
// A received order message that was admitted: the sender, the order's class name, its two
// words and its bytes in request form (the handler may take them).
using TOnExecutionOrdreReseau =
    TMethode<void(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, const String& ANomOrdre,
                  int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur, TBytes& AOrdre)>;
// A received order reply: the order's class name and its bytes in reply form.
using TOnReceptionReponseOrdre = TMethode<void(const TypeInfosEchange& AInfos, const String& ANomOrdre,
                                               const uint8_t* AOctets, uint32_t ATaille)>;

class TCommunicationIp : public TObject {
    TLX_CLASS(TCommunicationIp, TObject)
public:
    // The blacklist is not owned and may be null.
    explicit TCommunicationIp(TClassBlackListageClientServeur* aBlackList);
    ~TCommunicationIp() override;

    // Virtual operations, in the protocol engine's order.
    virtual String GetPortServeur() = 0;
    // A failed "EchangeDonnées" event (the reason as comment), then SurMauvaisFormatEchangeDonnees.
    virtual void SignalerMauvaisFormat(const sockaddr_in& AAdresse, const String& AMachine, const String& ARaison);
    virtual void AvantTraiterOrdreReseau(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId);
    // Sends a built format-1 frame to the recipients that the addressing designates.
    virtual void EnvoyerTrame(const TypeInfosEchange& AInfos, const uint8_t* ATrame, uint32_t ATaille);
    virtual bool TraiterEnvoiHost(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                  const void* AParametre, uint32_t ATaille);
    virtual bool TraiterDeconnexion(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                    const void* AParametre, uint32_t ATaille);
    virtual bool TraiterDemandeHost(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                    const void* AParametre, uint32_t ATaille);
    virtual bool ActiverCommunication();
    // With a cause other than MDA_Aucun, every connected peer gets the disconnection signal.
    virtual bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode);
    virtual TypeInfosEchange AToutLeMondeConnecte();

    // Does nothing (false) when active already; unless forced, asks SurRequeteActivation.
    bool Activer(bool aForcer = false);
    // Does nothing (false) when inactive already; true when now inactive.
    bool Desactiver(TypeModeDeconnexionApplicatif aMode = MDA_Aucun, bool aForcer = false);

    // Message table.
    void DefinirOrdreReseau(uint32_t aOrdreID, const String& aNom, uint32_t aTailleMin, uint32_t aTailleMax,
                            TypeTraitementOrdre aTraitement) {
        FTableOrdreReseau->DefinirOrdreReseau(aOrdreID, aNom, aTailleMin, aTailleMax, aTraitement);
    }
    String StrOrdreReseau(uint32_t aOrdreId) { return FTableOrdreReseau->StrOrdreReseau(aOrdreId); }
    TXiOrdreReseau& TableOrdreReseau() { return *FTableOrdreReseau; }

    // Sending. The payload of the list form is the concatenation of the arrays from the last
    // to the first; the arrays are emptied. A version of 0 sends 1.
    void EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID, uint8_t aVersion = 0);
    void EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID, std::vector<TBytes>& aBuffer,
                      uint8_t aVersion = 0);
    void EnvoyerOrdreRecord(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID, const void* ABuffer,
                            uint32_t ATaille, uint8_t AVersion = 0);
    // The order messages. The order bytes are consumed.
    void EnvoyerOrdreReseau(const TypeInfosEchange& aInfosEchange, const TypeChaineCourte128& ANomOrdre,
                            int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur, TBytes& AOrdre);
    void RepondreOrdreReseau(const TypeInfosEchange& aInfosEchange, const TypeChaineCourte128& ANomOrdre,
                             const void* aBuffer, uint32_t aTailleBuffer);
    // Answers an order with the exception order carrying AException (its class when it is
    // serialisable, else its message).
    void RepondreException(const TypeInfosEchange& aInfosEchange, const Exception& AException);
    // Reads an order message (payload of at least TailleEnteteOrdreReseau bytes) or a reply
    // (at least TailleEnteteReponseOrdre); false, reported as malformed, when the class name's
    // length or n is wrong. An order of another version than 1 is not read (false, not reported).
    bool LireMessageOrdre(const void* AParametre, uint32_t ATaille, TypeMessageOrdre& AMessage);
    bool LireMessageReponse(const void* AParametre, uint32_t ATaille, TypeMessageOrdre& AMessage);
    // The 16-byte disconnection signal, then a pause of 100 ms so that it leaves before the
    // socket closes.
    void SignalerArretImminent(const TypeInfosEchange& aInfosEchange, TypeModeDeconnexionApplicatif aMode,
                               TDateTime aParam);
    void DemanderHost(const TypeInfosEchange& AInfosEchange);
    // The given record, or a zeroed one filled by OnRemplirInfosHostClient.
    void EnvoyerHostClient(const TypeInfosEchange& AInfosEchange, const TypeEnvoiHostClient* AHote = nullptr);
    // The same with OnRemplirInfosHostServeur; Host becomes the local host name.
    void EnvoyerHostServeur(const TypeInfosEchange& AInfosEchange, const TypeEnvoiHostServeur* AHote = nullptr);

    // A frame enciphered for one recipient: 1, 2, the block's size, the block of the whole
    // format-1 frame under the emission key.
    static void ChiffrerTrame(const uint8_t* ATrame, uint32_t ATaille, const TypeInfoFluxDonnees& AEmission,
                              TBytes& AChiffree);
    // The same with the recipient's cipher, appended to ASortie.
    static void AjouterTrameChiffree(const uint8_t* ATrame, uint32_t ATaille, TChiffreurClientServeur& AChiffreur,
                                     TBytes& ASortie);
    // The same with the digest of the frame's clear bytes already made (a frame for many).
    static void AjouterTrameChiffree(const uint8_t* ATrame, uint32_t ATaille, const std::array<uint8_t, 16>& AEmpreinte,
                                     TChiffreurClientServeur& AChiffreur, TBytes& ASortie);
    // Several frames for one recipient, each with the digest of its clear bytes made, appended
    // to ASortie: enciphered together (TChiffreurClientServeur::ChiffrerAvecEmpreintes).
    struct TTrameAChiffrer {
        const uint8_t* Trame;
        uint32_t Taille;
        const std::array<uint8_t, 16>* Empreinte;
    };
    static void AjouterTramesChiffrees(const TTrameAChiffrer* ATrames, size_t ANombre,
                                       TChiffreurClientServeur& AChiffreur, TBytes& ASortie);
    // The same written at ACible, which has room for them all (TailleTramesChiffrees).
    static void EcrireTramesChiffrees(const TTrameAChiffrer* ATrames, size_t ANombre,
                                      TChiffreurClientServeur& AChiffreur, uint8_t* ACible);
    static size_t TailleTramesChiffrees(const TTrameAChiffrer* ATrames, size_t ANombre);
    // The same written at ACible, which has room for TailleEnteteTrame and the enciphered block.
    static void EcrireTrameChiffree(const uint8_t* ATrame, uint32_t ATaille, TChiffreurClientServeur& AChiffreur,
                                    uint8_t* ACible);

    // Receiving. Takes one frame off the queue: true when a packet came out (identifier 0
    // and no payload for an enciphered frame that cannot be read here), false when the queue
    // holds no complete frame or the frame was refused (the queue is then emptied).
    bool ExtraireTrame(TBufferDynamique* AQueue, const TypeContexteReception& AContexte,
                       const TypeInfoFluxDonnees& AReception, TypePaquetRecu& APaquet);
    // While active: takes a frame and dispatches it, until no frame comes or a handler
    // answers false, or AMaxTrames frames were dispatched (0: no such bound), or, with
    // AFinPart, once a frame's handler returns at or past that time of HorlogePartNs. True when
    // it stopped at either bound: more frames may wait in the queue.
    bool TraiterReception(TBufferDynamique* AQueue, const TypeContexteReception& AContexte, uint32_t AMaxTrames = 0,
                          int64_t AFinPart = 0);
    // The clock of that time, monotonic, in nanoseconds (injected by tests).
    int64_t (*HorlogePartNs)() = nullptr;
    int64_t MaintenantPartNs() const;
    // Looks the identifier up and calls its handler; true lets the reader go on.
    bool TraiterOrdreReseau(TypePaquetRecu& APaquet, const TypeContexteReception& AContexte);

    // An empty name is compatible; otherwise it must be this object's name, the product's
    // application name or one of the compatible names (exact comparisons).
    bool NomApplicationCompatible(const String& ANom);
    void SetNomsApplicationsCompatibles(std::vector<String> ANoms) { FNomsApplicationsCompatibles = std::move(ANoms); }

    bool Actif() const { return FActif; }
    String FAdresseLocal;
    String FAdresseDistant;
    String FPortLocal = u"0";
    String FPortDistant = u"0";
    TypeGenreProcess FGenreApplication = GP_Client;
    TypeProduitVeltrane FGenreProduit = PVQ_NONASSIGNE;
    TypeNomApplication FNomApplication;
    TSurMauvaisFormatEchangeDonnees SurMauvaisFormatEchangeDonnees;
    TRequeteEvent SurRequeteActivation;
    TRequeteEvent SurRequeteDesactivation;
    TNotifyEvent SurActivation;
    TNotifyEvent SurDesactivation;
    TSurDemandeCreationInfosDistant SurDemandeCreationInfosDistant;
    TSurSuppressionInfosDistant SurSuppressionInfosDistant;
    TOnRemplirInfosHostClient OnRemplirInfosHostClient;
    TOnRemplirInfosHostServeur OnRemplirInfosHostServeur;
    TOnReceptionHostClient OnReceptionHostClient;
    TOnReceptionHostServeur OnReceptionHostServeur;
    TOnExecutionOrdreReseau ExecuterOrdreReseau;
    TOnReceptionReponseOrdre OnReceptionReponseOrdre;
    TypeDefinitionProtocole Protocole() const { return FProtocole; }
    String NomProtocole() const { return ::NomProtocole(FProtocole); }
    TClassBlackListageClientServeur* BlackListageClientServeur() const { return FBlackListageClientServeur; }
    // Where drops, stalls and refusals of this communication are journalled, summed up per
    // interval.
    TJournalResume& JournalSecurite() { return *FJournalSecurite; }
    // The largest packet a connection may inflate (at most TailleMaxTrame).
    uint32_t TailleMaxPaquet = TailleMaxTrame;
    // The memory that the server's receptions share; null: none (not owned).
    TBudgetReception* BudgetReception = nullptr;

    // The payload whose handler runs, which the handler, or a reply's reader, may take (null
    // outside a handler).
    TBytes* ParametreCourant() const { return FParametreCourant; }

protected:
    // Whether a decoded packet may be dispatched as it stands: the place where a connection
    // checks the sender that a packet names (and may set it). The engine accepts every packet.
    virtual bool VerifierEmetteur(TypePaquetRecu& APaquet, const TypeContexteReception& AContexte);
    // The reception direction of the connection a packet came on, read again before each frame
    // (a handler may switch the connection to enciphered frames); false when the connection is
    // gone. The engine has no connection: plain frames.
    virtual bool LireFluxReception(const TypeContexteReception& AContexte, TypeInfoFluxDonnees& AReception);
    // The cipher that reads the enciphered frames of a connection under its reception key. The
    // engine keeps the last one it made; the TCP server keeps one per connection.
    virtual TChiffreurClientServeur& ChiffreurReception(const TypeContexteReception& AContexte,
                                                        const TypeInfoFluxDonnees& AReception);
    // Waits for a signal to leave before a socket closes (100 ms; tests shorten it).
    virtual void PatienterAvantFermeture();
    // The addressing written in a packet and an order message for the recipients AInfos
    // designates: AInfos by default.
    virtual TypeInfosEchange InfosEchangeEmises(const TypeInfosEchange& AInfos);
    // A frame refused because the reception budget is spent: dropped alone (the frames behind it
    // are read), journalled as a refusal for load; the sender is not blamed. An order's sender
    // gets the refusal as the order's reply (an EExceptionSerialisable), so that it may retry.
    virtual void SignalerRefusCharge(const sockaddr_in& AAdresse, const String& ARaison);
    // What the connection holds of the reception budget for the frame being read: its packet
    // may use it on top of what is left (the engine holds none).
    virtual uint64_t ReceptionReservee(const TypeContexteReception&) { return 0; }
    // What the connection's packet may inflate to whatever the budget has left: the exemption
    // its frame was let in with (the engine grants none beyond the small packets' 64 KiB).
    virtual uint64_t ExemptionReception(const TypeContexteReception&) { return 0; }
    // Whether the frame at the head of the queue may be taken now; true by default. A
    // connection held back keeps its frames queued until it is read again.
    virtual bool PeutExtraire(TBufferDynamique*, const TypeContexteReception&) { return true; }
    // The frame at the head left the queue (taken, or dropped with what followed it).
    virtual void TrameRetiree(const TypeContexteReception&) {}
    // The context of the packet whose handler runs (null outside a handler).
    const TypeContexteReception* ContexteCourant() const { return FContexteCourant; }
    // The frame EnvoyerTrame was given, taken over whole (ATrame and ATaille as given) instead
    // of copied; empty when ATrame is not the frame being built. The next frame is built anew.
    TBytes PrendreTrame(const uint8_t* ATrame, uint32_t ATaille);
    // SignalerMauvaisFormat for the packet whose handler runs.
    void SignalerMauvaisFormatCourant(const String& ARaison);
    // The trace's "%x" of this object.
    uint64_t IdTrace() const { return uint64_t(reinterpret_cast<uintptr_t>(this)); }

    TypeDefinitionProtocole FProtocole = UDP;
    bool FActif = false;

private:
    // The packet's body: ARecord, then the pieces from the last to the first, then ASuite.
    void EnvoyerPaquet(const TypeInfosEchange& AInfos, uint32_t AOrdreID, const TBytes* APieces, size_t ANombre,
                       const uint8_t* ARecord, uint32_t ATaille, uint8_t AVersion, const uint8_t* ASuite = nullptr,
                       uint32_t ATailleSuite = 0);
    // The packet's parts joined, then compressed into FTrame after its header.
    void JoindreEtCompresser(const uint8_t* AEntete, const TBytes* APieces, size_t ANombre, const uint8_t* ARecord,
                             uint32_t ATaille, const uint8_t* ASuite, uint32_t ATailleSuite, uint64_t ALongueur);
    // The packet of an inflated body, whose parameters become the payload; raises on a length
    // beyond the bytes.
    static void LirePaquet(TPaquetInflate&& APaquet, TypePaquetRecu& ARecu);
    // The reply to an order refused for load (another message gets none).
    void RepondreRefusCharge(uint32_t AOrdreID, const TypeInfosEchange& AInfos, const TypeContexteReception& AContexte,
                             const String& ARaison);
    // Inflates a frame's body into a packet, within the bounds and what the budget leaves.
    void Decompresser(const uint8_t* AOctets, size_t ATaille, uint32_t ALimite, const TypeContexteReception& AContexte,
                      TPaquetInflate& APaquet);

    std::unique_ptr<TXiOrdreReseau> FTableOrdreReseau;
    const TypeContexteReception* FContexteCourant = nullptr;
    TBytes* FParametreCourant = nullptr;
    std::vector<String> FNomsApplicationsCompatibles;
    TClassBlackListageClientServeur* FBlackListageClientServeur;
    std::unique_ptr<TJournalResume> FJournalSecurite;
    TBytes FTrame;   // the frame being built
    TBytes FClair;   // the frame being read
    // The check of the frame just read when it runs beside, for the order's handler.
    std::shared_ptr<TVerificationEmpreinte> FVerificationTrame;
    // Frames' buffers given back by the checks that ran beside, for the next frames.
    struct TTamponsRendus;
    std::shared_ptr<TTamponsRendus> FTamponsRendus;
    bool FGrandeTrame = false; // a frame read since the last reception was large
    // The block the packet is joined in before it is compressed, kept from frame to frame.
    struct TCompresseur;
    std::unique_ptr<TCompresseur> FCompresseur;
    TypeChaineCourte60 FCleReception; // the key of FChiffreurReception
    std::unique_ptr<TChiffreurClientServeur> FChiffreurReception;
};

// The orders, by class name, whose large frame in stored blocks (a stream piece) is handled
// before its digest is checked: the check runs beside on another thread, and the order's
// handler takes it (PrendreVerificationTrame) to wait for it before the piece counts. Any other
// frame is checked before it is handled.
void DeclarerVerificationDifferee(const String& ANomOrdre);
// The check of the frame whose order is being handled on this thread, when it runs beside;
// null otherwise, or once taken. A check that its order did not take is waited for once the
// order is handled.
std::shared_ptr<TVerificationEmpreinte> PrendreVerificationTrame();

// A port given as a number or as a service name of the services database for AProtocole ("tcp",
// "udp"); false when neither.
bool ConvertirPortIp(const String& ATexte, const char* AProtocole, uint16_t& APort);

// One complete zlib stream at the frames' level (stored when the bytes do not compress).
void CompresserZlib(const uint8_t* AOctets, size_t ATaille, TBytes& ASortie);
// Inflates one complete zlib stream; raises when it is damaged, truncated or would exceed
// ATailleMax bytes.
void DecompresserZlib(const uint8_t* AOctets, size_t ATaille, uint32_t ATailleMax, TBytes& ASortie);
// Inflates the zlib stream of a packet: kept up to the length its 15-byte header announces,
// the rest counted and dropped; raises when the stream is damaged or truncated, or when the
// announced packet or the whole stream exceeds ATailleMax bytes (EPaquetTropGrand).
void DecompresserPaquet(const uint8_t* AOctets, size_t ATaille, uint32_t ATailleMax, TBytes& ASortie);
// The same with the header apart: the parameters are inflated where the packet will keep them,
// never moved after.
void DecompresserPaquet(const uint8_t* AOctets, size_t ATaille, uint32_t ATailleMax, TPaquetInflate& ASortie);

// A packet larger than its bound.
class EPaquetTropGrand : public Exception {
    TLX_EXCEPTION(EPaquetTropGrand, Exception)
public:
    explicit EPaquetTropGrand(uint32_t ALimite);
};

// Work buffers larger than this are given back once their frame is done. A transfer piece's
// frame (1 MiB and its headers) stays under it: the pieces of a transfer follow one another, and
// the room of the last one serves the next instead of being faulted in again.
inline constexpr size_t TailleTamponGarde = 2 * 1024 * 1024;
// After a frame or packet larger than this, the allocator's free memory goes back to the system.
inline constexpr uint32_t TailleRenduSysteme = 4 * 1024 * 1024;
// Gives a work buffer's memory back when it grew past TailleTamponGarde.
void RendreTampon(TBytes& ATampon);
// The parameters of a received packet whose handler is done with them. The next large packet
// read from stored blocks on this thread (a transfer's piece) is copied into them, so that its
// MiB is neither taken from the allocator nor filled with zeros before the copy. Small ones
// (under 64 KiB) are kept apart, and the next packet read on this thread is inflated into them:
// the few small frames of a service call take no memory from the allocator.
void RendreParametreRecu(TBytes&& AParametre);
