#include "server/core/VqServeur.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "foundation/objects/ConversionObjet.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "host/ApplicationQt.h"
#include "host/ModeCommit.h"
#include "server/core/AdmissionOrdres.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/CommandesChargementBase.h"
#include "transport/CommunicationUdp.h"
#include "transport/ContexteDesactivation.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/IPAddress.h"
#include "transport/InterlocuteursReseau.h"
#include "transport/LigneClientGardee.h"
#include "transport/TextesRecus.h"
#include "transport/invocation/Interlocuteurs.h"
#include "transport/invocation/OrdreInvocationService.h"
#include "transport/orders/OrdreDeclencherException.h"
#include "transport/users/OrdresBaseUtilisateurs.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

TLX_CLASS_IMPL(TVqServeur)
TLX_CLASS_IMPL(TVqServeurDonnees)

namespace {

inline constexpr const char16_t* SOrdreNonRetransmis =
    u"Impossible de retransmettre l'ordre réseau au destinataire approprié (non actif) !";

// The interlocutor of the user-base change orders.
inline constexpr int32_t InterlocuteurBaseUtilisateurs = 8;

bool FluxChiffre(const TypeClientIP& AClient) {
    auto chiffre = [](uint8_t AFormat) { return AFormat == 2 || AFormat == 3; };
    return chiffre(AClient.InfosFluxDonnees[SensEmission].Format) &&
           chiffre(AClient.InfosFluxDonnees[SensReception].Format);
}

} // namespace

// Construction ------------------------------------------------------------------------------------

TVqServeur::TVqServeur(TClassBlackListageClientServeur* ABlackList, TClassLimitationDemandeDePresence* ALimitation)
    : FBlackList(ABlackList) {
    SetGenreApplication(GP_Serveur);
    SetCommunicationUdp(std::make_unique<TCommunicationUdpServeur>(ABlackList, ALimitation));
    SetCommunicationTcp(std::make_unique<TCommunicationTcpServeur>(ABlackList));
    ReinitialiserPorts();
    // The limits hold their defaults until the settings file gives others.
    SetLimitesConnexions(TypeLimitesConnexions{});
}

TVqServeur::~TVqServeur() {
    // The communications' events reach this object's overrides: they stop first.
    if (CommunicationUdp() && CommunicationUdp()->Actif()) CommunicationUdp()->Desactiver(MDA_Aucun, true);
    if (CommunicationTcp() && CommunicationTcp()->Actif()) CommunicationTcp()->Desactiver(MDA_Aucun, true);
    if (CommunicationTcp()) {
        CommunicationTcp()->SurChangementClientsConnectes = {};
        CommunicationTcp()->SurTraitementOrdreReseauAutorise = {};
    }
}

void TVqServeur::ConnecterEvenementsUdp() {
    TVqClientServeur::ConnecterEvenementsUdp();
    CommunicationUdp()->OnRemplirInfosHostServeur = Methode<&TVqServeur::RemplirInfosHost>(this);
    CommunicationUdp()->SurChangementClientsPresents = Methode<&TVqServeur::ChangementClientsPresents>(this);
    // A user logged in from an address proves that it receives what is sent there.
    CommunicationUdp()->SourceEprouvee = Methode<&TVqServeur::SourceUdpEprouvee>(this);
}

void TVqServeur::ConnecterEvenementsTcp() {
    TVqClientServeur::ConnecterEvenementsTcp();
    TCommunicationTcpServeur* tcp = CommunicationTcp();
    tcp->OnRemplirInfosHostServeur = Methode<&TVqServeur::RemplirInfosHost>(this);
    tcp->OnReceptionHostClient = Methode<&TVqServeur::ReceptionHostClient>(this);
    tcp->SurTraitementOrdreReseauAutorise = Methode<&TVqServeur::OrdreTcpAutorise>(this);
    tcp->SurChangementClientsConnectes = Methode<&TVqServeur::TraiterChangementClientsConnectes>(this);
    tcp->DefinirOrdreReseau(CM_DEMANDER_IDENTIFICATION, u"CM_DEMANDER_IDENTIFICATION", 1, 501,
                            Methode<&TVqServeur::TraiterDemandeIdentification>(this));
    tcp->DefinirOrdreReseau(CM_DEMANDER_AUTHENTIFICATION, u"CM_DEMANDER_AUTHENTIFICATION", 0, 800,
                            Methode<&TVqServeur::TraiterDemandeAuthentification>(this));
    tcp->DefinirOrdreReseau(CM_DEMANDER_LOGIN, u"CM_DEMANDER_LOGIN", 8, 8, Methode<&TVqServeur::TraiterDemandeLogin>(this));
    tcp->DefinirOrdreReseau(CM_ANNULER_LOGIN, u"CM_ANNULER_LOGIN", 0, 0, Methode<&TVqServeur::TraiterAnnulationLogin>(this));
}

// Ports -------------------------------------------------------------------------------------------

String TVqServeur::LirePortUdp() {
    return PortLocalUdp();
}

void TVqServeur::EcrirePortUdp(const String& APort) {
    SetPortLocalUdp(APort);
    if (FPortUdpInitial.empty()) FPortUdpInitial = APort;
}

String TVqServeur::LirePortTcp() {
    return PortLocalTcp();
}

void TVqServeur::EcrirePortTcp(const String& APort) {
    SetPortLocalTcp(APort);
    if (FPortTcpInitial.empty()) FPortTcpInitial = APort;
}

void TVqServeur::ReinitialiserPorts() {
    TVqClientServeur::ReinitialiserPorts();
    if (!FPortUdpInitial.empty()) SetPortLocalUdp(FPortUdpInitial);
    if (!FPortTcpInitial.empty()) SetPortLocalTcp(FPortTcpInitial);
}

// Events of the communications --------------------------------------------------------------------

void TVqServeur::RemplirInfosHost(TypeEnvoiHostServeur& AHote) {
    AHote.PortTCP = CommunicationTcp() ? CommunicationTcp()->GetPortNum() : 0;
    if (SurRemplirInfosHost) SurRemplirInfosHost(AHote);
    AHote.IdentProfilServeur = IdentProfilServeur();
}

void TVqServeur::ChangementClientsPresents(TObject*) {
    if (SurChangementClientsPresents) SurChangementClientsPresents();
    GetGestionnaireInvocateursMultiples()->Creer<TEvenementChangementClientsPresents>().Invoquer();
}

void TVqServeur::ReceptionHostClient(const TypeInfosEchange& AInfos, const TypeEnvoiHostClient& AHote) {
    // A peer that works for others (a server, an HTTP server, a relay) is taken only from an
    // address listed for its kind, whether the role checks of the settings are on or not.
    const TypeClientIP* ligne = ClientConnecte(AInfos.IdentConnexion);
    if (ligne && ligne->Direct()) {
        const TypeClientIP& client = *ligne;
        TypeParametreSecuriteClientServeur genre = ParametreSecuriteClientServeur_Erreur;
        switch (AHote.GenreProcess) {
        case GP_Serveur: genre = ParametreSecuriteClientServeur_AdresseServeur; break;
        case GP_ServeurHttp: genre = ParametreSecuriteClientServeur_AdresseServeurHttp; break;
        case GP_Relais: genre = ParametreSecuriteClientServeur_AdresseRelais; break;
        default: break;
        }
        if (genre != ParametreSecuriteClientServeur_Erreur &&
            !(FBlackList && FBlackList->EstUneIPListeePourGenre(TIPAddress::EnChaine(client.Adresse.sin_addr.s_addr),
                                                                genre))) {
            EnregistrerEvenement(client, u"IdentificationMachine", true, u"Type de client non autorisé à cette adresse");
            DeconnecterClient(AInfos.IdentConnexion, MDA_AdresseIpInterditeACeTypeDeClient); // the row may go
            return;
        }
    }
    TraiterReceptionHostClient(AInfos, AHote);
}

void TVqServeur::TraiterReceptionHostClient(const TypeInfosEchange& AInfos, const TypeEnvoiHostClient& AHote) {
    if (SurReceptionHostClient) SurReceptionHostClient(AInfos, AHote);
}

void TVqServeur::TraiterChangementClientsConnectes(uint32_t AIdentProfilServeur,
                                                   TypeGenreChangementClientsConnectes AChangement,
                                                   int32_t AIdentConnexion) {
    switch (AChangement) {
    case GCCC_Initialisation:
    case GCCC_Finalisation:
        FEtapesLogin.clear();
        FIdentificationsFaites.clear();
        break;
    case GCCC_Suppression: {
        FEtapesLogin.erase(AIdentConnexion);
        FIdentificationsFaites.erase(AIdentConnexion);
        // The connections that came through it left the table without a word of their own.
        std::erase_if(FEtapesLogin, [&](const auto& AEtape) { return !ClientConnecte(AEtape.first); });
        std::erase_if(FIdentificationsFaites, [&](int32_t AIdent) { return !ClientConnecte(AIdent); });
        break;
    }
    default: break;
    }
    if (SurChangementClientsConnectes) SurChangementClientsConnectes(AIdentProfilServeur, AChangement, AIdentConnexion);
    GetGestionnaireInvocateursMultiples()->Creer<TEvenementChangementClientsConnectes>().Invoquer(AChangement,
                                                                                                  AIdentConnexion);
}

void TVqServeur::SurDeconnexion(TObject* Sender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur) {
    FEtapesLogin.erase(AIdentConnexion);
    FIdentificationsFaites.erase(AIdentConnexion);
    TVqClientServeur::SurDeconnexion(Sender, AIdentConnexion, AIdentConnexionServeur);
}

// Activation --------------------------------------------------------------------------------------

void TVqServeur::Activer() {
    if (FUtiliserTcp && OnRequeteActivation && !OnRequeteActivation(this)) {
        GetGestionnaireInvocateursMultiples()->Creer<TEvenementRefusActivation>().Invoquer();
        return;
    }
    auto& changement = GetGestionnaireInvocateursMultiples()->Creer<TEvenementChangementActivation>();
    try {
        changement.Invoquer(ECA_Pre, true);
        if (FUtiliserUdp && !CommunicationUdp()->Activer(true) && !CommunicationUdp()->Actif()) return;
        if (FUtiliserTcp && !CommunicationTcp()->Activer(true) && !CommunicationTcp()->Actif()) {
            if (CommunicationUdp()->Actif()) CommunicationUdp()->Desactiver(MDA_Aucun, true);
            return;
        }
        changement.Invoquer(ECA_Post, true);
    } catch (const Exception&) {
        const TContexteDesactivation contexte(MDA_Aucun, {UDP, TCP}, false);
        try {
            Desactiver(&contexte, true);
        } catch (const Exception&) {
        }
        throw;
    }
}

// Orders ------------------------------------------------------------------------------------------

bool TVqServeur::OrdreTcpAutorise(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisations,
                                  int32_t AInterlocuteur) {
    return OrdreAutorise(AIdentConnexion, ANomOrdre, AAutorisations, AInterlocuteur);
}

bool TVqServeur::FiltreModeExclusif(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisations,
                                    int32_t AInterlocuteur, bool ARequete) {
    if (SurOrdreAutorise) return SurOrdreAutorise(AIdentConnexion, ANomOrdre, AAutorisations, AInterlocuteur);
    ComPtr<IConsultationEtatModeExclusif> etat;
    return !(ARequete && TrouverConsultationEtatModeExclusif(etat) && etat->EstEnModeExclusif());
}

bool TVqServeur::OrdreAutorise(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisationsSpeciales,
                               int32_t AIdentifiantInterlocuteur) {
    if (FArretNecessaire) return false;
    // The row read in place (every order passes here): nothing below changes the table before
    // the last read of it.
    const TypeClientIP* client = ClientConnecte(AIdentConnexion);
    if (!client) return false;
    const TClass classe = ClasseOrdreDeNom(ANomOrdre);
    // What only the server sends is never taken from a peer.
    if (classe && EstOrdreReserveAuServeur(classe)) return false;
    // Orders come only from logged-in connections, enciphered both ways.
    if (!FluxChiffre(*client) || !client->Logue()) return false;
    if (!PersonneToujoursConnue(*client)) {
        RetirerStatut(AIdentConnexion);
        return false;
    }
    const bool requete = classe && classe->InheritsFrom(&TRequeteReseau::ClassInfo);
    return FiltreModeExclusif(AIdentConnexion, ANomOrdre, AAutorisationsSpeciales, AIdentifiantInterlocuteur, requete);
}

uint32_t TVqServeur::CompteExecution(const TypeClientIP& AClient) {
    // Every connection runs under the account it authenticated with: a peer under its own, a
    // person of the school base under the persons account (the person in IdentEtendu).
    return AClient.IdentUtilisateur;
}

bool TVqServeur::DeserialiserEtGererOrdreReseauTcp(const TypeInfosEchange& AConnexion, const sockaddr_in& AAdresse,
                                                   bool AOrdreSpecial, const TBytes& AOrdre,
                                                   int32_t AIdentifiantInterlocuteur, int32_t AAutorisationsSpeciales,
                                                   const String& ANomOrdre) {
    ComPtr<IGestionnaireInterlocuteurs> gestionnaire =
        GestionnaireInterlocuteurs ? GestionnaireInterlocuteurs : GetGestionnaireInterlocuteurs();
    ComPtr<IInterlocuteur> interlocuteur = gestionnaire ? gestionnaire->GetInterlocuteur(AIdentifiantInterlocuteur) : nullptr;
    if (!interlocuteur || Supports<IInterlocuteurHorsServeur>(interlocuteur)) return false;
    // The row read in place: the scope copies what it needs before the order runs.
    const TypeClientIP* client = ClientConnecte(AConnexion.IdentConnexion);
    if (!client) return true;
    try {
        const TPorteeUtilisateurConnecte portee(client->IdentConnexion, client->IdentConnexionServeur,
                                                client->IdentConnexionServeur, client->Statut, client->GenreUtilisateur,
                                                CompteExecution(*client), client->IdentEtendu);
        return TVqClientServeur::DeserialiserEtGererOrdreReseauTcp(AConnexion, AAdresse, AOrdreSpecial, AOrdre,
                                                                   AIdentifiantInterlocuteur, AAutorisationsSpeciales,
                                                                   ANomOrdre);
    } catch (const Exception& e) {
        if (SupportsObjet<IArretServeurNecessaire>(const_cast<Exception*>(&e)))
            GererExceptionArretServeur(u"DeserialiserEtGererOrdreReseauTcp");
        return true;
    }
}

void TVqServeur::GererExceptionArretServeur(const String& AOrigine) {
    FArretNecessaire = true;
    const auto arreter = [this, AOrigine] {
        try {
            const TContexteDesactivation contexte(MDA_ArretFonctionServeur, {UDP, TCP}, false);
            Desactiver(&contexte, true);
            if (ComPtr<IJournauxEvenements> journaux = ExtensionDe<IJournauxEvenements>())
                journaux->Ecrire(u"Base", u"Anomalie", AOrigine, u"GestionExceptionArretServeur", 1);
        } catch (const Exception&) {
        }
        FArretNecessaire = false;
    };
    if (!TApplicationQt::PeutPoster()) return arreter();
    TApplicationQt::Poster([vivant = Vivant(), arreter] {
        if (const auto v = vivant.lock(); v && *v) arreter();
    });
}

void TVqServeur::VerifierInvocation(TOrdreInvocationService* AOrdre, const TypeClientIP& AClient) {
    // The level and the flags are this server's, read from the service it runs.
    TypeNiveauAcces niveau = NAC_Modification;
    int32_t autorisations = AS_SoumisModeExclusifParDefaut;
    if (TListeProxiesServicesInvocables* liste =
            AOrdre->Interlocuteur() ? AOrdre->Interlocuteur()->GetListeProxies(AOrdre->Liste()) : nullptr)
        if (LireDeclarationMethode(liste, AOrdre->GuidService(), AOrdre->NumeroMethode(), niveau, autorisations))
            autorisations = AutorisationsModeExclusif(niveau, autorisations);
    if (!NiveauAccesAccorde(niveau, AClient, IdentProfilServeur()))
        throw EExceptionSerialisable(SDroitsInsuffisants);
    if (!FiltreModeExclusif(AClient.IdentConnexion, AOrdre->ClassName(), autorisations, 0, true))
        throw EExceptionSerialisable(SRefusModeExclusif);
}

void TVqServeur::AvantExecutionOrdre(TOrdreReseau* AOrdre) {
    if (!AOrdre) return;
    const int32_t connexion = int32_t(AOrdre->DonneesConnexion);
    // The whole user base (every account with its enciphered password) goes only to an
    // administrator; the profiles alone, which a log-in needs, to any logged-in connection.
    if (auto* recuperation = ConversionObjet<TCommandeRecupererBaseUtilisateurs>(AOrdre);
        recuperation && !recuperation->ProfilsSeulement) {
        TypeClientIP client;
        if (!GetClientConnecte(connexion, client) || !NiveauAccesAccorde(NAC_Administration, client, IdentProfilServeur()))
            throw EExceptionSerialisable(SDroitsInsuffisants);
    }
    if (!AOrdre->EstRequete()) return;
    if (auto* invocation = ConversionObjet<TOrdreInvocationService>(AOrdre)) {
        // The row read in place: the checks only read the table.
        const TypeClientIP* client = ClientConnecte(connexion);
        if (!client) throw EExceptionSerialisable(SDroitsInsuffisants);
        VerifierInvocation(invocation, *client);
    }
    DeclencherDebutRequete(connexion);
    SignalerDebutRequete(connexion);
}

void TVqServeur::ApresExecutionOrdre(TOrdreReseau* AOrdre) {
    if (!AOrdre || !AOrdre->EstRequete()) return;
    const int32_t connexion = int32_t(AOrdre->DonneesConnexion);
    DeclencherFinRequete(connexion);
    SignalerFinRequete(connexion);
}

void TVqServeur::DeclencherDebutRequete(int32_t AIdentConnexion) {
    if (SurDebutRequete) SurDebutRequete(AIdentConnexion);
}

void TVqServeur::DeclencherFinRequete(int32_t AIdentConnexion) {
    if (SurFinRequete) SurFinRequete(AIdentConnexion);
}

void TVqServeur::RepondreNonRetransmis(uint8_t AGenre, int32_t AIdentConnexion) {
    const Exception erreur(SOrdreNonRetransmis);
    ComPtr<IInterlocuteur> interlocuteur;
    CreerInterlocuteurClientUnique(0, this, AGenre, AIdentConnexion, interlocuteur);
    TOrdreDeclencherException ordre(erreur, interlocuteur.get());
    EnvoyerReponseOrdre(AGenre, &ordre, AIdentConnexion);
}

void TVqServeur::SurOrdreRecuTcp(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, const String& ANomOrdre,
                                 int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur, TBytes& AOrdre) {
    if (AInfos.Genre != GE_Unique) return;
    const TClass classe = ClasseOrdreDeNom(ANomOrdre);
    if (classe && DeserialiserEtGererOrdreReseauTcp(AInfos, AAdresse, true, AOrdre, AIdentifiantInterlocuteur,
                                                    AAutorisationsSpeciales, ANomOrdre))
        return;
    if (PointAccesLie && PointAccesLie->TcpActif() && PointAccesLie->CommunicationTcp()) {
        PointAccesLie->CommunicationTcp()->EnvoyerOrdreReseau(
            TCommunicationTcpServeur::AuClient(IdentConnexionServeurDe(AInfos.IdentConnexion)),
            TypeChaineCourte128(ANomOrdre), AAutorisationsSpeciales, AIdentifiantInterlocuteur, AOrdre);
        return;
    }
    RepondreNonRetransmis(GenreCommunicationTcp, AInfos.IdentConnexion);
}

void TVqServeur::SurOrdreRecuUdp(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, const String& ANomOrdre,
                                 int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur, TBytes& AOrdre) {
    if (AInfos.Genre != GE_Unique && AInfos.Genre != GE_Diffusion) return;
    if (ClasseOrdreDeNom(ANomOrdre) && DeserialiserEtGererOrdreReseauUdp(AInfos, AAdresse, AOrdre, AIdentifiantInterlocuteur,
                                                                       AAutorisationsSpeciales, ANomOrdre))
        return;
    RepondreNonRetransmis(GenreCommunicationUdp, AInfos.IdentConnexion);
}

int32_t TVqServeur::IdentConnexionServeurDe(int32_t AIdentConnexion) {
    TypeClientIP client;
    return GetClientConnecte(AIdentConnexion, client) ? client.IdentConnexionServeur : 0;
}

// The user base's changes -------------------------------------------------------------------------

void TVqServeur::DiffuserChangementBaseUtilisateurs(TOrdreReseau* AOrdre, int32_t AArgument) {
    ComPtr<IResultat> resultat;
    AOrdre->Envoyer(&TComportementAsynchrone::ClassInfo, AArgument, resultat);
}

namespace {

// The user base reports mode 1 (the server's) and there is someone to tell.
template <class T, class R>
bool LireChangementBU(TVqServeur& AServeur, TypeGenreModifBU AGenre, uint32_t AIdent, T* ATable, R& ARecord, ComPtr<IInterlocuteur>& AInterlocuteur) {
    ComPtr<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
    if (!ATable || !gestion || !gestion->GetBaseXi() || gestion->GetBaseXi()->ModeBase() != 1 || !AServeur.TcpActif())
        return false;
    if (AGenre < GM_Suppression) {
        const uint32_t numero = ATable->NumeroDeIdent(AIdent);
        if (numero == 0 || !ATable->TryLireArticle(numero, ARecord)) return false;
    }
    ComPtr<IGestionnaireInterlocuteurs> gestionnaire =
        AServeur.GestionnaireInterlocuteurs ? AServeur.GestionnaireInterlocuteurs : GetGestionnaireInterlocuteurs();
    AInterlocuteur = gestionnaire ? gestionnaire->GetInterlocuteur(InterlocuteurBaseUtilisateurs) : nullptr;
    return AInterlocuteur != nullptr;
}

} // namespace

void TVqServeur::SurChangementProfilServeur(TypeGenreModifBU AGenre, uint32_t AIdent, TXiProfilServeur* ATable) {
    TypeProfilServeur profil;
    ComPtr<IInterlocuteur> interlocuteur;
    if (LireChangementBU(*this, AGenre, AIdent, ATable, profil, interlocuteur)) {
        TOrdreModificationProfilServeur ordre(interlocuteur.get(), AIdent, AGenre, profil);
        DiffuserChangementBaseUtilisateurs(&ordre, 0x20);
    }
    TVqClientServeur::SurChangementProfilServeur(AGenre, AIdent, ATable);
}

void TVqServeur::SurChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t AIdent, TXiUtilisateur* ATable) {
    TypeUtilisateur utilisateur;
    ComPtr<IInterlocuteur> interlocuteur;
    if (LireChangementBU(*this, AGenre, AIdent, ATable, utilisateur, interlocuteur)) {
        if (AGenre == GM_Suppression) {
            TOrdreModificationUtilisateur ordre(interlocuteur.get(), AIdent, AGenre, utilisateur);
            DiffuserChangementBaseUtilisateurs(&ordre, 0x40);
        } else {
            DiffuserChangementUtilisateur(AGenre, AIdent, utilisateur);
        }
    }
    TVqClientServeur::SurChangementUtilisateur(AGenre, AIdent, ATable);
    RevoirStatutsConnexions();
}

void TVqServeur::SurChangementGroupeUtilisateurs(TypeGenreModifBU AGenre, uint32_t AIdent,
                                                 TXiGroupeUtilisateurs* ATable) {
    TypeGroupeUtilisateurs groupe;
    ComPtr<IInterlocuteur> interlocuteur;
    if (LireChangementBU(*this, AGenre, AIdent, ATable, groupe, interlocuteur)) {
        TOrdreModificationGroupeUtilisateurs ordre(interlocuteur.get(), AIdent, AGenre, groupe);
        DiffuserChangementBaseUtilisateurs(&ordre, 0x40);
    }
    TVqClientServeur::SurChangementGroupeUtilisateurs(AGenre, AIdent, ATable);
    RevoirStatutsConnexions();
}

void TVqServeur::SurChangementAffectationUtilisateur(TypeGenreModifBU AGenre, uint32_t AIdent,
                                                     TXiAffectationUtilisateur* ATable) {
    TypeAffectationUtilisateur affectation;
    ComPtr<IInterlocuteur> interlocuteur;
    if (LireChangementBU(*this, AGenre, AIdent, ATable, affectation, interlocuteur)) {
        TOrdreModificationAffectationUtilisateur ordre(interlocuteur.get(), AIdent, AGenre, affectation);
        DiffuserChangementBaseUtilisateurs(&ordre, 0x40);
    }
    TVqClientServeur::SurChangementAffectationUtilisateur(AGenre, AIdent, ATable);
    RevoirStatutsConnexions();
}

void TVqServeur::DiffuserChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t AIdent,
                                               const TypeUtilisateur& AUtilisateur) {
    TXiClientConnecte* table = GetTableClientConnecte();
    if (!table) return;
    // The others' copy of the row carries no login secret: the enciphered login and password
    // would let a client encipher a login of its own under the user's key.
    TypeUtilisateur sansSecrets = AUtilisateur;
    sansSecrets.LoginUtilisateur = TypeLoginChiffre();
    sansSecrets.MotDePasse = TypeMotDePasseChiffre();
    std::vector<uint32_t> numeros;
    table->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        if (!table->Existe(n)) continue;
        const TypeClientIP& client = table->Client(n);
        if (!client.Logue()) continue;
        const bool administrateur = NiveauAccesAccorde(NAC_Administration, client, IdentProfilServeur());
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(InterlocuteurBaseUtilisateurs, this, GenreCommunicationTcp, client.IdentConnexion,
                                       interlocuteur);
        TOrdreModificationUtilisateur ordre(interlocuteur.get(), AIdent, AGenre,
                                            administrateur ? AUtilisateur : sansSecrets);
        DiffuserChangementBaseUtilisateurs(&ordre, 0);
    }
}

void TVqServeur::RevoirStatutsConnexions() {
    TCommunicationTcpServeur* tcp = CommunicationTcp();
    TXiClientConnecte* table = GetTableClientConnecte();
    if (!tcp || !table) return;
    std::vector<uint32_t> numeros;
    table->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        if (!table->Existe(n)) continue;
        TypeClientIP client = table->Client(n);
        const TypeStatutConnection statut =
            PersonneToujoursConnue(client) ? StatutSelonBaseUtilisateurs(client, IdentProfilServeur()) : NonAutorise;
        if (statut == client.Statut) continue;
        client.Statut = statut;
        tcp->ModifierClientConnecteAvecNotifications(n, client, true);
    }
}

bool TVqServeur::PersonneToujoursConnue(const TypeClientIP& AClient) {
    return AClient.GenreUtilisateur == 0 || AClient.GenreClient != GP_Client || !SurPersonneConnue ||
           SurPersonneConnue(AClient.GenreUtilisateur, AClient.IdentEtendu);
}

void TVqServeur::RetirerStatut(int32_t AIdentConnexion) {
    TCommunicationTcpServeur* tcp = CommunicationTcp();
    uint32_t numero;
    TypeClientIP client;
    if (!tcp || !tcp->TrouverClientConnecteDIdent(AIdentConnexion, numero, client)) return;
    client.Statut = NonAutorise;
    tcp->ModifierClientConnecteAvecNotifications(numero, client, true);
}

// The requested base --------------------------------------------------------------------------------

void TVqServeur::GestionGenreBaseDemandee(int32_t AIdentConnexion, TypeGenreBaseDemandee AGenre,
                                          const String& ANomBase) {
    if (!CommunicationTcp()) return;
    CommunicationTcp()->GestionGenreBaseDemandee(AIdentConnexion, AGenre, ANomBase);
    TypeClientIP client;
    if ((AGenre == GBD_Nul || AGenre == GBD_BasePubliee) && GetClientConnecte(AIdentConnexion, client) &&
        !client.Direct()) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(16, this, GenreCommunicationTcp, client.IdentConnexionParent, interlocuteur);
        TCommandeModificationChargementBase commande(interlocuteur.get(), uint32_t(AIdentConnexion), AGenre, String());
        ComPtr<IResultat> resultat;
        commande.Envoyer(&TComportementAsynchrone::ClassInfo, 0, resultat);
    }
}

// IServeur ----------------------------------------------------------------------------------------

void TVqServeur::CompterConnexionsProfil(TypeCompteursConnexionsProfil& ACompteurs) {
    ACompteurs.fill(0);
    TXiClientConnecte* table = GetTableClientConnecte();
    if (!table) return;
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
    TXiProfilServeur* profils = GetXiProfilServeur();
    const uint32_t numeroProfil = profils ? profils->NumeroDeIdent(IdentProfilServeur()) : 0;
    std::vector<uint32_t> numeros;
    table->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        const TypeClientIP& c = table->Client(n);
        if (c.IdentProfilServeur != IdentProfilServeur() || !c.Logue()) continue;
        switch (c.GenreClient) {
        case GP_Serveur:
            if (c.EnService) ++ACompteurs[0];
            break;
        case GP_ServeurHttp:
            if (c.EnService) ++ACompteurs[1];
            break;
        case GP_ServiceWeb:
            if (c.EnService) ++ACompteurs[2];
            break;
        case GP_Relais:
            if (c.EnService) ++ACompteurs[3];
            break;
        case GP_Client: {
            if (c.Statut == AutoriseConsult) {
                ++ACompteurs[5];
                break;
            }
            if (c.Statut == AutoriseModifRestreinte) {
                ++ACompteurs[6];
                break;
            }
            const uint32_t compte = utilisateurs ? utilisateurs->NumeroDeIdent(c.IdentUtilisateur) : 0;
            TypeUtilisateur u;
            if (compte == 0 || !utilisateurs->LireUtilisateur(compte, u)) {
                ++ACompteurs[4];
            } else if (u.GenreUtilisateur == GU_SuperUtilisateur) {
                ++ACompteurs[9];
            } else if (u.GenreUtilisateur == GU_Invite) {
                ++ACompteurs[8];
            } else if (affectations && affectations->AutorisationDeUtilisateurSurProfil(compte, numeroProfil) == GA_Admin) {
                ++ACompteurs[7];
            } else {
                ++ACompteurs[4];
            }
            break;
        }
        default: break;
        }
    }
}

bool TVqServeur::GetDeconnecterClientsMorts() {
    return CommunicationTcp() && CommunicationTcp()->DeconnecterClientsMorts;
}

void TVqServeur::SetDeconnecterClientsMorts(bool AValeur) {
    if (CommunicationTcp()) CommunicationTcp()->DeconnecterClientsMorts = AValeur;
}

TXiClientConnecte* TVqServeur::GetTableClientConnecte() {
    return CommunicationTcp() ? CommunicationTcp()->TableClientConnecte() : nullptr;
}

TXiClientPresent* TVqServeur::GetTableClientPresent() {
    return CommunicationUdp() ? CommunicationUdp()->TableClientPresent() : nullptr;
}

TXiClientAContacter* TVqServeur::GetTableClientAContacter() {
    return CommunicationTcp() ? &CommunicationTcp()->TableClientAContacter() : nullptr;
}

void TVqServeur::AjouterClientAContacter(const TypeDefClientAContacter& AClient) {
    if (CommunicationTcp()) CommunicationTcp()->AjouterClientAContacter(AClient);
}

void TVqServeur::EffacerBlacklist() {
    if (FBlackList) FBlackList->EffacerBlacklist();
}

void TVqServeur::DeconnecterClient(int32_t AIdentConnexion, TypeModeDeconnexionApplicatif ASignal) {
    if (CommunicationTcp()) CommunicationTcp()->DeconnecterClient(AIdentConnexion, ASignal, 0);
}

void TVqServeur::ModifierClientConnecte(int32_t AIdentConnexion, const TypeClientIP& AClient) {
    uint32_t numero;
    TypeClientIP actuel;
    if (CommunicationTcp() && CommunicationTcp()->TrouverClientConnecteDIdent(AIdentConnexion, numero, actuel))
        CommunicationTcp()->ModifierClientConnecteAvecNotifications(numero, AClient, false);
}

const TypeClientIP* TVqServeur::ClientConnecte(int32_t AIdentConnexion) {
    return CommunicationTcp() ? CommunicationTcp()->ClientConnecteDIdent(AIdentConnexion) : nullptr;
}

bool TVqServeur::GetClientConnecte(int32_t AIdentConnexion, TypeClientIP& AClient) {
    uint32_t numero;
    return CommunicationTcp() && CommunicationTcp()->TrouverClientConnecteDIdent(AIdentConnexion, numero, AClient);
}

TypeLimitesConnexions TVqServeur::GetLimitesConnexions() {
    TypeLimitesConnexions limites = CommunicationTcp() ? CommunicationTcp()->Limites() : TypeLimitesConnexions{};
    if (CommunicationUdp()) {
        limites.NbMaxDatagrammesUdpParSource = CommunicationUdp()->LimitationParSource.ParSeconde();
        limites.NbMinDatagrammesUdpServeur = CommunicationUdp()->NombreMinimumParSeconde;
    }
    if (FBlackList) limites.NbAdressesSuiviesHorsBans = FBlackList->FNbAdressesSuiviesHorsBans;
    return limites;
}

void TVqServeur::SetLimitesConnexions(const TypeLimitesConnexions& ALimites) {
    if (CommunicationTcp()) CommunicationTcp()->SetLimites(ALimites);
    SetTailleMaxTexteRecu(ALimites.TailleMaxTexteRecu);
    SetBornesTextesAppels(ALimites.TailleMaxTextesAppel, ALimites.TailleMaxTextesParUtilisateurHeure);
    if (CommunicationUdp()) {
        CommunicationUdp()->LimitationParSource.SetParSeconde(ALimites.NbMaxDatagrammesUdpParSource);
        CommunicationUdp()->NombreMinimumParSeconde = ALimites.NbMinDatagrammesUdpServeur;
    }
    if (FBlackList) FBlackList->FNbAdressesSuiviesHorsBans = ALimites.NbAdressesSuiviesHorsBans;
}

bool TVqServeur::SourceUdpEprouvee(uint32_t AAdresse) {
    return CommunicationTcp() && CommunicationTcp()->AdresseEprouvee(AAdresse);
}

bool TVqServeur::UtilisateurConnecte(uint32_t AIdentUtilisateur) {
    uint32_t numero;
    TypeClientIP client;
    return CommunicationTcp() &&
           CommunicationTcp()->TrouverClientConnecteDUtilisateur(0, AIdentUtilisateur, 0x7, numero, client);
}

// The data server ---------------------------------------------------------------------------------

TVqServeurDonnees::TVqServeurDonnees(TClassBlackListageClientServeur* ABlackList,
                                     TClassLimitationDemandeDePresence* ALimitation)
    : TVqServeur(ABlackList, ALimitation) {}

TVqServeurDonnees::~TVqServeurDonnees() {
    FBase = nullptr;
}

void TVqServeurDonnees::SetBaseDeDonnees(IBaseDeDonnees* ABase) {
    FBase = ABase;
}

void TVqServeurDonnees::SignalerDebutRequete(int32_t AIdentConnexion) {
    if (CommunicationTcp() && CommunicationTcp()->Actif()) CommunicationTcp()->SignalerDebutRequete(AIdentConnexion);
}

void TVqServeurDonnees::SignalerFinRequete(int32_t AIdentConnexion) {
    if (CommunicationTcp() && CommunicationTcp()->Actif()) CommunicationTcp()->SignalerFinRequete(AIdentConnexion);
}

void TVqServeurDonnees::DeclencherDebutRequete(int32_t AIdentConnexion) {
    TVqServeur::DeclencherDebutRequete(AIdentConnexion);
}

void TVqServeurDonnees::DeclencherFinRequete(int32_t AIdentConnexion) {
    TVqServeur::DeclencherFinRequete(AIdentConnexion);
}

void TVqServeurDonnees::SurConnexion(TObject* Sender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur) {
    uint32_t numero;
    TLigneClientGardee ligne;
    TypeClientIP& client = ligne.Ligne();
    TCommunicationTcpServeur* tcp = CommunicationTcp();
    if (tcp && tcp->TrouverClientConnecteDIdent(AIdentConnexion, numero, client)) {
        client.IdentProfilServeur = IdentProfilServeur();
        if (PointAccesLie) {
            if (!PointAccesLie->TcpActif()) {
                tcp->DeconnecterClientNumero(numero, MDA_ArretFonctionServeur);
                return;
            }
            client.ConnexionPrete = false;
            tcp->ModifierClientConnecteAvecNotifications(numero, client);
            PointAccesLie->CommunicationTcp()->DemanderIdentConnexion(0, AIdentConnexion, client.Adresse);
        } else {
            tcp->ModifierClientConnecteAvecNotifications(numero, client);
        }
    }
    TVqServeur::SurConnexion(Sender, AIdentConnexion, AIdentConnexionServeur);
}

void TVqServeurDonnees::SurDeconnexionApplicatif(TObject* Sender, int32_t AIdentConnexion,
                                                 TypeModeDeconnexionApplicatif ACause, TDateTime ADate) {
    uint32_t numero;
    TypeClientIP client;
    TCommunicationTcpServeur* tcp = CommunicationTcp();
    if (tcp && tcp->TrouverClientConnecteDIdent(AIdentConnexion, numero, client)) {
        if (client.Direct())
            tcp->DeconnecterClientNumero(numero, MDA_Aucun, 0);
        else
            tcp->ClientNumeroDeconnecte(numero, true);
    }
    TVqServeur::SurDeconnexionApplicatif(Sender, AIdentConnexion, ACause, ADate);
}

void TVqServeurDonnees::SurCommunicationPrete(int32_t AIdentLocal, int32_t AIdentDirect) {
    if (!PointAccesLie && CommunicationTcp())
        CommunicationTcp()->EnvoyerIdentConnexion(AIdentDirect, AIdentDirect, AIdentDirect, AIdentDirect, AIdentDirect);
    TVqServeur::SurCommunicationPrete(AIdentLocal, AIdentDirect);
}

void TVqServeurDonnees::TraiterReceptionHostClient(const TypeInfosEchange& AInfos, const TypeEnvoiHostClient& AHote) {
    TypeClientIP client;
    if (PointAccesLie && PointAccesLie->TcpActif() && PointAccesLie->CommunicationTcp() &&
        GetClientConnecte(AInfos.IdentConnexion, client))
        PointAccesLie->CommunicationTcp()->EnvoyerHostClient(
            TCommunicationTcpServeur::AuClient(client.IdentConnexionServeur), &AHote);
    TVqServeur::TraiterReceptionHostClient(AInfos, AHote);
}
