#include "transport/LimitationDemandeDePresence.h"
#include "transport/ParametreSecuriteClientServeur.h"
#include "transport/TexteParametresSecurite.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/FonctionsDOM.h"
#include "host/Minuterie.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/tests/ClientEssai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TDateTime g_maintenantSecurite = 45000.5;
TDateTime HorlogeSecurite() {
    return g_maintenantSecurite;
}
constexpr TDateTime SecondeSecurite = 1.0 / 86400;

const String kExemple = u"version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:1;"
                        u"IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdressePrivilegiee:"
                        u"ParametreSecuriteClientServeur_Aucune;"
                        u"IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_AdresseClient;;";

// The settings text --------------------------------------------------------------------------------

TEST(TexteParametresSecurite, DefaultsAndTheExampleBothWays) {
    TParametresSecuriteTexte t;
    EXPECT_EQ(t.Ecrire(), u"version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;"
                          u"BOOLEAN:FiltrageDesApplications:0;;");
    ASSERT_TRUE(t.Lire(kExemple));
    EXPECT_TRUE(t.FiltrageDesApplications);
    ASSERT_EQ(t.Adresses.size(), 2u);
    EXPECT_EQ(t.Adresses[0].IP2, u"10.0.0.9");
    EXPECT_EQ(t.Adresses[1].TypeAdresse, uint32_t(ParametreSecuriteClientServeur_AdresseRelais));
    EXPECT_TRUE(t.Adresses[1].EstInterdictionApplication());
    EXPECT_EQ(t.Ecrire(), kExemple);

    // Items in another order read the same; ranges are written by kind; an entry with one
    // address missing is left out.
    TParametresSecuriteTexte u;
    ASSERT_TRUE(u.Lire(u"version 1.0;IP:1.1.1.1:1.1.1.2:ParametreSecuriteClientServeur_AdresseInderdite:"
                       u"ParametreSecuriteClientServeur_Aucune;IP:2.2.2.2::ParametreSecuriteClientServeur_AdresseControlee:"
                       u"ParametreSecuriteClientServeur_Aucune;IP:3.3.3.3:3.3.3.4:ParametreSecuriteClientServeur_AdresseControlee:"
                       u"ParametreSecuriteClientServeur_Aucune;NiveauSecurite:2;BOOLEAN:GererParInterdiction:0;"));
    EXPECT_EQ(u.NiveauSecurite, 2);
    EXPECT_FALSE(u.GererParInterdiction);
    EXPECT_EQ(u.Ecrire(), u"version 1.0;NiveauSecurite:2;BOOLEAN:GererParInterdiction:0;BOOLEAN:FiltrageDesApplications:0;"
                          u"IP:3.3.3.3:3.3.3.4:ParametreSecuriteClientServeur_AdresseControlee:ParametreSecuriteClientServeur_Aucune;"
                          u"IP:1.1.1.1:1.1.1.2:ParametreSecuriteClientServeur_AdresseInderdite:ParametreSecuriteClientServeur_Aucune;;");
}

TEST(TexteParametresSecurite, WhatIsIgnoredOrBounded) {
    TParametresSecuriteTexte t;
    EXPECT_FALSE(t.Lire(u"version 2.0;NiveauSecurite:1;"));
    EXPECT_EQ(t.NiveauSecurite, 3);
    // Items after an empty one are not read; a level outside 1..4 shows the nearest end.
    ASSERT_TRUE(t.Lire(u"version 1.0;NiveauSecurite:9;;NiveauSecurite:2;"));
    EXPECT_EQ(t.NiveauSecurite, 4);
    ASSERT_TRUE(t.Lire(u"version 1.0;IP:1.1.1.1:1.1.1.1:Inconnu:ParametreSecuriteClientServeur_Aucune;"));
    EXPECT_EQ(t.Adresses.back().TypeAdresse, uint32_t(ParametreSecuriteClientServeur_Erreur));
    EXPECT_THROW(t.Lire(u"version 1.0;NiveauSecurite:trois;"), EConvertError);
    String reste = u"a:b:c";
    EXPECT_EQ(ExtrairePartie(reste, u':'), u"a");
    EXPECT_EQ(reste, u"b:c");
}

// The presence limiter -----------------------------------------------------------------------------

class Limitation : public testing::Test {
protected:
    void SetUp() override {
        g_maintenantSecurite = 45000.5 + 1.2 * SecondeSecurite; // a new second: 12:00:01
        DefinirHorloge(&HorlogeSecurite);
    }
    void TearDown() override { DefinirHorloge(nullptr); }
};

TEST_F(Limitation, ABurstStartsAPeriodOfRefusals) {
    TClassLimitationDemandeDePresence l;
    EXPECT_EQ(l.FNombreSignalerPresenceParSecondeMaximum, 5u);
    EXPECT_EQ(l.FDelaiLimitationPourLesDemandesDePresenceEnSecondes, 10u);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(l.AutoriserSignalerPresence()) << i;
    EXPECT_TRUE(l.FSignalerPresenceEnLimitation);
    const TDateTime septieme = g_maintenantSecurite;
    g_maintenantSecurite = septieme + 3 * SecondeSecurite;
    EXPECT_FALSE(l.AutoriserSignalerPresence());
    g_maintenantSecurite = septieme + 10 * SecondeSecurite;
    EXPECT_FALSE(l.AutoriserSignalerPresence());
    g_maintenantSecurite = septieme + 11 * SecondeSecurite;
    EXPECT_TRUE(l.AutoriserSignalerPresence());
    EXPECT_FALSE(l.FSignalerPresenceEnLimitation);
    EXPECT_EQ(l.ProduireChainePourAffichageEvenementLimitationDemandeDePresence(), u"15/03/2023 12:00;");
    EXPECT_EQ(l.ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence(),
              u"<BR><TABLE cellspacing=\"0\" cellpadding=\"0\" width=300px><TR><TD COLSPAN=2 class=titreborddroit>"
              u"Saturation du serveur sur le réseau local</TD></TR><TR><TD class=contenubordgauche >15/03/2023</TD>"
              u"<TD class=contenuborddroit>12:00</TD></TR></TABLE><BR>");
}

TEST_F(Limitation, ZeroDelayAndTheTwentyNewestMoments) {
    TClassLimitationDemandeDePresence l;
    EXPECT_EQ(l.ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence(), u"");
    l.FNombreSignalerPresenceParSecondeMaximum = 0;
    l.FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 0;
    for (int s = 0; s < 21; ++s) {
        g_maintenantSecurite = 45000.5 + (3 * s + 1.2) * SecondeSecurite;
        EXPECT_TRUE(l.AutoriserSignalerPresence()); // a new second
        EXPECT_TRUE(l.AutoriserSignalerPresence()); // saturates
        g_maintenantSecurite += 0.5 * SecondeSecurite;
        EXPECT_FALSE(l.AutoriserSignalerPresence()); // within the period's first second
        g_maintenantSecurite += 0.6 * SecondeSecurite;
        EXPECT_TRUE(l.AutoriserSignalerPresence()); // a whole second later: over
    }
    EXPECT_EQ(l.Evenements().NombreArticles(), 20u);
    const std::vector<uint32_t> parDate = l.Evenements().NumerosParDate();
    EXPECT_DOUBLE_EQ(l.Evenements().Heure(parDate.back()),
                     45000.5 + 4.2 * SecondeSecurite); // the first one went
}

// The security settings holder ---------------------------------------------------------------------

class TPersistanceEssai : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
    TLX_CLASS(TPersistanceEssai, TObjetInterfacable)
    TLX_INTERFACES(IPersistanceParametresApplicatif)
public:
    TPersistanceEssai() : TObjetInterfacable(true), Document(TDocumentXML::Creer()) {
        Document.SetDocumentElement(Document.CreateElement(u"ROOT"));
    }
    bool Enregistrer() override {
        ++Enregistrements;
        return true;
    }
    void Charger() override {}
    void GetRacine(TNoeudXML& ANoeud) override { ANoeud = Document.DocumentElement(); }
    bool ChercherNoeud(const String& ASection, TNoeudXML& ANoeud, int32_t& AVersion, bool& ARecupere) override {
        ANoeud = Document.DocumentElement().SelectSingleNode(ASection);
        if (!ANoeud) return false;
        if (!TryStrToInt(ANoeud.GetAttribute(u"VERSION"), AVersion)) AVersion = 1;
        ARecupere = false;
        return true;
    }
    void DonnerNoeud(const String& ASection, int32_t AVersion, TNoeudXML& ANoeud, bool ARecreer) override {
        const TNoeudXML racine = Document.DocumentElement();
        ANoeud = racine.SelectSingleNode(ASection);
        if (ANoeud && ARecreer) {
            racine.RemoveChild(ANoeud);
            ANoeud = {};
        }
        if (!ANoeud) ANoeud = racine.AppendChild(Document.CreateElement(ASection));
        if (AVersion) ANoeud.SetAttribute(u"VERSION", IntToStr(AVersion));
    }

    TDocumentXML Document;
    int Enregistrements = 0;
};
TLX_CLASS_IMPL(TPersistanceEssai)

// Timers need the process's Qt application.
class ParametresSecurite : public essaitcp::AvecQt {
protected:
    void SetUp() override {
        AvecQt::SetUp();
        g_maintenantSecurite = 45000.5;
        DefinirHorloge(&HorlogeSecurite);
        FPersistance = new TPersistanceEssai;
        FDossier = fs::temp_directory_path() / ("tlx_securite_" + std::to_string(getpid()));
        fs::remove_all(FDossier);
    }
    void TearDown() override {
        DefinirHorloge(nullptr);
        fs::remove_all(FDossier);
        AvecQt::TearDown();
    }
    ComPtr<TParametreSecuriteClientServeur> Creer(bool AMalusReduit = false) {
        ComPtr<TParametreSecuriteClientServeur> p(new TParametreSecuriteClientServeur(FPersistance.get(), AMalusReduit));
        p->DefinirObjets(&FBlackListe, &FLimitation);
        p->Charger();
        p->DossierBase = FromUtf8(FDossier.string());
        p->DossierLog = u"journaux";
        p->SousDossierLog = u"connexions_serveur";
        return p;
    }
    String Texte(int32_t ANiveau, const String& AItems = String()) {
        return Format(u"version 1.0;NiveauSecurite:%d;", ANiveau) + AItems;
    }

    ComPtr<TPersistanceEssai> FPersistance;
    TClassBlackListageClientServeur FBlackListe;
    TClassLimitationDemandeDePresence FLimitation;
    fs::path FDossier;
};

TEST_F(ParametresSecurite, DefaultsKeepTheBlacklistOn) {
    auto p = Creer();
    EXPECT_EQ(p->GetTousParametres(), u"version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;"
                                      u"BOOLEAN:FiltrageDesApplications:0;");
    EXPECT_EQ(p->GetNiveauSecurite(), 3);
    EXPECT_FALSE(FBlackListe.FDesactiverLaBlackListe);
    // Level 3 without machine tracking: the address follows the machine.
    EXPECT_EQ(FBlackListe.GetLimiteBlackListage(EntiteIP), 300u);
    EXPECT_DOUBLE_EQ(FBlackListe.GetDelaiSortieBlackList(EntiteIP), 59 * SecondeSecurite);
    EXPECT_EQ(FBlackListe.GetValeurSortieBlacklistage(EntiteIP), 200u);
    EXPECT_EQ(FLimitation.FNombreSignalerPresenceParSecondeMaximum, 100u);
    EXPECT_EQ(FLimitation.FDelaiLimitationPourLesDemandesDePresenceEnSecondes, 20u);
    EXPECT_TRUE(p->Minuterie().Active());
    EXPECT_EQ(p->Minuterie().Intervalle(), 1800000u);
}

TEST_F(ParametresSecurite, LevelsSetTheBlacklistAndTheLimiter) {
    auto p = Creer();
    p->SetModeMachine(true);
    EXPECT_EQ(FBlackListe.GetLimiteBlackListage(EntiteMachine), 300u);
    EXPECT_EQ(FBlackListe.GetLimiteBlackListage(EntiteIP), 3000u);
    EXPECT_DOUBLE_EQ(FBlackListe.GetDelaiSortieBlackList(EntiteIP), 119 * SecondeSecurite);

    p->SetTousParametres(Texte(4));
    EXPECT_DOUBLE_EQ(FBlackListe.GetDelaiSortieBlackList(EntiteMachine), 5.0 / 1440);
    EXPECT_EQ(FBlackListe.FLimiteNombreEnregistrementBlackList, 500);
    EXPECT_EQ(FLimitation.FNombreSignalerPresenceParSecondeMaximum, 50u);
    EXPECT_EQ(p->Minuterie().Intervalle(), 600000u);

    // No blacklisting multiplies the limits, once however often the settings apply.
    p->SetModePasDeBlacklistage(true);
    p->SetTousParametres(p->GetTousParametres());
    p->SetTousParametres(p->GetTousParametres());
    EXPECT_EQ(FBlackListe.GetLimiteBlackListage(EntiteMachine), 300000u);
    EXPECT_EQ(FBlackListe.GetLimiteBlackListage(EntiteIP), 3000000u);

    // Level 1 switches the blacklist off: only forbidden addresses are refused.
    p->SetTousParametres(Texte(1, u"IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdresseInderdite:"
                                  u"ParametreSecuriteClientServeur_Aucune;"));
    EXPECT_TRUE(FBlackListe.FDesactiverLaBlackListe);
    EXPECT_FALSE(p->Minuterie().Active());
    EXPECT_EQ(FLimitation.FNombreSignalerPresenceParSecondeMaximum, 1000u);
    TDateTime delai;
    EXPECT_FALSE(FBlackListe.AutoriserEvenement(u"10.0.0.5", String(), delai));
    for (int i = 0; i < 20; ++i) FBlackListe.EnregistrerResultatEvenement(u"EchangeDonnées", u"10.0.1.5", u"", true, String());
    EXPECT_TRUE(FBlackListe.AutoriserEvenement(u"10.0.1.5", String(), delai));

    // A level outside 1..4 changes nothing of the level's and stops the journal.
    p->SetTousParametres(Texte(7));
    EXPECT_EQ(p->GetNiveauSecurite(), 7);
    EXPECT_EQ(FLimitation.FNombreSignalerPresenceParSecondeMaximum, 1000u);
    EXPECT_TRUE(FBlackListe.FDesactiverLaBlackListe);
    EXPECT_FALSE(p->Minuterie().Active());
}

TEST_F(ParametresSecurite, AddressRulesFlagsAndApplicationInterdictions) {
    auto p = Creer();
    p->SetTousParametres(Texte(3, u"BOOLEAN:FiltrageDesApplications:1;BOOLEAN:Inconnu:1;"
                                  u"IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdresseServeur:"
                                  u"ParametreSecuriteClientServeur_Aucune;"
                                  u"IP:::ParametreSecuriteClientServeur_AdresseServeur:ParametreSecuriteClientServeur_AdresseClient;"));
    EXPECT_TRUE(p->FiltrageDesApplications());
    EXPECT_TRUE(FBlackListe.FFiltrageDesApplications);
    EXPECT_FALSE(FBlackListe.EstUneIPClientAutorise(u"10.0.0.5"));
    EXPECT_TRUE(FBlackListe.EstUneIPClientAutorise(u"10.0.1.5"));
    EXPECT_TRUE(FBlackListe.EstUneIPServeurAutorise(u"10.0.0.5"));

    // A text of another version deletes the rules and changes nothing else.
    p->SetTousParametres(u"version 0.9;NiveauSecurite:1;");
    EXPECT_EQ(FBlackListe.Regles().NombreArticles(), 0u);
    EXPECT_EQ(p->GetNiveauSecurite(), 3);
    EXPECT_EQ(p->GetTousParametres(), u"version 0.9;NiveauSecurite:1;");
    EXPECT_THROW(p->SetTousParametres(u"version 1.0;BOOLEAN:GererParInterdiction:oui;"), EConvertError);
}

// An empty item between two others is skipped: every item after it still applies, as in the
// same text without it.
TEST_F(ParametresSecurite, EmptyItemsDropNothing) {
    const String items[] = {u"version 1.0", u"NiveauSecurite:4", u"BOOLEAN:GererParInterdiction:0",
                            u"BOOLEAN:FiltrageDesApplications:1",
                            u"IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdresseServeur:"
                            u"ParametreSecuriteClientServeur_Aucune",
                            u"IP:::ParametreSecuriteClientServeur_AdresseServeur:ParametreSecuriteClientServeur_AdresseClient"};
    String sansVide, avecVides;
    for (const String& item : items) {
        sansVide += item + u";";
        avecVides += item + u";;";
    }
    auto p = Creer();
    p->SetTousParametres(sansVide);
    const uint32_t regles = FBlackListe.Regles().NombreArticles();
    EXPECT_GE(regles, 2u);
    p->SetTousParametres(Texte(3, u"BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;"));
    EXPECT_EQ(FBlackListe.Regles().NombreArticles(), 0u);
    EXPECT_TRUE(FBlackListe.FGererParInterdiction);

    p->SetTousParametres(avecVides);
    EXPECT_EQ(p->GetNiveauSecurite(), 4);
    EXPECT_EQ(FLimitation.FNombreSignalerPresenceParSecondeMaximum, 50u);
    EXPECT_FALSE(p->GererParInterdiction());
    EXPECT_FALSE(FBlackListe.FGererParInterdiction);
    EXPECT_TRUE(FBlackListe.FFiltrageDesApplications);
    EXPECT_EQ(FBlackListe.Regles().NombreArticles(), regles);
}

TEST_F(ParametresSecurite, SettingsPersist) {
    {
        auto p = Creer();
        p->SetTousParametres(Texte(2));
        p->SetModePasDeBlacklistage(true);
        FBlackListe.EnregistrerResultatEvenement(u"EchangeDonnées", u"10.0.1.5", u"", true, String());
        p->SetModeMachine(true);
        EXPECT_EQ(FBlackListe.Entrees().NombreArticles(), 0u); // emptied
    }
    const TNoeudXML section = FPersistance->Document.DocumentElement().SelectSingleNode(SectionParametresSecurite);
    ASSERT_TRUE(section);
    EXPECT_EQ(section.GetAttribute(u"VERSION"), u"1");
    EXPECT_EQ(LireTexte(section, u"TOUSPARAMETRES", u""), u"version 1.0;NiveauSecurite:2;");
    EXPECT_EQ(LireTexte(section, u"MODEMACHINE", u""), u"true");
    TClassBlackListageClientServeur autre;
    ComPtr<TParametreSecuriteClientServeur> p(new TParametreSecuriteClientServeur(FPersistance.get(), false));
    p->DefinirObjets(&autre, nullptr);
    p->Charger();
    EXPECT_EQ(p->GetNiveauSecurite(), 2);
    EXPECT_TRUE(p->GetModeMachine());
    EXPECT_TRUE(p->GetModePasDeBlacklistage());
    EXPECT_EQ(autre.GetLimiteBlackListage(EntiteMachine), 500000u);
}

TEST_F(ParametresSecurite, DailyLogAndStatistics) {
    auto p = Creer();
    EXPECT_EQ(p->NomLog(), u"ConnexionsTCP");
    EXPECT_EQ(p->GetStatistiques(), u"IPPosteConnecte?" + FBlackListe.ProduireChainePourAffichageBlackListIP() +
                                        u"?PosteConnecteIdentifie??DateHeureSaturation??");
    p->EcrireLog();
    const fs::path fichier = FDossier / "journaux" / "connexions_serveur" / "2023-03-15.log";
    auto lire = [&] {
        std::ifstream f(fichier, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    const std::string premier = lire();
    ASSERT_GE(premier.size(), 3u);
    EXPECT_EQ(premier.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(premier.find("Suivi des connexions du 15/03/2023<BR><BR>"), std::string::npos);
    EXPECT_NE(premier.find("12:00:00<br>"), std::string::npos);
    p->EcrireLog();
    const std::string deux = lire();
    EXPECT_EQ(deux.substr(0, premier.size()), premier);
    // Later writes append the page only.
    const size_t page = premier.find("<br><hr");
    ASSERT_NE(page, std::string::npos);
    EXPECT_EQ(deux, premier + premier.substr(page));
    EXPECT_EQ(p->NomFichierLogVeille(), FromUtf8((FDossier / "journaux" / "connexions_serveur" / "2023-03-14.log").string()));
}

} // namespace
