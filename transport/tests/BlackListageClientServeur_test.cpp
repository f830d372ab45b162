#include "transport/BlackListageClientServeur.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Format.h"
#include "host/JournalEvenementsHTML.h"
#include "host/JournalResume.h"

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {

TDateTime g_maintenant = 45000.5; // 12:00
TDateTime Horloge() {
    return g_maintenant;
}
constexpr TDateTime Seconde = 1.0 / 86400;

// The security journal's entries: action and message.
class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
    TLX_CLASS(TJournauxEssai, TObjetInterfacable)
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournauxEssai() : TObjetInterfacable(true) {}
    void Initialiser() override {}
    void Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos, const String& ADetail,
                uint32_t ANiveau) override {
        Entrees.push_back(ACategorie + u"|" + APriorite + u"|" + AInfos + u"|" + ADetail + u"|" + IntToStr(ANiveau));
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
TLX_CLASS_IMPL(TJournauxEssai)

class BlackListage : public testing::Test {
protected:
    void SetUp() override {
        g_maintenant = 45000.5;
        DefinirHorloge(&Horloge);
        FJournaux = new TJournauxEssai;
        TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                           static_cast<IJournauxEvenements*>(FJournaux));
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        DefinirHorloge(nullptr);
    }
    // The values of the security level 3, with machines tracked.
    void Niveau3() {
        auto& b = FBlackListe;
        b.FDelaiSortieBlackList[EntiteIP] = 119 * Seconde;
        b.FDelaiSortieBlackList[EntiteMachine] = 59 * Seconde;
        b.FDelaiDePermanenceDansLaBlackListe = 31 * 60 * Seconde;
        b.FLimiteNombreEnregistrementBlackList = 1000;
        b.SetLimiteBlackListage(EntiteMachine, 300);
        b.SetLimiteBlackListage(EntiteIP, 3000);
        b.SetValeurSortieBlacklistage(EntiteMachine, 200);
        b.SetValeurSortieBlacklistage(EntiteIP, 200);
        b.DeclarerEvenement(u"Connexion", false, true, 20, 0);
        b.DeclarerEvenement(u"IdentificationMachine", true, false, 20, 0);
        b.DeclarerEvenement(u"Identification", true, true, 100, 0);
        b.DeclarerEvenement(u"Authentification", true, true, 100, 20);
        b.DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
    }
    bool Autorise(StringView AAdresse, const String& AMachine = String()) {
        TDateTime delai;
        return FBlackListe.AutoriserEvenement(AAdresse, AMachine, delai);
    }
    // (points, banned, times banned) of an entry; points -1 when there is none.
    struct Etat {
        int64_t points;
        bool banni;
        uint32_t fois;
        bool operator==(const Etat&) const = default;
    };
    Etat EtatDe(StringView AAdresse, const String& AMachine = String()) {
        TypeOctetsAdresse octets;
        DecomposerAdresse(AAdresse, octets);
        auto& table = const_cast<TXiBlackListageCSIP&>(FBlackListe.Entrees());
        const uint32_t n = table.Chercher(octets, AMachine);
        if (n == 0) return {-1, false, 0};
        const auto& e = table.Entree(n);
        return {e.PointBlackList, e.EnBlacklist, e.NombreEntreeEnBlackList};
    }

    TClassBlackListageClientServeur FBlackListe;
    TJournauxEssai* FJournaux = nullptr;
};

// Events are found by name without regard to case, again after a lookup, and not once their
// row has gone; a row of the same name made after that is found.
TEST(BlackListageEvenements, FoundByNameAgainAndNotOnceGone) {
    TXiBlackListageCSEvenement table;
    TypeBlackListageCSEvenement connexion{u"Connexion", false, true, 20, 0};
    TypeBlackListageCSEvenement identification{u"Identification", true, true, 100, 0};
    const uint32_t n1 = table.Inserer(&connexion);
    const uint32_t n2 = table.Inserer(&identification);
    for (int fois = 0; fois < 2; ++fois) {
        EXPECT_EQ(table.Chercher(u"Connexion"), n1);
        EXPECT_EQ(table.Chercher(u"CONNEXION"), n1);
        EXPECT_EQ(table.Chercher(u"Identification"), n2);
        EXPECT_EQ(table.Chercher(u"Authentification"), 0u);
    }
    table.Retirer(n1);
    EXPECT_EQ(table.Chercher(u"Connexion"), 0u);
    EXPECT_EQ(table.Chercher(u"CONNEXION"), 0u);
    const uint32_t n3 = table.Inserer(&connexion);
    EXPECT_EQ(table.Chercher(u"Connexion"), n3);
    EXPECT_EQ(table.Chercher(u"Identification"), n2);
}

TEST_F(BlackListage, DefaultsAfterCreation) {
    const auto& b = FBlackListe;
    EXPECT_FALSE(b.FBLackListageUniquementParIP);
    EXPECT_TRUE(b.FGererParInterdiction);
    EXPECT_FALSE(b.FFiltrageDesApplications);
    EXPECT_EQ(b.FLimiteNombreEnregistrementBlackList, 500);
    EXPECT_DOUBLE_EQ(b.GetDelaiSortieBlackList(EntiteIP), 2.0 / 1440);
    EXPECT_DOUBLE_EQ(b.GetDelaiSortieBlackList(EntiteMachine), 1.0 / 1440);
    EXPECT_DOUBLE_EQ(b.FDelaiDePermanenceDansLaBlackListe, 10.0 / 1440);
    EXPECT_EQ(b.FSeparateurPourAffichage, u";");
}

TEST_F(BlackListage, FailedIdentificationsBanTheMachineFirst) {
    Niveau3();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Autorise(u"10.0.0.5", u"PC1")) << i;
        FBlackListe.EnregistrerResultatEvenement(u"Connexion", u"10.0.0.5", u"connexion", true, String());
        FBlackListe.EnregistrerResultatEvenement(u"Identification", u"10.0.0.5", u"mauvais login", true, u"PC1");
    }
    EXPECT_EQ(EtatDe(u"10.0.0.5", u"PC1"), (Etat{300, true, 1}));
    EXPECT_EQ(EtatDe(u"10.0.0.5"), (Etat{360, false, 0}));
    TDateTime delai = 0;
    EXPECT_FALSE(FBlackListe.AutoriserEvenement(u"10.0.0.5", u"PC1", delai));
    EXPECT_DOUBLE_EQ(delai, 59 * Seconde);
    EXPECT_TRUE(FBlackListe.AutoriserEvenement(u"10.0.0.5", String(), delai));
    EXPECT_DOUBLE_EQ(delai, 119 * Seconde);
    EXPECT_TRUE(Autorise(u"10.0.0.5", u"PC2"));
    EXPECT_TRUE(Autorise(u"10.0.0.5", u"pc1")); // identifiers compare with case
    ASSERT_EQ(FJournaux->Entrees.size(), 1u);
    EXPECT_EQ(FJournaux->Entrees[0], u"Sécurité|Informations|Blacklistage|mauvais login (ceci concerne le poste PC1 "
                                     u"d'adresse IP 10.0.0.5)|1");

    // Banned, the machine ignores further events; its ban ends on the first test after the delay.
    FBlackListe.EnregistrerResultatEvenement(u"EchangeDonnées", u"10.0.0.5", u"", true, u"PC1");
    EXPECT_EQ(EtatDe(u"10.0.0.5", u"PC1"), (Etat{300, true, 1}));
    EXPECT_EQ(EtatDe(u"10.0.0.5"), (Etat{860, false, 0}));
    g_maintenant += 58 * Seconde;
    EXPECT_FALSE(Autorise(u"10.0.0.5", u"PC1"));
    g_maintenant += 2 * Seconde;
    EXPECT_TRUE(Autorise(u"10.0.0.5", u"PC1"));
    EXPECT_EQ(EtatDe(u"10.0.0.5", u"PC1"), (Etat{200, false, 1}));
    EXPECT_EQ(EtatDe(u"10.0.0.5"), (Etat{760, false, 0})); // the same drop of 100
    ASSERT_EQ(FJournaux->Entrees.size(), 2u);
    EXPECT_EQ(FJournaux->Entrees[1], u"Sécurité|Informations|Déblacklistage|Délai de blacklistage dépassé (ceci "
                                     u"concerne le poste PC1 d'adresse IP 10.0.0.5)|1");

    // Successes remove points, never below 0; a name never declared changes nothing.
    FBlackListe.EnregistrerResultatEvenement(u"authentification", u"10.0.0.5", u"", false, u"PC1");
    EXPECT_EQ(EtatDe(u"10.0.0.5", u"PC1"), (Etat{180, false, 1}));
    EXPECT_EQ(EtatDe(u"10.0.0.5"), (Etat{740, false, 0}));
    FBlackListe.EnregistrerResultatEvenement(u"Inconnu", u"10.0.0.5", u"", true, u"PC1");
    EXPECT_EQ(EtatDe(u"10.0.0.5", u"PC1"), (Etat{180, false, 1}));
}

// The clock set back after a ban (the hour daylight saving time gives back, a server's clock put
// right by days): the ban runs its delay from the moment the step is seen, not until the clock
// shows again the time it began.
TEST_F(BlackListage, AClockSetBackDoesNotLengthenABan) {
    Niveau3();
    for (const double recul : {1.0 / 24, 3.0}) {
        SCOPED_TRACE(recul);
        g_maintenant = 45000.5;
        for (int i = 0; i < 3; ++i)
            FBlackListe.EnregistrerResultatEvenement(u"Identification", u"10.0.0.8", u"mauvais login", true, u"PC1");
        ASSERT_EQ(EtatDe(u"10.0.0.8", u"PC1").banni, true);
        g_maintenant -= recul - 10 * Seconde;
        EXPECT_FALSE(Autorise(u"10.0.0.8", u"PC1"));
        // The report's purge sees the step as well and ends nothing before the delay.
        FBlackListe.PurgerBlackList();
        g_maintenant += 58 * Seconde;
        EXPECT_FALSE(Autorise(u"10.0.0.8", u"PC1"));
        g_maintenant += 2 * Seconde;
        EXPECT_TRUE(Autorise(u"10.0.0.8", u"PC1"));
        EXPECT_EQ(EtatDe(u"10.0.0.8", u"PC1").banni, false);
        FBlackListe.EnregistrerResultatEvenement(u"Authentification", u"10.0.0.8", u"", false, u"PC1");
    }
}

TEST_F(BlackListage, AddressOnly) {
    Niveau3();
    FBlackListe.FBLackListageUniquementParIP = true;
    FBlackListe.SetLimiteBlackListage(EntiteIP, 300);
    for (int i = 0; i < 3; ++i)
        FBlackListe.EnregistrerResultatEvenement(u"Identification", u"10.0.0.6", u"mauvais login", true, u"PC1");
    EXPECT_EQ(EtatDe(u"10.0.0.6", u"PC1"), (Etat{-1, false, 0}));
    EXPECT_EQ(EtatDe(u"10.0.0.6"), (Etat{300, true, 1}));
    // The ban's line names the address alone, its parenthesis closed.
    ASSERT_FALSE(FJournaux->Entrees.empty());
    EXPECT_EQ(FJournaux->Entrees.back(), u"Sécurité|Informations|Blacklistage|mauvais login (ceci concerne l'adresse IP "
                                         u"10.0.0.6)|1");
    EXPECT_FALSE(Autorise(u"10.0.0.6", u"PC9"));
    // A machine event without identifier counts only where the event says the address counts.
    FBlackListe.FBLackListageUniquementParIP = false;
    FBlackListe.EnregistrerResultatEvenement(u"IdentificationMachine", u"10.0.0.7", u"", true, String());
    EXPECT_EQ(EtatDe(u"10.0.0.7"), (Etat{-1, false, 0}));
}

// A socket's address (network order) names the entry its text names.
TEST_F(BlackListage, SocketAddressesAreTheirTexts) {
    Niveau3();
    struct Cas {
        const char16_t* texte;
        uint8_t octets[4];
    } cas[] = {{u"127.0.0.1", {127, 0, 0, 1}}, {u"10.20.30.40", {10, 20, 30, 40}}, {u"255.0.1.254", {255, 0, 1, 254}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        in_addr reseau{};
        ASSERT_EQ(inet_pton(AF_INET, ToUtf8(c.texte).c_str(), &reseau), 1);
        TypeOctetsAdresse octets;
        DecomposerAdresse(uint32_t(reseau.s_addr), octets);
        EXPECT_EQ(std::vector<uint8_t>(octets, octets + 4), std::vector<uint8_t>(c.octets, c.octets + 4));
        // Banned through one form, refused through the other.
        for (int i = 0; i < 6; ++i)
            FBlackListe.EnregistrerResultatEvenement(u"EchangeDonnées", uint32_t(reseau.s_addr), u"", true, String());
        EXPECT_EQ(EtatDe(c.texte), (Etat{3000, true, 1}));
        EXPECT_FALSE(Autorise(c.texte));
        TDateTime delai;
        EXPECT_FALSE(FBlackListe.AutoriserEvenement(uint32_t(reseau.s_addr), String(), delai));
    }
    TDateTime delai;
    EXPECT_TRUE(FBlackListe.AutoriserEvenement(uint32_t(htonl(0x0A141E29)), String(), delai)); // 10.20.30.41
}

TEST_F(BlackListage, AddressRules) {
    Niveau3();
    FBlackListe.AutorisationPlageIP(u"10.0.0.20", u"10.0.0.10", ParametreSecuriteClientServeur_AdresseInderdite);
    FBlackListe.AutorisationPlageIP(u"10.0.0.200", u"10.0.1.10", ParametreSecuriteClientServeur_AdresseInderdite);
    FBlackListe.AutorisationIP(u"172.16.0.1", ParametreSecuriteClientServeur_AdresseInderdite);
    FBlackListe.AutorisationIP(u"192.168.1.1", ParametreSecuriteClientServeur_AdressePrivilegiee);
    FBlackListe.AutorisationPlageIP(u"192.168.2.0", u"192.168.2.255", ParametreSecuriteClientServeur_AdresseControlee);
    // The reversed range is stored in order: its start names its end.
    const auto& regles = FBlackListe.Regles();
    EXPECT_EQ(regles.Regle(2).IP_4, 10u);
    EXPECT_TRUE(regles.Regle(2).Debut);
    EXPECT_EQ(regles.Regle(2).NumeroFinIntervalle, 1u);
    EXPECT_EQ(regles.Regle(1).IP_4, 20u);

    struct Cas {
        const char16_t* adresse;
        bool parInterdiction, parControle;
    } cas[] = {
        {u"10.0.0.9", true, false},   {u"10.0.0.10", false, false}, {u"10.0.0.15", false, false},
        {u"10.0.0.20", false, false}, {u"10.0.0.21", true, false},  {u"10.0.0.250", false, false},
        {u"10.0.1.5", false, false},  {u"10.0.1.11", true, false},  {u"172.16.0.1", false, false},
        {u"172.16.0.2", true, false}, {u"192.168.1.1", true, true}, {u"192.168.2.77", true, true},
        {u"192.168.3.1", true, false},
    };
    for (bool parInterdiction : {true, false}) {
        FBlackListe.FGererParInterdiction = parInterdiction;
        for (const auto& c : cas)
            EXPECT_EQ(Autorise(c.adresse), parInterdiction ? c.parInterdiction : c.parControle)
                << ToUtf8(c.adresse) << (parInterdiction ? " by interdiction" : " by control");
    }

    // A privileged address is never banned; its events keep it at 0 points.
    FBlackListe.FGererParInterdiction = true;
    for (int i = 0; i < 5; ++i)
        FBlackListe.EnregistrerResultatEvenement(u"EchangeDonnées", u"192.168.1.1", u"", true, u"PC");
    EXPECT_EQ(EtatDe(u"192.168.1.1"), (Etat{0, false, 0}));
    EXPECT_EQ(EtatDe(u"192.168.1.1", u"PC"), (Etat{0, false, 0}));
    EXPECT_TRUE(Autorise(u"192.168.1.1", u"PC"));

    FBlackListe.EffacerIP();
    EXPECT_TRUE(Autorise(u"10.0.0.15"));
    FBlackListe.FGererParInterdiction = false;
    EXPECT_FALSE(Autorise(u"192.168.2.77")); // by control with no controlled range: nobody
}

TEST_F(BlackListage, SwitchedOff) {
    Niveau3();
    FBlackListe.FDesactiverLaBlackListe = true;
    FBlackListe.AutorisationIP(u"10.9.9.9", ParametreSecuriteClientServeur_AdresseInderdite);
    for (int i = 0; i < 10; ++i)
        FBlackListe.EnregistrerResultatEvenement(u"EchangeDonnées", u"10.0.0.8", u"", true, u"PC");
    EXPECT_EQ(EtatDe(u"10.0.0.8"), (Etat{0, false, 0}));
    EXPECT_EQ(EtatDe(u"10.0.0.8", u"PC"), (Etat{0, false, 0}));
    EXPECT_TRUE(Autorise(u"10.0.0.8", u"PC"));
    EXPECT_FALSE(Autorise(u"10.9.9.9"));
    FBlackListe.FGererParInterdiction = false;
    EXPECT_FALSE(Autorise(u"10.0.0.8")); // not controlled
}

TEST_F(BlackListage, RolesOfAddresses) {
    FBlackListe.AutorisationPlageIP(u"10.1.0.0", u"10.1.0.255", ParametreSecuriteClientServeur_AdresseServeurHttp);
    FBlackListe.AutorisationIP(u"10.2.0.1", ParametreSecuriteClientServeur_AdresseServeur);
    FBlackListe.InterdictionApplication(ParametreSecuriteClientServeur_AdresseServeur,
                                        ParametreSecuriteClientServeur_AdresseClient);
    struct Cas {
        const char16_t* adresse;
        bool serveur, http, relais, serviceWeb, client;
    } cas[] = {
        {u"10.1.0.7", true, true, false, true, true},
        {u"10.2.0.1", true, false, false, true, false}, // servers may not connect as clients
        {u"10.2.0.2", true, false, false, true, true},
    };
    for (bool filtrage : {false, true}) {
        FBlackListe.FFiltrageDesApplications = filtrage;
        for (const auto& c : cas) {
            SCOPED_TRACE(ToUtf8(c.adresse) + (filtrage ? " filtered" : ""));
            EXPECT_EQ(FBlackListe.EstUneIPServeurAutorise(c.adresse), !filtrage || c.serveur);
            EXPECT_EQ(FBlackListe.EstUneIPServeurHttpAutorise(c.adresse), !filtrage || c.http);
            EXPECT_EQ(FBlackListe.EstUneIPRelaisAutorise(c.adresse), !filtrage || c.relais);
            EXPECT_EQ(FBlackListe.EstUneIPServiceWebAutorise(c.adresse), !filtrage || c.serviceWeb);
            EXPECT_EQ(FBlackListe.EstUneIPClientAutorise(c.adresse), !filtrage || c.client);
        }
    }
}

TEST_F(BlackListage, TheEntryCountIsBounded) {
    Niveau3();
    FBlackListe.FLimiteNombreEnregistrementBlackList = 500;
    for (int i = 0; i < 501; ++i) {
        g_maintenant += Seconde;
        FBlackListe.EnregistrerResultatEvenement(u"Connexion", Format(u"10.0.%d.%d", i / 250, i % 250 + 1), u"",
                                                 true, String());
    }
    EXPECT_EQ(FBlackListe.Entrees().NombreArticles(), 500u);
    EXPECT_EQ(EtatDe(u"10.0.0.1").points, -1);
    EXPECT_EQ(EtatDe(u"10.0.0.2").points, 20);
    EXPECT_EQ(EtatDe(u"10.0.2.1").points, 20);
}

// A ban is never forgotten to make room: the oldest entry that is not banned goes, except
// that the newcomers' room beside the bans (one entry here) stays, so that a table full of bans
// still admits and follows a newcomer.
TEST_F(BlackListage, ABanIsKeptWhenTheTableIsFull) {
    // Each step: an event of an address ("x" bans it at once, "c" costs 20 points), after some
    // seconds.
    struct TEtape {
        const char16_t* Adresse;
        char Evenement;
        int Secondes;
    };
    struct TCas {
        const char* Nom;
        std::vector<TEtape> Etapes;
        std::vector<std::pair<const char16_t*, Etat>> Attendus;
        const char16_t* Nouveau; // an address without entry
    };
    const Etat banni{500, true, 1}, absent{-1, false, 0}, suivi{20, false, 0};
    const TCas cas[] = {
        {"TheOldestUnbannedGoesNotTheOlderBan",
         {{u"10.0.0.1", 'x', 1}, {u"10.0.0.2", 'c', 1}, {u"10.0.0.3", 'c', 1}, {u"10.0.0.4", 'c', 1}},
         {{u"10.0.0.1", banni}, {u"10.0.0.2", absent}, {u"10.0.0.3", suivi}, {u"10.0.0.4", suivi}},
         u"10.0.0.9"},
        {"OnlyBansInForceRemainBesideTheNewcomersRoom",
         {{u"10.0.0.1", 'x', 1}, {u"10.0.0.2", 'x', 1}, {u"10.0.0.3", 'x', 1}, {u"10.0.0.4", 'c', 1}},
         {{u"10.0.0.1", banni}, {u"10.0.0.2", banni}, {u"10.0.0.3", banni}, {u"10.0.0.4", suivi}},
         u"10.0.0.9"},
        {"ANewcomerBannedAtOnceIsKeptBeyondTheBound",
         {{u"10.0.0.1", 'x', 1}, {u"10.0.0.2", 'x', 1}, {u"10.0.0.3", 'x', 1}, {u"10.0.0.4", 'x', 1}},
         {{u"10.0.0.1", banni}, {u"10.0.0.4", banni}},
         u"10.0.0.9"},
        {"ABanThatIsOverMakesRoom",
         {{u"10.0.0.1", 'x', 1}, {u"10.0.0.2", 'x', 60}, {u"10.0.0.3", 'x', 10}, {u"10.0.0.4", 'c', 50}},
         {{u"10.0.0.1", absent}, {u"10.0.0.2", banni}, {u"10.0.0.3", banni}, {u"10.0.0.4", suivi}},
         u"10.0.0.9"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FBlackListe.EffacerBlacklist();
        Niveau3();
        FBlackListe.FBLackListageUniquementParIP = true;
        FBlackListe.SetLimiteBlackListage(EntiteIP, 300);
        FBlackListe.FLimiteNombreEnregistrementBlackList = 3;
        FBlackListe.FNbAdressesSuiviesHorsBans = 1;
        for (const TEtape& e : c.Etapes) {
            g_maintenant += e.Secondes * Seconde;
            FBlackListe.EnregistrerResultatEvenement(e.Evenement == 'x' ? u"EchangeDonnées" : u"Connexion", e.Adresse,
                                                     u"", true, String());
        }
        for (const auto& [adresse, attendu] : c.Attendus) EXPECT_EQ(EtatDe(adresse), attendu) << ToUtf8(adresse);
        // A newcomer is admitted and its penalties counted, whatever the bans.
        EXPECT_TRUE(Autorise(c.Nouveau));
        g_maintenant += Seconde;
        FBlackListe.EnregistrerResultatEvenement(u"Connexion", c.Nouveau, u"", true, String());
        EXPECT_EQ(EtatDe(c.Nouveau), suivi);
        for (const auto& [adresse, attendu] : c.Attendus) {
            if (attendu == banni) {
                EXPECT_EQ(EtatDe(adresse), banni) << ToUtf8(adresse);
            }
        }
    }
    // Without that room, a newcomer beside bans alone is still admitted, only not counted.
    FBlackListe.EffacerBlacklist();
    FBlackListe.FNbAdressesSuiviesHorsBans = 0;
    for (const char16_t* adresse : {u"10.0.0.1", u"10.0.0.2", u"10.0.0.3"})
        FBlackListe.EnregistrerResultatEvenement(u"EchangeDonnées", adresse, u"", true, String());
    FBlackListe.EnregistrerResultatEvenement(u"Connexion", u"10.0.0.8", u"", true, String());
    EXPECT_TRUE(Autorise(u"10.0.0.8"));
    EXPECT_EQ(EtatDe(u"10.0.0.8"), absent);
}

// As seen from the network: 1,001 other addresses do not end a ban before its delay.
TEST_F(BlackListage, ManyOtherAddressesDoNotEndABan) {
    Niveau3();
    FBlackListe.FBLackListageUniquementParIP = true;
    FBlackListe.SetLimiteBlackListage(EntiteIP, 300);
    FBlackListe.EnregistrerResultatEvenement(u"EchangeDonnées", u"10.9.9.9", u"", true, String());
    for (int i = 0; i < 1001; ++i) {
        g_maintenant += 0.002 * Seconde;
        FBlackListe.EnregistrerResultatEvenement(u"Connexion", Format(u"10.1.%d.%d", i / 250, i % 250 + 1), u"",
                                                 true, String());
    }
    EXPECT_EQ(FBlackListe.Entrees().NombreArticles(), 1000u);
    EXPECT_FALSE(Autorise(u"10.9.9.9"));
    g_maintenant += 116 * Seconde;
    EXPECT_FALSE(Autorise(u"10.9.9.9"));
    g_maintenant += 2 * Seconde;
    EXPECT_TRUE(Autorise(u"10.9.9.9"));
}

// A flood of bans does not rotate the history out of the event journal: the first ban is
// written, the others summed up once the minute is over.
TEST_F(BlackListage, AFloodOfBansKeepsTheJournalsHistory) {
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("tlx-bans-" + std::to_string(getpid()));
    std::filesystem::remove_all(dossier);
    ComPtr<TJournalEvenementsHTML> journal(
        new TJournalEvenementsHTML(FromUtf8(dossier.string()), u"JournalEvenements", u"Journal"));
    FBlackListe.JournalSecurite().Sortie = [&](const String& ACategorie, const String& APriorite, const String& AInfos,
                                               const String& ADetail) {
        journal->Ecrire(ACategorie, APriorite, AInfos, ADetail, 1);
    };
    journal->AjouterCategorie(u"Sécurité", u"Sécurité", u"", 9, false, 1, 1);
    journal->Ecrire(u"Interne", u"Informations", u"Avant l'attaque", u"une entrée plus ancienne", 1);
    Niveau3();
    FBlackListe.FBLackListageUniquementParIP = true;
    FBlackListe.SetLimiteBlackListage(EntiteIP, 300);
    for (int i = 0; i < 10000; ++i) {
        g_maintenant += 0.005 * Seconde;
        FBlackListe.EnregistrerResultatEvenement(u"EchangeDonnées", Format(u"10.%d.%d.%d", i / 62500, i / 250 % 250, i % 250 + 1),
                                                 u"trame", true, String());
    }
    g_maintenant += 11 * Seconde;
    FBlackListe.JournalSecurite().Actualiser();

    std::ifstream f(dossier / "JournalEvenements" / "Journal.log");
    const std::string tout{std::istreambuf_iterator<char>(f), {}};
    EXPECT_NE(tout.find("\"Avant l\\'attaque\""), std::string::npos);
    EXPECT_NE(tout.find("\"Blacklistage\", \"trame (ceci concerne l\\'adresse IP 10."), std::string::npos)
        << "an address without a machine's name";
    EXPECT_NE(tout.find("\"Blacklistage (résumé)\", \"9999 de plus en "), std::string::npos);
    EXPECT_NE(tout.find("... et 9989 autres"), std::string::npos);
    size_t copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(dossier / "JournalEvenements"))
        copies += e.path().filename().string().rfind("Backup", 0) == 0;
    EXPECT_EQ(copies, 0u) << "the journal was rotated";
    FBlackListe.JournalSecurite().Sortie = nullptr;
    journal = nullptr;
    std::filesystem::remove_all(dossier);
}

TEST_F(BlackListage, PurgeAndReports) {
    Niveau3();
    for (int i = 0; i < 3; ++i)
        FBlackListe.EnregistrerResultatEvenement(u"Identification", u"10.0.0.5", u"x", true, u"PC1");
    g_maintenant += 30 * Seconde;
    FBlackListe.EnregistrerResultatEvenement(u"Connexion", u"10.0.0.6", u"", true, String());
    EXPECT_EQ(FBlackListe.ProduireChainePourAffichageBlackListIP(),
              u"En Black-Liste;10.0.0.5;PC1;12:00;1;300;No Black-Liste;10.0.0.5;;12:00;0;300;"
              u"No Black-Liste;10.0.0.6;;12:00;0;20;");
    EXPECT_EQ(FBlackListe.ProduireChainePourAffichageHTMLBlackListIP(),
              u"<TABLE cellspacing=\"0\" cellpadding=\"0\"><TR align=center><TD class=titre width=74px>Heure</TD>"
              u"<TD class=titre width=240px>IP</TD><TD class=titre width=34px>Etat</TD><TD class=titre "
              u"width=48px>Nb. sus.</TD><TD class=titreborddroit width=48px>Points</TD></TR>"
              u"<TR><TD class=contenubordgauche>12:00</TD><TD class=contenu>10.0.0.5 - PC1</TD><TD "
              u"align=\"center\" bgcolor=\"#FF0000\" class=contenu>S</TD><TD align=\"center\" "
              u"class=contenu>1</TD><TD align=\"center\" class=contenuborddroit>300</TD></TR>"
              u"<TR><TD class=contenubordgauche>12:00</TD><TD class=contenu>10.0.0.5</TD><TD "
              u"class=contenu>&nbsp;</TD><TD align=\"center\" class=contenu>0</TD><TD align=\"center\" "
              u"class=contenuborddroit>300</TD></TR>"
              u"<TR><TD class=contenubordgauche>12:00</TD><TD class=contenu>10.0.0.6</TD><TD "
              u"class=contenu>&nbsp;</TD><TD align=\"center\" class=contenu>0</TD><TD align=\"center\" "
              u"class=contenuborddroit>20</TD></TR></TABLE>");

    // After the machine's delay the purge ends its ban (its date kept) and the address loses
    // the same drop; after the inactivity delay the entries go.
    g_maintenant += 30 * Seconde;
    FBlackListe.PurgerBlackList();
    EXPECT_EQ(EtatDe(u"10.0.0.5", u"PC1"), (Etat{200, false, 1}));
    EXPECT_EQ(EtatDe(u"10.0.0.5"), (Etat{200, false, 0}));
    EXPECT_EQ(FJournaux->Entrees.back(), u"Sécurité|Informations|Déblacklistage|Purge de la blacklist (ceci concerne "
                                         u"le poste PC1 d'adresse IP 10.0.0.5)|1");
    g_maintenant += 30 * 60 * Seconde;
    FBlackListe.PurgerBlackList();
    EXPECT_EQ(EtatDe(u"10.0.0.5", u"PC1").points, -1);
    EXPECT_EQ(EtatDe(u"10.0.0.5").points, -1);
    EXPECT_EQ(EtatDe(u"10.0.0.6").points, 20);
    FBlackListe.EffacerBlacklist();
    EXPECT_EQ(FBlackListe.Entrees().NombreArticles(), 0u);
}

} // namespace
