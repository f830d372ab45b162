// The log-in under hostile use: connections that identify and leave by the thousand, and
// passwords guessed against one account from one address and from many.

#include "server/core/tests/ClientBrutLogin.h"
#include "server/core/tests/ServeurEssai.h"

#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

class TJournauxLoginEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
    TLX_CLASS(TJournauxLoginEssai, TObjetInterfacable)
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournauxLoginEssai() : TObjetInterfacable(true) {}
    void Initialiser() override {}
    void Ecrire(const String& ACategorie, const String&, const String& AInfos, const String& ADetail, uint32_t) override {
        if (ACategorie == u"Sécurité" && AInfos == u"Authentifications ralenties") Entrees.push_back(ADetail);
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
TLX_CLASS_IMPL(TJournauxLoginEssai)

using LoginAbus = ServeurEssai;

TEST_F(LoginAbus, IdentifyThenDisconnectCyclesLeaveNoRecordBehind) {
    Serveur->LimiteurIdentifications = TLimiteurIdentifications(0);
    const uint16_t port = Serveur->CommunicationTcp()->GetPortNum();
    constexpr int kCycles = 10000, kParLot = 100;
    for (int lot = 0; lot < kCycles / kParLot; ++lot) {
        std::vector<std::unique_ptr<TClientBrutLogin>> clients;
        for (int i = 0; i < kParLot; ++i) clients.push_back(std::make_unique<TClientBrutLogin>(port));
        ASSERT_TRUE(essaitcp::Attendre([&] {
            return std::all_of(clients.begin(), clients.end(), [](const auto& c) { return c->Connecte(); });
        }));
        for (auto& c : clients) c->EnvoyerIdentification(u"marie", u"mdp-marie");
        for (auto& c : clients) ASSERT_EQ(c->ReponseIdentification(), LoginOk) << "lot " << lot;
        ASSERT_EQ(Serveur->NbEtapesLogin(), size_t(kParLot));
        // Half of the lots leave by themselves, the others are sent away by the server.
        if (lot % 2)
            for (int32_t ident : ConnexionsServeur()) Serveur->DeconnecterClient(ident, MDA_Aucun);
        else
            clients.clear();
        ASSERT_TRUE(essaitcp::Attendre([&] { return ConnexionsServeur().empty(); })) << "lot " << lot;
    }
    EXPECT_TRUE(essaitcp::Attendre([&] { return Serveur->CommunicationTcp()->NombreSockets() == 0; }));
    EXPECT_EQ(Serveur->NbEtapesLogin(), 0u);
    EXPECT_TRUE(Etat->Etats().empty());

    // Connections identified when the listener stops are forgotten with it.
    TClientBrutLogin dernier(port);
    dernier.EnvoyerIdentification(u"marie", u"mdp-marie");
    ASSERT_EQ(dernier.ReponseIdentification(), LoginOk);
    EXPECT_EQ(Serveur->NbEtapesLogin(), 1u);
    Serveur->Desactiver(nullptr, true);
    EXPECT_EQ(Serveur->NbEtapesLogin(), 0u);
}

// Failures slow the account from the address they came from, and all the account's failures
// together draw on its rate; an address that has not failed on the account, as its owner's,
// is examined at once whatever the others do.
TEST_F(LoginAbus, FailedAuthenticationsAreSlowedPerAddressAndNeverLockTheOwnerOut) {
    Serveur->LimiteurIdentifications = TLimiteurIdentifications(0);
    Serveur->LimiteurAuthentifications = TLimiteurAuthentifications(3, 60, 5);
    static TDateTime maintenant;
    maintenant = 46000.5;
    Serveur->Horloge = [] { return maintenant; };
    auto avancer = [](double ASecondes) { maintenant += ASecondes / 86400.0; };
    ComPtr<TJournauxLoginEssai> journaux(new TJournauxLoginEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(journaux.get()));
    const uint16_t port = Serveur->CommunicationTcp()->GetPortNum();
    // Each attempt on a connection of its own, from the address given.
    auto essayer = [&](const char* AAdresse, const String& ALogin, const String& AMotDePasse) {
        TClientBrutLogin client(port, AAdresse);
        EXPECT_TRUE(essaitcp::Attendre([&] { return client.Connecte(); }));
        return client.SAuthentifier(ALogin, AMotDePasse);
    };
    const char* devin = "127.0.0.2";

    // From one address, three failures bring no delay; the fourth, one second; then each
    // doubles the next.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(essayer(devin, u"marie", u"devine"), MotDePasseIncorrect);
    EXPECT_TRUE(journaux->Entrees.empty());
    EXPECT_EQ(essayer(devin, u"marie", u"devine"), MotDePasseIncorrect);
    // Within the delay even the right password is not examined from that address: the answer
    // says refused, not wrong. From another address the owner logs in at once, and another
    // account is served as ever.
    EXPECT_EQ(essayer(devin, u"marie", u"mdp-marie"), ConnexionRefusee);
    EXPECT_EQ(essayer("127.0.0.3", u"marie", u"mdp-marie"), LoginOk);
    EXPECT_EQ(essayer(devin, u"paul", u"mdp-paul"), LoginOk);
    avancer(1.1);
    EXPECT_EQ(essayer(devin, u"marie", u"devine"), MotDePasseIncorrect);
    ASSERT_EQ(journaux->Entrees.size(), 2u);
    EXPECT_EQ(journaux->Entrees[0],
              Format(u"4 échecs consécutifs d'authentification pour le compte %d depuis l'adresse 127.0.0.2 : la "
                     u"prochaine tentative de cette adresse sera examinée dans 1 s (0 tentatives refusées depuis "
                     u"l'échec précédent)",
                     IdentDe(Modificateur)));
    EXPECT_TRUE(journaux->Entrees[1].ends_with(u"dans 2 s (1 tentatives refusées depuis l'échec précédent)"));

    // Guesses from new addresses spend the account's rate (5 a minute): an address that failed
    // waits for it even once its own delay is over, a new address does not.
    for (const char* adresse : {"127.0.0.4", "127.0.0.5", "127.0.0.6"})
        EXPECT_EQ(essayer(adresse, u"marie", u"devine"), MotDePasseIncorrect) << adresse;
    avancer(2.5);
    EXPECT_EQ(essayer(devin, u"marie", u"mdp-marie"), ConnexionRefusee);
    EXPECT_EQ(essayer("127.0.0.4", u"marie", u"devine"), ConnexionRefusee);
    EXPECT_EQ(essayer("127.0.0.7", u"marie", u"mdp-marie"), LoginOk);
    // Never locked: once the rate has refilled, the right password logs in from there too.
    avancer(12);
    EXPECT_EQ(essayer(devin, u"marie", u"mdp-marie"), LoginOk);
    EXPECT_EQ(journaux->Entrees.size(), 2u);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
}

TEST(LimiteurAuthentifications, TheDelayDoublesUpToItsMaximum) {
    const TLimiteurAuthentifications limiteur(3, 60);
    const std::pair<uint32_t, int32_t> cas[] = {{0, 0}, {1, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 4},
                                                {9, 32}, {10, 60}, {200, 60}, {UINT32_MAX, 60}};
    for (const auto& [echecs, delai] : cas) EXPECT_EQ(limiteur.Delai(echecs), delai) << echecs;
    EXPECT_EQ(TLimiteurAuthentifications(0, 60).Delai(1), 1);
    EXPECT_EQ(TLimiteurAuthentifications(3, 0).Delai(50), 0); // no delay at all
}

} // namespace
