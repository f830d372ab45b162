#pragma once
// The server side of the client-server protocol: it listens on the TCP port, keeps one row
// per connection, sends each outgoing frame to the connections an addressing designates
// (enciphering per connection), disconnects peers on demand, on inactivity, on blacklisting or
// on overflow, and opens outgoing connections to configured peers. Users, rights and orders
// are the server core's, through events.
//
// The sender of a packet is the connection of the socket it came on. A packet that names
// another connection is taken only from a logged-in relay that carries that connection; any
// other is a malformed exchange. Packets from an accepted connection that name none (0) are
// its own. Handlers always see the sender as a single connection (GE_Unique). Packets to a
// peer this server contacted name no connection, for the same reason.
//
// A connection's row, queues, inactivity timer and socket live from its acceptance to the
// loss of its socket (reported from the loop after a close). Main thread only.
//
// Beside each row the server keeps what bounds the connection (TypeLimitesConnexions):
//   - a connection accepted and not logged in (unauthenticated; not a peer this server
//     contacted) must complete its first frame within DelaiPremiereTrame, log in within
//     DelaiLogin and complete each frame it begins within DelaiTrameNonAuthentifiee; at most
//     NbMaxConnexionsNonAuthentifiees exist at once, and one address holds at most its share
//     of them (PartConnexionsNonAuthentifieesParAdresse): past either, a new connection takes
//     the place of the one that has gone least far towards a log-in, of all or of its address
//     (TAdmissionNonAuthentifiees; the server core tells the log-in's steps, SignalerEtapeLogin);
//   - a connection whose output waits past its bound (smaller before log-in) is no longer
//     read until the output falls below it again, and is dropped when the output does not
//     move for DelaiEmissionBloquee; the output waiting for all connections together is bounded
//     too (TailleMaxEmissionServeur): past it the connections with the most waiting are dropped,
//     the largest first, their output freed at once, and once they are gone the allocator gives
//     their memory back. A group's copies count from the moment the group commits them, before
//     any is built, whatever their size and whether output waits for their connection (the
//     system takes only what its buffers hold), so that a broadcast to many connections never
//     passes the bound while its copies are made: those past it are dropped first, their copies
//     never built, and a large copy is built in a chunk its connection's queue then takes as it
//     is (TBufferDynamique::NouveauBlocApart);
//   - a frame announced larger than 64 KiB is read only once its bytes are reserved in the
//     server's reception budget; until then the connection waits, first come first served.
//     A frame of a logged-in connection up to TailleMaxTramePrioritaireApresLogin is read at
//     once, reserved beyond the ceiling if need be, and its packet inflates to that size
//     whatever the budget has left: a user's order never waits behind what others announced.
//     An order refused for load is answered with the refusal. A frame that needs more than the connection's share of the budget
//     (PartBudgetReceptionConnexion) is refused and the connection closed; a frame that holds
//     a reservation must go on coming (DelaiTrameReservee, DebitMinTrameReservee: no least rate
//     for a logged-in connection's frame read at once), else the connection is dropped and the
//     reservation given back, logged in or not.
// Deadlines sit in one ordered set, checked every 250 ms while one exists; every change costs a
// logarithm of the number of connections, and the counters that the table's notifications
// need (unauthenticated connections, logged-in connections in long processing) are kept
// rather than recounted. Every drop and refusal is journalled as a counted summary
// (JournalSecurite).

#include "transport/AdmissionNonAuthentifiees.h"
#include "transport/ClientsIP.h"
#include "transport/CommunicationTcp.h"
#include "transport/LimitesConnexions.h"
#include "transport/PreparationTrames.h"

#include <array>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

class TTravailleursEnvoi;
class TXiProfilServeur;

using TSurChangementClientsConnectes =
    TMethode<void(uint32_t AIdentProfilServeur, TypeGenreChangementClientsConnectes AChangement, int32_t AIdentConnexion)>;
using TSurChangementClientsAContacter = TMethode<void()>;
using TSurTraitementOrdreReseauAutorise = TMethode<bool(int32_t aIdentConnexion, const String& ANomOrdre,
                                                        int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur)>;
using TSurDeconnexionServeurCharge = TMethode<void(uint32_t AIdentProfilServeur)>;

#pragma pack(push, 1)
// The server's host record for the oldest clients (whose own record is 53 bytes), 109 bytes.
struct TypeEnvoiHostServeurV1 {
    TypeChaineCourte50Ansi NomFichier;
    TypeChaineCourte31Ansi Host;
    uint16_t PortTCP = 0;
    uint32_t Zero = 0;
    uint32_t NoVersion = 0, NoSousVersion = 0, NoRelease = 0, NoSousRelease = 0;
    uint32_t IdentProfilServeur = 0;
};
static_assert(sizeof(TypeEnvoiHostServeurV1) == 109);

// Answer 0x40102 before its enciphered challenge, 30 bytes.
struct TypeParametresReponseIdentification {
    uint8_t GenreUtilisateur = 0;
    uint8_t Zero1[3] = {};
    uint32_t IdUtilisateur = 0;
    uint32_t IdEtendu = 0;
    uint32_t ModeComparaisonLogin = 0;
    uint32_t ModeComparaisonMotDePasse = 0;
    uint32_t ModeComparaisonLoginEtendu = 0;
    uint32_t ModeComparaisonMotDePasseEtendu = 0;
    uint8_t Resultat = 0;
    uint8_t Zero2 = 0;
};
static_assert(sizeof(TypeParametresReponseIdentification) == 30);

// Answer 0x40104 before its enciphered session key, 172 bytes.
struct TypeParametresReponseAuthentification {
    uint8_t Resultat = 0;
    uint8_t GenreUtilisateur = 0;
    uint8_t Zero1[2] = {};
    uint32_t IdentUtilisateur = 0;
    uint32_t IdentEtendu = 0;
    TypeReponseChallenge ReponseChallenge = {};
    TypeChaineCourte60 CleSessionEnClair;
    uint8_t Zero2[2] = {};
    uint32_t TailleCryptee = 0;
};
static_assert(sizeof(TypeParametresReponseAuthentification) == 172);

// Message 0x110002, 16 bytes.
struct TypeIdentsConnexion {
    int32_t IdentLocal = 0;
    int32_t IdentFinal = 0;
    int32_t IdentSrvDonnees = 0;
    int32_t IdentQuatrieme = 0;
};
#pragma pack(pop)

// The challenge helpers of the authentication: the 32-byte answer holds source byte i at
// position (mask byte i and 31), the other bytes random; a later byte overwrites an earlier
// one at the same position.
void ConstruireReponseChallenge(const uint8_t (&ASource)[16], const TypeMasqueCryptage& AMasque,
                                TypeReponseChallenge& AReponse);
bool VerifierReponseChallenge(const uint8_t (&ASource)[16], const TypeMasqueCryptage& AMasque,
                              const TypeReponseChallenge& AReponse);

class TCommunicationTcpServeur : public TCommunicationTcp {
    TLX_CLASS(TCommunicationTcpServeur, TCommunicationTcp)
public:
    explicit TCommunicationTcpServeur(TClassBlackListageClientServeur* aBlackList);
    ~TCommunicationTcpServeur() override;

    // Engine and TCP operations.
    String GetPortServeur() override { return FPortLocal; }
    void AvantTraiterOrdreReseau(const sockaddr_in&, const TypeInfosEchange&, uint32_t) override {}
    void EnvoyerTrame(const TypeInfosEchange& AInfos, const uint8_t* ATrame, uint32_t ATaille) override;
    // A group of frames, opened while an order runs and closed once its reply has left: frames
    // for several connections wait in the group, their recipients chosen when the group is sent
    // (from the rows as they were when each frame came: a row about to change takes its frames
    // first); a frame for one connection leaves at once, after what waits for it, in one write.
    // Closing a group (nested ones too) sends what waits, one write per connection, enciphered
    // and written by several threads when the recipients are many. So the author of a change
    // gets its reply before the loop over the other recipients, and each recipient gets the
    // frames of one change (the change, and a request notice when one is due) in one write. Closing a
    // socket sends what waits first.
    void OuvrirGroupe() { ++FNiveauGroupe; }
    void FermerGroupe();
    // The group kept open over the orders of one turn of the loop (transport/LotEmission.h):
    // closing their groups sends nothing, LibererLot sends it all, one write per connection.
    // Meanwhile, while a commit's wait for the disk is owed (SynchronisationDue), a frame for
    // one connection waits in it too, after what waits for that connection: a reply leaves only
    // once the sync that covers its commit is done.
    void RetenirLot() {
        if (FLotRetenu) return;
        FLotRetenu = true;
        ++FNiveauGroupe;
    }
    void LibererLot();
    bool LotRetenu() const { return FLotRetenu; }
    // Whether another whole frame of the connection being read waited behind the one taken last
    // (whose order runs now).
    bool TrameSuivanteEnAttente() const;
    // Whether the connection is to a peer this server contacted (its orders come from a server).
    bool ConnexionContactee(int32_t AIdentConnexion) const {
        const auto suivi = FSuivis.find(AIdentConnexion);
        return suivi != FSuivis.end() && suivi->second.Contacte;
    }
    // Sends what waits in the group now (before waiting for an answer), the group staying open.
    void EnvoyerGroupe() { ViderGroupe(); }
    // Drops what waits in the group, for every connection: the order's work must not be told
    // (its commit never reached the disk, and the server stops).
    void AbandonnerGroupe();
    // Builds the reply the connection is expected to ask for next and enciphers it ahead on
    // another thread (TPreparationTrames): when the reply really sent next has the same bytes,
    // the prepared frame leaves. Only large frames to an enciphered connection are prepared.
    // What was prepared for the connection before is dropped first, unless AEnSuite: the reply
    // then leaves after those (TPreparationTrames::PreparerEnSuite). The prepared frame's
    // ticket, which takes it (EnvoyerReponsePreparee); 0 when nothing was prepared.
    uint64_t PreparerReponseOrdreReseau(const TypeInfosEchange& AInfos, const TypeChaineCourte128& ANomOrdre,
                                        const void* ABuffer, uint32_t ATaille, bool AEnSuite = false);
    // The same for an order the client will send next (IOrdrePreparable): its message is built
    // as EnvoyerOrdreReseau builds it and its frame prepared; when the frame then really sent to
    // the connection has the same clear bytes, the prepared one leaves instead. AEnSuite: the
    // order leaves after those already prepared for the connection, which stay
    // (TPreparationTrames::PreparerEnSuite). Its ticket, or 0, as PreparerReponseOrdreReseau's.
    uint64_t PreparerOrdreReseau(const TypeInfosEchange& AInfos, const TypeChaineCourte128& ANomOrdre,
                                 int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                                 TBytes& AOrdre, bool AEnSuite = false);
    // Sends the frame prepared for the connection with the ticket ATicket, under its emission
    // key, as a reply already known to have the bytes prepared (the caller compared the orders);
    // false, and nothing sent, when it is not the first one waiting or not ready. What was
    // prepared for the connection is used or dropped.
    bool EnvoyerReponsePreparee(int32_t AIdentConnexion, uint64_t ATicket);
    // Drops what was prepared for the connection.
    void OublierReponsePreparee(int32_t AIdentConnexion);
    // Whether replies to the connection may be prepared: it is direct and enciphered.
    bool PreparationUtile(int32_t AIdentConnexion);
    // Runs AAction once all the connection's output went to the system: at once when nothing
    // waits, else from the loop's write event that empties it (so that work done ahead does not
    // hold back a reply still leaving). Replaces an action that waited; dropped with the
    // connection.
    void ApresEmissionComplete(int32_t AIdentConnexion, std::function<void()> AAction);
    // Drops the action that waits for the connection's output, if any.
    void AnnulerApresEmission(int32_t AIdentConnexion) {
        if (!FApresEmission.empty()) FApresEmission.erase(AIdentConnexion);
    }
    // The frames prepared ahead, null before the first.
    const TPreparationTrames* Preparation() const { return FPreparation.get(); }
    bool TraiterEnvoiHost(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                          const void* AParametre, uint32_t ATaille) override;
    bool TraiterDeconnexion(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                            const void* AParametre, uint32_t ATaille) override;
    bool TraiterDemandeHost(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                            const void* AParametre, uint32_t ATaille) override;
    // Raises EConversionPortImpossible or EActivationImpossible.
    bool ActiverCommunication() override;
    bool DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) override;
    bool SetTraitementLongEnCoursClient(bool AValeur, int32_t AIdentConnexion) override;
    bool SetTraitementLongEnCoursServeur(bool AValeur) override;
    void SignalerChangementTraitementLong(bool AValeur, TypeGenreProcess AGenre, const TypeInfosEchange& AInfos) override;
    void DiffuserTraitementLong(const TypeInfosEchange& AInfos, bool AValeur, TypeGenreProcess AGenre) override;
    bool InfosConnexionDeSocket(TSocketTcp* ASocket, int32_t ASens, int32_t& AIdent, TBufferDynamique*& AQueue,
                                String& AMachine, sockaddr_in& AAdresse) override;
    bool OrdreReseauAutorise(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisationsSpeciales,
                             int32_t AIdentifiantInterlocuteur) override;
    bool AutoriserLecture(const sockaddr_in& AAdresse, const String& AMachine, int32_t AIdentConnexion) override;
    void ConnexionSocket(TSocketTcp* ASocket) override;
    void DeconnexionSocket(TSocketTcp* ASocket) override;
    void TraiterErreurSocket(TSocketTcp* ASocket, const Exception& AException) override;
    void DeconnecterSocket(TSocketTcp* ASocket, TypeModeDeconnexionApplicatif ACause) override;
    TypeGenreProcess GetGenreProcess(int32_t AIdentConnexion) override;
    TypeInfosEchange DuClientOuATousLesClientsLogues(int32_t) override { return {0, GE_TousLogues}; }
    TypeInfosEchange DuClientOuATousLesClientsLoguesAvecBasePublieeDemandee(int32_t) override {
        return {0, GE_TousLoguesAvecBasePublieeDemandee};
    }
    TypeInfosEchange DuClientOuATousLesClientsConnectes(int32_t) override { return {0, GE_TousConnectes}; }
    TypeInfosEchange DuClientOuAuClient(int32_t AIdentConnexion) override { return {AIdentConnexion, GE_Unique}; }
    bool GetInfosFlux(TSocketTcp* ASocket, TypeInfosFluxDonnees& AInfos) override;
    void SetInfosFlux(TSocketTcp* ASocket, const TypeInfosFluxDonnees& AInfos) override;

    // Addressing builders.
    static TypeInfosEchange ATousLesClientsConnectes() { return {0, GE_TousConnectes}; }
    static TypeInfosEchange ATousLesClientsLogues() { return {0, GE_TousLogues}; }
    static TypeInfosEchange ATousLesClientsConnectesSauf(int32_t AIdent) { return {AIdent, GE_TousConnectesSauf}; }
    static TypeInfosEchange ATousLesClientsLoguesSauf(int32_t AIdent) { return {AIdent, GE_TousLoguesSauf}; }
    static TypeInfosEchange AuClient(int32_t AIdent) { return {AIdent, GE_Unique}; }
    static TypeInfosEchange AuClientOuATousLesClientsLogues(int32_t AIdent) {
        return AIdent != 0 ? TypeInfosEchange{AIdent, GE_Unique} : TypeInfosEchange{0, GE_TousLogues};
    }

    // Finders: found or not, the row's number and the row; not found without a table.
    bool TrouverClientConnecteDIdent(int32_t aIdent, uint32_t& ANumero, TypeClientIP& AClient);
    // The connection's row read in place, null when none: valid until the table next changes.
    const TypeClientIP* ClientConnecteDIdent(int32_t aIdent);
    bool TrouverClientConnecteDAdresse(const sockaddr_in& AAdresse, uint32_t& ANumero, TypeClientIP& AClient);
    bool TrouverClientConnecteDeSocket(const TSocketTcp* ASocket, uint32_t& ANumero, TypeClientIP& AClient);
    bool TrouverClientConnecteDeGenreProcessEtProfilServeur(TypeGenreProcess aGenreProcess, uint32_t aIdentProfilServeur,
                                                            uint32_t& ANumero, TypeClientIP& AClient);
    bool TrouverClientConnecteAuRelais(int32_t AIdentConnexionServeur, uint32_t& ANumero, TypeClientIP& AClient);
    // Follows the parents up to a row that is its own parent.
    bool TrouverParentClientConnecte(int32_t aIdent, uint32_t& ANumero, TypeClientIP& AClient);
    // A row of that user whose status is in the set (bit per status value).
    bool TrouverClientConnecteDUtilisateur(uint8_t aGenreUtilisateur, uint32_t aIdentUtilisateur, uint16_t aStatuts,
                                           uint32_t& ANumero, TypeClientIP& AClient);

    void ModifierClientConnecteAvecNotifications(uint32_t ANumeroClientConnecte, const TypeClientIP& AClientConnecte,
                                                 bool aSignalerModeExclusifServeur = false);
    void GestionGenreBaseDemandee(int32_t aIdentConnexion, TypeGenreBaseDemandee AGenre, const String& ANomBase);
    uint16_t GetPortNum() const;

    void DeconnecterClient(int32_t aIdent, TypeModeDeconnexionApplicatif aSignal = MDA_Aucun, TDateTime aParam = 0);
    void DeconnecterClientNumero(uint32_t aNumeroClientConnecte, TypeModeDeconnexionApplicatif aSignal = MDA_Aucun,
                                 TDateTime aParam = 0);
    void ClientNumeroDeconnecte(uint32_t ANumeroClientConnecte, bool aNotifier);
    void DeconnecterClientSurInactivite(TMinuterie* aTimer);
    void NotifierChangementClientsConnectes(uint32_t AIdentProfilServeur, TypeGenreChangementClientsConnectes AChangement,
                                            int32_t AIdentConnexion);

    // The exchanges of the server.
    void RepondreLogin(int32_t aIdentConnexion, uint16_t aReponseLogin);
    void RepondreIdentification(int32_t aIdentConnexion, bool aEnvoyerLogin, const void* aParametre, uint32_t aTaille);
    void RepondreIdentification(int32_t aIdentConnexion, uint8_t aGenreUtilisateur, uint32_t aIdUtilisateur,
                                uint32_t aIdEtendu, uint8_t aResultat, bool aEnvoyerLogin, const TypeLoginChiffre& ALogin,
                                const TypeMotDePasseChiffre& AMotDePasse, const TypeLoginChiffre& ALoginEtendu,
                                const TypeMotDePasseChiffre& AMotDePasseEtendu,
                                TChiffreurClientServeur* AChiffreur = nullptr);
    void RepondreAuthentification(int32_t aIdentConnexion, void* aParametre, uint32_t aTaille, bool aCleEnClair);
    // The session key drawn is returned in aCleSession. AChiffreur: the cipher of the client's
    // credentials when the caller has it already (else it is derived from them).
    void RepondreAuthentification(int32_t aIdentConnexion, uint8_t aResultat, const TypeReponseChallenge& aReponseChallenge,
                                  String& aCleSession, bool aCleEnClair, TChiffreurClientServeur* AChiffreur = nullptr);
    void EnvoyerIdentConnexion(int32_t aIdentConnexion, int32_t aIdentLocal, int32_t aIdentFinal,
                               int32_t aIdentSrvDonnees, int32_t aIdentQuatrieme);
    // The start and end of a client's request, told to every logged-in client (0x70010,
    // 0x70011). What they are told is the state of the requests, in at most one notice per
    // IntervalleAvisRequeteMs: the start of the latest request running while they were last told
    // that none runs, or the end of the one they were told of once it has ended; a request that
    // starts and ends between two notices is not told. A request after a quiet interval is told
    // at once (its start leaves with its order's frames); what changes within the interval is
    // told at the interval's end (a timer). So a client calling in a loop costs every other
    // client one notice per interval rather than two per call.
    void SignalerDebutRequete(int32_t aIdentEmetteur);
    void SignalerFinRequete(int32_t aIdentEmetteur);
    static constexpr uint32_t IntervalleAvisRequeteMs = 100;
    // The request notices sent so far (each to every logged-in client).
    uint64_t AvisRequeteEnvoyes() const { return FAvisEnvoyes; }
    void SignalerReconnexion(int32_t aIdentConnexion);
    void RepondreDemandeTraitementLong(int32_t aIdentConnexion, bool AValeur);
    void AjouterClientAContacter(const TypeDefClientAContacter& aClient);

    bool TraiterDemandeIdentConnexion(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                      const void* AParametre, uint32_t ATaille);
    bool TraiterEnvoiTraitementLong(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                    const void* AParametre, uint32_t ATaille);
    // The start and end of a request (SignalerDebutRequete, SignalerFinRequete), as a server
    // sends them to its logged-in clients: taken without a word from a peer this endpoint
    // contacted; from any other connection, or of another size, refused as an unknown order.
    bool TraiterAvisRequete(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                            const void* AParametre, uint32_t ATaille);
    // Every 10 s while active: contacts the peers without attempt nor connection.
    void ConnecterClients(TMinuterie* ASender);

    TXiClientConnecte* TableClientConnecte() const { return FTableClientConnecte.get(); }
    void SetTableClientConnecte(std::unique_ptr<TXiClientConnecte> ATable);
    TXiClientAContacter& TableClientAContacter() const { return *FTableClientAContacter; }
    int32_t ProchainIdentConnexion() const { return FIdentConnexion; }
    size_t NombreSockets() const { return FSockets.size(); }

    TSurChangementClientsConnectes SurChangementClientsConnectes;
    TSurChangementClientsAContacter SurChangementClientsAContacter;
    TSurTraitementOrdreReseauAutorise SurTraitementOrdreReseauAutorise;
    // The connection of a loaded server profile was lost (the profile state service is told).
    TSurDeconnexionServeurCharge SurDeconnexionServeurCharge;
    bool DeconnecterClientsMorts = false;
    // How the system finds a peer gone without a word (SocketTcp.h): read at activation for
    // the accepted connections, when a peer to contact is added for the outgoing ones.
    TypeDetectionPairDisparu DetectionPairDisparu;
    // How many connections one relay may carry: the value "NbMaxClientsParRelais" of the settings
    // store's key "Software\Veltrane\Reseau", 1000 when absent.
    int32_t NbMaxClientsParRelais;
    // The user base's profiles, to tell a loaded profile's server from others; may be null.
    TXiProfilServeur* TableProfilsServeur = nullptr;

    // The limits of connections; the budget's ceiling follows them.
    const TypeLimitesConnexions& Limites() const { return FLimites; }
    void SetLimites(const TypeLimitesConnexions& ALimites);
    // Connections accepted and not logged in, now.
    size_t NombreNonAuthentifiees() const { return FNbNonAuthentifiees; }
    // The unauthenticated connections allowed at once: the setting, within what the process's
    // limit of open files leaves for them; and how many of them one address may hold (0: any).
    uint32_t PlafondNonAuthentifiees() const;
    uint32_t PartNonAuthentifieesParAdresse() const;
    // Where the log-in of an unauthenticated connection stands (PL_Identifiee, PL_Authentifiee,
    // PL_Aucun after a failed step), as the server core tells it; and how far it has gone.
    void SignalerEtapeLogin(int32_t AIdentConnexion, TypeProgresLogin AEtape) {
        FAdmission.SetEtape(AIdentConnexion, AEtape);
    }
    TypeProgresLogin ProgresLogin(int32_t AIdentConnexion) const {
        return FAdmission.Progres(AIdentConnexion);
    }
    // Drops the connections whose deadline passed (the timer calls it).
    void VerifierEcheances();
    // Whether a user is logged in from the address (network order), or was within the last
    // hour: the address receives what is sent to it (what a datagram's source cannot show).
    bool AdresseEprouvee(uint32_t AAdresse) const;
    // Whether the connection's input is held back now.
    bool LectureRetenue(int32_t AIdentConnexion) const;
    TBudgetReception& Budget() { return FBudget; }
    // The clock of the deadlines, monotonic, in milliseconds.
    int64_t (*HorlogeMs)() = nullptr;

protected:
    bool VerifierEmetteur(TypePaquetRecu& APaquet, const TypeContexteReception& AContexte) override;
    bool LireFluxReception(const TypeContexteReception& AContexte, TypeInfoFluxDonnees& AReception) override;
    // Nothing: a signalled connection closes once its output has left.
    void PatienterAvantFermeture() override {}
    // A peer this server contacted numbers its connections itself: what is sent to it names
    // none (0), which the peer takes for the connection the packet arrives on.
    TypeInfosEchange InfosEchangeEmises(const TypeInfosEchange& AInfos) override;
    bool LecturePermise(int32_t AIdentConnexion) override;
    uint64_t ReceptionReservee(const TypeContexteReception& AContexte) override;
    uint64_t ExemptionReception(const TypeContexteReception& AContexte) override;
    bool PeutExtraire(TBufferDynamique* AQueue, const TypeContexteReception& AContexte) override;
    void TrameRetiree(const TypeContexteReception& AContexte) override;
    void ApresLecture(TSocketTcp* ASocket, int32_t AIdentConnexion, TBufferDynamique* AQueue, bool ATrameLue) override;
    void ApresEmission(TSocketTcp* ASocket, int32_t AIdentConnexion, int64_t AEnAttente, bool AProgres) override;
    TChiffreurClientServeur& ChiffreurReception(const TypeContexteReception& AContexte,
                                                const TypeInfoFluxDonnees& AReception) override;

private:
    // Runs AConstruire with the frame it builds prepared, not sent: its ticket when it was
    // prepared, else 0. What was prepared for the connection before is dropped first, unless
    // AEnSuite.
    template <class TConstruire>
    uint64_t PreparerTrame(const TypeInfosEchange& AInfos, bool AEnSuite, TConstruire&& AConstruire);
    // What bounds one connection, beside its row.
    struct TSuivi {
        int64_t EcheanceLogin = 0; // milliseconds of HorlogeMs; 0: none
        int64_t EcheanceTrame = 0;
        int64_t EcheancePremiereTrame = 0;
        int64_t EcheanceEmission = 0;
        int64_t EcheanceReserve = 0; // the frame holding a reservation must have come by then
        int64_t Programmee = 0;   // its key in FEcheances, 0: none
        uint64_t Reserve = 0;     // of the reception budget, for the frame on its way
        int64_t DebutReserve = 0;   // when the reservation was taken
        int64_t ProgresReserve = 0; // when a byte of that frame last came
        uint32_t RecuReserve = 0;   // the bytes of that frame in the queue then
        bool Contacte = false;    // a peer this server contacted
        bool NonAuthentifiee = false;
        bool Logue = false;       // a direct connection logged in: its address is proved
        bool TrameLue = false;    // a frame of it was read whole
        uint32_t Adresse = 0;     // then, its address
        bool TraitementLong = false;
        bool EmissionRetenue = false; // output past its bound: not read
        bool AttenteBudget = false;   // its frame waits for the reception budget
        bool Fermee = false;          // dropped; the row goes with the socket's loss
        int64_t EmissionEnAttente = 0; // its output waiting, as last told, in FEmissionEnAttente
        int64_t EmissionEngagee = 0;   // of it, what a group being written commits to it, not queued yet
        int64_t EmissionAuDepart = 0;  // what waited when it was dropped
    };
    int64_t Maintenant() const;
    // Inserts and stores rows with their follow-up.
    uint32_t InsererClient(TypeClientIP& AClient, bool AContacte);
    void StockerClient(uint32_t ANumero, const TypeClientIP& AClient);
    void Suivre(const TypeClientIP& AClient);
    void Oublier(int32_t AIdentConnexion);
    void OublierTout();
    void Reprogrammer(int32_t AIdentConnexion, TSuivi& ASuivi);
    void Fermer(int32_t AIdentConnexion, TSuivi& ASuivi, const String& AGenre, const String& ADetail);
    // The budget a connection's incomplete frame needs, 0 when it needs none.
    uint64_t BesoinBudget(TBufferDynamique* AQueue) const;
    // What one connection may hold of the budget; UINT64_MAX when unbounded.
    uint64_t PartBudget() const;
    // The reservation taken for the frame in the queue, and its deadline.
    void PrendreReserve(int32_t AIdentConnexion, TSuivi& ASuivi, uint64_t ABesoin, const TBufferDynamique* AQueue);
    void LibererReserve(TSuivi& ASuivi);
    // The connection no longer waits for its first frame (it came, it logged in or it went).
    void FinSansProgres(int32_t AIdentConnexion, TSuivi& ASuivi);
    // Room for a new unauthenticated connection from the address: at the ceiling or past the
    // address's share, the least advanced connection (of all, or of the address) is closed;
    // false when room was needed and none could be made.
    bool FairePlace(uint32_t AAdresse);
    // Gives waiting connections the budget given back, in their order.
    void ReveillerAttenteBudget();
    void SurMinuterieEcheances(TMinuterie*) { VerifierEcheances(); }

    const TypeClientIP* Client(uint32_t ANumero) const;
    // The end of the chain of intermediaries of a connection (itself when direct), read in place.
    const TypeClientIP* ParentClientConnecte(int32_t aIdent, uint32_t& ANumero);
    void BrancherSocket(TSocketTcp* ASocket);
    // A row for a new connection (socket or none), its queues and timer.
    TypeClientIP NouveauClient(TSocketTcp* ASocket, const sockaddr_in& AAdresse);
    // Admission of an accepted or contacted socket: row, blacklist; the row's number, 0 when
    // refused.
    uint32_t AdmettreSocket(TSocketTcp* ASocket, bool AContacte);
    void LibererClient(const TypeClientIP& AClient);
    void ReinitialiserClientAContacter(const TSocketTcp* ASocket);
    void FermerSocket(TSocketTcp* ASocket, bool AApresEnvoi);
    void DetruireSocket(TSocketTcp* ASocket);
    // Closes every connection (once its output has left with AApresEnvoi), frees the rows and the table.
    void ViderTable(bool ANotifier, bool AApresEnvoi = false);
    bool AdresseAutoriseePourGenre(const TypeClientIP& AClient, TypeGenreProcess AGenre);
    void ClientContacte(TSocketTcp* ASocket);
    void ErreurContact(TSocketTcp* ASocket, TypeErreurSocket AGenre, int32_t& ACodeErreur);
    void EvenementSocketPerdue(TSocketTcp* ASocket);

    std::unique_ptr<TXiClientConnecte> FTableClientConnecte;
    std::unique_ptr<TXiClientAContacter> FTableClientAContacter;
    int32_t FIdentConnexion = 1;
    std::unique_ptr<TMinuterie> FTimerConnexionClients;
    // Every socket of a connection or a peer to contact, owned until its loss.
    std::map<TSocketTcp*, std::unique_ptr<TSocketTcp>> FSockets;
    TBytes FChiffree; // the frames of one write to one recipient, enciphered for it

    // The frames that wait in the open group for one connection (its direct row).
    struct TEnAttente {
        int32_t Ident = 0;
        TSocketTcp* Socket = nullptr;
        TypeInfoFluxDonnees Emission;
        std::vector<uint32_t> Trames; // indices in FTramesGroupe
    };
    // Appends the frames of the group waiting for one connection, enciphered for it.
    void AjouterEnAttente(const TEnAttente& AEnAttente);
    // The digest of a frame of the group's clear bytes, made at its first use and kept: a frame
    // for many connections differs between them only by its key and its vector.
    const std::array<uint8_t, 16>& EmpreinteGroupe(uint32_t AIndice);
    // The frame for one connection, after what waits for it (APrecedentes, may be null), in one write.
    void EnvoyerA(int32_t AIdent, TSocketTcp* ASocket, const TypeInfoFluxDonnees& AEmission,
                  TEnAttente* APrecedentes, const uint8_t* ATrame, uint32_t ATaille);
    // Appends a frame as it leaves for that connection (enciphered when its emission is).
    void AjouterPourConnexion(int32_t AIdent, const TypeInfoFluxDonnees& AEmission, const uint8_t* ATrame,
                              uint32_t ATaille);
    // Sends everything that waits, one write per connection: the connections with frames of
    // their own first (the replies a lot kept, whose authors wait), each with the frames for
    // many that came after its own, then the others.
    void ViderGroupe();
    // A connection's frames of a group, as the threads that encipher and write them see it.
    struct TEnvoi {
        int32_t Ident;
        TSocketTcp* Socket;
        TChiffreurClientServeur* Chiffreur; // null: its frames leave in clear
        bool Direct;                        // nothing waits before it: handed to the system at once
        size_t Debut, Fin;                  // its frames' indices, [Debut, Fin) in Indices
        TBytes Reste;                       // what the system did not take, for the queue
        std::exception_ptr Erreur;
        int64_t Engagee = 0;                // its bytes, counted in its output until it is followed
        // A large copy is built in a chunk the loop's thread made apart for it, which its queue
        // then takes as it is: no second copy, and no memory left in a helper thread's heap
        // (the C library gives back only the main heap's free memory).
        TBlocApart Copie;
        uint32_t TailleCopie = 0; // its bytes, whether built there or not
        uint32_t PrisCopie = 0;   // of those built there, what the system took at once
    };
    // Counts what each recipient of a group is committed to before any copy of its frames is
    // built. Past the server's bound, the recipients that would then hold the most are taken out
    // of the group (their copies never built) and returned, to be closed once it has left.
    std::vector<int32_t> EngagerEnvois(std::vector<TEnvoi>& AEnvois);
    // The recipient's committed bytes taken back, before what was sent is followed.
    void Degager(TEnvoi& AEnvoi);
    // A group whose last connections other threads still write when the loop's thread is done
    // with its part: the loop goes on (the next order does not wait for them); whatever touches
    // one of those connections (its socket, its cipher, its row) or sends the next group ends
    // them first (TerminerEnvois), and so does the news that they have ended.
    struct TEnvoisEnCours;
    std::shared_ptr<TEnvoisEnCours> FEnCours;
    // This object for the news of those threads, which may come once it is gone.
    std::shared_ptr<TCommunicationTcpServeur*> FVivantEnvois = std::make_shared<TCommunicationTcpServeur*>(this);
    // Waits for the group's connections still being written, then follows them as any sent
    // frame (queue, bounds); a failure of theirs is a connection's, reported by the loop.
    void TerminerEnvois();
    bool EnCours(int32_t AIdent) const;
    bool EnCours(const TSocketTcp* ASocket) const;
    // What a group's sent frames leave to the loop's thread: the rest queued, the bounds followed.
    void SuivreEnvoi(TEnvoi& AEnvoi);
    // Whether a frame of that addressing goes to the row (a direct connection with its socket).
    static bool Destinataire(const TypeClientIP& AClient, const TypeInfosEchange& AInfos);

public:
    // Whether a frame sent now with that addressing would leave for some connection: one
    // connection always counts; a group, when a connection of the table is of it.
    bool ADesDestinataires(const TypeInfosEchange& AInfos) const;
    // The output waiting for all connections together (their queues and sockets), as their
    // sends and writes last told it.
    int64_t EmissionEnAttente() const { return FEmissionEnAttente; }

private:
    // Adds a frame of the group to what waits for the row; what waited for it under another
    // emission (socket, format, key) goes to AChangees.
    void Placer(const TypeClientIP& AClient, uint32_t AIndice, std::vector<TEnAttente>& AChangees);
    // Sends what waited under an emission that changed since.
    void EnvoyerChangees(std::vector<TEnAttente>& AChangees);
    // The deferred frames that go to one connection, added to what waits for it.
    void PrendreDifferees(const TypeClientIP& AClient);
    // Chooses the recipients of every deferred frame from the rows as they are, before a row
    // changes and before the group is sent.
    void ResoudreDiffusions();
    // The connection's ciphers, kept while its keys stay: building one from the key text per
    // frame cost more than enciphering a small frame.
    TChiffreurClientServeur& ChiffreurEmission(int32_t AIdent, const TypeInfoFluxDonnees& AEmission);
    void OublierChiffreur(int32_t AIdent);
    // The threads that encipher and write a group's frames for many connections at once.
    std::unique_ptr<TTravailleursEnvoi> FTravailleurs;
    int32_t FNiveauGroupe = 0;
    bool FLotRetenu = false; // RetenirLot: one level of the group is the lot's
    std::unique_ptr<TPreparationTrames> FPreparation;
    std::unordered_map<int32_t, std::function<void()>> FApresEmission;
    // What ApresEmission checks of the connection's bounds.
    void SuivreEmission(TSocketTcp* ASocket, int32_t AIdentConnexion, int64_t AEnAttente, bool AProgres);
    // Past the server's bound on waiting output, the connections with the most waiting are
    // dropped, the largest first, until it holds again.
    void DelesterEmission();
    void FermerPourEmission(int32_t AIdentConnexion, TSuivi& ASuivi, int64_t AEnAttente);
    // The memory of connections gone with much output given back to the system, once a burst of
    // them has gone.
    void RendreMemoireEmission(int64_t AOctets);
    int64_t FEmissionEnAttente = 0;   // the output waiting for every connection together
    bool FDelestage = false;          // DelesterEmission runs
    bool FRenduMemoireProgramme = false;
    int64_t FEmissionARendre = 0;     // what the connections gone held, since the last return
    bool FEnPreparation = false; // the frame being built is prepared, not sent
    uint64_t FTicketPrepare = 0; // its ticket once it was (TPreparationTrames)
    bool FEnSuite = false;       // it leaves after those prepared before it
    std::vector<TBytes> FTramesGroupe;
    // Their digests once made (EmpreinteGroupe), and which are made.
    std::vector<std::array<uint8_t, 16>> FEmpreintesGroupe;
    std::vector<bool> FEmpreintesFaites;
    std::vector<TEnAttente> FEnAttente;
    std::unordered_map<int32_t, size_t> FIndexEnAttente; // connection -> its list in FEnAttente
    // A frame for several connections sent while the group is open: its recipients are chosen
    // only when the group is sent, or before a row changes (the choice would differ), so that
    // the author's reply waits for no walk over every connection.
    struct TDiffusionDifferee {
        TypeInfosEchange Infos;
        uint32_t Trame = 0; // index in FTramesGroupe
    };
    std::vector<TDiffusionDifferee> FDiffusionsDifferees;
    // Connections that took their deferred frames already (a frame of their own came), with how
    // many of FDiffusionsDifferees they took.
    std::unordered_map<int32_t, size_t> FDiffereesPrises;
    struct TChiffreurConnexion {
        TypeChaineCourte60 Cle;
        std::unique_ptr<TChiffreurClientServeur> Chiffreur;
    };
    std::unordered_map<int32_t, TChiffreurConnexion> FChiffreurs, FChiffreursReception;
    std::vector<std::unique_ptr<TChiffreurClientServeur>> FChiffreursLibres; // of gone connections
    std::vector<std::unique_ptr<TMinuterie>> FMinuteriesLibres;                // their inactivity timers, stopped
    static constexpr uint32_t DelaiInactiviteMs = 120000;
    TypeLimitesConnexions FLimites;
    TBudgetReception FBudget;
    std::unordered_map<int32_t, TSuivi> FSuivis;
    std::set<std::pair<int64_t, int32_t>> FEcheances;
    std::deque<int32_t> FAttenteBudget;
    // Unauthenticated connections that have completed no frame yet, oldest first (identifiers
    // grow with each connection).
    std::set<int32_t> FSansProgres;
    // The unauthenticated connections not closed, by address and progress towards a log-in.
    TAdmissionNonAuthentifiees FAdmission;
    // The addresses users logged in from: how many are now, since when none is.
    struct TEpreuve {
        uint32_t Connexions = 0;
        int64_t Depuis = 0;
    };
    std::unordered_map<uint32_t, TEpreuve> FAdressesEprouvees;
    void SuivreEpreuve(TSuivi& ASuivi, bool ALogue, uint32_t AAdresse);
    std::unique_ptr<TMinuterie> FTimerEcheances;
    // The request notices: the emitters of the requests started and not ended (rarely more than
    // one: a request runs on the loop's thread), what the clients were last told (a request of
    // FAvisEmetteur running, or none), when the next notice may leave.
    std::vector<int32_t> FRequetesEnCours;
    int32_t FAvisEmetteur = 0;
    bool FAvisDebut = false;
    int64_t FAvisProchain = 0;
    uint64_t FAvisEnvoyes = 0;
    std::unique_ptr<TMinuterie> FTimerAvis;
    // The notice the clients' view lacks, sent now when the interval allows it, else at its end.
    void AviserRequetes();
    // Sends that notice, if one is still lacking; false when none was.
    bool EnvoyerAvisRequete();
    void SurMinuterieAvis(TMinuterie*);
    size_t FNbNonAuthentifiees = 0;
    size_t FNbNonAuthentifieesFermees = 0; // of those, closed and not gone yet
    size_t FNbTraitementLong = 0;
    uint64_t FLimiteFichiers = 0; // the process's limit of open files, read at activation
};
