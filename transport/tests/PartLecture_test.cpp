// Connections served in turn: one that sends many frames at once has them handled a share of
// the loop's time after another, the others' frames between, and none of its frames refused.

#include "transport/CommunicationTcpServeur.h"
#include "transport/tests/ClientEssai.h"

#include <algorithm>

using namespace essaitcp;

namespace {

// The clock of the shares, moved on by the handler: each frame takes 3 ms of it.
int64_t g_horlogePartLecture = 0;
int64_t HorlogePartLecture() {
    return g_horlogePartLecture;
}

class PartLecture : public AvecQt {
protected:
    void SetUp() override {
        AvecQt::SetUp();
        FServeur = std::make_unique<TCommunicationTcpServeur>(nullptr);
        FServeur->FAdresseLocal = u"127.0.0.1";
        FServeur->HorlogePartNs = &HorlogePartLecture;
        FServeur->DefinirOrdreReseau(CM_ECHO, u"CM_ECHO", 0, 100000, Methode<&PartLecture::Echo>(this));
        ASSERT_TRUE(FServeur->Activer());
    }
    void TearDown() override {
        FServeur.reset();
        AvecQt::TearDown();
    }
    bool Echo(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t, const void* AParametre, uint32_t ATaille) {
        g_horlogePartLecture += 3000000;
        Servis.push_back(TBytes(static_cast<const uint8_t*>(AParametre), static_cast<const uint8_t*>(AParametre) + ATaille));
        FServeur->EnvoyerOrdreRecord(AInfos, CM_ECHO, AParametre, ATaille);
        return true;
    }
    std::unique_ptr<TCommunicationTcpServeur> FServeur;
    std::vector<TBytes> Servis; // the frames' payloads, in the order they were handled
};

TEST_F(PartLecture, AClientSendingManyFramesAtOnceIsServedInTurnWithTheOthers) {
    const uint16_t port = FServeur->GetPortNum();
    TClientEssai glouton(port), autre(port);
    ASSERT_TRUE(Attendre([&] { return glouton.Connecte() && autre.Connecte() && FServeur->TableClientConnecte()->NombreArticles() == 2; }));
    // Forty frames in one write, then the other client's one: both wait for the same turn.
    TBytes rafale;
    for (uint8_t i = 0; i < 40; ++i) rafale = rafale + Trame(CM_ECHO, TBytes{1, i});
    glouton.Envoyer(rafale);
    autre.Envoyer(Trame(CM_ECHO, TBytes{2, 0}));
    ASSERT_TRUE(Attendre([&] { return glouton.Recus.size() == 40 && autre.Recus.size() == 1; }));
    // Each of the greedy client's frames passed its share: the other's came among the first three
    // (second when both were read in the same turn, third when its bytes came a turn later),
    // not behind the forty.
    const auto rang = std::find(Servis.begin(), Servis.end(), TBytes{2, 0}) - Servis.begin();
    EXPECT_LE(rang, 2);
    // Every frame answered, in its order.
    for (uint8_t i = 0; i < 40; ++i) EXPECT_EQ(glouton.Recus[i].Parametre, (TBytes{1, i}));
}

} // namespace
