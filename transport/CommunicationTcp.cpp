#include "transport/CommunicationTcp.h"

#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/SynchronisationDifferee.h"
#include "foundation/registry/Registre.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "host/JournalResume.h"
#include "host/Minuterie.h"
#include "transport/BufferDynamique.h"
#include "transport/IPAddress.h"
#include "transport/SocketTcp.h"
#include "transport/TraceSimple.h"
#include "transport/orders/OrdreDeclencherException.h"

#include <algorithm>
#include <cstring>

TLX_CLASS_IMPL(TCommunicationTcp)

namespace {

// A whole frame waits at the head of the queue (its header and the length it gives).
bool TrameEntiere(TBufferDynamique& AQueue) {
    uint8_t entete[TailleEnteteTrame];
    if (!AQueue.Copier(entete, TailleEnteteTrame)) return false;
    int32_t taille;
    std::memcpy(&taille, entete + 2, 4);
    return taille >= 0 && AQueue.Size() - TailleEnteteTrame >= uint32_t(taille);
}

// Holds a reference on a queue while a socket event works on it: the connection may go
// meanwhile.
class TReferenceQueue {
public:
    explicit TReferenceQueue(TBufferDynamique* AQueue) : FQueue(AQueue) {
        if (FQueue) FQueue->AddRef();
    }
    ~TReferenceQueue() {
        if (FQueue) FQueue->ReleaseRef();
    }
    TReferenceQueue(const TReferenceQueue&) = delete;
    TReferenceQueue& operator=(const TReferenceQueue&) = delete;

private:
    TBufferDynamique* FQueue;
};

int64_t LireTailleMaxEmission() {
    TRegistre registre;
    registre.Racine = CleRegistreReseau;
    const int32_t valeur = registre.LireEntier(u"TailleMaxEmissionEnAttente", TailleMaxEmissionEnAttenteParDefaut);
    return valeur > 0 ? valeur : TailleMaxEmissionEnAttenteParDefaut;
}

} // namespace

TCommunicationTcp::TCommunicationTcp(TClassBlackListageClientServeur* aBlackList)
    : TCommunicationIp(aBlackList),
      TailleMaxEmissionEnAttente(LireTailleMaxEmission()),
      FTimerKeepAlive(std::make_unique<TMinuterie>(60000, false)) {
    FProtocole = TCP;
    FTimerKeepAlive->OnTimer = Methode<&TCommunicationTcp::TimerKeepAlive>(this);
    DefinirOrdreReseau(CM_ENVOYER_OrdreReseau, u"CM_ENVOYER_OrdreReseau", TailleEnteteOrdreReseau, TailleMaxTrame,
                       Methode<&TCommunicationTcp::TraiterEnvoiOrdreReseau>(this));
    DefinirOrdreReseau(CM_REPONDRE_OrdreReseau, u"CM_REPONDRE_OrdreReseau", TailleEnteteReponseOrdre, TailleMaxTrame,
                       Methode<&TCommunicationTcp::TraiterReponseOrdreReseau>(this));
}

// A subclass deactivates before this runs: its overrides are gone by now.
TCommunicationTcp::~TCommunicationTcp() {
    FSocket.reset();
}

void TCommunicationTcp::SetKeepAlive(bool AValeur) {
    FKeepAlive = AValeur;
    FTimerKeepAlive->SetActive(AValeur);
}

void TCommunicationTcp::SignalerChangementTraitementLong(bool AValeur, TypeGenreProcess AGenre,
                                                         const TypeInfosEchange& AInfos) {
    if (OnChangementTraitementLongEnCours) OnChangementTraitementLongEnCours(this, AValeur, AGenre, AInfos.IdentConnexion);
}

void TCommunicationTcp::DiffuserTraitementLong(const TypeInfosEchange&, bool, TypeGenreProcess) {}

bool TCommunicationTcp::InfosConnexionDeSocket(TSocketTcp*, int32_t, int32_t& AIdent, TBufferDynamique*& AQueue,
                                               String& AMachine, sockaddr_in& AAdresse) {
    AIdent = 0;
    AQueue = nullptr;
    AMachine.clear();
    AAdresse = sockaddr_in{};
    return false;
}

bool TCommunicationTcp::OrdreReseauAutorise(int32_t, const String&, int32_t, int32_t) {
    return false;
}

void TCommunicationTcp::ConnexionSocket(TSocketTcp*) {}
void TCommunicationTcp::DeconnexionSocket(TSocketTcp*) {}
void TCommunicationTcp::SurEnvoiSocketFermee() {}

void TCommunicationTcp::TraiterErreurSocket(TSocketTcp* ASocket, const Exception&) {
    DeconnecterSocket(ASocket, MDA_Aucun);
}

void TCommunicationTcp::DeconnecterSocket(TSocketTcp*, TypeModeDeconnexionApplicatif) {}
void TCommunicationTcp::TimerKeepAlive(TMinuterie*) {}

void TCommunicationTcp::CreerSocket() {
    if (!FSocketValide) LibererSocket();
    FSocket = CreerServeurSocketTcp();
    FSocketValide = true;
}

void TCommunicationTcp::LibererSocket() {
    FSocket.reset();
    FSocketValide = false;
}

bool TCommunicationTcp::GetInfosFlux(TSocketTcp*, TypeInfosFluxDonnees&) {
    return false;
}

void TCommunicationTcp::SetInfosFlux(TSocketTcp*, const TypeInfosFluxDonnees&) {}

// Socket events ---------------------------------------------------------------------------------

void TCommunicationTcp::LectureSocket(TSocketTcp* ASocket) {
    try {
        TypeContexteReception contexte;
        TBufferDynamique* queue = nullptr;
        if (!InfosConnexionDeSocket(ASocket, SensReception, contexte.IdentConnexion, queue, contexte.Machine,
                                    contexte.Adresse)) {
            // Bytes of a socket without connection are not kept.
            char poubelle[4096];
            while (ASocket->Recevoir(poubelle, sizeof poubelle) > 0) {}
            return;
        }
        if (!AutoriserLecture(contexte.Adresse, contexte.Machine, contexte.IdentConnexion)) return;
        // Held back: the bytes wait with the system until the connection may be read again.
        if (!LecturePermise(contexte.IdentConnexion)) return;
        TReferenceQueue reference(queue);
        // Frames still waiting from the last read go first: reading more would only grow the
        // queue, while the peer's further bytes can wait with the system.
        const bool lue = !TrameEntiere(*queue);
        if (lue) queue->LireSocket(*ASocket);
        const uint32_t avant = queue->Size();
        bool reste;
        {
            // Replies held back for a following frame leave when the frames are handled,
            // whatever the way out.
            struct TFinRegroupement {
                TSocketTcp* Socket;
                ~TFinRegroupement() {
                    Socket->Regrouper(false);
                    Socket->Pousser();
                }
            } finRegroupement{ASocket};
            reste = TraiterReception(queue, contexte, TramesParLecture, MaintenantPartNs() + PartLectureNs);
        }
        ApresLecture(ASocket, contexte.IdentConnexion, queue, queue->Size() < avant);
        // The rest is handled at the loop's next step, after the other sockets' events: a
        // peer that sends requests by the thousand, and takes the answers as fast as the
        // system does, would otherwise hold the loop for all of them. Input left unread while
        // frames waited is fetched then too: it may have come with an event already spent.
        if (FActif && (reste || (!lue && !TrameEntiere(*queue)))) ASocket->DemanderLecture();
    } catch (const Exception& e) {
        TraiterErreurSocket(ASocket, e);
    }
}

void TCommunicationTcp::EcritureSocket(TSocketTcp* ASocket) {
    FTimerKeepAlive->SetActive(false);
    int32_t ident;
    TBufferDynamique* queue;
    String machine;
    sockaddr_in adresse;
    if (InfosConnexionDeSocket(ASocket, SensEmission, ident, queue, machine, adresse) && queue) {
        TReferenceQueue reference(queue);
        queue->EcrireSocket(*ASocket);
        ApresEmission(ASocket, ident, int64_t(queue->Size()) + ASocket->OctetsEnAttenteEmission(), true);
    }
    FTimerKeepAlive->SetActive(FKeepAlive);
}

void TCommunicationTcp::ErreurSocket(TSocketTcp* ASocket, TypeErreurSocket AGenre, int32_t& ACodeErreur) {
    if (!FSocketValide) {
        ACodeErreur = 0;
        return;
    }
    FCodeErreur = ACodeErreur;
    FErreurEvenement = AGenre;
    if (SurErreurSocket) SurErreurSocket(this, ASocket, ACodeErreur, AGenre);
}

void TCommunicationTcp::EnvoyerTrameSurSocket(TSocketTcp* ASocket, const uint8_t* ATrame, uint32_t ATaille) {
    Emettre(ASocket, ATrame, ATaille, 0, nullptr);
}

void TCommunicationTcp::EnvoyerBlocSurSocket(TSocketTcp* ASocket, TBlocApart ABloc, uint32_t ATaille,
                                             uint32_t ADejaPris) {
    const uint8_t* octets = ABloc.get();
    Emettre(ASocket, octets, ATaille, ADejaPris, &ABloc);
}

void TCommunicationTcp::Emettre(TSocketTcp* ASocket, const uint8_t* ATrame, uint32_t ATaille, uint32_t ADejaPris,
                                TBlocApart* ABloc) {
    // Nothing leaves before what it may acknowledge is on disk.
    SolderSynchronisation();
    FTimerKeepAlive->SetActive(false);
    int32_t ident = 0;
    TBufferDynamique* queue = nullptr;
    String machine;
    sockaddr_in adresse;
    bool aDeconnecter = false, connue = false;
    int64_t enAttente = 0;
    if (InfosConnexionDeSocket(ASocket, SensEmission, ident, queue, machine, adresse) && queue) {
        connue = true;
        TReferenceQueue reference(queue);
        uint32_t envoye = std::min(ADejaPris, ATaille);
        if (queue->EstVide()) {
            try {
                // The whole rest of the frame each time: the socket takes what it can.
                while (envoye < ATaille) {
                    const uint32_t reste = ATaille - envoye;
                    int64_t n = 0;
                    if (ASocket->Connecte())
                        n = ASocket->Envoyer(ATrame + envoye, reste);
                    else
                        SurEnvoiSocketFermee();
                    if (n <= 0) break;
                    envoye += uint32_t(std::min<int64_t>(n, reste));
                }
            } catch (const Exception&) {
                envoye = ATaille; // the rest of the frame is dropped
            }
        } else {
            // Behind what waits: the order of frames holds.
            queue->EcrireSocket(*ASocket);
        }
        if (envoye < ATaille && ASocket->Connecte()) {
            if (ABloc && *ABloc)
                queue->AjouterBlocApart(ABloc->release(), ATaille, envoye);
            else
                queue->Put(ATrame + envoye, ATaille - envoye);
        }
        enAttente = int64_t(queue->Size()) + ASocket->OctetsEnAttenteEmission();
        aDeconnecter = enAttente > TailleMaxEmissionEnAttente;
    }
    if (aDeconnecter) {
        JournaliserDepassementEmission(ident, adresse, enAttente);
        DeconnecterSocket(ASocket, MDA_Aucun);
    } else if (connue) {
        ApresEmission(ASocket, ident, enAttente, false);
        // Once the connection's state is written: the socket may report progress or an error now.
        ASocket->Pousser();
    }
    FTimerKeepAlive->SetActive(FKeepAlive);
}

void TCommunicationTcp::JournaliserDepassementEmission(int32_t AIdent, const sockaddr_in& AAdresse, int64_t AEnAttente) {
    const String texte = Format(u"Connexion #%d (adresse %s) fermée : %d octets en attente d'émission dépassent la "
                                u"limite de %d octets.",
                                {AIdent, TIPAddress::EnChaine(AAdresse.sin_addr.s_addr), AEnAttente,
                                 TailleMaxEmissionEnAttente});
    if (auto* t = TraceReseauActive(2)) t->Tracer(texte, 2);
    JournalSecurite().Signaler(u"Base", priorites_journal::Avertissement, u"Connexion fermée",
                               TIPAddress::EnChaine(AAdresse.sin_addr.s_addr), texte);
}

// Orders ----------------------------------------------------------------------------------------

void TCommunicationTcp::EnvoyerOrdreNul(int32_t AIdentConnexion) {
    EnvoyerOrdre(DuClientOuAuClient(AIdentConnexion), CM_NUL);
}

bool TCommunicationTcp::SetTraitementLongEnCours(bool aValeur, TypeGenreProcess aGenre, int32_t aIdentConnexion) {
    bool change = false;
    TypeInfosEchange infos;
    if (aGenre == GP_Serveur) {
        change = SetTraitementLongEnCoursServeur(aValeur);
        infos = DuClientOuATousLesClientsLogues(aIdentConnexion);
    } else if (aGenre == GP_Client) {
        change = SetTraitementLongEnCoursClient(aValeur, aIdentConnexion);
        infos = aIdentConnexion != 0 ? DuClientOuAuClient(aIdentConnexion) : DuClientOuATousLesClientsConnectes(0);
    } else {
        return false;
    }
    if (change) {
        SignalerChangementTraitementLong(aValeur, aGenre, infos);
        DiffuserTraitementLong(infos, aValeur, aGenre);
    }
    return change;
}

void TCommunicationTcp::DemanderIdentConnexion(int32_t AIdentConnexion, int32_t AIdentDistant,
                                               const sockaddr_in& AAdresseClient) {
    uint8_t parametre[20];
    std::memcpy(parametre, &AIdentDistant, 4);
    std::memcpy(parametre + 4, &AAdresseClient, 16);
    EnvoyerOrdreRecord({AIdentConnexion != 0 ? AIdentConnexion : IdentConnexionLien, GE_Unique},
                       CM_DEMANDER_IDENT_CONNEXION, parametre, sizeof parametre);
}

void TCommunicationTcp::DemanderLogin(int32_t AIdentConnexion, const uint8_t (&AParametre)[8]) {
    EnvoyerOrdreRecord({AIdentConnexion != 0 ? AIdentConnexion : IdentConnexionLien, GE_Unique}, CM_DEMANDER_LOGIN,
                       AParametre, sizeof AParametre);
}

bool TCommunicationTcp::LireOrdreRefuse(const uint8_t* AOctets, uint32_t ATaille, bool& AAvecReponse) {
    try {
        TPointerStream flux(AOctets, ATaille);
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        std::unique_ptr<TObject> objet(formateur.ReadObject(&TFSModeRequete::ClassInfo));
        auto* ordre = dynamic_cast<TOrdreReseau*>(objet.get());
        if (!ordre) return false;
        AAvecReponse = ordre->AvecReponse();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool TCommunicationTcp::TraiterEnvoiOrdreReseau(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t,
                                                const void* AParametre, uint32_t ATaille) {
    TypeMessageOrdre message;
    if (!LireMessageOrdre(AParametre, ATaille, message)) return true;
    if (OrdreReseauAutorise(AInfos.IdentConnexion, message.NomOrdre, message.AutorisationsSpeciales,
                            message.IdentifiantInterlocuteur)) {
        if (ExecuterOrdreReseau) {
            TBytes octets;
            TBytes* courant = ParametreCourant();
            const bool duPaquet = courant && courant->data() == AParametre;
            if (duPaquet) {
                // The order's bytes are the payload's own: a large order is not copied.
                courant->erase(courant->begin(), courant->begin() + TailleEnteteOrdreReseau);
                courant->resize(message.Taille);
                octets = std::move(*courant);
            } else {
                octets.assign(message.Octets, message.Octets + message.Taille);
            }
            ExecuterOrdreReseau(AAdresse, AInfos, message.NomOrdre, message.AutorisationsSpeciales,
                                message.IdentifiantInterlocuteur, octets);
            // A handler that took the bytes leaves nothing to give back.
            if (duPaquet) RendreParametreRecu(std::move(octets));
        }
        return true;
    }
    bool avecReponse = true;
    if (LireOrdreRefuse(message.Octets, message.Taille, avecReponse) && !avecReponse) return true;
    // The sender waits for this reply, or could not be understood: it is told.
    RepondreException(AInfos, EExceptionSerialisable(RS_ReponseForcee));
    return true;
}

bool TCommunicationTcp::TraiterReponseOrdreReseau(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t,
                                                  const void* AParametre, uint32_t ATaille) {
    TypeMessageOrdre message;
    if (LireMessageReponse(AParametre, ATaille, message) && OnReceptionReponseOrdre)
        OnReceptionReponseOrdre(AInfos, message.NomOrdre, message.Octets, message.Taille);
    return true;
}

bool TCommunicationTcp::TraiterDeconnexion(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t,
                                           const void* AParametre, uint32_t ATaille) {
    if (ATaille == TailleSignalDeconnexion && OnDeconnexionApplicatif) {
        TypeSignalDeconnexion signal;
        std::memcpy(&signal, AParametre, sizeof signal);
        OnDeconnexionApplicatif(this, AInfos.IdentConnexion, signal.Cause, signal.Parametre);
    }
    return false;
}

bool TCommunicationTcp::ActiverCommunication() {
    if (auto* t = TraceReseauActive(1))
        t->FormatterEtTracer(u"TCommunicationTcp(%x).ActiverCommunication (port local = \"%s\", adresse locale = "
                             u"\"%s\") --->",
                             {IdTrace(), FPortLocal, FAdresseLocal}, 1);
    const bool r = TCommunicationIp::ActiverCommunication();
    if (auto* t = TraceReseauActive(1)) t->FormatterEtTracer(u"TCommunicationTcp(%x).ActiverCommunication () <---", {IdTrace()}, 1);
    return r;
}

bool TCommunicationTcp::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
    if (auto* t = TraceReseauActive(1))
        t->FormatterEtTracer(u"TCommunicationTcp(%x).DesactiverCommunication (mode = %d) --->", {IdTrace(), int32_t(AMode)},
                             1);
    const bool r = TCommunicationIp::DesactiverCommunication(AMode);
    FTimerKeepAlive->SetActive(false);
    FTraitementLongEnCours = false;
    if (auto* t = TraceReseauActive(1)) t->FormatterEtTracer(u"TCommunicationTcp(%x).DesactiverCommunication () <---", {IdTrace()}, 1);
    return r;
}
