#include "transport/VqClientServeur.h"

#include "data/persistence/ExceptionNet.h"
#include "foundation/objects/ConversionObjet.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/LiberationsDifferees.h"
#include "foundation/objects/MetaInfo.h"
#include "foundation/objects/SynchronisationDifferee.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomFormatter.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/text/ChainesRessources.h"
#include "host/ApplicationQt.h"
#include "host/BoucleEpoll.h"
#include "host/Minuterie.h"
#include "transport/CommunicationTcpServeur.h"
#include "transport/CommunicationUdp.h"
#include "transport/CompressionZlib.h"
#include "transport/ContexteDesactivation.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/IPAddress.h"
#include "transport/LotEmission.h"
#include "transport/TextesRecus.h"
#include "transport/invocation/Interlocuteurs.h"
#include "transport/orders/OrdreAnticipable.h"
#include "transport/orders/OrdreDeclencherException.h"
#include "transport/orders/OrdrePreparable.h"
#include "transport/orders/OrdreReponseDifferee.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <chrono>
#include <cstring>
#include <utility>

TLX_CLASS_IMPL(TInfosOrdreEnAttente)
TLX_CLASS_IMPL(TVqClientServeur)

TLX_RESOURCESTRING(VqClientServeur, RS_Reentrance, u"EnvoyerOrdreReseauSynchrone : réentrance")
TLX_RESOURCESTRING(VqClientServeur, RS_ReponseInattendue, u"Réponse inattendue du serveur \"%0:s\" au lieu de \"%1:s\"")
TLX_RESOURCESTRING(VqClientServeur, RS_PerteConnexion, u"Erreur réseau : probablement dûe à une perte de connexion")
TLX_RESOURCESTRING(VqClientServeur, RS_InterlocuteurInconnu, u"Interlocuteur %d inconnu")
TLX_RESOURCESTRING(VqClientServeur, RS_PasUnOrdreRecu, u"L'objet de classe %s n'est pas un TOrdreReseau")
TLX_RESOURCESTRING(VqClientServeur, RS_ErreurSocketReseau, u"Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").")
TLX_RESOURCESTRING(VqClientServeur, RS_VerifierParametres,
                   u"Vérifier les paramètres de communication et l'état des applications.")
TLX_RESOURCESTRING(VqClientServeur, RS_ErreurGenerale, u"Erreur générale")
TLX_RESOURCESTRING(VqClientServeur, RS_ErreurEnvoi, u"Erreur d'envoi")
TLX_RESOURCESTRING(VqClientServeur, RS_ErreurLecture, u"Erreur de lecture")
TLX_RESOURCESTRING(VqClientServeur, RS_ConnexionImpossible, u"Connexion impossible")
TLX_RESOURCESTRING(VqClientServeur, RS_ErreurFermeture, u"Erreur fermeture de connexion")
TLX_RESOURCESTRING(VqClientServeur, RS_ErreurAcceptation, u"Problème acceptation connexion cliente")
TLX_RESOURCESTRING(VqClientServeur, RS_ErreurInconnue, u"Erreur inconnue")

namespace {

constexpr uint32_t DelaiFenetreAttente = 1500;
// What most orders take once written (a service call, its reply): the stream's first block.
constexpr int64_t TailleOrdreCourant = 4096;

bool ApplicationTerminee() {
    TApplicationQt* application = TApplicationQt::Instance();
    return application && application->Terminated();
}

String TexteGenreErreurSocket(TypeErreurSocket AGenre) {
    switch (AGenre) {
    case ES_Generale: return LoadResString(RS_ErreurGenerale);
    case ES_Envoi: return LoadResString(RS_ErreurEnvoi);
    case ES_Lecture: return LoadResString(RS_ErreurLecture);
    case ES_Connexion: return LoadResString(RS_ConnexionImpossible);
    case ES_Deconnexion: return LoadResString(RS_ErreurFermeture);
    case ES_Acceptation: return LoadResString(RS_ErreurAcceptation);
    default: return LoadResString(RS_ErreurInconnue);
    }
}

// Whether the bytes begin with a string of the formatter's (its 32-bit length, then its bytes)
// that is ANom in ASCII, letters of either case.
bool NomAsciiEnTete(const uint8_t* AOctets, size_t ATaille, StringView ANom) {
    if (ATaille < 4) return false;
    int32_t n = 0;
    std::memcpy(&n, AOctets, 4);
    if (n < 0 || size_t(n) != ANom.size() || ATaille - 4 < ANom.size()) return false;
    const auto majuscule = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; };
    for (size_t i = 0; i < ANom.size(); ++i) {
        const char16_t c = AOctets[4 + i];
        if (c >= 0x80 || ANom[i] >= 0x80 || majuscule(c) != majuscule(ANom[i])) return false;
    }
    return true;
}

ComPtr<IInterface> ContexteOrdre(TOrdreReseau* AOrdre) {
    ComPtr<IInterface> contexte;
    if (AOrdre && AOrdre->Interlocuteur()) AOrdre->Interlocuteur()->GetContexte(contexte);
    return contexte;
}

// The order in one of its forms, under the context, into AFlux (emptied first).
void EcrireOrdreDans(TOrdreReseau* AOrdre, TypeClasseFormatSerialisation AFormat, IInterface* AContexte,
                     TMemoryStream& AFlux) {
    AFlux.Clear();
    // Room before the first value: the order's class name, written first, then goes in place
    // like the rest instead of through the formatter's own buffer and the stream's growth.
    AFlux.Reserver(TailleOrdreCourant);
    TBinaryFormatter formateur(nullptr, true, &AFlux, false);
    formateur.SetContexte(Supports<IContexteSerialisation>(AContexte).get());
    formateur.WriteObject(AOrdre, AFormat);
}

TBytes EcrireOrdre(TOrdreReseau* AOrdre, TypeClasseFormatSerialisation AFormat, IInterface* AContexte) {
    TMemoryStream flux;
    EcrireOrdreDans(AOrdre, AFormat, AContexte, flux);
    const auto* octets = static_cast<const uint8_t*>(flux.Memory());
    return TBytes(octets, octets + flux.Size());
}

} // namespace

// Construction ------------------------------------------------------------------------------------

TVqClientServeur::TVqClientServeur()
    : TObjetInterfacable(false), FTimerAttente(std::make_unique<TMinuterie>(DelaiFenetreAttente, false)) {
    NotifiersChangementProfilsServeurs().Abonner(Methode<&TVqClientServeur::SurChangementProfilServeur>(this));
    NotifiersChangementUtilisateurs().Abonner(Methode<&TVqClientServeur::SurChangementUtilisateur>(this));
    NotifiersChangementGroupesUtilisateurs().Abonner(Methode<&TVqClientServeur::SurChangementGroupeUtilisateurs>(this));
    NotifiersChangementAffectationsUtilisateurs().Abonner(
        Methode<&TVqClientServeur::SurChangementAffectationUtilisateur>(this));
}

TVqClientServeur::~TVqClientServeur() {
    *FVivant = nullptr;
    EnvoyerLot();
    LibererObjetsLot();
    FLot.reset();
    if (FUdp && FUdp->Actif()) FUdp->Desactiver(MDA_Aucun, true);
    if (FTcp && FTcp->Actif()) FTcp->Desactiver(MDA_Aucun, true);
    FUdp.reset();
    FTcp.reset();
    FTimerAttente.reset();
    NotifiersChangementProfilsServeurs().Desabonner(Methode<&TVqClientServeur::SurChangementProfilServeur>(this));
    NotifiersChangementUtilisateurs().Desabonner(Methode<&TVqClientServeur::SurChangementUtilisateur>(this));
    NotifiersChangementGroupesUtilisateurs().Desabonner(Methode<&TVqClientServeur::SurChangementGroupeUtilisateurs>(this));
    NotifiersChangementAffectationsUtilisateurs().Desabonner(
        Methode<&TVqClientServeur::SurChangementAffectationUtilisateur>(this));
    FOrdresEnAttente.clear();
    FOrdresDifferes.clear();
}

void TVqClientServeur::SetCommunicationUdp(std::unique_ptr<TCommunicationUdpServeur> ACommunication) {
    FUdp = std::move(ACommunication);
    if (!FUdp) return;
    FUdp->FGenreApplication = FGenreApplication;
    FUdp->FNomApplication = FNomApplication;
    FUdp->SetNomsApplicationsCompatibles(FNomsCompatibles);
    ConnecterEvenementsUdp();
}

void TVqClientServeur::SetCommunicationTcp(std::unique_ptr<TCommunicationTcpServeur> ACommunication) {
    FTcp = std::move(ACommunication);
    if (!FTcp) return;
    FTcp->FGenreApplication = FGenreApplication;
    FTcp->FNomApplication = FNomApplication;
    FTcp->SetNomsApplicationsCompatibles(FNomsCompatibles);
    ConnecterEvenementsTcp();
}

void TVqClientServeur::ConnecterEvenementsUdp() {
    FUdp->SurActivation = Methode<&TVqClientServeur::SurActivationUdp>(this);
    FUdp->SurDesactivation = Methode<&TVqClientServeur::SurDesactivationUdp>(this);
    FUdp->SurRequeteActivation = Methode<&TVqClientServeur::SurRequeteActivation>(this);
    FUdp->ExecuterOrdreReseau = Methode<&TVqClientServeur::SurOrdreRecuUdp>(this);
    FUdp->OnReceptionReponseOrdre = Methode<&TVqClientServeur::SurReponseRecueUdp>(this);
}

void TVqClientServeur::ConnecterEvenementsTcp() {
    FTcp->SurActivation = Methode<&TVqClientServeur::SurActivationTcp>(this);
    FTcp->SurDesactivation = Methode<&TVqClientServeur::SurDesactivationTcp>(this);
    FTcp->SurRequeteActivation = Methode<&TVqClientServeur::SurRequeteActivation>(this);
    FTcp->SurConnexion = Methode<&TVqClientServeur::SurConnexion>(this);
    FTcp->SurDeconnexion = Methode<&TVqClientServeur::SurDeconnexion>(this);
    FTcp->SurCommunicationPrete = Methode<&TVqClientServeur::SurCommunicationPrete>(this);
    FTcp->OnDeconnexionApplicatif = Methode<&TVqClientServeur::SurDeconnexionApplicatif>(this);
    FTcp->SurSuppressionInfosDistant = Methode<&TVqClientServeur::SurSuppressionInfosDistant>(this);
    FTcp->SurErreurSocket = Methode<&TVqClientServeur::SurErreurSocket>(this);
    FTcp->ExecuterOrdreReseau = Methode<&TVqClientServeur::SurOrdreRecuTcp>(this);
    FTcp->OnReceptionReponseOrdre = Methode<&TVqClientServeur::SurReponseRecueTcp>(this);
}

// Settings ----------------------------------------------------------------------------------------

void TVqClientServeur::SetIdentProfilServeur(uint32_t AIdent) {
    FIdentProfilServeur = AIdent;
    SurChangementIdentProfilServeur();
}

void TVqClientServeur::SetGenreApplication(TypeGenreProcess AGenre) {
    FGenreApplication = AGenre;
    if (FUdp) FUdp->FGenreApplication = AGenre;
    if (FTcp) FTcp->FGenreApplication = AGenre;
}

void TVqClientServeur::SetNomApplication(const String& ANom) {
    FNomApplication = TypeNomApplication(StringView(ANom).substr(0, 10));
    if (FUdp) FUdp->FNomApplication = FNomApplication;
    if (FTcp) FTcp->FNomApplication = FNomApplication;
}

void TVqClientServeur::SetNomsApplicationsCompatibles(std::vector<String> ANoms) {
    FNomsCompatibles = std::move(ANoms);
    if (FUdp) FUdp->SetNomsApplicationsCompatibles(FNomsCompatibles);
    if (FTcp) FTcp->SetNomsApplicationsCompatibles(FNomsCompatibles);
}

String TVqClientServeur::PortLocalUdp() const {
    return FUdp ? FUdp->FPortLocal : String();
}
void TVqClientServeur::SetPortLocalUdp(const String& APort) {
    if (FUdp) FUdp->FPortLocal = APort;
}
String TVqClientServeur::PortDistantUdp() const {
    return FUdp ? FUdp->FPortDistant : String();
}
void TVqClientServeur::SetPortDistantUdp(const String& APort) {
    if (FUdp) FUdp->FPortDistant = APort;
}
String TVqClientServeur::PortLocalTcp() const {
    return FTcp ? FTcp->FPortLocal : String();
}
void TVqClientServeur::SetPortLocalTcp(const String& APort) {
    if (FTcp) FTcp->FPortLocal = APort;
}
String TVqClientServeur::PortDistantTcp() const {
    return FTcp ? FTcp->FPortDistant : String();
}
void TVqClientServeur::SetPortDistantTcp(const String& APort) {
    if (FTcp) FTcp->FPortDistant = APort;
}

bool TVqClientServeur::KeepAlive() const {
    return FTcp && FTcp->KeepAlive();
}
void TVqClientServeur::SetKeepAlive(bool AValeur) {
    if (FTcp) FTcp->SetKeepAlive(AValeur);
}

void TVqClientServeur::ReinitialiserPorts() {
    for (TCommunicationIp* c : {static_cast<TCommunicationIp*>(FUdp.get()), static_cast<TCommunicationIp*>(FTcp.get())})
        if (c) c->FPortLocal = c->FPortDistant = u"0";
}

bool TVqClientServeur::UdpActif() {
    return FUdp && FUdp->Actif();
}

bool TVqClientServeur::TcpActif() {
    return FTcp && FTcp->Actif();
}

bool TVqClientServeur::EstActif() {
    return TcpActif() || UdpActif();
}

TClass TVqClientServeur::ClasseOrdreDeNom(const String& ANom) {
    TVerrouMetaInfo verrou;
    // Each order received asks twice for its class by name, most often the same name as the
    // order before: the last answer, kept under the registry's lock, serves as long as the
    // registry has gained no entry.
    struct TDerniere {
        String Nom;
        TClass Classe = nullptr;
        uint64_t Generation = 0;
        bool Valide = false;
    };
    static TDerniere derniere;
    const uint64_t generation = TSingletonMetaInfo::Generation();
    if (derniere.Valide && derniere.Generation == generation && derniere.Nom == ANom) return derniere.Classe;
    ComPtr<IMetaInfoClasse> info = Supports<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(ANom));
    const TClass classe = info ? info->GetClasse() : nullptr;
    derniere.Nom = ANom;
    derniere.Classe = classe;
    derniere.Generation = generation;
    derniere.Valide = true;
    return classe;
}

bool TVqClientServeur::OrdreAutorise(int32_t, const String&, int32_t, int32_t) {
    return true;
}

bool TVqClientServeur::TraiterOrdreSpecial(const TypeInfosEchange&, const sockaddr_in&, const TBytes&, int32_t, int32_t,
                                           const String&) {
    return false;
}

// Events ------------------------------------------------------------------------------------------

void TVqClientServeur::SurActivationUdp(TObject* Sender) {
    if (OnActivationUdp) OnActivationUdp(Sender);
    FGestionnaire.Creer<TEvenementChangementActivationUdp>().Invoquer(true);
}

void TVqClientServeur::SurDesactivationUdp(TObject* Sender) {
    if (OnDesactivationUdp) OnDesactivationUdp(Sender);
    FGestionnaire.Creer<TEvenementChangementActivationUdp>().Invoquer(false);
}

void TVqClientServeur::SurActivationTcp(TObject* Sender) {
    if (OnActivationTcp) OnActivationTcp(Sender);
    FGestionnaire.Creer<TEvenementChangementActivationTcp>().Invoquer(true);
}

void TVqClientServeur::SurDesactivationTcp(TObject* Sender) {
    TerminerAttente();
    if (OnDesactivationTcp) OnDesactivationTcp(Sender);
    FGestionnaire.Creer<TEvenementChangementActivationTcp>().Invoquer(false);
}

bool TVqClientServeur::SurRequeteActivation(TObject* Sender) {
    const bool activer = !OnRequeteActivation || OnRequeteActivation(Sender);
    if (!activer) FGestionnaire.Creer<TEvenementRefusActivation>().Invoquer();
    return activer;
}

void TVqClientServeur::SurConnexion(TObject* Sender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur) {
    if (OnConnexion) OnConnexion(Sender, AIdentConnexion, AIdentConnexionServeur);
    FGestionnaire.Creer<TEvenementConnexionServeur>().Invoquer(true, AIdentConnexion, AIdentConnexionServeur);
}

void TVqClientServeur::SurDeconnexion(TObject* Sender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur) {
    FOrdresAnticipes.erase(AIdentConnexion);
    if (FTcp) FTcp->DeverrouillerMaJBase();
    FOrdresEnAttente.clear();
    // The reply can no longer come.
    if (FOccupe && FAttenduDe.Genre == GE_Unique && FAttenduDe.IdentConnexion == AIdentConnexion)
        TerminerAttente();
    if (OnDeconnexion) OnDeconnexion(Sender, AIdentConnexion, AIdentConnexionServeur);
    FGestionnaire.Creer<TEvenementDeconnexionServeur>().Invoquer(false, AIdentConnexion, AIdentConnexionServeur);
}

void TVqClientServeur::SurDeconnexionApplicatif(TObject* Sender, int32_t AIdentConnexion,
                                                TypeModeDeconnexionApplicatif ACause, TDateTime ADate) {
    if (OnDeconnexionApplicatif) OnDeconnexionApplicatif(Sender, AIdentConnexion, ACause, ADate);
    FGestionnaire.Creer<TEvenementDeconnexionApplicatif>().Invoquer(AIdentConnexion, ACause, ADate);
}

void TVqClientServeur::SurCommunicationPrete(int32_t AIdentLocal, int32_t AIdentDirect) {
    FGestionnaire.Creer<TEvenementIdentConnexionAttribue>().Invoquer(AIdentLocal, AIdentDirect);
    if (OnCommunicationPrete) OnCommunicationPrete(AIdentDirect);
    FGestionnaire.Creer<TEvenementCommunicationTcpPrete>().Invoquer(AIdentLocal, AIdentDirect);
}

void TVqClientServeur::SurSuppressionInfosDistant(int32_t, int32_t AIdentConnexionServeur) {
    if ((ModeLien == 0 || ModeLien == 2) && PointAccesLie && PointAccesLie->TcpActif() && AIdentConnexionServeur != 0)
        PointAccesLie->FTcp->SignalerArretImminent(TCommunicationTcpServeur::AuClient(AIdentConnexionServeur),
                                                   MDA_Silencieux, 0);
}

void TVqClientServeur::SurChangementProfilServeur(TypeGenreModifBU AGenre, uint32_t AIdent, TXiProfilServeur*) {
    if (OnChangementProfilServeur) OnChangementProfilServeur(AGenre, AIdent);
    FGestionnaire.Creer<TEvenementChangementBaseUtilisateurs>().Invoquer(GT_ProfilServeur, AGenre, AIdent);
}

void TVqClientServeur::SurChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t AIdent, TXiUtilisateur*) {
    if (OnChangementUtilisateur) OnChangementUtilisateur(AGenre, AIdent);
    FGestionnaire.Creer<TEvenementChangementBaseUtilisateurs>().Invoquer(GT_Utilisateur, AGenre, AIdent);
}

void TVqClientServeur::SurChangementGroupeUtilisateurs(TypeGenreModifBU AGenre, uint32_t AIdent, TXiGroupeUtilisateurs*) {
    if (OnChangementGroupeUtilisateurs) OnChangementGroupeUtilisateurs(AGenre, AIdent);
    FGestionnaire.Creer<TEvenementChangementBaseUtilisateurs>().Invoquer(GT_GroupeUtilisateurs, AGenre, AIdent);
}

void TVqClientServeur::SurChangementAffectationUtilisateur(TypeGenreModifBU AGenre, uint32_t AIdent,
                                                           TXiAffectationUtilisateur*) {
    if (OnChangementAffectationUtilisateur) OnChangementAffectationUtilisateur(AGenre, AIdent);
    FGestionnaire.Creer<TEvenementChangementBaseUtilisateurs>().Invoquer(GT_AffectationUtilisateur, AGenre, AIdent);
}

void TVqClientServeur::SurErreurSocket(TObject* Sender, TSocketTcp* ASocket, int32_t& ACodeErreur,
                                       TypeErreurSocket AGenre) {
    const String hote = ASocket ? TIPAddress::EnChaine(ASocket->AdresseDistante().sin_addr.s_addr) : String();
    if (OnErreurSocket) {
        OnErreurSocket(Sender, ASocket, ACodeErreur, AGenre);
    } else {
        if (AGenre != ES_Envoi && ASocket && FTcp) FTcp->DeconnecterSocket(ASocket, MDA_Aucun);
        ACodeErreur = 0;
        if (AGenre != ES_Deconnexion)
            MessageSimpleSansRetour(MessageErreurSocket(AGenre, hote), String(), 5000, GMS_Erreur, {}, false);
    }
    FGestionnaire.Creer<TEvenementErreurSocketTCP>().Invoquer(AGenre, ACodeErreur, hote);
}

void TVqClientServeur::Desactiver(const TContexteDesactivation* AContexte, bool AForcer) {
    TypeEnsembleProtocoles protocoles = AContexte ? AContexte->FProtocoles : TypeEnsembleProtocoles{};
    if (protocoles.Empty()) protocoles = {UDP, TCP};
    const TypeModeDeconnexionApplicatif mode = AContexte ? AContexte->FMotif : MDA_Aucun;
    const bool udp = protocoles.Contains(UDP) && UdpActif();
    const bool tcp = protocoles.Contains(TCP) && TcpActif();
    if (!udp && !tcp) return;
    if (!AForcer) {
        const TContexteDesactivation parDefaut(mode, protocoles, false);
        bool autoriser = true;
        FGestionnaire.Creer<TEvenementQueryDesactivation>().Invoquer(AContexte ? *AContexte : parDefaut, autoriser);
        if (!autoriser) return;
    }
    FGestionnaire.Creer<TEvenementChangementActivation>().Invoquer(ECA_Pre, false);
    if (udp) FUdp->Desactiver(mode, true);
    if (tcp) FTcp->Desactiver(mode, true);
    FGestionnaire.Creer<TEvenementChangementActivation>().Invoquer(ECA_Post, false);
}

// Sending -----------------------------------------------------------------------------------------

bool TVqClientServeur::EnvoyerOctets(uint8_t AGenre, const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                     int32_t AArgument, TBytes& AOctets) {
    TCommunicationIp* communication = AGenre == GenreCommunicationUdp   ? static_cast<TCommunicationIp*>(FUdp.get())
                                      : AGenre == GenreCommunicationTcp ? static_cast<TCommunicationIp*>(FTcp.get())
                                                                         : nullptr;
    // A mark left by the order's serialisation serves its own packet only.
    struct TOublier {
        ~TOublier() { OublierDejaCompresse(); }
    } oublier;
    if (!communication || !communication->Actif()) return false;
    const int32_t interlocuteur = AOrdre->Interlocuteur() ? AOrdre->Interlocuteur()->GetIdentifiant() : 0;
    // The class's own name, not a copy of it: every request and reply names its order.
    communication->EnvoyerOrdreReseau(AInfos, TypeChaineCourte128(AOrdre->ClassType()->Name), AArgument, interlocuteur,
                                      AOctets);
    return true;
}

void TVqClientServeur::RetirerOrdreEnAttente(TOrdreReseau* AOrdre) {
    std::erase_if(FOrdresEnAttente, [AOrdre](const std::unique_ptr<TInfosOrdreEnAttente>& AInfos) {
        return AInfos->FMode == MEO_Synchrone && AInfos->FOrdre == AOrdre;
    });
}

void TVqClientServeur::EnvoyerOrdreReseauSynchrone(uint8_t AGenre, const TypeInfosEchange& AInfos,
                                                   ComPtr<IResultat>& AResultat, int32_t AArgument,
                                                   TOrdreReseau* AOrdre) {
    AResultat = nullptr;
    if (!AOrdre || !AOrdre->AvecReponse() || ApplicationTerminee()) return;
    const ComPtr<IInterface> contexte = ContexteOrdre(AOrdre);
    const bool enAttente = std::any_of(FOrdresEnAttente.begin(), FOrdresEnAttente.end(),
                                       [](const auto& AInfos) { return AInfos->FMode == MEO_Synchrone; });
    if (enAttente || FOccupe) {
        AResultat = new TErreur(LoadResString(RS_Reentrance));
        return;
    }
    FOccupe = true;
    struct TFinEnvoi {
        TVqClientServeur* FPointAcces;
        TOrdreReseau* FOrdre;
        ~TFinEnvoi() {
            FPointAcces->RetirerOrdreEnAttente(FOrdre);
            // The reply's bytes serve the next packet read.
            RendreParametreRecu(std::move(FPointAcces->FReponse));
            FPointAcces->FReponse.clear();
            FPointAcces->FTailleReponse = 0;
            FPointAcces->FReponseRecue = false;
            FPointAcces->ApresEnvoiSynchrone();
            FPointAcces->FOccupe = false;
        }
    } fin{this, AOrdre};
    if (AvecOrdresEnAttente()) FOrdresEnAttente.push_back(std::make_unique<TInfosOrdreEnAttente>(MEO_Synchrone, AOrdre));
    FReponse.clear();
    FTailleReponse = 0;
    FReponseRecue = false;
    FAttenduDe = AInfos;
    AvantEnvoiSynchrone();
    bool envoye = AGenre == GenreCommunicationTcp && EnvoyerOrdrePrepare(AInfos, AArgument, AOrdre);
    if (!envoye) {
        TBytes octets = EcrireOrdre(AOrdre, &TFSModeRequete::ClassInfo, contexte.get());
        envoye = EnvoyerOctets(AGenre, AInfos, AOrdre, AArgument, octets);
    }
    // What cannot leave is never answered: no waiting for it.
    if (envoye) {
        if (AGenre == GenreCommunicationTcp) PreparerOrdreSuivantEnvoye(AInfos, AArgument, AOrdre);
        Attendre();
    }
    if (!FReponseRecue || FTailleReponse == 0) throw Exception(LoadResString(RS_PerteConnexion));
    LireReponse(AOrdre, contexte.get(), AResultat);
}

void TVqClientServeur::LireReponse(TOrdreReseau* AOrdre, IInterface* AContexte, ComPtr<IResultat>& AResultat) {
    const uint8_t* octets = FReponse.data() + FDebutReponse;
    TPointerStream flux(octets, int64_t(FTailleReponse));
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    formateur.SetContexte(Supports<IContexteSerialisation>(AContexte).get());
    // The name comes in the registry's capitals: a class name, compared by ASCII first, in
    // place when it is the order's own (no text made for it at each reply).
    const StringView classe = AOrdre->ClassType()->Name;
    if (formateur.TexteAsciiEnPlace() && NomAsciiEnTete(octets, FTailleReponse, classe)) {
        flux.SetPosition(int64_t(4 + classe.size()));
        DeserialiserContenu(&TFSModeReponse::ClassInfo, AOrdre, &formateur);
        AResultat = AOrdre->GetResultatTraiter();
        return;
    }
    String nom;
    formateur.ReadString(nom);
    if (SameText(nom, classe) || AnsiSameText(nom, classe)) {
        DeserialiserContenu(&TFSModeReponse::ClassInfo, AOrdre, &formateur);
        AResultat = AOrdre->GetResultatTraiter();
        return;
    }
    // Another order answers (the exception order): it runs here.
    flux.SetPosition(0);
    std::unique_ptr<TObject> autre;
    try {
        autre.reset(formateur.ReadObject(&TFSModeReponse::ClassInfo));
    } catch (const Exception&) {
        autre.reset();
    }
    auto* ordre = dynamic_cast<TOrdreReseau*>(autre.get());
    if (!ordre) throw Exception(Format(LoadResString(RS_ReponseInattendue), nom, AOrdre->ClassName()));
    ordre->SetInterlocuteur(AOrdre->Interlocuteur().get());
    ordre->ExecuterLocalement(AResultat);
}

void TVqClientServeur::Attendre() {
    // What an order running here sent to several connections must not wait for this answer.
    if (FTcp) FTcp->EnvoyerGroupe();
    FAttenteTerminee = false;
    const bool avecFenetre = AvecFenetreAttente();
    const auto debut = std::chrono::steady_clock::now();
    std::unique_ptr<TFenetreAttente> fenetre;
    // Only wakes the loop, so that the window comes in time.
    if (avecFenetre) FTimerAttente->SetActive(true);
    while (!FAttenteTerminee && !ApplicationTerminee()) {
        if (TApplicationQt* application = TApplicationQt::Instance())
            application->HandleMessage();
        else if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        else
            break; // without a loop nothing can arrive
        if (avecFenetre && !fenetre &&
            std::chrono::steady_clock::now() - debut > std::chrono::milliseconds(DelaiFenetreAttente)) {
            FTimerAttente->SetActive(false);
            CreerFenetreAttente(fenetre);
            if (fenetre) fenetre->Afficher();
        }
    }
    FTimerAttente->SetActive(false);
}

// The wait reads its condition again each time a turn of the loop returns; a turn blocks once
// its posted events and idle step are through. What ends the wait from there (a reply taken
// by a posted event) keeps that turn from blocking, else the wait lasts until the next timer.
void TVqClientServeur::TerminerAttente() {
    FAttenteTerminee = true;
    if (QAbstractEventDispatcher* boucle = QAbstractEventDispatcher::instance()) boucle->wakeUp();
}

void TVqClientServeur::ReponseRecue(const TypeInfosEchange& AInfos, const uint8_t* AOctets, uint32_t ATaille) {
    if (!FOccupe || FReponseRecue) return;
    if (FAttenduDe.Genre == GE_Unique && AInfos.IdentConnexion != FAttenduDe.IdentConnexion) return;
    // Bytes that lie in the payload whose handler runs take it over: a transfer's piece is a
    // MiB, and the payload is dropped once its handler returns.
    TBytes* courant = nullptr;
    for (TCommunicationIp* c : {static_cast<TCommunicationIp*>(FTcp.get()), static_cast<TCommunicationIp*>(FUdp.get())})
        if (TBytes* p = c ? c->ParametreCourant() : nullptr;
            p && ATaille > 0 && AOctets >= p->data() && size_t(AOctets - p->data()) + ATaille <= p->size())
            courant = p;
    if (courant) {
        FDebutReponse = size_t(AOctets - courant->data());
        FReponse = std::move(*courant);
    } else {
        FDebutReponse = 0;
        FReponse.assign(AOctets, AOctets + ATaille);
    }
    FTailleReponse = ATaille;
    FReponseRecue = true;
    TerminerAttente();
}

void TVqClientServeur::EnvoyerOrdreReseauAsynchrone(uint8_t AGenre, const TypeInfosEchange& AInfos,
                                                    ComPtr<IResultat>& AResultat, int32_t AArgument,
                                                    TOrdreReseau* AOrdre) {
    AResultat = nullptr;
    if (!AOrdre) return;
    const ComPtr<IInterface> contexte = ContexteOrdre(AOrdre);
    if (AvecOrdresEnAttente() && AOrdre->AvecReponse())
        FOrdresEnAttente.push_back(std::make_unique<TInfosOrdreEnAttente>(MEO_Asynchrone, AOrdre));
    TBytes octets = EcrireOrdre(AOrdre, &TFSModeRequete::ClassInfo, contexte.get());
    EnvoyerOctets(AGenre, AInfos, AOrdre, AArgument, octets);
}

bool TVqClientServeur::ADesDestinataires(uint8_t AGenre, const TypeInfosEchange& AInfos) {
    if (AGenre != GenreCommunicationTcp) return true;
    return TcpActif() && FTcp->ADesDestinataires(AInfos);
}

void TVqClientServeur::EnvoyerReponseOrdre(uint8_t AGenre, TOrdreReseau* AOrdre, int32_t AIdentConnexion) {
    const ComPtr<IInterface> contexte = ContexteOrdre(AOrdre);
    const char16_t* nom = AOrdre->ClassType()->Name;
    // The reply is sent from the stream it was written to: a transfer's piece is a MiB.
    TMemoryStream flux;
    try {
        EcrireOrdreDans(AOrdre, &TFSModeReponse::ClassInfo, contexte.get(), flux);
    } catch (const Exception& e) {
        TOrdreDeclencherException exception(e, AOrdre->Interlocuteur().get());
        EcrireOrdreDans(&exception, &TFSModeReponse::ClassInfo, contexte.get(), flux);
        nom = exception.ClassType()->Name;
    }
    const void* octets = flux.Memory();
    const uint32_t taille = uint32_t(flux.Size());
    if (AGenre == GenreCommunicationUdp && UdpActif())
        FUdp->RepondreOrdreReseau(TCommunicationUdp::AuDestinataire(AIdentConnexion), TypeChaineCourte128(nom),
                                  octets, taille);
    else if (AGenre == GenreCommunicationTcp && TcpActif())
        FTcp->RepondreOrdreReseau(FTcp->DuClientOuAuClient(AIdentConnexion), TypeChaineCourte128(nom), octets, taille);
    // A reply that could not leave leaves no mark for another packet.
    OublierDejaCompresse();
}

void TVqClientServeur::RepondreDiffere(uint8_t AGenre, int32_t AIdentConnexion, TOrdreReseau* AOrdre,
                                       std::exception_ptr AErreur) {
    const auto it = FOrdresDifferes.find(AOrdre);
    if (it == FOrdresDifferes.end()) return;
    const std::unique_ptr<TObject> objet = std::move(it->second);
    FOrdresDifferes.erase(it);
    if (AErreur) {
        try {
            std::rethrow_exception(AErreur);
        } catch (const Exception& e) {
            RepondreException(AGenre, AIdentConnexion, e);
        } catch (...) {
            RepondreException(AGenre, AIdentConnexion, Exception(u"Erreur interne"));
        }
        return;
    }
    try {
        EnvoyerReponseOrdre(AGenre, AOrdre, AIdentConnexion);
    } catch (const Exception&) {
        // The connection went meanwhile: nobody waits any more.
    }
}

void TVqClientServeur::RepondreException(uint8_t AGenre, int32_t AIdentConnexion, const Exception& AException) {
    try {
        if (AGenre == GenreCommunicationUdp && UdpActif())
            FUdp->RepondreException(TCommunicationUdp::AuDestinataire(AIdentConnexion), AException);
        else if (AGenre == GenreCommunicationTcp && TcpActif())
            FTcp->RepondreException(FTcp->DuClientOuAuClient(AIdentConnexion), AException);
    } catch (const Exception&) {
        // The connection failed meanwhile: nobody waits any more.
    }
}

// Receiving ---------------------------------------------------------------------------------------

ComPtr<IInterlocuteur> TVqClientServeur::InterlocuteurDe(int32_t AIdentifiant) {
    ComPtr<IGestionnaireInterlocuteurs> gestionnaire =
        GestionnaireInterlocuteurs ? GestionnaireInterlocuteurs : GetGestionnaireInterlocuteurs();
    return gestionnaire ? gestionnaire->GetInterlocuteur(AIdentifiant) : nullptr;
}

bool TVqClientServeur::DeserialiserEtGererOrdreReseauTcp(const TypeInfosEchange& AConnexion, const sockaddr_in& AAdresse,
                                                         bool AOrdreSpecial, const TBytes& AOrdre,
                                                         int32_t AIdentifiantInterlocuteur,
                                                         int32_t AAutorisationsSpeciales, const String& ANomOrdre) {
    if (AOrdreSpecial &&
        TraiterOrdreSpecial(AConnexion, AAdresse, AOrdre, AIdentifiantInterlocuteur, AAutorisationsSpeciales, ANomOrdre))
        return true;
    return DeserialiserEtGerer(GenreCommunicationTcp, AConnexion, AAdresse, AOrdre, AIdentifiantInterlocuteur);
}

bool TVqClientServeur::DeserialiserEtGererOrdreReseauUdp(const TypeInfosEchange& AConnexion, const sockaddr_in& AAdresse,
                                                         const TBytes& AOrdre, int32_t AIdentifiantInterlocuteur, int32_t,
                                                         const String&) {
    return DeserialiserEtGerer(GenreCommunicationUdp, AConnexion, AAdresse, AOrdre, AIdentifiantInterlocuteur);
}

bool TVqClientServeur::DeserialiserEtGerer(uint8_t AGenre, const TypeInfosEchange& AConnexion,
                                           const sockaddr_in& AAdresse, const TBytes& AOrdre,
                                           int32_t AIdentifiantInterlocuteur) {
    // What the order sends to several connections (request start and end, committed changes)
    // leaves after its reply, one write per connection.
    struct TGroupe {
        TCommunicationTcpServeur* Tcp;
        explicit TGroupe(TCommunicationTcpServeur* ATcp) : Tcp(ATcp) {
            if (Tcp) Tcp->OuvrirGroupe();
        }
        ~TGroupe() {
            if (!Tcp) return;
            try {
                Tcp->FermerGroupe();
            } catch (const Exception&) {
                // a connection failed meanwhile: its loss is reported by the loop
            }
        }
    };
    std::unique_ptr<TObject> objet;
    TOrdreReseau* repondu = nullptr; // the order whose reply left
    // What was to be built ahead once the last reply had left is late: this order came first.
    if (AGenre == GenreCommunicationTcp && FTcp) FTcp->AnnulerApresEmission(AConnexion.IdentConnexion);
    // Over TCP, the order's output waits with that of the other orders of the loop's turn:
    // one write per connection, one sync for their commits, when the loop turns again.
    const bool lot = AGenre == GenreCommunicationTcp && TcpActif() && !FTcp->ConnexionContactee(AConnexion.IdentConnexion) &&
                     OuvrirLot();
    {
        // What the order's work leaves to free (its ended transactions) goes once the group
        // has left: after the reply, not before it (in a lot, once the lot has left).
        TPorteeLiberationsDifferees liberations(lot ? &FLiberationsLot : nullptr);
        TGroupe groupe(AGenre == GenreCommunicationTcp && TcpActif() ? FTcp.get() : nullptr);
        // A commit of the order may leave its wait for the disk until the order's first byte
        // leaves (every send settles it first): the reply is written and enciphered while the
        // disk writes. In a lot, the wait is the lot's.
        TPorteeSynchronisationDifferee synchronisation(!lot);
        // Before the order is read, its sender may be waiting.
        bool avecReponse = !AvecOrdresEnAttente();
        // A failure answered when a reply is awaited; what must stop the server goes further,
        // and what the order's work sent to others is dropped with it.
        const auto echouer = [&](const Exception& AErreur) {
            const bool arret = SupportsObjet<IArretServeurNecessaire>(const_cast<Exception*>(&AErreur)) != nullptr;
            if (arret && groupe.Tcp) {
                groupe.Tcp->AbandonnerGroupe();
                // The lot's replies went with it: their authors hear the refusal too.
                if (lot && FLot->Ouvert()) {
                    const std::vector<int32_t> auteurs = FLot->Fermer();
                    groupe.Tcp->LibererLot();
                    for (const int32_t auteur : auteurs)
                        if (auteur != AConnexion.IdentConnexion) RepondreException(AGenre, auteur, AErreur);
                }
            }
            if (avecReponse) RepondreException(AGenre, AConnexion.IdentConnexion, AErreur);
            if (arret) AErreur.Raise();
        };
        try {
            // An interlocutor this side does not know is a refusal answered like any other, not
            // an order dropped: a sender that waits for the reply would wait for ever.
            ComPtr<IInterlocuteur> interlocuteur = InterlocuteurDe(AIdentifiantInterlocuteur);
            if (!interlocuteur)
                throw EExceptionSerialisable(Format(LoadResString(RS_InterlocuteurInconnu), AIdentifiantInterlocuteur));
            ComPtr<IInterface> contexte;
            interlocuteur->GetContexte(contexte);
            TPointerStream flux(AOrdre.data(), int64_t(AOrdre.size()));
            TBinaryFormatter formateur(nullptr, true, &flux, false);
            formateur.SetContexte(Supports<IContexteSerialisation>(contexte).get());
            BornerTextesRecus(formateur);
            objet.reset(formateur.ReadObject(&TFSModeRequete::ClassInfo));
            auto* ordre = ConversionObjet<TOrdreReseau>(objet.get());
            if (!ordre)
                throw EExceptionSerialisable(
                    Format(LoadResString(RS_PasUnOrdreRecu), objet ? objet->ClassName() : String(u"nil")));
            avecReponse = ordre->AvecReponse();
            ordre->SetInterlocuteur(interlocuteur.get());
            ordre->DonneesConnexion = uint32_t(AConnexion.IdentConnexion);
            if (ComPtr<IOrdreInformeEmetteur> informe = SupportsObjet<IOrdreInformeEmetteur>(ordre)) {
                informe->SetCommuniquantReseau(this);
                informe->SetAdresseEmetteur(AAdresse);
            }
            // Over TCP, an order may leave its reply to the end of work it hands to other
            // threads: other connections are served meanwhile.
            auto* differe = avecReponse && AGenre == GenreCommunicationTcp
                                ? ConversionObjet<IOrdreReponseDifferee>(ordre)
                                : nullptr;
            if (differe)
                differe->PermettreReponseDifferee(
                    [vivant = std::weak_ptr<TVqClientServeur*>(FVivant), AGenre, connexion = AConnexion.IdentConnexion,
                     ordre](std::exception_ptr AErreur) {
                        const std::shared_ptr<TVqClientServeur*> v = vivant.lock();
                        if (v && *v) (*v)->RepondreDiffere(AGenre, connexion, ordre, AErreur);
                    });
            AvantExecutionOrdre(ordre);
            ComPtr<IResultat> resultat;
            try {
                ordre->ExecuterLocalement(resultat);
            } catch (...) {
                ApresExecutionOrdre(ordre);
                throw;
            }
            ApresExecutionOrdre(ordre);
            if (differe && differe->ReponseEnAttente() && !(resultat && resultat->EstErreur())) {
                FOrdresDifferes[ordre] = std::move(objet);
            } else if (avecReponse) {
                if ((resultat && resultat->EstErreur()) ||
                    !EnvoyerReponseAnticipee(AGenre, ordre, AConnexion.IdentConnexion))
                    EnvoyerReponseOrdre(AGenre, ordre, AConnexion.IdentConnexion);
                repondu = ordre;
            }
            // Nothing was sent (no reply, or one to come later): the wait ends with the order,
            // or with its lot.
            if (!lot) SolderSynchronisation();
        } catch (const Exception& e) {
            objet.reset();
            repondu = nullptr;
            // What the order committed before it failed is on disk before its reply leaves; a
            // disk that refuses it is the failure answered.
            try {
                SolderSynchronisation();
            } catch (const Exception& refus) {
                echouer(refus);
                return true;
            }
            echouer(e);
        }
    }
    if (lot) {
        // A wait still owed is the lot's, whose sync the reply waits for; the lot reopened if
        // a turn of the loop inside the order sent it.
        if (SynchronisationDue() && (FLot->Ouvert() || OuvrirLot()) && repondu)
            FLot->NoterAuteur(AConnexion.IdentConnexion);
        // The turn's last frame: nothing more to read joins the lot, which goes now rather
        // than once the loop turns again.
        const TBoucleEpoll* boucle = TBoucleEpoll::DuFil();
        const bool dernier = boucle && boucle->DernierEvenementDuTour() && !FTcp->TrameSuivanteEnAttente() &&
                             FLot->SansTourSupplementaire();
        if (FLot->Ouvert() && (dernier || FLot->Echu())) EnvoyerLot();
        // A lot a turn inside the order sent, and none since: nothing is left to wait for.
        if (!FLot->Ouvert()) LibererObjetsLot();
    }
    // Once the group left: the reply the client is expected to ask for next, built ahead.
    if (repondu && AGenre == GenreCommunicationTcp) PreparerOrdreSuivant(repondu, objet, AConnexion.IdentConnexion);
    return true;
}

bool TVqClientServeur::OuvrirLot() {
    if (!FTcp) return false;
    if (!FLot) FLot = std::make_unique<TLotEmission>([this] { EnvoyerLot(); });
    if (!FLot->Possible()) return false;
    if (FLot->Ouvrir()) FTcp->RetenirLot();
    return true;
}

void TVqClientServeur::EnvoyerLot() {
    if (!FLot || !FLot->Ouvert()) return;
    const std::vector<int32_t> auteurs = FLot->Fermer();
    try {
        const bool due = SynchronisationDue();
        const int64_t debut = due ? FLot->Horloge() : 0;
        SolderSynchronisation();
        if (due) FLot->NoterDureeSynchronisation(FLot->Horloge() - debut);
    } catch (const Exception& e) {
        // Nothing the lot holds leaves: its commits are not all on disk. Its authors hear the
        // refusal; a disk that refuses stops the server.
        if (FTcp) {
            FTcp->AbandonnerGroupe();
            FTcp->LibererLot();
        }
        for (const int32_t auteur : auteurs) RepondreException(GenreCommunicationTcp, auteur, e);
        LibererObjetsLot();
        if (SupportsObjet<IArretServeurNecessaire>(const_cast<Exception*>(&e)))
            ArretServeurNecessaire(u"EnvoyerLot");
        return;
    }
    if (FTcp) {
        try {
            FTcp->LibererLot();
        } catch (const Exception&) {
            // a connection failed meanwhile: its loss is reported by the loop
        }
    }
    LibererObjetsLot();
}

void TVqClientServeur::LibererObjetsLot() {
    // Taken out first, released in order: a release may run an order's end that adds more.
    std::vector<ComPtr<IInterface>> objets = std::move(FLiberationsLot);
    FLiberationsLot.clear();
    for (ComPtr<IInterface>& objet : objets) objet = nullptr;
}

namespace {

// Orders run ahead kept at most (one per connection that downloads): past them, they start again.
constexpr size_t NombreMaxOrdresAnticipes = 1024;

// The interlocutor an order's message names (0 for none).
int32_t IdentInterlocuteurOrdre(TOrdreReseau* AOrdre) {
    return AOrdre->Interlocuteur() ? AOrdre->Interlocuteur()->GetIdentifiant() : 0;
}

} // namespace

bool TVqClientServeur::EnvoyerOrdrePrepare(const TypeInfosEchange& AInfos, int32_t AArgument, TOrdreReseau* AOrdre) {
    if (FOrdresPrepares.empty()) return false;
    const std::unique_ptr<TOrdreReseau> prepare = std::move(FOrdresPrepares.front().Ordre);
    const uint64_t ticket = FOrdresPrepares.front().Ticket;
    FOrdresPrepares.pop_front();
    const int32_t connexion = FConnexionOrdrePrepare;
    auto* preparable = dynamic_cast<IOrdrePreparable*>(AOrdre);
    if (!preparable || !TcpActif() || AInfos.Genre != GE_Unique || AInfos.IdentConnexion != connexion ||
        IdentInterlocuteurOrdre(AOrdre) != IdentInterlocuteurOrdre(prepare.get()) ||
        AArgument != FArgumentOrdrePrepare || !preparable->MemesOctetsQue(*prepare)) {
        OublierOrdresPrepares();
        return false;
    }
    if (FTcp->EnvoyerReponsePreparee(connexion, ticket)) return true;
    OublierOrdresPrepares();
    return false;
}

void TVqClientServeur::OublierOrdresPrepares() {
    if (FOrdresPrepares.empty() && FConnexionOrdrePrepare == 0) return;
    FOrdresPrepares.clear();
    if (FTcp) FTcp->OublierReponsePreparee(std::exchange(FConnexionOrdrePrepare, 0));
}

void TVqClientServeur::PreparerOrdreSuivantEnvoye(const TypeInfosEchange& AInfos, int32_t AArgument,
                                                  TOrdreReseau* AOrdre) {
    auto* preparable = dynamic_cast<IOrdrePreparable*>(AOrdre);
    if (!preparable || !TcpActif() || AInfos.IdentConnexion != FConnexionOrdrePrepare ||
        AArgument != FArgumentOrdrePrepare)
        OublierOrdresPrepares();
    if (!preparable || !TcpActif()) return;
    // What follows the last order prepared (still to leave), else what follows this one.
    TOrdreReseau* dernier = FOrdresPrepares.empty() ? AOrdre : FOrdresPrepares.back().Ordre.get();
    while (FOrdresPrepares.size() < NombreMaxTramesEnSuite) {
        struct TOublier {
            ~TOublier() { OublierDejaCompresse(); }
        } oublier;
        try {
            auto* precedent = dynamic_cast<IOrdrePreparable*>(dernier);
            std::unique_ptr<TOrdreReseau> suivant = precedent ? precedent->OrdreSuivantEnvoye() : nullptr;
            if (!suivant) return;
            suivant->SetInterlocuteur(AOrdre->Interlocuteur().get());
            suivant->SetAvecReponse(AOrdre->AvecReponse()); // sent the same way
            const ComPtr<IInterface> contexte = ContexteOrdre(suivant.get());
            TBytes octets = EcrireOrdre(suivant.get(), &TFSModeRequete::ClassInfo, contexte.get());
            const uint64_t ticket = FTcp->PreparerOrdreReseau(
                AInfos, TypeChaineCourte128(suivant->ClassName()), AArgument,
                IdentInterlocuteurOrdre(suivant.get()), octets, !FOrdresPrepares.empty());
            if (ticket == 0) return;
            dernier = suivant.get();
            FOrdresPrepares.push_back({std::move(suivant), ticket});
            FConnexionOrdrePrepare = AInfos.IdentConnexion;
            FArgumentOrdrePrepare = AArgument;
        } catch (const Exception&) {
            // nothing more prepared: the next order, when it comes, is enciphered as any other
            return;
        }
    }
}

bool TVqClientServeur::EnvoyerReponseAnticipee(uint8_t AGenre, TOrdreReseau* AOrdre, int32_t AIdentConnexion) {
    if (AGenre != GenreCommunicationTcp || FOrdresAnticipes.empty()) return false;
    const auto it = FOrdresAnticipes.find(AIdentConnexion);
    if (it == FOrdresAnticipes.end()) return false;
    const std::shared_ptr<TOrdreReseau> anticipe = std::move(it->second.front().Ordre);
    const uint64_t ticket = it->second.front().Ticket;
    it->second.pop_front();
    if (it->second.empty()) FOrdresAnticipes.erase(it);
    if (!TcpActif()) return false;
    const auto* anticipable = ConversionObjet<IOrdreAnticipable>(AOrdre);
    if (anticipable && anticipable->MemeReponseQue(*anticipe) &&
        FTcp->EnvoyerReponsePreparee(AIdentConnexion, ticket))
        return true;
    // Those run after it followed another reply: they go with what was prepared for them.
    FOrdresAnticipes.erase(AIdentConnexion);
    FTcp->OublierReponsePreparee(AIdentConnexion);
    return false;
}

void TVqClientServeur::PreparerOrdreSuivant(TOrdreReseau* AOrdre, std::unique_ptr<TObject>& AObjet,
                                            int32_t AIdentConnexion) {
    auto* anticipable = dynamic_cast<IOrdreAnticipable*>(AOrdre);
    if (!anticipable || !TcpActif() || !FTcp->PreparationUtile(AIdentConnexion)) return;
    // The reply came from what was run ahead: the next ones are run already, and what follows
    // the last of them comes next. Else what follows the order answered.
    std::shared_ptr<TOrdreReseau> suivant;
    if (!FOrdresAnticipes.contains(AIdentConnexion)) {
        try {
            suivant = anticipable->OrdreSuivant();
        } catch (const Exception&) {
            return;
        }
        if (!dynamic_cast<IOrdreAnticipable*>(suivant.get())) return;
        suivant->SetInterlocuteur(AOrdre->Interlocuteur().get());
        suivant->DonneesConnexion = AOrdre->DonneesConnexion;
    }
    // The order answered goes first: what it holds (a piece's buffer) serves the next one.
    AObjet.reset();
    // Once the reply has left whole: the client works on it meanwhile.
    FTcp->ApresEmissionComplete(
        AIdentConnexion, [this, suivant, AIdentConnexion] { AnticiperOrdres(AIdentConnexion, suivant); });
}

void TVqClientServeur::AnticiperOrdres(int32_t AIdentConnexion, std::shared_ptr<TOrdreReseau> APremier) {
    if (!TcpActif()) return;
    struct TOublier {
        ~TOublier() { OublierDejaCompresse(); }
    } oublier;
    for (;;) {
        const auto file = FOrdresAnticipes.find(AIdentConnexion);
        const size_t prets = file == FOrdresAnticipes.end() ? 0 : file->second.size();
        if (prets >= NombreMaxTramesEnSuite) return;
        std::shared_ptr<TOrdreReseau> suivant = std::exchange(APremier, nullptr);
        uint64_t ticket = 0;
        try {
            if (prets > 0) {
                const TOrdreReseau& dernier = *file->second.back().Ordre;
                suivant = dynamic_cast<const IOrdreAnticipable&>(dernier).OrdreSuivant();
                if (!dynamic_cast<IOrdreAnticipable*>(suivant.get())) return;
                suivant->SetInterlocuteur(dernier.Interlocuteur().get());
                suivant->DonneesConnexion = dernier.DonneesConnexion;
            }
            if (!suivant) return;
            ComPtr<IResultat> resultat;
            suivant->ExecuterLocalement(resultat);
            if ((resultat && resultat->EstErreur()) ||
                !dynamic_cast<IOrdreAnticipable*>(suivant.get())->ReponseAnticipable())
                return;
            const ComPtr<IInterface> contexte = ContexteOrdre(suivant.get());
            TMemoryStream flux;
            EcrireOrdreDans(suivant.get(), &TFSModeReponse::ClassInfo, contexte.get(), flux);
            ticket = FTcp->PreparerReponseOrdreReseau(FTcp->DuClientOuAuClient(AIdentConnexion),
                                                      TypeChaineCourte128(suivant->ClassName()),
                                                      flux.Memory(), uint32_t(flux.Size()), prets > 0);
            if (ticket == 0) return;
        } catch (const Exception&) {
            // nothing more built ahead: the order, when it comes, is run as any other
            return;
        }
        if (prets == 0 && FOrdresAnticipes.size() >= NombreMaxOrdresAnticipes) FOrdresAnticipes.clear();
        FOrdresAnticipes[AIdentConnexion].push_back({std::move(suivant), ticket});
    }
}

String MessageErreurSocket(TypeErreurSocket AGenre, const String& AAdresse) {
    return Format(LoadResString(RS_ErreurSocketReseau), TexteGenreErreurSocket(AGenre), AAdresse) + u"\n" +
           LoadResString(RS_VerifierParametres);
}
