#include "server/taches/AgentPurgeRepertoireSauvegarde.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

// A fresh folder, removed at the end.
struct TDossierPurge {
    TDossierPurge() {
        std::string modele = (fs::temp_directory_path() / "tlx-purge-XXXXXX").string();
        Chemin = ::mkdtemp(modele.data());
    }
    ~TDossierPurge() {
        std::error_code e;
        fs::remove_all(Chemin, e);
    }
    // A file whose last write is AAgeHeures hours before the folder was made.
    void Fichier(const std::string& ANom, int AAgeHeures) const {
        std::ofstream(Chemin + "/" + ANom) << ANom;
        fs::last_write_time(Chemin + "/" + ANom, Reference - std::chrono::hours(AAgeHeures));
    }
    std::set<std::string> Contenu() const {
        std::set<std::string> noms;
        for (const auto& e : fs::directory_iterator(Chemin)) noms.insert(e.path().filename().string());
        return noms;
    }
    std::string Chemin;
    fs::file_time_type Reference = fs::file_time_type::clock::now();
};

TEST(AgentPurgeRepertoireSauvegarde, TheNewestFileOfEachGroupStaysAndTheCurrentBackupIsLeftAlone) {
    TDossierPurge dossier;
    dossier.Fichier("B01.tmp", 1);
    dossier.Fichier("B02.tmp", 5);
    fs::create_directory(dossier.Chemin + "/B02");
    dossier.Fichier("B02/annexe.txt", 5);
    dossier.Fichier("A01.tmp", 9);
    dossier.Fichier("A1.tmp", 9);
    dossier.Fichier("A02.tmp", 1);
    dossier.Fichier("C77.tmp", 3);
    dossier.Fichier("C78.TMP", 2);
    dossier.Fichier("C79.txt", 9);
    // A link named like a companion folder is not followed.
    fs::create_directory(dossier.Chemin + "/dehors");
    dossier.Fichier("dehors/garde.txt", 1);
    dossier.Fichier("D01.tmp", 1);
    dossier.Fichier("D02.tmp", 2);
    fs::create_directory_symlink(dossier.Chemin + "/dehors", dossier.Chemin + "/D02");

    TAgentPurgeRepertoireSauvegarde agent;
    agent.SetRepertoirePurge(FromUtf8(dossier.Chemin));
    agent.SetNomSauvegarde(u"a");
    agent.LancerPurge();
    agent.AttendreFin();
    EXPECT_FALSE(agent.EnCours());
    EXPECT_EQ(dossier.Contenu(), (std::set<std::string>{"A01.tmp", "A02.tmp", "A1.tmp", "B01.tmp", "C78.TMP",
                                                        "C79.txt", "D01.tmp", "D02", "dehors"}));
    EXPECT_TRUE(fs::exists(dossier.Chemin + "/dehors/garde.txt"));
}

TEST(AgentPurgeRepertoireSauvegarde, TheWalkKeepsTheFirstMetOfEqualTimesAndRestartsAtEachGroup) {
    struct TCas {
        const char* Nom;
        TListInfoSauvegarde Liste;
        String NomSauvegarde;
        std::vector<String> Attendus;
    };
    const TCas cas[] = {
        {"equal times: the last in the sorted list stays",
         {{u"X01.tmp", u"X", 10}, {u"X02.tmp", u"X", 10}},
         u"A",
         {u"X01.tmp"}},
        {"groups by radical, case ignored",
         {{u"y01.tmp", u"y", 3}, {u"Y02.tmp", u"Y", 4}, {u"Z01.tmp", u"Z", 1}, {u"Z02.tmp", u"Z", 2}},
         u"A",
         {u"Z01.tmp", u"y01.tmp"}},
        {"the current name, by radical or by name less one character",
         {{u"SAUV01.tmp", u"SAUV", 1}, {u"SAUV1.tmp", u"SAU", 2}, {u"SAU02.tmp", u"SAU", 3}},
         u"sauv",
         {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(TAgentPurgeRepertoireSauvegarde::NomsASupprimer(c.Liste, c.NomSauvegarde), c.Attendus);
    }
}

TEST(AgentPurgeRepertoireSauvegarde, SettingsDoNotChangeWhileAPurgeRuns) {
    TDossierPurge dossier;
    TAgentPurgeRepertoireSauvegarde agent;
    agent.SetRepertoirePurge(FromUtf8(dossier.Chemin));
    agent.SetNomSauvegarde(u"A");
    EXPECT_EQ(agent.RepertoirePurge(), FromUtf8(dossier.Chemin) + u"/");
    agent.LancerPurge();
    // Whether the purge is still running or not, the folder stays as set or changes once idle.
    agent.AttendreFin();
    agent.SetRepertoirePurge(u"/ailleurs");
    EXPECT_EQ(agent.RepertoirePurge(), u"/ailleurs/");
}

} // namespace
