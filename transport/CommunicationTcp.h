#pragma once
// What every TCP endpoint adds to the protocol engine: the socket events (bytes to read, room
// to write, errors), the per-connection receive and send queues, sending a frame whole with
// the rest queued, the two order messages and the long-processing flag. The
// TCP server (CommunicationTcpServeur.h) supplies the connections.
//
// The order messages (their layout in CommunicationIp.h): a refused order that awaits a reply,
// or that cannot be read, is answered with the exception order, so that its sender never
// waits for ever. An n beyond the bytes that follow, or a class name whose length is wrong,
// is a malformed exchange.
//
// What waits for a connection (its send queue and what its socket holds) is bounded by
// TailleMaxEmissionEnAttente: past it the connection is dropped and the event journalled.
// The bound is the value "TailleMaxEmissionEnAttente" (bytes) of the settings store's key
// "Software\Veltrane\Reseau", 32 MiB when absent.
//
// A connection's input is read only while LecturePermise says so (the server stops reading a
// connection whose output waits past a smaller bound, or whose frame does not fit its
// reception budget): the bytes then wait with the system, and the peer is slowed by TCP
// itself. After each read ApresLecture and after each send or write event ApresEmission let
// the server keep its per-connection state; both cost what the event moved.

#include "transport/BufferDynamique.h"
#include "transport/CommunicationIp.h"
#include "transport/SocketTcp.h"

#include <memory>

class Exception;
class TMinuterie;
class TOrdreReseau;

inline constexpr uint32_t CM_REPONDRE_LOGIN = 0x40003;
inline constexpr uint32_t CM_REPONDRE_IDENTIFICATION = 0x40102;
inline constexpr uint32_t CM_REPONDRE_AUTHENTIFICATION = 0x40104;
inline constexpr uint32_t CM_DEBUT_REQUETE = 0x70010;
inline constexpr uint32_t CM_FIN_REQUETE = 0x70011;
inline constexpr uint32_t CM_RECONNEXION = 0xA0002;
inline constexpr uint32_t CM_REPONDRE_TRAITEMENT_LONG = 0xC0002;
inline constexpr uint32_t CM_DIFFUSER_TRAITEMENT_LONG = 0xC0003;
inline constexpr uint32_t CM_ENVOYER_IDENT_CONNEXION = 0x110002;

inline constexpr int32_t TailleMaxEmissionEnAttenteParDefaut = 32 * 1024 * 1024;
inline constexpr const char16_t* CleRegistreReseau = u"Software\\Veltrane\\Reseau";
inline constexpr const char16_t* RS_ReponseForcee = u" Réponse forcée sur requete non autorisée";

enum TypeModeConnexion : uint8_t { MC_ClientServeur, MC_ServeurClient };
TLX_ENUM(TypeModeConnexion, MC_ClientServeur, MC_ServeurClient)

#pragma pack(push, 1)
// Payload of the long-processing messages 0xC0001 and 0xC0003, 403 bytes.
struct TypeEtatTraitementLong {
    bool Active = false;
    TypeChaineCourte200 InfosDemandeur;
};
#pragma pack(pop)
static_assert(sizeof(TypeEtatTraitementLong) == 403);

using TSurConnexionTcp = TMethode<void(TObject* Sender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur)>;
using TSurCommunicationPrete = TMethode<void(int32_t AIdentLocal, int32_t AIdentDirect)>;
using TOnDeconnexionApplicatif =
    TMethode<void(TObject* Sender, int32_t AIdentConnexion, TypeModeDeconnexionApplicatif ACause, TDateTime AParametre)>;
using TOnTraitementLongChange = TMethode<void(TObject* Sender, const TypeEtatTraitementLong& AEtat)>;
using TOnChangementTraitementLongEnCours =
    TMethode<void(TObject* Sender, bool AEnCours, TypeGenreProcess AGenre, int32_t AIdentConnexion)>;
// An error of a socket: the handler may clear the code (the error is then handled).
using TSurErreurSocket =
    TMethode<void(TObject* Sender, TSocketTcp* ASocket, int32_t& ACodeErreur, TypeErreurSocket AGenre)>;

class TCommunicationTcp : public TCommunicationIp {
    TLX_CLASS(TCommunicationTcp, TCommunicationIp)
public:
    explicit TCommunicationTcp(TClassBlackListageClientServeur* aBlackList);
    ~TCommunicationTcp() override;

    // Virtual operations added to the engine's, in order.
    virtual bool SetTraitementLongEnCoursClient(bool AValeur, int32_t AIdentConnexion) = 0;
    virtual bool SetTraitementLongEnCoursServeur(bool AValeur) = 0;
    virtual void SignalerChangementTraitementLong(bool AValeur, TypeGenreProcess AGenre, const TypeInfosEchange& AInfos);
    virtual void DiffuserTraitementLong(const TypeInfosEchange& AInfos, bool AValeur, TypeGenreProcess AGenre);
    // The connection of a socket in one direction (SensEmission, SensReception): its
    // identifier, queue, machine name and address. False when the socket has none.
    virtual bool InfosConnexionDeSocket(TSocketTcp* ASocket, int32_t ASens, int32_t& AIdent, TBufferDynamique*& AQueue,
                                        String& AMachine, sockaddr_in& AAdresse);
    virtual bool OrdreReseauAutorise(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisationsSpeciales,
                                     int32_t AIdentifiantInterlocuteur);
    // The blacklist's check before a read; a refused connection is disconnected there.
    virtual bool AutoriserLecture(const sockaddr_in& AAdresse, const String& AMachine, int32_t AIdentConnexion) = 0;
    virtual void ConnexionSocket(TSocketTcp* ASocket);
    virtual void DeconnexionSocket(TSocketTcp* ASocket);
    virtual void SurEnvoiSocketFermee();
    virtual void TraiterErreurSocket(TSocketTcp* ASocket, const Exception& AException);
    virtual void DeconnecterSocket(TSocketTcp* ASocket, TypeModeDeconnexionApplicatif ACause);
    virtual void TimerKeepAlive(TMinuterie* ASender);
    virtual void CreerSocket();
    virtual void LibererSocket();
    virtual TypeGenreProcess GetGenreProcess(int32_t AIdentConnexion) = 0;
    virtual TypeInfosEchange DuClientOuATousLesClientsLogues(int32_t AIdentConnexion) = 0;
    virtual TypeInfosEchange DuClientOuATousLesClientsLoguesAvecBasePublieeDemandee(int32_t AIdentConnexion) = 0;
    virtual TypeInfosEchange DuClientOuATousLesClientsConnectes(int32_t AIdentConnexion) = 0;
    virtual TypeInfosEchange DuClientOuAuClient(int32_t AIdentConnexion) = 0;
    virtual bool GetInfosFlux(TSocketTcp* ASocket, TypeInfosFluxDonnees& AInfos);
    virtual void SetInfosFlux(TSocketTcp* ASocket, const TypeInfosFluxDonnees& AInfos);
    virtual void VerrouillerMaJBase() {}
    virtual void DeverrouillerMaJBase() {}
    // Whether the connection's input may be read now; true by default.
    virtual bool LecturePermise(int32_t) { return true; }
    // After a read: the queue holds what is left of the input (an incomplete frame, or the
    // frames left for the next read event); ATrameLue when at least one frame was taken off it.
    virtual void ApresLecture(TSocketTcp*, int32_t, TBufferDynamique*, bool) {}
    // After a send (AProgres false) or a write event (true): the output waiting for the connection.
    virtual void ApresEmission(TSocketTcp*, int32_t, int64_t, bool) {}

    // Frames dispatched per read event of a connection, and the loop's time they may take
    // together (a connection's share of a turn: the frame that passes it is the last); the rest
    // waits for the loop's next step (the socket's DemanderLecture), so that every other socket
    // with frames waiting is served meanwhile, each in turn: a client that sends calls by the
    // thousand, or calls that cost much, has its calls served one share after another, never
    // ahead of the others' nor refused.
    static constexpr uint32_t TramesParLecture = 64;
    static constexpr int64_t PartLectureNs = 2000000;

    // Socket events.
    void LectureSocket(TSocketTcp* ASocket);
    void EcritureSocket(TSocketTcp* ASocket);
    void ErreurSocket(TSocketTcp* ASocket, TypeErreurSocket AGenre, int32_t& ACodeErreur);
    // Sends a frame on one socket: offered whole while the queue is empty (the socket takes
    // what it can), the rest behind what is queued. TCP is a stream: how a frame is cut on its
    // way is nothing the peer sees.
    void EnvoyerTrameSurSocket(TSocketTcp* ASocket, const uint8_t* ATrame, uint32_t ATaille);
    // The same for bytes held in a chunk made apart (TBufferDynamique::NouveauBlocApart), of
    // which the first ADejaPris went to the system already: what the socket does not take is
    // queued in that chunk itself, without a copy.
    void EnvoyerBlocSurSocket(TSocketTcp* ASocket, TBlocApart ABloc, uint32_t ATaille, uint32_t ADejaPris);

    void EnvoyerOrdreNul(int32_t AIdentConnexion);
    // For GP_Serveur the server's flag, for GP_Client a client's; true when it changed.
    bool SetTraitementLongEnCours(bool aValeur, TypeGenreProcess aGenre, int32_t aIdentConnexion);
    // Relay helpers: to one connection (the communication's own link when 0).
    void DemanderIdentConnexion(int32_t AIdentConnexion, int32_t AIdentDistant, const sockaddr_in& AAdresseClient);
    void DemanderLogin(int32_t AIdentConnexion, const uint8_t (&AParametre)[8]);

    // The order messages' handlers.
    bool TraiterEnvoiOrdreReseau(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                 const void* AParametre, uint32_t ATaille);
    bool TraiterReponseOrdreReseau(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                   const void* AParametre, uint32_t ATaille);
    bool TraiterDeconnexion(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                            const void* AParametre, uint32_t ATaille) override;

    bool ActiverCommunication() override;
    bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;

    bool TraitementLongEnCours() const { return FTraitementLongEnCours; }
    bool KeepAlive() const { return FKeepAlive; }
    void SetKeepAlive(bool AValeur);

    TSurConnexionTcp SurConnexion;
    TSurConnexionTcp SurDeconnexion;
    TSurCommunicationPrete SurCommunicationPrete;
    String FIpServeur;
    TOnDeconnexionApplicatif OnDeconnexionApplicatif;
    int32_t FCodeErreur = 0;
    TypeErreurSocket FErreurEvenement = ES_Generale;
    TOnTraitementLongChange OnTraitementLongChange;
    TOnChangementTraitementLongEnCours OnChangementTraitementLongEnCours;
    TSurErreurSocket SurErreurSocket;
    TypeModeConnexion FModeConnexion = MC_ClientServeur;
    // The bound of what may wait for one connection, in bytes.
    int64_t TailleMaxEmissionEnAttente;
    // The relay link's connection (the holder chosen for the helpers' identifier 0).
    int32_t IdentConnexionLien = 0;

protected:
    // Journals that a connection went past the bound of its pending output.
    void JournaliserDepassementEmission(int32_t AIdent, const sockaddr_in& AAdresse, int64_t AEnAttente);

    std::unique_ptr<TServeurSocketTcp> FSocket;
    bool FSocketValide = false;
    bool FTraitementLongEnCours = false;

private:
    // Reads the order of a refused message; false when it cannot be read.
    bool LireOrdreRefuse(const uint8_t* AOctets, uint32_t ATaille, bool& AAvecReponse);
    // What both senders do: ATrame's bytes from ADejaPris on; queued from ABloc when given.
    void Emettre(TSocketTcp* ASocket, const uint8_t* ATrame, uint32_t ATaille, uint32_t ADejaPris, TBlocApart* ABloc);

    std::unique_ptr<TMinuterie> FTimerKeepAlive;
    bool FKeepAlive = false;
};
