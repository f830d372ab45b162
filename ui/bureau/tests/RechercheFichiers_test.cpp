// The search of the product's files over a test tree holding a base, its copies and archives, a
// text file and a loop of links: all found, the walk ends, the columns sort, a base opens through
// the caller's opener, Delete asks and removes that file alone.

#include "data/persistence/tests/OctetsEssai.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "ui/bureau/tests/BureauEssai.h"
#include "ui/bureau/tests/PiloteBureau.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

namespace {

using namespace essai_bureau;
namespace fs = std::filesystem;

std::vector<std::string> g_questions;
std::deque<int32_t> g_reponses;
int32_t Repondre(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_questions.push_back(ToUtf8(AMessage));
    if (g_reponses.empty()) return cReponseMessageSimpleOui;
    const int32_t r = g_reponses.front();
    g_reponses.pop_front();
    return r;
}

class RechercheFichiersBureau : public TBureauEssai {
protected:
    void SetUp() override {
        TBureauEssai::SetUp();
        g_questions.clear();
        g_reponses.clear();
        Pile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(
            ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(&Repondre, false, nullptr)).get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
        Racine = B.Dossier.Chemin + "/arbre";
        Fichier("sous1/copie.Bak", 3000);
        Fichier("sous1/sous2/auto.Tmp", 10);
        Fichier("sous3/archive.Arch", 1024);
        Fichier("notes.txt", 5);
        Fichier("sous3/LISTE.TLX.txt", 5);
        fs::create_directory_symlink(Racine, Racine + "/sous1/boucle");
        fs::create_symlink(Racine + "/sous1/copie.Bak", Racine + "/lien.Bak");
        // A real base, saved.
        TCoupleBrvEssai base;
        base.Creer(FromUtf8(Racine + "/sous3/lycee.tlx"));
        base.Enregistrer();
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TBureauEssai::TearDown();
    }
    void Fichier(const std::string& AChemin, size_t ATaille) {
        fs::create_directories(fs::path(Racine + "/" + AChemin).parent_path());
        std::ofstream(Racine + "/" + AChemin) << std::string(ATaille, 'x');
    }
    std::string Racine;
    ComPtr<TPileGestionMessageSimple> Pile;
};

} // namespace

TEST_F(RechercheFichiersBureau, EveryKindIsFoundTheLoopEndsAndTheColumnsSort) {
    RechercherFichiersEssai(Racine, [&](TPiloteRecherche& P) {
        EXPECT_EQ(P.Titre(), Racine + "/*.tlx");
        P.SaisirNom("lycee");
        P.Rechercher();
        EXPECT_EQ(P.Masque(), "lycee.tlx") << "completed with the base extension";
        ASSERT_EQ(P.Lignes().size(), 1u);
        EXPECT_EQ(P.Lignes()[0].substr(0, 20), "lycee.tlx | sous3 | ");

        P.SaisirNom("*.doc");
        P.Rechercher();
        EXPECT_EQ(P.Masque(), "*") << "no known extension: every file";
        EXPECT_EQ(P.Lignes().size(), 6u) << "the link to a file is not a file of its own";
        EXPECT_EQ(P.Compteurs(), "6 fichier(s) trouvés sur 4 dossiers parcourus.") << "the loop is not entered";

        P.Trier(2);
        std::vector<std::string> noms;
        for (const std::string& l : P.Lignes()) noms.push_back(l.substr(0, l.find(" |")));
        EXPECT_EQ(noms, (std::vector<std::string>{"notes.txt", "LISTE.TLX.txt", "auto.Tmp", "archive.Arch", "copie.Bak",
                                                  "lycee.tlx"}))
            << "sizes as numbers, smallest first (the equal ones as found)";
        EXPECT_EQ(P.Lignes()[3], "archive.Arch | sous3 | 2 Ko");
        P.Trier(0);
        EXPECT_EQ(P.Lignes().front().substr(0, 12), "archive.Arch");
        P.Trier(1);
        EXPECT_EQ(P.Lignes().front().substr(0, 11), "notes.txt |");

        P.SaisirNom("*.Bak (les copies de secours TLX)");
        P.Rechercher();
        EXPECT_EQ(P.Masque(), "*.Bak");
        EXPECT_EQ(P.Lignes(), std::vector<std::string>{"copie.Bak | sous1 | 3 Ko"});
        P.Selectionner(1);
        EXPECT_TRUE(P.OuvrirActif());

        P.SaisirNom("*.txt");
        P.Rechercher();
        P.Selectionner(1);
        EXPECT_EQ(P.OuvrirActif(), P.Lignes()[0].find("LISTE.TLX") == 0) << "only a file of the product's kinds opens";
    }, [](const std::string&) { return false; });
}

TEST_F(RechercheFichiersBureau, AResultOpensThroughTheOpenerAndDeleteRemovesThatFileAlone) {
    std::string ouvert;
    const int resultat = RechercherFichiersEssai(Racine, [&](TPiloteRecherche& P) {
        P.SaisirNom("*.Arch (les archives automatiques TLX)");
        P.Rechercher();
        ASSERT_EQ(P.Lignes().size(), 1u);
        P.Selectionner(1);
        g_reponses = {7}; // no
        P.Supprimer();
        ASSERT_EQ(g_questions.size(), 1u);
        EXPECT_EQ(g_questions[0], "Confirmez-vous la suppression du fichier \n" + Racine + "/sous3/archive.Arch");
        EXPECT_TRUE(fs::exists(Racine + "/sous3/archive.Arch"));
        EXPECT_EQ(P.Lignes().size(), 1u);
        P.Supprimer();
        EXPECT_FALSE(fs::exists(Racine + "/sous3/archive.Arch"));
        EXPECT_TRUE(P.Lignes().empty()) << "its line goes at once";
        P.Trier(0);
        EXPECT_EQ(P.Lignes().size(), 1u) << "the table keeps it";
        EXPECT_TRUE(fs::exists(Racine + "/sous3/lycee.tlx"));
        EXPECT_TRUE(fs::exists(Racine + "/sous1/copie.Bak"));

        P.SaisirNom("*.tlx");
        P.Rechercher();
        ASSERT_EQ(P.Lignes().size(), 1u);
        P.Selectionner(1);
        P.Ouvrir();
        EXPECT_FALSE(P.Visible()) << "the base taken, the window closes";
    }, [&](const std::string& AChemin) {
        ouvert = AChemin;
        TCoupleBrvEssai base;
        return net_essai::Arbre(base.Lire(FromUtf8(AChemin)).get()) == u"nil";
    });
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(ouvert, Racine + "/sous3/lycee.tlx");
}

TEST_F(RechercheFichiersBureau, ClickingStopsTheWalk) {
    RechercherFichiersEssai(Racine, [&](TPiloteRecherche& P) {
        P.SaisirNom("*.txt");
        P.ArreterApres(1);
        P.Rechercher();
        EXPECT_NE(P.Compteurs().find("(Recherche stoppée...)"), std::string::npos);
        EXPECT_EQ(P.Compteurs(), "1 fichier(s) trouvés sur 1 dossiers parcourus (Recherche stoppée...)")
            << "stopped before the root's first folder";
    }, [](const std::string&) { return false; });
}
