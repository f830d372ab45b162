// The text import from the menu's command on a base in service: a file chosen in the dialog, or
// the clipboard's text, its columns mapped in the preview, "Importer" enabled once the mandatory
// field is mapped; the subjects created, a logged-in client told, the import in the base's log
// and the end notice. The windows are driven from PiloteImportTexte_test.cpp.

#include "data/settings/ParametresBrv_Grille.h"
#include "exchange/timetable/tests/ImportTlxEssai.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "ui/echanges/tests/BasesOuvertesEssai.h"
#include "foundation/graphics/VqConstantes.h"
#include "ui/echanges/tests/PiloteImportTexteEssai.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

// The document store's stand-ins, registered once in this test program.
TLX_CLASS_IMPL(TConfigurationDocumentsEssai)
TLX_CLASS_IMPL(TInstanciateurDocumentsEssai)
TLX_CLASS_IMPL(TControleBaseDocumentsEssai)

namespace {

using namespace essai_fusion_menu;

// The base with its document store, where the import reports are kept.
class ImportTexteMenu : public essai_services::TServeurBaseEssai<import_tlx_essai::TBaseImportTlxEssai> {};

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
    // Closed once imported, the window offers to save the mapping made (declined by Escape).
    ASSERT_EQ(r.Vues.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(r.Vues.begin(), r.Vues.end() - 1),
              (std::vector<std::string>{"DialogueImportTexte", "FicheNewImport", "patience", "FicheTlxVoirRapport"}));
    EXPECT_TRUE(r.Vues.back().starts_with("boîte: Confirmation")) << r.Vues.back();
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

// A value taken after a correction (a label's leading blank) is imported, corrected: the notice
// says that some data did not go in as read, and the report lists the line as corrected.
TEST_F(ImportTexteMenu, AValueCorrectedIsToldByTheNotice) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const std::string fichier = B.Dossier.Chemin + "/matieres.txt";
    std::ofstream(fichier) << "LAT;Latin\r\nGREC; Grec\r\n";
    const TResultatPiloteImportTexte r =
        PiloterImportTexte({.Fichier = fichier, .Colonnes = {{0, "CODE"}, {1, "LIBELLE"}}, .VoirRapport = true});
    ASSERT_TRUE(r.Montree);
    EXPECT_EQ(r.Notice, "Certaines données n'ont pas pu être importées");
    EXPECT_EQ(r.Onglets,
              (std::vector<std::string>{"Nouvelle matière créée (1)", "Matière importée après correction (1)"}));
    EXPECT_TRUE(AvecMatiere(B.Base(), u"Grec"));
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
    EXPECT_TRUE(r.BoutonRapportEntier) << "the notice's button shows its whole caption";
    ASSERT_NE(std::find(r.Vues.begin(), r.Vues.end(), "FicheRapportDetaille"), r.Vues.end());
    EXPECT_EQ(r.SourceRapport, "Fichier importé : matieres.txt");
    EXPECT_EQ(r.Onglets, (std::vector<std::string>{"Nouvelles matières créées (2)", "Matière refusée (1)"}));
    EXPECT_EQ(r.TitreExplication, "Ligne entière non importée :") << r.TexteExplication;
    EXPECT_FALSE(r.TexteExplication.empty());
    ASSERT_FALSE(r.Vues.empty());
    EXPECT_EQ(r.Vues.back().rfind("boîte: ", 0), 0u) << "the explanation box showed over the report";
    EXPECT_FALSE(r.ChoixTypesRapport) << "opened from the notice: the kind just imported, no chooser";
}

// Opened on its own, the report window offers the kinds and shows the report the base stores
// for the one chosen; a kind never imported has none.
TEST_F(ImportTexteMenu, TheReportWindowOnItsOwnShowsTheStoredReportOfTheKindChosen) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const std::string fichier = B.Dossier.Chemin + "/matieres.txt";
    std::ofstream(fichier) << "LAT;Latin\r\nGREC;Grec\r\n";
    ASSERT_TRUE(PiloterImportTexte({.Fichier = fichier, .Colonnes = {{0, "CODE"}, {1, "LIBELLE"}}}).Montree);
    const TRapportsStockesVus r = ParcourirRapportsStockes(B.Base(), {"MEF", "Matières"});
    EXPECT_TRUE(r.Choix);
    ASSERT_FALSE(r.Types.empty());
    EXPECT_EQ(r.Types.front(), "Matières");
    EXPECT_EQ(r.TypeInitial, "Matières");
    ASSERT_EQ(r.Rapports.size(), 3u);
    EXPECT_EQ(r.Rapports[0].Source, "Fichier importé : matieres.txt");
    EXPECT_EQ(r.Rapports[0].Onglets, std::vector<std::string>{"Nouvelles matières créées (2)"});
    EXPECT_EQ(r.Rapports[0].Titre.rfind("Rapport détaillé de l'import des Matières du ", 0), 0u) << r.Rapports[0].Titre;
    EXPECT_EQ(r.Rapports[1].Titre, "Rapport détaillé");
    EXPECT_EQ(r.Rapports[1].Source, "Aucun fichier rapport pour cet import");
    EXPECT_TRUE(r.Rapports[1].Onglets.empty());
    EXPECT_EQ(r.Rapports[2].Onglets, r.Rapports[0].Onglets) << "back to the subjects";
}

TEST_F(ImportTexteMenu, TheClipboardsTextIsImportedWithoutAFile) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const TResultatPiloteImportTexte r = PiloterImportTexte(
        {.PressePapier = true, .Texte = "Musique;MUS\r\n", .Colonnes = {{0, "LIBELLE"}}, .VoirRapport = true});
    ASSERT_TRUE(r.Montree);
    ASSERT_EQ(r.Vues.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(r.Vues.begin(), r.Vues.end() - 1),
              (std::vector<std::string>{"FicheNewImport", "patience", "FicheTlxVoirRapport", "FicheRapportDetaille"}));
    EXPECT_TRUE(r.Vues.back().starts_with("boîte: Confirmation")) << "closing offers to save the mapping";
    EXPECT_EQ(r.SourceRapport, "Données importées par Copier/Coller");
    EXPECT_TRUE(AvecMatiere(B.Base(), u"Musique"));
}

// The report's tabs agree with their nouns: teachers created, then the same teachers already
// there when the file is imported again.
TEST_F(ImportTexteMenu, TheReportsTabsAgreeWithTheirNouns) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const std::string fichier = B.Dossier.Chemin + "/professeurs.txt";
    std::ofstream(fichier) << "LEFEVRE;Hélène\r\nPETIT;Marc\r\n";
    for (const char* attendu : {"Nouveaux professeurs créés (2)", "Professeurs déjà présents (2)"}) {
        SCOPED_TRACE(attendu);
        const TResultatPiloteImportTexte r = PiloterImportTexte(
            {.Fichier = fichier, .Colonnes = {{0, "NOM"}, {1, "PRENOM"}}, .VoirRapport = true, .Type = "Professeurs"});
        ASSERT_TRUE(r.Montree);
        EXPECT_EQ(r.Onglets, std::vector<std::string>{attendu});
    }
}

// The planning kind in its own frame: the subject and the teacher, then one column per sequence
// of every working day under its day's name, the grid cells taking the columns after the first
// two. A double click on a sequence unmaps it, the later cells moving back by one column, and
// maps it again; one on the day's name unmaps the whole day, then maps it again. A teacher
// teaching 6A at the first two sequences of the first day gives one course two sequences long,
// placed at the day's first sequence.
TEST_F(ImportTexteMenu, APlanningFileMappedDayBySequenceCreatesItsCourses) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    CompteursVerrouillagesEssai(B.Base());
    const uint32_t avant = B.Base()->XiCours()->NombreArticles();
    const std::string fichier = B.Dossier.Chemin + "/planning.txt";
    std::ofstream(fichier) << "Maths;DUPONT Marc;6A;6A\r\n";
    const TResultatPiloteImportTexte r =
        PiloterImportTexte({.Fichier = fichier,
                            .Colonnes = {{0, "MAT"}, {1, "Prof"}},
                            .Type = "Planning",
                            .DoubleClics = {{2, false}, {2, false}, {3, true}, {3, true}}});
    ASSERT_TRUE(r.Montree);
    const uint32_t pps = B.Base()->ParametresGrille()->PlacesParSequence();
    const size_t sequences = B.Base()->ParametresGrille()->SequencesParJour();
    ASSERT_GT(r.Titres.size(), 2 + sequences);
    EXPECT_EQ(r.Titres[0], "* Libellé Matière");
    EXPECT_EQ(r.Titres[1], "* Professeur");
    EXPECT_EQ(r.Titres[2], "1");
    EXPECT_EQ(r.Titres[3], "2");
    // The day's first column is edged in the skin's medium shade, on its title and its cells;
    // the subject's title carries the menu's mark.
    const auto bgr = uint32_t(JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1);
    const uint32_t moyenne = (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
    EXPECT_EQ(r.TitreDebutJour, moyenne);
    EXPECT_EQ(r.CelluleDebutJour, moyenne);
    EXPECT_TRUE(r.MarqueTitreChamp);
    ASSERT_EQ(r.Jours.size(), r.Titres.size());
    EXPECT_TRUE(r.Jours[0].empty());
    EXPECT_FALSE(r.Jours[2].empty());
    EXPECT_EQ(r.Jours[2], r.Jours[1 + sequences]) << "the first day's sequences";
    EXPECT_NE(r.Jours[2], r.Jours[2 + sequences]);
    // The source columns shown by the first four columns and the first grid column after them.
    auto debut = [](const std::vector<std::string>& S) {
        return std::vector<std::string>(S.begin(), S.begin() + 5);
    };
    ASSERT_EQ(r.ColonnesSource.size(), 5u);
    EXPECT_EQ(debut(r.ColonnesSource[0]), (std::vector<std::string>{"1", "2", "3", "4", ""}));
    EXPECT_EQ(debut(r.ColonnesSource[1]), (std::vector<std::string>{"1", "2", "", "3", ""}))
        << "the second moved back";
    EXPECT_EQ(r.ColonnesSource[1].back(), "4") << "the column left over, among the others";
    EXPECT_EQ(r.ColonnesSource[2], r.ColonnesSource[0]) << "mapped again";
    EXPECT_EQ(debut(r.ColonnesSource[3]), (std::vector<std::string>{"1", "2", "", "", ""}))
        << "the day unmapped";
    EXPECT_EQ(r.ColonnesSource[4], r.ColonnesSource[0]) << "the day mapped on the columns there are";
    EXPECT_TRUE(r.ImporterActifApres);
    EXPECT_EQ(r.Notice, "L'import s'est déroulé avec succès.");
    ASSERT_EQ(B.Base()->XiCours()->NombreArticles(), avant + 1);
    bool trouve = false;
    for (uint32_t n : *B.Base()->XiCours()) {
        TypeCours c{};
        B.Base()->XiCours()->LireArticle(n, c);
        if (c.Duree != 2 * pps) continue;
        trouve = true;
        EXPECT_EQ(c.Place % B.Base()->ParametresGrille()->PlacesParJour(), 0u)
            << "at the day's first sequence";
    }
    EXPECT_TRUE(trouve) << "one course two sequences long";
}

TEST_F(ImportTexteMenu, NoFileChosenShowsNoWindow) {
    TOuvertureFusionEssai ouverture(B.Couple.Net.get());
    const TResultatPiloteImportTexte r = PiloterImportTexte({});
    EXPECT_FALSE(r.Montree);
    EXPECT_EQ(r.Vues, std::vector<std::string>{"DialogueImportTexte"});
}

} // namespace
