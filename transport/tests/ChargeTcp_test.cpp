// Many connections at once on loopback: none is lost or stalled, and a client that stops
// reading is dropped before what waits for it grows past the bound.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "transport/BufferDynamique.h"
#include "transport/CommunicationTcpServeur.h"
#include "transport/SocketTcp.h"
#include "transport/tests/ClientEssai.h"

#include <algorithm>
#include <random>

using namespace essaitcp;

namespace {

constexpr int NombreClients = 500;
constexpr int MessagesParClient = 10;

class ChargeTcp : public AvecQt {
protected:
    void SetUp() override {
        AvecQt::SetUp();
        FServeur = std::make_unique<TCommunicationTcpServeur>(nullptr);
        FServeur->FAdresseLocal = u"127.0.0.1";
        FServeur->DefinirOrdreReseau(CM_ECHO, u"CM_ECHO", 0, 100000, Methode<&ChargeTcp::Echo>(this));
        ASSERT_TRUE(FServeur->Activer());
    }
    void TearDown() override {
        FServeur.reset();
        AvecQt::TearDown();
    }
    bool Echo(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t, const void* AParametre, uint32_t ATaille) {
        FServeur->EnvoyerOrdreRecord(AInfos, CM_ECHO, AParametre, ATaille);
        return true;
    }
    std::unique_ptr<TCommunicationTcpServeur> FServeur;
};

TBytes Message(int AClient, int ASequence) {
    TBytes m(200, uint8_t(AClient));
    std::memcpy(m.data(), &AClient, 4);
    std::memcpy(m.data() + 4, &ASequence, 4);
    return m;
}

TEST_F(ChargeTcp, FiveHundredClientsAreAllServedAndAStalledReaderIsDropped) {
    const uint16_t port = FServeur->GetPortNum();
    std::vector<std::unique_ptr<TClientEssai>> clients;
    for (int i = 0; i < NombreClients; ++i) clients.push_back(std::make_unique<TClientEssai>(port));
    ASSERT_TRUE(Attendre([&] {
        return FServeur->TableClientConnecte()->NombreArticles() == uint32_t(NombreClients) &&
               std::all_of(clients.begin(), clients.end(), [](const auto& c) { return c->Connecte(); });
    })) << FServeur->TableClientConnecte()->NombreArticles() << " "
        << std::count_if(clients.begin(), clients.end(), [](const auto& c) { return c->Connecte(); }) << " "
        << FServeur->NombreSockets();

    // Every client sends its messages at once; every answer comes back to it, in order.
    for (int s = 0; s < MessagesParClient; ++s)
        for (int i = 0; i < NombreClients; ++i) clients[size_t(i)]->Envoyer(Trame(CM_ECHO, Message(i, s)));
    ASSERT_TRUE(Attendre([&] {
        return std::all_of(clients.begin(), clients.end(),
                           [](const auto& c) { return c->Recus.size() >= size_t(MessagesParClient); });
    }));
    Traiter();
    for (int i = 0; i < NombreClients; ++i) {
        const auto& recus = clients[size_t(i)]->Recus;
        ASSERT_EQ(recus.size(), size_t(MessagesParClient)) << i;
        for (int s = 0; s < MessagesParClient; ++s) ASSERT_EQ(recus[size_t(s)].Parametre, Message(i, s)) << i;
    }

    // A client that stops reading: what waits for it stays bounded, then it is dropped.
    const int64_t borne = 2 * 1024 * 1024;
    FServeur->TailleMaxEmissionEnAttente = borne;
    TClientEssai lent(port);
    ASSERT_TRUE(Attendre([&] { return FServeur->ProchainIdentConnexion() > NombreClients + 1 && lent.Connecte(); }));
    const int32_t ident = FServeur->ProchainIdentConnexion() - 1;
    lent.ArreterLecture();
    TBytes gros(64 * 1024);
    std::mt19937 alea(7);
    for (auto& o : gros) o = uint8_t(alea()); // incompressible
    int64_t maximum = 0;
    uint32_t numero;
    TypeClientIP ligne;
    for (int envoi = 0; envoi < 10000 && FServeur->TrouverClientConnecteDIdent(ident, numero, ligne); ++envoi) {
        if (ligne.SocketClient->Connecte()) {
            FServeur->EnvoyerOrdreRecord(TCommunicationTcpServeur::AuClient(ident), CM_ECHO, gros.data(),
                                         uint32_t(gros.size()));
            maximum = std::max(maximum, int64_t(ligne.BuffersCommunication[0]->Size()) +
                                            ligne.SocketClient->OctetsEnAttenteEmission());
        }
        Traiter(1);
    }
    EXPECT_FALSE(FServeur->TrouverClientConnecteDIdent(ident, numero, ligne));
    EXPECT_LE(maximum, borne + int64_t(gros.size()) + 64);
    EXPECT_GT(maximum, borne / 2); // it did wait for the reader

    // The others are still served.
    for (int i = 0; i < NombreClients; ++i) clients[size_t(i)]->Envoyer(Trame(CM_ECHO, Message(i, 99)));
    ASSERT_TRUE(Attendre([&] {
        return std::all_of(clients.begin(), clients.end(),
                           [](const auto& c) { return c->Recus.size() == size_t(MessagesParClient) + 1; });
    }));
}

} // namespace
