// The text import from the menu's command on a base in service: a file chosen in the dialog, or
// the clipboard's text, its columns mapped in the preview, "Importer" enabled once the mandatory
// field is mapped; the subjects created, a logged-in client told, the import in the base's log
// and the end notice. The windows are driven from PiloteImportTexte_test.cpp.

#include "services/tests/ServeurServicesEssai.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "ui/echanges/tests/BasesOuvertesEssai.h"
#include "ui/echanges/tests/PiloteImportTexteEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using namespace essai_fusion_menu;

class ImportTexteMenu : public essai_services::TServeurBaseEssai<TBaseServieFusionEssai> {};

bool AvecMatiere(TBaseXiBrv* B, const String& ALibelle) {
    for (uint32_t n : *B->XiMatiere()) {
        TypeMatiere m{};
        B->XiMatiere()->LireArticle(n, m);
        if (m.Libelle == ALibelle) return true;
    }
    return false;
}

std::vector<std::pair<TypeInfoBaseOperation, String>> Journal(TBaseXiBrv* B) {
    std::vector<std::pair<TypeInfoBaseOperation, String>> lignes;
    for (uint32_t n : *B->XiInformationBase()) {
        TypeInformationBase i{};
        B->XiInformationBase()->LireArticle(n, i);
        lignes.emplace_back(i.Operation, String(i.ComplementInfo));
    }
    return lignes;
}

TEST_F(ImportTexteMenu, SubjectsFromAFileReachALoggedInClient) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const std::string fichier = B.Dossier.Chemin + "/matieres.csv";
    std::ofstream(fichier) << "LAT;Latin\r\nGREC;Grec ancien\r\n";
    essai_serveur::TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    const TResultatPiloteImportTexte r =
        PiloterImportTexte({.Fichier = fichier, .Colonnes = {{0, "CODE"}, {1, "LIBELLE"}}});
    ASSERT_TRUE(r.Montree);
    EXPECT_EQ(r.Vues, (std::vector<std::string>{"DialogueImportTexte", "FicheNewImport", "FicheTlxVoirRapport"}));
    ASSERT_FALSE(r.Types.empty());
    EXPECT_EQ(r.Types.front(), "Matières");
    EXPECT_FALSE(r.ImporterActifAvant) << "the mandatory label is not mapped yet";
    EXPECT_TRUE(r.ImporterActifApres);
    EXPECT_EQ(r.Titres, (std::vector<std::string>{"Code", "* Libellé"}));
    EXPECT_EQ(r.Notice, "L'import s'est déroulé avec succès.");
    EXPECT_TRUE(AvecMatiere(B.Base(), u"Latin"));
    EXPECT_TRUE(AvecMatiere(B.Base(), u"Grec ancien"));
    const auto journal = Journal(B.Base());
    EXPECT_NE(std::find(journal.begin(), journal.end(), std::pair{IBO_ImportAscii, String(u"Matières")}), journal.end());
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; })) << "the client is told";
}

// A line without its mandatory label is refused: the notice says so, the report's tabs count the
// created and refused lines, and a click on the refused line explains it.
TEST_F(ImportTexteMenu, TheDetailedReportCountsItsLinesAndExplainsARefusal) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const std::string fichier = B.Dossier.Chemin + "/matieres.txt";
    std::ofstream(fichier) << "LAT;Latin\r\nGREC;Grec\r\nVIDE;\r\n";
    const TResultatPiloteImportTexte r =
        PiloterImportTexte({.Fichier = fichier, .Colonnes = {{0, "CODE"}, {1, "LIBELLE"}}, .VoirRapport = true});
    ASSERT_TRUE(r.Montree);
    EXPECT_EQ(r.Notice, "Certaines données n'ont pas pu être importées");
    ASSERT_NE(std::find(r.Vues.begin(), r.Vues.end(), "FicheRapportDetaille"), r.Vues.end());
    EXPECT_EQ(r.Onglets, (std::vector<std::string>{"Nouvelles matières créées (2)", "Matière refusée (1)"}));
    EXPECT_EQ(r.TitreExplication, "Ligne entière non importée :") << r.TexteExplication;
    EXPECT_FALSE(r.TexteExplication.empty());
    ASSERT_FALSE(r.Vues.empty());
    EXPECT_EQ(r.Vues.back().rfind("boîte: ", 0), 0u) << "the explanation box showed over the report";
}

TEST_F(ImportTexteMenu, TheClipboardsTextIsImportedWithoutAFile) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const TResultatPiloteImportTexte r =
        PiloterImportTexte({.PressePapier = true, .Texte = "Musique;MUS\r\n", .Colonnes = {{0, "LIBELLE"}}});
    ASSERT_TRUE(r.Montree);
    EXPECT_EQ(r.Vues, (std::vector<std::string>{"FicheNewImport", "FicheTlxVoirRapport"}));
    EXPECT_TRUE(AvecMatiere(B.Base(), u"Musique"));
}

// The planning kind: its grid's cells follow the subject and teacher columns; a teacher teaching
// 6A at the first two sequences of the first day gives one course two sequences long.
TEST_F(ImportTexteMenu, APlanningFileCreatesItsCourses) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    CompteursVerrouillagesEssai(B.Base());
    const uint32_t avant = B.Base()->XiCours()->NombreArticles();
    const std::string fichier = B.Dossier.Chemin + "/planning.txt";
    std::ofstream(fichier) << "Maths;DUPONT Marc;6A;6A\r\n";
    const TResultatPiloteImportTexte r = PiloterImportTexte(
        {.Fichier = fichier, .Colonnes = {{0, "MAT"}, {1, "Prof"}}, .Type = "Planning"});
    ASSERT_TRUE(r.Montree);
    ASSERT_EQ(r.Titres.size(), 4u);
    EXPECT_NE(r.Titres[2], "Champ ignoré") << "the grid's first cell";
    EXPECT_TRUE(r.ImporterActifApres);
    EXPECT_EQ(r.Notice, "L'import s'est déroulé avec succès.");
    EXPECT_EQ(B.Base()->XiCours()->NombreArticles(), avant + 1);
}

TEST_F(ImportTexteMenu, NoFileChosenShowsNoWindow) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const TResultatPiloteImportTexte r = PiloterImportTexte({});
    EXPECT_FALSE(r.Montree);
    EXPECT_EQ(r.Vues, std::vector<std::string>{"DialogueImportTexte"});
}

} // namespace
