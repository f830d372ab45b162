#include "exchange/framework/SauvegardeFormat.h"

#include "exchange/framework/SimulationImport.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/framework/tests/ImportExportEssai.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Two export tables of the test kind; the second remembers no order.
class TExportSansOrdre : public TExportEssai {
    TLX_CLASS(TExportSansOrdre, TExportEssai)
public:
    TExportSansOrdre() { FAvecOrdreDesChampsIndifferent = false; }
    std::vector<String> ChampsANePasSelectionnerAutomatiquement() override { return {u"Tel"}; }
};

const std::vector<TypeViewImportExportChamp> ChampsVus = {
    {u"Nom", u"Nom", 1}, {u"Age", u"Âge", 1}, {u"Taille", u"Taille", 1}, {u"Inconnu", u"?", 1},
    {u"Nom", u"Nom encore", 1}, {u"Tel", u"Téléphone", 1}};

class TVueExportEssai : public TViewExportBase {
public:
    void DeclarerTables() override {
        AjouterTable(u"A", u"Table A", &TExportEssai::ClassInfo, ChampsVus, u"a.txt");
        AjouterTable(u"B", u"Table B", &TExportSansOrdre::ClassInfo, ChampsVus, u"b.txt");
    }
};

class TVueImportEssai : public TViewImportBase {
public:
    void DeclarerTables() override {
        AjouterTable(u"I", u"Import", &TImportEssai::ClassInfo, ChampsVus, u"i.txt");
    }
};

class TCibleVueEssai : public TViewExportCible {
public:
    std::unique_ptr<TCibleExport> InitCibleExport(TStream*, TViewImportExportTable*, bool) override { return nullptr; }
};

class FormatsSauvegardes : public ::testing::Test {
protected:
    void SetUp() override {
        FDossier = fs::temp_directory_path() / ("tlx_formats_" + std::to_string(getpid()));
        fs::create_directories(FDossier);
    }
    void TearDown() override { fs::remove_all(FDossier); }
    String Chemin(const char* ANom) const { return FromUtf8((FDossier / ANom).string()); }
    String Ecrire(const char* ANom, const std::string& AContenu) const {
        std::ofstream(FDossier / ANom, std::ios::binary) << AContenu;
        return Chemin(ANom);
    }
    std::string Lire(const char* ANom) const {
        std::ifstream f(FDossier / ANom, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path FDossier;
};

} // namespace

TLX_CLASS_IMPL(TExportSansOrdre)

TEST_F(FormatsSauvegardes, ChampsVusChoixEtOrdre) {
    auto vue = TViewImportExportBase::Creer<TVueExportEssai>();
    EXPECT_EQ(vue->GetPositionParNomRefTable(u"Absente"), 0);
    vue->SetTableActive(0);
    TViewImportExportTable& table = *vue->ViewTable();
    // An unknown field is not shown, a field named twice once.
    EXPECT_EQ(table.GetNombreChamps(), 4);
    EXPECT_EQ(table.GetNomChampParPosition(3), u"Tel");
    // Choosing the third field when the first is chosen places it second.
    table.SetExportChampParPosition(0);
    table.SetExportChampParPosition(3);
    table.SetExportChampParPosition(2);
    EXPECT_EQ(table.GetNomChampParPositionExport(1), u"Taille");
    table.SetExportChampParPosition(2); // chosen once
    EXPECT_EQ(table.GetNombreChampsAExporter(), 3);
}

TEST_F(FormatsSauvegardes, FormatDExportDeDeuxTablesEtOrdreRestaure) {
    TImportExportSauvegardeFormat format;
    auto vue = TViewImportExportBase::Creer<TVueExportEssai>();
    TCibleVueEssai cible;
    cible.FSeparateur = u';';
    vue->SetTableActive(0);
    vue->ViewTable()->Exchange(0, 2); // Taille, Age, Nom, Tel
    vue->ViewTable()->SetExportChampParNom(u"Nom");
    format.EcrireLesParametresDExport(Chemin("export.xml"), vue.get(), &cible);
    vue->SetTableActive(1);
    vue->ViewTable()->SetExportChampParNom(u"Age");
    format.EcrireLesParametresDExport(Chemin("export.xml"), vue.get(), &cible);
    const std::string fichier = Lire("export.xml");
    EXPECT_EQ(fichier.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0), 0u);
    EXPECT_NE(fichier.find("<Proprietes nom=\"A\">"), std::string::npos);
    EXPECT_NE(fichier.find("<Proprietes nom=\"B\">"), std::string::npos);

    // Read back by another format and views: the order comes back for the table that keeps it.
    TImportExportSauvegardeFormat relu;
    auto autre = TViewImportExportBase::Creer<TVueExportEssai>();
    TCibleVueEssai cibleRelue;
    autre->SetTableActive(0);
    relu.LireLesParametresDExport(Chemin("export.xml"), autre.get(), &cibleRelue, false);
    EXPECT_EQ(autre->ViewTable()->GetNomChampParPosition(0), u"Taille");
    EXPECT_EQ(autre->ViewTable()->GetNomChampParPositionExport(0), u"Nom");
    EXPECT_EQ(autre->ViewTable()->GetNombreChampsAExporter(), 1);
    EXPECT_FALSE(autre->FFormatTableVide);
    EXPECT_EQ(cibleRelue.FSeparateur, u';');
    EXPECT_EQ(autre->GetNomFichierTableCourante(), u"a.txt");
}

TEST_F(FormatsSauvegardes, SansFormatLesChoixParDefautEtLeSeparateurTabulation) {
    TImportExportSauvegardeFormat format;
    auto vue = TViewImportExportBase::Creer<TVueExportEssai>();
    vue->SetTableActive(1);
    TCibleVueEssai cible; // ";" until read
    // An import file read as an export reads nothing; the views take their defaults.
    const String import = Ecrire("import.xml", "<?xml version=\"1.0\"?><IMPORT><Proprietes nom=\"GENERAL\">"
                                               "<Integer nom=\"SEPARATEUR\" val=\"59\"/></Proprietes></IMPORT>");
    format.LireLesParametresDExport(import, vue.get(), &cible, true);
    EXPECT_EQ(cible.FSeparateur, u'\t');
    EXPECT_TRUE(vue->FFormatTableVide);
    EXPECT_EQ(vue->ViewTable()->GetNombreChampsAExporter(), 3); // every field but Tel
    EXPECT_EQ(vue->ViewTable()->GetPositionExportParNom(u"Tel"), -1);
}

TEST_F(FormatsSauvegardes, FormatDImportColonnesEtFichierDernier) {
    TImportExportSauvegardeFormat format;
    auto vue = TViewImportExportBase::Creer<TVueImportEssai>();
    vue->SetTableActive(0);
    vue->ViewTable()->FNomFichier = u"/etc/passwd";
    TViewImportSimulation simulation(tsiTexteAvecSeparateur);
    simulation.ViewSourceTxt()->FSeparateurChamps = u';';
    TCorrespondanceImport c(false);
    c.Associer(u"1", vue->GetTable()->ChercherChampParNom(u"Nom"));
    c.Associer(u"2", nullptr);
    format.EcrireLesParametresDImport(Chemin("import.xml"), vue.get(), &c, &simulation);
    const std::string fichier = Lire("import.xml");
    EXPECT_NE(fichier.find("<Proprietes nom=\"Colonnes\">"
                           "<Proprietes nom=\"_0\"><String nom=\"Champ\">Nom</String><String nom=\"Colonne\">1</String>"
                           "</Proprietes>"
                           "<Proprietes nom=\"_1\"><String nom=\"Champ\"/><String nom=\"Colonne\">2</String></Proprietes>"
                           "</Proprietes>"),
              std::string::npos)
        << fichier;

    TImportExportSauvegardeFormat relu;
    auto autre = TViewImportExportBase::Creer<TVueImportEssai>();
    autre->SetTableActive(0);
    TViewImportSimulation autreSimulation(tsiTexteAvecSeparateur);
    TCorrespondanceImport lue(false);
    relu.LireLesParametresDImport(Chemin("import.xml"), autre.get(), &autreSimulation, &lue, false);
    EXPECT_EQ(lue.NbChampsSources(), 2);
    EXPECT_EQ(lue.GetAssocie(u"1"), autre->GetTable()->ChercherChampParNom(u"Nom"));
    EXPECT_EQ(lue.GetAssocie(u"2"), nullptr);
    EXPECT_EQ(autreSimulation.ViewSourceTxt()->FSeparateurChamps, u';');
    // The last file is data: kept as a name, never a column.
    EXPECT_EQ(autre->GetNomFichierTableCourante(), u"/etc/passwd");
}

// A column's header is any text a school's file holds: a dot ("Tél.", "Adr. 1"), one at the
// start or two together, the name the format gives the last file; each mapping comes back.
// A format saved before (one string per column, named after it) still opens.
TEST_F(FormatsSauvegardes, ChaqueColonneRevientQuelQueSoitSonEntete) {
    auto vue = TViewImportExportBase::Creer<TVueImportEssai>();
    vue->SetTableActive(0);
    vue->ViewTable()->FNomFichier = u"eleves.csv";
    TImportExport* table = vue->GetTable();
    const std::pair<const char16_t*, const char16_t*> colonnes[] = {
        {u"Tél.", u"Tel"}, {u"Adr. 1", u"Nom"}, {u".x", u"Age"}, {u"a..b", u"Taille"}, {u"DernierFichier", u"Naissance"},
        {u"Ignorée.", nullptr}};
    TCorrespondanceImport c(false);
    for (const auto& [colonne, champ] : colonnes) c.Associer(colonne, champ ? table->ChercherChampParNom(champ) : nullptr);
    TViewImportSimulation simulation(tsiTexteAvecSeparateur);
    TImportExportSauvegardeFormat format;
    ASSERT_TRUE(format.EcrireLesParametresDImport(Chemin("entetes.xml"), vue.get(), &c, &simulation));

    TImportExportSauvegardeFormat relu;
    auto autre = TViewImportExportBase::Creer<TVueImportEssai>();
    autre->SetTableActive(0);
    TViewImportSimulation autreSimulation(tsiTexteAvecSeparateur);
    TCorrespondanceImport lue(false);
    ASSERT_TRUE(relu.LireLesParametresDImport(Chemin("entetes.xml"), autre.get(), &autreSimulation, &lue, false));
    EXPECT_EQ(lue.NbChampsSources(), c.NbChampsSources());
    for (int32_t i = 0; i < c.NbChampsSources(); ++i) {
        SCOPED_TRACE(ToUtf8(c.GetChampSource(i)));
        EXPECT_EQ(lue.GetChampSource(i), c.GetChampSource(i));
        EXPECT_EQ(lue.GetAssocie(i) ? lue.GetAssocie(i)->Nom() : String(), c.GetAssocie(i) ? c.GetAssocie(i)->Nom() : String());
    }
    EXPECT_EQ(autre->GetNomFichierTableCourante(), u"eleves.csv");

    // An earlier format: its columns by name; a header it split at its dot stays lost.
    const String ancien = Ecrire(
        "ancien.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><IMPORT><Proprietes nom=\"GENERAL\"/><Proprietes nom=\"I\">"
        "<String nom=\"DernierFichier\">vieux.csv</String><String nom=\"Nom\">Nom</String>"
        "<String nom=\"T\xC3\xA9l\">Tel</String><Proprietes nom=\"Adr\"><String nom=\" 1\">Age</String></Proprietes>"
        "</Proprietes></IMPORT>");
    TImportExportSauvegardeFormat vieux;
    TCorrespondanceImport lueAncienne(false);
    ASSERT_TRUE(vieux.LireLesParametresDImport(ancien, autre.get(), &autreSimulation, &lueAncienne, false));
    EXPECT_EQ(lueAncienne.NbChampsSources(), 2);
    EXPECT_EQ(lueAncienne.GetAssocie(u"Nom"), autre->GetTable()->ChercherChampParNom(u"Nom"));
    EXPECT_EQ(lueAncienne.GetAssocie(u"Tél"), autre->GetTable()->ChercherChampParNom(u"Tel"));
    EXPECT_EQ(autre->GetNomFichierTableCourante(), u"vieux.csv");
}

// Hostile formats: each read nothing, the views kept their defaults, and the message was
// the caller's to show.
TEST_F(FormatsSauvegardes, FormatsHostiles) {
    std::string profond = "<?xml version=\"1.0\"?><EXPORT>";
    for (int i = 0; i < 1000; ++i) profond += "<Proprietes nom=\"n\">";
    for (int i = 0; i < 1000; ++i) profond += "</Proprietes>";
    profond += "</EXPORT>";
    std::string moyen = "<?xml version=\"1.0\"?><EXPORT>";
    for (int i = 0; i < 40; ++i) moyen += "<Proprietes nom=\"n\">";
    for (int i = 0; i < 40; ++i) moyen += "</Proprietes>";
    moyen += "</EXPORT>";
    const std::string general = "<Proprietes nom=\"GENERAL\"><Integer nom=\"SEPARATEUR\" val=\"59\"/></Proprietes>";
    struct Cas {
        const char* Nom;
        std::string Contenu;
    } cas[] = {
        {"DTD interne", "<?xml version=\"1.0\"?><!DOCTYPE EXPORT [<!ENTITY e \"x\">]><EXPORT>" + general + "</EXPORT>"},
        {"entité externe", "<?xml version=\"1.0\"?><!DOCTYPE EXPORT [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                           "<EXPORT>" + general + "&e;</EXPORT>"},
        {"mille niveaux", profond},
        {"quarante niveaux", moyen},
        {"autre racine", "<?xml version=\"1.0\"?><AUTRE>" + general + "</AUTRE>"},
        {"type inconnu", "<?xml version=\"1.0\"?><EXPORT>" + general + "<Script nom=\"x\"/></EXPORT>"},
        {"trop grand", "<?xml version=\"1.0\"?><EXPORT>" + general + std::string(5 * 1024 * 1024, ' ') + "</EXPORT>"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TImportExportSauvegardeFormat format;
        TCibleVueEssai cible;
        format.LireLesParametresDExport(Ecrire("hostile.xml", c.Contenu), nullptr, &cible, true);
        EXPECT_EQ(cible.FSeparateur, u'\t');
        EXPECT_EQ(format.Proprietes()->NbProprietes(), 1); // GENERAL, made empty
    }
    // A separator of the wrong kind or value reads as the tab.
    TImportExportSauvegardeFormat format;
    TCibleVueEssai cible;
    format.LireLesParametresDExport(
        Ecrire("mauvais.xml", "<?xml version=\"1.0\"?><EXPORT><Proprietes nom=\"GENERAL\"><String nom=\"SEPARATEUR\">;"
                              "</String><Integer nom=\"ENCODAGE\" val=\"7\"/></Proprietes></EXPORT>"),
        nullptr, &cible, true);
    EXPECT_EQ(cible.FSeparateur, u'\t');
    EXPECT_EQ(cible.FEncodage, TEF_Unicode);
}
