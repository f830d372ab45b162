#pragma once
// The network endpoint of a client-server program: it owns one UDP communication (presence)
// and one TCP communication, sends network orders over either, synchronously or not, receives
// orders, executes them and answers, and turns the events of both communications and of the
// user base into its own events (EvenementsPointAcces.h): each is raised to its single handler
// (On...) first, then as the multicast event of the same type in the endpoint's manager.
// Network interlocutors (InterlocuteursReseau.h) reach it through ICommuniquantReseau.
//
// A synchronous send writes the order in request form, sends it (order message 0x70003: the
// class name, the interlocutor's identifier, the argument) and handles the main thread's
// events until the reply handler stores the reply (ReponseRecue), the connection it was sent
// on goes, the TCP communication is deactivated or the application ends. The reply is read
// into the order itself, or, when it is another order (the exception order), executed here:
// the peer's exception is raised in the sender. One synchronous send at a time: a second one
// started while the first waits (from an event handled meanwhile) gets an error result.
//
// A received order is read under the interlocutor its message names (the endpoint's registry
// of interlocutors, else the process's), executed, and answered when its sender waits; what
// fails on the way, reading included, is answered with the exception order.
//
// The subclass supplies the ports and the handlers of received orders and replies, and decides
// which orders a connection may send (OrdreAutorise). Main thread only.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/DateTime.h"
#include "host/InvocateurMultiple.h"
#include "transport/CommunicationTcp.h"
#include "transport/TypesProtocole.h"
#include "users/TypesUtilisateurs.h"

#include <deque>
#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

class TCommunicationTcpServeur;
class TLotEmission;
class TCommunicationUdpServeur;
class TContexteDesactivation;
class TMinuterie;
class TOrdreReseau;
class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiUtilisateur;
struct IGestionnaireInterlocuteurs;
struct IInterlocuteur;
struct IResultat;

// The genre of communication of a send: 0 UDP, 1 TCP; any other sends nothing.
inline constexpr uint8_t GenreCommunicationUdp = 0;
inline constexpr uint8_t GenreCommunicationTcp = 1;

enum TypeModeEnvoiOrdre : uint8_t { MEO_Synchrone, MEO_Asynchrone };
TLX_ENUM(TypeModeEnvoiOrdre, MEO_Synchrone, MEO_Asynchrone)

// An order sent and not yet answered; the order is not owned.
class TInfosOrdreEnAttente : public TObject {
    TLX_CLASS(TInfosOrdreEnAttente, TObject)
public:
    TInfosOrdreEnAttente(TypeModeEnvoiOrdre AMode, TOrdreReseau* AOrdre) : FMode(AMode), FOrdre(AOrdre) {}

    TypeModeEnvoiOrdre FMode;
    TOrdreReseau* FOrdre;
};

struct ICommuniquantReseau : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{9ED433DF-DEEB-47A2-A762-50FB163D5590}");
    // AArgument travels in the order message (the special authorisations word).
    virtual void EnvoyerOrdreReseauSynchrone(uint8_t AGenre, const TypeInfosEchange& AInfos,
                                             ComPtr<IResultat>& AResultat, int32_t AArgument,
                                             TOrdreReseau* AOrdre) = 0;
    virtual void EnvoyerOrdreReseauAsynchrone(uint8_t AGenre, const TypeInfosEchange& AInfos,
                                              ComPtr<IResultat>& AResultat, int32_t AArgument,
                                              TOrdreReseau* AOrdre) = 0;
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() = 0;
    virtual bool UdpActif() = 0;
    virtual bool TcpActif() = 0;
    // Whether an order sent now with that addressing would reach anyone (a sender that has
    // nothing else to do for it may then leave it unwritten); true when unknown.
    virtual bool ADesDestinataires(uint8_t, const TypeInfosEchange&) { return true; }
};

// Answered by an order that wants to know the endpoint it came through and its sender's address.
struct IOrdreInformeEmetteur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{456E8CAD-84E5-468C-91D0-CB7BE6FAA85B}");
    virtual void GetCommuniquantReseau(ComPtr<ICommuniquantReseau>& ACommuniquant) = 0;
    virtual void SetCommuniquantReseau(ICommuniquantReseau* ACommuniquant) = 0;
    virtual sockaddr_in GetAdresseEmetteur() = 0;
    virtual void SetAdresseEmetteur(const sockaddr_in& AAdresse) = 0;
};

// The window a subclass shows while a synchronous send waits long; closed when destroyed.
class TFenetreAttente {
public:
    virtual ~TFenetreAttente() = default;
    virtual void Afficher() = 0;
};

using TSurCommunicationPreteDirecte = TMethode<void(int32_t AIdentDirect)>;
using TSurChangementBaseUtilisateurs = TMethode<void(TypeGenreModifBU AGenre, uint32_t AIdent)>;

class TVqClientServeur : public TObjetInterfacable, public virtual ICommuniquantReseau {
    TLX_CLASS(TVqClientServeur, TObjetInterfacable)
    TLX_INTERFACES(ICommuniquantReseau)
public:
    // Not reference-counted: its owner frees it.
    TVqClientServeur();
    ~TVqClientServeur() override;

    // Virtual operations.
    virtual void SurDesactivationTcp(TObject* Sender);
    virtual bool AvecOrdresEnAttente() { return false; }
    virtual bool AvecFenetreAttente() { return false; }
    virtual void CreerFenetreAttente(std::unique_ptr<TFenetreAttente>& AFenetre) { AFenetre.reset(); }
    // The local ports, as text.
    virtual String LirePortUdp() = 0;
    virtual void EcrirePortUdp(const String& APort) = 0;
    virtual String LirePortTcp() = 0;
    virtual void EcrirePortTcp(const String& APort) = 0;
    virtual void SurChangementProfilServeur(TypeGenreModifBU AGenre, uint32_t AIdent, TXiProfilServeur* ATable);
    virtual void SurChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t AIdent, TXiUtilisateur* ATable);
    virtual void SurChangementGroupeUtilisateurs(TypeGenreModifBU AGenre, uint32_t AIdent, TXiGroupeUtilisateurs* ATable);
    virtual void SurChangementAffectationUtilisateur(TypeGenreModifBU AGenre, uint32_t AIdent,
                                                     TXiAffectationUtilisateur* ATable);
    // Whether a connection may have an order executed; true here (the server decides).
    virtual bool OrdreAutorise(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisationsSpeciales,
                               int32_t AIdentifiantInterlocuteur);
    virtual void ConnecterEvenementsUdp();
    virtual void ConnecterEvenementsTcp();
    virtual void SurConnexion(TObject* Sender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur);
    // Frees the base-update lock, forgets the pending orders, ends a wait for that connection.
    virtual void SurDeconnexion(TObject* Sender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur);
    virtual void SurDeconnexionApplicatif(TObject* Sender, int32_t AIdentConnexion, TypeModeDeconnexionApplicatif ACause,
                                          TDateTime ADate);
    virtual void SurCommunicationPrete(int32_t AIdentLocal, int32_t AIdentDirect);
    virtual void SurSuppressionInfosDistant(int32_t AIdentConnexion, int32_t AIdentConnexionServeur);
    virtual void SurChangementIdentProfilServeur() {}
    virtual void AvantExecutionOrdre(TOrdreReseau*) {}
    virtual void ApresExecutionOrdre(TOrdreReseau*) {}
    // May take a received order before it is read; false here.
    virtual bool TraiterOrdreSpecial(const TypeInfosEchange& AConnexion, const sockaddr_in& AAdresse,
                                     const TBytes& AOrdre, int32_t AIdentifiantInterlocuteur,
                                     int32_t AAutorisationsSpeciales, const String& ANomOrdre);
    // Reads, executes and answers an order received over TCP from AConnexion; true when it was
    // handled (also when it failed and was answered).
    virtual bool DeserialiserEtGererOrdreReseauTcp(const TypeInfosEchange& AConnexion, const sockaddr_in& AAdresse,
                                                   bool AOrdreSpecial, const TBytes& AOrdre,
                                                   int32_t AIdentifiantInterlocuteur, int32_t AAutorisationsSpeciales,
                                                   const String& ANomOrdre);
    virtual bool DeserialiserEtGererOrdreReseauUdp(const TypeInfosEchange& AConnexion, const sockaddr_in& AAdresse,
                                                   const TBytes& AOrdre, int32_t AIdentifiantInterlocuteur,
                                                   int32_t AAutorisationsSpeciales, const String& ANomOrdre);
    // The handlers of the communications' order and reply events.
    virtual void SurOrdreRecuTcp(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, const String& ANomOrdre,
                                 int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur, TBytes& AOrdre) = 0;
    virtual void SurReponseRecueTcp(const TypeInfosEchange& AInfos, const String& ANomOrdre, const uint8_t* AOctets,
                                    uint32_t ATaille) = 0;
    virtual void SurOrdreRecuUdp(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, const String& ANomOrdre,
                                 int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur, TBytes& AOrdre) = 0;
    virtual void SurReponseRecueUdp(const TypeInfosEchange& AInfos, const String& ANomOrdre, const uint8_t* AOctets,
                                    uint32_t ATaille) = 0;
    // The server-side identifier of a connection; 0 here.
    virtual int32_t IdentConnexionServeurDe(int32_t) { return 0; }
    // Local and remote ports of both communications to "0".
    virtual void ReinitialiserPorts();
    virtual void AvantEnvoiSynchrone() {}
    virtual void ApresEnvoiSynchrone() {}
    // The disk refused the sync of a lot of orders' commits (its authors were told): the
    // server stops. Nothing here.
    virtual void ArretServeurNecessaire(const String&) {}
    // Sends the output the orders of the loop's turn left together (TLotEmission): their
    // commits' waits for the disk settled first; a refusal is each waiting author's answer and
    // drops the rest. Nothing when no lot is open.
    void EnvoyerLot();

    // ICommuniquantReseau.
    void EnvoyerOrdreReseauSynchrone(uint8_t AGenre, const TypeInfosEchange& AInfos, ComPtr<IResultat>& AResultat,
                                     int32_t AArgument, TOrdreReseau* AOrdre) override;
    void EnvoyerOrdreReseauAsynchrone(uint8_t AGenre, const TypeInfosEchange& AInfos, ComPtr<IResultat>& AResultat,
                                      int32_t AArgument, TOrdreReseau* AOrdre) override;
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() override { return &FGestionnaire; }
    bool UdpActif() override;
    bool TcpActif() override;
    // Over TCP, whether a connection of the communication is one of the addressing's.
    bool ADesDestinataires(uint8_t AGenre, const TypeInfosEchange& AInfos) override;

    // The communications, owned; setting one connects its events.
    TCommunicationUdpServeur* CommunicationUdp() const { return FUdp.get(); }
    void SetCommunicationUdp(std::unique_ptr<TCommunicationUdpServeur> ACommunication);
    TCommunicationTcpServeur* CommunicationTcp() const { return FTcp.get(); }
    void SetCommunicationTcp(std::unique_ptr<TCommunicationTcpServeur> ACommunication);

    uint32_t IdentProfilServeur() const { return FIdentProfilServeur; }
    void SetIdentProfilServeur(uint32_t AIdent);
    TypeGenreProcess GenreApplication() const { return FGenreApplication; }
    void SetGenreApplication(TypeGenreProcess AGenre);
    String NomApplication() const { return FNomApplication.EnChaine(); }
    // Cut to 10 characters.
    void SetNomApplication(const String& ANom);
    const std::vector<String>& NomsApplicationsCompatibles() const { return FNomsCompatibles; }
    void SetNomsApplicationsCompatibles(std::vector<String> ANoms);
    String PortLocalUdp() const;
    void SetPortLocalUdp(const String& APort);
    String PortDistantUdp() const;
    void SetPortDistantUdp(const String& APort);
    String PortLocalTcp() const;
    void SetPortLocalTcp(const String& APort);
    String PortDistantTcp() const;
    void SetPortDistantTcp(const String& APort);
    bool KeepAlive() const;
    void SetKeepAlive(bool AValeur);
    // TCP or UDP active.
    bool EstActif();
    // Stops the communications the context names (none: both) with its disconnection mode,
    // when one of them is active and, unless forced, every subscriber of the deactivation
    // query agrees. Null context: both, MDA_Aucun.
    void Desactiver(const TContexteDesactivation* AContexte, bool AForcer);
    // Answers AOrdre to the connection AIdentConnexion: its reply form, or the exception order
    // when writing it fails.
    void EnvoyerReponseOrdre(uint8_t AGenre, TOrdreReseau* AOrdre, int32_t AIdentConnexion);
    // After an anticipable order's reply left over TCP: its next order run and its reply
    // prepared ahead for the connection (IOrdreAnticipable); nothing when it fails.
    // AObjet owns AOrdre, released once the next order is made.
    void PreparerOrdreSuivant(TOrdreReseau* AOrdre, std::unique_ptr<TObject>& AObjet, int32_t AIdentConnexion);
    // Runs ahead, from APremier (when none waits for the connection) or from what follows the
    // last one run, the orders the connection is expected to send, until
    // NombreMaxTramesEnSuite of them have their replies prepared.
    void AnticiperOrdres(int32_t AIdentConnexion, std::shared_ptr<TOrdreReseau> APremier);
    // The reply of an order run that was run ahead for its connection with the same reply: the
    // frame prepared then leaves. False when the reply is to be sent as any other.
    bool EnvoyerReponseAnticipee(uint8_t AGenre, TOrdreReseau* AOrdre, int32_t AIdentConnexion);
    // Once a synchronous order left over TCP: the frames of the orders it says come next
    // (IOrdrePreparable), made ready while its reply is awaited: the next one and the one after
    // (TPreparationTrames::NombreMaxTramesEnSuite), so that the next frame is ready when the
    // reply comes even though enciphering one takes longer than the peer's handling of it.
    void PreparerOrdreSuivantEnvoye(const TypeInfosEchange& AInfos, int32_t AArgument, TOrdreReseau* AOrdre);
    // Sends the frame prepared first, for AOrdre, known from the orders to hold its bytes; false,
    // and nothing sent, when there is none (the order is then sent as any other, and all that
    // was prepared is dropped).
    bool EnvoyerOrdrePrepare(const TypeInfosEchange& AInfos, int32_t AArgument, TOrdreReseau* AOrdre);
    // Drops the orders prepared and their frames.
    void OublierOrdresPrepares();
    // The class registered under that name in the meta-information registry; null when none.
    static TClass ClasseOrdreDeNom(const String& ANom);
    const std::vector<std::unique_ptr<TInfosOrdreEnAttente>>& OrdresEnAttente() const { return FOrdresEnAttente; }
    bool EnvoiSynchroneEnCours() const { return FOccupe; }

    // The link to another endpoint (the upstream of a relay): with mode 0 or 2, a peer removed
    // here is told to leave there.
    uint8_t ModeLien = 0;
    TVqClientServeur* PointAccesLie = nullptr;
    // The interlocutors received orders name; none: the process's registry.
    ComPtr<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs;

    // Single handlers.
    TNotifyEvent OnActivationUdp;
    TNotifyEvent OnDesactivationUdp;
    TNotifyEvent OnActivationTcp;
    TNotifyEvent OnDesactivationTcp;
    TRequeteEvent OnRequeteActivation;
    TSurConnexionTcp OnConnexion;
    TSurConnexionTcp OnDeconnexion;
    TOnDeconnexionApplicatif OnDeconnexionApplicatif;
    TSurCommunicationPreteDirecte OnCommunicationPrete;
    TSurChangementBaseUtilisateurs OnChangementProfilServeur;
    TSurChangementBaseUtilisateurs OnChangementUtilisateur;
    TSurChangementBaseUtilisateurs OnChangementGroupeUtilisateurs;
    TSurChangementBaseUtilisateurs OnChangementAffectationUtilisateur;
    // Decides alone what a TCP socket error does.
    TSurErreurSocket OnErreurSocket;

protected:
    // Null once the endpoint is gone: for work posted to the loop that names it.
    std::weak_ptr<TVqClientServeur*> Vivant() const { return FVivant; }
    // The first ports given (the subclass keeps them).
    String FPortUdpInitial;
    String FPortTcpInitial;

    // The reply handlers give it the replies they receive: the one the synchronous send waits
    // for (from the connection it went to) is kept and ends the wait; any other is dropped.
    void ReponseRecue(const TypeInfosEchange& AInfos, const uint8_t* AOctets, uint32_t ATaille);
    void SurActivationUdp(TObject* Sender);
    void SurDesactivationUdp(TObject* Sender);
    void SurActivationTcp(TObject* Sender);
    bool SurRequeteActivation(TObject* Sender);
    // A TCP socket error: OnErreurSocket decides; without it the socket is closed (unless
    // the error came while sending), the error handled, and, unless the peer left, a message
    // shown. The multicast event follows in every case.
    void SurErreurSocket(TObject* Sender, TSocketTcp* ASocket, int32_t& ACodeErreur, TypeErreurSocket AGenre);

private:
    ComPtr<IInterlocuteur> InterlocuteurDe(int32_t AIdentifiant);
    // Sends the order's bytes over the genre's communication; false when it is not active.
    bool EnvoyerOctets(uint8_t AGenre, const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre, int32_t AArgument,
                       TBytes& AOctets);
    void Attendre();
    // Ends the wait under way, the loop's current turn included.
    void TerminerAttente();
    void LireReponse(TOrdreReseau* AOrdre, IInterface* AContexte, ComPtr<IResultat>& AResultat);
    bool DeserialiserEtGerer(uint8_t AGenre, const TypeInfosEchange& AConnexion, const sockaddr_in& AAdresse,
                             const TBytes& AOrdre, int32_t AIdentifiantInterlocuteur);
    void RepondreException(uint8_t AGenre, int32_t AIdentConnexion, const Exception& AException);
    // The reply of an order that waited for its work (IOrdreReponseDifferee), then the order freed.
    void RepondreDiffere(uint8_t AGenre, int32_t AIdentConnexion, TOrdreReseau* AOrdre, std::exception_ptr AErreur);
    void RetirerOrdreEnAttente(TOrdreReseau* AOrdre);

    std::unique_ptr<TCommunicationUdpServeur> FUdp;
    std::unique_ptr<TCommunicationTcpServeur> FTcp;
    // The orders' output kept until the loop's next turn; made at the first order over TCP.
    std::unique_ptr<TLotEmission> FLot;
    // Whether the order about to run over TCP keeps its output in the lot (opened then).
    bool OuvrirLot();
    // What the lot's orders left to free (their ended transactions), freed once it has left.
    std::vector<ComPtr<IInterface>> FLiberationsLot;
    void LibererObjetsLot();
    // The orders whose reply waits for their work, each owned by its object.
    std::unordered_map<TOrdreReseau*, std::unique_ptr<TObject>> FOrdresDifferes;
    // Null once the endpoint is gone: what answers a waiting order later checks it first.
    std::shared_ptr<TVqClientServeur*> FVivant = std::make_shared<TVqClientServeur*>(this);
    // An order whose frame waits prepared, with the frame's ticket (TPreparationTrames).
    template <class P>
    struct TOrdrePrepare {
        P Ordre;
        uint64_t Ticket = 0;
    };
    // Per connection, the orders run ahead whose replies wait prepared (PreparerOrdreSuivant), in
    // the order they are to leave.
    std::unordered_map<int32_t, std::deque<TOrdrePrepare<std::shared_ptr<TOrdreReseau>>>> FOrdresAnticipes;
    // The orders whose frames wait prepared (PreparerOrdreSuivantEnvoye), in the order they are
    // to leave, and their connection.
    std::deque<TOrdrePrepare<std::unique_ptr<TOrdreReseau>>> FOrdresPrepares;
    int32_t FConnexionOrdrePrepare = 0;
    int32_t FArgumentOrdrePrepare = 0;
    std::unique_ptr<TMinuterie> FTimerAttente;
    uint32_t FIdentProfilServeur = 0;
    TGestionnaireInvocateursMultiples FGestionnaire;
    bool FOccupe = false;
    bool FAttenteTerminee = false;
    // The reply waited for: from which connection, and whether it came.
    TypeInfosEchange FAttenduDe{};
    bool FReponseRecue = false;
    // The reply's bytes: FTailleReponse of them from FDebutReponse in FReponse (the payload
    // they came in, taken whole rather than copied).
    TBytes FReponse;
    size_t FDebutReponse = 0;
    size_t FTailleReponse = 0;
    std::vector<std::unique_ptr<TInfosOrdreEnAttente>> FOrdresEnAttente;
    TypeGenreProcess FGenreApplication = GP_Client;
    TypeNomApplication FNomApplication;
    std::vector<String> FNomsCompatibles;
};

// What a TCP socket error tells the user: its kind and the peer's address, then what to check.
String MessageErreurSocket(TypeErreurSocket AGenre, const String& AAdresse);
