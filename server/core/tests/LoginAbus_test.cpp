// The log-in under hostile use: connections that identify and leave by the thousand, and
// passwords guessed against one account from many addresses.

#include "server/core/tests/ServeurEssai.h"

#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

// A client over a plain socket, from the loopback address it is given: the host record, an
// identification with the key of its login, the challenge's answer with the key of its
// password. Everything it sends and reads is in plain frames.
class TClientBrutLogin {
public:
    TClientBrutLogin(uint16_t APort, const char* ALocale = nullptr) : Socket(APort, ALocale) {}

    bool Connecte() const { return Socket.Connecte(); }
    // Sends the host record and the identification; ReponseIdentification waits for its answer.
    void EnvoyerIdentification(const String& ALogin, const String& AMotDePasse) {
        FLogin.DeChaine(ALogin);
        FMotDePasse.DeChaine(AMotDePasse);
        FVide.DeChaine(u"");
        FVideMdp.DeChaine(u"");
        for (uint8_t i = 0; i < 16; ++i) FMasque[i] = uint8_t(i * 2); // distinct positions
        TypeEnvoiHostClient hote;
        std::memset(static_cast<void*>(&hote), 0, sizeof hote);
        hote.GenreProcess = GP_Client;
        hote.GenreProduit = PVQ_TLX;
        Socket.Envoyer(essaitcp::Trame(CM_ENVOYER_HOST, essaitcp::Octets(hote)));
        const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof FMasque);
        TBytes message(1 + size_t(t), 0);
        TChiffreurClientServeur(FLogin, FVide).Chiffrer(FMasque, sizeof FMasque, message.data() + 1, t);
        Socket.Envoyer(essaitcp::Trame(CM_DEMANDER_IDENTIFICATION, message));
    }
    const essaitcp::TPaquetEssai* Reponse(uint32_t AId) const {
        for (const auto& p : Socket.Recus)
            if (p.Id == AId) return &p;
        return nullptr;
    }
    // The identification's result, 0xFF when none came.
    uint8_t ReponseIdentification() {
        essaitcp::Attendre([&] { return Reponse(CM_REPONDRE_IDENTIFICATION) != nullptr; });
        const essaitcp::TPaquetEssai* p = Reponse(CM_REPONDRE_IDENTIFICATION);
        if (!p || p->Parametre.size() < sizeof(TypeParametresReponseIdentification)) return 0xFF;
        TypeParametresReponseIdentification r;
        std::memcpy(&r, p->Parametre.data(), sizeof r);
        TChiffreurClientServeur(FLogin, FMotDePasse, FVide, FVideMdp)
            .TryDechiffrer(p->Parametre.data() + sizeof r, int32_t(p->Parametre.size() - sizeof r), FChallenge,
                           sizeof FChallenge);
        return r.Resultat;
    }
    // Identifies, answers the challenge with the key of the password; the authentication's result.
    uint8_t SAuthentifier(const String& ALogin, const String& AMotDePasse) {
        EnvoyerIdentification(ALogin, AMotDePasse);
        if (ReponseIdentification() != LoginOk) return 0xFE;
        uint8_t clair[48] = {};
        TypeReponseChallenge reponse;
        ConstruireReponseChallenge(FChallenge, FMasque, reponse);
        std::memcpy(clair, reponse, sizeof reponse);
        const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof clair);
        TBytes message(size_t(t), 0);
        TChiffreurClientServeur(FLogin, FMotDePasse, FVide, FVideMdp).Chiffrer(clair, sizeof clair, message.data(), t);
        Socket.Envoyer(essaitcp::Trame(CM_DEMANDER_AUTHENTIFICATION, message));
        essaitcp::Attendre([&] { return Reponse(CM_REPONDRE_AUTHENTIFICATION) != nullptr; });
        const essaitcp::TPaquetEssai* p = Reponse(CM_REPONDRE_AUTHENTIFICATION);
        return p && !p->Parametre.empty() ? p->Parametre[0] : 0xFF;
    }

    essaitcp::TClientEssai Socket;

private:
    TypeLoginChiffre FLogin, FVide;
    TypeMotDePasseChiffre FMotDePasse, FVideMdp;
    TypeMasqueCryptage FMasque = {};
    TypeChallenge FChallenge = {};
};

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

TEST_F(LoginAbus, FailedAuthenticationsOfOneAccountAreSlowedWhereverTheyComeFrom) {
    Serveur->LimiteurIdentifications = TLimiteurIdentifications(0);
    Serveur->LimiteurAuthentifications = TLimiteurAuthentifications(3, 60);
    static TDateTime maintenant;
    maintenant = 46000.5;
    Serveur->Horloge = [] { return maintenant; };
    auto avancer = [](double ASecondes) { maintenant += ASecondes / 86400.0; };
    ComPtr<TJournauxLoginEssai> journaux(new TJournauxLoginEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(journaux.get()));
    const uint16_t port = Serveur->CommunicationTcp()->GetPortNum();
    int adresse = 2;
    // Each attempt from an address of its own, on a connection of its own.
    auto essayer = [&](const String& ALogin, const String& AMotDePasse) {
        const std::string locale = "127.0.0." + std::to_string(adresse++);
        TClientBrutLogin client(port, locale.c_str());
        EXPECT_TRUE(essaitcp::Attendre([&] { return client.Connecte(); }));
        return client.SAuthentifier(ALogin, AMotDePasse);
    };

    // Three failures bring no delay; the fourth, one second; then each doubles the next.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(essayer(u"marie", u"devine"), MotDePasseIncorrect);
    EXPECT_TRUE(journaux->Entrees.empty());
    EXPECT_EQ(essayer(u"marie", u"devine"), MotDePasseIncorrect);
    // Within the delay even the right password is not examined: the answer says refused, not
    // wrong, and another account is served as ever.
    EXPECT_EQ(essayer(u"marie", u"mdp-marie"), ConnexionRefusee);
    EXPECT_EQ(essayer(u"paul", u"mdp-paul"), LoginOk);
    avancer(1.1);
    EXPECT_EQ(essayer(u"marie", u"devine"), MotDePasseIncorrect);
    avancer(1.5);
    EXPECT_EQ(essayer(u"marie", u"devine"), ConnexionRefusee);
    EXPECT_EQ(essayer(u"marie", u"devine"), ConnexionRefusee);
    ASSERT_EQ(journaux->Entrees.size(), 2u);
    EXPECT_EQ(journaux->Entrees[0],
              Format(u"4 échecs consécutifs d'authentification pour le compte %d, le dernier depuis l'adresse "
                     u"127.0.0.5 : la prochaine tentative sera examinée dans 1 s (0 tentatives refusées depuis "
                     u"l'échec précédent)",
                     IdentDe(Modificateur)));
    // Never locked: once the delay has passed the right password logs in, and clears the count.
    avancer(0.6);
    EXPECT_EQ(essayer(u"marie", u"mdp-marie"), LoginOk);
    EXPECT_EQ(essayer(u"marie", u"devine"), MotDePasseIncorrect);
    EXPECT_EQ(essayer(u"marie", u"mdp-marie"), LoginOk);
    EXPECT_EQ(journaux->Entrees.size(), 2u);
    EXPECT_TRUE(journaux->Entrees[1].starts_with(u"5 échecs consécutifs d'authentification"));
    EXPECT_TRUE(journaux->Entrees[1].ends_with(u"dans 2 s (1 tentatives refusées depuis l'échec précédent)"));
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
