#include "server/application/ServicesInfosServeur.h"

#include "data/persistence/ListeNetBases.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "host/InvocateurMultiple.h"
#include "host/ModeCommit.h"
#include "server/core/ModeExclusif.h"
#include "transport/ClientsIP.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/ArticlesInitiauxUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <arpa/inet.h>

TLX_SERVICE_IMPL(IServiceInfosServeur)
TLX_SERVICE_IMPL(IServiceBasePubliee)
// Every logged-in client reads them (a consulting one finds the base it consults); disconnecting
// another client is the administration's.
TLX_SERVICE_NIVEAUX(IServiceInfosServeur, NAC_Consultation, (DeconnecterClientConnecte, NAC_Administration))
TLX_SERVICE_NIVEAUX(IServiceBasePubliee, NAC_Consultation)

TLX_CLASS_IMPL(TActionUtilisateursConnectesServeur)
TLX_CLASS_IMPL(TServiceInfosServeur)
TLX_CLASS_IMPL(TServiceBasePubliee)
TLX_CLASS_IMPL(TServiceBasePublieeDonnees)
TLX_CLASS_IMPL(TServiceBasePublieeBaseUtilisateurs)

using namespace infos_serveur_messages;

namespace {

String AdresseInfosServeur(const sockaddr_in& AAdresse) {
    char texte[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &AAdresse.sin_addr, texte, sizeof texte);
    return FromUtf8(texte);
}

TypeAffUtilisateurConnecte LigneInfosServeur(const TypeClientIP& AClient) {
    TypeAffUtilisateurConnecte ligne;
    ligne.IdentConnexion = uint32_t(AClient.IdentConnexion);
    ligne.IdentConnexionParent = uint32_t(AClient.IdentConnexionParent);
    ligne.Protocole = AClient.Proto;
    ligne.GenreClient = AClient.GenreClient;
    ligne.Statut = AClient.Statut;
    ligne.Poste = TActionUtilisateursConnectesServeur::Poste(AClient);
    return ligne;
}

} // namespace

// TActionUtilisateursConnectesServeur -------------------------------------------------------------

TActionUtilisateursConnectesServeur::TActionUtilisateursConnectesServeur(
    IServeur* AServeur, bool ASansPresences, TGestionnaireInvocateursMultiples* AEvenementsModeExclusif)
    : TObjetInterfacable(true), FServeur(AServeur), FEvenementsModeExclusif(AEvenementsModeExclusif),
      FSansPresences(ASansPresences) {
    if (!FEvenementsModeExclusif && FServeur) FEvenementsModeExclusif = FServeur->GetGestionnaireInvocateursMultiples();
    Abonner(true);
}

TActionUtilisateursConnectesServeur::~TActionUtilisateursConnectesServeur() {
    Abonner(false);
}

void TActionUtilisateursConnectesServeur::Abonner(bool AAbonner) {
    using T = TActionUtilisateursConnectesServeur;
    if (TGestionnaireInvocateursMultiples* e = FServeur ? FServeur->GetGestionnaireInvocateursMultiples() : nullptr) {
        auto& presents = e->Creer<TEvenementChangementClientsPresents>();
        auto& connectes = e->Creer<TEvenementChangementClientsConnectes>();
        AAbonner ? presents.Ajouter(Methode<&T::Notifier>(this)) : presents.Enlever(Methode<&T::Notifier>(this));
        AAbonner ? connectes.Ajouter(Methode<&T::SurClientsConnectes>(this))
                 : connectes.Enlever(Methode<&T::SurClientsConnectes>(this));
    }
    if (TGestionnaireInvocateursMultiples* e = FEvenementsModeExclusif) {
        auto& mode = e->Creer<TEvenementChangementModeExclusif>();
        auto& verrou = e->Creer<TEvenementChangementVerrouModeExclusif>();
        AAbonner ? mode.Ajouter(Methode<&T::SurModeExclusif>(this)) : mode.Enlever(Methode<&T::SurModeExclusif>(this));
        AAbonner ? verrou.Ajouter(Methode<&T::SurVerrouModeExclusif>(this))
                 : verrou.Enlever(Methode<&T::SurVerrouModeExclusif>(this));
    }
}

void TActionUtilisateursConnectesServeur::SurModeExclusif(bool, uint8_t, int32_t, uint8_t, bool, int32_t) {
    Notifier();
}

void TActionUtilisateursConnectesServeur::SurVerrouModeExclusif(bool, uint8_t, int32_t) {
    Notifier();
}

void TActionUtilisateursConnectesServeur::EtatModeExclusifConnexion(int32_t AIdentConnexion, bool& AModeExclusif,
                                                                    bool& AVerrouille) {
    AModeExclusif = AVerrouille = false;
    ComPtr<IConsultationEtatModeExclusif> consultation;
    if (!TrouverConsultationEtatModeExclusif(consultation)) return;
    if (auto* etat = dynamic_cast<TGestionEtatModeExclusif*>(consultation.get())) {
        AModeExclusif = etat->EstDetenteur(AIdentConnexion);
        AVerrouille = etat->EstVerrouilleConnexion(AIdentConnexion);
    }
}

void TActionUtilisateursConnectesServeur::Notifier() {
    if (FObservateur) FObservateur->UtilisateursConnectesChange();
}

void TActionUtilisateursConnectesServeur::SurClientsConnectes(TypeGenreChangementClientsConnectes, int32_t) {
    Notifier();
}

String TActionUtilisateursConnectesServeur::Poste(const TypeClientIP& AClient) {
    String poste = !AClient.Host.empty()
                       ? AClient.Host + u" : " + Format(u"%d", int32_t(ntohs(AClient.Adresse.sin_port)))
                       : AdresseInfosServeur(AClient.Adresse) + u":" + Format(u"%d", int32_t(ntohs(AClient.Adresse.sin_port)));
    if (!AClient.Direct()) poste = poste.substr(0, poste.find(u':'));
    return poste;
}

void TActionUtilisateursConnectesServeur::RemplirTable(TTableAffUtilisateursConnectes& ATable) {
    ATable = TTableAffUtilisateursConnectes();
    if (!FServeur) return;
    ComPtr<IConsultationEtatModeExclusif> exclusif;
    TrouverConsultationEtatModeExclusif(exclusif);
    if (TXiClientConnecte* connectes = FServeur->GetTableClientConnecte()) {
        for (uint32_t n : *connectes) {
            const TypeClientIP& client = connectes->Client(n);
            TypeAffUtilisateurConnecte ligne = LigneInfosServeur(client);
            ligne.StrIdentite = client.StrIdentiteClient;
            ligne.StrBase = client.StrBaseDemandee;
            ligne.GenreBaseDemandee = client.GenreBaseDemandee;
            ligne.GenreUtilisateur = client.GenreUtilisateur;
            ligne.HeureConnexion = client.HeureConnexion;
            ligne.TailleRecu = int32_t(client.InfosEmissionFichier.NbRecu);
            ligne.TailleTotale = int32_t(client.InfosEmissionFichier.Taille);
            EtatModeExclusifConnexion(client.IdentConnexion, ligne.ModeExclusif, ligne.ModeExclusifVerrouille);
            ATable.Lignes.push_back(std::move(ligne));
        }
    }
    if (!FSansPresences)
        if (TXiClientPresent* presents = FServeur->GetTableClientPresent())
            for (uint32_t n : *presents) {
                TypeAffUtilisateurConnecte ligne =
                    LigneInfosServeur(*static_cast<const TypeClientIP*>(presents->RecordDe(n)));
                ligne.StrIdentite = u"-";
                ligne.StrBase = u"-";
                ATable.Lignes.push_back(std::move(ligne));
            }
    ATable.ServeurModeExclusif = exclusif && exclusif->EstEnModeExclusif();
}

void TActionUtilisateursConnectesServeur::Deconnecter(uint32_t AIdentConnexion, TypeModeDeconnexionApplicatif AMode) {
    if (FServeur) FServeur->DeconnecterClient(int32_t(AIdentConnexion), AMode);
}

// TServiceInfosServeur --------------------------------------------------------------------------

TServiceInfosServeur::TServiceInfosServeur(TListeProxiesServicesInvocables* AListe, IServeur* AServeur)
    : TServiceInvocable(AListe), FServeur(AServeur) {}

namespace {

// The descriptor of the interface with no special authorisations on any operation: neither
// service changes a base, so exclusive mode holds none of them back.
void EnregistrerSansAutorisationsSpeciales(TServiceInvocable* AService, const TDeclarationService& ADeclaration) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(ADeclaration));
    AService->EnregistrerProxy(TServiceInvocable::CreerProxy(info.get(), false, -1).get());
}

} // namespace

void TServiceInfosServeur::DeclarerProxies() {
    EnregistrerSansAutorisationsSpeciales(this, IServiceInfosServeur::Declaration());
}

void TServiceInfosServeur::GetInfosClientsConnectes(bool& AServeurModeExclusif,
                                                    TAffUtilisateurConnecteDynArray& ATableau) {
    ComPtr<TActionUtilisateursConnectesServeur> action(new TActionUtilisateursConnectesServeur(FServeur.get(), true));
    TTableAffUtilisateursConnectes table;
    action->RemplirTable(table);
    ATableau = std::move(table.Lignes);
    AServeurModeExclusif = table.ServeurModeExclusif;
}

namespace {

// The causes a client may be told it is disconnected for.
bool ModeDeconnexionConnu(TypeModeDeconnexionApplicatif AMode) {
    switch (AMode) {
    case MDA_Aucun:
    case MDA_Silencieux:
    case MDA_DeconnexionParAdministrateur:
    case MDA_ArretFonctionServeur:
    case MDA_VersionsIncompatibles:
    case MDA_AdresseIpInterdite:
    case MDA_AdresseIpInterditeACeTypeDeClient:
    case MDA_AdresseIpBlacklistee:
    case MDA_DeconnexionParAdministrateurAvantRedemarrage:
        return true;
    }
    return false;
}

// The connection is the super user's account.
bool ConnexionSuperUtilisateur(const TypeClientIP& AClient) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    if (!utilisateurs || AClient.GenreUtilisateur != 0 || AClient.IdentUtilisateur == 0) return false;
    const uint32_t numero = utilisateurs->NumeroDeIdent(AClient.IdentUtilisateur);
    TypeUtilisateur utilisateur;
    return numero != 0 && (numero == utilisateurs->NumeroSuperUtilisateur ||
                           (utilisateurs->LireUtilisateur(numero, utilisateur) &&
                            utilisateur.GenreUtilisateur == GU_SuperUtilisateur));
}

} // namespace

void TServiceInfosServeur::DeconnecterClientConnecte(uint32_t AIdentConnexion, TypeModeDeconnexionApplicatif AMode) {
    if (!ModeDeconnexionConnu(AMode)) throw EExceptionSerialisable(Format(SModeDeconnexionInconnu, int32_t(AMode)));
    if (!FServeur) return;
    // Administrators disconnect each other, but only the super user disconnects the super user:
    // the account above them all is never put out by one of them.
    const TypeClientIP* cible = FServeur->ClientConnecte(int32_t(AIdentConnexion));
    ComPtr<IGestionUtilisateurConnecte> demandeur = ExtensionDe<IGestionUtilisateurConnecte>();
    if (cible && demandeur && ConnexionSuperUtilisateur(*cible) && !demandeur->EstSuperUtilisateur())
        throw EExceptionSerialisable(SDeconnexionSuperUtilisateur);
    FServeur->DeconnecterClient(int32_t(AIdentConnexion), AMode);
}

void TServiceInfosServeur::NombreClientsConnectes(uint32_t& ANbClientDirects, uint32_t& ANbClientViaRelais,
                                                  uint32_t& ANbRelais, bool& ADemandeurViaRelais,
                                                  uint32_t AIdentConnexionDemandeur) {
    ANbClientDirects = ANbClientViaRelais = ANbRelais = 0;
    ADemandeurViaRelais = false;
    TXiClientConnecte* connectes = FServeur ? FServeur->GetTableClientConnecte() : nullptr;
    if (!connectes) return;
    for (uint32_t n : *connectes) {
        const TypeClientIP& client = connectes->Client(n);
        if (client.StrIdentiteClient == articles_initiaux_utilisateurs::SInvite) continue;
        if (client.GenreClient == GP_Relais) {
            ++ANbRelais;
        } else if (client.Host.empty()) {
            if (!AdresseInfosServeur(client.Adresse).empty()) ++ANbClientDirects;
        } else if (client.Direct()) {
            ++ANbClientDirects;
        } else {
            ++ANbClientViaRelais;
            if (AIdentConnexionDemandeur != 0 && AIdentConnexionDemandeur == uint32_t(client.IdentConnexion))
                ADemandeurViaRelais = true;
        }
    }
}

void TServiceInfosServeur::GetModeExclusifServeur(bool& AServeurModeExclusif) {
    ComPtr<IConsultationEtatModeExclusif> exclusif;
    if (!TrouverConsultationEtatModeExclusif(exclusif)) throw Exception(SExtensionModeExclusif);
    AServeurModeExclusif = exclusif->EstEnModeExclusif();
}

// TServiceBasePubliee ---------------------------------------------------------------------------

void TServiceBasePubliee::DeclarerProxies() {
    EnregistrerSansAutorisationsSpeciales(this, IServiceBasePubliee::Declaration());
}

TGUID TServiceBasePubliee::IdentifiantReseauBasePubliee() {
    auto* liste = dynamic_cast<TListeProxiesServicesInvocables*>(ListeBasePubliee());
    if (!liste) throw Exception(SBasePublieeIntrouvable);
    return liste->IdentifiantReseau();
}

IListeServicesInvocables* TServiceBasePublieeDonnees::ListeBasePubliee() {
    TNetBase* base = GetNetBase(int32_t(NumeroBaseCourante));
    return base && base->EstChargee() ? base->ListeServices() : nullptr;
}

TServiceBasePublieeBaseUtilisateurs::TServiceBasePublieeBaseUtilisateurs(TListeProxiesServicesInvocables* AListe,
                                                                         IGestionBaseUtilisateurs* AGestion)
    : TServiceBasePubliee(AListe), FGestion(AGestion) {}

IListeServicesInvocables* TServiceBasePublieeBaseUtilisateurs::ListeBasePubliee() {
    TNetBase* base = FGestion ? FGestion->GetNetBase() : nullptr;
    return base ? base->ListeServices() : nullptr;
}
