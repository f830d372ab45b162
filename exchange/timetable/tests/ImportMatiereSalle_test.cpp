// The subject, room and study-code imports run on a text file into a school base served by the data server,
// writing only through the services: each write a commit another logged-in client receives, the
// report stored with the base and fetched by a client, the base read back as after a restart.
// Hostile files write nothing and raise nothing. The routines that find or create articles
// through the services, and the fields bound to the base's grid and levels.

#include "exchange/framework/ChampsListes.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "engine/occupation/WinDispo.h"
#include "exchange/timetable/ChampExportFamillesTlx.h"
#include "exchange/timetable/ChampExportStatutTlx.h"
#include "exchange/timetable/ChampImportCoordonnees.h"
#include "exchange/timetable/ChampImportDisciplineTlx.h"
#include "exchange/timetable/ChampImportDureeTlx.h"
#include "exchange/timetable/ChampImportFamillesTlx.h"
#include "exchange/timetable/ChampImportHeureCoursTlx.h"
#include "exchange/timetable/ChampImportJourOuvresTlx.h"
#include "exchange/timetable/ChampImportNiveauTlx.h"
#include "exchange/timetable/OptionsFormatImportTlx.h"
#include "foundation/rtl/Format.h"
#include "exchange/framework/SauvegardeFormat.h"
#include "exchange/timetable/ImportMEF.h"
#include "exchange/timetable/ImportMatiere.h"
#include "exchange/timetable/ImportSalle.h"
#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "engine/client/ServicesClient.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/documents/CablageServicesDocuments.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "exchange/timetable/tests/ImportTlxEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/remaining/TableCP_RapportDImport.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>


namespace {

using namespace essai_services;

// The import window's catalogue, headless: the subject table alone.
class TVueImportMatieresEssai : public TViewImportBase {
public:
    void DeclarerTables() override {
        AjouterTable(u"MATIERE", u"Matières", ClassOf<TImportMatiere>(), TImportMatiere::Colonnes(), u"matieres.txt");
    }
};

class ImportMatiereSalle : public import_tlx_essai::TImportTlxEssai {
protected:
    // ";" between values.
    template <class I>
    int32_t Importer(const std::string& ATexte, const String& ALibelle,
                     const std::function<std::vector<TChampImport*>(I&)>& AColonnes) {
        return TImportTlxEssai::Importer<I>(ATexte, ALibelle, AColonnes, u';');
    }
    int32_t ImporterMatieres(const std::string& ATexte, const String& ALibelle = u"Matières") {
        return Importer<TImportMatiere>(ATexte, ALibelle, [](TImportMatiere& I) {
            return std::vector<TChampImport*>{I.FLibelle, I.FCode, I.FCouleur, I.FFamille};
        });
    }

    uint32_t Matiere(const String& ALibelle, const String& ACode) {
        return B.Base()->XiMatiere()->ChercherParLibelleEtCode(ALibelle, ACode);
    }
    uint32_t NouvelleMatiere(const String& ALibelle, const String& ACode) {
        TypeMatiere m{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ACode;
        return B.Base()->XiMatiere()->CreerArticle(m);
    }
    TypeSalle Salle(const String& ANom) {
        TypeSalle s{};
        B.Base()->XiSalle()->TryLireArticle(B.Base()->XiSalle()->ChercherParNom(ANom), s);
        return s;
    }
};

} // namespace

TEST_F(ImportMatiereSalle, MatieresParLibelleEtCode) {
    const uint32_t ma1 = NouvelleMatiere(u"Mathématiques", u"MA1");
    NouvelleMatiere(u"Mathématiques", u"MA2");
    const uint32_t francais = NouvelleMatiere(u"Français", u"FR");
    const uint32_t avant = B.Base()->XiMatiere()->NombreArticles();

    // Label only, two of that label: the code from its first 6 letters; then found by that pair;
    // a single subject of the label is taken whatever its code; a colour changes through the
    // service; families are created and tied; an empty label refuses the line.
    EXPECT_EQ(ImporterMatieres("Mathématiques;;;\r\n"
                               "Mathématiques;;;\r\n"
                               "Français;;255;\r\n"
                               "Histoire;HG;;<Sciences> Humaines\r\n"
                               ";X;;\r\n"
                               "Mathématiques;MA1;;<Sciences> Exactes\r\n"),
              5);
    const uint32_t mathem = Matiere(u"Mathématiques", u"MATHÉM");
    ASSERT_NE(mathem, 0u);
    const uint32_t histoire = Matiere(u"Histoire", u"HG");
    ASSERT_NE(histoire, 0u);
    EXPECT_EQ(B.Base()->XiMatiere()->NombreArticles(), avant + 2);
    TypeMatiere m{};
    B.Base()->XiMatiere()->LireArticle(francais, m);
    EXPECT_EQ(m.CouleurMatiere, TColor(255));
    B.Base()->XiMatiere()->LireArticle(histoire, m);
    EXPECT_EQ(m.CouleurMatiere, TXiMatiere::CouleurParDefaut);
    EXPECT_EQ(TUtilitaireImport::CodeDepuisLibelle(u" ab"), u"AB");

    const uint32_t sciences = B.Base()->XiFamille()->ChercherFamilleParNom(u"Sciences");
    ASSERT_NE(sciences, 0u);
    EXPECT_TRUE(B.Base()->XiFamille()->GenresDeLaFamille(sciences).Contains(FAM_Matiere));
    const uint32_t humaines = B.Base()->XiSousFamille()->ChercherSousFamille(sciences, u"Humaines");
    const uint32_t exactes = B.Base()->XiSousFamille()->ChercherSousFamille(sciences, u"Exactes");
    EXPECT_NE(B.Base()->XiRelationFamille()->ChercherRelation(humaines, histoire, FAM_Matiere), 0u);
    EXPECT_NE(B.Base()->XiRelationFamille()->ChercherRelation(exactes, ma1, FAM_Matiere), 0u);
    // Exported back: one column per family when the options ask for it.
    TChampExportFamillesTlx familles(u"FAMILLES", u"Famille", FAM_Matiere);
    EXPECT_EQ(familles.GetValeurParRang(histoire, 1), std::vector<String>{u"<Sciences>Humaines"});
    EXPECT_EQ(familles.GetValeurParRang(ma1, 0), std::vector<String>{u"<Sciences>Exactes"});
    EXPECT_EQ(familles.InitialiserNombreFamille(), 1);
    TOptionsFormatImportTlx options;
    EXPECT_TRUE(familles.InitialiserSousChamps(&options).empty());
    options.FOptionListe = tfelUneParColonne;
    EXPECT_EQ(familles.InitialiserSousChamps(&options), std::vector<String>{u"Sciences"});

    // The report: two subjects created, two changed (a colour, a family tie), one line refused.
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(B.Base(), u"Matières"));
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrCreation), 2);
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrModification), 2);
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrRefus), 1);
}

TEST_F(ImportMatiereSalle, SallesEtGroupesDeSalles) {
    auto importer = [&](const std::string& ATexte) {
        return Importer<TImportSalle>(ATexte, u"Salles", [](TImportSalle& I) {
            return std::vector<TChampImport*>{I.FNom, I.FCapacite, I.FNombre, I.FInfos, I.FEmail, I.FFamille};
        });
    };
    EXPECT_EQ(importer("B12;30;;Labo;chef@ecole.fr;<Etage> Premier\r\n"
                       "<Bâtiment A> A1;;;;;\r\n"
                       "<Bâtiment A> A2;;3;;;\r\n"
                       ";;;;;\r\n"),
              3);
    const TypeSalle b12 = Salle(u"B12");
    EXPECT_EQ(b12.Capacite, 30u);
    EXPECT_EQ(b12.Infos, u"Labo");
    EXPECT_EQ(b12.EmailResponsable, u"chef@ecole.fr");
    EXPECT_TRUE(b12.EstExtraite);
    EXPECT_EQ(Salle(u"A2").NombreDOccurences, 3);
    const uint32_t groupe = B.Base()->XiSalle()->ChercherParNom(u"Bâtiment A");
    ASSERT_NE(groupe, 0u);
    EXPECT_EQ(Salle(u"Bâtiment A").NombreDOccurences, 2);
    EXPECT_NE(B.Base()->XiRelationSalles()->ChercherRelation(groupe, B.Base()->XiSalle()->ChercherParNom(u"A1")), 0u);
    EXPECT_NE(B.Base()->XiRelationSalles()->ChercherRelation(groupe, B.Base()->XiSalle()->ChercherParNom(u"A2")), 0u);

    // Again: the capacity changes, the rest is as stored; nothing created twice.
    const uint32_t salles = B.Base()->XiSalle()->NombreArticles();
    EXPECT_EQ(importer("B12;40;;Labo;;\r\n<Bâtiment A> A1;;;;;\r\n"), 2);
    EXPECT_EQ(Salle(u"B12").Capacite, 40u);
    EXPECT_EQ(B.Base()->XiSalle()->NombreArticles(), salles);
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(B.Base(), u"Salles"));
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrCreation), 0);
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrModification), 1);
}

// Rooms and families of years of files: pasted from a web page with a no-break space after the
// group or family in angle brackets, or written with the word processor's apostrophe where the
// base holds the typed one. Each is the room or family already there, never a second one.
TEST_F(ImportMatiereSalle, UneSalleOuUneFamilleSousUneAutreGraphieNEnFaitPasUneSeconde) {
    auto importer = [&](const std::string& ATexte) {
        return Importer<TImportSalle>(ATexte, u"Salles", [](TImportSalle& I) {
            return std::vector<TChampImport*>{I.FNom, I.FCapacite, I.FNombre, I.FInfos, I.FEmail, I.FFamille};
        });
    };
    EXPECT_EQ(importer("<Bâtiment A> A1;;;;;<Etage> Premier\r\n"
                       "Salle d'arts plastiques;;;;;<Atelier d'art> Peinture\r\n"),
              2);
    TXiSalle* salles = B.Base()->XiSalle();
    TXiFamille* familles = B.Base()->XiFamille();
    const uint32_t nbSalles = salles->NombreArticles(), nbFamilles = familles->NombreArticles();
    const uint32_t nbSousFamilles = B.Base()->XiSousFamille()->NombreArticles();
    EXPECT_EQ(importer("<Bâtiment A>\xC2\xA0" "A1;30;;;;<Etage>\xC2\xA0Premier\r\n"
                       "<Bâtiment A\xE2\x80\xAF>\xE2\x80\xAF" "A1;;;;;<\xE2\x80\xAF" "Etage>Premier\r\n"
                       "Salle d\xE2\x80\x99" "arts plastiques;12;;;;<Atelier d\xE2\x80\x99" "art> Peinture\r\n"),
              3);
    EXPECT_EQ(salles->NombreArticles(), nbSalles);
    EXPECT_EQ(familles->NombreArticles(), nbFamilles);
    EXPECT_EQ(B.Base()->XiSousFamille()->NombreArticles(), nbSousFamilles);
    EXPECT_EQ(Salle(u"A1").Capacite, 30u);
    EXPECT_EQ(Salle(u"Salle d'arts plastiques").Capacite, 12u) << "the base's spelling kept";
}

// The list of earlier years names the laboratories' group as a room of its own; this year's
// file puts two rooms in it. The room found under the group's name becomes a group of two, as a
// group the import makes does: left a single room, it held both rooms but one course at a time.
TEST_F(ImportMatiereSalle, UneSalleSimpleNommeeCommeGroupeDevientUnGroupe) {
    auto importer = [&](const std::string& ATexte) {
        return Importer<TImportSalle>(ATexte, u"Salles", [](TImportSalle& I) {
            return std::vector<TChampImport*>{I.FNom, I.FCapacite, I.FNombre, I.FInfos, I.FEmail, I.FFamille};
        });
    };
    ASSERT_EQ(importer("Laboratoires;;;;;\r\nCDI;;;;;\r\n"), 2);
    ASSERT_EQ(Salle(u"Laboratoires").NombreDOccurences, 1);
    EXPECT_EQ(importer("<Laboratoires> Labo 1;;;;;\r\n<Laboratoires> Labo 2;;;;;\r\n"), 2);
    TXiSalle* salles = B.Base()->XiSalle();
    const uint32_t groupe = salles->ChercherParNom(u"Laboratoires");
    EXPECT_EQ(Salle(u"Laboratoires").NombreDOccurences, 2);
    EXPECT_EQ(B.Base()->XiRelationSalles()->NumerosSallesDirectesDuGroupe(groupe).size(), 2u);
    EXPECT_EQ(Salle(u"CDI").NombreDOccurences, 1) << "a room no line names as a group stays single";
}

// A spreadsheet saves the empty rows below its last one that were ever formatted (";;;;;"),
// and blanks typed there: no line of the file, none refused in the report, whose notice then
// tells every line imported. Nor is an empty row between two rows; the rows after it keep the
// numbers of their place in the file.
TEST_F(ImportMatiereSalle, LesLignesVidesDeFinDuTableurNeSontPasDesLignes) {
    const auto colonnes = [](TImportSalle& I) { return std::vector<TChampImport*>{I.FNom, I.FCapacite}; };
    EXPECT_EQ(Importer<TImportSalle>("B12;30;;;;\r\n;;;;;\r\nB14;20;;;;\r\n;;;;;\r\n; ;\t;\xC2\xA0;;\r\n;;;;;",
                                     u"Salles", colonnes),
              2);
    std::vector<String> numeros;
    for (const TNoeudXML& l : Rapport->Document().DocumentElement().SelectNodes(u"Lecture/Ligne"))
        numeros.push_back(l.GetAttribute(u"numero"));
    EXPECT_EQ(numeros, (std::vector<String>{u"1", u"3"}));
    EXPECT_EQ(Salle(u"B14").Capacite, 20u);
}

// A quoted line break: kept in the room's information, which takes several lines; a name on two
// lines is not glued into one but refused, the report saying why.
TEST_F(ImportMatiereSalle, UneValeurSurDeuxLignesGardeeDansLesInformationsRefuseeDansLeNom) {
    Correspondance = [](TImport&, TCorrespondanceImport& C) { C.SetAutoCorrection(true); };
    const int32_t importees = Importer<TImportSalle>(
        "B14;\"première ligne\r\nseconde ligne\"\r\n\"C1\r\nC2\";Labo\r\n", u"Salles",
        [](TImportSalle& I) { return std::vector<TChampImport*>{I.FNom, I.FInfos}; });
    EXPECT_EQ(importees, 1);
    EXPECT_EQ(Salle(u"B14").Infos, u"première ligne\r\nseconde ligne");
    EXPECT_EQ(B.Base()->XiSalle()->ChercherParNom(u"C1C2"), 0u);
    EXPECT_EQ(B.Base()->XiSalle()->ChercherParNom(u"C1"), 0u);
    const std::string rapport = Rapport->Octets();
    EXPECT_NE(rapport.find("tient sur plusieurs lignes alors que cette colonne n'en prend qu'une"), std::string::npos)
        << rapport;

    // A Mac spreadsheet's CSV: rows ended by CR, a line break inside a cell written LF, accents
    // in Mac Roman ("é" 0x8E, "è" 0x8F), read as such, not garbled by the cell's LF.
    SansMarque = true;
    EXPECT_EQ(Importer<TImportSalle>("B15;\"Salle r\x8Eserv\x8E"
                                     "e\nau labo\"\rB16;Mat\x8F"
                                     "re\r",
                                     u"Salles",
                                     [](TImportSalle& I) {
                                         return std::vector<TChampImport*>{I.FNom, I.FInfos};
                                     }),
              2);
    EXPECT_EQ(Salle(u"B15").Infos, u"Salle réservée\r\nau labo");
    EXPECT_EQ(Salle(u"B16").Infos, u"Matère");
    EXPECT_EQ(Rapport->Document().DocumentElement().SelectSingleNode(u"Parametres/Encodage_source").Text(),
              u"Mac Roman");
}

TEST_F(ImportMatiereSalle, ParLeServeurLeRapportEstStockeRecuPuisGardeApresRedemarrage) {
    const uint32_t francais = NouvelleMatiere(u"Français", u"FR");
    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);
    const uintmax_t taille = TailleBase();

    // A subject created, a colour changed, the report stored: three commits.
    EXPECT_EQ(ImporterMatieres("Histoire;HG;;\r\nFrançais;;255;\r\n"), 2);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 3; }));
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), vues + 3);
    EXPECT_GT(TailleBase(), taille) << "journaled";

    // The client fetches the stored report and reads it.
    const uint32_t numero = B.Base()->XiRapportDImport()->PremierRapportDeLibelle(u"Matières");
    ASSERT_NE(numero, 0u);
    TFluxSerialisable* flux = nullptr;
    Distant<IServiceRapportDImport>(temoin)->RecupererStreamFichier(numero, flux);
    ASSERT_TRUE(flux);
    std::unique_ptr<TFluxSerialisable> garde(flux);
    TRapportDetaille recu;
    ASSERT_TRUE(recu.RestaurerDepuisOctets(ContenuDocumentsEssai(*flux)));
    EXPECT_EQ(recu.Octets(), Rapport->Octets());
    EXPECT_EQ(recu.GetNombrePourTypeLigne(tlrCreation), 1);
    EXPECT_EQ(recu.GetNombrePourTypeLigne(tlrModification), 1);

    // Read back as after a restart: the subjects and the report's row are there.
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_NE(relue->BaseXi->XiMatiere()->ChercherParLibelleEtCode(u"Histoire", u"HG"), 0u);
    TypeMatiere m{};
    relue->BaseXi->XiMatiere()->LireArticle(francais, m);
    EXPECT_EQ(m.CouleurMatiere, TColor(255));
    EXPECT_EQ(relue->BaseXi->XiRapportDImport()->PremierRapportDeLibelle(u"Matières"), numero);
    // Its stored report, read through the restarted base's own import-report service.
    TListeProxiesServicesInvocables services;
    relue->BaseXi->FichiersExternes->SetInstanciateurConfiguration(B.Instanciateur.get());
    relue->BaseXi->FichiersExternes->InitialiserConfiguration(B.Dossier.Nom("ecole"));
    CreerServicesDocuments(&services, relue->BaseXi.get(), B.Controle.get());
    relue->BaseXi->SetListeServices(&services);
    TRapportDetaille apres;
    EXPECT_TRUE(apres.RestaurerDepuisFichier(relue->BaseXi.get(), u"Matières"));
    EXPECT_EQ(apres.Octets(), Rapport->Octets());
    relue->BaseXi->SetListeServices(nullptr);
    services.Vider();
}

TEST_F(ImportMatiereSalle, EntreesHostilesNEcriventRien) {
    const uint32_t avant = B.Base()->XiMatiere()->NombreArticles();
    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);
    // A text that breaks its declared encoding is refused whole, with the import's error.
    struct Cas {
        const char* Nom;
        std::string Texte;
        bool Refuse;
        bool SansMarque = false; // the bytes as the file holds them, no mark put before
    } cas[] = {
        {"a 1 MB line", std::string(1 << 20, 'A') + ";X;;\r\n", false},
        {"not the declared UTF-8", "Histo\xFF\xFEire;HG;;\r\n", true},
        {"not the declared UTF-16", std::string("\xFF\xFEH\0\0\xD8;\0", 8), true},
        {"a NUL", std::string("Hist\0oire;HG;;\r\n", 15), false},
        {"a control character", "Hist\x01oire;HG;;\r\n", false},
        // The spreadsheet's own file chosen instead of its text export: no line of it is a subject.
        {"a PDF document", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n%%EOF\n", true, true},
        {"a zipped workbook",
         std::string("PK\x03\x04\x14\0\x06\0", 8) + "[Content_Types].xml\r\nxl/workbook.xml\r\n", true, true},
        {"an Excel 97-2003 workbook",
         std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "Feuil1\r\nMaths;MA\r\n", true, true},
    };
    for (const Cas& c : cas) {
        SansMarque = c.SansMarque;
        if (c.Refuse)
            EXPECT_THROW(ImporterMatieres(c.Texte), EExceptionImportExport) << c.Nom;
        else
            EXPECT_NO_THROW(ImporterMatieres(c.Texte)) << c.Nom;
        EXPECT_EQ(B.Base()->XiMatiere()->NombreArticles(), avant) << c.Nom;
    }
    SansMarque = false;
    // A lone CR inside a line ends nothing it should not: both subjects or the line refused, never
    // a subject named with the CR.
    EXPECT_NO_THROW(ImporterMatieres("Histoire;HG\rGéo;GE;;\r\n"));
    for (uint32_t n : B.Base()->XiMatiere()->TousLesNumeros()) {
        TypeMatiere m{};
        B.Base()->XiMatiere()->LireArticle(n, m);
        EXPECT_EQ(m.Libelle.find(u'\r'), String::npos);
        EXPECT_EQ(m.Code.find(u'\r'), String::npos);
    }
    // A label the store's path rule refuses: the import is done, no report stored.
    const uint32_t rapports = B.Base()->XiRapportDImport()->NombreArticles();
    EXPECT_EQ(ImporterMatieres("Latin;LA;;\r\n", u"..\\Matières"), 1);
    EXPECT_NE(Matiere(u"Latin", u"LA"), 0u);
    EXPECT_EQ(B.Base()->XiRapportDImport()->NombreArticles(), rapports);
    // Every write came through a service: the other client saw them all as commits.
    essaitcp::Traiter(50);
    EXPECT_GT(Notifications(temoin), vues);
}

TEST_F(ImportMatiereSalle, ChercherOuCreerParLesServices) {
    TUtilitaireImport& u = TUtilitaireImport::Instance();
    TBaseXiBrv* b = B.Base();
    bool cree = false;

    // Teachers: without a first name, the single teacher of that name; two of that name, none.
    const uint32_t durand = u.ChercherOuCreerProfesseur(u"Durand", u"Paul", cree);
    ASSERT_NE(durand, 0u);
    EXPECT_TRUE(cree);
    EXPECT_EQ(u.ChercherOuCreerProfesseur(u"Durand", u"Paul", cree), durand);
    EXPECT_FALSE(cree);
    EXPECT_EQ(u.ChercherProfesseur(u"Durand", u""), durand);
    u.ChercherOuCreerProfesseur(u"Durand", u"Anne", cree);
    EXPECT_EQ(u.ChercherProfesseur(u"Durand", u""), 0u);
    EXPECT_EQ(u.ChercherProfesseur(u"Durand", u"Luc"), 0u);

    // Classes, found or created by name; the engine's helpers borrow the same routines.
    const uint32_t classe = u.ChercherOuCreerClasse(u"6A", cree);
    EXPECT_TRUE(cree && classe);
    EXPECT_EQ(u.ChercherClasse(u"6A"), classe);
    auto import = TImportExport::Creer<TImportMatiere>();
    EXPECT_EQ(G_ChercheurRessourcesImport, &u) << "lent once an import is declared";
    const uint32_t classe6B = ChercherOuCreerClasseAvecCalendrier(u"6B", cree);
    EXPECT_TRUE(cree && classe6B);
    EXPECT_EQ(u.ChercherClasse(u"6B"), classe6B);

    // Families: a family found without the genre gets it; a sub-family needs a named family.
    const uint32_t famille = u.ChercherOuCreerFamille(u"Options", FAM_Classe, cree);
    EXPECT_TRUE(cree && famille);
    EXPECT_EQ(u.ChercherOuCreerFamille(u"Options", FAM_Salle, cree), famille);
    EXPECT_FALSE(cree);
    EXPECT_TRUE(b->XiFamille()->GenresDeLaFamille(famille).Contains(FAM_Salle));
    EXPECT_EQ(u.ChercherOuCreerSousFamille(u"Latin", 0, cree), 0u);
    EXPECT_EQ(u.ChercherOuCreerSousFamille(u"", famille, cree), 0u);
    const uint32_t latin = u.ChercherOuCreerSousFamille(u"Latin", famille, cree);
    EXPECT_TRUE(cree && latin);
    EXPECT_EQ(u.ChercherOuCreerRelationFamille(famille + 100, latin, classe, cree, FAM_Classe), 0u);
    const uint32_t lien = u.ChercherOuCreerRelationFamille(famille, latin, classe, cree, FAM_Classe);
    EXPECT_TRUE(cree && lien);
    EXPECT_EQ(u.ChercherOuCreerRelationFamille(famille, latin, classe, cree, FAM_Classe), lien);
    EXPECT_FALSE(cree);

    // References.
    const uint32_t madame = u.ChercherOuCreerCivilite(u"Madame Dr", cree);
    EXPECT_TRUE(cree && madame);
    const uint32_t pays = u.ChercherOuCreerPays(u"Ruritanie", cree);
    EXPECT_TRUE(cree && pays);
    EXPECT_EQ(u.ChercherOuCreerPays(u"Ruritanie", cree), pays);
    EXPECT_FALSE(cree);
    const uint32_t dept = u.ChercherOuCreerDepartement(u"976", u"Mayotte");
    EXPECT_NE(dept, 0u);
    EXPECT_EQ(u.ChercherOuCreerDepartement(u"976", u""), dept);

    // References by long label: created with their national code, which a later different code updates.
    struct Reference {
        const char* Nom;
        std::function<uint32_t(const String&, const String&, bool&)> ChercherOuCreer;
        std::function<String(uint32_t)> Code;
    };
    auto code = [&](auto* ATable, auto ARecord) {
        return [ATable, ARecord](uint32_t ANumero) mutable {
            ATable->TryLireArticle(ANumero, ARecord);
            return ARecord.CodeSconet;
        };
    };
    const Reference references[] = {
        {"profession", [&](auto& l, auto& c, bool& r) { return u.ChercherOuCreerProfession(l, c, r); },
         code(b->XiProfession(), TypeProfession{})},
        {"situation", [&](auto& l, auto& c, bool& r) { return u.ChercherOuCreerSituation(l, c, r); },
         code(b->XiSituation(), TypeSituation{})},
        {"kinship", [&](auto& l, auto& c, bool& r) { return u.ChercherOuCreerLienParente(l, c, r); },
         code(b->XiLienParente(), TypeLienParente{})},
        {"pupil status", [&](auto& l, auto& c, bool& r) { return u.ChercherOuCreerStatutEleve(l, c, r); },
         code(b->XiStatutEleve(), TypeStatutEleve{})},
        {"board regime", [&](auto& l, auto& c, bool& r) { return u.ChercherOuCreerRegimeEleve(l, c, r); },
         code(b->XiRegimeEleve(), TypeRegimeEleve{})},
    };
    for (const Reference& r : references) {
        const uint32_t n = r.ChercherOuCreer(u"Libellé d'essai", u"7", cree);
        EXPECT_TRUE(cree && n) << r.Nom;
        EXPECT_EQ(r.Code(n), u"7") << r.Nom;
        EXPECT_EQ(r.ChercherOuCreer(u"Libellé d'essai", u"8", cree), n) << r.Nom;
        EXPECT_FALSE(cree) << r.Nom;
        EXPECT_EQ(r.Code(n), u"8") << r.Nom;
        EXPECT_EQ(r.ChercherOuCreer(u"Libellé d'essai", u"", cree), n) << r.Nom;
        EXPECT_EQ(r.Code(n), u"8") << r.Nom << ": an empty code changes nothing";
    }

    // Guardians of one name: by identity and first address line, else by what was imported; by
    // name alone (an address neither imported nor given) never a stranger's, here with no pupil.
    auto responsable = [&](const String& APrenoms, uint32_t ACivilite, const String& AAdresse) {
        TypeResponsable r{};
        b->XiResponsable()->RemplirArticleDefaut(r);
        r.Nom = u"Martin";
        r.Prenoms = APrenoms;
        r.NumeroCivilite = ACivilite;
        TypeCoordonnees c{};
        b->XiCoordonnees()->RemplirArticleDefaut(c);
        c.Adresse1 = AAdresse;
        return CreerResponsableSurModele(r, c);
    };
    const uint32_t monsieur = u.ChercherOuCreerCivilite(u"Monsieur Dr", cree);
    const uint32_t r1 = responsable(u"Marie", madame, u"1 rue Haute");
    const uint32_t r2 = responsable(u"Marie", monsieur, u"2 Rue Basse");
    const uint32_t r3 = responsable(u"Marie", madame, u"3 rue de l'Église");
    ASSERT_TRUE(r1 && r2 && r3);
    struct Cas {
        const char* Nom;
        uint32_t Civilite;
        const char16_t* Adresse;
        bool CiviliteImportee, AdresseImportee;
        uint32_t Attendu;
    } cas[] = {
        {"identity and address", madame, u"1 rue Haute", true, true, r1},
        {"civility alone: a stranger of that name and civility", monsieur, u"", true, false, 0},
        {"an empty address: a stranger of that name, civility and empty address", monsieur, u"", true, true, 0},
        {"address alone, case and accents aside", 0, u" 2 RUE BASSE ", false, true, r2},
        {"neither, two of that name", 0, u"", false, false, 0},
        {"both, no match", monsieur, u"1 rue Haute", true, true, 0},
        {"identity and address written with the other apostrophe", madame, u"3 rue de l’Église", true, true, r3},
        {"address alone with the other apostrophe", 0, u"3 RUE DE L’ÉGLISE", false, true, r3},
    };
    auto chercher = [&](const String& APrenoms, const Cas& c) {
        TUtilitaireImport::TypeResponsableCherche cherche;
        cherche.Nom = u"Martin";
        cherche.Prenoms = APrenoms;
        cherche.Civilite = c.Civilite;
        cherche.Adresse1 = c.Adresse;
        cherche.CiviliteImportee = c.CiviliteImportee;
        cherche.AdresseImportee = c.AdresseImportee;
        bool parNomSeul = true;
        const uint32_t trouve = u.ChercherResponsable(cherche, parNomSeul);
        EXPECT_FALSE(parNomSeul) << c.Nom;
        return trouve;
    };
    for (const Cas& c : cas) EXPECT_EQ(chercher(u"Marie", c), c.Attendu) << c.Nom;
    EXPECT_EQ(chercher(u"Jean", {"nobody of that name", 0, u"", false, false, 0}), 0u);
}

// The names and labels a school's files write with a straight apostrophe one year and a
// typographic one the next (pasted from a word processor, or the reverse): each helper finds
// what it made under the other spelling and makes nothing more.
TEST_F(ImportMatiereSalle, UnLibelleEcritAvecLAutreApostropheEstCeluiDeLaBase) {
    TUtilitaireImport& u = TUtilitaireImport::Instance();
    bool cree = false;
    const uint32_t classe = u.ChercherOuCreerClasse(u"6e B", cree);
    const uint32_t partition = ChercherOuCreerPartition(u"Langues", classe, cree);
    ASSERT_NE(partition, 0u);
    using TChercherOuCreer = std::function<uint32_t(const String&, bool&)>;
    auto avecCode = [](uint32_t (TUtilitaireImport::*AChercher)(const String&, const String&, bool&)) {
        return [AChercher](const String& ALibelle, bool& ACree) {
            return (TUtilitaireImport::Instance().*AChercher)(ALibelle, String(), ACree);
        };
    };
    const struct {
        const char16_t* Libelle;
        TChercherOuCreer ChercherOuCreer;
    } cas[] = {
        {u"4e d'Ulysse", [&](const String& n, bool& c) { return u.ChercherOuCreerClasse(n, c); }},
        {u"Gr. d'allemand", &::ChercherOuCreerGroupe},
        {u"Groupes d'options", [&](const String& n, bool& c) { return ChercherOuCreerPartition(n, classe, c); }},
        {u"Groupe d'espagnol",
         [&](const String& n, bool& c) { return ChercherOuCreerPartieDeClasse(n, classe, partition, c); }},
        {u"Côte d'Ivoire", [&](const String& n, bool& c) { return u.ChercherOuCreerPays(n, c); }},
        {u"Citoyenne d'Andorre", &::ChercherOuCreerPays},
        {u"Chef d'entreprise de 10 salariés ou plus", avecCode(&TUtilitaireImport::ChercherOuCreerProfession)},
        {u"Demandeur d'emploi", avecCode(&TUtilitaireImport::ChercherOuCreerSituation)},
        {u"Assistant familial d'accueil", avecCode(&TUtilitaireImport::ChercherOuCreerLienParente)},
        {u"Scolaire sous statut d'apprenti", avecCode(&TUtilitaireImport::ChercherOuCreerStatutEleve)},
        {u"Interne dans l'établissement", avecCode(&TUtilitaireImport::ChercherOuCreerRegimeEleve)},
        {u"Professeur d'EPS", &::ChercherOuCreerGrade},
        {u"Conseiller principal d'éducation", &::ChercherOuCreerFonctionProf},
        {u"Maître d'internat", &::ChercherOuCreerStatut},
        {u"Départ à l'étranger", [](const String& n, bool& c) { return ChercherOuCreerMotifDeSortie(n, String(), c); }},
        {u"Établissement d'une autre académie",
         [](const String& n, bool& c) { return ChercherOuCreerProvenance(n, String(), c); }},
        {u"Assurance de l'élève", &::ChercherOuCreerCompagnieAssurance},
        {u"Mutuelle d'entreprise", &::ChercherOuCreerMutuelle},
        {u"Site de l'Étang", &::ChercherOuCreerSite},
    };
    bool typographiqueDAbord = false;
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        String droit = c.Libelle, typographique = c.Libelle;
        std::replace(typographique.begin(), typographique.end(), u'\'', u'\u2019');
        // Each direction in turn: typed then pasted, pasted then typed.
        if ((typographiqueDAbord = !typographiqueDAbord)) std::swap(droit, typographique);
        const uint32_t numero = c.ChercherOuCreer(droit, cree);
        ASSERT_TRUE(cree && numero);
        EXPECT_EQ(c.ChercherOuCreer(typographique, cree), numero);
        EXPECT_FALSE(cree);
    }
}

TEST_F(ImportMatiereSalle, ChampsDeLaGrille) {
    TBaseXiBrv* b = B.Base();
    TParametresGrille* grille = b->ParametresGrille();
    TParametresLibelle* libelles = b->ParametresLibelle();
    const double place = grille->DureePlace().FValeur;
    ASSERT_GT(place, 0);
    ASSERT_GT(libelles->GetHeureLibelleHoraire(H_Debut, 1).Valeur, 0);

    // Start hours: a label, a time exactly between two labels (the earlier place), "Non placé",
    // a time no label is near.
    const double debut0 = libelles->GetHeureLibelleHoraire(H_Debut, 0).Valeur;
    const double debut1 = libelles->GetHeureLibelleHoraire(H_Debut, 1).Valeur;
    auto heure = [](double AJour) {
        const int32_t minutes = int32_t(std::lround(AJour * 1440));
        return Format(u"%dh%.2d", minutes / 60, minutes % 60);
    };
    TChampImportHeureCoursTlx hc(u"HRDEBUT", false, b);
    hc.InitialiserValeur();
    EXPECT_EQ(hc.FPlaceDansJour, TChampImportJourOuvresTlx::PlaceNonPlacee);
    hc.SetFrom(heure(debut1), nullptr, false);
    EXPECT_EQ(hc.FPlaceDansJour, 1u);
    hc.SetFrom(heure((debut0 + debut1) / 2), nullptr, false);
    EXPECT_EQ(hc.FPlaceDansJour, 0u) << ToUtf8(heure((debut0 + debut1) / 2));
    hc.SetFrom(u"Non placé", nullptr, false);
    EXPECT_EQ(hc.FPlaceDansJour, TChampImportJourOuvresTlx::PlaceNonPlacee);
    EXPECT_THROW(hc.SetFrom(u"3h00", nullptr, false), EExceptionImportExportHeureCours);
    EXPECT_NO_THROW(hc.SetFrom(u"3h00", nullptr, true));
    EXPECT_EQ(hc.FPlaceDansJour, TChampImportJourOuvresTlx::PlaceNonPlacee);
    // The hour the day ends (its last place's end) starts no place of that day: it would be the
    // next day's first place.
    const double finDuJour = libelles->GetHeureLibelleHoraire(H_Debut, grille->PlacesParJour()).Valeur;
    ASSERT_GT(finDuJour, 0);
    EXPECT_THROW(hc.SetFrom(heure(finDuJour), nullptr, false), EExceptionImportExportHeureCours) << ToUtf8(heure(finDuJour));
    hc.SetFrom(heure(libelles->GetHeureLibelleHoraire(H_Debut, grille->PlacesParJour() - 1).Valeur), nullptr, false);
    EXPECT_EQ(hc.FPlaceDansJour, grille->PlacesParJour() - 1) << "the last place starts the day's last course";

    // Working days: the k-th working day starts k days of places in.
    TChampImportJourOuvresTlx jour(u"JOUR", false, b);
    std::vector<uint32_t> ouvres;
    for (uint32_t j = 0; j < 7; ++j)
        if (grille->JoursOuvres()[j]) ouvres.push_back(j);
    ASSERT_GE(ouvres.size(), 2u);
    jour.SetFrom(NomJour(b, ouvres[1], true), nullptr, false);
    EXPECT_EQ(jour.FPlacesDebutJour, grille->PlacesParJour());
    jour.SetFrom(u"Non placé", nullptr, false);
    EXPECT_EQ(jour.FPlacesDebutJour, TChampImportJourOuvresTlx::PlaceNonPlacee);
    EXPECT_THROW(jour.SetFrom(u"Jour de fête", nullptr, false), EExceptionImportExportEnumere);

    // Durations in sequences: whole places of the grid, or refused.
    TOptionsFormatImportTlx options;
    options.FDureeEnSequence = true;
    TChampImportDureeTlx duree(u"DUREE", false, b);
    const uint32_t n = grille->PlacesParSequence();
    duree.SetFrom(u"2", &options, false);
    EXPECT_NEAR(duree.FVal.FValeur, 2 * n * place, 1e-9);
    duree.SetFrom(u"2\u00A0", &options, false);
    EXPECT_NEAR(duree.FVal.FValeur, 2 * n * place, 1e-9) << "a no-break space after it";
    duree.SetFrom(u"0,5", &options, true);
    EXPECT_NEAR(duree.FVal.FValeur, std::round(0.5 * n) * place, 1e-9);
    EXPECT_THROW(duree.SetFrom(u"deux", &options, false), EExceptionImportExportFormatDouble);
    // A bound reached exactly is within bounds, though the bound in sequences, a division of
    // places, is a hair under the whole number.
    TChampImportDureeTlx borne(u"DUREE", false, b);
    borne.FValMin = grille->DureePlace();
    borne.FValMax = grille->DureePlace() * double(7 * n);
    EXPECT_NO_THROW(borne.SetFrom(u"7", &options, false));
    EXPECT_NEAR(borne.FVal.FValeur, 7 * n * place, 1e-9);
    EXPECT_THROW(borne.SetFrom(u"8", &options, false), EExceptionImportExportHorsBornes);
    if (n > 1) {
        EXPECT_THROW(duree.SetFrom(FloatToStr(1.0 / (2 * n)), &options, false),
                     EExceptionImportExportDureeMultiplePasHoraire);
    }

    // Levels: the labels of the base's levels; empty only when not mandatory.
    TChampImportNiveauTlx niveau(u"NIVEAU", true, b);
    TypeNiveau premier{};
    b->XiNiveau()->LireArticle(b->XiNiveau()->TousLesNumeros().front(), premier);
    EXPECT_NO_THROW(niveau.SetFrom(premier.Libelle, nullptr, false));
    EXPECT_THROW(niveau.SetFrom(u"Niveau inconnu", nullptr, false), EExceptionImportExportEnumere);
    EXPECT_FALSE(niveau.FAccepterChaineVide);
    EXPECT_THROW(niveau.SetFrom(u"", nullptr, false), EExceptionImportExportChaineObligatoireVide);
    TChampImportNiveauTlx facultatif(u"NIVEAU", false, b);
    EXPECT_NO_THROW(facultatif.SetFrom(u"", nullptr, false)) << "no level given";
    EXPECT_FALSE(facultatif.ValeurEstRenseignee());

    // Export labels of a number: the row's label, empty for 0 or an unknown number.
    TypeStatut statut{};
    b->XiStatut()->RemplirArticleDefaut(statut);
    statut.Libelle = u"Titulaire remplaçant";
    const uint32_t numeroStatut = b->XiStatut()->CreerArticle(statut);
    TChampExportStatutTlx export_(u"STATUT", u"STATUT", false);
    export_.SetValeur(numeroStatut);
    EXPECT_EQ(export_.FVal, u"Titulaire remplaçant");
    export_.SetValeur(0);
    EXPECT_EQ(export_.FVal, u"");
    export_.SetValeur(numeroStatut + 1000);
    EXPECT_EQ(export_.FVal, u"");

    // Disciplines: code and label around the first blank.
    TChampImportDisciplineTlx discipline(u"DISCIPLINE", false);
    discipline.SetFrom(u"L0100 Lettres mod", nullptr, false);
    EXPECT_EQ(discipline.FCode, u"L0100");
    EXPECT_EQ(discipline.FLib, u"Lettres mod");
    EXPECT_THROW(discipline.SetFrom(u"L01000000 Lettres", nullptr, false), EExceptionImportExportChampsMultiples);
}

TEST_F(ImportMatiereSalle, CodesDEtudeEtLeursMatieres) {
    const uint32_t mathematiques = NouvelleMatiere(u"Maths", u"MA");
    auto importer = [&](const std::string& ATexte) {
        return Importer<TImportMEF>(ATexte, u"MEF", [](TImportMEF& I) {
            return std::vector<TChampImport*>{I.FCode1,    I.FCode2,    I.FLibelle,   I.FEffectif,   I.FMatiereNom,
                                              I.FMatiereCode, I.FPonderation, I.FDiscCode, I.FDiscLib, I.FDiscCetL,
                                              I.FEffMat,   I.FDureeClasse, I.FModalite};
        });
    };
    // A study code created with its subject tie; a second line ties another, new subject; the
    // discipline from DISCCODE wins over DISCCL; a third line changes the first tie. A weighting
    // is never left empty.
    EXPECT_EQ(importer("100;1;;25;Maths;MA;1,5;L01;Lettres;X9 Autre;20;3h00;O\r\n"
                       "100;1;;;Physique;PH;1,5;;;P01 Physique;;;\r\n"
                       "100;1;;30;Maths;MA;1,5;;;;24;;F\r\n"),
              3);
    TBaseXiBrv* b = B.Base();
    const uint32_t mef = b->XiMEF()->ChercherParCodes(u"100", u"1");
    ASSERT_NE(mef, 0u);
    TypeMEF article{};
    b->XiMEF()->LireArticle(mef, article);
    EXPECT_EQ(article.Libelle, u"100");
    EXPECT_EQ(article.EffectifMEF, 30u);
    const uint32_t physique = Matiere(u"Physique", u"PH");
    ASSERT_NE(physique, 0u);
    std::map<uint32_t, TypeRelationMatiereMEF> liens;
    for (uint32_t n : b->XiRelationMatiereMEF()->NumerosRelationsMatiereDuMEF(mef)) {
        TypeRelationMatiereMEF r{};
        b->XiRelationMatiereMEF()->LireArticle(n, r);
        liens[r.NumeroMatiere] = r;
    }
    ASSERT_EQ(liens.size(), 2u);
    const TypeRelationMatiereMEF& maths = liens[mathematiques];
    EXPECT_TRUE(maths.CreationManuelle);
    EXPECT_EQ(maths.Effectif, 24u);
    EXPECT_EQ(maths.ModaliteDElection, Facultative);
    EXPECT_NEAR(maths.DureeClasseEtablissement.FValeur, 3.0 / 24, 1e-9);
    TypePonderation ponderation{};
    b->XiPonderation()->LireArticle(maths.NumeroPonderation, ponderation);
    EXPECT_DOUBLE_EQ(ponderation.Numerateur / ponderation.Denominateur, 1.5);
    EXPECT_EQ(maths.NumeroDiscipline, b->XiDiscipline()->ChercherParNom(u"L01"));
    EXPECT_EQ(liens[physique].NumeroDiscipline, b->XiDiscipline()->ChercherParNom(u"P01"));
    EXPECT_EQ(b->XiDiscipline()->ChercherParNom(u"X9"), 0u);

    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(b, u"MEF"));
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrCreation), 1);
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrModification), 2);
}

// A subject label mapped without its code (or a discipline label without its code) leaves the
// code missing: neither is read half.
TEST_F(ImportMatiereSalle, LeCodeDEtudeDemandeLaMatiereEtLaDisciplineEntieres) {
    auto import = TImportExport::Creer<TImportMEF>();
    TCorrespondanceImport correspondance(false);
    correspondance.Associer(u"1", import->FCode1);
    EXPECT_FALSE(correspondance.ChampEstManquant(import->FMatiereCode)) << "no subject asked for";
    correspondance.Associer(u"2", import->FMatiereNom);
    correspondance.Associer(u"3", import->FDiscLib);
    EXPECT_TRUE(correspondance.ChampEstManquant(import->FMatiereCode));
    EXPECT_TRUE(correspondance.ChampEstManquant(import->FDiscCode));
    correspondance.Associer(u"4", import->FMatiereCode);
    correspondance.Associer(u"5", import->FDiscCode);
    EXPECT_FALSE(correspondance.ChampEstManquant(import->FMatiereCode));
    EXPECT_FALSE(correspondance.ChampEstManquant(import->FDiscCode));
}

TEST_F(ImportMatiereSalle, CoordonneesFusionneesAvecLesStockees) {
    TBaseXiBrv* b = B.Base();
    const TSetChampsCoordonnees tout{tcoordAdresse,  tcoordPays,      tcoordDepartement,   tcoordFixe, tcoordPortable,
                                     tcoordIndicatif, tcoordTelBureau, tcoordFax, tcoordEmail, tcoordAccepteMail,
                                     tcoordAccepteSMS, tcoordAdrPrivee};
    TChampImportCoordonnees champ(u"COORD", tout, false, u"_1");
    auto stocker = [&](const String& AEmail, bool AAutorise) {
        TypeCoordonnees c{};
        b->XiCoordonnees()->RemplirArticleDefaut(c);
        c.Adresse1 = u"1 rue Haute";
        c.Email = AEmail;
        c.EmailAutorise = AAutorise;
        c.AutreTelephone = u"0100000000";
        return b->XiCoordonnees()->CreerArticle(c);
    };
    // The line: column name -> value, each mapped to the sub-field of that reference.
    auto lire = [&](uint32_t ANumero, std::initializer_list<std::pair<const char16_t*, const char16_t*>> ACellules,
                    std::vector<String>& AAutres, TypeCoordonnees& ACoordonnees) {
        TCorrespondanceImport correspondance(false);
        champ.InitialiserValeur();
        for (const auto& [ref, valeur] : ACellules) {
            TChampImport* sous = champ.SousChamp(ref);
            EXPECT_TRUE(sous) << ToUtf8(ref);
            if (!sous) continue;
            correspondance.Associer(ref, sous);
            sous->SetFrom(valeur, nullptr, false);
        }
        return champ.MettreAJourLesCoordonnees(&correspondance, ANumero, AAutres, ACoordonnees);
    };
    std::vector<String> autres;
    TypeCoordonnees c{};

    // An e-mail added where none was stored turns the permission on; "FAX" wins over "BUREAU".
    EXPECT_TRUE(lire(stocker(u"", false), {{u"EMAIL", u"a@b.fr"}, {u"BUREAU", u"0111"}, {u"FAX", u"0222"}}, autres, c));
    EXPECT_TRUE(c.EmailAutorise);
    EXPECT_EQ(c.AutreTelephone, u"0222");
    EXPECT_EQ(c.Adresse1, u"1 rue Haute") << "what is not imported stays";
    // An e-mail removed turns it off; with "AvecMail" imported, the column decides.
    EXPECT_TRUE(lire(stocker(u"a@b.fr", true), {{u"EMAIL", u""}}, autres, c));
    EXPECT_FALSE(c.EmailAutorise);
    lire(stocker(u"", false), {{u"EMAIL", u"a@b.fr"}, {u"AvecMail", u"N"}}, autres, c);
    EXPECT_FALSE(c.EmailAutorise);
    // Nothing different: false. A country and a department found or created through the services.
    const uint32_t meme = stocker(u"a@b.fr", true);
    EXPECT_FALSE(lire(meme, {{u"EMAIL", u"a@b.fr"}, {u"ADRESSE1", u"1 rue Haute"}}, autres, c));
    EXPECT_TRUE(lire(meme, {{u"PAYS", u"Ruritanie"}, {u"DeptCode", u"976"}, {u"DeptLib", u"Mayotte"}}, autres, c));
    EXPECT_EQ(autres, std::vector<String>{u"Pays"});
    EXPECT_EQ(c.NumeroPays, b->XiPays()->ChercherParNom(u"Ruritanie"));
    EXPECT_EQ(c.NumeroDepartement, b->XiDepartement()->ChercherParCode(u"976"));
    EXPECT_NE(c.NumeroDepartement, 0u);
    // No stored coordinates: a blank record.
    EXPECT_TRUE(lire(0, {{u"ADRESSE1", u"2 rue Basse"}}, autres, c));
    EXPECT_EQ(c.Adresse1, u"2 rue Basse");
    EXPECT_EQ(champ.GetAdresse1(), u"2 rue Basse");
}

TEST_F(ImportMatiereSalle, DepuisUnFormatSauvegardeEtUnFichierTexte) {
    // The format saved once: ";" between values, a header line, the columns' mapping by position.
    const String format = B.Dossier.Nom("matieres.xml");
    {
        auto vue = TViewImportExportBase::Creer<TVueImportMatieresEssai>();
        vue->SetTableActive(0);
        auto* import = dynamic_cast<TImportMatiere*>(vue->GetTable());
        ASSERT_TRUE(import);
        TViewImportSimulation simulation(tsiTexteAvecSeparateur);
        simulation.ViewSourceTxt()->FSeparateurChamps = u';';
        simulation.ViewSourceTxt()->FAvecEntete = true;
        TCorrespondanceImport c(false);
        c.Associer(u"1", import->FCode);
        c.Associer(u"2", import->FLibelle);
        TImportExportSauvegardeFormat().EcrireLesParametresDImport(format, vue.get(), &c, &simulation);
    }
    // Another run reads it back and imports a file with it.
    auto vue = TViewImportExportBase::Creer<TVueImportMatieresEssai>();
    vue->SetTableActive(0);
    TViewImportSimulation simulation(tsiTexteAvecSeparateur);
    TCorrespondanceImport lue(false);
    TImportExportSauvegardeFormat sauvegarde;
    sauvegarde.LireLesParametresDImport(format, vue.get(), &simulation, &lue, false);
    EXPECT_EQ(simulation.ViewSourceTxt()->FSeparateurChamps, u';');
    const std::string texte = "\xEF\xBB\xBF" "Abrégé;Intitulé\r\nHG;Histoire\r\nGE;Géographie\r\n";
    TMemoryStream flux;
    flux.WriteBuffer(texte.data(), int32_t(texte.size()));
    flux.SetPosition(0);
    simulation.SetFichier(&flux, u"matieres.txt");
    std::unique_ptr<TSourceImport> source = simulation.InitSourceImport(false);
    TCorrespondanceImport* c = &lue;
    source->InitialiserCorrespondance(c);
    // The file's columns known, the saved mapping applies to them.
    sauvegarde.LireLaCorrespondance(vue.get(), &lue);
    auto* import = dynamic_cast<TImportMatiere*>(vue->GetTable());
    ASSERT_TRUE(import);
    EXPECT_EQ(lue.GetAssocie(u"2"), import->FLibelle);
    TRapportDetaille rapport;
    rapport.DefinitionTable(&simulation, vue->ViewTable(), &lue);
    import->SetRapportDetaille(&rapport);
    EXPECT_EQ(import->LancerImport(source.get(), &lue, nullptr), 2);
    EXPECT_NE(Matiere(u"Histoire", u"HG"), 0u);
    EXPECT_NE(Matiere(u"Géographie", u"GE"), 0u);
}

// A label the file writes with the other apostrophe ("Culture de l’Antiquité" from the national
// lists, "l'Antiquité" typed) is the subject the base holds, with or without its code.
TEST_F(ImportMatiereSalle, UnLibelleAvecLAutreApostropheEstLaMatiereDeLaBase) {
    const uint32_t lca = NouvelleMatiere(u"Culture de l'Antiquité", u"LCA");
    const uint32_t eo = NouvelleMatiere(u"Éducation à l\u2019orientation", u"EO");
    const uint32_t avant = B.Base()->XiMatiere()->NombreArticles();
    EXPECT_EQ(ImporterMatieres("Culture de l\xE2\x80\x99" "Antiquit\xC3\xA9;LCA;255;\r\n"
                               "\xC3\x89" "ducation \xC3\xA0 l'orientation;;65280;\r\n"),
              2);
    EXPECT_EQ(B.Base()->XiMatiere()->NombreArticles(), avant);
    TypeMatiere m{};
    B.Base()->XiMatiere()->LireArticle(lca, m);
    EXPECT_EQ(m.CouleurMatiere, TColor(255));
    EXPECT_EQ(m.Libelle, u"Culture de l'Antiquité");
    B.Base()->XiMatiere()->LireArticle(eo, m);
    EXPECT_EQ(m.CouleurMatiere, TColor(65280));
}

// A room written as its own group ("<B12> B12", the name typed in both places) is the room
// alone: listed inside itself, it became a group of itself.
TEST_F(ImportMatiereSalle, UneSalleEcriteCommeSonPropreGroupeResteUneSalle) {
    const auto colonnes = [](TImportSalle& I) { return std::vector<TChampImport*>{I.FNom, I.FCapacite}; };
    EXPECT_EQ(Importer<TImportSalle>("B14;20\r\n<B12> B12;30\r\n<B14> B14;\r\n", u"Salles", colonnes), 3);
    for (const char16_t* nom : {u"B12", u"B14"}) {
        SCOPED_TRACE(ToUtf8(nom));
        const uint32_t salle = B.Base()->XiSalle()->ChercherParNom(nom);
        ASSERT_NE(salle, 0u);
        EXPECT_EQ(B.Base()->XiRelationSalles()->ChercherRelation(salle, salle), 0u);
        EXPECT_EQ(Salle(nom).NombreDOccurences, 1);
    }
    EXPECT_EQ(Salle(u"B12").Capacite, 30u);
}
