// A teacher calling the server in a loop beside 60 logged-in clients, through the real server:
// the others are told of the requests in at most one notice per interval of the server's
// clock (frozen here, moved on by hand), never left told that a request runs once all have
// ended, and every client is still served.

#include "server/core/tests/ServeurEssai.h"
#include "transport/OrdresReseau.h"

#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

int64_t g_horlogeBoucle = 1000000;
int64_t HorlogeBoucle() {
    return g_horlogeBoucle;
}

// The request notices one client receives, in order.
struct TAvisRecus {
    struct TAvis {
        uint32_t Id;
        int32_t Emetteur;
        bool operator==(const TAvis&) const = default;
    };
    std::vector<TAvis> Avis;
    bool Recevoir(const sockaddr_in&, const TypeInfosEchange&, uint32_t AOrdreId, const void* AParametre,
                  uint32_t ATaille) {
        int32_t emetteur = 0;
        if (ATaille == sizeof emetteur) std::memcpy(&emetteur, AParametre, sizeof emetteur);
        Avis.push_back({AOrdreId, emetteur});
        return true;
    }
};

class BoucleProfesseur : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        // Every client logs in from the loopback within the same second.
        Serveur->LimiteurIdentifications = TLimiteurIdentifications(0);
    }
    // A logged-in client that counts the notices it receives.
    TClientServeurEssai& Temoin(TAvisRecus& AAvis) {
        TClientServeurEssai& client = NouveauClient();
        EXPECT_EQ(client.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
        // The endpoint's own handler of the two notices, which takes them without a word, counts them.
        TXiOrdreReseau& table = client.Point.CommunicationTcp()->TableOrdreReseau();
        for (uint32_t n : table) {
            TypeOrdreReseau ordre;
            if (!table.TryLireArticle(n, &ordre) || (ordre.OrdreID != CM_DEBUT_REQUETE && ordre.OrdreID != CM_FIN_REQUETE))
                continue;
            ordre.TraitementOrdre = Methode<&TAvisRecus::Recevoir>(&AAvis);
            table.Remplacer(n, &ordre);
        }
        return client;
    }
};

TEST_F(BoucleProfesseur, ALoopCostsTheOthersOneNoticePerIntervalAndEveryoneIsStillServed) {
    constexpr size_t NbTemoins = 60;
    constexpr int NbAppels = 400;
    std::vector<TAvisRecus> avis(NbTemoins);
    std::vector<TClientServeurEssai*> temoins;
    for (TAvisRecus& a : avis) temoins.push_back(&Temoin(a));
    TClientServeurEssai& professeur = NouveauClient();
    ASSERT_EQ(professeur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TClientServeurEssai& collegue = NouveauClient();
    ASSERT_EQ(collegue.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceEssaiServeur> boucle = professeur.Service(), autre = collegue.Service();
    // The server's clock frozen from here on: only the test moves it.
    Serveur->CommunicationTcp()->HorlogeMs = &HorlogeBoucle;

    // The loop, a colleague's calls among its own: the first request is told at once, to everyone.
    for (int i = 0; i < NbAppels; ++i) (i % 10 == 9 ? autre : boucle)->Lire();
    essaitcp::Traiter();
    const int32_t emetteur = Service->Appels.front().IdentConnexion;
    const TAvisRecus::TAvis debut{CM_DEBUT_REQUETE, emetteur}, fin{CM_FIN_REQUETE, emetteur};
    for (size_t t = 0; t < NbTemoins; ++t) ASSERT_EQ(avis[t].Avis, std::vector<TAvisRecus::TAvis>{debut}) << t;
    const uint64_t envoyes = Serveur->CommunicationTcp()->AvisRequeteEnvoyes();
    EXPECT_EQ(envoyes, 1u);

    // The interval over, the latest state: the request told of has ended, none runs now.
    g_horlogeBoucle += TCommunicationTcpServeur::IntervalleAvisRequeteMs;
    ASSERT_TRUE(essaitcp::Attendre([&] {
        return std::all_of(avis.begin(), avis.end(), [](const TAvisRecus& a) { return a.Avis.size() == 2; });
    }));
    for (size_t t = 0; t < NbTemoins; ++t) EXPECT_EQ(avis[t].Avis.back(), fin) << t;

    // The loop again within the next interval: nothing more; past it, the next request at once.
    for (int i = 0; i < NbAppels; ++i) boucle->Lire();
    essaitcp::Traiter();
    EXPECT_EQ(Serveur->CommunicationTcp()->AvisRequeteEnvoyes(), envoyes + 1);
    g_horlogeBoucle += TCommunicationTcpServeur::IntervalleAvisRequeteMs;
    essaitcp::Traiter();
    EXPECT_EQ(Serveur->CommunicationTcp()->AvisRequeteEnvoyes(), envoyes + 1) << "nothing changed: nothing told";
    boucle->Lire();
    essaitcp::Traiter();
    for (size_t t = 0; t < NbTemoins; ++t) EXPECT_EQ(avis[t].Avis.back(), debut) << t;

    // 2 * NbAppels + 1 calls cost each other client 3 notices, where each call cost it 2.
    for (const TAvisRecus& a : avis) EXPECT_EQ(a.Avis.size(), 3u);
    // Every client is still served.
    const size_t avant = Service->Appels.size();
    EXPECT_EQ(avant, size_t(2 * NbAppels + 1));
    for (TClientServeurEssai* t : temoins) EXPECT_EQ(t->Service()->Lire(), 0u);
    EXPECT_EQ(Service->Appels.size(), avant + NbTemoins);
}

} // namespace
