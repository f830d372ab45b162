#include "transport/CommunicationTcpServeur.h"

#include "foundation/crypto/Aleatoire.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/SynchronisationDifferee.h"
#include "foundation/registry/Registre.h"
#include "foundation/rtl/Format.h"
#include "host/JournalResume.h"
#include "host/Minuterie.h"
#include "platform/Memoire.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/BufferDynamique.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/ExceptionsReseau.h"
#include "transport/IPAddress.h"
#include "transport/LigneClientGardee.h"
#include "transport/SocketTcp.h"
#include "transport/TraceSimple.h"
#include "transport/TravailleursEnvoi.h"
#include "users/TablesUtilisateurs.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <exception>
#include <openssl/crypto.h>
#include <sched.h>

TLX_CLASS_IMPL(TCommunicationTcpServeur)

namespace {

// The queue whose frames are being taken (PeutExtraire tells it before each), and the
// connection whose replies wait for its next frame's.
thread_local TBufferDynamique* t_queueEnLecture = nullptr;
thread_local int32_t t_identRegroupee = 0;
// Another whole frame waited behind the one taken last.
thread_local bool t_trameSuivante = false;

// A whole frame waits at the head of the reception queue (its header and the length it gives).
bool TrameEntiereEnTete(TBufferDynamique& AQueue) {
    uint8_t entete[TailleEnteteTrame];
    if (!AQueue.Copier(entete, TailleEnteteTrame)) return false;
    int32_t taille;
    std::memcpy(&taille, entete + 2, 4);
    return taille >= 0 && AQueue.Size() - TailleEnteteTrame >= uint32_t(taille);
}

String TexteAdresse(const sockaddr_in& AAdresse) {
    return TIPAddress::EnChaine(AAdresse.sin_addr.s_addr);
}

// A frame up to this size is read without asking the reception budget.
constexpr uint64_t FranchiseBudgetReception = 64 * 1024;
// The open files the server asks the system for: room for the unauthenticated connections'
// default ceiling several times over, and for the logged-in connections.
constexpr uint64_t NbFichiersOuvertsSouhaites = 65536;
// The deadlines are looked at this often while one exists.
constexpr uint32_t IntervalleEcheances = 250;
// The addresses users logged in from are remembered this long after the last one left; past
// this many, those whose time is over are forgotten.
constexpr int64_t DureeEpreuveMs = 3600 * 1000;
constexpr size_t NbMaxAdressesEprouvees = 4096;
// The smallest chunk of a connection's queue of output.
constexpr int32_t TailleBlocEmission = 16 * 1024;
// A group's copy for one connection from this size on is built in a chunk made apart.
constexpr uint32_t TailleMinCopieApart = 64 * 1024;
// From this many recipients of a group on, their frames are enciphered and written by several
// threads: below it, waking the threads costs more than it saves.
constexpr size_t SeuilEnvoisParalleles = 32;
// From this many replies in such a group on, they are written by those threads too.
constexpr size_t SeuilAuteursParalleles = 8;

const char16_t* const CategorieSecurite = u"Sécurité";

} // namespace

// Challenge helpers ---------------------------------------------------------------------------

void ConstruireReponseChallenge(const uint8_t (&ASource)[16], const TypeMasqueCryptage& AMasque,
                                TypeReponseChallenge& AReponse) {
    OctetsAleatoires(AReponse, sizeof AReponse);
    for (int i = 0; i < 16; ++i) AReponse[AMasque[i] & 31] = ASource[i];
}

bool VerifierReponseChallenge(const uint8_t (&ASource)[16], const TypeMasqueCryptage& AMasque,
                              const TypeReponseChallenge& AReponse) {
    for (int i = 0; i < 16; ++i)
        if (AReponse[AMasque[i] & 31] != ASource[i]) return false;
    return true;
}

// Construction ----------------------------------------------------------------------------------

TCommunicationTcpServeur::TCommunicationTcpServeur(TClassBlackListageClientServeur* aBlackList)
    : TCommunicationTcp(aBlackList),
      FTableClientAContacter(std::make_unique<TXiClientAContacter>()),
      FTimerConnexionClients(std::make_unique<TMinuterie>(10000, false)) {
    TRegistre registre;
    registre.Racine = CleRegistreReseau;
    NbMaxClientsParRelais = registre.LireEntier(u"NbMaxClientsParRelais", 1000);
    FTimerConnexionClients->OnTimer = Methode<&TCommunicationTcpServeur::ConnecterClients>(this);
    FTimerEcheances = std::make_unique<TMinuterie>(IntervalleEcheances, false);
    FTimerEcheances->OnTimer = Methode<&TCommunicationTcpServeur::SurMinuterieEcheances>(this);
    BudgetReception = &FBudget;
    SetLimites(FLimites);
    DefinirOrdreReseau(CM_DEMANDER_IDENT_CONNEXION, u"CM_DEMANDER_IDENT_CONNEXION", 4, 20,
                       Methode<&TCommunicationTcpServeur::TraiterDemandeIdentConnexion>(this));
    DefinirOrdreReseau(CM_ENVOYER_TRAITEMENT_LONG, u"CM_ENVOYER_TRAITEMENT_LONG", sizeof(TypeEtatTraitementLong),
                       sizeof(TypeEtatTraitementLong), Methode<&TCommunicationTcpServeur::TraiterEnvoiTraitementLong>(this));
    // A server tells its logged-in clients of the requests it runs: known here, these notices
    // cost the client no report of an unknown order (a text made, a blacklist event) each time.
    DefinirOrdreReseau(CM_DEBUT_REQUETE, u"CM_DEBUT_REQUETE", 0, TailleMaxTrame,
                       Methode<&TCommunicationTcpServeur::TraiterAvisRequete>(this));
    DefinirOrdreReseau(CM_FIN_REQUETE, u"CM_FIN_REQUETE", 0, TailleMaxTrame,
                       Methode<&TCommunicationTcpServeur::TraiterAvisRequete>(this));
}

TCommunicationTcpServeur::~TCommunicationTcpServeur() {
    TerminerEnvois();
    *FVivantEnvois = nullptr;
    if (FActif) Desactiver(MDA_Aucun, true);
    ViderTable(false);
    FTimerEcheances.reset();
    FTimerConnexionClients.reset();
    FSockets.clear();
    FTableClientAContacter.reset();
}

const TypeClientIP* TCommunicationTcpServeur::Client(uint32_t ANumero) const {
    return FTableClientConnecte && ANumero != 0 ? &FTableClientConnecte->Client(ANumero) : nullptr;
}

// Activation ------------------------------------------------------------------------------------

bool TCommunicationTcpServeur::ActiverCommunication() {
    if (auto* t = TraceReseauActive(1))
        t->FormatterEtTracer(u"TCommunicationTcpServeur(%x).ActiverCommunication (port serveur = \"%s\", adresse "
                             u"serveur = \"%s\") --->",
                             {IdTrace(), FPortLocal, FAdresseLocal}, 1);
    bool r = false;
    try {
        CreerSocket();
        FLimiteFichiers = platform::AjusterLimiteFichiersOuverts(NbFichiersOuvertsSouhaites);
        FSocket->SurAcceptation = Methode<&TCommunicationTcpServeur::BrancherSocket>(this);
        FSocket->DetectionPairDisparu = DetectionPairDisparu;
        if (FTableClientConnecte) ViderTable(true);
        FTableClientConnecte = std::make_unique<TXiClientConnecte>();
        NotifierChangementClientsConnectes(0, GCCC_Initialisation, 0);
        FTimerConnexionClients->SetActive(true);

        uint16_t port = 0;
        if (!ConvertirPortIp(FPortLocal, "tcp", port)) throw EConversionPortImpossible(FPortLocal);
        std::unique_ptr<TIPAddress> adresse = TIPAddress::Parse(FAdresseLocal);
        if (!adresse || !FSocket->Ecouter(adresse->GetAddressBytes(), port)) throw EActivationImpossible(TCP, port);
        r = TCommunicationTcp::ActiverCommunication();
    } catch (...) {
        FTimerConnexionClients->SetActive(false);
        ViderTable(false);
        FTableClientConnecte.reset();
        LibererSocket();
        throw;
    }
    if (auto* t = TraceReseauActive(1)) t->FormatterEtTracer(u"TCommunicationTcpServeur(%x).ActiverCommunication () <---", {IdTrace()}, 1);
    return r;
}

bool TCommunicationTcpServeur::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
    if (auto* t = TraceReseauActive(1)) t->FormatterEtTracer(u"TCommunicationTcpServeur(%x).DesactiverCommunication () --->", {IdTrace()}, 1);
    TerminerEnvois();
    const bool r = TCommunicationTcp::DesactiverCommunication(AMode);
    FSocketValide = false;
    FTimerConnexionClients->SetActive(false);
    // The clients told of requests go with their connections; a request running now ends unseen.
    if (FTimerAvis) FTimerAvis->SetActive(false);
    FRequetesEnCours.clear();
    FAvisDebut = false;
    FAvisProchain = 0;
    // A signal sent leaves before its socket closes.
    ViderTable(true, AMode != MDA_Aucun);
    if (FSocket) FSocket->Fermer();
    // What was counted of the last attacks is written before the server stops.
    JournalSecurite().Vider();
    if (TClassBlackListageClientServeur* blacklist = BlackListageClientServeur()) blacklist->JournalSecurite().Vider();
    if (auto* t = TraceReseauActive(1)) t->FormatterEtTracer(u"TCommunicationTcpServeur(%x).DesactiverCommunication () <---", {IdTrace()}, 1);
    // The traces are made again, from the settings of the time, when the server next works.
    if (r) LibererTracesTransport();
    return r;
}

// Connections ------------------------------------------------------------------------------------

void TCommunicationTcpServeur::BrancherSocket(TSocketTcp* ASocket) {
    FSockets[ASocket].reset(ASocket);
    ASocket->SurLecture = Methode<&TCommunicationTcp::LectureSocket>(static_cast<TCommunicationTcp*>(this));
    ASocket->SurEcriture = Methode<&TCommunicationTcp::EcritureSocket>(static_cast<TCommunicationTcp*>(this));
    ASocket->SurErreur = Methode<&TCommunicationTcp::ErreurSocket>(static_cast<TCommunicationTcp*>(this));
    ASocket->SurDeconnexion = Methode<&TCommunicationTcpServeur::EvenementSocketPerdue>(this);
    ConnexionSocket(ASocket);
}

namespace {

// The empty login and password, enciphered once: a new connection's four credentials are
// copies of them, where enciphering each anew cost as much as the rest of the row.
const TypeLoginChiffre& LoginVideConnexion() {
    static const TypeLoginChiffre vide = [] {
        TypeLoginChiffre l;
        l.DeChaine(u"");
        return l;
    }();
    return vide;
}

const TypeMotDePasseChiffre& MotDePasseVideConnexion() {
    static const TypeMotDePasseChiffre vide = [] {
        TypeMotDePasseChiffre m;
        m.DeChaine(u"");
        return m;
    }();
    return vide;
}

} // namespace

TypeClientIP TCommunicationTcpServeur::NouveauClient(TSocketTcp* ASocket, const sockaddr_in& AAdresse) {
    TypeClientIP c;
    c.Adresse = AAdresse;
    c.SocketClient = ASocket;
    c.ConnexionPrete = true;
    c.IdentConnexion = c.IdentConnexionParent = FIdentConnexion;
    // What waits to be sent grows by whole writes, many small ones for a client that reads
    // slowly: in chunks of 16 KiB, their headers cost the memory its bound counts 0.2 % more, not
    // 6 %. Nothing is allocated while nothing waits.
    c.BuffersCommunication[0] = new TBufferDynamique(TailleBlocEmission);
    c.BuffersCommunication[1] = new TBufferDynamique(512);
    c.HeureConnexion = Now();
    c.Proto = TCP;
    c.Statut = NonAutorise;
    c.Login = c.LoginEtendu = LoginVideConnexion();
    c.MotDePasse = c.MotDePasseEtendu = MotDePasseVideConnexion();
    if (ASocket) {
        // The timer of a connection gone serves again: making a timer and its loop's hook
        // for each connection cost as much as a log-in step.
        if (!FMinuteriesLibres.empty()) {
            c.TimerInactivite = FMinuteriesLibres.back().release();
            FMinuteriesLibres.pop_back();
        } else {
            c.TimerInactivite = new TMinuterie(DelaiInactiviteMs, false);
            c.TimerInactivite->OnTimer = Methode<&TCommunicationTcpServeur::DeconnecterClientSurInactivite>(this);
        }
        c.TimerInactivite->Tag = c.IdentConnexion;
        c.TimerInactivite->SetActive(true);
    }
    return c;
}

void TCommunicationTcpServeur::LibererClient(const TypeClientIP& AClient) {
    OublierChiffreur(AClient.IdentConnexion);
    for (TBufferDynamique* queue : AClient.BuffersCommunication)
        if (queue) queue->ReleaseRef();
    if (std::unique_ptr<TMinuterie> minuterie{AClient.TimerInactivite}; minuterie && FMinuteriesLibres.size() < 16) {
        // Its Qt timer runs on until the next connection takes it or its timeout stops it.
        minuterie->Suspendre();
        minuterie->Tag = 0;
        FMinuteriesLibres.push_back(std::move(minuterie));
    }
}

uint32_t TCommunicationTcpServeur::AdmettreSocket(TSocketTcp* ASocket, bool AContacte) {
    const sockaddr_in adresse = ASocket->AdresseDistante();
    const auto ip = uint32_t(adresse.sin_addr.s_addr);
    TClassBlackListageClientServeur* blacklist = BlackListageClientServeur();
    TDateTime delai = 0;
    if ((blacklist && !blacklist->AutoriserEvenement(ip, String(), delai)) ||
        (SurDemandeCreationInfosDistant && !SurDemandeCreationInfosDistant(adresse))) {
        FermerSocket(ASocket, false);
        return 0;
    }
    // At the ceiling of connections that have not logged in, or past its address's share, the
    // newcomer takes the place of the one that has gone least far towards a log-in: a flood of
    // connections, silent or trickling, holds no place against clients that log in.
    if (!AContacte && !FairePlace(ip)) {
        const String texte = TexteAdresse(adresse);
        JournalSecurite().Signaler(
            CategorieSecurite, priorites_journal::Avertissement, u"Connexion refusée (charge)", texte,
            Format(u"Connexion de l'adresse %s refusée : %d connexions non authentifiées, au plus %d.",
                   {texte, int64_t(FNbNonAuthentifiees - FNbNonAuthentifieesFermees),
                    int64_t(PlafondNonAuthentifiees())}));
        FermerSocket(ASocket, false);
        return 0;
    }
    TypeClientIP client = NouveauClient(ASocket, adresse);
    const uint32_t numero = FTableClientConnecte ? InsererClient(client, AContacte) : 0;
    if (numero == 0) {
        LibererClient(client);
        if (blacklist)
            blacklist->EnregistrerResultatEvenement(u"Connexion", ip,
                                                    AContacte ? u"Connexion (?)" : u"Connexion Client (?)", true,
                                                    String());
        FermerSocket(ASocket, false);
        return 0;
    }
    if (auto* t = TraceReseauActive(2)) {
        if (AContacte)
            t->Tracer(u"Client contacté (adresse:" + TexteAdresse(adresse) + u")", 2);
        else
            t->Tracer(Format(u"Connexion tcp acceptée (cnx #%d, adresse:", client.IdentConnexion) + TexteAdresse(adresse) + u")", 2);
    }
    ++FIdentConnexion;
    if (blacklist) {
        if (!blacklist->AutoriserEvenement(ip, String(), delai)) {
            DeconnecterClientNumero(numero, MDA_AdresseIpInterdite);
            return 0;
        }
        // The penalty stays until the server core gives it back after a successful log-in.
        blacklist->EnregistrerResultatEvenement(u"Connexion", ip, AContacte ? u"Connexion" : u"Connexion Client", true,
                                                String());
        client.PointsBlackListageConnexionARecuperer = true;
        StockerClient(numero, client);
    }
    return numero;
}

void TCommunicationTcpServeur::ConnexionSocket(TSocketTcp* ASocket) {
    if (auto* t = TraceReseauActive(2)) t->Tracer(u"TCommunicationTcpServeur.ConnexionSocket () --->", 2);
    if (const uint32_t numero = AdmettreSocket(ASocket, false)) {
        const int32_t ident = Client(numero)->IdentConnexion;
        if (SurConnexion) SurConnexion(this, ident, 0);
        if (SurCommunicationPrete) SurCommunicationPrete(0, ident);
        NotifierChangementClientsConnectes(0, GCCC_Creation, ident);
    }
    if (auto* t = TraceReseauActive(2)) t->Tracer(u"TCommunicationTcpServeur.ConnexionSocket () <---", 2);
}

void TCommunicationTcpServeur::EvenementSocketPerdue(TSocketTcp* ASocket) {
    TerminerEnvois();
    DeconnexionSocket(ASocket);
    // The sockets of the peers to contact serve again; the others go with their loss.
    if (FTableClientAContacter->ChercherSocket(ASocket) == 0) DetruireSocket(ASocket);
}

void TCommunicationTcpServeur::DeconnexionSocket(TSocketTcp* ASocket) {
    if (auto* t = TraceReseauActive(2)) t->Tracer(u"TCommunicationTcpServeur.DeconnexionSocket() --->", 2);
    uint32_t numero;
    TLigneClientGardee ligne;
    TypeClientIP& client = ligne.Ligne();
    if (TrouverClientConnecteDeSocket(ASocket, numero, client)) {
        if (client.ConnexionPrete) {
            ClientNumeroDeconnecte(numero, true);
        } else {
            client.SocketClient = nullptr;
            ModifierClientConnecteAvecNotifications(numero, client);
        }
        if (SurDeconnexion) SurDeconnexion(this, client.IdentConnexion, client.IdentConnexionServeur);
    }
    if (auto* t = TraceReseauActive(2)) t->Tracer(u"TCommunicationTcpServeur.DeconnexionSocket() <---", 2);
}

void TCommunicationTcpServeur::ClientNumeroDeconnecte(uint32_t ANumeroClientConnecte, bool aNotifier) {
    TerminerEnvois();
    const TypeClientIP* ligne = Client(ANumeroClientConnecte);
    if (!ligne || !FTableClientConnecte->Existe(ANumeroClientConnecte)) return;
    TLigneClientGardee garde; // the row outlives its removal from the table: a copy in kept room
    const TypeClientIP& client = garde.Ligne() = *ligne;
    auto* t = TraceReseauActive(2);
    if (t) {
        t->Tracer(u"TCommunicationTcpServeur.ClientNumeroDeconnecte() --->", 2);
        t->FormatterEtTracer(u"Suppression du client #%d --->", {client.IdentConnexion}, 2);
    }
    ResoudreDiffusions(); // the recipients are chosen from the rows before one goes
    for (uint32_t enfant : FTableClientConnecte->Enfants(client.IdentConnexion)) ClientNumeroDeconnecte(enfant, false);
    LibererClient(client);
    FTableClientConnecte->Retirer(ANumeroClientConnecte);
    Oublier(client.IdentConnexion);
    if (client.GenreClient == GP_Serveur && TableProfilsServeur && SurDeconnexionServeurCharge) {
        TypeProfilServeur profil;
        if (TableProfilsServeur->LireProfilServeur(client.IdentProfilServeur, profil) && profil.Charge)
            SurDeconnexionServeurCharge(client.IdentProfilServeur);
    }
    if (SurSuppressionInfosDistant) SurSuppressionInfosDistant(client.IdentConnexion, client.IdentConnexionServeur);
    ReinitialiserClientAContacter(client.SocketClient);
    if (aNotifier) NotifierChangementClientsConnectes(client.IdentProfilServeur, GCCC_Suppression, client.IdentConnexion);
    if (t) t->Tracer(u"TCommunicationTcpServeur.ClientNumeroDeconnecte() <---", 2);
}

void TCommunicationTcpServeur::ReinitialiserClientAContacter(const TSocketTcp* ASocket) {
    if (!ASocket) return;
    const uint32_t n = FTableClientAContacter->ChercherSocket(ASocket);
    if (n == 0) return;
    TypeClientAContacter contact = FTableClientAContacter->Client(n);
    contact.IdentConnexion = 0;
    contact.CnxEnCours = false;
    FTableClientAContacter->Remplacer(n, &contact);
}

void TCommunicationTcpServeur::FermerSocket(TSocketTcp* ASocket, bool AApresEnvoi) {
    if (!ASocket) return;
    ViderGroupe(); // what waits (a disconnection signal among it) leaves before
    if (EnCours(ASocket)) TerminerEnvois(); // and what a thread still writes to it
    if (!AApresEnvoi) {
        ASocket->Fermer();
        return;
    }
    // What waits in the connection's queue goes first, as far as the socket takes it.
    uint32_t numero;
    TypeClientIP client;
    if (TrouverClientConnecteDeSocket(ASocket, numero, client) && client.BuffersCommunication[0])
        client.BuffersCommunication[0]->EcrireSocket(*ASocket);
    ASocket->FermerApresEnvoi();
}

void TCommunicationTcpServeur::DetruireSocket(TSocketTcp* ASocket) {
    TerminerEnvois();
    // What waits for a lost connection goes with it.
    for (TEnAttente& e : FEnAttente)
        if (e.Socket == ASocket) {
            FIndexEnAttente.erase(e.Ident);
            e.Trames.clear();
            e.Socket = nullptr;
        }
    FSockets.erase(ASocket);
}

void TCommunicationTcpServeur::ViderTable(bool ANotifier, bool AApresEnvoi) {
    TerminerEnvois();
    if (!FTableClientConnecte) return;
    ResoudreDiffusions();
    std::vector<uint32_t> numeros;
    FTableClientConnecte->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        const TypeClientIP client = FTableClientConnecte->Client(n);
        if (client.SocketClient && client.Direct()) {
            FermerSocket(client.SocketClient, AApresEnvoi);
            ReinitialiserClientAContacter(client.SocketClient);
            if (FTableClientAContacter->ChercherSocket(client.SocketClient) == 0) DetruireSocket(client.SocketClient);
        }
        LibererClient(client);
    }
    FTableClientConnecte->Vider();
    FTableClientConnecte.reset();
    OublierTout();
    if (ANotifier) NotifierChangementClientsConnectes(0, GCCC_Finalisation, 0);
}

void TCommunicationTcpServeur::DeconnecterClient(int32_t aIdent, TypeModeDeconnexionApplicatif aSignal, TDateTime aParam) {
    uint32_t numero;
    TypeClientIP client;
    if (TrouverClientConnecteDIdent(aIdent, numero, client)) DeconnecterClientNumero(numero, aSignal, aParam);
}

void TCommunicationTcpServeur::DeconnecterClientNumero(uint32_t aNumeroClientConnecte,
                                                       TypeModeDeconnexionApplicatif aSignal, TDateTime aParam) {
    const TypeClientIP* ligne = Client(aNumeroClientConnecte);
    if (!ligne || !FTableClientConnecte->Existe(aNumeroClientConnecte)) return;
    const TypeClientIP client = *ligne;
    if (aSignal != MDA_Aucun) SignalerArretImminent(AuClient(client.IdentConnexion), aSignal, aParam);
    // The row goes when the socket reports its loss; a connection behind an intermediary
    // only receives the signal.
    if (client.Direct()) {
        FermerSocket(client.SocketClient, aSignal != MDA_Aucun);
        ReinitialiserClientAContacter(client.SocketClient);
    }
}

void TCommunicationTcpServeur::DeconnecterSocket(TSocketTcp* ASocket, TypeModeDeconnexionApplicatif ACause) {
    uint32_t numero;
    TypeClientIP client;
    if (TrouverClientConnecteDeSocket(ASocket, numero, client))
        DeconnecterClientNumero(numero, ACause);
    else
        FermerSocket(ASocket, false);
}

void TCommunicationTcpServeur::DeconnecterClientSurInactivite(TMinuterie* aTimer) {
    if (!DeconnecterClientsMorts) return;
    uint32_t numero;
    TypeClientIP client;
    if (!TrouverClientConnecteDIdent(int32_t(aTimer->Tag), numero, client)) return;
    TTraceSimple::FormatterEtTracer(u"DebugDeconnexionClientsMorts", u"Le client #%d n'est pas actif. On le déconnecte.",
                                    {client.IdentConnexion}, 1);
    DeconnecterClientNumero(numero, MDA_Aucun);
}

void TCommunicationTcpServeur::TraiterErreurSocket(TSocketTcp* ASocket, const Exception& AException) {
    TCommunicationTcp::TraiterErreurSocket(ASocket, AException);
    if (ComPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
        journaux->Ecrire(u"Base", priorites_journal::Anomalie, u"GestionExceptionErreurCommunication",
                         Format(u"Exception %s : %s", AException.ClassName(), AException.Message()), 1);
}

void TCommunicationTcpServeur::NotifierChangementClientsConnectes(uint32_t AIdentProfilServeur,
                                                                  TypeGenreChangementClientsConnectes AChangement,
                                                                  int32_t AIdentConnexion) {
    SetTraitementLongEnCours(FNbTraitementLong > 0, GP_Serveur, 0);
    if (SurChangementClientsConnectes) SurChangementClientsConnectes(AIdentProfilServeur, AChangement, AIdentConnexion);
}

void TCommunicationTcpServeur::ModifierClientConnecteAvecNotifications(uint32_t ANumeroClientConnecte,
                                                                       const TypeClientIP& AClientConnecte, bool) {
    if (!FTableClientConnecte || !FTableClientConnecte->Existe(ANumeroClientConnecte)) return;
    StockerClient(ANumeroClientConnecte, AClientConnecte);
    NotifierChangementClientsConnectes(AClientConnecte.IdentProfilServeur, GCCC_Modification,
                                       AClientConnecte.IdentConnexion);
}

void TCommunicationTcpServeur::GestionGenreBaseDemandee(int32_t aIdentConnexion, TypeGenreBaseDemandee AGenre,
                                                        const String& ANomBase) {
    uint32_t numero;
    TypeClientIP client;
    if (!TrouverClientConnecteDIdent(aIdentConnexion, numero, client)) return;
    client.GenreBaseDemandee = AGenre;
    client.StrBaseDemandee = ANomBase;
    ModifierClientConnecteAvecNotifications(numero, client);
}

uint16_t TCommunicationTcpServeur::GetPortNum() const {
    return FSocket ? FSocket->Port() : 0;
}

// Finders -----------------------------------------------------------------------------------------

namespace {

bool Lire(TXiClientConnecte* ATable, uint32_t ANumero, uint32_t& ANumeroTrouve, TypeClientIP& AClient) {
    ANumeroTrouve = ANumero;
    if (ANumero == 0) return false;
    AClient = ATable->Client(ANumero);
    return true;
}

} // namespace

bool TCommunicationTcpServeur::TrouverClientConnecteDIdent(int32_t aIdent, uint32_t& ANumero, TypeClientIP& AClient) {
    return FTableClientConnecte && Lire(FTableClientConnecte.get(), FTableClientConnecte->ChercherIdent(aIdent), ANumero, AClient);
}

const TypeClientIP* TCommunicationTcpServeur::ClientConnecteDIdent(int32_t aIdent) {
    return FTableClientConnecte ? Client(FTableClientConnecte->ChercherIdent(aIdent)) : nullptr;
}

bool TCommunicationTcpServeur::TrouverClientConnecteDAdresse(const sockaddr_in& AAdresse, uint32_t& ANumero,
                                                             TypeClientIP& AClient) {
    return FTableClientConnecte &&
           Lire(FTableClientConnecte.get(), FTableClientConnecte->ChercherAdresse(AAdresse), ANumero, AClient);
}

bool TCommunicationTcpServeur::TrouverClientConnecteDeSocket(const TSocketTcp* ASocket, uint32_t& ANumero,
                                                             TypeClientIP& AClient) {
    return FTableClientConnecte && ASocket &&
           Lire(FTableClientConnecte.get(), FTableClientConnecte->ChercherSocket(ASocket), ANumero, AClient);
}

bool TCommunicationTcpServeur::TrouverClientConnecteDeGenreProcessEtProfilServeur(TypeGenreProcess aGenreProcess,
                                                                                  uint32_t aIdentProfilServeur,
                                                                                  uint32_t& ANumero, TypeClientIP& AClient) {
    return FTableClientConnecte &&
           Lire(FTableClientConnecte.get(),
                FTableClientConnecte->ChercherGenreProcessEtProfil(aGenreProcess, aIdentProfilServeur), ANumero, AClient);
}

bool TCommunicationTcpServeur::TrouverClientConnecteAuRelais(int32_t AIdentConnexionServeur, uint32_t& ANumero,
                                                             TypeClientIP& AClient) {
    return FTableClientConnecte &&
           Lire(FTableClientConnecte.get(), FTableClientConnecte->ChercherRelais(AIdentConnexionServeur), ANumero, AClient);
}

const TypeClientIP* TCommunicationTcpServeur::ParentClientConnecte(int32_t aIdent, uint32_t& ANumero) {
    if (!FTableClientConnecte) return nullptr;
    ANumero = FTableClientConnecte->ChercherIdent(aIdent);
    const TypeClientIP* client = Client(ANumero);
    // A chain that would loop is no chain.
    for (uint32_t pas = FTableClientConnecte->NombreArticles(); client && !client->Direct(); --pas) {
        if (pas == 0) return nullptr;
        ANumero = FTableClientConnecte->ChercherIdent(client->IdentConnexionParent);
        client = Client(ANumero);
    }
    return client;
}

bool TCommunicationTcpServeur::TrouverParentClientConnecte(int32_t aIdent, uint32_t& ANumero, TypeClientIP& AClient) {
    const TypeClientIP* parent = ParentClientConnecte(aIdent, ANumero);
    if (parent) AClient = *parent;
    return parent != nullptr;
}

bool TCommunicationTcpServeur::TrouverClientConnecteDUtilisateur(uint8_t aGenreUtilisateur, uint32_t aIdentUtilisateur,
                                                                 uint16_t aStatuts, uint32_t& ANumero,
                                                                 TypeClientIP& AClient) {
    if (!FTableClientConnecte) return false;
    const std::vector<uint32_t> r = FTableClientConnecte->ClientsDUtilisateur(aGenreUtilisateur, aIdentUtilisateur, aStatuts);
    return !r.empty() && Lire(FTableClientConnecte.get(), r.front(), ANumero, AClient);
}

// Connection state of a socket ------------------------------------------------------------------------

bool TCommunicationTcpServeur::InfosConnexionDeSocket(TSocketTcp* ASocket, int32_t ASens, int32_t& AIdent,
                                                      TBufferDynamique*& AQueue, String& AMachine, sockaddr_in& AAdresse) {
    // Every frame sent or read comes here: the row is read in place. A socket that another
    // thread still writes is left to it until then.
    if (EnCours(ASocket)) TerminerEnvois();
    const TypeClientIP* ligne =
        FTableClientConnecte && ASocket ? Client(FTableClientConnecte->ChercherSocket(ASocket)) : nullptr;
    if (!ligne) return TCommunicationTcp::InfosConnexionDeSocket(ASocket, ASens, AIdent, AQueue, AMachine, AAdresse);
    const TypeClientIP& client = *ligne;
    AIdent = client.IdentConnexion;
    AQueue = client.BuffersCommunication[ASens == SensEmission ? 0 : 1];
    AMachine = client.Host;
    AAdresse = client.Adresse;
    if (ASens == SensReception && client.TimerInactivite) client.TimerInactivite->Relancer();
    return true;
}

bool TCommunicationTcpServeur::LireFluxReception(const TypeContexteReception& AContexte, TypeInfoFluxDonnees& AReception) {
    const TypeClientIP* ligne =
        FTableClientConnecte ? Client(FTableClientConnecte->ChercherIdent(AContexte.IdentConnexion)) : nullptr;
    if (!ligne) return false;
    AReception = ligne->InfosFluxDonnees[SensReception];
    return true;
}

bool TCommunicationTcpServeur::VerifierEmetteur(TypePaquetRecu& APaquet, const TypeContexteReception& AContexte) {
    const int32_t socket = AContexte.IdentConnexion;
    // A frame read whole (bytes that do not make one are no progress).
    if (!FSansProgres.empty() && FSansProgres.contains(socket))
        if (const auto it = FSuivis.find(socket); it != FSuivis.end()) {
            it->second.TrameLue = true;
            FAdmission.MarquerTrame(socket);
            FinSansProgres(socket, it->second);
            Reprogrammer(socket, it->second);
        }
    const int32_t nomme = APaquet.InfosEchange.IdentConnexion;
    APaquet.InfosEchange.Genre = GE_Unique;
    if (socket == 0 || nomme == 0 || nomme == socket) {
        APaquet.InfosEchange.IdentConnexion = socket;
        return true;
    }
    // The rows are read where they lie: a contacted peer's frames come here one by one, and a
    // copy of a row costs its texts and buffers.
    if (const TypeClientIP* porteur = ClientConnecteDIdent(socket)) {
        // A peer this server contacted names its own connections, which mean nothing here.
        if (FTableClientAContacter->ChercherSocket(porteur->SocketClient) != 0) {
            APaquet.InfosEchange.IdentConnexion = socket;
            return true;
        }
        // A logged-in relay speaks for the connections it carries.
        uint32_t numero;
        if (porteur->GenreClient == GP_Relais && porteur->Logue()) {
            const TypeClientIP* parent = ParentClientConnecte(nomme, numero);
            if (parent && parent->IdentConnexion == socket) return true;
        }
    }
    SignalerMauvaisFormat(AContexte.Adresse, AContexte.Machine,
                          Format(u"Paquet au nom de la connexion #%d reçu sur la connexion #%d", nomme, socket));
    return false;
}

TypeInfosEchange TCommunicationTcpServeur::InfosEchangeEmises(const TypeInfosEchange& AInfos) {
    if (AInfos.Genre != GE_Unique || !FTableClientConnecte) return AInfos;
    const TypeClientIP* ligne = Client(FTableClientConnecte->ChercherIdent(AInfos.IdentConnexion));
    if (ligne && ligne->Direct() && ligne->SocketClient && FTableClientAContacter->ChercherSocket(ligne->SocketClient) != 0)
        return {0, GE_Unique};
    return AInfos;
}

bool TCommunicationTcpServeur::OrdreReseauAutorise(int32_t AIdentConnexion, const String& ANomOrdre,
                                                   int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur) {
    if (!ClientConnecteDIdent(AIdentConnexion) || !SurTraitementOrdreReseauAutorise) return false;
    return SurTraitementOrdreReseauAutorise(AIdentConnexion, ANomOrdre, AAutorisationsSpeciales, AIdentifiantInterlocuteur);
}

bool TCommunicationTcpServeur::AutoriserLecture(const sockaddr_in& AAdresse, const String& AMachine,
                                                int32_t AIdentConnexion) {
    TClassBlackListageClientServeur* blacklist = BlackListageClientServeur();
    if (!blacklist) return true;
    TDateTime delai = 0;
    if (blacklist->AutoriserEvenement(uint32_t(AAdresse.sin_addr.s_addr), AMachine, delai)) return true;
    uint32_t numero;
    TypeClientIP client;
    if (TrouverClientConnecteDIdent(AIdentConnexion, numero, client))
        DeconnecterClientNumero(numero, MDA_AdresseIpBlacklistee, delai);
    return false;
}

TypeGenreProcess TCommunicationTcpServeur::GetGenreProcess(int32_t AIdentConnexion) {
    const TypeClientIP* client = ClientConnecteDIdent(AIdentConnexion);
    return client ? client->GenreClient : GP_Inconnu;
}

bool TCommunicationTcpServeur::GetInfosFlux(TSocketTcp* ASocket, TypeInfosFluxDonnees& AInfos) {
    uint32_t numero;
    TypeClientIP client;
    if (!TrouverClientConnecteDeSocket(ASocket, numero, client)) return false;
    AInfos = client.InfosFluxDonnees;
    return true;
}

void TCommunicationTcpServeur::SetInfosFlux(TSocketTcp* ASocket, const TypeInfosFluxDonnees& AInfos) {
    uint32_t numero;
    TypeClientIP client;
    if (!TrouverClientConnecteDeSocket(ASocket, numero, client)) return;
    client.InfosFluxDonnees = AInfos;
    StockerClient(numero, client);
}

// Sending -----------------------------------------------------------------------------------------

void TCommunicationTcpServeur::EnvoyerTrame(const TypeInfosEchange& AInfos, const uint8_t* ATrame, uint32_t ATaille) {
    if (!FTableClientConnecte) return;
    if (AInfos.Genre == GE_Unique) {
        uint32_t numero;
        const TypeClientIP* ligne = ParentClientConnecte(AInfos.IdentConnexion, numero);
        if (!ligne || !ligne->SocketClient) return;
        if (!FDiffusionsDifferees.empty()) PrendreDifferees(*ligne);
        // Copied: sending may change the table.
        const int32_t ident = ligne->IdentConnexion;
        TSocketTcp* socket = ligne->SocketClient;
        const TypeInfoFluxDonnees emission = ligne->InfosFluxDonnees[SensEmission];
        const auto attente = FIndexEnAttente.find(ident);
        const bool grande = emission.Format == 2 && ATaille >= TailleMinTramePreparee;
        if (FEnPreparation) {
            if (grande) {
                if (!FPreparation) FPreparation = std::make_unique<TPreparationTrames>();
                // The frame being built is taken over rather than copied (a transfer's piece is a MiB).
                TBytes trame = PrendreTrame(ATrame, ATaille);
                uint64_t ticket = 0;
                if (FEnSuite)
                    ticket = FPreparation->PreparerEnSuite(
                        ident, emission.Cle, ChiffreurEmission(ident, emission).Copie(),
                        trame.empty() ? TBytes(ATrame, ATrame + ATaille) : std::move(trame));
                else if (trame.empty())
                    ticket = FPreparation->Preparer(
                        ident, emission.Cle, ChiffreurEmission(ident, emission).Copie(), ATrame, ATaille);
                else
                    ticket = FPreparation->Preparer(
                        ident, emission.Cle, ChiffreurEmission(ident, emission).Copie(), std::move(trame));
                if (ident == AInfos.IdentConnexion) FTicketPrepare = ticket;
            }
            return;
        }
        if (FLotRetenu && SynchronisationDue()) {
            // It may acknowledge a commit not on disk yet: it waits in the lot, after what waits
            // for the connection, for the sync that covers it.
            const uint32_t indice = uint32_t(FTramesGroupe.size());
            FTramesGroupe.emplace_back(ATrame, ATrame + ATaille);
            std::vector<TEnAttente> changees;
            Placer(*ligne, indice, changees);
            EnvoyerChangees(changees);
            return;
        }
        if (grande && FPreparation &&
            (attente == FIndexEnAttente.end() || FEnAttente[attente->second].Trames.empty())) {
            if (const TBytes* preparee = FPreparation->Prendre(ident, emission.Cle, ATrame, ATaille)) {
                EnvoyerTrameSurSocket(socket, preparee->data(), uint32_t(preparee->size()));
                return;
            }
        }
        EnvoyerA(ident, socket, emission, attente == FIndexEnAttente.end() ? nullptr : &FEnAttente[attente->second],
                 ATrame, ATaille);
        RendreTampon(FChiffree);
        return;
    }
    if (AInfos.Genre == GE_Diffusion || AInfos.Genre > GE_TousLoguesAvecBasePublieeDemandee) return;
    if (FNiveauGroupe > 0) {
        FDiffusionsDifferees.push_back({AInfos, uint32_t(FTramesGroupe.size())});
        FTramesGroupe.emplace_back(ATrame, ATrame + ATaille);
        return;
    }
    struct TDestinataire {
        int32_t Ident;
        TSocketTcp* Socket;
        TypeInfoFluxDonnees Emission;
    };
    std::vector<TDestinataire> destinataires;
    destinataires.reserve(FTableClientConnecte->NombreArticles());
    for (uint32_t n : *FTableClientConnecte) {
        const TypeClientIP& c = FTableClientConnecte->Client(n);
        if (Destinataire(c, AInfos)) destinataires.push_back({c.IdentConnexion, c.SocketClient, c.InfosFluxDonnees[SensEmission]});
    }
    // After the walk over the rows: a send may close a connection. The rows stay until the
    // loop reports the sockets' losses.
    for (const TDestinataire& d : destinataires) EnvoyerA(d.Ident, d.Socket, d.Emission, nullptr, ATrame, ATaille);
    RendreTampon(FChiffree);
}

bool TCommunicationTcpServeur::ADesDestinataires(const TypeInfosEchange& AInfos) const {
    if (AInfos.Genre == GE_Unique) return true;
    if (AInfos.Genre == GE_Diffusion || AInfos.Genre > GE_TousLoguesAvecBasePublieeDemandee || !FTableClientConnecte)
        return false;
    for (uint32_t n : *FTableClientConnecte)
        if (Destinataire(FTableClientConnecte->Client(n), AInfos)) return true;
    return false;
}

bool TCommunicationTcpServeur::Destinataire(const TypeClientIP& AClient, const TypeInfosEchange& AInfos) {
    if (!AClient.Direct() || !AClient.SocketClient || AClient.IdentConnexion == AInfos.IdentConnexion) return false;
    switch (AInfos.Genre) {
    case GE_TousLogues:
    case GE_TousLoguesSauf: return AClient.Logue();
    case GE_TousLoguesAvecBasePublieeDemandee: return AClient.Logue() && AClient.GenreBaseDemandee == GBD_BasePubliee;
    default: return true;
    }
}

void TCommunicationTcpServeur::Placer(const TypeClientIP& AClient, uint32_t AIndice, std::vector<TEnAttente>& AChangees) {
    const TypeInfoFluxDonnees& emission = AClient.InfosFluxDonnees[SensEmission];
    auto [it, nouveau] = FIndexEnAttente.try_emplace(AClient.IdentConnexion, FEnAttente.size());
    if (nouveau) {
        FEnAttente.push_back({AClient.IdentConnexion, AClient.SocketClient, emission, {}});
    } else {
        TEnAttente& e = FEnAttente[it->second];
        if (e.Socket != AClient.SocketClient || e.Emission.Format != emission.Format || !(e.Emission.Cle == emission.Cle)) {
            if (!e.Trames.empty()) AChangees.push_back(std::move(e));
            e = TEnAttente{AClient.IdentConnexion, AClient.SocketClient, emission, {}};
        }
    }
    FEnAttente[it->second].Trames.push_back(AIndice);
}

void TCommunicationTcpServeur::EnvoyerChangees(std::vector<TEnAttente>& AChangees) {
    if (AChangees.empty()) return;
    // Every write made before the first leaves: a send may close a connection, which empties
    // the group.
    std::vector<TBytes> ecritures;
    ecritures.reserve(AChangees.size());
    for (TEnAttente& e : AChangees) {
        FChiffree.clear();
        AjouterEnAttente(e);
        ecritures.push_back(FChiffree);
    }
    for (size_t i = 0; i < AChangees.size(); ++i)
        EnvoyerTrameSurSocket(AChangees[i].Socket, ecritures[i].data(), uint32_t(ecritures[i].size()));
    AChangees.clear();
}

void TCommunicationTcpServeur::PrendreDifferees(const TypeClientIP& AClient) {
    size_t& prises = FDiffereesPrises[AClient.IdentConnexion];
    std::vector<TEnAttente> changees;
    for (size_t i = prises; i < FDiffusionsDifferees.size(); ++i)
        if (Destinataire(AClient, FDiffusionsDifferees[i].Infos)) Placer(AClient, FDiffusionsDifferees[i].Trame, changees);
    prises = FDiffusionsDifferees.size();
    EnvoyerChangees(changees);
}

void TCommunicationTcpServeur::ResoudreDiffusions() {
    if (FDiffusionsDifferees.empty()) return;
    // Taken out first: sending what waited under another emission may close a connection.
    const std::vector<TDiffusionDifferee> differees = std::move(FDiffusionsDifferees);
    const std::unordered_map<int32_t, size_t> prises = std::move(FDiffereesPrises);
    FDiffusionsDifferees.clear();
    FDiffereesPrises.clear();
    std::vector<TEnAttente> changees;
    if (FTableClientConnecte)
        for (uint32_t n : *FTableClientConnecte) {
            const TypeClientIP& c = FTableClientConnecte->Client(n);
            size_t debut = 0;
            if (!prises.empty())
                if (const auto p = prises.find(c.IdentConnexion); p != prises.end()) debut = p->second;
            for (size_t i = debut; i < differees.size(); ++i)
                if (Destinataire(c, differees[i].Infos)) Placer(c, differees[i].Trame, changees);
        }
    EnvoyerChangees(changees);
}

template <class TConstruire>
uint64_t TCommunicationTcpServeur::PreparerTrame(const TypeInfosEchange& AInfos, bool AEnSuite,
                                                 TConstruire&& AConstruire) {
    if (AInfos.Genre != GE_Unique || FEnPreparation) return 0;
    if (FPreparation && !AEnSuite) FPreparation->Oublier(AInfos.IdentConnexion);
    struct TFin {
        bool& FDrapeau;
        bool& FSuite;
        ~TFin() { FDrapeau = FSuite = false; }
    } fin{FEnPreparation, FEnSuite};
    FEnPreparation = true;
    FEnSuite = AEnSuite;
    FTicketPrepare = 0;
    AConstruire();
    return FTicketPrepare;
}

uint64_t TCommunicationTcpServeur::PreparerReponseOrdreReseau(const TypeInfosEchange& AInfos,
                                                              const TypeChaineCourte128& ANomOrdre,
                                                              const void* ABuffer, uint32_t ATaille,
                                                              bool AEnSuite) {
    return PreparerTrame(AInfos, AEnSuite, [&] { RepondreOrdreReseau(AInfos, ANomOrdre, ABuffer, ATaille); });
}

uint64_t TCommunicationTcpServeur::PreparerOrdreReseau(const TypeInfosEchange& AInfos,
                                                       const TypeChaineCourte128& ANomOrdre,
                                                       int32_t AAutorisationsSpeciales,
                                                       int32_t AIdentifiantInterlocuteur, TBytes& AOrdre,
                                                       bool AEnSuite) {
    return PreparerTrame(AInfos, AEnSuite, [&] {
        EnvoyerOrdreReseau(AInfos, ANomOrdre, AAutorisationsSpeciales, AIdentifiantInterlocuteur, AOrdre);
    });
}

bool TCommunicationTcpServeur::EnvoyerReponsePreparee(int32_t AIdentConnexion, uint64_t ATicket) {
    if (!FPreparation || !FTableClientConnecte) return false;
    uint32_t numero;
    const TypeClientIP* ligne = ParentClientConnecte(AIdentConnexion, numero);
    if (!ligne || !ligne->SocketClient || ligne->IdentConnexion != AIdentConnexion) {
        FPreparation->Oublier(AIdentConnexion);
        return false;
    }
    // Broadcasts of the group so far go before the reply, as on the normal path.
    if (!FDiffusionsDifferees.empty()) PrendreDifferees(*ligne);
    TSocketTcp* socket = ligne->SocketClient;
    const TypeInfoFluxDonnees emission = ligne->InfosFluxDonnees[SensEmission];
    const auto attente = FIndexEnAttente.find(AIdentConnexion);
    if (emission.Format != 2 || (attente != FIndexEnAttente.end() && !FEnAttente[attente->second].Trames.empty())) {
        FPreparation->Oublier(AIdentConnexion);
        return false;
    }
    const TBytes* preparee = FPreparation->Prendre(AIdentConnexion, emission.Cle, ATicket);
    if (!preparee) return false;
    EnvoyerTrameSurSocket(socket, preparee->data(), uint32_t(preparee->size()));
    return true;
}

void TCommunicationTcpServeur::OublierReponsePreparee(int32_t AIdentConnexion) {
    if (FPreparation) FPreparation->Oublier(AIdentConnexion);
}

bool TCommunicationTcpServeur::PreparationUtile(int32_t AIdentConnexion) {
    const TypeClientIP* ligne = ClientConnecteDIdent(AIdentConnexion);
    return ligne && ligne->Direct() && ligne->SocketClient && ligne->InfosFluxDonnees[SensEmission].Format == 2;
}

void TCommunicationTcpServeur::AjouterPourConnexion(int32_t AIdent, const TypeInfoFluxDonnees& AEmission,
                                                    const uint8_t* ATrame, uint32_t ATaille) {
    if (AEmission.Format == 2)
        AjouterTrameChiffree(ATrame, ATaille, ChiffreurEmission(AIdent, AEmission), FChiffree);
    else
        FChiffree.insert(FChiffree.end(), ATrame, ATrame + ATaille);
}

const std::array<uint8_t, 16>& TCommunicationTcpServeur::EmpreinteGroupe(uint32_t AIndice) {
    if (FEmpreintesGroupe.size() < FTramesGroupe.size() || FEmpreintesFaites.size() < FTramesGroupe.size()) {
        FEmpreintesGroupe.resize(FTramesGroupe.size());
        FEmpreintesFaites.resize(FTramesGroupe.size());
    }
    if (!FEmpreintesFaites[AIndice]) {
        const TBytes& trame = FTramesGroupe[AIndice];
        FEmpreintesGroupe[AIndice] = TChiffreurClientServeur::EmpreinteClaire(trame.data(), trame.size());
        FEmpreintesFaites[AIndice] = true;
    }
    return FEmpreintesGroupe[AIndice];
}

void TCommunicationTcpServeur::AjouterEnAttente(const TEnAttente& AEnAttente) {
    if (AEnAttente.Emission.Format != 2) {
        for (uint32_t i : AEnAttente.Trames) FChiffree.insert(FChiffree.end(), FTramesGroupe[i].begin(), FTramesGroupe[i].end());
        return;
    }
    std::vector<TTrameAChiffrer> aChiffrer;
    aChiffrer.reserve(AEnAttente.Trames.size());
    for (uint32_t i : AEnAttente.Trames)
        aChiffrer.push_back({FTramesGroupe[i].data(), uint32_t(FTramesGroupe[i].size()), &EmpreinteGroupe(i)});
    AjouterTramesChiffrees(aChiffrer.data(), aChiffrer.size(), ChiffreurEmission(AEnAttente.Ident, AEnAttente.Emission),
                           FChiffree);
}

void TCommunicationTcpServeur::EnvoyerA(int32_t AIdent, TSocketTcp* ASocket, const TypeInfoFluxDonnees& AEmission,
                                        TEnAttente* APrecedentes, const uint8_t* ATrame, uint32_t ATaille) {
    const bool precedentes = APrecedentes && !APrecedentes->Trames.empty();
    if (!precedentes && AEmission.Format != 2) {
        if (ATrame) EnvoyerTrameSurSocket(ASocket, ATrame, ATaille);
        return;
    }
    if (!precedentes && ATrame) {
        // One frame alone: enciphered in place over what the buffer held, which is only
        // zero-filled where it grows (a transfer's piece is a MiB).
        const size_t taille = TailleEnteteTrame + size_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(ATaille)));
        if (FChiffree.size() < taille) FChiffree.resize(taille);
        EcrireTrameChiffree(ATrame, ATaille, ChiffreurEmission(AIdent, AEmission), FChiffree.data());
        EnvoyerTrameSurSocket(ASocket, FChiffree.data(), uint32_t(taille));
        return;
    }
    FChiffree.clear();
    if (precedentes) {
        AjouterEnAttente(*APrecedentes);
        APrecedentes->Trames.clear();
        FIndexEnAttente.erase(APrecedentes->Ident);
    }
    if (ATrame) AjouterPourConnexion(AIdent, AEmission, ATrame, ATaille);
    if (!FChiffree.empty()) EnvoyerTrameSurSocket(ASocket, FChiffree.data(), uint32_t(FChiffree.size()));
}

void TCommunicationTcpServeur::FermerGroupe() {
    if (FNiveauGroupe > 0) --FNiveauGroupe;
    if (FLotRetenu) return; // the lot sends it, with the other orders' frames
    ViderGroupe();
}

bool TCommunicationTcpServeur::TrameSuivanteEnAttente() const {
    return t_trameSuivante;
}

void TCommunicationTcpServeur::LibererLot() {
    if (!std::exchange(FLotRetenu, false)) return;
    if (FNiveauGroupe > 0) --FNiveauGroupe;
    if (FNiveauGroupe > 0) return; // an order's group still open sends it at its close
    ViderGroupe();
}

// A group's frames and connections, kept (at a fixed place) while threads still write some of them.
struct TCommunicationTcpServeur::TEnvoisEnCours {
    std::vector<TBytes> Trames;
    // The digest of each frame's clear bytes, made once for all its enciphered recipients.
    std::vector<TChiffreurClientServeur::TEmpreinte> Empreintes;
    std::vector<uint32_t> Indices;
    std::vector<TEnvoi> Envois;
    std::shared_ptr<TTravailleursEnvoi::TTravail> Travail;
    std::vector<size_t> Restants; // the connections not written yet when the loop's thread was done
};

bool TCommunicationTcpServeur::EnCours(int32_t AIdent) const {
    if (!FEnCours) return false;
    for (size_t i : FEnCours->Restants)
        if (FEnCours->Envois[i].Ident == AIdent) return true;
    return false;
}

bool TCommunicationTcpServeur::EnCours(const TSocketTcp* ASocket) const {
    if (!FEnCours) return false;
    for (size_t i : FEnCours->Restants)
        if (FEnCours->Envois[i].Socket == ASocket) return true;
    return false;
}

void TCommunicationTcpServeur::SuivreEnvoi(TEnvoi& AEnvoi) {
    Degager(AEnvoi);
    if (AEnvoi.Copie) {
        EnvoyerBlocSurSocket(AEnvoi.Socket, std::move(AEnvoi.Copie), AEnvoi.TailleCopie, AEnvoi.PrisCopie);
        return;
    }
    // Queued, the copy goes at once: the group's other copies are followed after it.
    const TBytes reste = std::move(AEnvoi.Reste);
    EnvoyerTrameSurSocket(AEnvoi.Socket, reste.data(), uint32_t(reste.size()));
}

std::vector<int32_t> TCommunicationTcpServeur::EngagerEnvois(std::vector<TEnvoi>& AEnvois) {
    std::vector<int32_t> delestees;
    const uint64_t borne = FLimites.TailleMaxEmissionServeur;
    int64_t total = FEmissionEnAttente;
    for (const TEnvoi& e : AEnvois) total += e.Engagee;
    if (borne != 0 && total > int64_t(borne)) {
        // What each would hold with the group, the largest first, as the server's bound sheds.
        std::vector<std::pair<int64_t, size_t>> rangs;
        rangs.reserve(AEnvois.size());
        for (size_t i = 0; i < AEnvois.size(); ++i) {
            const auto it = FSuivis.find(AEnvois[i].Ident);
            const int64_t avant = it != FSuivis.end() && !it->second.Fermee ? it->second.EmissionEnAttente : 0;
            rangs.emplace_back(avant + AEnvois[i].Engagee, i);
        }
        std::sort(rangs.begin(), rangs.end(), std::greater<>());
        std::vector<bool> ecartes(AEnvois.size(), false);
        for (const auto& [attente, i] : rangs) {
            if (total <= int64_t(borne)) break;
            ecartes[i] = true;
            total -= attente;
            delestees.push_back(AEnvois[i].Ident);
        }
        // Moved only where they move: a copy reserved for a recipient must not be lost to a
        // move onto itself.
        size_t garde = 0;
        for (size_t i = 0; i < AEnvois.size(); ++i) {
            if (ecartes[i]) continue;
            if (garde != i) AEnvois[garde] = std::move(AEnvois[i]);
            ++garde;
        }
        AEnvois.resize(garde);
    }
    for (TEnvoi& e : AEnvois) {
        const auto it = FSuivis.find(e.Ident);
        if (it == FSuivis.end() || it->second.Fermee) {
            e.Engagee = 0;
            continue;
        }
        it->second.EmissionEngagee += e.Engagee;
        it->second.EmissionEnAttente += e.Engagee;
        FEmissionEnAttente += e.Engagee;
    }
    return delestees;
}

void TCommunicationTcpServeur::Degager(TEnvoi& AEnvoi) {
    const int64_t octets = std::exchange(AEnvoi.Engagee, 0);
    if (octets == 0) return;
    const auto it = FSuivis.find(AEnvoi.Ident);
    if (it == FSuivis.end()) return;
    TSuivi& suivi = it->second;
    suivi.EmissionEngagee -= octets;
    // A dropped connection's output was taken out of the server's whole already.
    if (suivi.Fermee) return;
    suivi.EmissionEnAttente -= octets;
    FEmissionEnAttente -= octets;
}

void TCommunicationTcpServeur::TerminerEnvois() {
    if (!FEnCours) return;
    // Taken first: following a connection may send, close, or come back here.
    const std::shared_ptr<TEnvoisEnCours> enCours = std::move(FEnCours);
    enCours->Travail->Attendre();
    for (size_t i : enCours->Restants) {
        TEnvoi& envoi = enCours->Envois[i];
        if (envoi.Erreur) {
            Degager(envoi); // the connection's frames are lost, as when its socket fails
            continue;
        }
        try {
            SuivreEnvoi(envoi);
        } catch (const Exception&) {
            // a connection failed meanwhile: its loss is reported by the loop
        }
    }
}

void TCommunicationTcpServeur::AbandonnerGroupe() {
    FEnAttente.clear();
    FDiffusionsDifferees.clear();
    FDiffereesPrises.clear();
    FTramesGroupe.clear();
    FEmpreintesGroupe.clear();
    FEmpreintesFaites.clear();
    FIndexEnAttente.clear();
}

void TCommunicationTcpServeur::ViderGroupe() {
    // Before anything leaves, on this thread or on the helpers below: what it may acknowledge
    // is on disk.
    SolderSynchronisation();
    // The group before goes first, whole: each connection's frames keep their order.
    TerminerEnvois();
    // Frames of a connection whose emission changed since they were placed (its key, at a
    // log-in) leave first, under the emission they were placed under: what comes for it below
    // is enciphered under the new one.
    if (!FEnAttente.empty() && FTableClientConnecte) {
        std::vector<TEnAttente> changees;
        for (TEnAttente& e : FEnAttente) {
            if (e.Trames.empty()) continue;
            const TypeClientIP* ligne = Client(FTableClientConnecte->ChercherSocket(e.Socket));
            if (!ligne || ligne->IdentConnexion != e.Ident) continue;
            const TypeInfoFluxDonnees& emission = ligne->InfosFluxDonnees[SensEmission];
            if (e.Emission.Format == emission.Format && e.Emission.Cle == emission.Cle) continue;
            changees.push_back(e);
            e.Trames.clear();
        }
        EnvoyerChangees(changees);
    }
    if (FEnAttente.empty() && FDiffusionsDifferees.empty()) {
        FTramesGroupe.clear();
        FEmpreintesGroupe.clear();
        FEmpreintesFaites.clear();
        return;
    }
    // Taken out first: a send may close a connection, which empties the group again.
    std::vector<TEnAttente> enAttente = std::move(FEnAttente);
    std::vector<TDiffusionDifferee> differees = std::move(FDiffusionsDifferees);
    std::unordered_map<int32_t, size_t> prises = std::move(FDiffereesPrises);
    std::vector<TBytes> trames = std::move(FTramesGroupe);
    std::vector<std::array<uint8_t, 16>> empreintes = std::move(FEmpreintesGroupe);
    std::vector<bool> faites = std::move(FEmpreintesFaites);
    AbandonnerGroupe(); // what was moved out, left empty
    empreintes.resize(trames.size());
    faites.resize(trames.size());
    const auto empreinte = [&](uint32_t AIndice) -> const std::array<uint8_t, 16>& {
        if (!faites[AIndice]) {
            empreintes[AIndice] = TChiffreurClientServeur::EmpreinteClaire(trames[AIndice].data(), trames[AIndice].size());
            faites[AIndice] = true;
        }
        return empreintes[AIndice];
    };
    // Appended to AIndices: the frames for many that the row has not taken yet.
    const auto differeesDe = [&](const TypeClientIP& ALigne, std::vector<uint32_t>& AIndices) {
        size_t premiere = 0;
        if (!prises.empty())
            if (const auto p = prises.find(ALigne.IdentConnexion); p != prises.end()) premiere = p->second;
        for (size_t i = premiere; i < differees.size(); ++i)
            if (Destinataire(ALigne, differees[i].Infos)) AIndices.push_back(differees[i].Trame);
    };
    // The connections still there (the same one on the same socket), each with its cipher,
    // found here (the table and the ciphers are the loop thread's), their frames' indices in one
    // list, [Debut, Fin) each.
    std::vector<TEnvoi> envois;
    std::vector<uint32_t> indices;
    const auto ajouterEnvoi = [&](const TypeClientIP& ALigne, size_t ADebut) {
        if (envois.empty()) envois.reserve(FTableClientConnecte->NombreArticles());
        const TypeInfoFluxDonnees& emission = ALigne.InfosFluxDonnees[SensEmission];
        TBufferDynamique* queue = ALigne.BuffersCommunication[0];
        // Handed to the system by another thread only when nothing waits before it, in the
        // connection's queue or in its socket: then nothing else writes to that socket until
        // the group's frames are through.
        const bool libre = queue && queue->EstVide() && ALigne.SocketClient->Connecte() &&
                           ALigne.SocketClient->OctetsEnAttenteEmission() == 0;
        // Its copy is counted from now, whatever its size, until the loop has queued what the
        // system did not take of it: a connection with nothing waiting hands its copy to the
        // system at once, but the system takes only what its buffers hold, and the rest of a
        // large frame is as much the server's output as a queue's.
        int64_t octets = 0;
        for (size_t i = ADebut; i < indices.size(); ++i) {
            const int32_t taille = int32_t(trames[indices[i]].size());
            octets += emission.Format == 2
                          ? int64_t(TailleEnteteTrame) + TChiffreurClientServeur::TailleApresChiffrement(taille)
                          : int64_t(taille);
        }
        envois.push_back({ALigne.IdentConnexion, ALigne.SocketClient,
                          emission.Format == 2 ? &ChiffreurEmission(ALigne.IdentConnexion, emission) : nullptr, libre,
                          ADebut, indices.size(), {}, nullptr, octets, {}, uint32_t(octets), 0});
    };
    // First the connections with frames of their own, in the order they came, each in one write:
    // the authors of the lot's replies wait for them. Each takes in the same write the frames for
    // many that came after its own, which would otherwise take a second write (and wake its peer
    // a second time). A few are written at once on this thread; when many wait among many
    // connections, as when every client of a busy server called in the same turn, they are
    // written by the helper threads with the others, first: one after the other here, the last
    // author's reply waited for all the writes before it, and every write wakes a client.
    const size_t auteurs = size_t(std::count_if(enAttente.begin(), enAttente.end(),
                                                [](const TEnAttente& AEnAttente) { return !AEnAttente.Trames.empty(); }));
    const bool auteursParalleles = FTableClientConnecte &&
                                   FTableClientConnecte->NombreArticles() >= SeuilEnvoisParalleles &&
                                   auteurs >= SeuilAuteursParalleles;
    std::vector<int32_t> servies;
    if (FTableClientConnecte) {
        std::vector<uint32_t> siennes;
        std::vector<TTrameAChiffrer> aChiffrer;
        for (TEnAttente& e : enAttente) {
            if (e.Trames.empty() || !FTableClientConnecte) continue;
            const TypeClientIP* ligne = Client(FTableClientConnecte->ChercherSocket(e.Socket));
            if (!ligne || ligne->IdentConnexion != e.Ident) continue;
            if (auteursParalleles) {
                const size_t debut = indices.size();
                indices.insert(indices.end(), e.Trames.begin(), e.Trames.end());
                differeesDe(*ligne, indices);
                servies.push_back(e.Ident);
                ajouterEnvoi(*ligne, debut);
                continue;
            }
            siennes.assign(e.Trames.begin(), e.Trames.end());
            if (!differees.empty()) {
                differeesDe(*ligne, siennes);
                servies.push_back(e.Ident);
            }
            FChiffree.clear();
            if (e.Emission.Format == 2) {
                aChiffrer.clear();
                for (uint32_t i : siennes) aChiffrer.push_back({trames[i].data(), uint32_t(trames[i].size()), &empreinte(i)});
                AjouterTramesChiffrees(aChiffrer.data(), aChiffrer.size(), ChiffreurEmission(e.Ident, e.Emission), FChiffree);
            } else {
                for (uint32_t i : siennes) FChiffree.insert(FChiffree.end(), trames[i].begin(), trames[i].end());
            }
            EnvoyerTrameSurSocket(e.Socket, FChiffree.data(), uint32_t(FChiffree.size()));
        }
        RendreTampon(FChiffree);
    }
    // The others that some frame for many goes to.
    if (!differees.empty() && FTableClientConnecte) {
        std::sort(servies.begin(), servies.end());
        for (uint32_t n : *FTableClientConnecte) {
            const TypeClientIP& c = FTableClientConnecte->Client(n);
            if (!servies.empty() && std::binary_search(servies.begin(), servies.end(), c.IdentConnexion)) continue;
            const size_t debut = indices.size();
            differeesDe(c, indices);
            if (indices.size() == debut) continue;
            ajouterEnvoi(c, debut);
        }
    }
    // Counted where it is committed, before the copies exist: their bytes are the server's
    // output as much as a queue's, and past its bound the largest are dropped unbuilt.
    // Those dropped are closed, their output freed, before any copy is built: the room the
    // bound leaves for the copies is theirs.
    for (const int32_t ident : EngagerEnvois(envois))
        if (const auto it = FSuivis.find(ident); it != FSuivis.end() && !it->second.Fermee)
            FermerPourEmission(ident, it->second, it->second.EmissionEnAttente);
    // Then the chunks of the large copies, in the memory those gave back.
    for (TEnvoi& e : envois)
        if (e.TailleCopie >= TailleMinCopieApart) e.Copie.reset(TBufferDynamique::NouveauBlocApart(e.TailleCopie));
    if (envois.empty()) {
        // Nobody left to write to (the usual group of an order whose author took its frames with
        // its reply): the lists, emptied, serve the next group in the storage they have.
        const auto rendre = [](auto& AMembre, auto& AListe) {
            AListe.clear();
            if (AMembre.empty()) AMembre = std::move(AListe);
        };
        rendre(FTramesGroupe, trames);
        rendre(FEnAttente, enAttente);
        rendre(FDiffusionsDifferees, differees);
        rendre(FDiffereesPrises, prises);
        return;
    }
    // The clients just answered were woken by their replies, often onto this processor: they run
    // first, rather than after the broadcast's milliseconds or at the scheduler's next tick.
    if (!auteursParalleles && FTableClientConnecte && FTableClientConnecte->NombreArticles() >= SeuilEnvoisParalleles)
        sched_yield();
    auto groupe = std::make_shared<TEnvoisEnCours>();
    groupe->Envois = std::move(envois);
    groupe->Indices = std::move(indices);
    if (std::any_of(groupe->Envois.begin(), groupe->Envois.end(), [](const TEnvoi& e) { return e.Chiffreur; })) {
        // Each frame's digest once, for all its enciphered recipients.
        for (uint32_t i = 0; i < trames.size(); ++i) empreinte(i);
        groupe->Empreintes = std::move(empreintes);
    }
    groupe->Trames = std::move(trames);
    // Each connection's frames enciphered with its own cipher and handed to its socket, many
    // connections at once; a socket that takes everything needs nothing more of the loop's
    // thread than its bookkeeping below.
    TEnvoisEnCours* g = groupe.get();
    const auto preparer = [g](size_t AIndice) {
        TEnvoi& envoi = g->Envois[AIndice];
        thread_local TBytes tampon;
        thread_local std::vector<TTrameAChiffrer> aChiffrer;
        try {
            tampon.clear();
            if (envoi.Chiffreur) {
                aChiffrer.clear();
                for (size_t i = envoi.Debut; i < envoi.Fin; ++i) {
                    const uint32_t indice = g->Indices[i];
                    aChiffrer.push_back({g->Trames[indice].data(), uint32_t(g->Trames[indice].size()), &g->Empreintes[indice]});
                }
                if (envoi.Copie)
                    EcrireTramesChiffrees(aChiffrer.data(), aChiffrer.size(), *envoi.Chiffreur, envoi.Copie.get());
                else
                    AjouterTramesChiffrees(aChiffrer.data(), aChiffrer.size(), *envoi.Chiffreur, tampon);
            } else {
                uint8_t* cible = envoi.Copie.get();
                for (size_t i = envoi.Debut; i < envoi.Fin; ++i) {
                    const TBytes& trame = g->Trames[g->Indices[i]];
                    if (cible) {
                        std::memcpy(cible, trame.data(), trame.size());
                        cible += trame.size();
                    } else {
                        tampon.insert(tampon.end(), trame.begin(), trame.end());
                    }
                }
            }
            const uint8_t* copie = envoi.Copie ? envoi.Copie.get() : tampon.data();
            const size_t taille = envoi.Copie ? envoi.TailleCopie : tampon.size();
            const size_t pris =
                size_t(std::max<int64_t>(0, envoi.Direct ? envoi.Socket->EnvoyerDirect(copie, int64_t(taille)) : 0));
            // What the system did not take stays for the queue: in the chunk made apart, or in
            // this thread's copy itself when nothing of it was taken.
            if (envoi.Copie)
                envoi.PrisCopie = uint32_t(std::min(pris, taille));
            else if (pris == 0)
                envoi.Reste = std::move(tampon);
            else if (pris < taille)
                envoi.Reste.assign(tampon.begin() + std::ptrdiff_t(pris), tampon.end());
        } catch (...) {
            envoi.Erreur = std::current_exception();
        }
        RendreTampon(tampon);
    };
    // The news that the last connections are written reaches the loop's thread as an event,
    // unless something ended them before.
    const auto signaler = [vivant = FVivantEnvois, g] {
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application,
                [vivant, g] {
                    if (TCommunicationTcpServeur* serveur = *vivant; serveur && serveur->FEnCours.get() == g)
                        serveur->TerminerEnvois();
                },
                Qt::QueuedConnection);
    };
    if (!FTravailleurs) FTravailleurs = std::make_unique<TTravailleursEnvoi>(TTravailleursEnvoi::NombreParDefaut());
    groupe->Travail = FTravailleurs->Lancer(groupe->Envois.size(), preparer, signaler, SeuilEnvoisParalleles);
    // Without a loop to bring the news, the caller waits for the other threads as it always did.
    if (!QCoreApplication::instance()) groupe->Travail->Attendre();
    std::vector<size_t> faits;
    for (size_t i = 0; i < groupe->Envois.size(); ++i) (groupe->Travail->Fait(i) ? faits : groupe->Restants).push_back(i);
    // Known before anything below may send, close a connection or come back here.
    if (!groupe->Restants.empty()) FEnCours = groupe;
    std::exception_ptr erreur;
    for (size_t i : faits) {
        TEnvoi& envoi = groupe->Envois[i];
        if (envoi.Erreur) {
            Degager(envoi);
            if (!erreur) erreur = envoi.Erreur;
            continue;
        }
        // The rest queued, the connection's bounds and output followed as for every frame.
        SuivreEnvoi(envoi);
    }
    if (erreur) std::rethrow_exception(erreur);
}

namespace {

// The connection's cipher of one direction; the other direction's (AAutre) lends its key when
// both use the same key text, as after a log-in. A connection's first cipher is one that a
// connection gone left (ALibres), given the new key: its library contexts are made once.
template <class TTable>
TChiffreurClientServeur& ChiffreurDeTable(TTable& ATable, const TTable& AAutre, int32_t AIdent,
                                          const TypeInfoFluxDonnees& AFlux,
                                          std::vector<std::unique_ptr<TChiffreurClientServeur>>& ALibres) {
    auto& c = ATable[AIdent];
    if (!c.Chiffreur || !(c.Cle == AFlux.Cle)) {
        const auto autre = AAutre.find(AIdent);
        const TChiffreurClientServeur* source =
            autre != AAutre.end() && autre->second.Chiffreur && autre->second.Cle == AFlux.Cle
                ? autre->second.Chiffreur.get()
                : nullptr;
        if (!c.Chiffreur && !ALibres.empty()) {
            c.Chiffreur = std::move(ALibres.back());
            ALibres.pop_back();
            if (source)
                source->CopierCleDans(*c.Chiffreur);
            else
                c.Chiffreur->ChangerCle(AFlux.Cle.Vue());
        } else {
            c.Chiffreur = source ? source->Copie() : std::make_unique<TChiffreurClientServeur>(AFlux.Cle.Vue());
        }
        c.Cle = AFlux.Cle;
    }
    return *c.Chiffreur;
}

// A gone connection's cipher is kept for the next connection (a few at most); its key stays in
// its library context only until that connection gives it its own.
template <class TTable>
void OublierDeTable(TTable& ATable, int32_t AIdent, std::vector<std::unique_ptr<TChiffreurClientServeur>>& ALibres) {
    constexpr size_t NombreMaxLibres = 4;
    const auto it = ATable.find(AIdent);
    if (it == ATable.end()) return;
    OPENSSL_cleanse(&it->second.Cle, sizeof it->second.Cle);
    if (it->second.Chiffreur && ALibres.size() < NombreMaxLibres) ALibres.push_back(std::move(it->second.Chiffreur));
    ATable.erase(it);
}

} // namespace

TChiffreurClientServeur& TCommunicationTcpServeur::ChiffreurEmission(int32_t AIdent, const TypeInfoFluxDonnees& AEmission) {
    if (EnCours(AIdent)) TerminerEnvois();
    return ChiffreurDeTable(FChiffreurs, FChiffreursReception, AIdent, AEmission, FChiffreursLibres);
}

TChiffreurClientServeur& TCommunicationTcpServeur::ChiffreurReception(const TypeContexteReception& AContexte,
                                                                      const TypeInfoFluxDonnees& AReception) {
    // Frames read outside a connection (none named) use the engine's own.
    if (AContexte.IdentConnexion == 0) return TCommunicationTcp::ChiffreurReception(AContexte, AReception);
    if (EnCours(AContexte.IdentConnexion)) TerminerEnvois(); // its key may come from the emission's cipher
    return ChiffreurDeTable(FChiffreursReception, FChiffreurs, AContexte.IdentConnexion, AReception, FChiffreursLibres);
}

void TCommunicationTcpServeur::OublierChiffreur(int32_t AIdent) {
    if (EnCours(AIdent)) TerminerEnvois();
    if (FPreparation) FPreparation->Oublier(AIdent);
    FApresEmission.erase(AIdent);
    OublierDeTable(FChiffreurs, AIdent, FChiffreursLibres);
    OublierDeTable(FChiffreursReception, AIdent, FChiffreursLibres);
}

// What bounds each connection ---------------------------------------------------------------------

int64_t TCommunicationTcpServeur::Maintenant() const {
    return HorlogeMs ? HorlogeMs() : HorlogeMonotoneMs();
}

void TCommunicationTcpServeur::SetLimites(const TypeLimitesConnexions& ALimites) {
    FLimites = ALimites;
    FAdmission.SetDelaiProtection(int64_t(ALimites.DelaiAvantRemplacement) * 1000);
    FBudget.SetPlafond(ALimites.BudgetReceptionServeur);
    const uint32_t paquet = ALimites.TailleMaxReceptionConnexion;
    TailleMaxPaquet = paquet == 0 || paquet > TailleMaxTrame ? TailleMaxTrame : paquet;
}

uint32_t TCommunicationTcpServeur::PartNonAuthentifieesParAdresse() const {
    const uint32_t part = FLimites.PartConnexionsNonAuthentifieesParAdresse;
    if (part == 0 || part >= 100) return 0;
    return std::max<uint32_t>(uint32_t(uint64_t(PlafondNonAuthentifiees()) * part / 100), 1);
}

uint32_t TCommunicationTcpServeur::PlafondNonAuthentifiees() const {
    uint64_t plafond = FLimites.NbMaxConnexionsNonAuthentifiees == 0 ? UINT32_MAX : FLimites.NbMaxConnexionsNonAuthentifiees;
    // Half of the open files the process may have is left to them, the rest to the logged-in
    // connections and the files: the system never refuses an accept for want of them.
    if (FLimiteFichiers != 0) plafond = std::min<uint64_t>(plafond, std::max<uint64_t>(FLimiteFichiers / 2, 16));
    return uint32_t(std::min<uint64_t>(plafond, UINT32_MAX));
}

bool TCommunicationTcpServeur::LectureRetenue(int32_t AIdentConnexion) const {
    const auto it = FSuivis.find(AIdentConnexion);
    return it != FSuivis.end() && (it->second.EmissionRetenue || it->second.AttenteBudget || it->second.Fermee);
}

void TCommunicationTcpServeur::SetTableClientConnecte(std::unique_ptr<TXiClientConnecte> ATable) {
    TerminerEnvois();
    ResoudreDiffusions();
    OublierTout();
    FTableClientConnecte = std::move(ATable);
    if (!FTableClientConnecte) return;
    for (uint32_t n : *FTableClientConnecte) {
        const TypeClientIP& c = FTableClientConnecte->Client(n);
        FSuivis[c.IdentConnexion].Contacte = c.SocketClient && FTableClientAContacter->ChercherSocket(c.SocketClient) != 0;
        Suivre(c);
    }
}

uint32_t TCommunicationTcpServeur::InsererClient(TypeClientIP& AClient, bool AContacte) {
    ResoudreDiffusions();
    const uint32_t numero = FTableClientConnecte->Inserer(&AClient);
    if (numero != 0) {
        TSuivi& suivi = FSuivis[AClient.IdentConnexion];
        suivi.Contacte = AContacte;
        Suivre(AClient);
        // An accepted connection has its first frame to send.
        if (suivi.NonAuthentifiee) {
            FSansProgres.insert(AClient.IdentConnexion);
            if (FLimites.DelaiPremiereTrame != 0) {
                suivi.EcheancePremiereTrame = Maintenant() + int64_t(FLimites.DelaiPremiereTrame) * 1000;
                Reprogrammer(AClient.IdentConnexion, suivi);
            }
        }
    }
    return numero;
}

namespace {

// Whether two states of a row choose the same frames and encipher them the same way.
bool MemesEnvoisDiffusion(const TypeClientIP& A, const TypeClientIP& B) {
    const TypeInfoFluxDonnees& a = A.InfosFluxDonnees[SensEmission];
    const TypeInfoFluxDonnees& b = B.InfosFluxDonnees[SensEmission];
    return A.IdentConnexion == B.IdentConnexion && A.IdentConnexionParent == B.IdentConnexionParent &&
           A.SocketClient == B.SocketClient && A.Statut == B.Statut && A.GenreBaseDemandee == B.GenreBaseDemandee &&
           a.Format == b.Format && a.Cle == b.Cle;
}

} // namespace

void TCommunicationTcpServeur::StockerClient(uint32_t ANumero, const TypeClientIP& AClient) {
    if (!FDiffusionsDifferees.empty() && !MemesEnvoisDiffusion(FTableClientConnecte->Client(ANumero), AClient))
        ResoudreDiffusions();
    FTableClientConnecte->Remplacer(ANumero, &AClient);
    Suivre(AClient);
}

void TCommunicationTcpServeur::SuivreEpreuve(TSuivi& ASuivi, bool ALogue, uint32_t AAdresse) {
    if (ALogue == ASuivi.Logue) return;
    if (ASuivi.Logue) {
        if (const auto it = FAdressesEprouvees.find(ASuivi.Adresse); it != FAdressesEprouvees.end()) {
            --it->second.Connexions;
            it->second.Depuis = Maintenant();
        }
    } else {
        if (FAdressesEprouvees.size() >= NbMaxAdressesEprouvees && !FAdressesEprouvees.contains(AAdresse)) {
            const int64_t maintenant = Maintenant();
            std::erase_if(FAdressesEprouvees, [&](const auto& AEntree) {
                return AEntree.second.Connexions == 0 && maintenant - AEntree.second.Depuis >= DureeEpreuveMs;
            });
        }
        ++FAdressesEprouvees[AAdresse].Connexions;
        ASuivi.Adresse = AAdresse;
    }
    ASuivi.Logue = ALogue;
}

bool TCommunicationTcpServeur::AdresseEprouvee(uint32_t AAdresse) const {
    const auto it = FAdressesEprouvees.find(AAdresse);
    return it != FAdressesEprouvees.end() &&
           (it->second.Connexions > 0 || Maintenant() - it->second.Depuis < DureeEpreuveMs);
}

void TCommunicationTcpServeur::Suivre(const TypeClientIP& AClient) {
    TSuivi& suivi = FSuivis[AClient.IdentConnexion];
    SuivreEpreuve(suivi, !suivi.Contacte && AClient.Direct() && AClient.SocketClient && AClient.Logue(),
                  uint32_t(AClient.Adresse.sin_addr.s_addr));
    const bool traitementLong = AClient.Logue() && AClient.TraitementLongEnCours;
    if (traitementLong != suivi.TraitementLong) {
        suivi.TraitementLong = traitementLong;
        traitementLong ? ++FNbTraitementLong : --FNbTraitementLong;
    }
    const bool nonAuthentifiee = !suivi.Contacte && AClient.Direct() && AClient.SocketClient && !AClient.Logue();
    const bool hote = AClient.GenreClient != GP_Inconnu;
    if (nonAuthentifiee == suivi.NonAuthentifiee) {
        if (nonAuthentifiee && hote) FAdmission.MarquerHote(AClient.IdentConnexion);
        return;
    }
    suivi.NonAuthentifiee = nonAuthentifiee;
    if (nonAuthentifiee) {
        ++FNbNonAuthentifiees;
        if (suivi.Fermee) ++FNbNonAuthentifieesFermees;
        suivi.EcheanceLogin = FLimites.DelaiLogin ? Maintenant() + int64_t(FLimites.DelaiLogin) * 1000 : 0;
        if (!suivi.Fermee)
            FAdmission.Ajouter(AClient.IdentConnexion, uint32_t(AClient.Adresse.sin_addr.s_addr),
                               Maintenant(), suivi.TrameLue, hote);
    } else {
        --FNbNonAuthentifiees;
        if (suivi.Fermee) --FNbNonAuthentifieesFermees;
        suivi.EcheanceLogin = suivi.EcheanceTrame = 0;
        suivi.TrameLue = true; // a log-in came in one
        FinSansProgres(AClient.IdentConnexion, suivi);
        FAdmission.Retirer(AClient.IdentConnexion);
    }
    Reprogrammer(AClient.IdentConnexion, suivi);
}

void TCommunicationTcpServeur::FinSansProgres(int32_t AIdentConnexion, TSuivi& ASuivi) {
    ASuivi.EcheancePremiereTrame = 0;
    FSansProgres.erase(AIdentConnexion);
}

namespace {

// What a connection closed for a newcomer had done, for the journal.
const char16_t* TexteProgres(TypeProgresLogin AProgres) {
    switch (AProgres) {
    case PL_Aucun:
        return u"aucune trame complète";
    case PL_Trame:
        return u"des trames, sans fiche d'hôte";
    case PL_Hote:
        return u"sa fiche d'hôte, sans identification";
    case PL_Identifiee:
        return u"identifiée, sans réponse au défi";
    case PL_Authentifiee:
        return u"authentifiée, sans connexion utilisateur";
    }
    return u"";
}

} // namespace

bool TCommunicationTcpServeur::FairePlace(uint32_t AAdresse) {
    for (;;) {
        const uint32_t plafond = PlafondNonAuthentifiees(), part = PartNonAuthentifieesParAdresse();
        const TAdmissionNonAuthentifiees::TPlace place =
            FAdmission.PlacePour(AAdresse, plafond, part, Maintenant());
        if (!place.Plein) return true;
        if (place.Ident == 0) return false;
        const auto it = FSuivis.find(place.Ident);
        if (it == FSuivis.end() || it->second.Fermee) {
            FAdmission.Retirer(place.Ident); // not a place any more
            continue;
        }
        if (place.ParAdresse)
            Fermer(
                place.Ident, it->second, u"Connexion fermée (part de l'adresse)",
                Format(u"son adresse a %d connexions non authentifiées, au plus %d, et elle était la moins "
                       u"avancée "
                       u"vers une connexion utilisateur (%s)",
                       {int64_t(FAdmission.NombreDe(AAdresse)), int64_t(part), TexteProgres(place.Progres)}));
        else
            Fermer(
                place.Ident, it->second, u"Connexion fermée (remplacée)",
                Format(
                    u"%d connexions non authentifiées, au plus %d, et elle était la moins avancée vers une "
                    u"connexion utilisateur (%s)",
                    {int64_t(FAdmission.Nombre()), int64_t(plafond), TexteProgres(place.Progres)}));
        return true;
    }
}

void TCommunicationTcpServeur::Oublier(int32_t AIdentConnexion) {
    const auto it = FSuivis.find(AIdentConnexion);
    if (it == FSuivis.end()) return;
    TSuivi suivi = it->second;
    FSuivis.erase(it);
    SuivreEpreuve(suivi, false, 0);
    if (suivi.NonAuthentifiee) {
        --FNbNonAuthentifiees;
        if (suivi.Fermee) --FNbNonAuthentifieesFermees;
    }
    FSansProgres.erase(AIdentConnexion);
    FAdmission.Retirer(AIdentConnexion);
    if (suivi.TraitementLong) --FNbTraitementLong;
    if (suivi.Programmee != 0) FEcheances.erase({suivi.Programmee, AIdentConnexion});
    LibererReserve(suivi);
    FEmissionEnAttente -= suivi.EmissionEnAttente;
    RendreMemoireEmission(std::max(suivi.EmissionEnAttente, suivi.EmissionAuDepart));
}

void TCommunicationTcpServeur::OublierTout() {
    for (auto& [ident, suivi] : FSuivis) {
        FBudget.Liberer(suivi.Reserve);
        SuivreEpreuve(suivi, false, 0);
    }
    FSuivis.clear();
    FEcheances.clear();
    FAttenteBudget.clear();
    FSansProgres.clear();
    FAdmission.Vider();
    FNbNonAuthentifiees = FNbNonAuthentifieesFermees = FNbTraitementLong = 0;
    FEmissionEnAttente = 0;
    if (FTimerEcheances) FTimerEcheances->SetActive(false);
}

void TCommunicationTcpServeur::Reprogrammer(int32_t AIdentConnexion, TSuivi& ASuivi) {
    int64_t echeance = 0;
    if (!ASuivi.Fermee)
        for (const int64_t e : {ASuivi.EcheanceLogin, ASuivi.EcheanceTrame, ASuivi.EcheancePremiereTrame,
                                ASuivi.EcheanceEmission, ASuivi.EcheanceReserve})
            if (e != 0 && (echeance == 0 || e < echeance)) echeance = e;
    if (echeance == ASuivi.Programmee) return;
    if (ASuivi.Programmee != 0) FEcheances.erase({ASuivi.Programmee, AIdentConnexion});
    ASuivi.Programmee = echeance;
    if (echeance != 0) FEcheances.insert({echeance, AIdentConnexion});
    // Stopped only by its own check that finds nothing left (VerifierEcheances): log-ins one
    // after another then keep it running, where stopping and starting it cost each a timer's
    // registration with the event loop.
    if (!FEcheances.empty()) FTimerEcheances->SetActive(true);
}

void TCommunicationTcpServeur::VerifierEcheances() {
    const int64_t maintenant = Maintenant();
    while (!FEcheances.empty() && FEcheances.begin()->first <= maintenant) {
        const int32_t ident = FEcheances.begin()->second;
        FEcheances.erase(FEcheances.begin());
        const auto it = FSuivis.find(ident);
        if (it == FSuivis.end()) continue;
        TSuivi& suivi = it->second;
        suivi.Programmee = 0;
        auto passee = [&](int64_t AEcheance) { return AEcheance != 0 && AEcheance <= maintenant; };
        if (passee(suivi.EcheanceEmission))
            Fermer(ident, suivi, u"Connexion fermée (émission bloquée)",
                   Format(u"sa sortie n'a pas avancé depuis %d s", int64_t(FLimites.DelaiEmissionBloquee)));
        else if (passee(suivi.EcheanceReserve) && suivi.EmissionRetenue) {
            // Not read because its own output waits: not late (that output has its deadline).
            suivi.EcheanceReserve = maintenant + int64_t(FLimites.DelaiTrameReservee) * 1000;
            Reprogrammer(ident, suivi);
        } else if (passee(suivi.EcheanceReserve))
            Fermer(ident, suivi, u"Connexion fermée (trame trop lente)",
                   Format(u"sa trame de %d octets retenait la mémoire de réception et n'en avait envoyé que %d en "
                          u"%d s",
                          {int64_t(suivi.Reserve), int64_t(suivi.RecuReserve),
                           (maintenant - suivi.DebutReserve) / 1000}));
        else if (passee(suivi.EcheancePremiereTrame))
            Fermer(ident, suivi, u"Connexion fermée (sans trame)",
                   Format(u"elle n'a envoyé aucune trame complète en %d s", int64_t(FLimites.DelaiPremiereTrame)));
        else if (passee(suivi.EcheanceTrame))
            Fermer(ident, suivi, u"Connexion fermée (trame incomplète)",
                   Format(u"sa trame n'était pas complète après %d s", int64_t(FLimites.DelaiTrameNonAuthentifiee)));
        else if (passee(suivi.EcheanceLogin))
            Fermer(ident, suivi, u"Connexion fermée (sans connexion utilisateur)",
                   Format(u"elle ne s'est pas connectée en %d s", int64_t(FLimites.DelaiLogin)));
        else
            Reprogrammer(ident, suivi);
    }
    if (FEcheances.empty()) FTimerEcheances->SetActive(false);
}

void TCommunicationTcpServeur::Fermer(int32_t AIdentConnexion, TSuivi& ASuivi, const String& AGenre,
                                      const String& ADetail) {
    if (!ASuivi.Fermee && ASuivi.NonAuthentifiee) ++FNbNonAuthentifieesFermees;
    ASuivi.Fermee = true;
    // Its output no longer counts against the server's bound: it goes with the connection.
    FEmissionEnAttente -= ASuivi.EmissionEnAttente;
    ASuivi.EmissionAuDepart = std::max(ASuivi.EmissionAuDepart, ASuivi.EmissionEnAttente);
    ASuivi.EmissionEnAttente = 0;
    ASuivi.EcheanceLogin = ASuivi.EcheanceTrame = ASuivi.EcheanceEmission = ASuivi.EcheanceReserve = 0;
    FinSansProgres(AIdentConnexion, ASuivi);
    FAdmission.Retirer(AIdentConnexion);
    uint32_t numero;
    TypeClientIP client;
    if (!TrouverClientConnecteDIdent(AIdentConnexion, numero, client)) return;
    const String adresse = TexteAdresse(client.Adresse);
    JournalSecurite().Signaler(CategorieSecurite, priorites_journal::Avertissement, AGenre, adresse,
                               Format(u"Connexion #%d (adresse %s) fermée : %s.", {AIdentConnexion, adresse, ADetail}));
    // The row goes when the socket reports its loss.
    DeconnecterClientNumero(numero, MDA_Aucun);
}

bool TCommunicationTcpServeur::LecturePermise(int32_t AIdentConnexion) {
    return !LectureRetenue(AIdentConnexion);
}

uint64_t TCommunicationTcpServeur::ReceptionReservee(const TypeContexteReception& AContexte) {
    const auto it = FSuivis.find(AContexte.IdentConnexion);
    return it != FSuivis.end() ? it->second.Reserve : 0;
}

uint64_t TCommunicationTcpServeur::ExemptionReception(const TypeContexteReception& AContexte) {
    // A logged-in user's frame that was let in past the budget (PeutExtraire) is inflated within
    // the same size: letting it in, then refusing its packet, would leave its order unanswered.
    const auto it = FSuivis.find(AContexte.IdentConnexion);
    return it != FSuivis.end() && it->second.Logue ? FLimites.TailleMaxTramePrioritaireApresLogin : 0;
}

uint64_t TCommunicationTcpServeur::BesoinBudget(TBufferDynamique* AQueue) const {
    uint8_t entete[TailleEnteteTrame];
    if (!AQueue || !AQueue->Copier(entete, TailleEnteteTrame)) return 0;
    int32_t taille;
    std::memcpy(&taille, entete + 2, 4);
    // A length no frame may have is refused by the reader at once: waiting for memory it will
    // never get would hold the connection, and every one queued behind it, for ever.
    if (taille < 0 || uint32_t(taille) > TailleMaxTrame) return 0;
    const uint64_t trame = uint64_t(TailleEnteteTrame) + uint64_t(taille);
    return trame > FranchiseBudgetReception ? trame : 0;
}

uint64_t TCommunicationTcpServeur::PartBudget() const {
    const uint32_t part = FLimites.PartBudgetReceptionConnexion;
    if (part == 0 || part >= 100 || FBudget.Plafond() == 0) return UINT64_MAX;
    return FBudget.Plafond() / 100 * part + FBudget.Plafond() % 100 * part / 100;
}

void TCommunicationTcpServeur::PrendreReserve(int32_t AIdentConnexion, TSuivi& ASuivi, uint64_t ABesoin,
                                              const TBufferDynamique* AQueue) {
    ASuivi.Reserve = ABesoin;
    ASuivi.AttenteBudget = false;
    if (FLimites.DelaiTrameReservee == 0) return;
    ASuivi.DebutReserve = ASuivi.ProgresReserve = Maintenant();
    ASuivi.RecuReserve = AQueue ? AQueue->Size() : 0;
    ASuivi.EcheanceReserve = ASuivi.DebutReserve + int64_t(FLimites.DelaiTrameReservee) * 1000;
    Reprogrammer(AIdentConnexion, ASuivi);
}

void TCommunicationTcpServeur::LibererReserve(TSuivi& ASuivi) {
    ASuivi.EcheanceReserve = 0;
    if (ASuivi.Reserve == 0) return;
    FBudget.Liberer(ASuivi.Reserve);
    ASuivi.Reserve = 0;
    ReveillerAttenteBudget();
}

void TCommunicationTcpServeur::ReveillerAttenteBudget() {
    while (!FAttenteBudget.empty()) {
        const int32_t ident = FAttenteBudget.front();
        const auto it = FSuivis.find(ident);
        uint32_t numero;
        TypeClientIP client;
        if (it == FSuivis.end() || !it->second.AttenteBudget || !TrouverClientConnecteDIdent(ident, numero, client)) {
            FAttenteBudget.pop_front();
            continue;
        }
        const uint64_t besoin = BesoinBudget(client.BuffersCommunication[1]);
        if (besoin != 0 && !FBudget.Reserver(besoin)) break;
        FAttenteBudget.pop_front();
        PrendreReserve(ident, it->second, besoin, client.BuffersCommunication[1]);
        if (!it->second.EmissionRetenue && client.SocketClient) client.SocketClient->DemanderLecture();
    }
}

bool TCommunicationTcpServeur::PeutExtraire(TBufferDynamique* AQueue, const TypeContexteReception& AContexte) {
    t_queueEnLecture = AQueue;
    const auto it = FSuivis.find(AContexte.IdentConnexion);
    if (it == FSuivis.end()) return true;
    TSuivi& suivi = it->second;
    // Held back, its frames wait in its queue: answering them would only add to what waits.
    if (suivi.EmissionRetenue || suivi.Fermee) return false;
    if (suivi.Reserve != 0) return true;
    if (suivi.AttenteBudget) return false;
    const uint64_t besoin = BesoinBudget(AQueue);
    if (besoin == 0) return true;
    // More than one connection may hold: reading it would take what the others need.
    if (besoin > PartBudget()) {
        Fermer(AContexte.IdentConnexion, suivi, u"Connexion fermée (trame au-delà de sa part)",
               Format(u"sa trame de %d octets dépasse la part de la mémoire de réception qu'une connexion peut "
                      u"tenir (%d octets)",
                      {int64_t(besoin), int64_t(PartBudget())}));
        return false;
    }
    // A logged-in user's small frame never waits for what others announced.
    const uint32_t prioritaire = FLimites.TailleMaxTramePrioritaireApresLogin;
    if (suivi.Logue && besoin <= prioritaire) FBudget.Forcer(besoin);
    if ((suivi.Logue && besoin <= prioritaire) || FBudget.Reserver(besoin)) {
        PrendreReserve(AContexte.IdentConnexion, suivi, besoin, AQueue);
        return true;
    }
    suivi.AttenteBudget = true;
    FAttenteBudget.push_back(AContexte.IdentConnexion);
    const String adresse = TexteAdresse(AContexte.Adresse);
    JournalSecurite().Signaler(
        CategorieSecurite, priorites_journal::Avertissement, u"Lecture retenue (mémoire de réception)", adresse,
        Format(u"Connexion #%d (adresse %s) attend : sa trame de %d octets dépasse la mémoire de réception libre du "
               u"serveur (%d octets sur %d).",
               {AContexte.IdentConnexion, adresse, int64_t(besoin), int64_t(FBudget.Disponible()),
                int64_t(FBudget.Plafond())}));
    return false;
}

void TCommunicationTcpServeur::TrameRetiree(const TypeContexteReception& AContexte) {
    const auto it = FSuivis.find(AContexte.IdentConnexion);
    if (it != FSuivis.end() && it->second.Reserve != 0) {
        LibererReserve(it->second);
        Reprogrammer(AContexte.IdentConnexion, it->second);
    }
    // A client that sent several requests at once: the replies of each but the last leave
    // with the next one's. The row is looked up only then, and for the last one.
    const bool suite = t_queueEnLecture && TrameEntiereEnTete(*t_queueEnLecture);
    t_trameSuivante = suite;
    if (!suite && t_identRegroupee == 0) return;
    const int32_t ident = suite ? AContexte.IdentConnexion : t_identRegroupee;
    t_identRegroupee = suite ? ident : 0;
    if (const TypeClientIP* ligne = ClientConnecteDIdent(ident); ligne && ligne->SocketClient)
        ligne->SocketClient->Regrouper(suite);
}

void TCommunicationTcpServeur::ApresLecture(TSocketTcp*, int32_t AIdentConnexion, TBufferDynamique* AQueue,
                                            bool ATrameLue) {
    const auto it = FSuivis.find(AIdentConnexion);
    if (it == FSuivis.end() || !AQueue) return;
    TSuivi& suivi = it->second;
    // The frame that holds a reservation earns time with each byte that comes, at the least
    // rate; and it may never stop coming for longer than the delay. A logged-in user's frame
    // that never waits for the budget has no least rate: a teacher on a slow link (a school's
    // uplink shared by many, a poor mobile one) sends a piece of an upload at the rate it has,
    // and is dropped only when its bytes stop.
    if (suivi.Reserve != 0 && suivi.EcheanceReserve != 0 && AQueue->Size() > suivi.RecuReserve) {
        suivi.RecuReserve = AQueue->Size();
        suivi.ProgresReserve = Maintenant();
        const int64_t delai = int64_t(FLimites.DelaiTrameReservee) * 1000;
        const bool prioritaire = suivi.Logue && suivi.Reserve <= FLimites.TailleMaxTramePrioritaireApresLogin;
        const int64_t gagne = FLimites.DebitMinTrameReservee == 0 || prioritaire
                                  ? INT64_MAX / 4
                                  : int64_t(uint64_t(suivi.RecuReserve) * 1000 / FLimites.DebitMinTrameReservee);
        suivi.EcheanceReserve = std::min(suivi.ProgresReserve + delai, suivi.DebutReserve + delai + gagne);
        Reprogrammer(AIdentConnexion, suivi);
    }
    if (!suivi.NonAuthentifiee || FLimites.DelaiTrameNonAuthentifiee == 0) return;
    // A frame begun must be complete in time; the next one has the same time again. Frames
    // that wait because the server holds the connection back are not late.
    if (AQueue->Size() == 0 || suivi.EmissionRetenue || suivi.AttenteBudget)
        suivi.EcheanceTrame = 0;
    else if (ATrameLue || suivi.EcheanceTrame == 0)
        suivi.EcheanceTrame = Maintenant() + int64_t(FLimites.DelaiTrameNonAuthentifiee) * 1000;
    Reprogrammer(AIdentConnexion, suivi);
}

void TCommunicationTcpServeur::ApresEmission(TSocketTcp* ASocket, int32_t AIdentConnexion, int64_t AEnAttente,
                                             bool AProgres) {
    SuivreEmission(ASocket, AIdentConnexion, AEnAttente, AProgres);
    if (!AProgres || AEnAttente != 0 || FApresEmission.empty()) return;
    const auto action = FApresEmission.find(AIdentConnexion);
    if (action == FApresEmission.end()) return;
    const std::function<void()> a = std::move(action->second);
    FApresEmission.erase(action);
    a();
}

void TCommunicationTcpServeur::ApresEmissionComplete(int32_t AIdentConnexion, std::function<void()> AAction) {
    FApresEmission.erase(AIdentConnexion);
    const TypeClientIP* ligne = ClientConnecteDIdent(AIdentConnexion);
    if (!ligne || !ligne->SocketClient) return;
    const TBufferDynamique* queue = ligne->BuffersCommunication[SensEmission];
    if ((queue ? queue->Size() : 0) + ligne->SocketClient->OctetsEnAttenteEmission() == 0) {
        AAction();
        return;
    }
    FApresEmission[AIdentConnexion] = std::move(AAction);
}

void TCommunicationTcpServeur::SuivreEmission(TSocketTcp* ASocket, int32_t AIdentConnexion, int64_t AEnAttente,
                                              bool AProgres) {
    const auto it = FSuivis.find(AIdentConnexion);
    if (it == FSuivis.end()) return;
    TSuivi& suivi = it->second;
    // A dropped connection's output counts no more: its queue only waits to be freed. What a
    // group being written commits to it counts beside its queue.
    const int64_t compte = suivi.Fermee ? 0 : AEnAttente + suivi.EmissionEngagee;
    FEmissionEnAttente += compte - suivi.EmissionEnAttente;
    suivi.EmissionEnAttente = compte;
    const uint32_t limite =
        suivi.NonAuthentifiee ? FLimites.TailleMaxEmissionAvantLogin : FLimites.TailleMaxEmissionApresLogin;
    const int64_t delai = int64_t(FLimites.DelaiEmissionBloquee) * 1000;
    if (limite != 0 && AEnAttente > int64_t(limite)) {
        if (!suivi.EmissionRetenue) {
            suivi.EmissionRetenue = true;
            suivi.EcheanceEmission = delai != 0 ? Maintenant() + delai : 0;
            uint32_t numero;
            TypeClientIP client;
            const String adresse =
                TrouverClientConnecteDIdent(AIdentConnexion, numero, client) ? TexteAdresse(client.Adresse) : String();
            JournalSecurite().Signaler(
                CategorieSecurite, priorites_journal::Avertissement, u"Lecture retenue (émission en attente)", adresse,
                Format(u"Connexion #%d (adresse %s) n'est plus lue : %d octets attendent qu'elle les reçoive, au plus %d.",
                       {AIdentConnexion, adresse, AEnAttente, int64_t(limite)}));
        } else if (AProgres && delai != 0) {
            // Its output moves: the deadline counts from now.
            suivi.EcheanceEmission = Maintenant() + delai;
        }
        Reprogrammer(AIdentConnexion, suivi);
    } else if (suivi.EmissionRetenue) {
        suivi.EmissionRetenue = false;
        suivi.EcheanceEmission = 0;
        // A frame held back with its connection counts its time again from now.
        if (suivi.EcheanceReserve != 0) {
            suivi.DebutReserve = suivi.ProgresReserve = Maintenant();
            suivi.EcheanceReserve = suivi.DebutReserve + int64_t(FLimites.DelaiTrameReservee) * 1000;
        }
        Reprogrammer(AIdentConnexion, suivi);
        // What waited with the system is read now.
        if (!suivi.AttenteBudget && !suivi.Fermee) ASocket->DemanderLecture();
    }
    DelesterEmission();
}

void TCommunicationTcpServeur::DelesterEmission() {
    const uint64_t borne = FLimites.TailleMaxEmissionServeur;
    if (borne == 0 || FEmissionEnAttente <= int64_t(borne) || FDelestage) return;
    FDelestage = true;
    std::vector<std::pair<int64_t, int32_t>> attentes;
    for (const auto& [ident, suivi] : FSuivis)
        if (!suivi.Fermee && suivi.EmissionEnAttente > 0) attentes.emplace_back(suivi.EmissionEnAttente, ident);
    std::sort(attentes.begin(), attentes.end(), std::greater<>());
    for (const auto& [enAttente, ident] : attentes) {
        if (FEmissionEnAttente <= int64_t(borne)) break;
        const auto it = FSuivis.find(ident);
        if (it == FSuivis.end() || it->second.Fermee) continue;
        FermerPourEmission(ident, it->second, enAttente);
    }
    FDelestage = false;
}

void TCommunicationTcpServeur::FermerPourEmission(int32_t AIdentConnexion, TSuivi& ASuivi, int64_t AEnAttente) {
    const int64_t total = FEmissionEnAttente;
    Fermer(AIdentConnexion, ASuivi, u"Connexion fermée (émission du serveur)",
           Format(u"%d octets attendaient qu'elle les reçoive, et %d toutes connexions ensemble, au plus %d",
                  {AEnAttente, total, int64_t(FLimites.TailleMaxEmissionServeur)}));
    // Its socket is closed; what waited for it is freed now, not when the loop reports the
    // socket's loss: the output it no longer counts for is room for the others' at once.
    if (const TypeClientIP* ligne = ClientConnecteDIdent(AIdentConnexion))
        if (TBufferDynamique* queue = ligne->BuffersCommunication[SensEmission]) queue->Clear();
}

void TCommunicationTcpServeur::RendreMemoireEmission(int64_t AOctets) {
    // What a few frames leave is not worth a pass over the allocator's memory: the output of the
    // connections gone is summed until it is.
    constexpr int64_t SeuilRenduMemoire = 1024 * 1024;
    constexpr int DelaiRenduMemoireMs = 200;
    FEmissionARendre += std::max<int64_t>(AOctets, 0);
    if (FEmissionARendre < SeuilRenduMemoire || FRenduMemoireProgramme || !QCoreApplication::instance()) return;
    FRenduMemoireProgramme = true;
    // Once the burst of connections going together has gone (their queues and sockets freed).
    QTimer::singleShot(DelaiRenduMemoireMs, QCoreApplication::instance(), [vivant = FVivantEnvois] {
        if (TCommunicationTcpServeur* serveur = *vivant) {
            serveur->FRenduMemoireProgramme = false;
            serveur->FEmissionARendre = 0;
        }
        platform::RendreMemoireLibre();
    });
}
