// The log-in under hostile use: connections that identify and leave by the thousand, and
// passwords guessed against one account from one address and from many.

#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "host/JournalResume.h"
#include "server/core/tests/ClientBrutLogin.h"
#include "server/core/tests/ServeurEssai.h"

#include <algorithm>
#include <cstdio>
#include <functional>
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
        if (ACategorie != u"Sécurité") return;
        if (AInfos == u"Authentifications ralenties") Entrees.push_back(ADetail);
        if (AInfos.starts_with(u"Authentification non examinée (compte)"))
            NonExaminees.push_back(AInfos + u"|" + ADetail);
    }
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t, uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>&) override {}
    void GetNomFichier(uint8_t, String&) override {}
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
    std::vector<String> Entrees;
    std::vector<String> NonExaminees; // the account's budget refused them (counted summaries)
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

// Failures slow the account from the address they came from; every examination from an
// address that never logged in on the account draws on the account's budget, a fresh address
// included; the address its owner logged in from keeps a budget of its own, whatever the
// others spent. Nothing locks the account.
TEST_F(LoginAbus, GuessesShareTheAccountsBudgetAndNeverLockTheOwnerOut) {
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
    const char* proprietaire = "127.0.0.3";
    const char* devin = "127.0.0.2";

    // The owner logs in (one of the 5 a minute); then from one address three failures bring no
    // delay, the fourth one second, then each doubles the next. The budget is spent.
    EXPECT_EQ(essayer(proprietaire, u"marie", u"mdp-marie"), LoginOk);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(essayer(devin, u"marie", u"devine"), MotDePasseIncorrect);
    EXPECT_TRUE(journaux->Entrees.empty());
    EXPECT_EQ(essayer(devin, u"marie", u"devine"), MotDePasseIncorrect);
    // Within the delay even the right password is not examined from that address, nor from a
    // fresh one with the budget spent: the answer says refused, not wrong. The owner's address
    // logs in at once, its own mistake examined too; another account is served as ever.
    EXPECT_EQ(essayer(devin, u"marie", u"mdp-marie"), ConnexionRefusee);
    EXPECT_EQ(essayer("127.0.0.4", u"marie", u"mdp-marie"), ConnexionRefusee);
    EXPECT_EQ(essayer(proprietaire, u"marie", u"pas-ca"), MotDePasseIncorrect);
    EXPECT_EQ(essayer(proprietaire, u"marie", u"mdp-marie"), LoginOk);
    EXPECT_EQ(essayer(devin, u"paul", u"mdp-paul"), LoginOk);
    // Its delay over, the guessing address still waits for the budget; 12 s give one token
    // more, which it may not take (it is the part kept for addresses that do not guess, one of
    // the five); 12 s more give it one.
    avancer(1.1);
    EXPECT_EQ(essayer(devin, u"marie", u"devine"), ConnexionRefusee);
    EXPECT_EQ(essayer("127.0.0.5", u"marie", u"devine"), ConnexionRefusee);
    avancer(12);
    EXPECT_EQ(essayer(devin, u"marie", u"devine"), ConnexionRefusee);
    avancer(12);
    EXPECT_EQ(essayer(devin, u"marie", u"devine"), MotDePasseIncorrect);
    ASSERT_EQ(journaux->Entrees.size(), 2u);
    EXPECT_EQ(journaux->Entrees[0],
              Format(u"4 échecs consécutifs d'authentification pour le compte %d depuis l'adresse 127.0.0.2 : la "
                     u"prochaine tentative de cette adresse sera examinée dans 1 s (0 tentatives refusées depuis "
                     u"l'échec précédent)",
                     IdentDe(Modificateur)));
    EXPECT_TRUE(journaux->Entrees[1].ends_with(u"dans 2 s (3 tentatives refusées depuis l'échec précédent)"))
        << ToUtf8(journaux->Entrees[1]);
    // Never locked: once the budget has refilled, the right password logs in from a fresh
    // address too, which is its owner's from then on.
    avancer(12);
    EXPECT_EQ(essayer("127.0.0.6", u"marie", u"mdp-marie"), LoginOk);
    EXPECT_EQ(essayer("127.0.0.6", u"marie", u"mdp-marie"), LoginOk);
    // The token left is the part the guesser may not take: a user from yet another address gets it.
    EXPECT_EQ(essayer(devin, u"marie", u"devine"), ConnexionRefusee);
    EXPECT_EQ(essayer("127.0.0.7", u"marie", u"mdp-marie"), LoginOk);

    // The refusals for the budget are journalled once, then counted.
    Serveur->CommunicationTcp()->JournalSecurite().Vider();
    ASSERT_EQ(journaux->NonExaminees.size(), 2u);
    EXPECT_EQ(
        journaux->NonExaminees[0],
        Format(u"Authentification non examinée (compte)|Authentification pour le compte %d depuis l'adresse "
               u"127.0.0.4 non examinée : au plus 5 par minute pour ce compte depuis des adresses qui ne s'y "
               u"sont pas connectées ; la prochaine dans 12 s.",
               IdentDe(Modificateur)));
    EXPECT_TRUE(journaux->NonExaminees[1].starts_with(
        u"Authentification non examinée (compte) (résumé)|4 de plus en "))
        << ToUtf8(journaux->NonExaminees[1]);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
}

// An address whose guesses are all refused for the account's budget is a guesser all the same:
// when a token comes back, the part kept for the others is not its to take, and the owner from
// a new address gets it.
TEST_F(LoginAbus, AnAddressRefusedForTheBudgetLeavesTheKeptPartToTheOwner) {
    Serveur->LimiteurIdentifications = TLimiteurIdentifications(0);
    Serveur->LimiteurAuthentifications = TLimiteurAuthentifications(3, 60, 4);
    static TDateTime maintenant;
    maintenant = 46000.5;
    Serveur->Horloge = [] { return maintenant; };
    const uint16_t port = Serveur->CommunicationTcp()->GetPortNum();
    auto essayer = [&](const std::string& AAdresse, const String& AMotDePasse) {
        TClientBrutLogin client(port, AAdresse.c_str());
        EXPECT_TRUE(essaitcp::Attendre([&] { return client.Connecte(); }));
        return client.SAuthentifier(u"marie", AMotDePasse);
    };
    // Four fresh addresses spend the account's four tokens, one wrong guess each.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(essayer("127.0.1." + std::to_string(10 + i), u"devine"), MotDePasseIncorrect);
    // The guesser's own attempts are never examined.
    const std::string devin = "127.0.1.20";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(essayer(devin, u"devine"), ConnexionRefusee) << i;
    // 16 s give one token back: the part kept for addresses that do not guess.
    maintenant += 16.0 / 86400.0;
    EXPECT_EQ(essayer(devin, u"devine"), ConnexionRefusee);
    EXPECT_EQ(essayer("127.0.1.30", u"mdp-marie"), LoginOk);
}

// A bucket of 5 a minute: what a fresh address is allowed depends on what all the others
// spent, never on the owner's address, which only its own failures delay.
TEST(LimiteurAuthentifications, TheAccountsBudgetIsSharedByAllButItsOwnersAddresses) {
    TLimiteurAuthentifications limiteur(3, 60, 5);
    const uint64_t compte = 7, autre = 8;
    const uint32_t proprietaire = 1;
    TDateTime t = 46000.0;
    int32_t restant = 0;
    TLimiteurAuthentifications::TypeRefus refus;
    ASSERT_TRUE(limiteur.Autoriser(compte, proprietaire, t, restant));
    limiteur.Reussir(compte, proprietaire, t);
    for (uint32_t adresse = 100; adresse < 104; ++adresse)
        EXPECT_TRUE(limiteur.Autoriser(compte, adresse, t, restant));
    EXPECT_FALSE(limiteur.Autoriser(compte, 104, t, restant, refus));
    EXPECT_EQ(refus, TLimiteurAuthentifications::RA_BudgetCompte);
    EXPECT_EQ(restant, 12);
    EXPECT_TRUE(limiteur.Autoriser(autre, 104, t, restant)) << "another account has its own";
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(limiteur.Autoriser(compte, proprietaire, t, restant)) << i;
    // The owner's address fails: only its own delays apply.
    for (int i = 0; i < 4; ++i) limiteur.Echouer(compte, proprietaire, t);
    EXPECT_FALSE(limiteur.Autoriser(compte, proprietaire, t, restant, refus));
    EXPECT_EQ(refus, TLimiteurAuthentifications::RA_DelaiAdresse);
    EXPECT_EQ(restant, 1);
    EXPECT_TRUE(limiteur.Autoriser(compte, proprietaire, t + 1.1 / 86400, restant));
    // 12 s later one guess more is examined from anywhere, not two.
    t += 12.5 / 86400;
    EXPECT_TRUE(limiteur.Autoriser(compte, 105, t, restant));
    EXPECT_FALSE(limiteur.Autoriser(compte, 106, t, restant));
    // An owner not seen for longer than remembered draws on the budget again, as a fresh address.
    t += TLimiteurAuthentifications::DureeProprietaire;
    for (uint32_t adresse = 200; adresse < 205; ++adresse)
        EXPECT_TRUE(limiteur.Autoriser(compte, adresse, t, restant));
    EXPECT_FALSE(limiteur.Autoriser(compte, proprietaire, t, restant));
    // No budget at all: only the delays.
    TLimiteurAuthentifications sansBudget(3, 60, 0);
    for (uint32_t adresse = 0; adresse < 100; ++adresse)
        EXPECT_TRUE(sansBudget.Autoriser(compte, adresse, t, restant));
}

// An owner of an account arriving at Arrivee (seconds) from an address never seen, retrying every
// 5 s when refused; Attente: how long until examined (-1: never).
struct TProprietaireLimiteur {
    uint64_t Compte;
    uint32_t Adresse;
    double Arrivee, Essai;
    double Attente = -1;
};

// A guessing campaign of ADuree seconds on the limiter, one guess every APas seconds (ADeviner:
// the n-th guess at that time), the owners trying in turn after each; an examined guess fails.
void CampagneLimiteur(TLimiteurAuthentifications& ALimiteur, std::vector<TProprietaireLimiteur>& AProprietaires,
                      double ADuree, double APas, const std::function<void(uint64_t, TDateTime)>& ADeviner) {
    constexpr double Seconde = 1.0 / 86400;
    const TDateTime debut = 46000.0;
    int32_t restant = 0;
    uint64_t essai = 0;
    for (double s = 0; s < ADuree; s += APas, ++essai) {
        const TDateTime t = debut + s * Seconde;
        ADeviner(essai, t);
        for (TProprietaireLimiteur& p : AProprietaires) {
            if (p.Attente >= 0 || p.Essai > s) continue;
            if (ALimiteur.Autoriser(p.Compte, p.Adresse, t, restant)) {
                ALimiteur.Reussir(p.Compte, p.Adresse, t);
                p.Attente = s - p.Arrivee;
            } else {
                p.Essai = s + 5;
            }
        }
    }
}

// A guesser spreads wrong passwords over 40 accounts from 400 addresses it reuses, each account
// tried 0.33 times a second, for ten minutes. Meanwhile owners come from addresses never seen,
// one every 20 s, retrying every 5 s when refused: each is examined within 30 s (at once, in
// fact), while what the guesser gets examined stays within each account's bucket.
TEST(LimiteurAuthentifications, AnOwnerFromANewAddressLogsInWhileGuessesAreSpreadOverManyAccounts) {
    TLimiteurAuthentifications limiteur(3, 60, 10);
    constexpr int Comptes = 40, Devins = 400;
    constexpr double Duree = 600;
    std::vector<int> examinees(Comptes, 0);
    std::vector<TProprietaireLimiteur> proprietaires;
    for (uint32_t j = 0; 120 + 20.0 * j < Duree - 30; ++j)
        proprietaires.push_back({uint64_t(1 + j % Comptes), 100000 + j, 120 + 20.0 * j, 120 + 20.0 * j});
    int32_t restant = 0;
    CampagneLimiteur(limiteur, proprietaires, Duree, 1.0 / (Comptes / 3.0), [&](uint64_t AEssai, TDateTime AT) {
        const uint64_t compte = 1 + AEssai % Comptes;
        const uint32_t adresse = 1000 + uint32_t(AEssai / 7 % Devins);
        if (!limiteur.Autoriser(compte, adresse, AT, restant)) return;
        ++examinees[compte - 1];
        limiteur.Echouer(compte, adresse, AT);
    });
    ASSERT_FALSE(proprietaires.empty());
    for (const TProprietaireLimiteur& p : proprietaires) {
        EXPECT_GE(p.Attente, 0) << "the owner arrived at " << p.Arrivee << " s never got in";
        EXPECT_LE(p.Attente, 30) << "the owner arrived at " << p.Arrivee << " s";
    }
    for (int c = 0; c < Comptes; ++c) EXPECT_LE(examinees[c], 10 + 10 * Duree / 60) << "account " << c + 1;
    EXPECT_GE(examinees[0], 10 * Duree / 60 / 2) << "the guesses are slowed, not stopped";
}

// A botnet of 2,000 or 8,000 addresses guesses the 40 accounts for ten minutes, each address
// once every 20 s on the next account, far above the accounts' budgets, so that most guesses are
// refused for budget. Meanwhile 20 owners come from addresses never seen, one every 20 s,
// retrying every 5 s when refused: each is examined within 30 s. A guess refused for budget
// marks its address as guessing; counted only when examined, the many addresses almost always
// refused stayed fresh and kept taking the part of the bucket kept for the owners.
TEST(LimiteurAuthentifications, OwnersFromNewAddressesGetInWhileThousandsOfAddressesGuessAboveTheBudget) {
    constexpr int Comptes = 40, Proprietaires = 20;
    constexpr double Duree = 600, Periode = 20;
    for (const uint32_t devins : {2000u, 8000u}) {
        SCOPED_TRACE(std::to_string(devins) + " guessing addresses");
        TLimiteurAuthentifications limiteur(3, 60, 10);
        std::vector<int> examinees(Comptes, 0);
        std::vector<TProprietaireLimiteur> proprietaires;
        for (uint32_t j = 0; j < Proprietaires; ++j)
            proprietaires.push_back({uint64_t(1 + j % Comptes), 1000000 + j, 120 + 20.0 * j, 120 + 20.0 * j});
        int32_t restant = 0;
        uint64_t refusees = 0;
        CampagneLimiteur(limiteur, proprietaires, Duree, Periode / devins, [&](uint64_t AEssai, TDateTime AT) {
            const uint32_t adresse = 100 + uint32_t(AEssai % devins);
            const uint64_t compte = 1 + (adresse + AEssai / devins) % Comptes;
            if (!limiteur.Autoriser(compte, adresse, AT, restant)) {
                ++refusees;
                return;
            }
            ++examinees[compte - 1];
            limiteur.Echouer(compte, adresse, AT);
        });
        const auto entres = std::count_if(proprietaires.begin(), proprietaires.end(), [](const TProprietaireLimiteur& p) {
            return p.Attente >= 0 && p.Attente <= 30;
        });
        std::printf("[          ] %u guessing addresses: %d of %d owners in within 30 s, %llu guesses refused\n",
                    devins, int(entres), Proprietaires, static_cast<unsigned long long>(refusees));
        EXPECT_EQ(entres, Proprietaires);
        for (int c = 0; c < Comptes; ++c) EXPECT_LE(examinees[c], 10 + 10 * Duree / 60) << "account " << c + 1;
    }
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
