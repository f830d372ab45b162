// What a connection sends to the network server itself (TVqServeurDonnees over a user base in
// memory): packets framed by the target as in "messages" (ConnexionFuzz.h) reach the server's
// log-in exchange (identification and authentication blocks, log-in requests, cancelled
// log-ins), its order admission, the exclusive-mode orders, the connection-identifier order,
// service calls on the user base's services (interlocutor 8) and on the document services of a
// school base over a file on /dev/shm (interlocutor 2: the external file store and its path
// rule, the import reports, the base-operation log). The first byte sets the
// connection up as in "messages": a logged-in peer holds a granted status under the
// administrator's account, or the consultant's when bit 3 is clear; bit 4 gives the server a
// blacklist.

#include "fuzz/ConnexionFuzz.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "server/core/InterlocuteurDiffusionTCP.h"
#include "server/core/ModeExclusif.h"
#include "server/core/ServiceGestionProxies.h"
#include "server/core/OrdreIdentifiantConnexion.h"
#include "server/core/VqServeur.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/invocation/InfoServiceInvocable.h"
#include "transport/invocation/OrdreInvocationService.h"
#include "transport/invocation/ProxyServiceInvocable.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "users/tests/BaseUtilisateursEssai.h"

TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)
TLX_CLASS_IMPL(TConfigurationDocumentsEssai)
TLX_CLASS_IMPL(TInstanciateurDocumentsEssai)
TLX_CLASS_IMPL(TControleBaseDocumentsEssai)

namespace {

constexpr int32_t kInterlocuteurOrdresCoeurFuzz = 1;
constexpr int32_t kInterlocuteurDocumentsCoeurFuzz = 2;
constexpr int32_t kInterlocuteurUtilisateursCoeurFuzz = 8;

// The user base, the connected-user context, the server (listening on the loopback, port 0,
// which no input reaches) and its interlocutors.
struct TServeurCoeurFuzz {
    explicit TServeurCoeurFuzz(bool AAvecBlacklist) {
        using namespace essai_utilisateurs;
        TBaseXiUtilisateurs& base = Gestion.Base();
        const uint32_t profil = AjouterProfil(base, u"Profil", u"0");
        const uint32_t admin = AjouterGroupe(base, u"Administration", GA_Admin);
        const uint32_t consult = AjouterGroupe(base, u"Consultation", GA_Consult);
        const uint32_t super = AjouterUtilisateur(base, u"SPR", u"Super", false, u"secret");
        base.Utilisateurs()->NumeroSuperUtilisateur = super;
        base.Groupes()->NumeroSuperGroupe = admin;
        Administrateur = AjouterUtilisateur(base, u"anne", u"Anne", false, u"mdp-anne");
        Consultant = AjouterUtilisateur(base, u"paul", u"Paul", false, u"mdp-paul");
        Affecter(base, Administrateur, admin, profil);
        Affecter(base, Consultant, consult, profil);

        if (AAvecBlacklist) {
            BlackList = std::make_unique<TClassBlackListageClientServeur>();
            BlackList->DeclarerEvenement(u"Identification", true, true, 100, 0);
            BlackList->DeclarerEvenement(u"Authentification", true, true, 100, 0);
            BlackList->DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
        }
        Contexte = new TGestionUtilisateurConnecte(Gestion.Gestion);
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, Contexte.get());
        Contexte->DefinirSuperUtilisateurLocal();

        Services = std::make_unique<TProxiesServicesLocauxUTI>(&base);
        Serveur = std::make_unique<TVqServeurDonnees>(BlackList.get(), nullptr);
        Serveur->SetUtiliserUdp(false);
        Serveur->CommunicationTcp()->FAdresseLocal = u"127.0.0.1";
        Serveur->SetPortLocalTCP(u"0");
        Serveur->SetIdentProfilServeur(base.Profils()->IdentDeNumero(profil));
        Serveur->GestionnaireInterlocuteurs = new TGestionnaireInterlocuteurs;
        auto* communiquant = static_cast<ICommuniquantReseau*>(Serveur.get());
        Serveur->GestionnaireInterlocuteurs->Ajouter(
            {kInterlocuteurOrdresCoeurFuzz},
            ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(kInterlocuteurOrdresCoeurFuzz, communiquant, &Ordres)).get());
        Serveur->GestionnaireInterlocuteurs->Ajouter(
            {kInterlocuteurUtilisateursCoeurFuzz},
            ComPtr<IInterlocuteur>(
                new TInterlocuteurDiffusionTCP(kInterlocuteurUtilisateursCoeurFuzz, communiquant, Services.get()))
                .get());
        ComPtr<IInterlocuteur> documents(
            new TInterlocuteurDiffusionTCP(kInterlocuteurDocumentsCoeurFuzz, communiquant, Documents.Liste.get()));
        documents->SetContexte(Documents.Couple.Net->Contexte());
        Serveur->GestionnaireInterlocuteurs->Ajouter({kInterlocuteurDocumentsCoeurFuzz}, documents.get());
        Etat = InstallerModeExclusifServeur(Serveur.get(), Serveur->GetGestionnaireInvocateursMultiples());
        Serveur->Activer();
    }
    ~TServeurCoeurFuzz() {
        RetirerModeExclusifServeur(Serveur.get());
        Etat = nullptr;
        Serveur->GestionnaireInterlocuteurs = nullptr;
        Serveur.reset();
        Services.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    }

    // The connection of the socket, set up as the configuration says; 0 when it was refused.
    int32_t Accepter(TSocketConnexionFuzz& ASocket, const TConfigConnexionFuzz& AConfig) {
        TCommunicationTcpServeur* tcp = Serveur->CommunicationTcp();
        tcp->ConnexionSocket(&ASocket);
        uint32_t numero;
        TypeClientIP client;
        if (!tcp->TrouverClientConnecteDeSocket(&ASocket, numero, client)) return 0;
        client.GenreClient = AConfig.Genre;
        if (AConfig.Logue) {
            client.Statut = AConfig.OrdresAutorises ? AutoriseModif : AutoriseConsult;
            client.IdentUtilisateur = Gestion.Base().Utilisateurs()->IdentDeNumero(
                AConfig.OrdresAutorises ? Administrateur : Consultant);
        }
        if (AConfig.Chiffree)
            for (int32_t sens : {SensEmission, SensReception}) {
                client.InfosFluxDonnees[sens].Format = 2;
                client.InfosFluxDonnees[sens].Cle = String(kCleConnexionFuzz);
            }
        tcp->ModifierClientConnecteAvecNotifications(numero, client);
        return client.IdentConnexion;
    }

    TEnregistrementGestionEssai Gestion;
    TBaseDocumentsEssai Documents;
    std::unique_ptr<TClassBlackListageClientServeur> BlackList;
    ComPtr<TGestionUtilisateurConnecte> Contexte;
    TListeProxiesServicesInvocables Ordres;
    std::unique_ptr<TProxiesServicesLocauxUTI> Services;
    std::unique_ptr<TVqServeurDonnees> Serveur;
    ComPtr<TGestionEtatModeExclusifServeur> Etat;
    uint32_t Administrateur = 0, Consultant = 0;
};

// Takes the request bytes of each call made through a proxy of a service.
class TInvocateurCoeurFuzz : public TObjetInterfacable, public virtual IInvocateurService {
    TLX_CLASS(TInvocateurCoeurFuzz, TObjetInterfacable)
    TLX_INTERFACES(IInvocateurService)
public:
    TInvocateurCoeurFuzz() : TObjetInterfacable(true) {}
    void Invoquer(const TGUID& AGuidService, int32_t ANumeroMethode, const TBytes& ARequete, int32_t, bool,
                  TBytes& AReponse) override {
        Appels.push_back({AGuidService, ANumeroMethode, ARequete});
        AReponse.clear();
    }
    int32_t GetTypesDeClient() override { return -1; }
    bool EstAsynchrone() override { return false; }
    bool AttendReponse() override { return false; }
    void Ouvrir() override {}
    void GetContexteSerialisation(ComPtr<IContexteSerialisation>& AContexte) override { AContexte = nullptr; }
    void GetInterlocuteur(ComPtr<IInterface>& AInterlocuteur) override { AInterlocuteur = nullptr; }
    void Fermer() override {}

    struct TAppel {
        TGUID Service;
        int32_t Methode;
        TBytes Requete;
    };
    std::vector<TAppel> Appels;
};

TLX_CLASS_IMPL(TInvocateurCoeurFuzz)

} // namespace

extern "C" int TLX_FUZZ_ENTREE(server_core)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    ApplicationQtFuzz();
    const TConfigConnexionFuzz config = TConfigConnexionFuzz::DeOctet(AData[0]);
    const TBytes flux = TramesPaquetsConnexionFuzz(AData + 1, ATaille - 1, config.Chiffree);
    TServeurCoeurFuzz serveur(config.AvecBlacklist);
    if (!serveur.Serveur->TcpActif()) return 0;
    TSocketConnexionFuzz socket(flux.data(), flux.size(), config.Piece);
    if (!serveur.Accepter(socket, config)) return 0;
    TCommunicationTcpServeur* tcp = serveur.Serveur->CommunicationTcp();
    while (socket.Reste() && socket.Connecte()) {
        const size_t avant = socket.Lus();
        tcp->LectureSocket(&socket);
        if (socket.Lus() == avant) break; // the blacklist refused to read
    }
    tcp->DeconnexionSocket(&socket);
    return 0;
}

namespace {

// The identification block of a login under its own key (mode 0): the mask enciphered.
TBytes IdentificationCoeurFuzz(const String& ALogin) {
    TypeLoginChiffre login, vide;
    login.DeChaine(ALogin);
    vide.DeChaine(u"");
    TypeMasqueCryptage masque;
    for (uint8_t i = 0; i < sizeof masque; ++i) masque[i] = uint8_t((i * 7) % 32);
    const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof masque);
    TBytes message(1 + size_t(t), 0);
    TChiffreurClientServeur(login, vide).Chiffrer(masque, sizeof masque, message.data() + 1, t);
    return message;
}

// An answer to a challenge under the login's and password's keys (the challenge is drawn at
// random: the answer is refused, the block is read).
TBytes AuthentificationCoeurFuzz(const String& ALogin, const String& AMotDePasse) {
    TypeLoginChiffre login, vide;
    TypeMotDePasseChiffre mdp, videMdp;
    login.DeChaine(ALogin);
    vide.DeChaine(u"");
    mdp.DeChaine(AMotDePasse);
    videMdp.DeChaine(u"");
    uint8_t clair[48];
    for (uint8_t i = 0; i < sizeof clair; ++i) clair[i] = uint8_t(i * 13);
    const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof clair);
    TBytes message(size_t(t), 0);
    TChiffreurClientServeur(login, mdp, vide, videMdp).Chiffrer(clair, sizeof clair, message.data(), t);
    return message;
}

TBytes InvocationCoeurFuzz(const TInvocateurCoeurFuzz::TAppel& AAppel) {
    TOrdreInvocationService ordre(nullptr, TGUID{}, AAppel.Service, AAppel.Methode, AAppel.Requete);
    ordre.SetAvecReponse(true);
    return EcrireObjetConnexionFuzz(&ordre, &TFSModeRequete::ClassInfo);
}

} // namespace

// A log-in step by step on a new connection, then, logged in, the exclusive-mode orders, the
// connection-identifier order and calls of the user service, as an administrator and as a
// consultant.
void TLX_FUZZ_GRAINES(server_core)(std::vector<TGraine>& AGraines) {
    ApplicationQtFuzz();
    const TypeInfosEchange client = TCommunicationTcpServeur::AuClient(1);
    auto ajouter = [&](const std::string& ANom, TConfigConnexionFuzz AConfig, auto&& AEcrire) {
        TEcrivainConnexionFuzz e;
        AEcrire(e);
        AGraines.push_back({ANom, PaquetsConnexionFuzz({ANom, AConfig, std::move(e.Trames)})});
    };
    auto record = [&](TEcrivainConnexionFuzz& e, uint32_t AId, const TBytes& AOctets) {
        e.EnvoyerOrdreRecord(client, AId, AOctets.data(), uint32_t(AOctets.size()));
    };
    auto ordre = [&](TEcrivainConnexionFuzz& e, int32_t AInterlocuteur, TOrdreReseau& AOrdre) {
        AOrdre.SetAvecReponse(true);
        TBytes octets = EcrireObjetConnexionFuzz(&AOrdre, &TFSModeRequete::ClassInfo);
        e.EnvoyerOrdreReseau(client, TypeChaineCourte128(AOrdre.ClassName()), 0, AInterlocuteur, octets);
    };

    TConfigConnexionFuzz nouveau;
    nouveau.AvecBlacklist = true;
    ajouter("login", nouveau, [&](TEcrivainConnexionFuzz& e) {
        TypeEnvoiHostClient hote = HoteConnexionFuzz(GP_Client, "poste-12");
        e.EnvoyerHostClient(client, &hote);
        record(e, CM_DEMANDER_IDENTIFICATION, IdentificationCoeurFuzz(u"anne"));
        record(e, CM_DEMANDER_AUTHENTIFICATION, AuthentificationCoeurFuzz(u"anne", u"mdp-anne"));
        TBytes login(8, 0);
        login[4] = uint8_t(DemandeModif);
        record(e, CM_DEMANDER_LOGIN, login);
        record(e, CM_ANNULER_LOGIN, {});
        record(e, CM_DEMANDER_IDENTIFICATION, IdentificationCoeurFuzz(u"inconnu"));
        record(e, CM_DEMANDER_LOGIN, login);
    });

    TInvocateurCoeurFuzz* invocateur = new TInvocateurCoeurFuzz;
    ComPtr<IInvocateurService> garde(invocateur);
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceUtilisateur::Declaration()));
    auto* proxy = new TProxyGeneriqueServiceInvocable(info.get(), false, -1);
    ComPtr<IProxyServiceInvocable> gardeProxy(proxy);
    proxy->SetInvocateur(garde.get());
    ComPtr<IServiceUtilisateur> service = Supports<IServiceUtilisateur>(proxy);
    TypeLoginChiffre login;
    login.DeChaine(u"jean");
    uint32_t cree = 0;
    service->Creer(u"M.", u"Martin", u"Jean", login, GU_Standard, cree);
    service->ModifierNom(2, u"Anne-Marie");
    const uint32_t tableau[] = {2, 3, 99};
    service->EffacerIdentifiantCASTableau(tableau);
    service->CreerRazeVerUtilisateur(2, u"anne@lycee.fr", u"motdepasse");
    service->Supprimer(3);
    auto* proxyProxies = new TProxyGeneriqueServiceInvocable(
        ComPtr<IInfoServiceInvocable>(new TInfoServiceInvocableAuto(IServiceGestionProxies::Declaration())).get(), false, -1);
    ComPtr<IProxyServiceInvocable> gardeProxies(proxyProxies);
    proxyProxies->SetInvocateur(garde.get());
    TypeTableauProxies proxies, notifications;
    ComPtr<IGestionDonneesAnnexes> annexes;
    try {
        Supports<IServiceGestionProxies>(proxyProxies)->RecupererProxies(16, proxies, annexes, notifications);
    } catch (const Exception&) {
    }

    const size_t appelsUtilisateurs = invocateur->Appels.size();
    auto* proxyDocuments = new TProxyGeneriqueServiceInvocable(
        ComPtr<IInfoServiceInvocable>(new TInfoServiceInvocableAuto(IServiceFichierExterne::Declaration())).get(), false, -1);
    ComPtr<IProxyServiceInvocable> gardeDocuments(proxyDocuments);
    proxyDocuments->SetInvocateur(garde.get());
    ComPtr<IServiceFichierExterne> store = Supports<IServiceFichierExterne>(proxyDocuments);
    const std::unique_ptr<TFluxSerialisable> contenu = FluxDocumentsEssai("contenu du document");
    store->CreerFichier(u"cours/chapitre1.txt", 1, contenu.get(), cree);
    store->CreerFichier(u"../../hors-racine.txt", 1, contenu.get(), cree);
    TFluxSerialisable* lu = nullptr;
    store->GetStreamFichier(1, lu);
    auto* proxyServeur = new TProxyGeneriqueServiceInvocable(
        ComPtr<IInfoServiceInvocable>(new TInfoServiceInvocableAuto(IServiceFichierExterneServeur::Declaration())).get(),
        false, -1);
    ComPtr<IProxyServiceInvocable> gardeServeur(proxyServeur);
    proxyServeur->SetInvocateur(garde.get());
    Supports<IServiceFichierExterneServeur>(proxyServeur)->GetStreamFichierServeur(1, lu);
    auto* proxyRapports = new TProxyGeneriqueServiceInvocable(
        ComPtr<IInfoServiceInvocable>(new TInfoServiceInvocableAuto(IServiceRapportDImport::Declaration())).get(), false, -1);
    ComPtr<IProxyServiceInvocable> gardeRapports(proxyRapports);
    proxyRapports->SetInvocateur(garde.get());
    ComPtr<IServiceRapportDImport> rapports = Supports<IServiceRapportDImport>(proxyRapports);
    rapports->Creer(u"Élèves", 46000.5, 7, contenu.get(), {PVQ_TLX}, cree);
    rapports->Modifier(1, 46001.0, 8, contenu.get());
    rapports->RecupererStreamFichier(1, lu);
    rapports->Supprimer(1);

    for (const auto& [nom, administrateur] : {std::pair{"ordres-admin", true}, std::pair{"ordres-consultant", false}}) {
        TConfigConnexionFuzz logue;
        logue.Logue = true;
        logue.Chiffree = true;
        logue.OrdresAutorises = administrateur;
        ajouter(nom, logue, [&](TEcrivainConnexionFuzz& e) {
            TOrdreIdentifiantConnexion identifiant;
            ordre(e, kInterlocuteurOrdresCoeurFuzz, identifiant);
            TDemanderModeExclusif demande(nullptr, 1);
            ordre(e, kInterlocuteurOrdresCoeurFuzz, demande);
            for (size_t i = 0; i < invocateur->Appels.size(); ++i) {
                TBytes octets = InvocationCoeurFuzz(invocateur->Appels[i]);
                e.EnvoyerOrdreReseau(client, TypeChaineCourte128(u"TOrdreInvocationService"), 0,
                                     i < appelsUtilisateurs ? kInterlocuteurUtilisateursCoeurFuzz
                                                            : kInterlocuteurDocumentsCoeurFuzz,
                                     octets);
            }
            TLibererModeExclusif liberation(nullptr, true, 1);
            ordre(e, kInterlocuteurOrdresCoeurFuzz, liberation);
            e.SignalerArretImminent(client, MDA_Silencieux, 0);
        });
    }
}
