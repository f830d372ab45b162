// The exchanges of the TCP server: the host exchange, clients behind an intermediary, the
// long-processing flag, the peers to contact and the server's answers of the log-in.

#include "foundation/crypto/Aleatoire.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/String.h"
#include "host/Minuterie.h"
#include "platform/Reseau.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/CommunicationTcpServeur.h"
#include "transport/IPAddress.h"
#include "transport/LigneClientGardee.h"
#include "transport/SocketTcp.h"
#include "transport/TraceSimple.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// A session key: 60 characters, repetitions allowed, digits, capitals and small letters.
String CleSessionAleatoire() {
    return ChaineAleatoire(60, false, true, true);
}

void Effacer(String& ATexte) {
    std::fill(ATexte.begin(), ATexte.end(), u'\0');
    ATexte.clear();
}

} // namespace

// Host exchange ---------------------------------------------------------------------------------

bool TCommunicationTcpServeur::TraiterDemandeHost(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t,
                                                  const void*, uint32_t) {
    EnvoyerHostServeur(AInfos);
    return true;
}

bool TCommunicationTcpServeur::AdresseAutoriseePourGenre(const TypeClientIP& AClient, TypeGenreProcess AGenre) {
    TClassBlackListageClientServeur* blacklist = BlackListageClientServeur();
    if (!blacklist) return true;
    const String adresse = TIPAddress::EnChaine(AClient.Adresse.sin_addr.s_addr);
    blacklist->EnregistrerResultatEvenement(u"IdentificationMachine", adresse, u"Identification machine", true,
                                            AClient.Host);
    switch (AGenre) {
    case GP_Serveur: return blacklist->EstUneIPServeurAutorise(adresse);
    case GP_Client: return blacklist->EstUneIPClientAutorise(adresse);
    case GP_ServeurHttp: return blacklist->EstUneIPServeurHttpAutorise(adresse);
    case GP_Relais: return blacklist->EstUneIPRelaisAutorise(adresse);
    case GP_ServiceWeb: return blacklist->EstUneIPServiceWebAutorise(adresse);
    default: return false;
    }
}

bool TCommunicationTcpServeur::TraiterEnvoiHost(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t,
                                                const void* AParametre, uint32_t ATaille) {
    uint32_t numero;
    TLigneClientGardee ligne;
    TypeClientIP& client = ligne.Ligne();
    if (!TrouverClientConnecteDIdent(AInfos.IdentConnexion, numero, client)) return true;
    TypeEnvoiHostClient hote;
    if (LireEnvoiHostClient(AParametre, ATaille, FGenreProduit, hote) && hote.GenreProcess >= GP_Serveur &&
        hote.GenreProcess <= GP_ServiceWeb && NomApplicationCompatible(hote.Version.NomApplication.EnChaine())) {
        client.GenreClient = hote.GenreProcess;
        client.GenreProduit = hote.GenreProduit;
        client.Host = hote.Host.EnChaine();
        client.Version = hote.Version;
        if (!client.Direct() || AdresseAutoriseePourGenre(client, hote.GenreProcess)) {
            ModifierClientConnecteAvecNotifications(numero, client);
            if (OnReceptionHostClient) OnReceptionHostClient(AInfos, hote);
        } else {
            DeconnecterClient(client.IdentConnexion, MDA_AdresseIpInterditeACeTypeDeClient);
            return false;
        }
    }
    if (!client.Direct()) return true;
    // On a connection this server contacted, the peer's record answers the one sent with the
    // contact: answering it again would start an endless exchange of host records. A server's
    // record is told to the owner.
    if (const auto suivi = FSuivis.find(client.IdentConnexion); suivi != FSuivis.end() && suivi->second.Contacte) {
        if (OnReceptionHostServeur && ATaille == sizeof(TypeEnvoiHostServeur)) {
            TypeEnvoiHostServeur serveur;
            std::memcpy(static_cast<void*>(&serveur), AParametre, sizeof serveur);
            OnReceptionHostServeur(AInfos, serveur);
        }
        return true;
    }
    if (ATaille == 53) {
        // The oldest clients read the short record.
        TypeEnvoiHostServeur complet;
        std::memset(static_cast<void*>(&complet), 0, sizeof complet);
        if (OnRemplirInfosHostServeur) OnRemplirInfosHostServeur(complet);
        TypeEnvoiHostServeurV1 court;
        court.NomFichier = complet.NomFichier;
        court.Host = TypeChaineCourte31Ansi::DepuisChaineAnsi(platform::NomHoteLocal());
        court.PortTCP = complet.PortTCP;
        court.NoVersion = complet.VersionBase.NoVersion;
        court.NoSousVersion = complet.VersionBase.NoSousVersion;
        court.NoRelease = complet.VersionBase.NoRelease;
        court.NoSousRelease = complet.VersionBase.NoSousRelease;
        court.IdentProfilServeur = complet.IdentProfilServeur;
        EnvoyerOrdreRecord(AInfos, CM_ENVOYER_HOST, &court, sizeof court);
    } else {
        EnvoyerHostServeur(AInfos);
    }
    return true;
}

bool TCommunicationTcpServeur::TraiterDeconnexion(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos,
                                                  uint32_t AOrdreId, const void* AParametre, uint32_t ATaille) {
    return TCommunicationTcp::TraiterDeconnexion(AAdresse, AInfos, AOrdreId, AParametre, ATaille);
}

// Clients behind an intermediary -------------------------------------------------------------------

bool TCommunicationTcpServeur::TraiterDemandeIdentConnexion(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t,
                                                            const void* AParametre, uint32_t ATaille) {
    if (ATaille != 4 && ATaille != 20) return true;
    if (auto* t = TraceReseauActive(2)) t->Tracer(u"TCommunicationTcpServeur.TraiterDemandeIdentConnexion () --->", 2);
    uint32_t numero;
    TypeClientIP intermediaire;
    // Only a logged-in relay brings connections of its own.
    if (!TrouverClientConnecteDIdent(AInfos.IdentConnexion, numero, intermediaire) ||
        intermediaire.GenreClient != GP_Relais || !intermediaire.Logue()) {
        SignalerMauvaisFormatCourant(
            Format(u"Demande d'identifiant de connexion d'une connexion qui n'est pas un relais (#%d)", AInfos.IdentConnexion));
        return true;
    }
    if (FTableClientConnecte->Enfants(intermediaire.IdentConnexion).size() >= size_t(std::max(NbMaxClientsParRelais, 0))) {
        SignalerMauvaisFormatCourant(Format(u"Trop de connexions derrière le relais #%d", intermediaire.IdentConnexion));
        return true;
    }
    int32_t distant;
    std::memcpy(&distant, AParametre, 4);
    sockaddr_in adresse{};
    if (ATaille == 20) std::memcpy(&adresse, static_cast<const uint8_t*>(AParametre) + 4, sizeof adresse);
    TypeClientIP client = NouveauClient(nullptr, adresse);
    client.IdentConnexionParent = intermediaire.IdentConnexion;
    client.IdentProfilServeur = intermediaire.IdentProfilServeur;
    if (InsererClient(client, false) == 0) {
        LibererClient(client);
        return true;
    }
    if (auto* t = TraceReseauActive(2))
        t->Tracer(Format(u"Client #%d connecté à travers un intermédiaire (adresse:", client.IdentConnexion) +
                      TIPAddress::EnChaine(adresse.sin_addr.s_addr) + u")",
                  2);
    if (SurCommunicationPrete) SurCommunicationPrete(distant, client.IdentConnexion);
    ++FIdentConnexion;
    NotifierChangementClientsConnectes(client.IdentProfilServeur, GCCC_Creation, client.IdentConnexion);
    if (auto* t = TraceReseauActive(2)) t->Tracer(u"TCommunicationTcpServeur.TraiterDemandeIdentConnexion () <---", 2);
    return true;
}

// Long processing -----------------------------------------------------------------------------------

bool TCommunicationTcpServeur::TraiterEnvoiTraitementLong(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t,
                                                          const void* AParametre, uint32_t ATaille) {
    uint32_t numero;
    TypeClientIP client;
    // Only a logged-in connection may make the server busy.
    if (ATaille != sizeof(TypeEtatTraitementLong) || !TrouverClientConnecteDIdent(AInfos.IdentConnexion, numero, client) ||
        !client.Logue())
        return true;
    const bool demande = static_cast<const uint8_t*>(AParametre)[0] != 0;
    if (demande == FTraitementLongEnCours) {
        RepondreDemandeTraitementLong(AInfos.IdentConnexion, false);
    } else {
        SetTraitementLongEnCours(demande, GP_Client, AInfos.IdentConnexion);
        RepondreDemandeTraitementLong(AInfos.IdentConnexion, demande);
    }
    return true;
}

bool TCommunicationTcpServeur::SetTraitementLongEnCoursClient(bool AValeur, int32_t AIdentConnexion) {
    uint32_t numero;
    TypeClientIP client;
    if (!TrouverClientConnecteDIdent(AIdentConnexion, numero, client) || client.TraitementLongEnCours == AValeur ||
        (AValeur && FTraitementLongEnCours))
        return false;
    client.TraitementLongEnCours = AValeur;
    StockerClient(numero, client);
    return true;
}

bool TCommunicationTcpServeur::SetTraitementLongEnCoursServeur(bool AValeur) {
    if (AValeur == FTraitementLongEnCours) return false;
    FTraitementLongEnCours = AValeur;
    return true;
}

void TCommunicationTcpServeur::SignalerChangementTraitementLong(bool AValeur, TypeGenreProcess AGenre,
                                                                const TypeInfosEchange& AInfos) {
    TCommunicationTcp::SignalerChangementTraitementLong(AValeur, AGenre, AInfos);
    if (AGenre != GP_Client || !FTableClientConnecte) return;
    SetTraitementLongEnCours(FNbTraitementLong > 0, GP_Serveur, 0);
}

void TCommunicationTcpServeur::DiffuserTraitementLong(const TypeInfosEchange&, bool AValeur, TypeGenreProcess AGenre) {
    if (AGenre != GP_Serveur) return;
    TypeEtatTraitementLong etat;
    etat.Active = AValeur;
    EnvoyerOrdreRecord(ATousLesClientsLogues(), CM_DIFFUSER_TRAITEMENT_LONG, &etat, sizeof etat);
}

// Senders ------------------------------------------------------------------------------------------

void TCommunicationTcpServeur::RepondreLogin(int32_t aIdentConnexion, uint16_t aReponseLogin) {
    EnvoyerOrdreRecord(AuClient(aIdentConnexion), CM_REPONDRE_LOGIN, &aReponseLogin, sizeof aReponseLogin);
}

void TCommunicationTcpServeur::RepondreIdentification(int32_t aIdentConnexion, bool, const void* aParametre,
                                                      uint32_t aTaille) {
    if (ClientConnecteDIdent(aIdentConnexion))
        EnvoyerOrdreRecord(AuClient(aIdentConnexion), CM_REPONDRE_IDENTIFICATION, aParametre, aTaille);
}

void TCommunicationTcpServeur::RepondreIdentification(int32_t aIdentConnexion, uint8_t aGenreUtilisateur,
                                                      uint32_t aIdUtilisateur, uint32_t aIdEtendu, uint8_t aResultat,
                                                      bool aEnvoyerLogin, const TypeLoginChiffre& ALogin,
                                                      const TypeMotDePasseChiffre& AMotDePasse,
                                                      const TypeLoginChiffre& ALoginEtendu,
                                                      const TypeMotDePasseChiffre& AMotDePasseEtendu,
                                                      TChiffreurClientServeur* AChiffreur) {
    uint32_t numero;
    TLigneClientGardee ligne;
    TypeClientIP& client = ligne.Ligne();
    if (!TrouverClientConnecteDIdent(aIdentConnexion, numero, client)) return;
    OctetsAleatoires(client.Challenge, sizeof client.Challenge);
    StockerClient(numero, client);

    TypeParametresReponseIdentification p;
    p.GenreUtilisateur = aGenreUtilisateur;
    p.IdUtilisateur = aIdUtilisateur;
    p.IdEtendu = aIdEtendu;
    p.ModeComparaisonLogin = ALogin.FModeComparaison;
    p.ModeComparaisonMotDePasse = AMotDePasse.FModeComparaison;
    p.ModeComparaisonLoginEtendu = ALoginEtendu.FModeComparaison;
    p.ModeComparaisonMotDePasseEtendu = AMotDePasseEtendu.FModeComparaison;
    p.Resultat = aResultat;
    const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof client.Challenge);
    TBytes message(sizeof p + size_t(t));
    std::memcpy(message.data(), &p, sizeof p);
    if (AChiffreur)
        AChiffreur->Chiffrer(client.Challenge, sizeof client.Challenge, message.data() + sizeof p, t);
    else
        TChiffreurClientServeur(ALogin, AMotDePasse, ALoginEtendu, AMotDePasseEtendu)
            .Chiffrer(client.Challenge, sizeof client.Challenge, message.data() + sizeof p, t);
    RepondreIdentification(aIdentConnexion, aEnvoyerLogin, message.data(), uint32_t(message.size()));
}

void TCommunicationTcpServeur::RepondreAuthentification(int32_t aIdentConnexion, void* aParametre, uint32_t aTaille,
                                                        bool aCleEnClair) {
    if (!aCleEnClair && aTaille >= offsetof(TypeParametresReponseAuthentification, Zero2)) {
        auto& enClair = *reinterpret_cast<TypeChaineCourte60*>(static_cast<uint8_t*>(aParametre) +
                                                               offsetof(TypeParametresReponseAuthentification,
                                                                        CleSessionEnClair));
        String autre = CleSessionAleatoire();
        enClair = autre;
        Effacer(autre);
    }
    EnvoyerOrdreRecord(AuClient(aIdentConnexion), CM_REPONDRE_AUTHENTIFICATION, aParametre, aTaille);
}

void TCommunicationTcpServeur::RepondreAuthentification(int32_t aIdentConnexion, uint8_t aResultat,
                                                        const TypeReponseChallenge& aReponseChallenge,
                                                        String& aCleSession, bool aCleEnClair,
                                                        TChiffreurClientServeur* AChiffreur) {
    // Read in place: nothing below changes the table before the reply leaves.
    const TypeClientIP* ligne = ClientConnecteDIdent(aIdentConnexion);
    if (!ligne) return;
    const TypeClientIP& client = *ligne;
    aCleSession = CleSessionAleatoire();
    TypeChaineCourte60 cle = aCleSession;
    const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof cle);

    TypeParametresReponseAuthentification p;
    p.Resultat = aResultat;
    p.GenreUtilisateur = client.GenreUtilisateur;
    p.IdentUtilisateur = client.IdentUtilisateur;
    p.IdentEtendu = client.IdentEtendu;
    std::memcpy(p.ReponseChallenge, aReponseChallenge, sizeof p.ReponseChallenge);
    p.CleSessionEnClair = cle; // replaced below unless the key travels in clear
    p.TailleCryptee = uint32_t(t);
    TBytes message(sizeof p + size_t(t) + 2);
    std::memcpy(message.data(), &p, sizeof p);
    if (AChiffreur)
        AChiffreur->Chiffrer(&cle, sizeof cle, message.data() + sizeof p, t);
    else
        TChiffreurClientServeur(client.Login, client.MotDePasse, client.LoginEtendu, client.MotDePasseEtendu)
            .Chiffrer(&cle, sizeof cle, message.data() + sizeof p, t);
    std::memset(static_cast<void*>(&cle), 0, sizeof cle);
    std::memset(static_cast<void*>(&p.CleSessionEnClair), 0, sizeof p.CleSessionEnClair);
    RepondreAuthentification(aIdentConnexion, message.data(), uint32_t(message.size()), aCleEnClair);
    std::fill(message.begin(), message.end(), uint8_t(0));
}

void TCommunicationTcpServeur::EnvoyerIdentConnexion(int32_t aIdentConnexion, int32_t aIdentLocal, int32_t aIdentFinal,
                                                     int32_t aIdentSrvDonnees, int32_t aIdentQuatrieme) {
    const TypeIdentsConnexion idents{aIdentLocal, aIdentFinal, aIdentSrvDonnees, aIdentQuatrieme};
    EnvoyerOrdreRecord(AuClient(aIdentConnexion), CM_ENVOYER_IDENT_CONNEXION, &idents, sizeof idents);
}

void TCommunicationTcpServeur::SignalerDebutRequete(int32_t aIdentEmetteur) {
    FRequetesEnCours.push_back(aIdentEmetteur);
    AviserRequetes();
}

void TCommunicationTcpServeur::SignalerFinRequete(int32_t aIdentEmetteur) {
    // The latest of that emitter's: requests nest, the inner one ends first.
    const auto it = std::find(FRequetesEnCours.rbegin(), FRequetesEnCours.rend(), aIdentEmetteur);
    if (it != FRequetesEnCours.rend()) FRequetesEnCours.erase(std::next(it).base());
    AviserRequetes();
}

void TCommunicationTcpServeur::AviserRequetes() {
    if (!FTimerAvis) {
        FTimerAvis = std::make_unique<TMinuterie>(IntervalleAvisRequeteMs, false);
        FTimerAvis->OnTimer = Methode<&TCommunicationTcpServeur::SurMinuterieAvis>(this);
    }
    const int64_t reste = FAvisProchain - Maintenant();
    if (reste <= 0) {
        // The interval is over (its timer may not have run yet): what is lacking leaves now.
        FTimerAvis->SetActive(false);
        EnvoyerAvisRequete();
        return;
    }
    // A notice left less than an interval ago: the state is looked at again at the interval's
    // end, whatever happens meanwhile.
    if (!FTimerAvis->Active()) {
        FTimerAvis->SetIntervalle(uint32_t(std::min<int64_t>(reste, IntervalleAvisRequeteMs)));
        FTimerAvis->SetActive(true);
    }
}

bool TCommunicationTcpServeur::EnvoyerAvisRequete() {
    const bool enCours =
        FAvisDebut && std::find(FRequetesEnCours.begin(), FRequetesEnCours.end(), FAvisEmetteur) != FRequetesEnCours.end();
    uint32_t avis;
    if (FAvisDebut && !enCours) {
        avis = CM_FIN_REQUETE;
        FAvisDebut = false;
    } else if (!FAvisDebut && !FRequetesEnCours.empty()) {
        avis = CM_DEBUT_REQUETE;
        FAvisEmetteur = FRequetesEnCours.back();
        FAvisDebut = true;
    } else {
        return false;
    }
    FAvisProchain = Maintenant() + IntervalleAvisRequeteMs;
    ++FAvisEnvoyes;
    const int32_t emetteur = FAvisEmetteur;
    // With an order's frames when one runs (its group open); else in a group of its own, which
    // the helper threads write to the many recipients.
    if (FNiveauGroupe > 0) {
        EnvoyerOrdreRecord(ATousLesClientsLogues(), avis, &emetteur, sizeof emetteur);
        return true;
    }
    OuvrirGroupe();
    struct TFin {
        TCommunicationTcpServeur* Serveur;
        ~TFin() { Serveur->FermerGroupe(); }
    } fin{this};
    EnvoyerOrdreRecord(ATousLesClientsLogues(), avis, &emetteur, sizeof emetteur);
    return true;
}

void TCommunicationTcpServeur::SurMinuterieAvis(TMinuterie*) {
    FTimerAvis->SetActive(false);
    if (!FActif) return;
    const int64_t reste = FAvisProchain - Maintenant();
    if (reste > 0) {
        // An injected clock behind the timer's.
        FTimerAvis->SetIntervalle(uint32_t(std::min<int64_t>(reste, IntervalleAvisRequeteMs)));
        FTimerAvis->SetActive(true);
        return;
    }
    EnvoyerAvisRequete();
}

bool TCommunicationTcpServeur::TraiterAvisRequete(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                                  const void*, uint32_t ATaille) {
    const auto it = FSuivis.find(AInfos.IdentConnexion);
    if (ATaille != sizeof(int32_t) || it == FSuivis.end() || !it->second.Contacte)
        SignalerMauvaisFormatCourant(Format(u"Ordre réseau (0x%x) non trouvé", AOrdreId));
    return true;
}

void TCommunicationTcpServeur::SignalerReconnexion(int32_t aIdentConnexion) {
    EnvoyerOrdre(AuClient(aIdentConnexion), CM_RECONNEXION);
}

void TCommunicationTcpServeur::RepondreDemandeTraitementLong(int32_t aIdentConnexion, bool AValeur) {
    const uint8_t valeur = AValeur ? 1 : 0;
    EnvoyerOrdreRecord(AuClient(aIdentConnexion), CM_REPONDRE_TRAITEMENT_LONG, &valeur, 1);
}

// Peers to contact -----------------------------------------------------------------------------------

void TCommunicationTcpServeur::AjouterClientAContacter(const TypeDefClientAContacter& aClient) {
    std::unique_ptr<TSocketTcp> socket = CreerSocketTcp();
    TSocketTcp* s = socket.get();
    s->SurConnexion = Methode<&TCommunicationTcpServeur::ClientContacte>(this);
    s->SurErreur = Methode<&TCommunicationTcpServeur::ErreurContact>(this);
    s->SurLecture = Methode<&TCommunicationTcp::LectureSocket>(static_cast<TCommunicationTcp*>(this));
    s->SurEcriture = Methode<&TCommunicationTcp::EcritureSocket>(static_cast<TCommunicationTcp*>(this));
    s->SurDeconnexion = Methode<&TCommunicationTcpServeur::EvenementSocketPerdue>(this);
    s->DetecterPairDisparu(DetectionPairDisparu);
    FSockets[s] = std::move(socket);
    TypeClientAContacter contact;
    static_cast<TypeDefClientAContacter&>(contact) = aClient;
    contact.Socket = s;
    contact.WinSocket = intptr_t(s);
    FTableClientAContacter->Inserer(&contact);
    if (SurChangementClientsAContacter) SurChangementClientsAContacter();
}

void TCommunicationTcpServeur::ConnecterClients(TMinuterie*) {
    bool tentative = false;
    std::vector<uint32_t> numeros;
    FTableClientAContacter->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        TypeClientAContacter contact = FTableClientAContacter->Client(n);
        if (contact.CnxEnCours || contact.IdentConnexion != 0) continue;
        uint16_t port = 0;
        if (!ConvertirPortIp(contact.Port.EnChaine(), "tcp", port)) continue;
        // Blanks are dropped; a valid address is used as it is, anything else as a host name.
        String hote = contact.Adresse.EnChaine();
        std::erase(hote, u' ');
        if (std::unique_ptr<TIPAddress> adresse = TIPAddress::Parse(hote)) hote = adresse->ToString();
        contact.CnxEnCours = true;
        FTableClientAContacter->Remplacer(n, &contact);
        contact.Socket->Connecter(hote, port);
        tentative = true;
    }
    if (tentative && SurChangementClientsAContacter) SurChangementClientsAContacter();
}

void TCommunicationTcpServeur::ClientContacte(TSocketTcp* ASocket) {
    if (auto* t = TraceReseauActive(2)) t->Tracer(u"TCommunicationTcpServeur.ClientContacte () --->", 2);
    const uint32_t numero = AdmettreSocket(ASocket, true);
    if (const uint32_t n = FTableClientAContacter->ChercherSocket(ASocket)) {
        TypeClientAContacter contact = FTableClientAContacter->Client(n);
        contact.IdentConnexion = numero != 0 ? uint32_t(FTableClientConnecte->Client(numero).IdentConnexion) : 0;
        contact.CnxEnCours = false;
        FTableClientAContacter->Remplacer(n, &contact);
    }
    if (SurChangementClientsAContacter) SurChangementClientsAContacter();
    if (auto* t = TraceReseauActive(2)) t->Tracer(u"TCommunicationTcpServeur.ClientContacte () <---", 2);
}

void TCommunicationTcpServeur::ErreurContact(TSocketTcp* ASocket, TypeErreurSocket, int32_t& ACodeErreur) {
    ACodeErreur = 0;
    if (const uint32_t n = FTableClientAContacter->ChercherSocket(ASocket)) {
        TypeClientAContacter contact = FTableClientAContacter->Client(n);
        // An error of an established connection is a loss, which the loss event handles.
        if (contact.IdentConnexion == 0) {
            contact.CnxEnCours = false;
            FTableClientAContacter->Remplacer(n, &contact);
        }
    }
    if (SurChangementClientsAContacter) SurChangementClientsAContacter();
}
