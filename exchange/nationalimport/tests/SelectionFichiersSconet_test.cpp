// The choice of the national exports without its window: what a folder shows and what each file
// is, the table a selection fills (zips of one XML file extracted), the checks of one
// establishment and one export, the options, and the checks before the import goes on.

#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalimport/SelectionFichiersSconet.h"
#include "exchange/nationalimport/ZipSconet.h"
#include "exchange/nationalimport/tests/ExportsSconetEssai.h"
#include "exchange/nationalimport/tests/ImportSconetFauxEssai.h"
#include "storage/tests/ZipEssai.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace ese = exports_sconet_essai;
using namespace selection_fichiers_sconet_messages;

class SelectionFichiersSconet : public ::testing::Test {
protected:
    void SetUp() override {
        TLimitesZipSconet::DossierPrive = CheminDeSysteme(Prive.Chemin);
        std::filesystem::create_directory(Dossier.Chemin + "/Archives");
    }
    void TearDown() override {
        TLimitesZipSconet::DossierPrive.clear();
        RecuperationGEP() = FEtat;
    }
    String Zip(const std::string& ANom, const std::vector<zip_essai::TEntree>& AEntrees) {
        return Dossier.Ecrire(ANom, zip_essai::Archive(AEntrees));
    }
    // The seven exports, the nomenclatures and the pupils zipped.
    std::vector<String> Sept() {
        std::vector<String> chemins = Dossier.EcrireSept(Exports);
        std::filesystem::remove(CheminSysteme(chemins[3]));
        std::filesystem::remove(CheminSysteme(chemins[5]));
        chemins[3] = Zip("Nomenclature.zip", {zip_essai::Fichier("Nomenclature.xml", Exports.Nomenclatures())});
        chemins[5] = Zip("Eleves.zip", {zip_essai::Fichier("ElevesSansAdresses.xml", Exports.ElevesXML())});
        return chemins;
    }

    TRecuperationGEP FEtat = RecuperationGEP();
    ese::TExportsSconetEssai Exports;
    ese::TDossierSconetEssai Dossier, Prive;
};

TEST_F(SelectionFichiersSconet, AFolderShowsItsExportsAndSaysWhatEachHolds) {
    const std::vector<String> sept = Sept();
    Dossier.Ecrire("Autre.xml", std::string("<?xml version=\"1.0\"?><AUTRE><DONNEES/></AUTRE>"));
    Dossier.Ecrire("Casse.XML", std::string("ceci n'est pas du XML"));
    Dossier.Ecrire("Lisez-moi.txt", std::string("texte"));
    std::vector<String> noms;
    for (const TElementDossierSconet& e : ListerDossierSconet(CheminDeSysteme(Dossier.Chemin)))
        noms.push_back((e.EstDossier ? u"[" : u"") + e.Nom + (e.EstDossier ? u"]" : u""));
    EXPECT_EQ(noms, (std::vector<String>{u"[Archives]", u"Autre.xml", u"Casse.XML", u"Commun.xml", u"Eleves.zip",
                                         u"Etablissements.xml", u"Geographique.xml", u"Nomenclature.zip",
                                         u"ResponsablesAvecAdresses.xml", u"Structures.xml"}));

    TImportSconetFauxEssai import;
    TSelectionFichiersSconet selection(&import, import.Fichiers, 0);
    struct Cas {
        size_t Fichier;
        int32_t Ligne;
        String Premiere;
    };
    for (const Cas& c : {Cas{0, 7, u"Pays"}, Cas{1, 6, u"Académies"}, Cas{2, 5, u"Identite de l'établissement"},
                         Cas{3, 4, u"Matières"}, Cas{4, 3, u"Classes"}, Cas{5, 1, u"Elèves"},
                         Cas{6, 2, u"Responsables"}}) {
        const TDescriptionFichierSconet d = selection.Decrire(sept[c.Fichier]);
        EXPECT_EQ(d.Ligne, c.Ligne) << ToUtf8(sept[c.Fichier]);
        ASSERT_FALSE(d.DonneesRecuperees.empty());
        EXPECT_EQ(d.DonneesRecuperees.front(), c.Premiere);
        EXPECT_EQ(d.UAJ, u"0750001A");
        EXPECT_TRUE(d.Message.empty());
    }
    for (const char* autre : {"Autre.xml", "Casse.XML"}) {
        const TDescriptionFichierSconet d = selection.Decrire(CheminDeSysteme(Dossier.Chemin + "/" + autre));
        EXPECT_EQ(d.Ligne, 0) << autre;
        EXPECT_EQ(d.Message, RS_XMLNonValide) << autre;
    }
    EXPECT_TRUE(std::filesystem::is_empty(Prive.Chemin)) << "a zip described leaves nothing";
}

TEST_F(SelectionFichiersSconet, ASelectionFillsTheRowsOfItsKinds) {
    const std::vector<String> sept = Sept();
    TImportSconetFauxEssai import;
    TSelectionFichiersSconet selection(&import, import.Fichiers, 0);
    selection.ValiderSelection(sept);
    EXPECT_TRUE(import.Messages.empty());
    for (int32_t ligne = 1; ligne <= TSelectionFichiersSconet::NombreLignes; ++ligne) {
        const TLigneSelectionSconet l = selection.Ligne(ligne);
        // The establishments' file is taken without message but never read: its row stays empty.
        EXPECT_EQ(l.AImporter, ligne != 6) << ligne;
        EXPECT_EQ(l.CouleurDonnees, ligne != 6 ? CS_Noir : CS_Gris) << ligne;
    }
    EXPECT_EQ(selection.Ligne(1).Fichier, u"Eleves.zip");
    EXPECT_EQ(selection.Ligne(1).UAJ, u"0750001A");
    EXPECT_EQ(selection.Ligne(1).DateExport, DateToStr(TDateTime(40435)));
    EXPECT_TRUE(selection.Ligne(6).Fichier.empty());
    EXPECT_TRUE(selection.Ligne(7).UAJ.empty()) << "the geography takes no part in the check";
    EXPECT_EQ(selection.FichierDeLigne(1)->FCheminZIP, sept[5]);
    EXPECT_EQ(ExtractFileName(selection.FichierDeLigne(1)->FChemin), SNomFichierExtraitSconet);
    EXPECT_TRUE(selection.BoutonConstruireActif());
    EXPECT_TRUE(selection.Construire());

    // Two files of one kind: the later one wins; a zip of two entries is passed over silently.
    ese::TExportsSconetEssai autre = Exports;
    autre.Responsables.pop_back();
    const String deuxieme = Dossier.Ecrire("Responsables2.xml", autre.ResponsablesXML());
    const String double_ = Zip("Double.zip", {zip_essai::Fichier("a.xml", Exports.Commun()),
                                              zip_essai::Fichier("b.xml", Exports.Commun())});
    import.Messages.clear();
    selection.ValiderSelection({double_, deuxieme});
    EXPECT_TRUE(import.Messages.empty());
    EXPECT_EQ(selection.Ligne(2).Fichier, u"Responsables2.xml");
    EXPECT_EQ(selection.Ligne(5).Fichier, u"Commun.xml");

    selection.Reinitialiser();
    for (int32_t ligne = 1; ligne <= TSelectionFichiersSconet::NombreLignes; ++ligne)
        EXPECT_FALSE(selection.Ligne(ligne).AImporter);
    EXPECT_FALSE(selection.BoutonReinitialiserActif());
}

TEST_F(SelectionFichiersSconet, FilesThatCannotGoTogetherAreRefusedWithTheirMessages) {
    TImportSconetFauxEssai import;
    TSelectionFichiersSconet selection(&import, import.Fichiers, 0);
    // The guardians without the pupils: shown in red, and the import refused.
    selection.ValiderSelection({Dossier.Ecrire("R.xml", Exports.ResponsablesXML())});
    EXPECT_EQ(selection.Ligne(2).CouleurDonnees, CS_Rouge);
    EXPECT_EQ(selection.Ligne(2).CheminComplet, RS_ResponsablesSansEleves);
    EXPECT_FALSE(selection.Construire());
    ASSERT_EQ(import.Messages.size(), 1u);
    EXPECT_EQ(import.Messages.back(), std::make_pair(String(RS_ElevesObligatoires), String(RS_ImportImpossible)));

    // A guardians' file without addresses, and two export dates.
    ese::TExportsSconetEssai autre = Exports;
    autre.Date = "15/09/2010";
    import.Messages.clear();
    selection.ValiderSelection({Dossier.Ecrire("E.xml", Exports.ElevesXML()),
                                Dossier.Ecrire("N.xml", autre.Nomenclatures()),
                                Dossier.Ecrire("R2.xml", Exports.ResponsablesXML(false))});
    ASSERT_EQ(import.Messages.size(), 1u);
    EXPECT_EQ(import.Messages[0].second, RS_FichiersIncorrects);
    EXPECT_EQ(import.Messages[0].first, String(RS_AdressesObligatoires) + u"\r\n" + RS_MemeDate + u"\r\n");
    EXPECT_EQ(selection.Ligne(2).Fichier, u"R.xml") << "the row keeps its earlier file";
    EXPECT_TRUE(selection.Ligne(4).DateEnRouge);
    EXPECT_FALSE(selection.BoutonConstruireActif());

    // A file that is no XML ends the selection there.
    import.Messages.clear();
    selection.Reinitialiser();
    selection.ValiderSelection({Dossier.Ecrire("Casse.xml", std::string("pas du XML")),
                                Dossier.Ecrire("E2.xml", Exports.ElevesXML())});
    EXPECT_EQ(import.Messages, (std::vector<std::pair<String, String>>{{RS_XMLNonValide, String()}}));
    EXPECT_FALSE(selection.Ligne(1).AImporter);

    // A corrupted zip says so and is passed over. The file chosen gone, the import reads the copy
    // the selection checked; that copy gone, the import stops.
    import.Messages.clear();
    const String eleves = Dossier.Ecrire("E3.xml", Exports.ElevesXML());
    selection.ValiderSelection({Zip("Casse.zip", {zip_essai::Fichier("../E.xml", Exports.ElevesXML())}), eleves});
    EXPECT_EQ(import.Messages, (std::vector<std::pair<String, String>>{
                                   {u"Fichier zip corrompu.", u"Traitement impossible"}}));
    std::filesystem::remove(CheminSysteme(eleves));
    import.Messages.clear();
    EXPECT_TRUE(selection.Construire());
    const String copie = selection.FichierDeLigne(1)->FChemin;
    std::filesystem::remove(CheminSysteme(copie));
    EXPECT_FALSE(selection.Construire());
    EXPECT_EQ(import.Messages, (std::vector<std::pair<String, String>>{
                                   {u"Le fichier " + copie + u" n'existe pas !", RS_TraitementImpossible}}));
    // A file that cannot be read is refused at once.
    import.Messages.clear();
    selection.ValiderSelection({eleves});
    ASSERT_EQ(import.Messages.size(), 1u);
    EXPECT_EQ(import.Messages[0].second, RS_TraitementImpossible);
    EXPECT_TRUE(import.Messages[0].first.starts_with(eleves + u" : ")) << ToUtf8(import.Messages[0].first);
}

// What the import reads is what the selection checked: each file chosen is read once, into a
// private copy, so that a file replaced in between (another establishment's export, guardians
// without addresses) is not imported unchecked. The copies go with the import's other
// temporary folders.
TEST_F(SelectionFichiersSconet, AFileReplacedAfterItsCheckIsNotWhatTheImportReads) {
    TImportSconetFauxEssai import;
    TSelectionFichiersSconet selection(&import, import.Fichiers, 0);
    const std::string elevesChecked = Exports.ElevesXML(), responsablesChecked = Exports.ResponsablesXML();
    const String eleves = Dossier.Ecrire("ElevesSansAdresses.xml", elevesChecked);
    const String responsables = Dossier.Ecrire("ResponsablesAvecAdresses.xml", responsablesChecked);
    selection.ValiderSelection({eleves, responsables});
    ASSERT_TRUE(import.Messages.empty());
    ASSERT_TRUE(selection.BoutonConstruireActif());

    ese::TExportsSconetEssai autre = Exports;
    autre.UAJ = "0999999Z";
    Dossier.Ecrire("ElevesSansAdresses.xml", autre.ElevesXML());
    Dossier.Ecrire("ResponsablesAvecAdresses.xml", Exports.ResponsablesXML(false));
    EXPECT_TRUE(selection.Construire());
    const auto contenu = [](const String& AChemin) {
        std::ifstream f(CheminSysteme(AChemin), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    for (const auto& [ligne, attendu] : {std::pair{1, elevesChecked}, std::pair{2, responsablesChecked}}) {
        const TFichierXMLSconet* f = selection.FichierDeLigne(ligne);
        EXPECT_NE(f->FChemin, f->FCheminZIP) << ligne;
        EXPECT_TRUE(f->FChemin.starts_with(CheminDeSysteme(Prive.Chemin))) << ToUtf8(f->FChemin);
        EXPECT_EQ(contenu(f->FChemin), attendu) << ligne;
        EXPECT_EQ(ExtractFileName(f->FChemin), ExtractFileName(f->FCheminZIP)) << "named as the file chosen";
    }
    EXPECT_EQ(selection.Ligne(1).UAJ, u"0750001A");
    EXPECT_EQ(selection.Ligne(1).Fichier, u"ElevesSansAdresses.xml");
    import.ApresLecture();
    EXPECT_TRUE(std::filesystem::is_empty(Prive.Chemin)) << "the copies go with the import";
}

TEST_F(SelectionFichiersSconet, TheOptionsFollowTheBaseAndEachOther) {
    {
        // A base without pupils: nothing to update.
        TImportSconetFauxEssai import(true);
        TSelectionFichiersSconet selection(&import, import.Fichiers, 0);
        EXPECT_FALSE(selection.MettreAJourActif());
        EXPECT_FALSE(RecuperationGEP().Mode.Contains(MRG_MettreAJourEleves));
        EXPECT_TRUE(selection.ImporterCoche());
        EXPECT_FALSE(selection.SuppressionActive());
        EXPECT_EQ(selection.LibelleIgnorerSortis(),
                  u"Ignorer les élèves sortis de l'établissement avant le 01/09/2010 (1er jour de la base)");
    }
    TImportSconetFauxEssai import(false);
    TSelectionFichiersSconet selection(&import, import.Fichiers, 0);
    EXPECT_TRUE(selection.MettreAJourCoche());
    EXPECT_TRUE(selection.SuppressionActive());
    EXPECT_TRUE(selection.AvecGroupesActif());
    EXPECT_FALSE(selection.AvecGroupesCoche());
    selection.CocherAvecGroupes(true);
    EXPECT_TRUE(RecuperationGEP().Mode.Contains(MRG_AvecGroupes));
    selection.CocherSuppression(true);
    EXPECT_EQ(import.ModeSuppression, 3);
    // Without updating, no suppression; with nothing to import, no groups and no build.
    selection.CocherMettreAJour(false);
    EXPECT_FALSE(selection.SuppressionActive());
    EXPECT_EQ(import.ModeSuppression, 0);
    selection.CocherImporter(false);
    EXPECT_FALSE(selection.AvecGroupesActif());
    EXPECT_FALSE(RecuperationGEP().Mode.Contains(MRG_AvecGroupes));
    EXPECT_FALSE(selection.BoutonConstruireActif());

    // Codification: its title, its button, rows for its five kinds only.
    TImportSconetFauxEssai codification;
    codification.SetModeTraitement(1);
    codification.Fichiers.clear();
    codification.CreerFichiers();
    TSelectionFichiersSconet s(&codification, codification.Fichiers, 1);
    EXPECT_EQ(s.LibelleBoutonConstruire(), u"Mettre à jour");
    EXPECT_EQ(s.FichierDeLigne(3), nullptr);
    EXPECT_EQ(s.FichierDeLigne(6), nullptr);
    EXPECT_EQ(s.Ligne(3).Format, (std::vector<String>{u"Structures", u"(inutilisé pour", u"cette commande)"}));
    EXPECT_TRUE(s.BoutonConstruireActif());
}

} // namespace
