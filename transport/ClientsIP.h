#pragma once
// The record of one TCP connection that the server keeps, the peers it is to contact, and
// the tables that hold them. Rows live in memory only; they hold the connection's socket,
// queues and inactivity timer, which the TCP server creates and frees with the row.
//
// A connection is direct when IdentConnexion = IdentConnexionParent; a connection behind an
// intermediary (a relay) has no socket and names the connection that carries it.

#include "data/xi/Xi.h"
#include "transport/CommunicationIp.h"
#include "users/TypesUtilisateurs.h"

#include <vector>

class TBufferDynamique;
class TMinuterie;
class TSocketTcp;
template <class T>
class TIndexComparaison;

struct TypeClientIP {
    sockaddr_in Adresse{};
    TypeGenreProcess GenreClient = GP_Inconnu;
    TypeProduitVeltrane GenreProduit = PVQ_NONASSIGNE;
    String Host; // the peer's machine name, also its machine identifier for the blacklist
    TypeNetVersion Version;
    TSocketTcp* SocketClient = nullptr; // none behind an intermediary
    bool ConnexionPrete = false;
    int32_t IdentConnexion = 0;        // unique, from 1
    int32_t IdentConnexionParent = 0;  // the connection that carries this one (itself when direct)
    int32_t IdentConnexionServeur = 0; // this connection's identifier on the server it is relayed to
    uint32_t IdentEtendu = 0;
    uint32_t IdentProfilServeur = 0;
    TypeDefinitionProtocole Proto = TCP;
    TypeStatutConnection Statut = NonAutorise;
    bool EnService = false;
    uint8_t GenreUtilisateur = 0;
    uint32_t IdentUtilisateur = 0;
    TypeModeDeLogin ModeDeLogin = ML_ModeAdministratif;
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
    TypeLoginChiffre LoginEtendu;
    TypeMotDePasseChiffre MotDePasseEtendu;
    TDateTime HeureConnexion = 0;
    TypeInfosReceptionFichier InfosReceptionFichier{};
    TypeInfosEmissionFichier InfosEmissionFichier{};
    bool TraitementLongEnCours = false;
    TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
    String StrIdentiteClient;
    String StrBaseDemandee;
    TBufferDynamique* BuffersCommunication[2] = {}; // [0] send queue, [1] receive queue
    uint32_t NbEchecsConnexionConsecutifs = 0;
    uint32_t NbEchecsConnexionTotal = 0;
    TMinuterie* TimerInactivite = nullptr;
    TypeInfosFluxDonnees InfosFluxDonnees;
    TypeChallenge Challenge = {};
    TypeMasqueCryptage Masque = {};
    int32_t NbRequetesHttpEnCours = 0;
    int32_t NbReponsesHttpEnAttente = 0;
    bool PointsBlackListageConnexionARecuperer = false; // the connection's penalty may be given back

    bool Direct() const { return IdentConnexion == IdentConnexionParent; }
    bool Logue() const { return EstLogue(Statut); }
};

// A peer to contact, as a caller gives it.
struct TypeDefClientAContacter {
    TypeChaineCourte60 Adresse; // a dotted address or a host name
    TypeChaineCourte32 Port;    // a number or a service name
    TypeChaineCourte48 Nom;
};

struct TypeClientAContacter : TypeDefClientAContacter {
    uint32_t IdentConnexion = 0;
    bool CnxEnCours = false; // an attempt or a connection exists
    TSocketTcp* Socket = nullptr;
    intptr_t WinSocket = 0; // the socket's identity
};

// The connected clients. Keys: IdentConnexion (unique); (GenreUtilisateur, IdentUtilisateur);
// (SocketClient, IdentConnexion); IdentConnexionServeur; (IdentConnexionParent,
// IdentConnexion); Adresse (its 16 bytes); (GenreClient, IdentProfilServeur).
class TXiClientConnecte : public TXi {
    TLX_CLASS(TXiClientConnecte, TXi)
public:
    TXiClientConnecte();

    const TypeClientIP& Client(uint32_t ANumero) const { return *static_cast<const TypeClientIP*>(RecordDe(ANumero)); }
    // Each answers the row's number, 0 when none.
    uint32_t ChercherIdent(int32_t AIdent);
    uint32_t ChercherAdresse(const sockaddr_in& AAdresse);
    uint32_t ChercherSocket(const TSocketTcp* ASocket);
    uint32_t ChercherRelais(int32_t AIdentConnexionServeur);
    uint32_t ChercherGenreProcessEtProfil(TypeGenreProcess AGenre, uint32_t AIdentProfilServeur);
    // The rows whose parent is the connection, itself excluded.
    std::vector<uint32_t> Enfants(int32_t AIdent);
    // The rows of one user whose status is in the set (bit per status value 0..15).
    std::vector<uint32_t> ClientsDUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                              uint16_t AStatuts);

private:
    TIndexComparaison<TypeClientIP>* FIndex[7];
    // The key record of the searches: a row holds strings and byte arrays, which a key made
    // per search would build and free each time. Each search sets the fields its index reads.
    TypeClientIP FCle;
    // The rows the last searches by identifier and by socket found: a connection's exchanges
    // look its row up a few dozen times in a row. Checked against the row before use, as
    // numbers are reused and rows change.
    uint32_t FDernierIdent = 0, FDernierSocket = 0;
};

class TXiClientAContacter : public TXi {
    TLX_CLASS(TXiClientAContacter, TXi)
public:
    TXiClientAContacter();

    const TypeClientAContacter& Client(uint32_t ANumero) const {
        return *static_cast<const TypeClientAContacter*>(RecordDe(ANumero));
    }
    uint32_t ChercherSocket(const TSocketTcp* ASocket);

private:
    TIndexComparaison<TypeClientAContacter>* FIndexSocket;
    uint32_t FDernierSocket = 0; // the row ChercherSocket found last
};

// The peers of the UDP presence service: unique by Adresse and by IdentConnexion.
class TXiClientPresent : public TXi {
    TLX_CLASS(TXiClientPresent, TXi)
public:
    TXiClientPresent();

    uint32_t ChercherAdresse(const sockaddr_in& AAdresse);
    uint32_t ChercherIdent(int32_t AIdent);
    // The entry of the lowest identifier (the oldest made), 0 when none.
    uint32_t PlusAncien();

private:
    TIndexComparaison<TypeClientIP>* FIndexAdresse;
    TIndexComparaison<TypeClientIP>* FIndexIdent;
};
