#include "server/miseenservice/ConnexionAdministration.h"

#include "foundation/crypto/Aleatoire.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "host/ApplicationQt.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/CommunicationTcpServeur.h"
#include "transport/InterlocuteursReseau.h"
#include "transport/OrdresReseau.h"
#include "transport/TypesProtocole.h"
#include "transport/VqClientServeur.h"
#include "transport/invocation/InfoServiceInvocable.h"
#include "transport/invocation/Interlocuteurs.h"
#include "transport/invocation/OrdreInvocationService.h"
#include "transport/invocation/ProxyServiceInvocable.h"
#include "users/TypesUtilisateurs.h"

#include <QCoreApplication>
#include <QTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The server's interlocutor of its application-level services.
constexpr int32_t cInterlocuteurServicesServeur = 1;
// Waits for the condition, the main thread's events handled meanwhile (the answer comes as one of
// them): the thread sleeps until an event comes, a timer waking it at the delay's end. False when
// the delay passes first or the program stops.
bool AttendreCondition(const std::function<bool()>& ACondition,
                       std::chrono::milliseconds ADelai = TDelaisConnexionAdministration::Reponse) {
    const auto fin = std::chrono::steady_clock::now() + ADelai;
    QTimer reveil;
    reveil.setSingleShot(true);
    reveil.start(ADelai);
    while (!ACondition()) {
        // The program's stop does not wait for the answer.
        if (const TApplicationQt* application = TApplicationQt::Instance(); application && application->Terminated())
            return false;
        if (std::chrono::steady_clock::now() >= fin) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The client's endpoint: it contacts, never serves, and runs none of the orders it receives.
class TPointAccesAdministration : public TVqClientServeur {
public:
    TPointAccesAdministration() {
        auto tcp = std::make_unique<TCommunicationTcpServeur>(nullptr);
        tcp->FAdresseLocal = u"127.0.0.1";
        SetCommunicationTcp(std::move(tcp));
        GestionnaireInterlocuteurs = new TGestionnaireInterlocuteurs;
    }
    String LirePortUdp() override { return PortLocalUdp(); }
    void EcrirePortUdp(const String& APort) override { SetPortLocalUdp(APort); }
    String LirePortTcp() override { return PortLocalTcp(); }
    void EcrirePortTcp(const String& APort) override { SetPortLocalTcp(APort); }
    bool OrdreAutorise(int32_t, const String&, int32_t, int32_t) override { return false; }
    void SurOrdreRecuTcp(const sockaddr_in&, const TypeInfosEchange&, const String&, int32_t, int32_t,
                         TBytes&) override {}
    void SurReponseRecueTcp(const TypeInfosEchange& AInfos, const String&, const uint8_t* AOctets,
                            uint32_t ATaille) override {
        ReponseRecue(AInfos, AOctets, ATaille);
    }
    void SurOrdreRecuUdp(const sockaddr_in&, const TypeInfosEchange&, const String&, int32_t, int32_t,
                         TBytes&) override {}
    void SurReponseRecueUdp(const TypeInfosEchange& AInfos, const String&, const uint8_t* AOctets,
                            uint32_t ATaille) override {
        ReponseRecue(AInfos, AOctets, ATaille);
    }

    // This side's connection to the server on the loopback port; 0 when none came.
    int32_t Contacter(uint16_t APort) {
        // The communication's table of peers needs it active: it listens on a port of its own
        // choosing, on the loopback address only.
        if (!CommunicationTcp()->Actif() && !CommunicationTcp()->Activer(true)) return 0;
        TypeDefClientAContacter serveur;
        serveur.Adresse = u"127.0.0.1";
        serveur.Port = TypeChaineCourte32(IntToStr(APort));
        CommunicationTcp()->AjouterClientAContacter(serveur);
        CommunicationTcp()->ConnecterClients(nullptr);
        const uint32_t n = CommunicationTcp()->TableClientAContacter().NombreArticles();
        auto contact = [&]() -> const TypeClientAContacter& {
            return CommunicationTcp()->TableClientAContacter().Client(n);
        };
        AttendreCondition([&] { return contact().IdentConnexion != 0 || !contact().CnxEnCours; });
        return int32_t(contact().IdentConnexion);
    }
};

} // namespace

bool PortTcpEnServiceIci(uint16_t APort) {
    if (APort == 0) return false;
    // Probed by binding, not by connecting: a server counts a connection that never logs in
    // against the address it came from. A port left in TIME_WAIT does not count (the address
    // may be reused); a listening socket does.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const int oui = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(APort);
    const bool occupe = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno == EADDRINUSE;
    close(fd);
    return occupe;
}

struct TConnexionAdministration::TEtat {
    TEtat() {
        TCommunicationTcpServeur* tcp = Point.CommunicationTcp();
        // The server answers the host record with its own: the proof that it is one.
        tcp->OnReceptionHostServeur = Methode<&TEtat::HoteServeurRecu>(this);
        for (uint32_t ordre : {CM_REPONDRE_IDENTIFICATION, CM_REPONDRE_AUTHENTIFICATION})
            tcp->DefinirOrdreReseau(ordre,
                                    ordre == CM_REPONDRE_IDENTIFICATION ? u"CM_REPONDRE_IDENTIFICATION"
                                                                        : u"CM_REPONDRE_AUTHENTIFICATION",
                                    0, 1000, Methode<&TEtat::Recevoir>(this));
        tcp->DefinirOrdreReseau(CM_REPONDRE_LOGIN, u"CM_REPONDRE_LOGIN", 2, 2,
                                Methode<&TEtat::Recevoir>(this));
    }
    ~TEtat() {
        Proxy = nullptr;
        if (Point.CommunicationTcp()->Actif()) Point.CommunicationTcp()->Desactiver(MDA_Aucun, true);
    }

    bool Connectee() {
        uint32_t numero;
        TypeClientIP ligne;
        return Point.CommunicationTcp()->TrouverClientConnecteDIdent(Connexion, numero, ligne);
    }
    // The answer AReponse to the message AId; empty when none came (SansReponse then set while the
    // connection stays: a peer that says nothing is no server refusing the account).
    TBytes Demander(uint32_t AId, const TBytes& AParametre, uint32_t AReponse) {
        Recus.erase(AReponse);
        Point.CommunicationTcp()->EnvoyerOrdreRecord({Connexion, GE_Unique}, AId, AParametre.data(),
                                                     uint32_t(AParametre.size()));
        // The connection lost ends the wait too.
        AttendreCondition([&] { return Recus.contains(AReponse) || !Connectee(); });
        const auto it = Recus.find(AReponse);
        if (it == Recus.end()) {
            SansReponse = SansReponse || Connectee();
            return TBytes();
        }
        return it->second;
    }
    // The host record sent as a client's; True when the peer answered with a server's.
    bool EchangerHotes(std::chrono::milliseconds ADelai) {
        TypeEnvoiHostClient hote;
        std::memset(static_cast<void*>(&hote), 0, sizeof hote);
        hote.GenreProcess = GP_Client;
        hote.GenreProduit = PVQ_TLX;
        HoteServeur = false;
        Point.CommunicationTcp()->EnvoyerHostClient({Connexion, GE_Unique}, &hote);
        AttendreCondition([&] { return HoteServeur || !Connectee(); }, ADelai);
        return HoteServeur;
    }
    void HoteServeurRecu(const TypeInfosEchange& AInfos, const TypeEnvoiHostServeur&) {
        if (AInfos.IdentConnexion == Connexion) HoteServeur = true;
    }
    bool Recevoir(const sockaddr_in&, const TypeInfosEchange&, uint32_t AOrdreId, const void* AParametre,
                  uint32_t ATaille) {
        const auto* p = static_cast<const uint8_t*>(AParametre);
        Recus[AOrdreId] = TBytes(p, p + ATaille);
        return true;
    }

    bool Identifier() {
        // Sixteen distinct positions among 32: the challenge's bytes must not overwrite each other.
        uint8_t positions[32];
        for (uint8_t i = 0; i < 32; ++i) positions[i] = i;
        uint8_t hasard[32];
        OctetsAleatoires(hasard, sizeof hasard);
        for (int i = 31; i > 0; --i) std::swap(positions[i], positions[hasard[i] % (i + 1)]);
        for (int i = 0; i < 16; ++i) Masque[i] = uint8_t(positions[i] | (hasard[i] & 0xE0));
        const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof Masque);
        TBytes message(1 + size_t(t), 0);
        message[0] = uint8_t(ML_ModeAdministratif);
        TChiffreurClientServeur(Login, LoginEtendu).Chiffrer(Masque, sizeof Masque, message.data() + 1, t);
        const TBytes reponse = Demander(CM_DEMANDER_IDENTIFICATION, message, CM_REPONDRE_IDENTIFICATION);
        if (reponse.size() < sizeof(TypeParametresReponseIdentification)) return false;
        TypeParametresReponseIdentification p;
        std::memcpy(&p, reponse.data(), sizeof p);
        std::memset(Challenge, 0, sizeof Challenge);
        if (p.Resultat != 0) return false;
        // The credentials' key reads each of them as the account keeps it: a password from an
        // older user base without its case, for one.
        Login.FModeComparaison = p.ModeComparaisonLogin;
        MotDePasse.FModeComparaison = p.ModeComparaisonMotDePasse;
        LoginEtendu.FModeComparaison = p.ModeComparaisonLoginEtendu;
        MotDePasseEtendu.FModeComparaison = p.ModeComparaisonMotDePasseEtendu;
        return TChiffreurClientServeur(Login, MotDePasse, LoginEtendu, MotDePasseEtendu)
            .TryDechiffrer(reponse.data() + sizeof p, int32_t(reponse.size() - sizeof p), Challenge,
                           sizeof Challenge);
    }
    bool Authentifier() {
        uint8_t clair[48];
        OctetsAleatoires(clair, sizeof clair);
        TypeReponseChallenge reponse;
        ConstruireReponseChallenge(Challenge, Masque, reponse);
        std::memcpy(clair, reponse, sizeof reponse);
        const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof clair);
        TBytes message(size_t(t), 0);
        TChiffreurClientServeur(Login, MotDePasse, LoginEtendu, MotDePasseEtendu)
            .Chiffrer(clair, sizeof clair, message.data(), t);
        std::memset(clair, 0, sizeof clair);
        const TBytes recu = Demander(CM_DEMANDER_AUTHENTIFICATION, message, CM_REPONDRE_AUTHENTIFICATION);
        if (recu.size() < sizeof(TypeParametresReponseAuthentification)) return false;
        TypeParametresReponseAuthentification p;
        std::memcpy(&p, recu.data(), sizeof p);
        if (p.Resultat != 0) return false;
        TypeChaineCourte60 cle;
        if (!TChiffreurClientServeur(Login, MotDePasse, LoginEtendu, MotDePasseEtendu)
                 .TryDechiffrer(recu.data() + sizeof p, int32_t(p.TailleCryptee), &cle, sizeof cle))
            return false;
        // From now on every frame of the connection is enciphered with the session key.
        TCommunicationTcpServeur* tcp = Point.CommunicationTcp();
        uint32_t numero;
        TypeClientIP ligne;
        if (!tcp->TrouverClientConnecteDIdent(Connexion, numero, ligne)) return false;
        for (int32_t sens : {SensEmission, SensReception}) {
            ligne.InfosFluxDonnees[sens].Format = 2;
            ligne.InfosFluxDonnees[sens].Cle = cle;
        }
        tcp->ModifierClientConnecteAvecNotifications(numero, ligne);
        return true;
    }
    bool SeLoguer() {
        TBytes message(8, 0);
        message[4] = uint8_t(DemandeModif);
        const TBytes recu = Demander(CM_DEMANDER_LOGIN, message, CM_REPONDRE_LOGIN);
        // Whatever the account may do, the server's services decide.
        return recu.size() == 2 && TypeStatutConnection(recu[0]) <= AutoriseConsult;
    }

    TPointAccesAdministration Point;
    int32_t Connexion = 0;
    bool Logue = false;
    bool SansReponse = false;
    bool HoteServeur = false;
    TypeLoginChiffre Login, LoginEtendu;
    TypeMotDePasseChiffre MotDePasse, MotDePasseEtendu;
    TypeMasqueCryptage Masque = {};
    TypeChallenge Challenge = {};
    std::map<uint32_t, TBytes> Recus;
    ComPtr<IProxyServiceInvocable> Proxy;
};

TConnexionAdministration::TConnexionAdministration() = default;

TConnexionAdministration::~TConnexionAdministration() = default;

bool ServeurTlxEcouteIci(uint16_t APort) {
    if (!PortTcpEnServiceIci(APort)) return false;
    TConnexionAdministration::TEtat etat;
    etat.Connexion = etat.Point.Contacter(APort);
    return etat.Connexion != 0 && etat.EchangerHotes(TDelaisConnexionAdministration::Sondage);
}

bool TConnexionAdministration::Connecter(uint16_t APort, const String& ALogin, const String& AMotDePasse) {
    FEtat = std::make_unique<TEtat>();
    FRefus.clear();
    FInjoignable = false;
    FEtat->Connexion = FEtat->Point.Contacter(APort);
    // A peer that does not answer as a server is not asked for the account.
    if (FEtat->Connexion == 0 || !FEtat->EchangerHotes(TDelaisConnexionAdministration::Reponse)) {
        FInjoignable = true;
        FRefus = Format(SConnexionAdministrationInjoignable, IntToStr(APort));
        FEtat.reset();
        return false;
    }
    FEtat->Login.DeChaine(ALogin);
    FEtat->MotDePasse.DeChaine(AMotDePasse);
    // An administration account is no person of the school base: no extended credentials.
    FEtat->LoginEtendu.DeChaine(String());
    FEtat->MotDePasseEtendu.DeChaine(String());
    try {
        FEtat->Logue = FEtat->Identifier() && FEtat->Authentifier() && FEtat->SeLoguer();
    } catch (const Exception&) {
        FEtat->Logue = false;
    }
    // The password has no use past the log-in.
    FEtat->MotDePasse.DeChaine(String());
    if (!FEtat->Logue) {
        // A connection the server dropped meanwhile (it stopped to switch its base), or a step it
        // never answered, refused nothing: it is to be made again later.
        FInjoignable = FEtat->SansReponse || !FEtat->Connectee();
        FRefus = FInjoignable ? Format(SConnexionAdministrationInjoignable, IntToStr(APort))
                              : String(SConnexionAdministrationRefusee);
        FEtat.reset();
        return false;
    }
    return true;
}

void TConnexionAdministration::Fermer() {
    if (FEtat && FEtat->Point.CommunicationTcp()->Actif()) FEtat->Point.CommunicationTcp()->Desactiver(MDA_Aucun, true);
}

bool TConnexionAdministration::Connectee() const {
    if (!FEtat || !FEtat->Logue) return false;
    uint32_t numero;
    TypeClientIP ligne;
    return FEtat->Point.CommunicationTcp()->TrouverClientConnecteDIdent(FEtat->Connexion, numero, ligne);
}

ComPtr<IServiceInfosFichiersServeur> TConnexionAdministration::ServiceInfosFichiers() {
    if (!FEtat || !FEtat->Logue) return {};
    ComPtr<IInterlocuteur> interlocuteur;
    CreerInterlocuteurClientUnique(cInterlocuteurServicesServeur, &FEtat->Point, GenreCommunicationTcp,
                                   FEtat->Connexion, interlocuteur);
    ComPtr<IInfoServiceInvocable> info(
        new TInfoServiceInvocableAuto(IServiceInfosFichiersServeur::Declaration()));
    FEtat->Proxy = new TProxyGeneriqueServiceInvocable(info.get(), false, -1);
    FEtat->Proxy->SetInvocateur(
        ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
    return Supports<IServiceInfosFichiersServeur>(FEtat->Proxy);
}
