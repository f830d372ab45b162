#include "transport/CommunicationTcpServeur.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/SynchronisationDifferee.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "host/JournalResume.h"
#include "host/Minuterie.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/BufferDynamique.h"
#include "transport/ExceptionsReseau.h"
#include "transport/SocketTcp.h"
#include "transport/orders/OrdreDeclencherException.h"
#include "transport/orders/tests/OctetsOrdres.h"
#include "transport/tests/ClientEssai.h"

#include <arpa/inet.h>
#include <cstring>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <atomic>
#include <algorithm>
#include <chrono>

using namespace essaitcp;

namespace {

const String kCle = u"0123456789abcdefghijABCDEFGHIJ0123456789abcdefghijABCDEFGHIJ";

// A command holding nothing of its own.
class TCommandeEssaiTcp : public TCommandeReseau {
    TLX_CLASS(TCommandeEssaiTcp, TCommandeReseau)
public:
    using TCommandeReseau::TCommandeReseau;
    void Traiter(ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }
};
TLX_CLASS_IMPL(TCommandeEssaiTcp)

class TJournauxEssaiTcp : public TObjetInterfacable, public virtual IJournauxEvenements {
    TLX_CLASS(TJournauxEssaiTcp, TObjetInterfacable)
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournauxEssaiTcp() : TObjetInterfacable(true) {}
    void Initialiser() override {}
    void Ecrire(const String& ACategorie, const String&, const String& AInfos, const String& ADetail, uint32_t) override {
        Entrees.push_back(ACategorie + u"|" + AInfos + u"|" + ADetail);
    }
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t, uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>&) override {}
    void GetNomFichier(uint8_t, String&) override {}
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
    std::vector<String> Entrees;
};
TLX_CLASS_IMPL(TJournauxEssaiTcp)

// A server on 127.0.0.1 and a free port, with an echo message, its blacklist, and what its
// events tell.
class ServeurTcp : public AvecQt {
protected:
    void SetUp() override {
        AvecQt::SetUp();
        TCommandeEssaiTcp::ClassInfo.DeclarerMetaInfoClasse();
        FBlackListe.DeclarerEvenement(u"Connexion", false, true, 20, 0);
        FBlackListe.DeclarerEvenement(u"IdentificationMachine", true, false, 20, 0);
        FBlackListe.DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
        FBlackListe.SetLimiteBlackListage(EntiteIP, 1000000);
        FBlackListe.SetLimiteBlackListage(EntiteMachine, 1000000);
        FJournaux = new TJournauxEssaiTcp;
        TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                           static_cast<IJournauxEvenements*>(FJournaux));
        Creer();
    }
    void TearDown() override {
        FServeur.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        AvecQt::TearDown();
    }
    void Creer() {
        FServeur = std::make_unique<TCommunicationTcpServeur>(&FBlackListe);
        FServeur->FAdresseLocal = u"127.0.0.1";
        FServeur->DefinirOrdreReseau(CM_ECHO, u"CM_ECHO", 0, 100000, Methode<&ServeurTcp::Echo>(this));
        FServeur->SurMauvaisFormatEchangeDonnees = Methode<&ServeurTcp::MauvaisFormat>(this);
        FServeur->SurChangementClientsConnectes = Methode<&ServeurTcp::Changement>(this);
        FServeur->SurTraitementOrdreReseauAutorise = Methode<&ServeurTcp::Autoriser>(this);
        FServeur->ExecuterOrdreReseau = Methode<&ServeurTcp::Executer>(this);
        ASSERT_TRUE(FServeur->Activer());
        FPort = FServeur->GetPortNum();
        ASSERT_NE(FPort, 0);
    }

    bool Echo(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t, const void* AParametre, uint32_t ATaille) {
        FServeur->EnvoyerOrdreRecord(AInfos, CM_ECHO, AParametre, ATaille);
        return true;
    }
    void MauvaisFormat(const sockaddr_in&, const String&, const String& ARaison) { Raisons.push_back(ARaison); }
    void Changement(uint32_t, TypeGenreChangementClientsConnectes AChangement, int32_t AIdent) {
        Changements.push_back({AChangement, AIdent});
    }
    bool Autoriser(int32_t, const String&, int32_t, int32_t) { return OrdresAutorises; }
    void Executer(const sockaddr_in&, const TypeInfosEchange& AInfos, const String& ANom, int32_t AAutorisations,
                  int32_t AInterlocuteur, TBytes& AOrdre) {
        Executes.push_back({AInfos.IdentConnexion, ANom, AAutorisations, AInterlocuteur, AOrdre});
    }

    uint32_t NombreClients() const {
        return FServeur->TableClientConnecte() ? FServeur->TableClientConnecte()->NombreArticles() : 0;
    }
    // A client connected and admitted: its row exists.
    std::unique_ptr<TClientEssai> Connecter() {
        const int32_t avant = FServeur->ProchainIdentConnexion();
        auto c = std::make_unique<TClientEssai>(FPort);
        EXPECT_TRUE(Attendre([&] { return FServeur->ProchainIdentConnexion() > avant && c->Connecte(); }));
        return c;
    }
    // Clients 1 to ANombre connected, logged in for modification, enciphered both ways.
    std::vector<std::unique_ptr<TClientEssai>> ConnecterLoguesChiffres(int32_t ANombre) {
        std::vector<std::unique_ptr<TClientEssai>> clients;
        for (int32_t ident = 1; ident <= ANombre; ++ident) {
            clients.push_back(Connecter());
            clients.back()->Cle = kCle;
            Modifier(ident, [](TypeClientIP& c) {
                c.Statut = AutoriseModif;
                for (int32_t sens : {SensEmission, SensReception}) {
                    c.InfosFluxDonnees[sens].Format = 2;
                    c.InfosFluxDonnees[sens].Cle = kCle;
                }
            });
        }
        return clients;
    }
    static TBytes Alea(size_t ATaille, uint32_t AGraine) {
        TBytes alea(ATaille);
        std::mt19937 generateur{AGraine};
        for (auto& o : alea) o = uint8_t(generateur());
        return alea;
    }
    // An echo frame of AParametre, enciphered as those clients send.
    static TBytes EchoChiffre(const TBytes& AParametre) {
        const TBytes claire = Trame(CM_ECHO, AParametre);
        TypeInfoFluxDonnees emission;
        emission.Format = 2;
        emission.Cle = kCle;
        TBytes trame;
        TCommunicationIp::ChiffrerTrame(claire.data(), uint32_t(claire.size()), emission, trame);
        return trame;
    }
    TypeClientIP Ligne(int32_t AIdent) {
        uint32_t n = 0;
        TypeClientIP c;
        EXPECT_TRUE(FServeur->TrouverClientConnecteDIdent(AIdent, n, c)) << AIdent;
        return c;
    }
    void Modifier(int32_t AIdent, const std::function<void(TypeClientIP&)>& AChangement) {
        uint32_t n = 0;
        TypeClientIP c;
        ASSERT_TRUE(FServeur->TrouverClientConnecteDIdent(AIdent, n, c));
        AChangement(c);
        FServeur->ModifierClientConnecteAvecNotifications(n, c);
    }
    // An echo round trip: the connection is served.
    bool Servi(TClientEssai& AClient, uint8_t AValeur = 42) {
        const size_t avant = AClient.Recus.size();
        AClient.Envoyer(Trame(CM_ECHO, {AValeur}));
        return AClient.Attendre(avant + 1) && AClient.Recus.back().Id == CM_ECHO &&
               AClient.Recus.back().Parametre == TBytes{AValeur};
    }
    uint32_t Points(const char* AAdresse = "127.0.0.1") {
        TypeOctetsAdresse octets;
        DecomposerAdresse(FromUtf8(AAdresse), octets);
        auto& entrees = const_cast<TXiBlackListageCSIP&>(FBlackListe.Entrees());
        const uint32_t n = entrees.Chercher(octets, String());
        return n ? entrees.Entree(n).PointBlackList : 0;
    }

    // What the security journal writes from now on, "Infos|Detail" each entry.
    std::vector<String>& CapterJournalSecurite() {
        FServeur->JournalSecurite().Sortie = [this](const String&, const String&, const String& AInfos,
                                                    const String& ADetail) { Securite.push_back(AInfos + u"|" + ADetail); };
        return Securite;
    }

    struct Execute {
        int32_t Ident;
        String Nom;
        int32_t Autorisations, Interlocuteur;
        TBytes Ordre;
    };
    TClassBlackListageClientServeur FBlackListe;
    TJournauxEssaiTcp* FJournaux = nullptr;
    std::vector<String> Securite; // outlives the server, whose journal may write to it as it goes
    std::unique_ptr<TCommunicationTcpServeur> FServeur;
    uint16_t FPort = 0;
    std::vector<String> Raisons;
    std::vector<std::pair<TypeGenreChangementClientsConnectes, int32_t>> Changements;
    std::vector<Execute> Executes;
    bool OrdresAutorises = false;
};

TEST_F(ServeurTcp, IdentifiersGrowAndAreNeverReused) {
    auto c1 = Connecter();
    auto c2 = Connecter();
    EXPECT_EQ(Ligne(1).Statut, NonAutorise);
    EXPECT_TRUE(Ligne(2).Direct());
    EXPECT_EQ(Ligne(2).InfosFluxDonnees[SensEmission].Format, 1);
    ASSERT_GE(Changements.size(), 3u);
    EXPECT_EQ(Changements[0].first, GCCC_Initialisation);
    EXPECT_EQ(Changements[1], std::make_pair(GCCC_Creation, 1));
    EXPECT_EQ(Changements[2], std::make_pair(GCCC_Creation, 2));
    // The connection penalty stays until the log-in gives it back.
    EXPECT_EQ(Points(), 40u);
    EXPECT_TRUE(Ligne(1).PointsBlackListageConnexionARecuperer);

    c1.reset(); // the peer goes: its row goes with the loss
    ASSERT_TRUE(Attendre([&] { return NombreClients() == 1; }));
    EXPECT_EQ(Changements.back(), std::make_pair(GCCC_Suppression, 1));

    ASSERT_TRUE(FServeur->Desactiver());
    EXPECT_TRUE(Attendre([&] { return c2->Ferme; }));
    EXPECT_EQ(Changements.back().first, GCCC_Finalisation);
    ASSERT_TRUE(FServeur->Activer());
    FPort = FServeur->GetPortNum();
    auto c3 = Connecter();
    EXPECT_EQ(Ligne(3).IdentConnexion, 3);
    EXPECT_TRUE(Servi(*c3));
    // Packets that name no connection, or their own, are their connection's.
    EXPECT_EQ(c3->Recus.back().Ident, 3);
}

TEST_F(ServeurTcp, ActivationFailures) {
    TCommunicationTcpServeur autre(nullptr);
    autre.FAdresseLocal = u"127.0.0.1";
    autre.FPortLocal = IntToStr(FPort); // taken
    EXPECT_THROW(autre.Activer(), EActivationImpossible);
    EXPECT_FALSE(autre.Actif());
    EXPECT_EQ(autre.TableClientConnecte(), nullptr);
    autre.FPortLocal = u"service-tlx-inconnu";
    EXPECT_THROW(autre.Activer(), EConversionPortImpossible);
    autre.FPortLocal = u"0";
    EXPECT_TRUE(autre.Activer());
}

TEST_F(ServeurTcp, HostRecordsBothWays) {
    auto c = Connecter();
    TypeEnvoiHostClient hote;
    std::memset(static_cast<void*>(&hote), 0, sizeof hote);
    hote.GenreProcess = GP_Client;
    hote.Host = TypeChaineCourte31Ansi::DepuisChaine(u"POSTE12");
    c->Envoyer(Trame(CM_ENVOYER_HOST, Octets(hote)));
    ASSERT_TRUE(c->Attendre(1));
    EXPECT_EQ(c->Recus[0].Id, CM_ENVOYER_HOST);
    EXPECT_EQ(c->Recus[0].Parametre.size(), 402u);
    EXPECT_EQ(Ligne(1).GenreClient, GP_Client);
    EXPECT_EQ(Ligne(1).Host, u"POSTE12");
    // The oldest clients send 53 bytes and read 109.
    TBytes ancien(53);
    ancien[0] = GP_Client;
    c->Envoyer(Trame(CM_ENVOYER_HOST, ancien));
    ASSERT_TRUE(c->Attendre(2));
    EXPECT_EQ(c->Recus[1].Parametre.size(), 109u);
    // A request for the server's record.
    c->Envoyer(Trame(CM_DEMANDER_HOST));
    ASSERT_TRUE(c->Attendre(3));
    EXPECT_EQ(c->Recus[2].Parametre.size(), 402u);
}

TEST_F(ServeurTcp, HostOfAKindNotAllowedFromItsAddressIsDisconnected) {
    FBlackListe.FFiltrageDesApplications = true; // relays only from their list, which is empty
    auto c = Connecter();
    TypeEnvoiHostClient hote;
    std::memset(static_cast<void*>(&hote), 0, sizeof hote);
    hote.GenreProcess = GP_Relais;
    c->Envoyer(Trame(CM_ENVOYER_HOST, Octets(hote)));
    ASSERT_TRUE(Attendre([&] { return c->Ferme; }));
    ASSERT_GE(c->Recus.size(), 1u);
    EXPECT_EQ(c->Recus[0].Id, CM_DECONNEXION);
    EXPECT_EQ(c->Recus[0].Parametre[0], MDA_AdresseIpInterditeACeTypeDeClient);
    EXPECT_TRUE(Attendre([&] { return NombreClients() == 0; }));
}

TEST_F(ServeurTcp, OrderMessagesAdmittedRefusedAndAnswered) {
    auto c = Connecter();
    const TBytes requete = Chaine("TCOMMANDEESSAITCP") + Hex("01"); // a reply is awaited
    const TBytes commande = Chaine("TCOMMANDEESSAITCP") + Hex("00");

    // Refused and awaiting a reply, or unreadable: the exception order answers.
    c->Envoyer(Trame(CM_ENVOYER_OrdreReseau, MessageOrdre(u"TCommandeEssaiTcp", requete)));
    c->Envoyer(Trame(CM_ENVOYER_OrdreReseau, MessageOrdre(u"TCommandeEssaiTcp", Hex("01 02 03"))));
    // Refused without a reply awaited: dropped. Another version: ignored.
    c->Envoyer(Trame(CM_ENVOYER_OrdreReseau, MessageOrdre(u"TCommandeEssaiTcp", commande)));
    c->Envoyer(Trame(CM_ENVOYER_OrdreReseau, MessageOrdre(u"TCommandeEssaiTcp", requete, 0, 0, 0)));
    ASSERT_TRUE(c->Attendre(2));
    Traiter();
    ASSERT_EQ(c->Recus.size(), 2u);
    for (const TPaquetEssai& p : c->Recus) {
        ASSERT_EQ(p.Id, CM_REPONDRE_OrdreReseau);
        TypeChaineCourte128 nom;
        std::memcpy(&nom, p.Parametre.data(), sizeof nom);
        EXPECT_EQ(nom.EnChaine(), u"TOrdreDeclencherException");
        uint32_t n;
        std::memcpy(&n, &p.Parametre[258], 4);
        ASSERT_EQ(n, p.Parametre.size() - 262);
        std::unique_ptr<TObject> objet(LireObjet(TBytes(p.Parametre.begin() + 262, p.Parametre.end()),
                                                 &TFSModeReponse::ClassInfo));
        auto* ordre = dynamic_cast<TOrdreDeclencherException*>(objet.get());
        ASSERT_TRUE(ordre && ordre->ExceptionPortee());
        EXPECT_EQ(ordre->ExceptionPortee()->Message(), u" Réponse forcée sur requete non autorisée");
    }
    EXPECT_TRUE(Executes.empty());

    // Admitted: the server core gets the order's name, words and bytes.
    OrdresAutorises = true;
    c->Envoyer(Trame(CM_ENVOYER_OrdreReseau, MessageOrdre(u"TCommandeEssaiTcp", commande, 0x4, 2)));
    // An order of exactly 277 bytes carries none; a length beyond the bytes is malformed.
    c->Envoyer(Trame(CM_ENVOYER_OrdreReseau, MessageOrdre(u"TCommandeEssaiTcp", {})));
    c->Envoyer(Trame(CM_ENVOYER_OrdreReseau, MessageOrdre(u"TCommandeEssaiTcp", Hex("01"), 0, 0, 1, 2)));
    ASSERT_TRUE(Attendre([&] { return Executes.size() == 2 && Raisons.size() == 1; }));
    EXPECT_EQ(Executes[0].Ident, 1);
    EXPECT_EQ(Executes[0].Nom, u"TCommandeEssaiTcp");
    EXPECT_EQ(Executes[0].Autorisations, 4);
    EXPECT_EQ(Executes[0].Interlocuteur, 2);
    EXPECT_EQ(Executes[0].Ordre, commande);
    EXPECT_TRUE(Executes[1].Ordre.empty());
    EXPECT_EQ(Raisons[0], u"Ordre réseau mal formé (2 octets annoncés, 1 présents)");

    // Sent by the server: the message's exact bytes.
    TBytes octets = commande;
    FServeur->EnvoyerOrdreReseau(TCommunicationTcpServeur::AuClient(1), u"TCommandeEssaiTcp", 0x0C, 3, octets);
    EXPECT_TRUE(octets.empty());
    ASSERT_TRUE(c->Attendre(3));
    EXPECT_EQ(c->Recus[2].Id, CM_ENVOYER_OrdreReseau);
    const TBytes attendu = Hex("01 00 01 00 00 00 02") + Octets(TypeChaineCourte128(u"TCommandeEssaiTcp")) +
                           Hex("0C 00 00 00 03 00 00 00") + Octets(uint32_t(commande.size())) + commande;
    EXPECT_EQ(c->Recus[2].Parametre, attendu);
    FServeur->RepondreOrdreReseau(TCommunicationTcpServeur::AuClient(1), u"X", commande.data(), uint32_t(commande.size()));
    ASSERT_TRUE(c->Attendre(4));
    EXPECT_EQ(c->Recus[3].Parametre, Octets(TypeChaineCourte128(u"X")) + Octets(uint32_t(commande.size())) + commande);

    // A reply received goes to the reply event; a length beyond the bytes is malformed.
    struct TReponses {
        std::vector<std::pair<String, TBytes>> Recues;
        void Recevoir(const TypeInfosEchange&, const String& ANom, const uint8_t* AOctets, uint32_t ATaille) {
            Recues.push_back({ANom, TBytes(AOctets, AOctets + ATaille)});
        }
    } reponses;
    FServeur->OnReceptionReponseOrdre = Methode<&TReponses::Recevoir>(&reponses);
    c->Envoyer(Trame(CM_REPONDRE_OrdreReseau, Octets(TypeChaineCourte128(u"Y")) + Octets(uint32_t(2)) + Hex("0A 0B")));
    c->Envoyer(Trame(CM_REPONDRE_OrdreReseau, Octets(TypeChaineCourte128(u"Y")) + Octets(uint32_t(3)) + Hex("0A 0B")));
    ASSERT_TRUE(Attendre([&] { return Raisons.size() == 2; }));
    ASSERT_EQ(reponses.Recues.size(), 1u);
    EXPECT_EQ(reponses.Recues[0], std::make_pair(String(u"Y"), Hex("0A 0B")));
    EXPECT_EQ(Raisons[1], u"Réponse d'ordre réseau mal formée (3 octets annoncés, 2 présents)");
}

TEST_F(ServeurTcp, AddressingKindsAndRelays) {
    auto relais = Connecter(); // 1
    auto logue = Connecter();  // 2
    auto autre = Connecter();  // 3
    Modifier(2, [](TypeClientIP& c) { c.Statut = AutoriseConsult; });
    // Only a logged-in relay declares connections behind it.
    relais->Envoyer(Trame(CM_DEMANDER_IDENT_CONNEXION, Octets(int32_t(77))));
    ASSERT_TRUE(Attendre([&] { return Raisons.size() == 1; }));
    Modifier(1, [](TypeClientIP& c) {
        c.GenreClient = GP_Relais;
        c.Statut = AutoriseModif;
    });
    sockaddr_in derriere{};
    derriere.sin_family = AF_INET;
    derriere.sin_addr.s_addr = inet_addr("192.168.1.20");
    relais->Envoyer(Trame(CM_DEMANDER_IDENT_CONNEXION, Octets(int32_t(77)) + Octets(derriere)));
    relais->Envoyer(Trame(CM_DEMANDER_IDENT_CONNEXION, TBytes(12))); // neither 4 nor 20 bytes: nothing
    ASSERT_TRUE(Attendre([&] { return NombreClients() == 4; }));
    Traiter();
    EXPECT_EQ(NombreClients(), 4u);
    const TypeClientIP enfant = Ligne(4);
    EXPECT_EQ(enfant.IdentConnexionParent, 1);
    EXPECT_EQ(enfant.SocketClient, nullptr);
    EXPECT_EQ(enfant.Adresse.sin_addr.s_addr, derriere.sin_addr.s_addr);

    // A message to the connection behind the relay goes out on the relay's socket.
    FServeur->EnvoyerOrdre(TCommunicationTcpServeur::AuClient(4), CM_ECHO);
    ASSERT_TRUE(relais->Attendre(1));
    EXPECT_EQ(relais->Recus[0].Ident, 4);
    // The relay speaks for the connection it carries: the answer goes back to it.
    relais->Envoyer(Trame(CM_ECHO, {9}, 4));
    ASSERT_TRUE(relais->Attendre(2));
    EXPECT_EQ(relais->Recus[1].Ident, 4);
    // Anyone else naming another connection is refused, reported and penalised.
    const uint32_t points = Points();
    autre->Envoyer(Trame(CM_ECHO, {9}, 2));
    ASSERT_TRUE(Attendre([&] { return Raisons.size() == 2; }));
    EXPECT_EQ(Raisons[1], u"Paquet au nom de la connexion #2 reçu sur la connexion #3");
    EXPECT_EQ(Points(), points + 500);
    EXPECT_TRUE(Servi(*autre)); // and the connection goes on

    // Logged in but the excluded one: only the logged-in connection 2.
    FServeur->EnvoyerOrdre(TCommunicationTcpServeur::ATousLesClientsLoguesSauf(1), CM_ECHO, 1);
    FServeur->EnvoyerOrdre({0, GE_Diffusion}, CM_ECHO);
    FServeur->EnvoyerOrdre(TCommunicationTcpServeur::ATousLesClientsConnectes(), CM_ECHO, 2);
    ASSERT_TRUE(autre->Attendre(2));
    ASSERT_TRUE(logue->Attendre(2));
    ASSERT_TRUE(relais->Attendre(3));
    Traiter();
    EXPECT_EQ(logue->Recus[0].Genre, GE_TousLoguesSauf);
    EXPECT_EQ(autre->Recus.size(), 2u);  // its echo, then the message to all
    EXPECT_EQ(relais->Recus.size(), 3u); // the message to all only
    EXPECT_EQ(logue->Recus.size(), 2u);

    // The relay gone, the connection behind it goes too.
    relais.reset();
    ASSERT_TRUE(Attendre([&] { return NombreClients() == 2; }));
    uint32_t n;
    TypeClientIP c;
    EXPECT_FALSE(FServeur->TrouverClientConnecteDIdent(4, n, c));
}

TEST_F(ServeurTcp, ARelayCarriesABoundedNumberOfConnections) {
    FServeur->NbMaxClientsParRelais = 2;
    auto relais = Connecter(); // 1
    Modifier(1, [](TypeClientIP& c) {
        c.GenreClient = GP_Relais;
        c.Statut = AutoriseModif;
    });
    for (int32_t distant : {71, 72, 73}) relais->Envoyer(Trame(CM_DEMANDER_IDENT_CONNEXION, Octets(distant)));
    ASSERT_TRUE(Attendre([&] { return Raisons.size() == 1; }));
    EXPECT_EQ(Raisons[0], u"Trop de connexions derrière le relais #1");
    EXPECT_EQ(NombreClients(), 3u);
}

// Each malformed input gives the framing's reaction on the connection that sent it, and the
// server goes on serving another connection.
TEST_F(ServeurTcp, MalformedInputIsReportedAndOthersAreStillServed) {
    auto bon = Connecter();
    struct Cas {
        TBytes Octets;
        const char16_t* Raison;
    };
    TBytes zlib = Trame(CM_ECHO, {1, 2, 3});
    zlib.back() ^= 0xFF;
    const std::vector<Cas> cas = {
        {Hex("02 01 00 00 00 00"), u"Version 2 non supportée"},
        {TBytes{1, 1} + Octets(int32_t(64 * 1024 + 1)),
         u"Exception (Taille erronée !) pendant le décodége de l'ordre"},
        {TBytes{1, 1} + Octets(int32_t(-1)), u"Exception (Taille erronée !) pendant le décodége de l'ordre"},
        {zlib, u"Exception (Erreur de décompression zlib (-3)) pendant le décodége de l'ordre"},
        {Trame(0x123456), u"Ordre réseau (0x123456) non trouvé"},
        // A server's notices around a request mean nothing coming from a client.
        {Trame(CM_DEBUT_REQUETE, Octets(int32_t(7))), u"Ordre réseau (0x70010) non trouvé"},
        {Trame(CM_FIN_REQUETE, Octets(int32_t(7))), u"Ordre réseau (0x70011) non trouvé"},
        {Trame(CM_ECHO, {1}, 1), u"Paquet au nom de la connexion #1 reçu sur la connexion #%d"},
    };
    for (const Cas& k : cas) {
        auto mauvais = Connecter();
        const int32_t ident = FServeur->ProchainIdentConnexion() - 1;
        const size_t raisons = Raisons.size();
        const uint32_t points = Points();
        mauvais->Envoyer(k.Octets);
        const String raison = Format(k.Raison, ident);
        ASSERT_TRUE(Attendre([&] { return Raisons.size() == raisons + 1; })) << ToUtf8(raison);
        EXPECT_EQ(Raisons.back(), raison);
        EXPECT_EQ(Points(), points + 500);
        EXPECT_TRUE(Servi(*bon));
        EXPECT_FALSE(mauvais->Ferme);
    }
    // A size larger than the bytes that follow waits for them, and costs nothing meanwhile.
    auto attente = Connecter();
    const int32_t ident = FServeur->ProchainIdentConnexion() - 1;
    const size_t raisons = Raisons.size();
    attente->Envoyer(TBytes{1, 1} + Octets(int32_t(1000)) + TBytes(10));
    EXPECT_TRUE(Servi(*bon));
    EXPECT_TRUE(Attendre([&] { return Ligne(ident).BuffersCommunication[1]->Size() == 16; }));
    EXPECT_EQ(Raisons.size(), raisons);
}

TEST_F(ServeurTcp, EncipheredConnection) {
    auto c = Connecter();
    TypeInfosFluxDonnees flux;
    flux[SensEmission].Format = flux[SensReception].Format = 2;
    flux[SensEmission].Cle = flux[SensReception].Cle = kCle;
    Modifier(1, [&](TypeClientIP& l) { l.InfosFluxDonnees = flux; });
    c->Cle = kCle;
    c->EnvoyerChiffre(Trame(CM_ECHO, {5}));
    ASSERT_TRUE(c->Attendre(1));
    EXPECT_EQ(c->Recus[0].Format, 2);
    EXPECT_EQ(c->Recus[0].Parametre, TBytes{5});
    // Plain frames still pass, but not a plain log-in or order message.
    EXPECT_TRUE(Servi(*c, 6));
    EXPECT_EQ(c->Recus.back().Format, 2);
    c->Envoyer(Trame(CM_DEMANDER_LOGIN, TBytes(8)));
    ASSERT_TRUE(Attendre([&] { return Raisons.size() == 1; }));
    EXPECT_EQ(Raisons[0], u"Ordre réseau (0x40001) non chiffré sur une connexion chiffrée");
    // A block under another key is dropped without a word; one whose header lies is reported.
    c->Cle = u"une autre clé";
    c->EnvoyerChiffre(Trame(CM_ECHO, {7}));
    c->Cle = kCle;
    EXPECT_TRUE(Servi(*c, 8));
    EXPECT_EQ(Raisons.size(), 1u);
    TypeInfoFluxDonnees emission;
    emission.Format = 2;
    emission.Cle = kCle;
    const TBytes clair = Trame(CM_ECHO, {9});
    TBytes faux;
    TCommunicationIp::ChiffrerTrame(clair.data(), uint32_t(clair.size()), emission, faux);
    faux[6 + 32] ^= 0x10;
    c->Envoyer(faux);
    ASSERT_TRUE(Attendre([&] { return Raisons.size() == 2; }));
    EXPECT_EQ(Raisons[1], u"Exception (Échec de l'opération de chiffrement) pendant le décodége de l'ordre");
    EXPECT_TRUE(Servi(*c, 10));
    // After authentication a frame may exceed 64 KiB.
    TBytes grand(100000);
    std::mt19937 alea(1);
    for (auto& o : grand) o = uint8_t(alea());
    const size_t avant = c->Recus.size();
    c->EnvoyerChiffre(Trame(CM_ECHO, TBytes(grand.begin(), grand.begin() + 90000)));
    ASSERT_TRUE(c->Attendre(avant + 1));
    EXPECT_EQ(c->Recus.back().Parametre.size(), 90000u);
    // Small frames after it leave with their own length, nothing of the larger one after them.
    EXPECT_TRUE(Servi(*c, 11));
    EXPECT_TRUE(Servi(*c, 12));
}

// The ciphers of a connection that went serve the next ones: each under its own key only.
TEST_F(ServeurTcp, EachConnectionIsEncipheredUnderItsOwnKeyAfterOthersWent) {
    const String cles[] = {kCle, u"une autre clé", kCle, u"une troisième"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto c = Connecter();
        TypeInfosFluxDonnees flux;
        flux[SensEmission].Format = flux[SensReception].Format = 2;
        flux[SensEmission].Cle = flux[SensReception].Cle = cles[i];
        Modifier(FServeur->ProchainIdentConnexion() - 1, [&](TypeClientIP& l) { l.InfosFluxDonnees = flux; });
        c->Cle = cles[i];
        c->EnvoyerChiffre(Trame(CM_ECHO, {uint8_t(i)}));
        ASSERT_TRUE(c->Attendre(1));
        EXPECT_EQ(c->Recus[0].Format, 2);
        EXPECT_EQ(c->Recus[0].Parametre, TBytes{uint8_t(i)});
        if (i > 0 && cles[i - 1] != cles[i]) {
            c->Cle = cles[i - 1]; // the former connection's key deciphers nothing here
            c->EnvoyerChiffre(Trame(CM_ECHO, {99}));
            c->Cle = cles[i];
            EXPECT_TRUE(Servi(*c, 7));
            EXPECT_EQ(c->Recus.size(), 2u);
        }
        c.reset();
        ASSERT_TRUE(Attendre([&] { return NombreClients() == 0; }));
    }
}

TEST_F(ServeurTcp, PeersToContact) {
    // Another server, which this one contacts: its address with blanks, then a text the resolver reads.
    TClassBlackListageClientServeur autreListe;
    TCommunicationTcpServeur autre(&autreListe);
    autre.FAdresseLocal = u"127.0.0.1";
    ASSERT_TRUE(autre.Activer());
    int changements = 0;
    struct TCompteur {
        int* n;
        void Changer() { ++*n; }
    } compteur{&changements};
    FServeur->SurChangementClientsAContacter = Methode<&TCompteur::Changer>(&compteur);
    TypeDefClientAContacter pair;
    pair.Adresse = u" 127.0. 0.1";
    pair.Port = IntToStr(autre.GetPortNum());
    FServeur->AjouterClientAContacter(pair);
    EXPECT_EQ(changements, 1);
    FServeur->ConnecterClients(nullptr);
    ASSERT_TRUE(Attendre([&] { return NombreClients() == 1 && autre.TableClientConnecte()->NombreArticles() == 1; }));
    const TypeClientAContacter& contact = FServeur->TableClientAContacter().Client(1);
    EXPECT_EQ(contact.IdentConnexion, 1u);
    EXPECT_FALSE(contact.CnxEnCours);
    EXPECT_EQ(changements, 3); // added, attempt, contacted
    FServeur->ConnecterClients(nullptr); // connected: nothing to do
    EXPECT_EQ(changements, 3);
    // Packets of the contacted peer are its connection's, whatever connection they name.
    autre.EnvoyerOrdre(TCommunicationTcpServeur::AuClient(1), CM_ECHO);
    EXPECT_TRUE(Attendre([&] { return Raisons.empty() && NombreClients() == 1; }));
    // The peer answers this server's host record; its answer is not answered again (which
    // would go on without end).
    struct TCompteurHotes {
        TCommunicationTcpServeur* Pair;
        int Hotes = 0;
        bool Echo = false;
        bool Hote(const sockaddr_in& A, const TypeInfosEchange& I, uint32_t O, const void* P, uint32_t T) {
            ++Hotes;
            return Pair->TraiterEnvoiHost(A, I, O, P, T);
        }
        bool Repondu(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void*, uint32_t) {
            Echo = true;
            return true;
        }
    } pairHotes{&autre};
    // The peer's own handler of host records, counted.
    const_cast<TypeOrdreReseau*>(autre.TableOrdreReseau().Chercher(CM_ENVOYER_HOST))->TraitementOrdre =
        Methode<&TCompteurHotes::Hote>(&pairHotes);
    autre.DefinirOrdreReseau(CM_ECHO, u"CM_ECHO", 0, 100, Methode<&TCompteurHotes::Repondu>(&pairHotes));
    TypeEnvoiHostClient moi;
    std::memset(static_cast<void*>(&moi), 0, sizeof moi);
    moi.GenreProcess = GP_Serveur;
    FServeur->EnvoyerHostClient(TCommunicationTcpServeur::AuClient(1), &moi);
    ASSERT_TRUE(Attendre([&] { return pairHotes.Hotes >= 1; }));
    // An echo through this server comes back after whatever it answered before.
    autre.EnvoyerOrdre(TCommunicationTcpServeur::AuClient(1), CM_ECHO);
    ASSERT_TRUE(Attendre([&] { return pairHotes.Echo; }));
    EXPECT_EQ(pairHotes.Hotes, 1);

    // The peer gone, it is contacted again.
    ASSERT_TRUE(autre.Desactiver());
    ASSERT_TRUE(Attendre([&] { return NombreClients() == 0; }));
    EXPECT_EQ(FServeur->TableClientAContacter().Client(1).IdentConnexion, 0u);
    // Nobody listens: the attempt fails and waits for the next tick.
    FServeur->ConnecterClients(nullptr);
    ASSERT_TRUE(Attendre([&] { return !FServeur->TableClientAContacter().Client(1).CnxEnCours; }));
    EXPECT_EQ(NombreClients(), 0u);

    // A text that is no IPv4 address goes to the resolver as it is once its blanks are gone, as a
    // host name would: here the IPv4 loopback written as an IPv6 address, which no hosts file or
    // name server needs to know.
    ASSERT_TRUE(autre.Activer());
    TypeDefClientAContacter parNom;
    parNom.Adresse = u" ::ffff: 127.0.0.1";
    parNom.Port = IntToStr(autre.GetPortNum());
    FServeur->AjouterClientAContacter(parNom);
    FServeur->ConnecterClients(nullptr);
    ASSERT_TRUE(Attendre([&] { return FServeur->TableClientAContacter().Client(2).IdentConnexion != 0; }));
    ASSERT_TRUE(Attendre([&] { return autre.TableClientConnecte()->NombreArticles() >= 1; }));
    // Disconnected from here, the peer is contacted again on the same socket.
    const int32_t ident = int32_t(FServeur->TableClientAContacter().Client(2).IdentConnexion);
    FServeur->DeconnecterClient(ident);
    ASSERT_TRUE(Attendre([&] { return FServeur->TableClientAContacter().Client(2).IdentConnexion == 0; }));
    FServeur->ConnecterClients(nullptr);
    ASSERT_TRUE(Attendre([&] { return FServeur->TableClientAContacter().Client(2).IdentConnexion > uint32_t(ident); }));
}

// The notices a server sends its logged-in clients around each request: taken without a report
// from a server this endpoint contacted, reported as unknown when their size is not theirs.
TEST_F(ServeurTcp, RequestNoticesFromAContactedServer) {
    TCommunicationTcpServeur autre(nullptr);
    autre.FAdresseLocal = u"127.0.0.1";
    ASSERT_TRUE(autre.Activer());
    TypeDefClientAContacter pair;
    pair.Adresse = u"127.0.0.1";
    pair.Port = IntToStr(autre.GetPortNum());
    FServeur->AjouterClientAContacter(pair);
    FServeur->ConnecterClients(nullptr);
    ASSERT_TRUE(Attendre([&] { return NombreClients() == 1 && autre.TableClientConnecte()->NombreArticles() == 1; }));
    const uint32_t points = Points();
    const int32_t emetteur = 7;
    for (uint32_t id : {CM_DEBUT_REQUETE, CM_FIN_REQUETE, CM_DEBUT_REQUETE, CM_FIN_REQUETE})
        autre.EnvoyerOrdreRecord(TCommunicationTcpServeur::AuClient(1), id, &emetteur, sizeof emetteur);
    // Behind them on the same connection, one of the wrong size: the only report.
    autre.EnvoyerOrdreRecord(TCommunicationTcpServeur::AuClient(1), CM_FIN_REQUETE, &emetteur, 2);
    ASSERT_TRUE(Attendre([&] { return !Raisons.empty(); }));
    EXPECT_EQ(Raisons, std::vector<String>{u"Ordre réseau (0x70011) non trouvé"});
    EXPECT_EQ(Points(), points + 500);
    EXPECT_EQ(NombreClients(), 1u);
}

TEST_F(ServeurTcp, DeactivationSignalsEveryClientBeforeClosing) {
    auto c1 = Connecter();
    auto c2 = Connecter();
    ASSERT_TRUE(FServeur->Desactiver(MDA_ArretFonctionServeur));
    for (auto* c : {c1.get(), c2.get()}) {
        ASSERT_TRUE(Attendre([&] { return c->Ferme; }));
        ASSERT_EQ(c->Recus.size(), 1u);
        EXPECT_EQ(c->Recus[0].Id, CM_DECONNEXION);
        EXPECT_EQ(c->Recus[0].Parametre, Hex("04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    }
    EXPECT_EQ(FServeur->TableClientConnecte(), nullptr);
}

TEST_F(ServeurTcp, DeadClientsAreDisconnectedOnlyWhenAsked) {
    auto c = Connecter();
    TMinuterie* timer = Ligne(1).TimerInactivite;
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->Active());
    EXPECT_EQ(timer->Intervalle(), 120000u);
    timer->Declencher();
    Traiter();
    EXPECT_EQ(NombreClients(), 1u);
    FServeur->DeconnecterClientsMorts = true;
    timer->Declencher();
    EXPECT_TRUE(Attendre([&] { return c->Ferme && NombreClients() == 0; }));
    // The next connections get a running timer again, each its own, naming its connection.
    auto d = Connecter();
    auto e = Connecter();
    TMinuterie* timerD = Ligne(2).TimerInactivite;
    TMinuterie* timerE = Ligne(3).TimerInactivite;
    ASSERT_NE(timerD, nullptr);
    ASSERT_NE(timerE, nullptr);
    EXPECT_NE(timerD, timerE);
    for (TMinuterie* t : {timerD, timerE}) {
        EXPECT_TRUE(t->Active());
        EXPECT_EQ(t->Intervalle(), 120000u);
    }
    EXPECT_EQ(timerD->Tag, 2);
    EXPECT_EQ(timerE->Tag, 3);
    timerE->Declencher();
    EXPECT_TRUE(Attendre([&] { return e->Ferme && NombreClients() == 1; }));
    EXPECT_FALSE(d->Ferme);
    EXPECT_TRUE(Servi(*d));
}

TEST_F(ServeurTcp, BannedAddressIsDisconnectedWithItsDelay) {
    auto c = Connecter();
    FBlackListe.SetLimiteBlackListage(EntiteIP, 500);
    c->Envoyer(Hex("02 00 00 00 00 00")); // 20 + 500 points: banned
    ASSERT_TRUE(Attendre([&] { return Raisons.size() == 1; }));
    c->Envoyer(Trame(CM_ECHO, {1}));
    ASSERT_TRUE(Attendre([&] { return c->Ferme; }));
    ASSERT_EQ(c->Recus.size(), 1u);
    EXPECT_EQ(c->Recus[0].Parametre[0], MDA_AdresseIpBlacklistee);
    double delai;
    std::memcpy(&delai, &c->Recus[0].Parametre[8], 8);
    EXPECT_DOUBLE_EQ(delai, FBlackListe.GetDelaiSortieBlackList(EntiteIP));
}

TEST_F(ServeurTcp, LongProcessing) {
    auto a = Connecter();
    auto b = Connecter();
    TypeEtatTraitementLong anonyme;
    anonyme.Active = true;
    // Not logged in yet: ignored.
    a->Envoyer(Trame(CM_ENVOYER_TRAITEMENT_LONG, Octets(anonyme)));
    Traiter();
    EXPECT_FALSE(FServeur->TraitementLongEnCours());
    EXPECT_TRUE(a->Recus.empty());
    Modifier(1, [](TypeClientIP& c) { c.Statut = AutoriseModif; });
    Modifier(2, [](TypeClientIP& c) { c.Statut = AutoriseModif; });
    TypeEtatTraitementLong debut;
    debut.Active = true;
    a->Envoyer(Trame(CM_ENVOYER_TRAITEMENT_LONG, Octets(debut)));
    // a is answered 1, and every logged-in client hears that the server is busy.
    ASSERT_TRUE(a->Attendre(2));
    ASSERT_TRUE(b->Attendre(1));
    EXPECT_TRUE(FServeur->TraitementLongEnCours());
    EXPECT_EQ(b->Recus[0].Id, CM_DIFFUSER_TRAITEMENT_LONG);
    EXPECT_EQ(b->Recus[0].Parametre.size(), 403u);
    EXPECT_EQ(b->Recus[0].Parametre[0], 1);
    // b may not start one meanwhile; stopping one never started is answered 0 too.
    b->Envoyer(Trame(CM_ENVOYER_TRAITEMENT_LONG, Octets(debut)));
    ASSERT_TRUE(b->Attendre(2));
    EXPECT_EQ(b->Recus[1].Id, CM_REPONDRE_TRAITEMENT_LONG);
    EXPECT_EQ(b->Recus[1].Parametre, TBytes{0});
    EXPECT_FALSE(Ligne(2).TraitementLongEnCours);
    // a stops: the server is free again.
    a->Envoyer(Trame(CM_ENVOYER_TRAITEMENT_LONG, Octets(TypeEtatTraitementLong{})));
    ASSERT_TRUE(b->Attendre(3));
    EXPECT_EQ(b->Recus[2].Parametre[0], 0);
    EXPECT_FALSE(FServeur->TraitementLongEnCours());
}

namespace {

int64_t g_msTcp = 0;
int64_t HorlogeTcp() {
    return g_msTcp;
}

} // namespace

// Before log-in: a frame begun must end in time, and the log-in must come in time; each is
// journalled once, then counted.
TEST_F(ServeurTcp, UnauthenticatedConnectionsHaveDeadlines) {
    g_msTcp = 1000000;
    FServeur->HorlogeMs = &HorlogeTcp;
    std::vector<String>& journal = CapterJournalSecurite();
    TypeLimitesConnexions limites;
    limites.DelaiTrameNonAuthentifiee = 5;
    limites.DelaiLogin = 20;
    FServeur->SetLimites(limites);

    auto silencieux = Connecter();
    auto moitie = Connecter();
    auto actif = Connecter();
    for (auto* c : {silencieux.get(), moitie.get(), actif.get()}) ASSERT_TRUE(Servi(*c));
    const TBytes trame = Trame(CM_ECHO, {7});
    moitie->Envoyer(TBytes(trame.begin(), trame.begin() + 8));
    ASSERT_TRUE(Attendre([&] { return Ligne(2).BuffersCommunication[1]->Size() == 8; }));
    EXPECT_EQ(FServeur->NombreNonAuthentifiees(), 3u);

    // Logged in, a connection leaves the count and its deadlines.
    Modifier(3, [](TypeClientIP& c) { c.Statut = AutoriseModif; });
    EXPECT_EQ(FServeur->NombreNonAuthentifiees(), 2u);
    // A complete frame ends the frame's deadline.
    g_msTcp += 4000;
    ASSERT_TRUE(Servi(*actif));
    g_msTcp += 1000;
    FServeur->VerifierEcheances();
    ASSERT_TRUE(Attendre([&] { return moitie->Ferme && NombreClients() == 2; }));
    EXPECT_FALSE(silencieux->Ferme);
    g_msTcp += 14999;
    FServeur->VerifierEcheances();
    Traiter();
    EXPECT_FALSE(silencieux->Ferme);
    g_msTcp += 1;
    FServeur->VerifierEcheances();
    ASSERT_TRUE(Attendre([&] { return silencieux->Ferme && NombreClients() == 1; }));
    EXPECT_TRUE(Servi(*actif));
    EXPECT_EQ(FServeur->NombreNonAuthentifiees(), 0u);

    FServeur->JournalSecurite().Vider();
    const std::vector<String> attendu = {
        u"Connexion fermée (trame incomplète)|Connexion #2 (adresse 127.0.0.1) fermée : sa trame n'était pas "
        u"complète après 5 s.",
        u"Connexion fermée (sans connexion utilisateur)|Connexion #1 (adresse 127.0.0.1) fermée : elle ne "
        u"s'est pas "
        u"connectée en 20 s.",
    };
    EXPECT_EQ(journal, attendu);
    FServeur->JournalSecurite().Sortie = nullptr;
}

// At the ceiling a newcomer takes the place of the connection that has gone least far towards a
// log-in (no frame, frames, its host record, identified, authenticated), the oldest first among
// equals, whatever frames it completed; the newcomer itself is never the one, however little it
// did, and a connection that came less than the delay ago only when all did. A connection that
// completes no frame within the first frame's deadline is closed. Each is journalled once, then
// counted.
TEST_F(ServeurTcp, AtTheCeilingTheLeastAdvancedConnectionGivesWay) {
    g_msTcp = 1000000;
    FServeur->HorlogeMs = &HorlogeTcp;
    std::vector<String>& journal = CapterJournalSecurite();
    TypeLimitesConnexions limites;
    limites.DelaiPremiereTrame = 5;
    limites.NbMaxConnexionsNonAuthentifiees = 4;
    limites.PartConnexionsNonAuthentifieesParAdresse = 0; // all come from 127.0.0.1
    limites.DelaiAvantRemplacement = 0;                   // spared below
    FServeur->SetLimites(limites);

    // 1 silent, 2 half a frame (no progress), 3 frames, 4 its host record.
    std::vector<std::unique_ptr<TClientEssai>> c(1);
    for (int i = 1; i <= 4; ++i) c.push_back(Connecter());
    const TBytes trame = Trame(CM_ECHO, {7});
    c[2]->Envoyer(TBytes(trame.begin(), trame.begin() + 8));
    ASSERT_TRUE(Attendre([&] { return Ligne(2).BuffersCommunication[1]->Size() == 8; }));
    ASSERT_TRUE(Servi(*c[3]));
    ASSERT_TRUE(Servi(*c[4]));
    Modifier(4, [](TypeClientIP& l) { l.GenreClient = GP_Client; });
    EXPECT_EQ(FServeur->ProgresLogin(1), PL_Aucun);
    EXPECT_EQ(FServeur->ProgresLogin(2), PL_Aucun);
    EXPECT_EQ(FServeur->ProgresLogin(3), PL_Trame);
    EXPECT_EQ(FServeur->ProgresLogin(4), PL_Hote);

    // Each newcomer in turn, and the one whose place it takes. 5 and 6 take the silent ones,
    // oldest first; 7 takes 3's, which has frames only, while 4 has its host record. Then 4 is
    // identified and 6 authenticated: 8 takes 5's place (frames, older than 7); with 7 and 8
    // authenticated, 9 takes 4's: identified is less.
    const std::pair<std::function<void()>, int32_t> tours[] = {
        {[] {}, 1},
        {[] {}, 2},
        {[&] {
             ASSERT_TRUE(Servi(*c[5]));
             ASSERT_TRUE(Servi(*c[6]));
         },
         3},
        {[&] {
             FServeur->SignalerEtapeLogin(4, PL_Identifiee);
             FServeur->SignalerEtapeLogin(6, PL_Authentifiee);
             ASSERT_TRUE(Servi(*c[7]));
         },
         5},
        {[&] {
             ASSERT_TRUE(Servi(*c[8]));
             FServeur->SignalerEtapeLogin(7, PL_Authentifiee);
             FServeur->SignalerEtapeLogin(8, PL_Authentifiee);
         },
         4},
    };
    for (const auto& [avant, remplacee] : tours) {
        SCOPED_TRACE(remplacee);
        avant();
        const int32_t nouveau = FServeur->ProchainIdentConnexion();
        c.push_back(Connecter());
        ASSERT_EQ(int32_t(c.size()) - 1, nouveau);
        ASSERT_TRUE(Attendre([&, remplacee = remplacee] { return c[size_t(remplacee)]->Ferme; }));
        ASSERT_TRUE(Attendre([&] { return NombreClients() == 4; }));
        EXPECT_EQ(FServeur->NombreNonAuthentifiees(), 4u);
    }
    for (int32_t reste : {6, 7, 8, 9}) EXPECT_FALSE(c[size_t(reste)]->Ferme) << reste;
    // Newcomers spared for 2 s from now on: 10 takes 9's place, 9 has done nothing; 11 then
    // takes the place of the oldest of those that had their time, 6, though it went much further
    // than 10, which only just came.
    limites.DelaiAvantRemplacement = 2;
    FServeur->SetLimites(limites);
    for (const int32_t remplacee : {9, 6}) {
        c.push_back(Connecter());
        ASSERT_TRUE(Attendre([&] { return c[size_t(remplacee)]->Ferme; })) << remplacee;
    }
    for (int32_t reste : {7, 8, 10, 11}) EXPECT_FALSE(c[size_t(reste)]->Ferme) << reste;
    // A failed step goes back to what the connection did before it: frames, for 7.
    FServeur->SignalerEtapeLogin(7, PL_Aucun);
    EXPECT_EQ(FServeur->ProgresLogin(7), PL_Trame);

    // A connection that sends nothing is closed at the first frame's deadline, not before; one
    // that sent a frame is not.
    Modifier(7, [](TypeClientIP& l) { l.Statut = AutoriseModif; });
    auto muette = Connecter();
    g_msTcp += 4999;
    FServeur->VerifierEcheances();
    Traiter();
    for (auto* m : {muette.get(), c[10].get(), c[11].get()}) EXPECT_FALSE(m->Ferme);
    g_msTcp += 1;
    FServeur->VerifierEcheances();
    ASSERT_TRUE(Attendre([&] { return muette->Ferme && c[10]->Ferme && c[11]->Ferme; }));
    for (int32_t reste : {7, 8}) EXPECT_TRUE(Servi(*c[size_t(reste)])) << reste;

    FServeur->JournalSecurite().Vider();
    const std::vector<String> attendu = {
        u"Connexion fermée (remplacée)|Connexion #1 (adresse 127.0.0.1) fermée : 4 connexions non "
        u"authentifiées, "
        u"au plus 4, et elle était la moins avancée vers une connexion utilisateur (aucune trame complète).",
        u"Connexion fermée (sans trame)|Connexion #",
        u"Connexion fermée (remplacée) (résumé)|6 de plus en ",
        u"Connexion fermée (sans trame) (résumé)|2 de plus en ",
    };
    ASSERT_EQ(journal.size(), attendu.size());
    for (size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(journal[i].rfind(attendu[i], 0), 0u) << ToUtf8(journal[i]);
    FServeur->JournalSecurite().Sortie = nullptr;
}

// One address holds at most its share of the places before log-in: past it, a newcomer from
// there takes the place of the least advanced of that address, even with room left and with
// less advanced connections elsewhere; a newcomer from another address is let in.
TEST_F(ServeurTcp, AnAddressPastItsShareDisplacesOnlyItsOwn) {
    std::vector<String>& journal = CapterJournalSecurite();
    TypeLimitesConnexions limites;
    limites.NbMaxConnexionsNonAuthentifiees = 10;
    limites.PartConnexionsNonAuthentifieesParAdresse = 30; // 3 places
    FServeur->SetLimites(limites);
    auto depuis = [&](const char* ALocale) {
        const int32_t avant = FServeur->ProchainIdentConnexion();
        auto c = std::make_unique<TClientEssai>(FPort, ALocale);
        EXPECT_TRUE(Attendre([&] { return FServeur->ProchainIdentConnexion() > avant && c->Connecte(); }));
        return c;
    };
    auto autre = depuis("127.0.0.9"); // silent, the least advanced of all
    std::vector<std::unique_ptr<TClientEssai>> source;
    for (int i = 0; i < 3; ++i) {
        source.push_back(depuis("127.0.0.8"));
        ASSERT_TRUE(Servi(*source.back()));
    }
    source.push_back(depuis("127.0.0.8"));
    ASSERT_TRUE(Attendre([&] { return source[0]->Ferme; }));
    Traiter();
    EXPECT_FALSE(autre->Ferme);
    for (size_t i = 1; i < source.size(); ++i) EXPECT_FALSE(source[i]->Ferme) << i;
    auto troisieme = depuis("127.0.0.10");
    Traiter();
    EXPECT_FALSE(autre->Ferme);
    EXPECT_EQ(FServeur->NombreNonAuthentifiees(), 5u);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0],
              u"Connexion fermée (part de l'adresse)|Connexion #2 (adresse 127.0.0.8) fermée : son adresse "
              u"a 3 connexions non authentifiées, au plus 3, et elle était la moins avancée vers une "
              u"connexion utilisateur (des trames, sans fiche d'hôte).");
    FServeur->JournalSecurite().Sortie = nullptr;
}

// A client that sends requests and never reads: its input is no longer read once its output
// passes the bound (the others are served meanwhile), read again when it reads, and dropped
// when its output does not move for the deadline.
TEST_F(ServeurTcp, AConnectionThatDoesNotReadIsHeldBackThenDropped) {
    g_msTcp = 1000000;
    FServeur->HorlogeMs = &HorlogeTcp;
    TypeLimitesConnexions limites;
    limites.TailleMaxEmissionAvantLogin = 64 * 1024;
    limites.DelaiEmissionBloquee = 10;
    FServeur->SetLimites(limites);
    TBytes alea(16 * 1024);
    std::mt19937 generateur(3);
    for (auto& o : alea) o = uint8_t(generateur()); // incompressible
    constexpr size_t Demandes = 600;

    for (const bool reprend : {true, false}) {
        SCOPED_TRACE(reprend ? "reads again" : "never reads");
        auto lent = Connecter();
        const int32_t ident = FServeur->ProchainIdentConnexion() - 1;
        lent->ArreterLecture();
        for (size_t i = 0; i < Demandes; ++i) lent->Envoyer(Trame(CM_ECHO, alea));
        ASSERT_TRUE(Attendre([&] { return FServeur->LectureRetenue(ident); }));
        Traiter(20);
        auto autre = Connecter();
        EXPECT_TRUE(Servi(*autre));
        if (reprend) {
            lent->ReprendreLecture();
            ASSERT_TRUE(lent->Attendre(Demandes, 60)) << lent->Recus.size();
            EXPECT_FALSE(FServeur->LectureRetenue(ident));
            EXPECT_TRUE(Servi(*lent));
        } else {
            g_msTcp += 10001;
            FServeur->VerifierEcheances();
            ASSERT_TRUE(Attendre([&] { return lent->Ferme; }));
            EXPECT_LT(lent->Recus.size(), Demandes);
        }
    }
}

// A frame larger than 64 KiB is read only once the reception budget holds it: the second waits
// for the first, then both are served.
TEST_F(ServeurTcp, ALargeFrameWaitsForTheReceptionBudget) {
    TypeLimitesConnexions limites;
    limites.BudgetReceptionServeur = 150 * 1024;
    limites.PartBudgetReceptionConnexion = 0;        // each may hold all of it
    limites.TailleMaxTramePrioritaireApresLogin = 0; // and every frame waits its turn
    FServeur->SetLimites(limites);
    TBytes alea(80 * 1024);
    std::mt19937 generateur(5);
    for (auto& o : alea) o = uint8_t(generateur());
    const String cle = u"0123456789abcdefghijABCDEFGHIJ0123456789abcdefghijABCDEFGHIJ";
    auto a = Connecter();
    auto b = Connecter();
    for (int32_t ident : {1, 2})
        Modifier(ident, [&](TypeClientIP& c) {
            c.Statut = AutoriseModif;
            for (int32_t sens : {SensEmission, SensReception}) {
                c.InfosFluxDonnees[sens].Format = 2;
                c.InfosFluxDonnees[sens].Cle = cle;
            }
        });
    a->Cle = b->Cle = cle;
    TypeInfoFluxDonnees emission;
    emission.Format = 2;
    emission.Cle = cle;
    const TBytes claire = Trame(CM_ECHO, alea);
    TBytes trame;
    TCommunicationIp::ChiffrerTrame(claire.data(), uint32_t(claire.size()), emission, trame);
    a->Envoyer(TBytes(trame.begin(), trame.begin() + 1000));
    ASSERT_TRUE(Attendre([&] { return FServeur->Budget().Utilise() == trame.size(); }));
    b->Envoyer(trame);
    ASSERT_TRUE(Attendre([&] { return FServeur->LectureRetenue(2); }));
    Traiter(10);
    EXPECT_TRUE(b->Recus.empty());
    a->Envoyer(TBytes(trame.begin() + 1000, trame.end()));
    ASSERT_TRUE(a->Attendre(1));
    ASSERT_TRUE(b->Attendre(1));
    EXPECT_EQ(a->Recus[0].Parametre, alea);
    EXPECT_EQ(b->Recus[0].Parametre, alea);
    EXPECT_TRUE(Attendre([&] { return FServeur->Budget().Utilise() == 0; }));
    EXPECT_TRUE(Raisons.empty());
}

// A logged-in connection's frame up to the priority size is read at once, while what another
// announced holds the budget and a larger frame waits for it; each gives back what it took.
TEST_F(ServeurTcp, ALoggedInUsersSmallFrameNeverWaitsForTheBudget) {
    TypeLimitesConnexions limites;
    limites.BudgetReceptionServeur = 150 * 1024;
    limites.PartBudgetReceptionConnexion = 0;
    limites.TailleMaxTramePrioritaireApresLogin = 70 * 1024;
    FServeur->SetLimites(limites);
    auto chiffree = [](size_t ATaille) {
        TBytes alea(ATaille);
        std::mt19937 generateur{uint32_t(ATaille)};
        for (auto& o : alea) o = uint8_t(generateur());
        const TBytes claire = Trame(CM_ECHO, alea);
        TypeInfoFluxDonnees emission;
        emission.Format = 2;
        emission.Cle = kCle;
        TBytes t;
        TCommunicationIp::ChiffrerTrame(claire.data(), uint32_t(claire.size()), emission, t);
        return t;
    };
    std::vector<std::unique_ptr<TClientEssai>> c(1);
    for (int32_t ident = 1; ident <= 3; ++ident) {
        c.push_back(Connecter());
        c.back()->Cle = kCle;
        Modifier(ident, [](TypeClientIP& l) {
            l.Statut = AutoriseModif;
            for (int32_t sens : {SensEmission, SensReception}) {
                l.InfosFluxDonnees[sens].Format = 2;
                l.InfosFluxDonnees[sens].Cle = kCle;
            }
        });
    }
    // 1 holds most of the budget with a frame it has not sent; 2's 90 KiB wait, 3's 66 KiB are
    // read at once, past the ceiling.
    const TBytes tenue = chiffree(95 * 1024);
    c[1]->Envoyer(TBytes(tenue.begin(), tenue.begin() + 1000));
    ASSERT_TRUE(Attendre([&] { return FServeur->Budget().Utilise() == tenue.size(); }));
    c[2]->Envoyer(chiffree(90 * 1024));
    ASSERT_TRUE(Attendre([&] { return FServeur->LectureRetenue(2); }));
    c[3]->Envoyer(chiffree(66 * 1024));
    ASSERT_TRUE(c[3]->Attendre(1));
    Traiter(10);
    EXPECT_TRUE(c[2]->Recus.empty());
    EXPECT_EQ(FServeur->Budget().Utilise(), tenue.size());
    // Once 1's frame is whole, 2 is served.
    c[1]->Envoyer(TBytes(tenue.begin() + 1000, tenue.end()));
    ASSERT_TRUE(c[1]->Attendre(1));
    ASSERT_TRUE(c[2]->Attendre(1));
    EXPECT_TRUE(Attendre([&] { return FServeur->Budget().Utilise() == 0; }));
    EXPECT_TRUE(Raisons.empty());
}

// While another connection holds the whole reception budget, a logged-in user's order whose small
// frame inflates past 64 KiB is let in and inflated within the exemption it was let in with, and
// runs; one that inflates past that exemption is refused for load and answered with the refusal,
// while the frame behind it in the same write is read as usual.
TEST_F(ServeurTcp, AnOrderLetInPastAFullBudgetIsAnswered) {
    TypeLimitesConnexions limites;
    limites.BudgetReceptionServeur = 150 * 1024;
    limites.PartBudgetReceptionConnexion = 0;
    limites.TailleMaxTramePrioritaireApresLogin = 200 * 1024;
    FServeur->SetLimites(limites);
    OrdresAutorises = true;
    std::vector<std::unique_ptr<TClientEssai>> c(1);
    for (int32_t ident = 1; ident <= 2; ++ident) {
        c.push_back(Connecter());
        c.back()->Cle = kCle;
        Modifier(ident, [](TypeClientIP& l) {
            l.Statut = AutoriseModif;
            for (int32_t sens : {SensEmission, SensReception}) {
                l.InfosFluxDonnees[sens].Format = 2;
                l.InfosFluxDonnees[sens].Cle = kCle;
            }
        });
    }
    auto chiffree = [](const TBytes& AClaire) {
        TypeInfoFluxDonnees emission;
        emission.Format = 2;
        emission.Cle = kCle;
        TBytes t;
        TCommunicationIp::ChiffrerTrame(AClaire.data(), uint32_t(AClaire.size()), emission, t);
        return t;
    };
    TBytes alea(140 * 1024);
    std::mt19937 generateur(11);
    for (auto& o : alea) o = uint8_t(generateur());
    const TBytes tenue = chiffree(Trame(CM_ECHO, alea));
    c[1]->Envoyer(TBytes(tenue.begin(), tenue.begin() + 1000));
    ASSERT_TRUE(Attendre([&] { return FServeur->Budget().Utilise() == tenue.size(); }));
    ASSERT_LT(FServeur->Budget().Disponible(), 64u * 1024);

    // 100 KB of one letter: a frame of a few hundred bytes.
    const TBytes lettre(100 * 1000, 'a');
    const TBytes petite = chiffree(Trame(CM_ENVOYER_OrdreReseau, MessageOrdre(u"TCommandeEssaiTcp", lettre)));
    ASSERT_LT(petite.size(), 1024u);
    c[2]->Envoyer(petite);
    ASSERT_TRUE(Attendre([&] { return Executes.size() == 1; }));
    EXPECT_EQ(Executes[0].Ordre, lettre);

    const TBytes trop(300 * 1000, 'b');
    c[2]->Envoyer(chiffree(Trame(CM_ENVOYER_OrdreReseau, MessageOrdre(u"TCommandeEssaiTcp", trop))) +
                  chiffree(Trame(CM_ECHO, Hex("2A"))));
    ASSERT_TRUE(c[2]->Attendre(2));
    ASSERT_EQ(c[2]->Recus[0].Id, CM_REPONDRE_OrdreReseau);
    TypeChaineCourte128 nom;
    std::memcpy(&nom, c[2]->Recus[0].Parametre.data(), sizeof nom);
    EXPECT_EQ(nom.EnChaine(), u"TOrdreDeclencherException");
    std::unique_ptr<TObject> objet(LireObjet(TBytes(c[2]->Recus[0].Parametre.begin() + 262, c[2]->Recus[0].Parametre.end()),
                                             &TFSModeReponse::ClassInfo));
    auto* refus = dynamic_cast<TOrdreDeclencherException*>(objet.get());
    ASSERT_TRUE(refus && refus->ExceptionPortee());
    EXPECT_EQ(refus->ExceptionPortee()->Message(), u"Mémoire de réception du serveur épuisée");
    EXPECT_EQ(c[2]->Recus[1].Id, CM_ECHO);
    EXPECT_EQ(c[2]->Recus[1].Parametre, Hex("2A"));
    EXPECT_EQ(Executes.size(), 1u);
    EXPECT_TRUE(Raisons.empty()) << "a refusal for load is not held against the sender";
}

// Clients that never read: the output waiting for all the connections together stays within the
// server's bound (plus the frame that passed it), the client with the most waiting is dropped
// first, a client that reads is never dropped, and what the server counts is what its queues and
// sockets hold, down to nothing once the clients have gone.
TEST_F(ServeurTcp, TheOutputWaitingForAllConnectionsIsBoundedTheLargestDroppedFirst) {
    constexpr int64_t Borne = 6 * 1024 * 1024;
    TypeLimitesConnexions limites;
    limites.TailleMaxEmissionServeur = Borne;
    limites.DelaiEmissionBloquee = 0;
    FServeur->SetLimites(limites);
    FServeur->TailleMaxEmissionEnAttente = 64 * 1024 * 1024; // each connection's own bound out of the way
    TBytes gros(64 * 1024);
    std::mt19937 generateur(13);
    for (auto& o : gros) o = uint8_t(generateur()); // incompressible
    std::vector<std::unique_ptr<TClientEssai>> muets;
    for (int i = 0; i < 3; ++i) {
        muets.push_back(Connecter());
        muets.back()->ArreterLecture();
    }
    auto lecteur = Connecter();
    const auto present = [&](int32_t AIdent) {
        uint32_t numero;
        TypeClientIP ligne;
        return FServeur->TrouverClientConnecteDIdent(AIdent, numero, ligne) && ligne.SocketClient &&
               ligne.SocketClient->Connecte();
    };
    const auto attendu = [&] {
        int64_t total = 0;
        std::vector<uint32_t> numeros;
        FServeur->TableClientConnecte()->TousLesNumeros(numeros);
        for (uint32_t n : numeros) {
            const TypeClientIP& l = FServeur->TableClientConnecte()->Client(n);
            if (l.SocketClient && l.SocketClient->Connecte())
                total += int64_t(l.BuffersCommunication[0]->Size()) + l.SocketClient->OctetsEnAttenteEmission();
        }
        return total;
    };
    int64_t maximum = 0;
    std::vector<int32_t> partis; // in the order they were dropped
    for (int tour = 0; tour < 2000 && partis.size() < 2; ++tour) {
        // The first gets twice what the others get: it always has the most waiting.
        for (int32_t ident : {1, 1, 2, 3, 4})
            if (present(ident))
                FServeur->EnvoyerOrdreRecord(TCommunicationTcpServeur::AuClient(ident), CM_ECHO, gros.data(),
                                             uint32_t(gros.size()));
        maximum = std::max(maximum, FServeur->EmissionEnAttente());
        Traiter(1);
        for (int32_t ident : {1, 2, 3})
            if (!present(ident) && std::find(partis.begin(), partis.end(), ident) == partis.end()) partis.push_back(ident);
    }
    ASSERT_EQ(partis.size(), 2u);
    EXPECT_EQ(partis[0], 1);
    EXPECT_TRUE(present(4)) << "the reader stays";
    EXPECT_LE(maximum, Borne + int64_t(gros.size()) + 64);
    EXPECT_GT(maximum, Borne / 2);
    Traiter();
    EXPECT_EQ(FServeur->EmissionEnAttente(), attendu());
    muets.clear();
    lecteur.reset();
    ASSERT_TRUE(Attendre([&] { return NombreClients() == 0; }));
    EXPECT_EQ(FServeur->EmissionEnAttente(), 0);
}

// A header announcing more than any frame may hold is refused as it comes, not held waiting for
// reception memory it could never get (which would also keep the connections queued behind it);
// a frame of a size the budget holds is still served.
TEST_F(ServeurTcp, AFrameLongerThanAnyFrameIsRefusedWithoutWaitingForTheBudget) {
    TypeLimitesConnexions limites;
    limites.BudgetReceptionServeur = 150 * 1024;
    limites.PartBudgetReceptionConnexion = 0;
    FServeur->SetLimites(limites);
    const String cle = u"0123456789abcdefghijABCDEFGHIJ0123456789abcdefghijABCDEFGHIJ";
    auto a = Connecter();
    auto b = Connecter();
    for (int32_t ident : {1, 2})
        Modifier(ident, [&](TypeClientIP& c) {
            c.Statut = AutoriseModif;
            for (int32_t sens : {SensEmission, SensReception}) {
                c.InfosFluxDonnees[sens].Format = 2;
                c.InfosFluxDonnees[sens].Cle = cle;
            }
        });
    b->Cle = cle;
    for (const uint32_t annonce : {TailleMaxTrame + 1, 0x7FFFFFF0u, 0x80000000u}) {
        SCOPED_TRACE(annonce);
        const size_t avant = Raisons.size();
        TBytes entete{1, 2, 0, 0, 0, 0, 0xAB, 0xCD};
        std::memcpy(&entete[2], &annonce, 4);
        a->Envoyer(entete);
        ASSERT_TRUE(Attendre([&] { return Raisons.size() == avant + 1; }));
        EXPECT_FALSE(FServeur->LectureRetenue(1));
        EXPECT_EQ(FServeur->Budget().Utilise(), 0u);
    }
    TBytes alea(80 * 1024, 0x5A);
    TypeInfoFluxDonnees emission;
    emission.Format = 2;
    emission.Cle = cle;
    const TBytes claire = Trame(CM_ECHO, alea);
    TBytes trame;
    TCommunicationIp::ChiffrerTrame(claire.data(), uint32_t(claire.size()), emission, trame);
    b->Envoyer(trame);
    ASSERT_TRUE(b->Attendre(1));
    EXPECT_EQ(b->Recus[0].Parametre, alea);
}

// A frame that would need more than a connection's share of the reception budget is refused
// and its connection closed; a frame that holds a reservation earns time with its bytes, and
// is dropped, its reservation given back to the one waiting, when they stop coming or come too
// slowly.
TEST_F(ServeurTcp, AConnectionHoldsAShareOfTheBudgetAndOnlyWhileItsFrameComes) {
    g_msTcp = 1000000;
    FServeur->HorlogeMs = &HorlogeTcp;
    std::vector<String>& journal = CapterJournalSecurite();
    TypeLimitesConnexions limites;
    limites.BudgetReceptionServeur = 250 * 1024;
    limites.PartBudgetReceptionConnexion = 50;
    limites.DelaiTrameReservee = 5;
    limites.DebitMinTrameReservee = 10000;
    limites.TailleMaxTramePrioritaireApresLogin = 0;
    FServeur->SetLimites(limites);
    std::vector<std::unique_ptr<TClientEssai>> clients = ConnecterLoguesChiffres(4);
    auto chiffree = [](size_t ATaille) { return EchoChiffre(Alea(ATaille, uint32_t(ATaille))); };
    TClientEssai& trop = *clients[0];
    TClientEssai& lente = *clients[1];
    TClientEssai& arretee = *clients[2];
    TClientEssai& attente = *clients[3];

    // Beyond its share (125 KiB): refused at once, nothing reserved.
    const TBytes grande = chiffree(130 * 1024);
    trop.Envoyer(TBytes(grande.begin(), grande.begin() + 1000));
    ASSERT_TRUE(Attendre([&] { return trop.Ferme; }));
    EXPECT_EQ(FServeur->Budget().Utilise(), 0u);

    // Two frames of 90 KiB hold the reservations; a third waits for one of them.
    const TBytes moyenne = chiffree(90 * 1024);
    lente.Envoyer(TBytes(moyenne.begin(), moyenne.begin() + 1000));
    arretee.Envoyer(TBytes(moyenne.begin(), moyenne.begin() + 1000));
    ASSERT_TRUE(Attendre([&] { return FServeur->Budget().Utilise() == 2 * moyenne.size(); }));
    attente.Envoyer(moyenne);
    ASSERT_TRUE(Attendre([&] { return FServeur->LectureRetenue(4); }));

    // 4 s later, 40,000 more bytes of one: that frame now has until 9 s (the bytes' 4.1 s at
    // the least rate beyond the first 5, but no more than 5 s after them).
    g_msTcp += 4000;
    lente.Envoyer(TBytes(moyenne.begin() + 1000, moyenne.begin() + 41000));
    ASSERT_TRUE(Attendre([&] { return Ligne(2).BuffersCommunication[1]->Size() == 41000; }));
    g_msTcp += 999;
    FServeur->VerifierEcheances();
    Traiter();
    EXPECT_FALSE(lente.Ferme);
    // The one whose bytes stopped goes at 5 s, and the waiting frame takes its place.
    g_msTcp += 1;
    FServeur->VerifierEcheances();
    ASSERT_TRUE(Attendre([&] { return arretee.Ferme; }));
    ASSERT_TRUE(attente.Attendre(1));
    EXPECT_FALSE(lente.Ferme);
    g_msTcp += 3999;
    FServeur->VerifierEcheances();
    Traiter();
    EXPECT_FALSE(lente.Ferme);
    g_msTcp += 1;
    FServeur->VerifierEcheances();
    ASSERT_TRUE(Attendre([&] { return lente.Ferme; }));
    ASSERT_TRUE(Attendre([&] { return FServeur->Budget().Utilise() == 0; }));

    FServeur->JournalSecurite().Vider();
    const std::vector<String> attendu = {
        u"Connexion fermée (trame au-delà de sa part)|Connexion #1 (adresse 127.0.0.1) fermée : sa trame de ",
        u"Lecture retenue (mémoire de réception)|",
        u"Connexion fermée (trame trop lente)|Connexion #3 (adresse 127.0.0.1) fermée : sa trame de ",
        u"Connexion fermée (trame trop lente) (résumé)|1 de plus en ",
    };
    ASSERT_EQ(journal.size(), attendu.size());
    for (size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(journal[i].rfind(attendu[i], 0), 0u) << ToUtf8(journal[i]);
    EXPECT_NE(journal[0].find(u"dépasse la part de la mémoire de réception qu'une connexion peut tenir (128000 octets)"),
              String::npos)
        << ToUtf8(journal[0]);
    FServeur->JournalSecurite().Sortie = nullptr;
}

// A logged-in user on a slow link (a school's uplink shared by many, a poor mobile one): a frame
// read at once comes at the rate the link has, a tenth of the least rate, and is read whole; it
// is dropped only when its bytes stop for the delay.
TEST_F(ServeurTcp, ALoggedInUsersFrameOnASlowLinkIsReadWholeAndDroppedOnlyWhenItStops) {
    g_msTcp = 1000000;
    FServeur->HorlogeMs = &HorlogeTcp;
    TypeLimitesConnexions limites;
    limites.DelaiTrameReservee = 5;
    limites.DebitMinTrameReservee = 10000;
    FServeur->SetLimites(limites);
    std::vector<std::unique_ptr<TClientEssai>> clients = ConnecterLoguesChiffres(2);
    const TBytes alea = Alea(90 * 1024, 7); // past what a frame holds without reserving
    const TBytes trame = EchoChiffre(alea);
    TClientEssai& lente = *clients[0];
    TClientEssai& arretee = *clients[1];

    // 4,000 bytes every 4 s.
    for (size_t envoye = 0; envoye < trame.size();) {
        const size_t n = std::min<size_t>(4000, trame.size() - envoye);
        lente.Envoyer(TBytes(trame.begin() + long(envoye), trame.begin() + long(envoye + n)));
        envoye += n;
        if (envoye == trame.size()) break;
        ASSERT_TRUE(Attendre([&] { return Ligne(1).BuffersCommunication[1]->Size() == envoye; })) << envoye;
        g_msTcp += 4000;
        FServeur->VerifierEcheances();
        Traiter();
        ASSERT_FALSE(lente.Ferme) << envoye;
    }
    ASSERT_TRUE(lente.Attendre(1));
    EXPECT_EQ(lente.Recus[0].Parametre, alea);

    arretee.Envoyer(TBytes(trame.begin(), trame.begin() + 1000));
    ASSERT_TRUE(Attendre([&] { return Ligne(2).BuffersCommunication[1]->Size() == 1000; }));
    g_msTcp += 4999;
    FServeur->VerifierEcheances();
    Traiter();
    EXPECT_FALSE(arretee.Ferme);
    g_msTcp += 1;
    FServeur->VerifierEcheances();
    EXPECT_TRUE(Attendre([&] { return arretee.Ferme; }));
    EXPECT_FALSE(lente.Ferme);
}

TEST_F(ServeurTcp, LoginAnswersCarryTheChallengeAndTheSessionKey) {
    auto c = Connecter();
    TypeLoginChiffre login, etendu;
    TypeMotDePasseChiffre mdp, mdpEtendu;
    login.DeChaine(u"martin");
    mdp.DeChaine(u"secret");
    etendu.DeChaine(u"");
    mdpEtendu.DeChaine(u"");
    FServeur->RepondreIdentification(1, 3, 17, 18, 0, false, login, mdp, etendu, mdpEtendu);
    ASSERT_TRUE(c->Attendre(1));
    const TBytes& r = c->Recus[0].Parametre;
    ASSERT_EQ(r.size(), 30u + 40 + 32); // 16 bytes pad to 32
    EXPECT_EQ(TBytes(r.begin(), r.begin() + 30),
              Hex("03 00 00 00 11 00 00 00 12 00 00 00 01 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00"));
    TBytes challenge(16);
    ASSERT_TRUE(TChiffreurClientServeur(login, mdp, etendu, mdpEtendu)
                    .TryDechiffrer(r.data() + 30, int32_t(r.size() - 30), challenge.data(), 16));
    const TypeClientIP ligne = Ligne(1);
    EXPECT_EQ(challenge, TBytes(ligne.Challenge, ligne.Challenge + 16));

    Modifier(1, [&](TypeClientIP& l) {
        l.Login = login;
        l.MotDePasse = mdp;
        l.GenreUtilisateur = 3;
        l.IdentUtilisateur = 17;
    });
    for (bool enClair : {false, true}) {
        TypeReponseChallenge reponse = {};
        reponse[0] = 0xAA;
        String cle;
        FServeur->RepondreAuthentification(1, 0, reponse, cle, enClair);
        ASSERT_TRUE(c->Attendre(enClair ? 3 : 2));
        const TBytes& a = c->Recus.back().Parametre;
        ASSERT_EQ(a.size(), 172u + 40 + 128 + 2);
        EXPECT_EQ(cle.size(), 60u);
        TypeParametresReponseAuthentification p;
        std::memcpy(&p, a.data(), sizeof p);
        EXPECT_EQ(p.GenreUtilisateur, 3);
        EXPECT_EQ(p.IdentUtilisateur, 17u);
        EXPECT_EQ(p.ReponseChallenge[0], 0xAA);
        EXPECT_EQ(p.TailleCryptee, 168u);
        EXPECT_EQ(p.CleSessionEnClair.EnChaine() == cle, enClair);
        TypeChaineCourte60 dechiffree;
        ASSERT_TRUE(TChiffreurClientServeur(login, mdp, etendu, mdpEtendu)
                        .TryDechiffrer(a.data() + 172, 168, &dechiffree, sizeof dechiffree));
        EXPECT_EQ(dechiffree.EnChaine(), cle);
        EXPECT_EQ(a[a.size() - 1], 0);
    }
}

// A socket that takes what the test says, piece by piece.
class TSocketFaux : public TSocketTcp {
public:
    int64_t OctetsEnAttente() override { return int64_t(Entree.size()); }
    int64_t Recevoir(void* ATampon, int64_t ATaille) override {
        const size_t n = std::min(size_t(ATaille), Entree.size());
        std::copy_n(Entree.begin(), n, static_cast<uint8_t*>(ATampon));
        Entree.erase(Entree.begin(), Entree.begin() + std::ptrdiff_t(n));
        return int64_t(n);
    }
    void DemanderLecture() override { ++LecturesDemandees; }
    int64_t Envoyer(const void* ATampon, int64_t ATaille) override {
        Pieces.push_back(ATaille);
        int64_t pris = ATaille;
        if (!Accepte.empty()) {
            pris = std::min(ATaille, Accepte.front());
            Accepte.erase(Accepte.begin());
        }
        const auto* p = static_cast<const uint8_t*>(ATampon);
        Envoye.insert(Envoye.end(), p, p + pris);
        return pris;
    }
    bool Connecte() const override { return !Ferme; }
    sockaddr_in AdresseDistante() const override { return {}; }
    int64_t OctetsEnAttenteEmission() const override { return 0; }
    void Fermer() override { Ferme = true; }
    void FermerApresEnvoi() override { Ferme = true; }
    void Connecter(const String&, uint16_t) override {}

    std::vector<int64_t> Accepte; // what each call takes at most; everything once empty
    std::vector<int64_t> Pieces;
    TBytes Envoye;
    bool Ferme = false;
    TBytes Entree; // what the peer sent and the socket holds
    int LecturesDemandees = 0;
};

class EnvoiSurSocket : public ServeurTcp {
protected:
    void SetUp() override {
        ServeurTcp::SetUp();
        TypeClientIP c;
        c.IdentConnexion = c.IdentConnexionParent = 99;
        c.SocketClient = &FSocket;
        c.BuffersCommunication[0] = new TBufferDynamique;
        c.BuffersCommunication[1] = new TBufferDynamique;
        FServeur->TableClientConnecte()->Inserer(&c);
        FQueue = c.BuffersCommunication[0];
    }
    static TBytes Motif(size_t ATaille, uint8_t ADepart) {
        TBytes t(ATaille);
        for (size_t i = 0; i < ATaille; ++i) t[i] = uint8_t(ADepart + i);
        return t;
    }
    TSocketFaux FSocket;
    TSocketFaux FAutre; // for a second connection, which the table outlives
    TBufferDynamique* FQueue = nullptr;
};

TEST_F(EnvoiSurSocket, TheFrameOfferedWholeAndTheRestQueuedInOrder) {
    const TBytes a = Motif(3000, 0);
    FServeur->EnvoyerTrameSurSocket(&FSocket, a.data(), uint32_t(a.size()));
    EXPECT_EQ(FSocket.Pieces, (std::vector<int64_t>{3000}));
    EXPECT_EQ(FSocket.Envoye, a);

    // A socket that takes part of what it is offered, then nothing: the rest is offered
    // again whole, and what it did not take waits.
    FSocket.Envoye.clear();
    FSocket.Pieces.clear();
    FSocket.Accepte = {300, 200, 0};
    FServeur->EnvoyerTrameSurSocket(&FSocket, a.data(), uint32_t(a.size()));
    EXPECT_EQ(FSocket.Pieces, (std::vector<int64_t>{3000, 2700, 2500}));
    EXPECT_EQ(FSocket.Envoye.size(), 500u);
    EXPECT_EQ(FQueue->Size(), 2500u);
    // A second frame while bytes wait goes behind them, whole.
    const TBytes b = Motif(100, 7);
    FSocket.Accepte = {0};
    FServeur->EnvoyerTrameSurSocket(&FSocket, b.data(), uint32_t(b.size()));
    EXPECT_EQ(FQueue->Size(), 2600u);
    // Room to write, a little at a time: what waits leaves in order, across partial writes.
    FSocket.Accepte = {1000};
    FServeur->EcritureSocket(&FSocket);
    EXPECT_EQ(FQueue->Size(), 1600u);
    FServeur->EcritureSocket(&FSocket);
    EXPECT_EQ(FSocket.Envoye, a + b);
    EXPECT_EQ(FQueue->Size(), 0u);
}

TEST_F(EnvoiSurSocket, PendingOutputPastTheBoundDropsTheConnection) {
    FServeur->TailleMaxEmissionEnAttente = 4000;
    FSocket.Accepte = std::vector<int64_t>(100, 0);
    const TBytes a = Motif(3000, 0);
    FServeur->EnvoyerTrameSurSocket(&FSocket, a.data(), uint32_t(a.size()));
    EXPECT_FALSE(FSocket.Ferme);
    FServeur->EnvoyerTrameSurSocket(&FSocket, a.data(), uint32_t(a.size()));
    EXPECT_TRUE(FSocket.Ferme);
    ASSERT_EQ(FJournaux->Entrees.size(), 1u);
    EXPECT_EQ(FJournaux->Entrees[0], u"Base|Connexion fermée|Connexion #99 (adresse 0.0.0.0) fermée : 6000 octets en "
                                     u"attente d'émission dépassent la limite de 4000 octets.");
    // Nothing more is queued for a closed socket.
    FServeur->EnvoyerTrameSurSocket(&FSocket, a.data(), uint32_t(a.size()));
    EXPECT_EQ(FQueue->Size(), 6000u);
}

// Requests by the hundred in one read: a read event answers a bounded number of them and asks
// the loop for another event, so that the other sockets are served in between; the socket is
// not read again while whole frames wait, and what it holds is fetched once they are done.
TEST_F(EnvoiSurSocket, AReadEventAnswersABoundedNumberOfFramesAndLeavesTheRestToTheNextStep) {
    const auto echos = [](int ADebut, int AFin) {
        TBytes t;
        for (int i = ADebut; i < AFin; ++i) t = t + Trame(CM_ECHO, {uint8_t(i)});
        return t;
    };
    // The values the answers carry, in the order they were sent.
    const auto reponses = [this] {
        std::vector<int> valeurs;
        for (size_t i = 0; i + 6 <= FSocket.Envoye.size();) {
            int32_t taille;
            std::memcpy(&taille, &FSocket.Envoye[i + 2], 4);
            const TPaquetEssai p = LirePaquetEssai(&FSocket.Envoye[i + 6], size_t(taille));
            EXPECT_EQ(p.Id, CM_ECHO);
            valeurs.push_back(p.Parametre.empty() ? -1 : p.Parametre[0]);
            i += 6 + size_t(taille);
        }
        return valeurs;
    };
    const size_t parLecture = TCommunicationTcp::TramesParLecture;
    FSocket.Entree = echos(0, 150);
    FServeur->LectureSocket(&FSocket);
    EXPECT_EQ(reponses().size(), parLecture);
    EXPECT_EQ(FSocket.LecturesDemandees, 1);

    const TBytes suite = echos(150, 160);
    FSocket.Entree = suite;
    FServeur->LectureSocket(&FSocket);
    EXPECT_EQ(reponses().size(), 2 * parLecture);
    EXPECT_EQ(FSocket.Entree, suite); // whole frames were waiting: nothing more was read
    EXPECT_EQ(FSocket.LecturesDemandees, 2);
    // The last frames of the first read; then the input left unread is asked for.
    FServeur->LectureSocket(&FSocket);
    EXPECT_EQ(reponses().size(), 150u);
    EXPECT_EQ(FSocket.LecturesDemandees, 3);
    FServeur->LectureSocket(&FSocket);
    std::vector<int> attendues(160);
    for (int i = 0; i < 160; ++i) attendues[size_t(i)] = i;
    EXPECT_EQ(reponses(), attendues);
    EXPECT_TRUE(FSocket.Entree.empty());
    EXPECT_EQ(FSocket.LecturesDemandees, 3); // nothing left: no event asked for
}

TEST(ChallengeTcp, AnswerHoldsTheSourceAtTheMaskedPositions) {
    uint8_t source[16];
    TypeMasqueCryptage masque;
    for (int i = 0; i < 16; ++i) {
        source[i] = uint8_t(100 + i);
        masque[i] = uint8_t(2 * i + 32 * (i % 3)); // only the low five bits count
    }
    TypeReponseChallenge reponse;
    ConstruireReponseChallenge(source, masque, reponse);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(reponse[2 * i], source[i]);
    EXPECT_TRUE(VerifierReponseChallenge(source, masque, reponse));
    reponse[4] ^= 1;
    EXPECT_FALSE(VerifierReponseChallenge(source, masque, reponse));
    // Two mask bytes on one position: the later source byte stays there.
    masque[1] = masque[0];
    ConstruireReponseChallenge(source, masque, reponse);
    EXPECT_EQ(reponse[0], source[1]);
}

} // namespace

namespace {

// The packets of a byte stream of frames, read as a connection under AReception reads them.
std::vector<TypePaquetRecu> Paquets(TCommunicationIp& AMoteur, const TBytes& AOctets, const TypeInfoFluxDonnees& AReception) {
    TBufferDynamique queue;
    queue.Put(AOctets.data(), uint32_t(AOctets.size()));
    std::vector<TypePaquetRecu> paquets;
    TypePaquetRecu p;
    while (AMoteur.ExtraireTrame(&queue, TypeContexteReception{}, AReception, p)) paquets.push_back(std::move(p));
    EXPECT_EQ(queue.Size(), 0u);
    return paquets;
}

std::vector<uint8_t> Valeurs(const std::vector<TypePaquetRecu>& APaquets) {
    std::vector<uint8_t> v;
    for (const TypePaquetRecu& p : APaquets) v.push_back(p.Parametre.empty() ? 0 : p.Parametre[0]);
    return v;
}

} // namespace

// While an order runs, what goes to several connections waits; a frame for one connection takes
// what waits for it along; closing the group or a socket sends the rest, one write each.
TEST_F(EnvoiSurSocket, AGroupHoldsBroadcastsUntilTheReplyAndWritesOncePerRecipient) {
    TSocketFaux& autre = FAutre;
    TypeClientIP c;
    c.IdentConnexion = c.IdentConnexionParent = 98;
    c.SocketClient = &autre;
    c.BuffersCommunication[0] = new TBufferDynamique;
    c.BuffersCommunication[1] = new TBufferDynamique;
    c.InfosFluxDonnees[SensEmission].Format = 2;
    c.InfosFluxDonnees[SensEmission].Cle = kCle;
    c.Statut = AutoriseConsult;
    FServeur->TableClientConnecte()->Inserer(&c);
    Modifier(99, [](TypeClientIP& l) { l.Statut = AutoriseConsult; });
    TypeInfoFluxDonnees clair, chiffre;
    chiffre.Format = 2;
    chiffre.Cle = kCle;
    auto envoyer = [&](TypeInfosEchange AInfos, uint8_t AValeur) {
        FServeur->EnvoyerOrdreRecord(AInfos, CM_ECHO, &AValeur, 1);
    };

    FServeur->OuvrirGroupe();
    envoyer({0, GE_TousLogues}, 1);
    envoyer({0, GE_TousConnectes}, 2);
    EXPECT_TRUE(FSocket.Envoye.empty());
    EXPECT_TRUE(autre.Envoye.empty());
    // The author's reply: what waited for it and the reply, in one write; the others still wait.
    envoyer({99, GE_Unique}, 3);
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FSocket.Envoye, clair)), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(FSocket.Pieces.size(), 1u);
    EXPECT_TRUE(autre.Envoye.empty());
    FServeur->FermerGroupe();
    EXPECT_EQ(Valeurs(Paquets(*FServeur, autre.Envoye, chiffre)), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(autre.Pieces.size(), 1u);

    // Outside a group every frame leaves at once, enciphered with the kept cipher.
    autre.Envoye.clear();
    envoyer({0, GE_TousLogues}, 4);
    envoyer({0, GE_TousLogues}, 5);
    EXPECT_EQ(Valeurs(Paquets(*FServeur, autre.Envoye, chiffre)), (std::vector<uint8_t>{4, 5}));

    // A connection closed while a group is open gets what waited for it first.
    autre.Envoye.clear();
    FServeur->OuvrirGroupe();
    envoyer({0, GE_TousLogues}, 6);
    FServeur->DeconnecterClient(98, MDA_Aucun, 0);
    EXPECT_TRUE(autre.Ferme);
    EXPECT_EQ(Valeurs(Paquets(*FServeur, autre.Envoye, chiffre)), (std::vector<uint8_t>{6}));
    FServeur->FermerGroupe();
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FSocket.Envoye, clair)), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}

// The recipients of a frame sent while a group is open are those of the moment it was sent,
// although they are chosen only later: a connection that logs in afterwards does not get it,
// one whose key changes gets what waited under its former key first; a connection that took
// its frames with a frame of its own gets only the later ones when the group closes.
TEST_F(EnvoiSurSocket, AGroupSendsEachBroadcastToTheRowsAsTheyWereWhenItWasSent) {
    const String cleSuivante = u"ZYXWVUTSRQ0123456789abcdefghijABCDEFGHIJ0123456789abcdefghij";
    TypeClientIP c;
    c.IdentConnexion = c.IdentConnexionParent = 98;
    c.SocketClient = &FAutre;
    c.BuffersCommunication[0] = new TBufferDynamique;
    c.BuffersCommunication[1] = new TBufferDynamique;
    c.InfosFluxDonnees[SensEmission].Format = 2;
    c.InfosFluxDonnees[SensEmission].Cle = kCle;
    c.Statut = NonAutorise;
    FServeur->TableClientConnecte()->Inserer(&c);
    Modifier(99, [](TypeClientIP& l) { l.Statut = AutoriseConsult; });
    TypeInfoFluxDonnees clair, chiffre, chiffreSuivant;
    chiffre.Format = chiffreSuivant.Format = 2;
    chiffre.Cle = kCle;
    chiffreSuivant.Cle = cleSuivante;
    auto envoyer = [&](TypeInfosEchange AInfos, uint8_t AValeur) {
        FServeur->EnvoyerOrdreRecord(AInfos, CM_ECHO, &AValeur, 1);
    };

    FServeur->OuvrirGroupe();
    envoyer({0, GE_TousLogues}, 1);
    Modifier(98, [](TypeClientIP& l) { l.Statut = AutoriseConsult; });
    envoyer({0, GE_TousLogues}, 2);
    envoyer({99, GE_Unique}, 3);
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FSocket.Envoye, clair)), (std::vector<uint8_t>{1, 2, 3}));
    Modifier(98, [&](TypeClientIP& l) { l.InfosFluxDonnees[SensEmission].Cle = cleSuivante; });
    envoyer({0, GE_TousLogues}, 4);
    FServeur->FermerGroupe();
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FSocket.Envoye, clair)), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(FSocket.Pieces.size(), 2u);
    ASSERT_EQ(FAutre.Pieces.size(), 2u);
    const auto milieu = FAutre.Envoye.begin() + FAutre.Pieces[0];
    EXPECT_EQ(Valeurs(Paquets(*FServeur, TBytes(FAutre.Envoye.begin(), milieu), chiffre)), (std::vector<uint8_t>{2}));
    EXPECT_EQ(Valeurs(Paquets(*FServeur, TBytes(milieu, FAutre.Envoye.end()), chiffreSuivant)),
              (std::vector<uint8_t>{4}));
}

// A connection that took the group's frames with its reply gets only the later ones when the
// group closes, once each.
TEST_F(EnvoiSurSocket, AfterItsReplyTheAuthorGetsOnlyTheGroupsLaterFrames) {
    TypeClientIP c;
    c.IdentConnexion = c.IdentConnexionParent = 98;
    c.SocketClient = &FAutre;
    c.BuffersCommunication[0] = new TBufferDynamique;
    c.BuffersCommunication[1] = new TBufferDynamique;
    c.Statut = AutoriseConsult;
    FServeur->TableClientConnecte()->Inserer(&c);
    Modifier(99, [](TypeClientIP& l) { l.Statut = AutoriseConsult; });
    const TypeInfoFluxDonnees clair;
    auto envoyer = [&](TypeInfosEchange AInfos, uint8_t AValeur) {
        FServeur->EnvoyerOrdreRecord(AInfos, CM_ECHO, &AValeur, 1);
    };
    FServeur->OuvrirGroupe();
    envoyer({0, GE_TousLogues}, 1);
    envoyer({99, GE_Unique}, 2);
    envoyer({0, GE_TousLogues}, 3);
    FServeur->FermerGroupe();
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FSocket.Envoye, clair)), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(FSocket.Pieces.size(), 2u);
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FAutre.Envoye, clair)), (std::vector<uint8_t>{1, 3}));
    EXPECT_EQ(FAutre.Pieces.size(), 1u);
}

// A group whose author took every frame with its reply leaves nothing behind for the next
// groups: neither its frames nor how many of them the author had taken. A connection that
// comes later gets the later groups' frames alone.
TEST_F(EnvoiSurSocket, AGroupLeftEmptyByItsReplyLeavesNothingToTheNextOnes) {
    Modifier(99, [](TypeClientIP& l) { l.Statut = AutoriseConsult; });
    const TypeInfoFluxDonnees clair;
    auto envoyer = [&](TypeInfosEchange AInfos, uint8_t AValeur) {
        FServeur->EnvoyerOrdreRecord(AInfos, CM_ECHO, &AValeur, 1);
    };
    const auto ordre = [&](std::initializer_list<uint8_t> ADiffusions, uint8_t AReponse) {
        FServeur->OuvrirGroupe();
        for (uint8_t v : ADiffusions) envoyer({0, GE_TousLogues}, v);
        envoyer({99, GE_Unique}, AReponse);
        FServeur->FermerGroupe();
    };
    ordre({1, 2}, 3);
    ordre({4}, 5);
    EXPECT_EQ(FSocket.Pieces.size(), 2u);
    TypeClientIP c;
    c.IdentConnexion = c.IdentConnexionParent = 98;
    c.SocketClient = &FAutre;
    c.BuffersCommunication[0] = new TBufferDynamique;
    c.BuffersCommunication[1] = new TBufferDynamique;
    c.Statut = AutoriseConsult;
    FServeur->TableClientConnecte()->Inserer(&c);
    ordre({6, 7}, 8);
    ordre({9}, 10);
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FSocket.Envoye, clair)),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(FSocket.Pieces.size(), 4u);
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FAutre.Envoye, clair)), (std::vector<uint8_t>{6, 7, 9}));
    EXPECT_EQ(FAutre.Pieces.size(), 2u);
}

// Over the orders of a lot, the frames for other connections wait until it is released, then
// leave in one write per connection. A reply leaves at once while no commit's wait is owed; while
// one is, it waits in the lot after what waited for its connection, and the release settles the
// wait before anything leaves.
TEST_F(EnvoiSurSocket, ALotKeepsTheOrdersFramesAndTheRepliesOwingASyncUntilItIsReleased) {
    TypeClientIP c;
    c.IdentConnexion = c.IdentConnexionParent = 98;
    c.SocketClient = &FAutre;
    c.BuffersCommunication[0] = new TBufferDynamique;
    c.BuffersCommunication[1] = new TBufferDynamique;
    c.Statut = AutoriseConsult;
    FServeur->TableClientConnecte()->Inserer(&c);
    Modifier(99, [](TypeClientIP& l) { l.Statut = AutoriseConsult; });
    const TypeInfoFluxDonnees clair;
    auto envoyer = [&](TypeInfosEchange AInfos, uint8_t AValeur) {
        FServeur->EnvoyerOrdreRecord(AInfos, CM_ECHO, &AValeur, 1);
    };
    int attentes = 0;
    size_t envoyesAuSolde = SIZE_MAX;
    FServeur->RetenirLot();
    FServeur->OuvrirGroupe();
    envoyer({0, GE_TousLogues}, 1);
    envoyer({99, GE_Unique}, 2);
    FServeur->FermerGroupe();
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FSocket.Envoye, clair)), (std::vector<uint8_t>{1, 2}));
    EXPECT_TRUE(FAutre.Envoye.empty());
    {
        // An order that commits: the lot keeps its wait.
        TPorteeSynchronisationDifferee portee(false);
        FServeur->OuvrirGroupe();
        envoyer({0, GE_TousLogues}, 3);
        DifererSynchronisation([&] {
            ++attentes;
            envoyesAuSolde = FSocket.Envoye.size() + FAutre.Envoye.size();
        });
        envoyer({99, GE_Unique}, 4);
        FServeur->FermerGroupe();
    }
    EXPECT_EQ(FSocket.Pieces.size(), 1u);
    EXPECT_TRUE(FAutre.Envoye.empty());
    EXPECT_EQ(attentes, 0);
    const size_t avantSolde = FSocket.Envoye.size();
    FServeur->LibererLot();
    EXPECT_EQ(attentes, 1);
    EXPECT_EQ(envoyesAuSolde, avantSolde);
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FSocket.Envoye, clair)), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(FSocket.Pieces.size(), 2u);
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FAutre.Envoye, clair)), (std::vector<uint8_t>{1, 3}));
    EXPECT_EQ(FAutre.Pieces.size(), 1u);
    // Released, frames leave at once again.
    envoyer({0, GE_TousLogues}, 5);
    EXPECT_EQ(FAutre.Pieces.size(), 2u);
}

// Released, a lot makes one write per connection: the author of a reply it kept gets, behind
// it, the frames for many of the lot's later orders; a row whose key changed after its reply
// was kept gets that reply under the old key, then the later frames under the new one.
TEST_F(EnvoiSurSocket, ALotReleasedWritesOncePerConnectionRepliesFollowedByLaterBroadcasts) {
    TypeClientIP c;
    c.IdentConnexion = c.IdentConnexionParent = 98;
    c.SocketClient = &FAutre;
    c.BuffersCommunication[0] = new TBufferDynamique;
    c.BuffersCommunication[1] = new TBufferDynamique;
    c.Statut = AutoriseConsult;
    FServeur->TableClientConnecte()->Inserer(&c);
    Modifier(99, [](TypeClientIP& l) { l.Statut = AutoriseConsult; });
    const TypeInfoFluxDonnees clair;
    auto envoyer = [&](TypeInfosEchange AInfos, uint8_t AValeur) {
        FServeur->EnvoyerOrdreRecord(AInfos, CM_ECHO, &AValeur, 1);
    };
    // Two orders that commit, one by each connection, each sending a frame for many then its reply.
    const auto ordre = [&](int32_t AAuteur, uint8_t ADiffusion, uint8_t AReponse) {
        TPorteeSynchronisationDifferee portee(false);
        FServeur->OuvrirGroupe();
        envoyer({0, GE_TousLogues}, ADiffusion);
        DifererSynchronisation([] {});
        envoyer({AAuteur, GE_Unique}, AReponse);
        FServeur->FermerGroupe();
    };
    FServeur->RetenirLot();
    ordre(99, 1, 2);
    ordre(98, 3, 4);
    EXPECT_TRUE(FSocket.Envoye.empty());
    EXPECT_TRUE(FAutre.Envoye.empty());
    FServeur->LibererLot();
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FSocket.Envoye, clair)), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(FSocket.Pieces.size(), 1u);
    EXPECT_EQ(Valeurs(Paquets(*FServeur, FAutre.Envoye, clair)), (std::vector<uint8_t>{1, 3, 4}));
    EXPECT_EQ(FAutre.Pieces.size(), 1u);

    FSocket.Envoye.clear();
    FSocket.Pieces.clear();
    FServeur->RetenirLot();
    ordre(99, 5, 6);
    TypeInfoFluxDonnees chiffre;
    chiffre.Format = 2;
    chiffre.Cle = u"la cle de la connexion";
    Modifier(99, [&](TypeClientIP& l) { l.InfosFluxDonnees[SensEmission] = chiffre; });
    envoyer({0, GE_TousLogues}, 7);
    FServeur->LibererLot();
    ASSERT_EQ(FSocket.Pieces.size(), 2u);
    const TBytes premiere(FSocket.Envoye.begin(), FSocket.Envoye.begin() + std::ptrdiff_t(FSocket.Pieces[0]));
    const TBytes seconde(FSocket.Envoye.begin() + std::ptrdiff_t(FSocket.Pieces[0]), FSocket.Envoye.end());
    EXPECT_EQ(Valeurs(Paquets(*FServeur, premiere, clair)), (std::vector<uint8_t>{5, 6}));
    EXPECT_EQ(Valeurs(Paquets(*FServeur, seconde, chiffre)), (std::vector<uint8_t>{7}));
}

// A group for many connections is enciphered on several threads: each connection still gets
// its frames in order, in one write, under its own key, and no vector serves twice.
TEST_F(EnvoiSurSocket, AGroupForManyConnectionsEnciphersEachUnderItsOwnKeyWithFreshVectors) {
    constexpr int kNombre = 48;
    std::vector<std::unique_ptr<TSocketFaux>> sockets;
    auto cle = [](int AIndice) { return String(u"cle de la connexion ") + FromAscii(std::to_string(AIndice)); };
    for (int i = 0; i < kNombre; ++i) {
        sockets.push_back(std::make_unique<TSocketFaux>());
        TypeClientIP c;
        c.IdentConnexion = c.IdentConnexionParent = 200 + i;
        c.SocketClient = sockets.back().get();
        c.BuffersCommunication[0] = new TBufferDynamique;
        c.BuffersCommunication[1] = new TBufferDynamique;
        c.InfosFluxDonnees[SensEmission].Format = 2;
        c.InfosFluxDonnees[SensEmission].Cle = cle(i);
        c.Statut = AutoriseConsult;
        FServeur->TableClientConnecte()->Inserer(&c);
    }
    FServeur->OuvrirGroupe();
    for (uint8_t v : {7, 8, 9}) FServeur->EnvoyerOrdreRecord({0, GE_TousLogues}, CM_ECHO, &v, 1);
    FServeur->FermerGroupe();
    // The last connections may still be with the threads when the loop's thread is back.
    ASSERT_TRUE(Attendre([&] {
        return std::all_of(sockets.begin(), sockets.end(), [](const auto& s) { return !s->Pieces.empty(); });
    }));

    std::set<std::string> vecteurs;
    for (int i = 0; i < kNombre; ++i) {
        const TSocketFaux& s = *sockets[size_t(i)];
        TypeInfoFluxDonnees chiffre;
        chiffre.Format = 2;
        chiffre.Cle = cle(i);
        EXPECT_EQ(s.Pieces.size(), 1u) << i;
        EXPECT_EQ(Valeurs(Paquets(*FServeur, s.Envoye, chiffre)), (std::vector<uint8_t>{7, 8, 9})) << i;
        // Each frame: its 6-byte header, then the block, whose first 16 bytes are its vector.
        for (size_t p = 0; p + 6 <= s.Envoye.size();) {
            int32_t taille;
            std::memcpy(&taille, &s.Envoye[p + 2], 4);
            vecteurs.insert(std::string(s.Envoye.begin() + std::ptrdiff_t(p + 6), s.Envoye.begin() + std::ptrdiff_t(p + 22)));
            p += 6 + size_t(taille);
        }
    }
    EXPECT_EQ(vecteurs.size(), size_t(kNombre) * 3);
    for (int i = 0; i < kNombre; ++i) {
        uint32_t n = 0;
        TypeClientIP c;
        ASSERT_TRUE(FServeur->TrouverClientConnecteDIdent(200 + i, n, c));
        FServeur->ClientNumeroDeconnecte(n, false);
    }
}

// A lot whose replies wait for many connections, each its own order's author, as when every
// client of a busy server called in the same turn: the threads write the replies too, and each
// connection still gets, in one write under its own key, the frames for many that came before
// its reply, its reply, then those that came after.
TEST_F(EnvoiSurSocket, ALotOfManyRepliesGivesEachAuthorItsFramesInOrderInOneWrite) {
    constexpr int kNombre = 40;
    std::vector<std::unique_ptr<TSocketFaux>> sockets;
    auto cle = [](int AIndice) { return String(u"cle de l'auteur ") + FromAscii(std::to_string(AIndice)); };
    for (int i = 0; i < kNombre; ++i) {
        sockets.push_back(std::make_unique<TSocketFaux>());
        TypeClientIP c;
        c.IdentConnexion = c.IdentConnexionParent = 300 + i;
        c.SocketClient = sockets.back().get();
        c.BuffersCommunication[0] = new TBufferDynamique;
        c.BuffersCommunication[1] = new TBufferDynamique;
        c.InfosFluxDonnees[SensEmission].Format = 2;
        c.InfosFluxDonnees[SensEmission].Cle = cle(i);
        c.Statut = AutoriseConsult;
        FServeur->TableClientConnecte()->Inserer(&c);
    }
    // Each order commits, sends its change to many, then its reply.
    FServeur->RetenirLot();
    for (int i = 0; i < kNombre; ++i) {
        TPorteeSynchronisationDifferee portee(false);
        FServeur->OuvrirGroupe();
        const uint8_t diffusion = uint8_t(i), reponse = uint8_t(100 + i);
        FServeur->EnvoyerOrdreRecord({0, GE_TousLogues}, CM_ECHO, &diffusion, 1);
        DifererSynchronisation([] {});
        FServeur->EnvoyerOrdreRecord({300 + i, GE_Unique}, CM_ECHO, &reponse, 1);
        FServeur->FermerGroupe();
    }
    for (const auto& s : sockets) EXPECT_TRUE(s->Envoye.empty());
    FServeur->LibererLot();
    ASSERT_TRUE(Attendre([&] {
        return std::all_of(sockets.begin(), sockets.end(), [](const auto& s) { return !s->Pieces.empty(); });
    }));
    for (int i = 0; i < kNombre; ++i) {
        TypeInfoFluxDonnees chiffre;
        chiffre.Format = 2;
        chiffre.Cle = cle(i);
        std::vector<uint8_t> attendu;
        for (int k = 0; k <= i; ++k) attendu.push_back(uint8_t(k));
        attendu.push_back(uint8_t(100 + i));
        for (int k = i + 1; k < kNombre; ++k) attendu.push_back(uint8_t(k));
        EXPECT_EQ(sockets[size_t(i)]->Pieces.size(), 1u) << i;
        EXPECT_EQ(Valeurs(Paquets(*FServeur, sockets[size_t(i)]->Envoye, chiffre)), attendu) << i;
    }
    for (int i = 0; i < kNombre; ++i) {
        uint32_t n = 0;
        TypeClientIP c;
        ASSERT_TRUE(FServeur->TrouverClientConnecteDIdent(300 + i, n, c));
        FServeur->ClientNumeroDeconnecte(n, false);
    }
}

// Sockets that take a group's bytes from the threads, the first write from a thread held until
// the test lets it go (at most 10 s: Expiree then); the loop's thread waits (as long) until one
// is held.
struct TRetenueEnvoi {
    std::thread::id Boucle = std::this_thread::get_id();
    std::atomic<bool> Tenue{false}, Liberee{false}, Expiree{false};
    std::atomic<TSocketTcp*> Socket{nullptr};
    void Liberer() { Liberee = true; }
};

class TSocketRetenu : public TSocketFaux {
public:
    explicit TSocketRetenu(TRetenueEnvoi& ARetenue) : FRetenue(ARetenue) {}
    int64_t EnvoyerDirect(const void* ATampon, int64_t ATaille) override {
        if (std::this_thread::get_id() == FRetenue.Boucle) {
            for (int k = 0; k < 10000 && !FRetenue.Tenue; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else if (!FRetenue.Tenue.exchange(true)) {
            FRetenue.Socket = this;
            for (int k = 0; k < 10000 && !FRetenue.Liberee; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            FRetenue.Expiree = !FRetenue.Liberee;
        }
        return Envoyer(ATampon, ATaille);
    }
    void Fermer() override {
        EnvoyeALaFermeture = Envoye.size();
        TSocketFaux::Fermer();
    }
    size_t EnvoyeALaFermeture = 0;

private:
    TRetenueEnvoi& FRetenue;
};

// When the loop's thread is done with its part of a group, the order that comes next does not
// wait for a connection that another thread still writes; whatever goes to that connection
// waits for it and follows its frames, and without any the loop finishes it once it is written.
// A socket whose system takes a given number of bytes at once from a helper thread (what its
// buffers hold), nothing more until the test says.
class TSocketDirect : public TSocketFaux {
public:
    int64_t EnvoyerDirect(const void* ATampon, int64_t ATaille) override {
        const int64_t pris = std::min(ATaille, Direct);
        Direct -= pris;
        const auto* p = static_cast<const uint8_t*>(ATampon);
        Envoye.insert(Envoye.end(), p, p + pris);
        ++Directs;
        return pris;
    }
    int64_t Direct = 0;
    int Directs = 0;
};

class GroupeBorne : public EnvoiSurSocket {
protected:
    std::deque<TSocketDirect> Muets; // outlive the server's rows
};

// A group's copies count against the server's bound on waiting output before any is built,
// whatever their size and whether anything waits for their connection yet: past the bound, the
// recipients that would then hold the most are dropped first, their copies never built nor
// offered to their socket, their output freed at once; the others get theirs, what the system
// does not take queued in the copy itself, and the whole never passes the bound.
TEST_F(GroupeBorne, AGroupsCopiesCountAgainstTheServersBoundBeforeAnyIsBuilt) {
    constexpr int64_t Borne = 1024 * 1024;
    TypeLimitesConnexions limites;
    limites.TailleMaxEmissionServeur = Borne;
    limites.DelaiEmissionBloquee = 0;
    FServeur->SetLimites(limites);
    FServeur->TailleMaxEmissionEnAttente = 64 * 1024 * 1024;
    for (int32_t ident = 1; ident <= 6; ++ident) {
        TSocketDirect& s = Muets.emplace_back();
        s.Direct = 64 * 1024;
        s.Accepte = std::vector<int64_t>(100, 0);
        FServeur->ConnexionSocket(&s);
        Modifier(ident, [](TypeClientIP& c) { c.Statut = AutoriseConsult; });
    }
    TBytes alea(300 * 1024);
    std::mt19937 generateur(17);
    for (auto& o : alea) o = uint8_t(generateur()); // incompressible: six copies pass the bound
    FServeur->OuvrirGroupe();
    FServeur->EnvoyerOrdreRecord({0, GE_TousLogues}, CM_ECHO, alea.data(), uint32_t(alea.size()));
    FServeur->FermerGroupe();
    size_t servis = 0;
    TBytes trame;
    for (int32_t ident = 1; ident <= 6; ++ident) {
        TSocketDirect& s = Muets[size_t(ident - 1)];
        const TBufferDynamique* queue = Ligne(ident).BuffersCommunication[SensEmission];
        SCOPED_TRACE(ident);
        if (s.Ferme) {
            EXPECT_EQ(s.Directs, 0);
            EXPECT_TRUE(s.Pieces.empty());
            EXPECT_EQ(queue->Size(), 0u);
            EXPECT_EQ(queue->Allocation(), 0u);
            continue;
        }
        ++servis;
        EXPECT_EQ(s.Envoye.size(), 64u * 1024);
        // The rest leaves once the socket takes it: the frame whole, the same for everyone.
        s.Accepte.clear();
        FServeur->EcritureSocket(&s);
        EXPECT_EQ(queue->Size(), 0u);
        if (trame.empty()) trame = s.Envoye;
        EXPECT_EQ(s.Envoye, trame);
    }
    EXPECT_EQ(servis, 3u);
    EXPECT_GT(trame.size(), alea.size());
    EXPECT_LE(int64_t(servis * trame.size()), Borne);
    EXPECT_EQ(FServeur->EmissionEnAttente(), 0);
}

TEST_F(EnvoiSurSocket, AConnectionStillWrittenByAThreadHoldsOnlyWhatGoesToIt) {
    constexpr int kNombre = 40;
    TypeInfoFluxDonnees clair;
    enum { Trame, Fermeture, Rien };
    for (int cas : {Trame, Fermeture, Rien}) {
        SCOPED_TRACE(cas);
        TRetenueEnvoi retenue;
        std::vector<std::unique_ptr<TSocketRetenu>> sockets;
        for (int i = 0; i < kNombre; ++i) {
            sockets.push_back(std::make_unique<TSocketRetenu>(retenue));
            sockets.back()->Accepte = {4}; // the rest of each write waits in the connection's queue
            TypeClientIP c;
            c.IdentConnexion = c.IdentConnexionParent = 300 + i;
            c.SocketClient = sockets.back().get();
            c.BuffersCommunication[0] = new TBufferDynamique;
            c.BuffersCommunication[1] = new TBufferDynamique;
            c.Statut = AutoriseConsult;
            FServeur->TableClientConnecte()->Inserer(&c);
        }
        FSocket.Envoye.clear();
        FServeur->OuvrirGroupe();
        const uint8_t diffuse = 7;
        FServeur->EnvoyerOrdreRecord({0, GE_TousLogues}, CM_ECHO, &diffuse, 1);
        FServeur->FermerGroupe();
        ASSERT_TRUE(retenue.Tenue.load());
        // Back before the held thread was let go.
        EXPECT_FALSE(retenue.Expiree.load());
        auto* tenu = static_cast<TSocketRetenu*>(retenue.Socket.load());
        const auto rang = std::find_if(sockets.begin(), sockets.end(), [&](const auto& s) { return s.get() == tenu; });
        ASSERT_NE(rang, sockets.end());
        const int32_t identTenu = 300 + int32_t(rang - sockets.begin());
        EXPECT_TRUE(tenu->Envoye.empty());

        // Another connection's reply leaves at once.
        const uint8_t reponse = 8;
        FServeur->EnvoyerOrdreRecord({99, GE_Unique}, CM_ECHO, &reponse, 1);
        EXPECT_EQ(Valeurs(Paquets(*FServeur, FSocket.Envoye, clair)), (std::vector<uint8_t>{8}));
        EXPECT_FALSE(retenue.Liberee.load());

        if (cas == Fermeture) {
            // Closing the held connection waits until the group's frame is written.
            std::thread liberer([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                retenue.Liberer();
            });
            FServeur->DeconnecterClient(identTenu, MDA_Aucun, 0);
            liberer.join();
            EXPECT_TRUE(tenu->Ferme);
            EXPECT_EQ(Valeurs(Paquets(*FServeur, tenu->Envoye, clair)), (std::vector<uint8_t>{7}));
            EXPECT_EQ(tenu->EnvoyeALaFermeture, tenu->Envoye.size());
        } else if (cas == Trame) {
            // A frame for the held connection comes after the group's, whole.
            std::thread liberer([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                retenue.Liberer();
            });
            const uint8_t suivant = 9;
            FServeur->EnvoyerOrdreRecord({identTenu, GE_Unique}, CM_ECHO, &suivant, 1);
            liberer.join();
            EXPECT_EQ(Valeurs(Paquets(*FServeur, tenu->Envoye, clair)), (std::vector<uint8_t>{7, 9}));
        } else {
            // The rest of each connection's frame (a second write) comes through the loop once
            // the threads are done.
            retenue.Liberer();
            EXPECT_TRUE(Attendre([&] {
                return std::all_of(sockets.begin(), sockets.end(), [](const auto& s) { return s->Pieces.size() >= 2; });
            }));
            EXPECT_EQ(Valeurs(Paquets(*FServeur, tenu->Envoye, clair)), (std::vector<uint8_t>{7}));
        }
        for (int i = 0; i < kNombre; ++i) {
            if (sockets[size_t(i)].get() != tenu) {
                EXPECT_EQ(Valeurs(Paquets(*FServeur, sockets[size_t(i)]->Envoye, clair)), (std::vector<uint8_t>{7})) << i;
            }
            uint32_t n = 0;
            TypeClientIP c;
            ASSERT_TRUE(FServeur->TrouverClientConnecteDIdent(300 + i, n, c));
            FServeur->ClientNumeroDeconnecte(n, false);
        }
    }
}

// The same over real connections, whose sockets take the bytes from the threads at once: each
// client reads its frames deciphered with its own key, in order.
TEST_F(ServeurTcp, AGroupForManyConnectionsReachesEachOverItsSocket) {
    constexpr int kNombre = 40;
    std::vector<std::unique_ptr<TClientEssai>> clients;
    for (int i = 0; i < kNombre; ++i) {
        const std::string locale = "127.0.0." + std::to_string(2 + i);
        const int32_t avant = FServeur->ProchainIdentConnexion();
        auto c = std::make_unique<TClientEssai>(FPort, locale.c_str());
        ASSERT_TRUE(Attendre([&] { return FServeur->ProchainIdentConnexion() > avant && c->Connecte(); }));
        c->Cle = String(u"cle ") + FromAscii(locale);
        const String cle = c->Cle;
        Modifier(avant, [&](TypeClientIP& l) {
            l.Statut = AutoriseConsult;
            l.InfosFluxDonnees[SensEmission].Format = 2;
            l.InfosFluxDonnees[SensEmission].Cle = cle;
        });
        clients.push_back(std::move(c));
    }
    FServeur->OuvrirGroupe();
    for (uint8_t v : {1, 2}) FServeur->EnvoyerOrdreRecord({0, GE_TousLogues}, CM_ECHO, &v, 1);
    FServeur->FermerGroupe();
    for (auto& c : clients) {
        ASSERT_TRUE(c->Attendre(2));
        ASSERT_EQ(c->Recus.size(), 2u);
        EXPECT_EQ(c->Recus[0].Format, 2);
        EXPECT_EQ(c->Recus[0].Parametre, TBytes{1});
        EXPECT_EQ(c->Recus[1].Parametre, TBytes{2});
    }
}
