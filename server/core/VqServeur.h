#pragma once
// The network server: the client-server endpoint turned into a server. It owns one UDP server
// (presence) and one TCP server (data), logs connections in (identification, challenge,
// enciphered framing, granted status: LoginServeur.cpp), decides which orders a connection may
// have run (AdmissionOrdres.h), runs each under the identity of the connection it came on,
// signals the start and end of requests to the logged-in clients, sends the changes of the user
// base to the clients and starts and stops its listeners. Registered as IServeur.
//
// An order runs only for a logged-in connection (a granted status, both directions enciphered);
// the server's own notifications are refused from clients; a service call needs the level its
// service declares on this server (consult, modify, administer) and passes the exclusive-mode
// filter with the flags of the server's own descriptor, whatever flags the client sent.
//
// TVqServeurDonnees, the data server, adds the published base it reports requests to, the
// request notices 0x70010 and 0x70011, and the connection identifiers sent to new clients.
// Main thread only.

#include "server/core/LimiteurAuthentifications.h"
#include "server/core/LimiteurIdentifications.h"
#include "transport/CommunicationTcpServeur.h"
#include "transport/Serveur.h"
#include "transport/VqClientServeur.h"

#include <map>
#include <set>
#include <memory>

class TClassBlackListageClientServeur;
class TClassLimitationDemandeDePresence;
class TOrdreInvocationService;
struct IBaseDeDonnees;

// Answered by an interlocutor whose orders are not for this server: they go on as not handled.
struct IInterlocuteurHorsServeur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6C2C21FA-D26E-498E-9326-4F05CA428523}");
};

struct IServeurDonnees : virtual IServeur {
    static constexpr TGUID IID = TGUID::Parse("{3A068A49-3941-4B58-AC64-3D086254F36C}");
    // None detaches the base.
    virtual void SetBaseDeDonnees(IBaseDeDonnees* ABase) = 0;
};

// The log-in veto: may change the reason and the status of a granted log-in.
struct IVetoLogin : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0B7E31D4-5F2A-4C36-9D8E-2A61C47B9E05}");
    virtual void Verifier(TypeGenreProcess AGenreClient, uint8_t AGenreUtilisateur, uint8_t& ARaison,
                          TypeStatutConnection& AStatut) = 0;
};

using TSurChangementClientsPresentsServeur = TMethode<void()>;
using TSurAutoriserInvite = TMethode<bool(uint8_t& ARaison)>;
using TSurAutoriserInviteClient = TMethode<bool(TypeProduitVeltrane AProduit, uint32_t AIdentEtendu, uint8_t& ARaison,
                                                const TypeLoginChiffre& ALoginEtendu)>;
// Identifies a person of the school base from the enciphered block; the number of persons that
// matched.
using TSurIdentificationPersonne =
    TMethode<int32_t(const uint8_t* ABloc, uint32_t ATaille, String& AIdentite, uint32_t& AIdentEtendu,
                     TypeMotDePasseChiffre& AMotDePasse, TypeLoginChiffre& ALoginEtendu, uint32_t& AIdentUtilisateur,
                     uint8_t& AGenreUtilisateur, TypeLoginChiffre& ALogin, TypeModeDeLogin AMode,
                     TypeMasqueCryptage& AMasque)>;
// Whether the person of the school base a connection works for (log-in mode 1 a teacher, 2 a
// staff member; AIdentEtendu its identifier) is still one who may log in.
using TSurPersonneConnue = TMethode<bool(uint8_t AGenreUtilisateur, uint32_t AIdentEtendu)>;
using TSurReceptionHostClientServeur = TMethode<void(const TypeInfosEchange& AInfos, const TypeEnvoiHostClient& AHote)>;
using TSurRequeteServeur = TMethode<void(int32_t AIdentConnexion)>;

// The log-in results sent by the server.
enum TypeResultatReponseLogin : uint8_t {
    LoginOk,
    UtilisateurDejaLogue,
    LoginDejaConnecte,
    MotDePasseIncorrect,
    LoginInconnu,
    GroupeInconnu,
    ConsultationRefusee,
    ConnexionInternetInterdite,
    ConnexionRefusee
};

// The number of failed identifications after which a connection's identifications are no
// longer examined.
inline constexpr uint32_t NbMaxEchecsIdentification = 10;

class TVqServeur : public TVqClientServeur, public virtual IServeur {
    TLX_CLASS(TVqServeur, TVqClientServeur)
    TLX_INTERFACES(IServeur)
public:
    // Not reference-counted: its owner frees it. The blacklist and the limiter are not owned
    // and may be null.
    TVqServeur(TClassBlackListageClientServeur* ABlackList, TClassLimitationDemandeDePresence* ALimitation);
    ~TVqServeur() override;

    // Virtual operations, in their order.
    virtual void TraiterChangementClientsConnectes(uint32_t AIdentProfilServeur,
                                                   TypeGenreChangementClientsConnectes AChangement,
                                                   int32_t AIdentConnexion);
    virtual void TraiterReceptionHostClient(const TypeInfosEchange& AInfos, const TypeEnvoiHostClient& AHote);
    virtual void SignalerDebutRequete(int32_t) {}
    virtual void DeclencherDebutRequete(int32_t AIdentConnexion);
    virtual void SignalerFinRequete(int32_t) {}
    virtual void DeclencherFinRequete(int32_t AIdentConnexion);
    void GestionGenreBaseDemandee(int32_t AIdentConnexion, TypeGenreBaseDemandee AGenre,
                                  const String& ANomBase) override;

    // Endpoint operations.
    String LirePortUdp() override;
    void EcrirePortUdp(const String& APort) override;
    String LirePortTcp() override;
    void EcrirePortTcp(const String& APort) override;
    void SurChangementProfilServeur(TypeGenreModifBU AGenre, uint32_t AIdent, TXiProfilServeur* ATable) override;
    void SurChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t AIdent, TXiUtilisateur* ATable) override;
    void SurChangementGroupeUtilisateurs(TypeGenreModifBU AGenre, uint32_t AIdent, TXiGroupeUtilisateurs* ATable) override;
    void SurChangementAffectationUtilisateur(TypeGenreModifBU AGenre, uint32_t AIdent,
                                             TXiAffectationUtilisateur* ATable) override;
    bool OrdreAutorise(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisationsSpeciales,
                       int32_t AIdentifiantInterlocuteur) override;
    void ConnecterEvenementsUdp() override;
    void ConnecterEvenementsTcp() override;
    void SurDeconnexion(TObject* Sender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur) override;
    void AvantExecutionOrdre(TOrdreReseau* AOrdre) override;
    void ApresExecutionOrdre(TOrdreReseau* AOrdre) override;
    void ArretServeurNecessaire(const String& AOrigine) override { GererExceptionArretServeur(AOrigine); }
    bool DeserialiserEtGererOrdreReseauTcp(const TypeInfosEchange& AConnexion, const sockaddr_in& AAdresse,
                                           bool AOrdreSpecial, const TBytes& AOrdre, int32_t AIdentifiantInterlocuteur,
                                           int32_t AAutorisationsSpeciales, const String& ANomOrdre) override;
    void SurOrdreRecuTcp(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, const String& ANomOrdre,
                         int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur, TBytes& AOrdre) override;
    void SurReponseRecueTcp(const TypeInfosEchange&, const String&, const uint8_t*, uint32_t) override {}
    void SurOrdreRecuUdp(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, const String& ANomOrdre,
                         int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur, TBytes& AOrdre) override;
    void SurReponseRecueUdp(const TypeInfosEchange&, const String&, const uint8_t*, uint32_t) override {}
    int32_t IdentConnexionServeurDe(int32_t AIdentConnexion) override;
    void ReinitialiserPorts() override;

    // IServeur.
    bool EstActif() override { return TVqClientServeur::EstActif(); }
    bool TcpActif() override { return TVqClientServeur::TcpActif(); }
    void CompterConnexionsProfil(TypeCompteursConnexionsProfil& ACompteurs) override;
    void SetNomApplication(const String& ANom) override { TVqClientServeur::SetNomApplication(ANom); }
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() override {
        return TVqClientServeur::GetGestionnaireInvocateursMultiples();
    }
    uint32_t GetIdentProfilServeur() override { return IdentProfilServeur(); }
    void SetIdentProfilServeur(uint32_t AIdent) override { TVqClientServeur::SetIdentProfilServeur(AIdent); }
    bool GetDeconnecterClientsMorts() override;
    void SetDeconnecterClientsMorts(bool AValeur) override;
    bool GetUtiliserUdp() override { return FUtiliserUdp; }
    void SetUtiliserUdp(bool AValeur) override { FUtiliserUdp = AValeur; }
    bool GetUtiliserTcp() override { return FUtiliserTcp; }
    void SetUtiliserTcp(bool AValeur) override { FUtiliserTcp = AValeur; }
    String GetPortUDP() override { return PortLocalUdp(); }
    void SetPortUDP(const String& APort) override { SetPortLocalUdp(APort); }
    String GetPortTCP() override { return PortLocalTcp(); }
    void SetPortTCP(const String& APort) override { SetPortLocalTcp(APort); }
    String GetPortLocalUDP() override { return LirePortUdp(); }
    void SetPortLocalUDP(const String& APort) override { EcrirePortUdp(APort); }
    String GetPortLocalTCP() override { return LirePortTcp(); }
    void SetPortLocalTCP(const String& APort) override { EcrirePortTcp(APort); }
    TXiClientConnecte* GetTableClientConnecte() override;
    TXiClientPresent* GetTableClientPresent() override;
    TXiClientAContacter* GetTableClientAContacter() override;
    void AjouterClientAContacter(const TypeDefClientAContacter& AClient) override;
    void EffacerBlacklist() override;
    // Refused while the may-activate event says no; UDP first, then TCP; on an exception
    // everything is stopped and the exception raised again.
    void Activer() override;
    void Desactiver(const TContexteDesactivation* AContexte, bool AForcer) override {
        TVqClientServeur::Desactiver(AContexte, AForcer);
    }
    void DeconnecterClient(int32_t AIdentConnexion, TypeModeDeconnexionApplicatif ASignal) override;
    void ModifierClientConnecte(int32_t AIdentConnexion, const TypeClientIP& AClient) override;
    bool GetClientConnecte(int32_t AIdentConnexion, TypeClientIP& AClient) override;
    const TypeClientIP* ClientConnecte(int32_t AIdentConnexion) override;
    bool UtilisateurConnecte(uint32_t AIdentUtilisateur) override;
    TypeLimitesConnexions GetLimitesConnexions() override;
    void SetLimitesConnexions(const TypeLimitesConnexions& ALimites) override;

    // The log-in handlers (registered on the TCP server).
    bool TraiterDemandeIdentification(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                      const void* AParametre, uint32_t ATaille);
    bool TraiterDemandeAuthentification(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos,
                                        uint32_t AOrdreId, const void* AParametre, uint32_t ATaille);
    bool TraiterDemandeLogin(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                             const void* AParametre, uint32_t ATaille);
    bool TraiterAnnulationLogin(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                const void* AParametre, uint32_t ATaille);

    // Whether the connection answered the challenge of its last identification.
    bool EstAuthentifiee(int32_t AIdentConnexion) const;
    // The connections that are somewhere in their log-in (each is forgotten when it goes).
    size_t NbEtapesLogin() const { return FEtapesLogin.size(); }

    // Hooks.
    TSurChangementClientsPresentsServeur SurChangementClientsPresents;
    TSurChangementClientsConnectes SurChangementClientsConnectes;
    TOnRemplirInfosHostServeur SurRemplirInfosHost;
    TSurAutoriserInvite SurAutoriserInviteServeur;
    TSurAutoriserInvite SurAutoriserInviteHttp;
    TSurAutoriserInvite SurAutoriserInviteRelais;
    TSurAutoriserInviteClient SurAutoriserInviteClient;
    TSurAutoriserInviteClient SurAutoriserModifRestreinte;
    TSurIdentificationPersonne SurIdentificationPersonne;
    // Asked before each order of a person's connection: a person deleted meanwhile, or whose
    // login was taken away, has the connection brought to "not logged in" and the order refused.
    TSurPersonneConnue SurPersonneConnue;
    TSurReceptionHostClientServeur SurReceptionHostClient;
    TSurRequeteServeur SurDebutRequete;
    TSurRequeteServeur SurFinRequete;
    ComPtr<IVetoLogin> VetoLogin;
    // The order filter (the data server's exclusive-mode filter); unassigned, a request is
    // refused while exclusive mode is active.
    TSurTraitementOrdreReseauAutorise SurOrdreAutorise;
    // The users account under which the persons of the school base log in, when another than
    // the guest of the user base (0: the guest, as the client programs know it by its login).
    uint32_t NumeroComptePersonnes = 0;
    // That account in the users table: NumeroComptePersonnes, else the table's guest (0: none).
    uint32_t ComptePersonnes(const TXiUtilisateur* AUtilisateurs) const;
    // The identifications of an address per minute, the delays of failed authentications per
    // account; the clock they are counted with.
    TLimiteurIdentifications LimiteurIdentifications;
    TLimiteurAuthentifications LimiteurAuthentifications;
    TDateTime (*Horloge)() = &Now;

protected:
    TClassBlackListageClientServeur* BlackList() const { return FBlackList; }
    // The blacklist record of a log-in phase, for direct connections only.
    void EnregistrerEvenement(const TypeClientIP& AClient, const String& ANom, bool AEchec, const String& ARaison,
                              bool AAvecMachine = true);
    // The account an order of the connection runs under.
    uint32_t CompteExecution(const TypeClientIP& AClient);
    // Raises when the connection may not have the call run: its level, then exclusive mode
    // with the flags of the server's descriptor.
    void VerifierInvocation(TOrdreInvocationService* AOrdre, const TypeClientIP& AClient);
    // The exclusive-mode filter of a flag word; true when no filter says no.
    bool FiltreModeExclusif(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisations,
                            int32_t AInterlocuteur, bool ARequete);
    void RepondreNonRetransmis(uint8_t AGenre, int32_t AIdentConnexion);
    // Counts a failed authentication against the account and journals the delay it brings.
    void RalentirCompte(uint64_t ACompte, const TypeClientIP& AClient);
    // Whether a UDP source may be answered beyond the bytes it sent: a user logged in from it.
    bool SourceUdpEprouvee(uint32_t AAdresse);

private:
    void RemplirInfosHost(TypeEnvoiHostServeur& AHote);
    void ChangementClientsPresents(TObject* Sender);
    void ReceptionHostClient(const TypeInfosEchange& AInfos, const TypeEnvoiHostClient& AHote);
    bool OrdreTcpAutorise(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisations,
                          int32_t AInterlocuteur);
    // An order raised what must stop the server: no order runs from now on, and the network
    // stops once the loop's step is over (the connection being read, among those it closes,
    // must outlive its read).
    void GererExceptionArretServeur(const String& AOrigine);
    // Sends the order of a user-base change to the clients.
    void DiffuserChangementBaseUtilisateurs(TOrdreReseau* AOrdre, int32_t AArgument);
    // A user created or changed, to each logged-in client: with his enciphered login and
    // password to the connections that may administer the user base, without to the others.
    void DiffuserChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t AIdent, const TypeUtilisateur& AUtilisateur);
    // Each connection of an account of the user base, or of a person under the persons account,
    // brought to what the user base grants now (StatutSelonBaseUtilisateurs; a person no longer
    // known none), after a change of a user, a group or an assignment: a lowered
    // one at the lower status, a deleted account's without status (no longer logged in: its
    // orders are refused and nothing is broadcast to it).
    void RevoirStatutsConnexions();
    // False for the connection of a person of the school base that SurPersonneConnue no longer
    // knows; true for every other connection.
    bool PersonneToujoursConnue(const TypeClientIP& AClient);
    // The connection no longer logged in (nothing more is broadcast to it, its orders are
    // refused), as after the deletion of its account.
    void RetirerStatut(int32_t AIdentConnexion);

    TClassBlackListageClientServeur* FBlackList;
    bool FUtiliserUdp = true;
    bool FUtiliserTcp = true;
    bool FArretNecessaire = false; // GererExceptionArretServeur: until the network stopped
    // Where each connection is in its log-in: identified (its challenge drawn), then
    // authenticated (the challenge answered). A new identification starts again; a connection
    // that goes is forgotten, whichever way it goes.
    // An identified connection keeps the cipher of its account's credentials, which enciphered
    // its challenge, for the answer: the key is not looked up and its contexts not built again.
    enum TEtapeLogin : uint8_t { ELI_Identifiee = 1, ELI_Authentifiee };
    struct TEtape {
        TEtapeLogin Etape = ELI_Identifiee;
        std::unique_ptr<TChiffreurClientServeur> Chiffreur; // while identified only
    };
    std::map<int32_t, TEtape> FEtapesLogin;
    // The connections whose one identification free of the address's cap is made.
    std::set<int32_t> FIdentificationsFaites;
    // The pairs of accounts (by Ident) whose logins the identification's key cannot tell apart,
    // journalled once.
    std::set<std::pair<uint32_t, uint32_t>> FComptesIndistinctsSignales;
};

class TVqServeurDonnees : public TVqServeur, public virtual IServeurDonnees {
    TLX_CLASS(TVqServeurDonnees, TVqServeur)
    TLX_INTERFACES(IServeurDonnees)
public:
    TVqServeurDonnees(TClassBlackListageClientServeur* ABlackList, TClassLimitationDemandeDePresence* ALimitation);
    ~TVqServeurDonnees() override;

    void SignalerDebutRequete(int32_t AIdentConnexion) override;
    void DeclencherDebutRequete(int32_t AIdentConnexion) override;
    void SignalerFinRequete(int32_t AIdentConnexion) override;
    void DeclencherFinRequete(int32_t AIdentConnexion) override;
    void SurConnexion(TObject* Sender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur) override;
    void SurDeconnexionApplicatif(TObject* Sender, int32_t AIdentConnexion, TypeModeDeconnexionApplicatif ACause,
                                  TDateTime ADate) override;
    void SurCommunicationPrete(int32_t AIdentLocal, int32_t AIdentDirect) override;
    // Relaying, a client's host record goes on to the upstream server.
    void TraiterReceptionHostClient(const TypeInfosEchange& AInfos, const TypeEnvoiHostClient& AHote) override;

    void SetBaseDeDonnees(IBaseDeDonnees* ABase) override;
    IBaseDeDonnees* BaseDeDonnees() const { return FBase.get(); }

private:
    ComPtr<IBaseDeDonnees> FBase;
};
