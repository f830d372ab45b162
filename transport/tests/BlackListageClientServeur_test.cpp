#include "transport/BlackListageClientServeur.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Format.h"

#include <gtest/gtest.h>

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
                                     u"d'adresse IP 10.0.0.5|1");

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
                                     u"concerne le poste PC1 d'adresse IP 10.0.0.5|1");

    // Successes remove points, never below 0; a name never declared changes nothing.
    FBlackListe.EnregistrerResultatEvenement(u"authentification", u"10.0.0.5", u"", false, u"PC1");
    EXPECT_EQ(EtatDe(u"10.0.0.5", u"PC1"), (Etat{180, false, 1}));
    EXPECT_EQ(EtatDe(u"10.0.0.5"), (Etat{740, false, 0}));
    FBlackListe.EnregistrerResultatEvenement(u"Inconnu", u"10.0.0.5", u"", true, u"PC1");
    EXPECT_EQ(EtatDe(u"10.0.0.5", u"PC1"), (Etat{180, false, 1}));
}

TEST_F(BlackListage, AddressOnly) {
    Niveau3();
    FBlackListe.FBLackListageUniquementParIP = true;
    FBlackListe.SetLimiteBlackListage(EntiteIP, 300);
    for (int i = 0; i < 3; ++i)
        FBlackListe.EnregistrerResultatEvenement(u"Identification", u"10.0.0.6", u"", true, u"PC1");
    EXPECT_EQ(EtatDe(u"10.0.0.6", u"PC1"), (Etat{-1, false, 0}));
    EXPECT_EQ(EtatDe(u"10.0.0.6"), (Etat{300, true, 1}));
    EXPECT_FALSE(Autorise(u"10.0.0.6", u"PC9"));
    // A machine event without identifier counts only where the event says the address counts.
    FBlackListe.FBLackListageUniquementParIP = false;
    FBlackListe.EnregistrerResultatEvenement(u"IdentificationMachine", u"10.0.0.7", u"", true, String());
    EXPECT_EQ(EtatDe(u"10.0.0.7"), (Etat{-1, false, 0}));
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
                                         u"le poste PC1 d'adresse IP 10.0.0.5|1");
    g_maintenant += 30 * 60 * Seconde;
    FBlackListe.PurgerBlackList();
    EXPECT_EQ(EtatDe(u"10.0.0.5", u"PC1").points, -1);
    EXPECT_EQ(EtatDe(u"10.0.0.5").points, -1);
    EXPECT_EQ(EtatDe(u"10.0.0.6").points, 20);
    FBlackListe.EffacerBlacklist();
    EXPECT_EQ(FBlackListe.Entrees().NombreArticles(), 0u);
}

} // namespace
