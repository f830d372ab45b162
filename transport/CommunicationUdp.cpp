#include "transport/CommunicationUdp.h"

#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/SynchronisationDifferee.h"
#include "foundation/rtl/Format.h"
#include "host/JournalResume.h"
#include "host/Minuterie.h"
#include "platform/Reseau.h"
#include "transport/BufferDynamique.h"
#include "transport/ExceptionsReseau.h"
#include "transport/IPAddress.h"
#include "transport/LimitationDemandeDePresence.h"
#include "transport/SocketUdp.h"
#include "transport/TraceSimple.h"

#include <arpa/inet.h>
#include <cstring>

TLX_CLASS_IMPL(TCommunicationUdp)
TLX_CLASS_IMPL(TCommunicationUdpServeur)

namespace {

constexpr uint32_t DelaiInactiviteClientPresent = 20000;
constexpr uint32_t TailleDemandePresence = 12;

#pragma pack(push, 1)
struct TypeDemandePresence {
    TypeGenreProcess GenreApplication;
    TypeNomApplication NomApplication;
};
#pragma pack(pop)
static_assert(sizeof(TypeDemandePresence) == TailleDemandePresence);

sockaddr_in AdresseUdp(uint32_t AAdresse, uint16_t APort) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    a.sin_addr.s_addr = AAdresse;
    return a;
}

} // namespace

// TCommunicationUdp ----------------------------------------------------------------------------

TCommunicationUdp::TCommunicationUdp(TClassBlackListageClientServeur* aBlackList) : TCommunicationIp(aBlackList) {
    FProtocole = UDP;
    // TraiterOrdreReseau also names the engine's dispatch: the message's handler is this one.
    using THandler = bool (TCommunicationUdp::*)(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void*,
                                                 uint32_t);
    DefinirOrdreReseau(CM_ENVOYER_OrdreReseau, u"CM_ENVOYER_OrdreReseau", TailleEnteteOrdreReseau, 0xFFFFFFFF,
                       Methode<static_cast<THandler>(&TCommunicationUdp::TraiterOrdreReseau)>(this));
    DefinirOrdreReseau(CM_REPONDRE_OrdreReseau, u"CM_REPONDRE_OrdreReseau", TailleEnteteReponseOrdre, 0xFFFFFFFF,
                       Methode<&TCommunicationUdp::TraiterReponseOrdre>(this));
}

TCommunicationUdp::~TCommunicationUdp() {
    if (FActif) Desactiver(MDA_Aucun, true);
    FSocket.reset();
}

uint16_t TCommunicationUdp::GetPortNum() const {
    return FSocket ? FSocket->Port() : 0;
}

bool TCommunicationUdp::ActiverCommunication() {
    if (auto* t = TraceReseauActive(1))
        t->FormatterEtTracer(u"TCommunicationUdp(%x).ActiverCommunication (port local = \"%s\", adresse locale = "
                             u"\"%s\") --->",
                             {IdTrace(), FPortLocal, FAdresseLocal}, 1);
    FLastError = 0;
    uint16_t port = 0;
    if (!ConvertirPortIp(FPortLocal, "udp", port)) throw EConversionPortImpossible(FPortLocal);
    std::unique_ptr<TIPAddress> adresse = TIPAddress::Parse(FAdresseLocal);
    FSocket = CreerSocketUdp();
    FSocket->SurLecture = Methode<&TCommunicationUdp::LectureSocket>(this);
    if (!adresse || !FSocket->Ecouter(adresse->GetAddressBytes(), port)) {
        FSocket.reset();
        throw EActivationImpossible(UDP, port);
    }
    FAdressesLocales.clear();
    for (const std::string& texte : platform::AdressesLocales())
        if (std::unique_ptr<TIPAddress> locale = TIPAddress::Parse(FromUtf8(texte)))
            FAdressesLocales.push_back(locale->GetAddressBytes());
    FInfosFluxDonnees = TypeInfosFluxDonnees{};
    const bool r = TCommunicationIp::ActiverCommunication();
    if (auto* t = TraceReseauActive(1)) t->FormatterEtTracer(u"TCommunicationUdp(%x).ActiverCommunication () <---", {IdTrace()}, 1);
    return r;
}

bool TCommunicationUdp::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
    if (auto* t = TraceReseauActive(1)) t->FormatterEtTracer(u"TCommunicationUdp(%x).DesactiverCommunication () --->", {IdTrace()}, 1);
    const bool r = TCommunicationIp::DesactiverCommunication(AMode);
    if (FSocket) FSocket->Fermer();
    if (auto* t = TraceReseauActive(1)) t->FormatterEtTracer(u"TCommunicationUdp(%x).DesactiverCommunication () <---", {IdTrace()}, 1);
    return r;
}

void TCommunicationUdp::SignalerMauvaisFormat(const sockaddr_in& AAdresse, const String& AMachine,
                                              const String& ARaison) {
    if (auto* t = TraceReseauActive(2))
        t->Tracer(Format(u"Datagramme refusé de %s : %s", TIPAddress::EnChaine(AAdresse.sin_addr.s_addr), ARaison), 2);
    if (SurMauvaisFormatEchangeDonnees) SurMauvaisFormatEchangeDonnees(AAdresse, AMachine, ARaison);
}

void TCommunicationUdp::EnvoyerDatagramme(const uint8_t* ATrame, uint32_t ATaille, const sockaddr_in& ADestination) {
    if (!FSocket) return;
    // Nothing leaves before what it may acknowledge is on disk.
    SolderSynchronisation();
    std::vector<uint8_t> rembourre;
    if (FRembourrage > ATaille) {
        rembourre.assign(FRembourrage, 0);
        std::memcpy(rembourre.data(), ATrame, ATaille);
        ATrame = rembourre.data();
        ATaille = FRembourrage;
    }
    if (!FSocket->Envoyer(ATrame, ATaille, ADestination)) {
        FLastError = FSocket->CodeErreur();
        throw EErreurReseau(FLastError, TIPAddress::EnChaine(ADestination.sin_addr.s_addr));
    }
}

void TCommunicationUdp::EnvoyerTrame(const TypeInfosEchange& AInfos, const uint8_t* ATrame, uint32_t ATaille) {
    if (ATaille > TailleMaxDatagramme)
        throw EOutOfMemory(Format(u"Message trop grand pour un datagramme (%d octets)", ATaille));
    if (AInfos.Genre != GE_Diffusion) return;
    uint16_t port = 0;
    if (!ConvertirPortIp(FPortDistant, "udp", port)) throw EConversionPortImpossible(FPortDistant);
    std::vector<uint32_t> adresses = AdressesDiffusionLocales();
    if (adresses.empty()) adresses.push_back(TIPAddress::Broadcast()->GetAddressBytes());
    for (uint32_t adresse : adresses) EnvoyerDatagramme(ATrame, ATaille, AdresseUdp(adresse, port));
}

void TCommunicationUdp::DemanderServeursPresents(TObject*) {
    TypeDemandePresence demande;
    std::memset(static_cast<void*>(&demande), 0, sizeof demande);
    demande.GenreApplication = FGenreApplication;
    demande.NomApplication = FNomApplication;
    // Padded: a server answers a source that has not proved its address with no more bytes
    // than it received from it.
    struct TRembourrage {
        uint32_t& Taille;
        ~TRembourrage() { Taille = 0; }
    } rembourrage{FRembourrage = TailleDemandePresenceRembourree};
    EnvoyerOrdreRecord(EnMultiDiffusion(), CM_DEMANDER_PRESENCE, &demande, sizeof demande);
}

void TCommunicationUdp::SignalerPresence(const TypeInfosEchange& AInfos) {
    EnvoyerOrdre(AInfos, CM_SIGNALER_PRESENCE);
}

bool TCommunicationUdp::TraiterOrdreReseau(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t,
                                           const void* AParametre, uint32_t ATaille) {
    TypeMessageOrdre message;
    if (LireMessageOrdre(AParametre, ATaille, message) && ExecuterOrdreReseau) {
        TBytes octets(message.Octets, message.Octets + message.Taille);
        ExecuterOrdreReseau(AAdresse, AInfos, message.NomOrdre, message.AutorisationsSpeciales,
                            message.IdentifiantInterlocuteur, octets);
    }
    return true;
}

bool TCommunicationUdp::TraiterReponseOrdre(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t,
                                            const void* AParametre, uint32_t ATaille) {
    TypeMessageOrdre message;
    if (LireMessageReponse(AParametre, ATaille, message) && OnReceptionReponseOrdre)
        OnReceptionReponseOrdre(AInfos, message.NomOrdre, message.Octets, message.Taille);
    return true;
}

bool TCommunicationUdp::EmisParMoiMeme(const sockaddr_in& ASource) const {
    if (ntohs(ASource.sin_port) != GetPortNum()) return false;
    if (ASource.sin_addr.s_addr == htonl(INADDR_LOOPBACK)) return true;
    return std::find(FAdressesLocales.begin(), FAdressesLocales.end(), ASource.sin_addr.s_addr) != FAdressesLocales.end();
}

void TCommunicationUdp::LectureSocket(TSocketUdp* ASocket) {
    sockaddr_in source;
    while (FActif && FSocket.get() == ASocket && ASocket->LireDatagramme(FDatagramme, source, TailleMaxDatagramme)) {
        if (FDatagramme.empty() || EmisParMoiMeme(source)) continue;
        TraiterDatagramme(FDatagramme, source);
    }
}

void TCommunicationUdp::TraiterDatagramme(const std::vector<uint8_t>& ADatagramme, const sockaddr_in& ASource) {
    TBufferDynamique queue;
    queue.Put(ADatagramme.data(), uint32_t(ADatagramme.size()));
    TypeContexteReception contexte;
    contexte.Adresse = ASource;
    TraiterReception(&queue, contexte);
}

// TCommunicationUdpServeur ---------------------------------------------------------------------

TCommunicationUdpServeur::TCommunicationUdpServeur(TClassBlackListageClientServeur* aBlackList,
                                                   TClassLimitationDemandeDePresence* aLimitation)
    : TCommunicationUdp(aBlackList), FLimitationDemandeDePresence(aLimitation) {
    if (!FLimitationDemandeDePresence) {
        FLimitationPropre = std::make_unique<TClassLimitationDemandeDePresence>();
        FLimitationDemandeDePresence = FLimitationPropre.get();
    }
    FGenreApplication = GP_Serveur;
    DefinirOrdreReseau(CM_DEMANDER_PRESENCE, u"CM_DEMANDER_PRESENCE", TailleDemandePresence, TailleDemandePresence,
                       Methode<&TCommunicationUdpServeur::TraiterDemanderPresence>(this));
    DefinirOrdreReseau(CM_SIGNALER_PRESENCE, u"CM_SIGNALER_PRESENCE", 0, 0,
                       Methode<&TCommunicationUdpServeur::TraiterSignalerPresence>(this));
}

TCommunicationUdpServeur::~TCommunicationUdpServeur() {
    ViderTable();
    if (FActif) Desactiver(MDA_Aucun, true);
    FTableClientPresent.reset();
}

bool TCommunicationUdpServeur::ActiverCommunication() {
    if (auto* t = TraceReseauActive(1))
        t->FormatterEtTracer(u"TCommunicationUdpServeur(%x).ActiverCommunication (port serveur = \"%s\", adresse "
                             u"serveur = \"%s\") --->",
                             {IdTrace(), FPortLocal, FAdresseLocal}, 1);
    ViderTable();
    FTableClientPresent = std::make_unique<TXiClientPresent>();
    const bool r = TCommunicationUdp::ActiverCommunication();
    if (r && SurDetectionServeurPresent) {
        FPortDistant = FPortLocal;
        DemanderServeursPresents(this);
    }
    if (auto* t = TraceReseauActive(1))
        t->FormatterEtTracer(u"TCommunicationUdpServeur(%x).ActiverCommunication () <---", {IdTrace()}, 1);
    return r;
}

bool TCommunicationUdpServeur::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
    if (auto* t = TraceReseauActive(1))
        t->FormatterEtTracer(u"TCommunicationUdpServeur(%x).DesactiverCommunication () --->", {IdTrace()}, 1);
    const bool r = TCommunicationUdp::DesactiverCommunication(AMode);
    ViderTable();
    if (auto* t = TraceReseauActive(1))
        t->FormatterEtTracer(u"TCommunicationUdpServeur(%x).DesactiverCommunication () <---", {IdTrace()}, 1);
    return r;
}

void TCommunicationUdpServeur::ChangementClientsPresents() {
    if (SurChangementClientsPresents) SurChangementClientsPresents(this);
}

bool TCommunicationUdpServeur::TrouverClientPresent(int32_t AIdent, TypeClientIP& AClient) const {
    const uint32_t numero = FTableClientPresent ? FTableClientPresent->ChercherIdent(AIdent) : 0;
    if (numero == 0) return false;
    AClient = *static_cast<const TypeClientIP*>(FTableClientPresent->RecordDe(numero));
    return true;
}

uint32_t TCommunicationUdpServeur::ClientPresent(const sockaddr_in& ASource) {
    if (!FTableClientPresent) return 0;
    if (const uint32_t numero = FTableClientPresent->ChercherAdresse(ASource)) {
        const auto& client = *static_cast<const TypeClientIP*>(FTableClientPresent->RecordDe(numero));
        if (client.TimerInactivite) client.TimerInactivite->Relancer();
        return numero;
    }
    if (SurDemandeCreationInfosDistant && !SurDemandeCreationInfosDistant(ASource)) return 0;
    if (FTableClientPresent->NombreArticles() >= NombreMaxClientsPresents)
        if (const uint32_t ancien = FTableClientPresent->PlusAncien()) RetirerClient(ancien);
    TypeClientIP c;
    c.Adresse = ASource;
    c.BuffersCommunication[0] = new TBufferDynamique(512);
    c.BuffersCommunication[1] = new TBufferDynamique(512);
    c.Proto = UDP;
    c.Statut = NonAutorise;
    c.HeureConnexion = Now();
    c.IdentConnexion = c.IdentConnexionParent = FIdentConnexion;
    c.Login.DeChaine(u"");
    c.MotDePasse.DeChaine(u"");
    c.LoginEtendu.DeChaine(u"");
    c.MotDePasseEtendu.DeChaine(u"");
    c.TimerInactivite = new TMinuterie(DelaiInactiviteClientPresent, true);
    c.TimerInactivite->Tag = c.IdentConnexion;
    c.TimerInactivite->OnTimer = Methode<&TCommunicationUdpServeur::SupprimerClientInactif>(this);
    const uint32_t numero = FTableClientPresent->Inserer(&c);
    if (numero == 0) {
        for (TBufferDynamique* queue : c.BuffersCommunication) queue->ReleaseRef();
        delete c.TimerInactivite;
        return 0;
    }
    ++FIdentConnexion;
    // Its host description is asked once its datagram is answered, as far as what it sent allows.
    FEchanges[c.IdentConnexion].HoteADemander = true;
    ChangementClientsPresents();
    return numero;
}

void TCommunicationUdpServeur::RetirerClient(uint32_t ANumero) {
    const TypeClientIP client = *static_cast<const TypeClientIP*>(FTableClientPresent->RecordDe(ANumero));
    FEchanges.erase(client.IdentConnexion);
    if (SurSuppressionInfosDistant) SurSuppressionInfosDistant(client.IdentConnexion, 0);
    for (TBufferDynamique* queue : client.BuffersCommunication)
        if (queue) queue->ReleaseRef();
    if (client.TimerInactivite) {
        client.TimerInactivite->SetActive(false);
        FMinuteriesLiberees.emplace_back(client.TimerInactivite);
    }
    FTableClientPresent->Retirer(ANumero);
    ChangementClientsPresents();
}

void TCommunicationUdpServeur::SupprimerClientInactif(TMinuterie* ATimer) {
    if (!FTableClientPresent) return;
    if (const uint32_t numero = FTableClientPresent->ChercherIdent(int32_t(ATimer->Tag))) RetirerClient(numero);
}

void TCommunicationUdpServeur::ViderTable() {
    if (FTableClientPresent) {
        std::vector<uint32_t> numeros;
        FTableClientPresent->TousLesNumeros(numeros);
        for (uint32_t n : numeros) RetirerClient(n);
    }
    FMinuteriesLiberees.clear();
}

void TCommunicationUdpServeur::TraiterDatagramme(const std::vector<uint8_t>& ADatagramme, const sockaddr_in& ASource) {
    // Timers of entries gone are not running their event now.
    FMinuteriesLiberees.clear();
    // A source past its own rate does not reach the limiter that all sources share.
    if (!LimitationParSource.Autoriser(ASource.sin_addr.s_addr, HorlogeMs ? HorlogeMs() : HorlogeMonotoneMs())) {
        const String adresse = TIPAddress::EnChaine(ASource.sin_addr.s_addr);
        JournalSecurite().Signaler(u"Sécurité", priorites_journal::Avertissement, u"Datagramme refusé (source)", adresse,
                                   Format(u"Datagramme de l'adresse %s refusé : plus de %d par seconde.",
                                          {adresse, int64_t(LimitationParSource.ParSeconde())}));
        return;
    }
    if (!FLimitationDemandeDePresence->AutoriserSignalerPresence(NombreMinimumParSeconde)) {
        const String adresse = TIPAddress::EnChaine(ASource.sin_addr.s_addr);
        JournalSecurite().Signaler(u"Sécurité", priorites_journal::Avertissement, u"Datagramme refusé (saturation)",
                                   adresse,
                                   Format(u"Datagramme de l'adresse %s refusé : le serveur limite les demandes de "
                                          u"présence.",
                                          adresse));
        return;
    }
    const uint32_t numero = ClientPresent(ASource);
    if (numero == 0) return;
    const TypeClientIP& client = *static_cast<const TypeClientIP*>(FTableClientPresent->RecordDe(numero));
    TBufferDynamique* queue = client.BuffersCommunication[1];
    TypeContexteReception contexte;
    contexte.Adresse = ASource;
    contexte.Machine = client.Host;
    contexte.IdentConnexion = client.IdentConnexion;
    // What it may be sent back: every byte of its datagram, headers included.
    FEchanges[client.IdentConnexion].Recus += ADatagramme.size() + EnteteDatagramme;
    // A new peer whose address is proved is asked who it is first, as ever.
    if (Eprouvee(ASource.sin_addr.s_addr)) DemanderHostNouveau(client.IdentConnexion);
    // The entry may go while its frame is handled: the queue is held meanwhile.
    queue->AddRef();
    queue->Put(ADatagramme.data(), uint32_t(ADatagramme.size()));
    // One answer at most per datagram: its first frame only.
    TypePaquetRecu paquet;
    TypeInfoFluxDonnees reception;
    if (FActif && LireFluxReception(contexte, reception) && ExtraireTrame(queue, contexte, reception, paquet))
        TCommunicationIp::TraiterOrdreReseau(paquet, contexte);
    // A frame never spans datagrams: what is left cannot complete, nor be answered.
    queue->Clear();
    queue->ReleaseRef();
    // A new peer that has not proved its address is asked who it is once it is answered, when
    // what it sent leaves room for it (else at one of its next datagrams).
    DemanderHostNouveau(contexte.IdentConnexion);
}

void TCommunicationUdpServeur::DemanderHostNouveau(int32_t AIdent) {
    const auto echanges = FEchanges.find(AIdent);
    if (!FActif || echanges == FEchanges.end() || !echanges->second.HoteADemander) return;
    TypeClientIP present;
    if (!TrouverClientPresent(AIdent, present)) return;
    echanges->second.HoteADemander = false;
    FDemandeHostEnCours = true;
    struct TFin {
        bool& EnCours;
        ~TFin() { EnCours = false; }
    } fin{FDemandeHostEnCours};
    DemanderHost(AuDestinataire(AIdent));
}

bool TCommunicationUdpServeur::Eprouvee(uint32_t AAdresse) {
    // A client answers the servers it found: it is no service that anyone may ask.
    return FGenreApplication == GP_Client || (SourceEprouvee && SourceEprouvee(AAdresse));
}

bool TCommunicationUdpServeur::PeutEmettre(const TypeClientIP& AClient, uint32_t ATaille) {
    if (Eprouvee(AClient.Adresse.sin_addr.s_addr)) return true;
    TEchangesSource& echanges = FEchanges[AClient.IdentConnexion];
    if (echanges.Emis + ATaille + EnteteDatagramme <= echanges.Recus) {
        echanges.Emis += ATaille + EnteteDatagramme;
        return true;
    }
    // Not sent: a host request of this side is made at a later datagram of the peer.
    if (FDemandeHostEnCours) {
        echanges.HoteADemander = true;
        return false;
    }
    const String adresse = TIPAddress::EnChaine(AClient.Adresse.sin_addr.s_addr);
    JournalSecurite().Signaler(u"Sécurité", priorites_journal::Avertissement, u"Réponse retenue (source non éprouvée)",
                               adresse,
                               Format(u"Réponse de %d octets à l'adresse %s retenue : elle n'a envoyé que %d octets et "
                                      u"en a déjà reçu %d.",
                                      {int64_t(ATaille), adresse, int64_t(echanges.Recus), int64_t(echanges.Emis)}));
    return false;
}

bool TCommunicationUdpServeur::VerifierEmetteur(TypePaquetRecu& APaquet, const TypeContexteReception& AContexte) {
    APaquet.InfosEchange = AuDestinataire(AContexte.IdentConnexion);
    return true;
}

void TCommunicationUdpServeur::EnvoyerTrame(const TypeInfosEchange& AInfos, const uint8_t* ATrame, uint32_t ATaille) {
    if (AInfos.Genre == GE_Diffusion || ATaille > TailleMaxDatagramme) return TCommunicationUdp::EnvoyerTrame(AInfos, ATrame, ATaille);
    if (!FTableClientPresent) return;
    std::vector<sockaddr_in> destinations;
    if (AInfos.Genre == GE_TousConnectes) {
        for (uint32_t n : *FTableClientPresent)
            if (const auto& client = *static_cast<const TypeClientIP*>(FTableClientPresent->RecordDe(n));
                PeutEmettre(client, ATaille))
                destinations.push_back(client.Adresse);
    } else if (AInfos.Genre == GE_Unique) {
        TypeClientIP client;
        if (TrouverClientPresent(AInfos.IdentConnexion, client) && PeutEmettre(client, ATaille))
            destinations.push_back(client.Adresse);
    }
    for (const sockaddr_in& destination : destinations) EnvoyerDatagramme(ATrame, ATaille, destination);
}

bool TCommunicationUdpServeur::TraiterDemanderPresence(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t,
                                                       const void* AParametre, uint32_t ATaille) {
    if (ATaille != TailleDemandePresence) return true;
    TypeDemandePresence demande;
    std::memcpy(static_cast<void*>(&demande), AParametre, sizeof demande);
    if (!demande.NomApplication.LongueurValide() || !NomApplicationCompatible(demande.NomApplication.EnChaine()))
        return true;
    TypeClientIP client;
    if (TrouverClientPresent(AInfos.IdentConnexion, client)) SignalerPresence(AuDestinataire(client.IdentConnexion));
    return true;
}

bool TCommunicationUdpServeur::TraiterSignalerPresence(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos,
                                                       uint32_t, const void*, uint32_t) {
    TypeClientIP client;
    if (TrouverClientPresent(AInfos.IdentConnexion, client) && SurDetectionServeurPresent)
        SurDetectionServeurPresent(AAdresse, client);
    return true;
}

bool TCommunicationUdpServeur::TraiterEnvoiHost(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t,
                                                const void* AParametre, uint32_t ATaille) {
    const uint32_t numero = FTableClientPresent ? FTableClientPresent->ChercherIdent(AInfos.IdentConnexion) : 0;
    TypeEnvoiHostClient hote;
    if (numero == 0 || !LireEnvoiHostClient(AParametre, ATaille, FGenreProduit, hote)) return true;
    const String nom = hote.Version.NomApplication.EnChaine();
    if (!nom.empty()) {
        ComPtr<IInformationApplication> info = GetInformationApplication();
        if (!info || nom != info->GetNomApplication()) return true;
    }
    TypeClientIP client = *static_cast<const TypeClientIP*>(FTableClientPresent->RecordDe(numero));
    client.GenreClient = hote.GenreProcess;
    client.GenreProduit = hote.GenreProduit;
    client.Host = hote.Host.EnChaine();
    client.Version = hote.Version;
    FTableClientPresent->Remplacer(numero, &client);
    if (OnReceptionHostClient) OnReceptionHostClient(AInfos, hote);
    ChangementClientsPresents();
    return true;
}

bool TCommunicationUdpServeur::TraiterDemandeHost(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t,
                                                  const void*, uint32_t) {
    TypeClientIP client;
    if (TrouverClientPresent(AInfos.IdentConnexion, client)) EnvoyerHostServeur(AuDestinataire(client.IdentConnexion));
    return true;
}

bool TCommunicationUdpServeur::TraiterDeconnexion(const sockaddr_in&, const TypeInfosEchange&, uint32_t AOrdreId,
                                                  const void*, uint32_t) {
    SignalerMauvaisFormatCourant(Format(u"Ordre réseau (0x%x) refusé par UDP", AOrdreId));
    return true;
}

bool TCommunicationUdpServeur::TraiterOrdreReseau(const sockaddr_in&, const TypeInfosEchange&, uint32_t AOrdreId,
                                                  const void*, uint32_t) {
    SignalerMauvaisFormatCourant(Format(u"Ordre réseau (0x%x) refusé par UDP", AOrdreId));
    return true;
}

bool TCommunicationUdpServeur::TraiterReponseOrdre(const sockaddr_in&, const TypeInfosEchange&, uint32_t AOrdreId,
                                                   const void*, uint32_t) {
    SignalerMauvaisFormatCourant(Format(u"Ordre réseau (0x%x) refusé par UDP", AOrdreId));
    return true;
}
