// The UDP presence service on loopback: presence requests answered, host records kept, a flood
// cut by the limiter, orders refused, silent peers forgotten.

#include "foundation/rtl/Format.h"
#include "host/Minuterie.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/CommunicationUdp.h"
#include "transport/LimitationDemandeDePresence.h"
#include "transport/tests/ClientEssai.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

using namespace essaitcp;

namespace {

// The server with its sending at hand, so that it can send to itself.
class TServeurUdpEssai : public TCommunicationUdpServeur {
public:
    using TCommunicationUdpServeur::TCommunicationUdpServeur;
    using TCommunicationUdp::EnvoyerDatagramme;
    using TCommunicationUdpServeur::TraiterDatagramme;
};

// A peer on 127.0.0.1 that sends datagrams to the server and reads the packets it answers.
class TPairUdpEssai {
public:
    explicit TPairUdpEssai(uint16_t APortServeur, const QHostAddress& AAdresse = QHostAddress::LocalHost)
        : FPortServeur(APortServeur) {
        FSocket.bind(AAdresse, 0);
        QObject::connect(&FSocket, &QUdpSocket::readyRead, [this] {
            while (FSocket.hasPendingDatagrams()) {
                const QNetworkDatagram d = FSocket.receiveDatagram();
                const QByteArray o = d.data();
                const auto* p = reinterpret_cast<const uint8_t*>(o.constData());
                OctetsRecus += size_t(o.size());
                ++DatagrammesRecus;
                Recus.push_back(LirePaquetEssai(p + 6, size_t(o.size()) - 6));
            }
        });
    }
    void Envoyer(const TBytes& AOctets) {
        OctetsEnvoyes += AOctets.size();
        ++DatagrammesEnvoyes;
        FSocket.writeDatagram(reinterpret_cast<const char*>(AOctets.data()), qint64(AOctets.size()),
                              QHostAddress::LocalHost, FPortServeur);
    }
    uint16_t Port() const { return FSocket.localPort(); }
    size_t Nombre(uint32_t AId) const {
        return size_t(std::count_if(Recus.begin(), Recus.end(), [&](const TPaquetEssai& p) { return p.Id == AId; }));
    }

    std::vector<TPaquetEssai> Recus;
    size_t OctetsEnvoyes = 0, OctetsRecus = 0, DatagrammesEnvoyes = 0, DatagrammesRecus = 0;
    // The bytes each way as the network carries them: every datagram in its IPv4 and UDP headers.
    size_t SurLeReseauEnvoyes() const { return OctetsEnvoyes + 28 * DatagrammesEnvoyes; }
    size_t SurLeReseauRecus() const { return OctetsRecus + 28 * DatagrammesRecus; }

private:
    QUdpSocket FSocket;
    uint16_t FPortServeur;
};

// A presence request: the sender's kind, then the application name.
TBytes DemandePresence(std::string_view ANom = "", TypeGenreProcess AGenre = GP_Client) {
    TBytes p{uint8_t(AGenre), uint8_t(ANom.size())};
    p.insert(p.end(), ANom.begin(), ANom.end());
    p.resize(12, 0);
    return Trame(CM_DEMANDER_PRESENCE, p);
}

class ServeurUdp : public AvecQt {
protected:
    void SetUp() override {
        AvecQt::SetUp();
        FBlackListe.DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
        FBlackListe.SetLimiteBlackListage(EntiteIP, 100);
        FLimitation.FNombreSignalerPresenceParSecondeMaximum = 1000;
        Creer(&FLimitation);
    }
    void TearDown() override {
        FServeur.reset();
        AvecQt::TearDown();
    }
    void Creer(TClassLimitationDemandeDePresence* ALimitation) {
        FServeur.reset();
        FServeur = std::make_unique<TServeurUdpEssai>(&FBlackListe, ALimitation);
        FServeur->FAdresseLocal = u"127.0.0.1";
        FServeur->SurChangementClientsPresents = Methode<&ServeurUdp::Changement>(this);
        FServeur->SurSuppressionInfosDistant = Methode<&ServeurUdp::Suppression>(this);
        FServeur->SurMauvaisFormatEchangeDonnees = Methode<&ServeurUdp::MauvaisFormat>(this);
        FServeur->SourceEprouvee = Methode<&ServeurUdp::Eprouvee>(this);
        ASSERT_TRUE(FServeur->Activer());
    }
    // Sources have proved their address unless a test says otherwise.
    bool Eprouvee(uint32_t) { return SourcesEprouvees; }
    // The kinds of entry the security journal writes from now on.
    std::vector<String>& CapterJournalSecurite() {
        FServeur->JournalSecurite().Sortie = [this](const String&, const String&, const String& AInfos, const String&) {
            Securite.push_back(AInfos);
        };
        return Securite;
    }
    size_t Presents() const { return FServeur->TableClientPresent()->NombreArticles(); }
    void Changement(TObject*) { ++Changements; }
    void Suppression(int32_t AIdent, int32_t) { Supprimes.push_back(AIdent); }
    void MauvaisFormat(const sockaddr_in&, const String&, const String& ARaison) { Raisons.push_back(ARaison); }

    TClassBlackListageClientServeur FBlackListe;
    TClassLimitationDemandeDePresence FLimitation;
    std::vector<String> Securite; // outlives the server, whose journal may write to it as it goes
    std::unique_ptr<TServeurUdpEssai> FServeur;
    int Changements = 0;
    bool SourcesEprouvees = true;
    std::vector<int32_t> Supprimes;
    std::vector<String> Raisons;
};

} // namespace

// A new peer is asked for its host, then answered; its host record is kept.
TEST_F(ServeurUdp, APresenceRequestIsAnswered) {
    TPairUdpEssai pair(FServeur->GetPortNum());
    pair.Envoyer(DemandePresence());
    ASSERT_TRUE(Attendre([&] { return pair.Recus.size() == 2; }));
    EXPECT_EQ(pair.Recus[0].Id, CM_DEMANDER_HOST);
    EXPECT_EQ(pair.Recus[1].Id, CM_SIGNALER_PRESENCE);
    EXPECT_TRUE(pair.Recus[1].Parametre.empty());
    EXPECT_EQ(pair.Recus[1].Ident, 1);
    ASSERT_EQ(Presents(), 1u);
    TypeClientIP client;
    ASSERT_TRUE(FServeur->TrouverClientPresent(1, client));
    EXPECT_EQ(client.Proto, UDP);
    EXPECT_EQ(client.Statut, NonAutorise);
    EXPECT_EQ(ntohs(client.Adresse.sin_port), pair.Port());

    TypeEnvoiHostClient hote;
    std::memset(static_cast<void*>(&hote), 0, sizeof hote);
    hote.GenreProcess = GP_Client;
    hote.Host = TypeChaineCourte31Ansi(u"poste-12");
    pair.Envoyer(Trame(CM_ENVOYER_HOST, Octets(hote), 77)); // whatever connection it names
    pair.Envoyer(Trame(CM_DEMANDER_HOST));
    ASSERT_TRUE(Attendre([&] { return pair.Recus.size() == 3; }));
    EXPECT_EQ(pair.Recus[2].Id, CM_ENVOYER_HOST);
    EXPECT_EQ(pair.Recus[2].Parametre.size(), sizeof(TypeEnvoiHostServeur));
    ASSERT_TRUE(FServeur->TrouverClientPresent(1, client));
    EXPECT_EQ(client.Host, u"poste-12");
    EXPECT_EQ(client.GenreClient, GP_Client);
    EXPECT_EQ(Changements, 2); // created, then described

    // A request of the wrong size or for another application gets no answer.
    TBytes courte{uint8_t(GP_Client), 0};
    courte.resize(11, 0);
    pair.Envoyer(Trame(CM_DEMANDER_PRESENCE, courte));
    pair.Envoyer(DemandePresence("AUTRE"));
    pair.Envoyer(DemandePresence());
    ASSERT_TRUE(Attendre([&] { return pair.Recus.size() == 4; }));
    Traiter();
    EXPECT_EQ(pair.Nombre(CM_SIGNALER_PRESENCE), 2u);
    EXPECT_EQ(Presents(), 1u);
}

TEST_F(ServeurUdp, AFloodIsCutByTheLimiter) {
    // The server's own limiter, with the default limits.
    Creer(nullptr);
    TClassLimitationDemandeDePresence* limitation = FServeur->LimitationDemandeDePresence();
    ASSERT_TRUE(limitation);
    EXPECT_EQ(limitation->FNombreSignalerPresenceParSecondeMaximum, 5u);
    TPairUdpEssai pair(FServeur->GetPortNum());
    constexpr size_t Demandes = 40;
    for (size_t i = 0; i < Demandes; ++i) pair.Envoyer(DemandePresence());
    ASSERT_TRUE(Attendre([&] { return limitation->FSignalerPresenceEnLimitation; }));
    Traiter(10);
    // The first datagrams of a second pass, at most two seconds' worth; the rest is dropped.
    EXPECT_GE(pair.Nombre(CM_SIGNALER_PRESENCE), 6u);
    EXPECT_LE(pair.Nombre(CM_SIGNALER_PRESENCE), 14u);
    EXPECT_EQ(pair.Nombre(CM_DEMANDER_HOST), 1u);
    // During the period even a known peer is not heard.
    const size_t avant = pair.Recus.size();
    pair.Envoyer(DemandePresence());
    Traiter(10);
    EXPECT_EQ(pair.Recus.size(), avant);
}

TEST_F(ServeurUdp, OrdersAreRefusedOverUdpAndNotCountedAgainstTheAddress) {
    struct TOrdres {
        int Nombre = 0;
        void Executer(const sockaddr_in&, const TypeInfosEchange&, const String&, int32_t, int32_t, TBytes&) { ++Nombre; }
        void Reponse(const TypeInfosEchange&, const String&, const uint8_t*, uint32_t) { ++Nombre; }
    } ordres;
    FServeur->ExecuterOrdreReseau = Methode<&TOrdres::Executer>(&ordres);
    FServeur->OnReceptionReponseOrdre = Methode<&TOrdres::Reponse>(&ordres);
    TPairUdpEssai pair(FServeur->GetPortNum());
    pair.Envoyer(Trame(CM_ENVOYER_OrdreReseau, MessageOrdre(u"TOrdreInvocationService", Chaine("X") + Hex("01"))));
    pair.Envoyer(Trame(CM_REPONDRE_OrdreReseau, Octets(TypeChaineCourte128(u"Y")) + Octets(uint32_t(0))));
    pair.Envoyer(Trame(CM_DECONNEXION, TBytes(TailleSignalDeconnexion, 0)));
    pair.Envoyer(Trame(0x40001, TBytes(8, 0))); // a log-in: unknown here
    ASSERT_TRUE(Attendre([&] { return Raisons.size() == 4; }));
    EXPECT_EQ(Raisons[0], u"Ordre réseau (0x70003) refusé par UDP");
    EXPECT_EQ(Raisons[1], u"Ordre réseau (0x70004) refusé par UDP");
    EXPECT_EQ(Raisons[2], u"Ordre réseau (0xA0001) refusé par UDP");
    EXPECT_EQ(Raisons[3], u"Ordre réseau (0x40001) non trouvé");
    EXPECT_EQ(ordres.Nombre, 0);
    TDateTime delai = 0;
    EXPECT_TRUE(FBlackListe.AutoriserEvenement(u"127.0.0.1", String(), delai));
    Traiter();
    EXPECT_EQ(pair.Recus.size(), 1u); // only the host request of the new peer
}

TEST_F(ServeurUdp, WhatIsNotForTheServerIsDropped) {
    TPairUdpEssai pair(FServeur->GetPortNum());
    // Larger than a datagram may be: dropped whole, no peer made.
    pair.Envoyer(TBytes(TCommunicationUdp::TailleMaxDatagramme + 1, 1));
    // Its own datagram coming back.
    sockaddr_in soi{};
    soi.sin_family = AF_INET;
    soi.sin_port = htons(FServeur->GetPortNum());
    soi.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const TBytes demande = DemandePresence();
    FServeur->EnvoyerDatagramme(demande.data(), uint32_t(demande.size()), soi);
    // A frame cut in two datagrams: the first half is forgotten with its datagram.
    pair.Envoyer(TBytes(demande.begin(), demande.begin() + 10));
    pair.Envoyer(TBytes(demande.begin() + 10, demande.end()));
    Traiter(10);
    ASSERT_TRUE(Attendre([&] { return Presents() == 1; }));
    Traiter(10);
    EXPECT_EQ(pair.Nombre(CM_SIGNALER_PRESENCE), 0u);
    // With no present client the broadcast to them all sends nothing; to the one peer, it arrives.
    FServeur->SignalerPresence(TCommunicationUdp::AuDestinataire(1));
    ASSERT_TRUE(Attendre([&] { return pair.Nombre(CM_SIGNALER_PRESENCE) == 1; }));
}

TEST_F(ServeurUdp, ASilentPeerIsForgotten) {
    TPairUdpEssai a(FServeur->GetPortNum()), b(FServeur->GetPortNum());
    a.Envoyer(DemandePresence());
    ASSERT_TRUE(Attendre([&] { return Presents() == 1; }));
    b.Envoyer(DemandePresence());
    ASSERT_TRUE(Attendre([&] { return Presents() == 2; }));
    TypeClientIP client;
    ASSERT_TRUE(FServeur->TrouverClientPresent(1, client));
    client.TimerInactivite->Declencher(); // 20 s of silence
    EXPECT_EQ(Presents(), 1u);
    EXPECT_EQ(Supprimes, std::vector<int32_t>{1});
    EXPECT_FALSE(FServeur->TrouverClientPresent(1, client));
    // It comes back under a new identifier; a message to everyone reaches both.
    a.Envoyer(DemandePresence());
    ASSERT_TRUE(Attendre([&] { return Presents() == 2; }));
    EXPECT_TRUE(FServeur->TrouverClientPresent(3, client));
    FServeur->SignalerPresence({0, GE_TousConnectes});
    ASSERT_TRUE(Attendre([&] { return a.Nombre(CM_SIGNALER_PRESENCE) == 3 && b.Nombre(CM_SIGNALER_PRESENCE) == 2; }));

    FServeur->Desactiver(MDA_Aucun, true);
    EXPECT_EQ(Presents(), 0u);
    std::sort(Supprimes.begin() + 1, Supprimes.end());
    EXPECT_EQ(Supprimes, (std::vector<int32_t>{1, 2, 3}));
}

// A datagram packed with requests is answered once: its first frame only.
TEST_F(ServeurUdp, ADatagramOfManyRequestsGetsOneAnswer) {
    TPairUdpEssai pair(FServeur->GetPortNum());
    TBytes paquet;
    for (int i = 0; i < 60; ++i) paquet = paquet + Trame(CM_DEMANDER_HOST);
    ASSERT_LT(paquet.size(), size_t(TCommunicationUdp::TailleMaxDatagramme));
    pair.Envoyer(paquet);
    ASSERT_TRUE(Attendre([&] { return pair.Nombre(CM_ENVOYER_HOST) == 1; }));
    Traiter(10);
    EXPECT_EQ(pair.Nombre(CM_ENVOYER_HOST), 1u);
    EXPECT_EQ(pair.Recus.size(), 2u); // and the host request of the new peer
}

// One source over its rate is refused before the limiter that all share: another source is
// still answered, and the refusals are journalled as one entry and one count.
TEST_F(ServeurUdp, OneSourceCannotSilenceTheOthers) {
    FLimitation.FNombreSignalerPresenceParSecondeMaximum = 50;
    FServeur->LimitationParSource.SetParSeconde(5);
    std::vector<String> journal;
    FServeur->JournalSecurite().Sortie = [&](const String&, const String&, const String& AInfos, const String& ADetail) {
        journal.push_back(AInfos + u"|" + ADetail);
    };
    TPairUdpEssai inonde(FServeur->GetPortNum(), QHostAddress(QStringLiteral("127.0.0.2")));
    for (int i = 0; i < 300; ++i) inonde.Envoyer(DemandePresence());
    ASSERT_TRUE(Attendre([&] { return journal.size() == 1; }));
    Traiter(10);
    EXPECT_FALSE(FLimitation.FSignalerPresenceEnLimitation);
    EXPECT_LE(inonde.Nombre(CM_SIGNALER_PRESENCE), 40u); // its burst, and what its rate refills meanwhile
    TPairUdpEssai autre(FServeur->GetPortNum());
    autre.Envoyer(DemandePresence());
    ASSERT_TRUE(Attendre([&] { return autre.Nombre(CM_SIGNALER_PRESENCE) == 1; }));

    FServeur->JournalSecurite().Vider();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], u"Datagramme refusé (source)|Datagramme de l'adresse 127.0.0.2 refusé : plus de 5 par seconde.");
    EXPECT_EQ(journal[1].rfind(u"Datagramme refusé (source) (résumé)|", 0), 0u) << ToUtf8(journal[1]);
    EXPECT_NE(journal[1].find(u" : 127.0.0.2 ("), String::npos);
    FServeur->JournalSecurite().Sortie = nullptr;
}

// A source that has not proved its address is never sent more bytes than it sent: its host
// request is answered only once its datagrams carry as many bytes as the answer, and the new
// peer's host is asked when they leave room for it. A proved source is answered as ever.
TEST_F(ServeurUdp, AnUnprovedSourceIsNeverSentMoreThanItSent) {
    SourcesEprouvees = false;
    std::vector<String>& journal = CapterJournalSecurite();
    TPairUdpEssai pair(FServeur->GetPortNum());
    auto equilibre = [&] {
        Traiter(10);
        EXPECT_LE(pair.OctetsRecus, pair.OctetsEnvoyes);
    };
    // Its presence request is answered, with fewer bytes; the host request waits.
    pair.Envoyer(DemandePresence());
    ASSERT_TRUE(Attendre([&] { return pair.Nombre(CM_SIGNALER_PRESENCE) == 1; }));
    equilibre();
    EXPECT_EQ(pair.Nombre(CM_DEMANDER_HOST), 0u);
    // A bare host request: its answer would be twenty times its bytes, and is not sent; the
    // server's own host request now fits.
    const TBytes demande = Trame(CM_DEMANDER_HOST);
    pair.Envoyer(demande);
    ASSERT_TRUE(Attendre([&] { return pair.Nombre(CM_DEMANDER_HOST) == 1; }));
    equilibre();
    EXPECT_EQ(pair.Nombre(CM_ENVOYER_HOST), 0u);
    ASSERT_EQ(journal, std::vector<String>{u"Réponse retenue (source non éprouvée)"});
    // Padded to the answer's size, it is answered.
    TBytes rembourree = demande;
    rembourree.resize(600, 0);
    pair.Envoyer(rembourree);
    ASSERT_TRUE(Attendre([&] { return pair.Nombre(CM_ENVOYER_HOST) == 1; }));
    equilibre();
    EXPECT_EQ(pair.Recus.back().Parametre.size(), sizeof(TypeEnvoiHostServeur));

    // Once the address is proved, a bare request is answered as the protocol has it.
    SourcesEprouvees = true;
    pair.Envoyer(demande);
    ASSERT_TRUE(Attendre([&] { return pair.Nombre(CM_ENVOYER_HOST) == 2; }));
    FServeur->JournalSecurite().Sortie = nullptr;
}

// Counted on the wire, headers included, an unproven source still gets no more than it sent: a
// request padded just enough for the answer and the server's host request in payload alone (64
// bytes) gets the answer only, since the second datagram's headers would pass what it sent.
TEST_F(ServeurUdp, AnUnprovedSourceGetsNoMoreOnTheWireThanItSent) {
    SourcesEprouvees = false;
    CapterJournalSecurite();
    const TBytes nue = DemandePresence();
    for (const size_t taille : {size_t(0), size_t(64), size_t(80), size_t(91), size_t(120), size_t(1200)}) {
        SCOPED_TRACE(taille);
        TPairUdpEssai pair(FServeur->GetPortNum());
        TBytes demande = nue;
        demande.resize(std::max(taille, nue.size()), 0);
        pair.Envoyer(demande);
        ASSERT_TRUE(Attendre([&] { return pair.Nombre(CM_SIGNALER_PRESENCE) == 1; }));
        Traiter(10);
        EXPECT_LE(pair.SurLeReseauRecus(), pair.SurLeReseauEnvoyes()) << pair.DatagrammesRecus << " datagrams";
        if (taille >= 120) {
            EXPECT_EQ(pair.Nombre(CM_DEMANDER_HOST), 1u) << "room for the host request";
        }
    }
    FServeur->JournalSecurite().Sortie = nullptr;
}

// This side's presence requests are padded, so that a server that does not know the address
// yet has room for its answer, its host request and its host.
TEST_F(ServeurUdp, PresenceRequestsArePaddedForTheServerToAnswerInFull) {
    class TClientUdpEssai : public TCommunicationUdpServeur {
    public:
        TClientUdpEssai() : TCommunicationUdpServeur(nullptr, nullptr) {
            FAdresseLocal = u"127.0.0.1";
            FPortLocal = u"0";
            FGenreApplication = GP_Client;
        }
        void EnvoyerTrame(const TypeInfosEchange& AInfos, const uint8_t* ATrame, uint32_t ATaille) override {
            if (AInfos.Genre != GE_Diffusion) return TCommunicationUdpServeur::EnvoyerTrame(AInfos, ATrame, ATaille);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(Port);
            EnvoyerDatagramme(ATrame, ATaille, a);
        }
        bool TraiterDemandeHost(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t AOrdreId,
                                const void* AParametre, uint32_t ATaille) override {
            ++DemandesHote;
            return TCommunicationUdpServeur::TraiterDemandeHost(AAdresse, AInfos, AOrdreId, AParametre, ATaille);
        }
        bool TraiterEnvoiHost(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const void*, uint32_t ATaille) override {
            HotesRecus += ATaille == sizeof(TypeEnvoiHostServeur);
            return true;
        }
        void Detecte(const sockaddr_in&, const TypeClientIP&) { ++Serveurs; }
        uint16_t Port = 0;
        int Serveurs = 0, DemandesHote = 0, HotesRecus = 0;
    };
    QUdpSocket ecoute;
    ASSERT_TRUE(ecoute.bind(QHostAddress::LocalHost, 0));
    TClientUdpEssai client;
    ASSERT_TRUE(client.Activer(true));
    client.Port = ecoute.localPort();
    client.DemanderServeursPresents(nullptr);
    ASSERT_TRUE(Attendre([&] { return ecoute.hasPendingDatagrams(); }));
    const QByteArray datagramme = ecoute.receiveDatagram().data();
    ASSERT_EQ(size_t(datagramme.size()), size_t(TCommunicationUdp::TailleDemandePresenceRembourree));
    const auto* octets = reinterpret_cast<const uint8_t*>(datagramme.constData());
    uint32_t taille;
    std::memcpy(&taille, octets + 2, 4);
    EXPECT_EQ(LirePaquetEssai(octets + 6, taille).Id, CM_DEMANDER_PRESENCE);
    EXPECT_TRUE(std::all_of(octets + 6 + taille, octets + datagramme.size(), [](uint8_t o) { return o == 0; }));

    // Sent to a server that knows nothing of it: it is found, asked who it is, and told who the
    // server is, nothing held back.
    SourcesEprouvees = false;
    std::vector<String>& journal = CapterJournalSecurite();
    client.SurDetectionServeurPresent = Methode<&TClientUdpEssai::Detecte>(&client);
    client.Port = FServeur->GetPortNum();
    client.DemanderServeursPresents(nullptr);
    ASSERT_TRUE(Attendre([&] { return client.Serveurs == 1 && client.DemandesHote == 1 && client.HotesRecus == 1; }));
    Traiter(10);
    EXPECT_TRUE(journal.empty());
    FServeur->JournalSecurite().Sortie = nullptr;
}

// The limiter that all sources share takes at least its floor: sources each within their own
// rate, together past the security level's figure, do not silence everyone.
TEST_F(ServeurUdp, ManySourcesWithinTheirRateDoNotSaturateAboveTheFloor) {
    FLimitation.FNombreSignalerPresenceParSecondeMaximum = 50;
    FServeur->LimitationParSource.SetParSeconde(100);
    for (const uint32_t plancher : {0u, 1000u}) {
        SCOPED_TRACE(plancher);
        FLimitation.FSignalerPresenceEnLimitation = false;
        FServeur->NombreMinimumParSeconde = plancher;
        std::vector<std::unique_ptr<TPairUdpEssai>> sources;
        for (int i = 0; i < 8; ++i)
            sources.push_back(std::make_unique<TPairUdpEssai>(
                FServeur->GetPortNum(), QHostAddress(QString::fromLatin1("127.0.%1.%2").arg(plancher ? 6 : 5).arg(i + 1))));
        for (int n = 0; n < 30; ++n)
            for (auto& s : sources) s->Envoyer(DemandePresence());
        ASSERT_TRUE(Attendre([&] {
            size_t recus = 0;
            for (auto& s : sources) recus += s->Nombre(CM_SIGNALER_PRESENCE);
            return FLimitation.FSignalerPresenceEnLimitation || recus == 240;
        }));
        EXPECT_EQ(FLimitation.FSignalerPresenceEnLimitation, plancher == 0);
    }
}

// However many sources (forged ones cost nothing), the present clients kept are bounded: the
// oldest made goes for a new one.
TEST_F(ServeurUdp, ThePresentClientsAreBounded) {
    FServeur->LimitationParSource.SetParSeconde(0);
    FServeur->NombreMinimumParSeconde = 1000000;
    const TBytes demande = DemandePresence();
    const std::vector<uint8_t> datagramme(demande.begin(), demande.end());
    constexpr uint32_t Sources = TCommunicationUdpServeur::NombreMaxClientsPresents + 3;
    for (uint32_t n = 0; n < Sources; ++n) {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        source.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + n / 50000);
        source.sin_port = htons(uint16_t(10000 + n % 50000));
        FServeur->TraiterDatagramme(datagramme, source);
    }
    EXPECT_EQ(Presents(), size_t(TCommunicationUdpServeur::NombreMaxClientsPresents));
    TypeClientIP client;
    EXPECT_FALSE(FServeur->TrouverClientPresent(3, client));
    EXPECT_TRUE(FServeur->TrouverClientPresent(4, client));
    EXPECT_TRUE(FServeur->TrouverClientPresent(int32_t(Sources), client));
}

TEST(LimitationParSource, EachSourceHasItsRate) {
    TLimitationParSource limite(2); // a burst of 4, then 2 a second
    int64_t t = 1000;
    int pris = 0;
    for (int i = 0; i < 10; ++i) pris += limite.Autoriser(1, t);
    EXPECT_EQ(pris, 4);
    EXPECT_TRUE(limite.Autoriser(2, t)); // another source is not held back
    t += 500;
    EXPECT_TRUE(limite.Autoriser(1, t)); // half a second: one more
    EXPECT_FALSE(limite.Autoriser(1, t));
    t += 10000;
    pris = 0;
    for (int i = 0; i < 10; ++i) pris += limite.Autoriser(1, t);
    EXPECT_EQ(pris, 4); // never more than the burst, however long the silence

    // Many sources: the count stays bounded, and a silent source starts afresh.
    for (uint32_t a = 100; a < 100 + 3 * TLimitationParSource::NombreSourcesSuivies; ++a) limite.Autoriser(a, t);
    EXPECT_LE(limite.NombreSources(), TLimitationParSource::NombreSourcesSuivies);
    TLimitationParSource libre(0);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(libre.Autoriser(1, t));
}
