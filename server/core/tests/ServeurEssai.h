#pragma once
// What the tests of the server core share: a user base with the super user, a modifying user,
// a consulting user and an administrator on the server's profile; a data server listening on
// 127.0.0.1 whose interlocutor 1 holds a test service; and clients that log in over real
// sockets through each step of the protocol (host record, identification, challenge, enciphered
// framing, log-in) and call the service through a proxy. The service records who called it.

#include "foundation/crypto/Aleatoire.h"
#include "foundation/objects/DeclarationService.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "server/core/InterlocuteurDiffusionTCP.h"
#include "server/core/ModeExclusif.h"
#include "server/core/ServicesInvocables.h"
#include "data/persistence/NetBase.h"
#include "server/core/VqServeur.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/invocation/OrdreInvocationService.h"
#include "transport/invocation/ProxyServiceInvocable.h"
#include "transport/tests/ClientEssai.h"
#include "transport/tests/PointAccesEssai.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

TLX_SERVICE(IServiceEssaiServeur, "{3F5C7B1E-2A4D-4C8B-9E61-7D0A5B2C8F14}",
    (uint32_t, Lire),
    (void, Ecrire, (Entree, uint32_t, AValeur)),
    (void, Administrer, (Entree, uint32_t, AValeur)))

namespace essai_serveur {

inline constexpr int32_t InterlocuteurServiceEssai = 1;

// The message of the error a call raised (a server's refusal comes back as one); empty when
// there was none.
inline String MessageDuRefus(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return String();
}

// The service: a value that only modifying calls change, and who made each call.
class TServiceEssaiServeur : public TServiceInvocable, public virtual IServiceEssaiServeur {
    TLX_CLASS(TServiceEssaiServeur, TServiceInvocable)
    TLX_INTERFACES(IServiceEssaiServeur)
public:
    using TServiceInvocable::TServiceInvocable;
    void DeclarerProxies() override { EnregistrerInterface(IServiceEssaiServeur::Declaration(), false, -1); }

    uint32_t Lire() override {
        Noter();
        return Valeur;
    }
    void Ecrire(uint32_t AValeur) override {
        Noter();
        Valeur = AValeur;
        if (PendantEcriture) PendantEcriture();
    }
    void Administrer(uint32_t AValeur) override {
        Noter();
        Valeur = AValeur;
    }

    struct TAppel {
        int32_t IdentConnexion;
        uint32_t IdentUtilisateur;
        TypeStatutConnection Statut;
    };
    uint32_t Valeur = 0;
    std::vector<TAppel> Appels;
    std::function<void()> PendantEcriture; // what a modifying call does besides, in the server

private:
    void Noter() {
        ComPtr<IGestionUtilisateurConnecte> contexte = ExtensionDe<IGestionUtilisateurConnecte>();
        Appels.push_back({contexte->GetIdentConnexion(), contexte->GetIdentUtilisateur(), contexte->GetStatut()});
    }
};

// An interlocutor of the server whose default list holds the test service.
class TInterlocuteurServeurEssai : public TInterlocuteur {
public:
    TInterlocuteurServeurEssai(int32_t AIdentifiant, TListeProxiesServicesInvocables* AListe)
        : TInterlocuteur(AIdentifiant, nullptr), FListe(AListe) {}
    TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return FListe; }

private:
    TListeProxiesServicesInvocables* FListe;
};

// A client's endpoint that notes the orders the server sends it and runs none (they would act
// on this process's state, which is the server's).
// The orders named in OrdresGardes are kept with their bytes (OctetsGardes), still never run.
class TPointClientEssai : public essaitcp::TPointAccesEssai {
public:
    bool OrdreAutorise(int32_t, const String& ANomOrdre, int32_t, int32_t) override {
        OrdresRecus.push_back(ANomOrdre);
        return std::find(OrdresGardes.begin(), OrdresGardes.end(), ANomOrdre) != OrdresGardes.end();
    }
    void SurOrdreRecuTcp(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, const String& ANomOrdre,
                         int32_t AAutorisations, int32_t AInterlocuteur, TBytes& AOrdre) override {
        if (std::find(OrdresGardes.begin(), OrdresGardes.end(), ANomOrdre) == OrdresGardes.end())
            return TPointAccesEssai::SurOrdreRecuTcp(AAdresse, AInfos, ANomOrdre, AAutorisations, AInterlocuteur, AOrdre);
        OctetsGardes.push_back({ANomOrdre, AOrdre});
    }
    size_t Nombre(const String& ANomOrdre) const { return size_t(std::count(OrdresRecus.begin(), OrdresRecus.end(), ANomOrdre)); }
    std::vector<String> OrdresRecus;
    std::vector<String> OrdresGardes;
    std::vector<std::pair<String, TBytes>> OctetsGardes;
};

// A client over a real connection that logs in step by step; ADetection: how its system finds
// the server gone, when not the default.
class TClientServeurEssai {
public:
    TClientServeurEssai(uint16_t APort, TypeGenreProcess AGenre = GP_Client, TypeProduitVeltrane AProduit = PVQ_TLX,
                        const TypeDetectionPairDisparu* ADetection = nullptr) {
        TCommunicationTcpServeur* tcp = Point.CommunicationTcp();
        if (ADetection) tcp->DetectionPairDisparu = *ADetection;
        tcp->DefinirOrdreReseau(CM_REPONDRE_IDENTIFICATION, u"CM_REPONDRE_IDENTIFICATION", 0, 1000,
                                Methode<&TClientServeurEssai::Recevoir>(this));
        tcp->DefinirOrdreReseau(CM_REPONDRE_AUTHENTIFICATION, u"CM_REPONDRE_AUTHENTIFICATION", 0, 1000,
                                Methode<&TClientServeurEssai::Recevoir>(this));
        tcp->DefinirOrdreReseau(CM_REPONDRE_LOGIN, u"CM_REPONDRE_LOGIN", 2, 2, Methode<&TClientServeurEssai::Recevoir>(this));
        Connexion = Point.Contacter(APort);
        if (Connexion == 0) return;
        TypeEnvoiHostClient hote;
        std::memset(static_cast<void*>(&hote), 0, sizeof hote);
        hote.GenreProcess = AGenre;
        hote.GenreProduit = AProduit;
        tcp->EnvoyerHostClient({Connexion, GE_Unique}, &hote);
        // The host record is answered with the server's.
        essaitcp::Traiter(10);
    }

    // Sends an identification with the key of the login (mode 0) and waits for its answer. With
    // the guest key, as servers and relays identify: the login "INV", the account's login and
    // password as the extended ones.
    uint8_t Identifier(const String& ALogin, const String& AMotDePasse, bool ACleInvite = false) {
        FLogin.DeChaine(ACleInvite ? String(u"INV") : ALogin);
        FMotDePasse.DeChaine(ACleInvite ? String() : AMotDePasse);
        FLoginEtendu.DeChaine(ACleInvite ? ALogin : String());
        FMotDePasseEtendu.DeChaine(ACleInvite ? AMotDePasse : String());
        return EnvoyerIdentification(ML_ModeAdministratif);
    }

    // The same for a person of the school base (mode 1 a teacher, 2 a staff member): the key of
    // the persons account's login and the person's login; the person's login and password are
    // the extended ones.
    uint8_t IdentifierPersonne(TypeModeDeLogin AMode, const String& ALoginComptePersonnes, const String& ALogin,
                               const String& AMotDePasse) {
        FLogin.DeChaine(ALoginComptePersonnes);
        FMotDePasse.DeChaine(String());
        FLoginEtendu.DeChaine(ALogin);
        FMotDePasseEtendu.DeChaine(AMotDePasse);
        return EnvoyerIdentification(AMode);
    }

    // Identification, authentication and log-in of a person; the status granted.
    TypeStatutConnection SeConnecterPersonne(TypeModeDeLogin AMode, const String& ALoginComptePersonnes,
                                             const String& ALogin, const String& AMotDePasse,
                                             TypeStatutConnection AStatut = DemandeModif) {
        if (IdentifierPersonne(AMode, ALoginComptePersonnes, ALogin, AMotDePasse) != 0 || Authentifier() != 0)
            return NonAutorise;
        return Login(AStatut).first;
    }

    // The identification request with the credentials set, in the log-in mode; its answer's
    // result.
    uint8_t EnvoyerIdentification(TypeModeDeLogin AMode) {
        // Sixteen distinct positions among 32: the challenge's bytes must not overwrite each other.
        uint8_t positions[32];
        for (uint8_t i = 0; i < 32; ++i) positions[i] = i;
        uint8_t hasard[32];
        OctetsAleatoires(hasard, sizeof hasard);
        for (int i = 31; i > 0; --i) std::swap(positions[i], positions[hasard[i] % (i + 1)]);
        for (int i = 0; i < 16; ++i) FMasque[i] = uint8_t(positions[i] | (hasard[i] & 0xE0));
        const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof FMasque);
        TBytes message(1 + size_t(t), 0);
        message[0] = uint8_t(AMode);
        TChiffreurClientServeur(FLogin, FLoginEtendu).Chiffrer(FMasque, sizeof FMasque, message.data() + 1, t);
        const TBytes reponse = Demander(CM_DEMANDER_IDENTIFICATION, message, CM_REPONDRE_IDENTIFICATION);
        if (reponse.size() < sizeof(TypeParametresReponseIdentification)) return 0xFF;
        TypeParametresReponseIdentification p;
        std::memcpy(&p, reponse.data(), sizeof p);
        IdentUtilisateur = p.IdUtilisateur;
        IdentEtendu = p.IdEtendu;
        std::memset(FChallenge, 0, sizeof FChallenge);
        TChiffreurClientServeur(FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu)
            .TryDechiffrer(reponse.data() + sizeof p, int32_t(reponse.size() - sizeof p), FChallenge, sizeof FChallenge);
        return p.Resultat;
    }

    // Answers the challenge (a wrong answer when asked), then, on success, enciphers its
    // connection with the session key.
    uint8_t Authentifier(bool AReponseJuste = true) {
        uint8_t clair[48];
        OctetsAleatoires(clair, sizeof clair);
        uint8_t source[16];
        std::memcpy(source, FChallenge, sizeof source);
        if (!AReponseJuste) source[0] ^= 0xFF;
        TypeReponseChallenge reponse;
        ConstruireReponseChallenge(source, FMasque, reponse);
        std::memcpy(clair, reponse, sizeof reponse);
        const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof clair);
        TBytes message(size_t(t), 0);
        TChiffreurClientServeur(FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu).Chiffrer(clair, sizeof clair, message.data(), t);
        const TBytes recu = Demander(CM_DEMANDER_AUTHENTIFICATION, message, CM_REPONDRE_AUTHENTIFICATION);
        if (recu.size() < sizeof(TypeParametresReponseAuthentification)) return 0xFF;
        TypeParametresReponseAuthentification p;
        std::memcpy(&p, recu.data(), sizeof p);
        if (p.Resultat != 0) return p.Resultat;
        TypeChaineCourte60 cle;
        if (!TChiffreurClientServeur(FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu)
                 .TryDechiffrer(recu.data() + sizeof p, int32_t(p.TailleCryptee), &cle, sizeof cle))
            return 0xFE;
        Chiffrer(cle);
        return 0;
    }

    // The log-in; the answer's status and reason.
    std::pair<TypeStatutConnection, uint8_t> Login(TypeStatutConnection AStatut, uint32_t AProfil = 0) {
        TBytes message(8, 0);
        std::memcpy(message.data(), &AProfil, 4);
        message[4] = uint8_t(AStatut);
        const TBytes recu = Demander(CM_DEMANDER_LOGIN, message, CM_REPONDRE_LOGIN);
        if (recu.size() != 2) return {NonAutorise, 0xFF};
        return {TypeStatutConnection(recu[0]), recu[1]};
    }

    // Every step; the status granted.
    TypeStatutConnection SeConnecter(const String& ALogin, const String& AMotDePasse,
                                     TypeStatutConnection AStatut = DemandeModif, bool ACleInvite = false) {
        if (Identifier(ALogin, AMotDePasse, ACleInvite) != 0 || Authentifier() != 0) return NonAutorise;
        return Login(AStatut).first;
    }

    // The test service through interlocutor 1 of the server.
    ComPtr<IServiceEssaiServeur> Service() {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(InterlocuteurServiceEssai, &Point, GenreCommunicationTcp, Connexion, interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiServeur::Declaration()));
        FProxy = new TProxyGeneriqueServiceInvocable(info.get(), false, -1);
        FProxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
        return Supports<IServiceEssaiServeur>(FProxy);
    }

    // Sends an order and waits for its answer; false when it failed on the way or was refused.
    bool EnvoyerOrdre(TOrdreReseau& AOrdre, int32_t AArgument = 0, int32_t AInterlocuteur = InterlocuteurServiceEssai) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(AInterlocuteur, &Point, GenreCommunicationTcp, Connexion, interlocuteur);
        AOrdre.SetInterlocuteur(interlocuteur.get());
        try {
            ComPtr<IResultat> resultat;
            AOrdre.Envoyer(&TComportementSynchrone::ClassInfo, AArgument, resultat);
            return !resultat || !resultat->EstErreur();
        } catch (const Exception&) {
            return false;
        }
    }

    // Sends a raw message on the connection as it is now framed.
    void EnvoyerMessage(uint32_t AId, const TBytes& AParametre) {
        Point.CommunicationTcp()->EnvoyerOrdreRecord({Connexion, GE_Unique}, AId, AParametre.data(),
                                                     uint32_t(AParametre.size()));
    }

    TPointClientEssai Point;
    int32_t Connexion = 0;
    uint32_t IdentUtilisateur = 0; // the account its last identification named
    uint32_t IdentEtendu = 0;      // and the person of the school base

private:
    TBytes Demander(uint32_t AId, const TBytes& AParametre, uint32_t AReponse) {
        FRecus.erase(AReponse);
        EnvoyerMessage(AId, AParametre);
        essaitcp::Attendre([&] { return FRecus.contains(AReponse); }, 10);
        const auto it = FRecus.find(AReponse);
        return it == FRecus.end() ? TBytes() : it->second;
    }
    bool Recevoir(const sockaddr_in&, const TypeInfosEchange&, uint32_t AOrdreId, const void* AParametre,
                  uint32_t ATaille) {
        const auto* p = static_cast<const uint8_t*>(AParametre);
        FRecus[AOrdreId] = TBytes(p, p + ATaille);
        return true;
    }
    void Chiffrer(const TypeChaineCourte60& ACle) {
        TCommunicationTcpServeur* tcp = Point.CommunicationTcp();
        uint32_t numero;
        TypeClientIP ligne;
        if (!tcp->TrouverClientConnecteDIdent(Connexion, numero, ligne)) return;
        for (int32_t sens : {SensEmission, SensReception}) {
            ligne.InfosFluxDonnees[sens].Format = 2;
            ligne.InfosFluxDonnees[sens].Cle = ACle;
        }
        tcp->ModifierClientConnecteAvecNotifications(numero, ligne);
    }

    TypeLoginChiffre FLogin, FLoginEtendu;
    TypeMotDePasseChiffre FMotDePasse, FMotDePasseEtendu;
    TypeMasqueCryptage FMasque = {};
    TypeChallenge FChallenge = {};
    std::map<uint32_t, TBytes> FRecus;
    ComPtr<IProxyServiceInvocable> FProxy;
};

// The user base, the connected-user context, the server and its service.
class ServeurEssai : public essaitcp::AvecQt {
protected:
    void SetUp() override {
        essaitcp::AvecQt::SetUp();
        using namespace essai_utilisateurs;
        TBaseXiUtilisateurs& base = FGestion.Base();
        Profil = AjouterProfil(base, u"Profil", u"0");
        const uint32_t modif = GroupeModification = AjouterGroupe(base, u"Modification", GA_Modif);
        const uint32_t consult = AjouterGroupe(base, u"Consultation", GA_Consult);
        const uint32_t admin = AjouterGroupe(base, u"Administration", GA_Admin);
        SuperUtilisateur = AjouterUtilisateur(base, u"SPR", u"Super", false, u"secret");
        base.Utilisateurs()->NumeroSuperUtilisateur = SuperUtilisateur;
        base.Groupes()->NumeroSuperGroupe = admin;
        {
            TypeUtilisateur u;
            base.Utilisateurs()->LireUtilisateur(SuperUtilisateur, u);
            u.GenreUtilisateur = GU_SuperUtilisateur;
            base.Utilisateurs()->ModifierArticle(SuperUtilisateur, u);
        }
        Modificateur = AjouterUtilisateur(base, u"marie", u"Marie", false, u"mdp-marie");
        Consultant = AjouterUtilisateur(base, u"paul", u"Paul", false, u"mdp-paul");
        Administrateur = AjouterUtilisateur(base, u"anne", u"Anne", false, u"mdp-anne");
        SansAffectation = AjouterUtilisateur(base, u"zoe", u"Zoe", false, u"mdp-zoe");
        Affecter(base, Modificateur, modif, Profil);
        Affecter(base, Consultant, consult, Profil);
        Affecter(base, Administrateur, admin, Profil);

        BlackList = std::make_unique<TClassBlackListageClientServeur>();
        BlackList->DeclarerEvenement(u"Identification", true, true, 100, 0);
        BlackList->DeclarerEvenement(u"Authentification", true, true, 100, 0);
        BlackList->DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
        BlackList->SetLimiteBlackListage(EntiteIP, 100000);
        BlackList->SetLimiteBlackListage(EntiteMachine, 100000);

        FContexte = new TGestionUtilisateurConnecte(FGestion.Gestion);
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, FContexte.get());
        FContexte->DefinirSuperUtilisateurLocal();

        Serveur = std::make_unique<TVqServeurDonnees>(BlackList.get(), nullptr);
        Serveur->SetUtiliserUdp(false);
        Serveur->CommunicationTcp()->FAdresseLocal = u"127.0.0.1";
        Serveur->SetPortLocalTCP(u"0");
        Serveur->SetIdentProfilServeur(base.Profils()->IdentDeNumero(Profil));
        Serveur->GestionnaireInterlocuteurs = new TGestionnaireInterlocuteurs;
        Service = TServiceInvocable::Creer<TServiceEssaiServeur>(&Liste);
        Serveur->GestionnaireInterlocuteurs->Ajouter(
            {InterlocuteurServiceEssai},
            ComPtr<IInterlocuteur>(
                new TInterlocuteurDiffusionTCP(InterlocuteurServiceEssai, static_cast<ICommuniquantReseau*>(Serveur.get()), &Liste))
                .get());
        Etat = InstallerModeExclusifServeur(Serveur.get(), Serveur->GetGestionnaireInvocateursMultiples());
        Serveur->Activer();
        ASSERT_TRUE(Serveur->TcpActif());
    }
    void TearDown() override {
        ProxiesServeur.clear();
        Clients.clear();
        RetirerModeExclusifServeur(Serveur.get());
        Etat = nullptr;
        Serveur->GestionnaireInterlocuteurs = nullptr;
        Serveur.reset();
        BlackList.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        FContexte = nullptr;
        essaitcp::AvecQt::TearDown();
    }

    TClientServeurEssai& NouveauClient(TypeGenreProcess AGenre = GP_Client, TypeProduitVeltrane AProduit = PVQ_TLX) {
        Clients.push_back(
            std::make_unique<TClientServeurEssai>(Serveur->CommunicationTcp()->GetPortNum(), AGenre, AProduit));
        EXPECT_NE(Clients.back()->Connexion, 0);
        return *Clients.back();
    }
    // A service of interlocutor 1's list as the client reaches it, through a proxy over the
    // service's declaration.
    template <class I>
    ComPtr<I> DistantServeur(TClientServeurEssai& AClient) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(InterlocuteurServiceEssai, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(I::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
        ProxiesServeur.push_back(proxy);
        return Supports<I>(proxy);
    }
    // The server's record of the connection a client's request came on: its first row.
    TypeClientIP LigneServeur(int32_t AIdentConnexion) {
        TypeClientIP client;
        Serveur->GetClientConnecte(AIdentConnexion, client);
        return client;
    }
    uint32_t IdentDe(uint32_t ANumero) { return FGestion.Base().Utilisateurs()->IdentDeNumero(ANumero); }
    // The identifiers of the server's connections, oldest first.
    std::vector<int32_t> ConnexionsServeur() {
        std::vector<int32_t> idents;
        std::vector<uint32_t> numeros;
        Serveur->GetTableClientConnecte()->TousLesNumeros(numeros);
        for (uint32_t n : numeros) idents.push_back(Serveur->GetTableClientConnecte()->Client(n).IdentConnexion);
        std::sort(idents.begin(), idents.end());
        return idents;
    }

    TEnregistrementGestionEssai FGestion;
    std::unique_ptr<TClassBlackListageClientServeur> BlackList;
    ComPtr<TGestionEtatModeExclusifServeur> Etat;
    ComPtr<TGestionUtilisateurConnecte> FContexte;
    TListeProxiesServicesInvocables Liste;
    TServiceEssaiServeur* Service = nullptr;
    std::unique_ptr<TVqServeurDonnees> Serveur;
    std::vector<std::unique_ptr<TClientServeurEssai>> Clients;
    std::vector<ComPtr<IProxyServiceInvocable>> ProxiesServeur; // DistantServeur's
    uint32_t Profil = 0, SuperUtilisateur = 0, Modificateur = 0, Consultant = 0, Administrateur = 0,
             SansAffectation = 0, GroupeModification = 0;
};

} // namespace essai_serveur
