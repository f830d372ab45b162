// The teacher export of a served base: lines in name order, one per family with lists one value
// per line, the connection login and password only with the running user's rights, written to a
// file only its owner may read.

#include "exchange/timetable/tests/ImportEnServiceEssai.h"

#include "exchange/framework/SourcesCiblesTexte.h"
#include "exchange/timetable/ChampExportCoordonnees.h"
#include "exchange/timetable/ChampImportCoordonnees.h"
#include "exchange/timetable/ChampImportFamillesTlx.h"
#include "exchange/timetable/ExportProfesseur.h"
#include "exchange/framework/ChampsListes.h"
#include "exchange/timetable/ChampImportDureeTlx.h"
#include "exchange/timetable/ChampImportStructuresTlx.h"
#include "exchange/timetable/ImportCours.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/occupation/WinDispo.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "foundation/rtl/Encoding.h"
#include "platform/FileSystem.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_RelationFamille.h"

#include <sys/stat.h>

namespace {

using ExportProfesseur = import_en_service_essai::TImportEnServiceEssai;

using import_en_service_essai::DonnerTousLesDroits;
using import_en_service_essai::TDroitsRetires;

std::string Octets(TMemoryStream& AFlux) {
    return std::string(static_cast<const char*>(AFlux.Memory()), size_t(AFlux.Size()));
}

class ExportProfesseurEssai : public ExportProfesseur {
protected:
    uint32_t NouveauProfesseur(const String& ANom, const String& APrenom, const String& ALogin = {},
                               const String& AMotDePasse = {}) {
        TBaseXiBrv* b = B.Base();
        TypeProfesseur p{};
        b->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.Prenom = APrenom;
        if (!ALogin.empty()) {
            TypeAuthentifiant a = b->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_PersonnelProfs, GAut_Brivel);
            a.Login.DeChaine(ALogin);
            a.MotDePasse.DeChaine(AMotDePasse);
            p.NumeroAuthentifiant = b->XiAuthentifiant()->CreerArticle(a);
        }
        TypeCoordonnees c{};
        b->XiCoordonnees()->RemplirArticleDefaut(c);
        c.Email = ANom + u"@ecole.fr";
        p.NumeroCoordonnees = b->XiCoordonnees()->CreerArticle(c);
        p.Ident = b->XiProfesseur()->ProchainIdent();
        return b->XiProfesseur()->CreerArticleSansControle(p);
    }
    void Lier(uint32_t AProfesseur, const String& AFamille, const String& ASousFamille) {
        TUtilitaireImport& u = TUtilitaireImport::Instance();
        bool cree = false;
        const uint32_t famille = u.ChercherOuCreerFamille(AFamille, FAM_Professeur, cree);
        const uint32_t sous = u.ChercherOuCreerSousFamille(ASousFamille, famille, cree);
        ASSERT_NE(u.ChercherOuCreerRelationFamille(famille, sous, AProfesseur, cree, FAM_Professeur), 0u);
    }
    // The named fields exported in that order, with the options, into the stream.
    int32_t Exporter(std::initializer_list<const char16_t*> AChamps, TOptionsFormatImportExport& AOptions,
                     TMemoryStream& AFlux) {
        auto exportation = TImportExport::Creer<TExportProfesseur>();
        exportation->FNombreTuple = -1;
        TCorrespondanceExport correspondance(u"Professeurs");
        for (const char16_t* nom : AChamps)
            if (TChampExport* champ = exportation->GetChampParPath(nom)) correspondance.AjouterChampAExporter(champ);
        TCibleExportTxt cible(&AFlux, TEncoding::UTF8(), u';', &AOptions);
        return exportation->LancerExport(&cible, &correspondance, nullptr, nullptr);
    }
};

TEST_F(ExportProfesseurEssai, TroisFamillesSurTroisLignesNumerotees) {
    const uint32_t martin = NouveauProfesseur(u"Martin", u"Léa");
    NouveauProfesseur(u"Blanc", u"Ian");
    Lier(martin, u"Pôle", u"Sciences");
    Lier(martin, u"Site", u"Nord");
    Lier(martin, u"Tutorat", u"6A");
    TOptionsFormatImportExport options;
    options.FSeparateurListe = u',';

    // One line per family of the teacher, numbered with the record and the line on three digits;
    // a teacher without family has one line. Teachers go in name order.
    options.FOptionListe = tfelUneParLigne;
    TMemoryStream parLigne;
    EXPECT_EQ(Exporter({u"NUMERO", u"NOM", u"FAMILLES"}, options, parLigne), 4);
    EXPECT_EQ(Octets(parLigne), "\xEF\xBB\xBF"
                                "1.001;Blanc;\r\n"
                                "2.001;Martin;<Pôle>Sciences\r\n"
                                "2.002;Martin;<Site>Nord\r\n"
                                "2.003;Martin;<Tutorat>6A\r\n");
    // Otherwise one line per teacher, the families in a list.
    options.FOptionListe = tfelEnListe;
    TMemoryStream enListe;
    EXPECT_EQ(Exporter({u"NUMERO", u"NOM", u"FAMILLES", u"Coord~EMAIL"}, options, enListe), 2);
    EXPECT_EQ(Octets(enListe), "\xEF\xBB\xBF"
                               "1;Blanc;;Blanc@ecole.fr\r\n"
                               "2;Martin;<Pôle>Sciences, <Site>Nord, <Tutorat>6A;Martin@ecole.fr\r\n");
}

TEST_F(ExportProfesseurEssai, IdentifiantsSelonLesDroitsDansUnFichierPrive) {
    NouveauProfesseur(u"Martin", u"Léa", u"lmartin", u"s3cret!");
    TDroitsRetires retires;
    TOptionsFormatImportExport options;

    // Without the rights the fields do not exist; the export never chooses them by itself.
    DonnerTousLesDroits(false);
    {
        auto exportation = TImportExport::Creer<TExportProfesseur>();
        EXPECT_EQ(exportation->GetChampParNomRef(u"LOGIN"), nullptr);
        EXPECT_EQ(exportation->GetChampParNomRef(u"MDP"), nullptr);
        EXPECT_EQ(exportation->GetChampParNomRef(u"GRADE"), nullptr);
        EXPECT_EQ(exportation->ChampsANePasSelectionnerAutomatiquement(), (std::vector<String>{u"LOGIN", u"MDP"}));
    }
    // With them, the clear values, in a file only its owner may read, even one that existed.
    DonnerTousLesDroits(true);
    const std::string chemin = ToUtf8(B.Dossier.Nom("professeurs.txt"));
    ASSERT_TRUE(platform::ReplaceFileContent(chemin, "ancien", 6, 0644, false));
    ::chmod(chemin.c_str(), 0644);
    auto exportation = TImportExport::Creer<TExportProfesseur>();
    exportation->FNombreTuple = -1;
    TCorrespondanceExport correspondance(u"Professeurs");
    for (const char16_t* nom : {u"NOM", u"LOGIN", u"MDP"})
        correspondance.AjouterChampAExporter(exportation->GetChampParNomRef(nom));
    EXPECT_EQ(exportation->ExporterVersFichier(FromUtf8(chemin), &correspondance, &options, u';', false), 1);
    std::string lu;
    ASSERT_TRUE(platform::ReadFileNoFollow(chemin, lu, 4096));
    EXPECT_EQ(lu, "\xEF\xBB\xBFMartin;lmartin;s3cret!\r\n");
    struct stat etat {};
    ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
}

TEST_F(ExportProfesseurEssai, ValeursEcritesSelonLaLocaleDeLUtilisateur) {
    const uint32_t martin = NouveauProfesseur(u"Martin", u"Léa");
    TypeProfesseur p{};
    B.Base()->XiProfesseur()->LireArticle(martin, p);
    p.NoteInspection = 14.5;
    B.Base()->XiProfesseur()->ModifierArticleSansControle(martin, p);
    TDroitsRetires retires;
    DonnerTousLesDroits(true);
    // An import read with another locale does not change how the export writes its values.
    TChampImportExport::SetLocaleMode(1033);
    TOptionsFormatImportExport options;
    TMemoryStream flux;
    EXPECT_EQ(Exporter({u"NOM", u"NOTEINSP"}, options, flux), 1);
    EXPECT_EQ(Octets(flux), "\xEF\xBB\xBF"
                            "Martin;14,50\r\n");
}

TEST(ExportProfesseurColonnes, ColonnesDeLaFenetre) {
    TExportProfesseur exportation;
    const std::pair<const char16_t*, std::vector<String>> cas[] = {
        {u"ColProfCivPrenomNom", {u"CIVILITE", u"NOM", u"PRENOM"}},
        {u"ColProfEmail", {u"Coord~EMAIL"}},
        {u"ColProfMDP", {u"MDP"}},
        {u"ColProfBidon", {}},
        {u"ColProfTOP", {}},
    };
    for (const auto& [colonne, champs] : cas)
        EXPECT_EQ(exportation.GetNomRefChampsParNomColonneAffichage(colonne), champs) << ToUtf8(colonne);
}

} // namespace

TEST_F(ExportProfesseurEssai, ServiceConseilsDemiPensionEtClassesDuProfesseur) {
    // The occupation table of this base, as the calculation caches make it at load.
    CreerTableOccupations();
    struct TLiberation {
        ~TLiberation() { LibererTableOccupations(); }
    } liberation;
    // Two weekly courses of one hour, in 4A and 3B, make the teacher; no council session. Half
    // board on two of the six days the grid works.
    ASSERT_EQ(Importer<TImportCours>("Musique;BACH;Anna;4A;1h00;H\r\nChant;BACH;Anna;3B;1h00;H\r\n", u"Cours",
                                     [](TImportCours& I) {
                                         return std::vector<TChampImport*>{I.FMatiereNom, I.FProfNom, I.FProfPrenom,
                                                                           I.FDiplomeNom, I.FDuree,   I.FFrequence};
                                     }),
              2);
    TBaseXiBrv* b = B.Base();
    TypeProfesseur bach{};
    ASSERT_TRUE(b->XiProfesseur()->TryLireArticle(b->XiProfesseur()->ChercherParNomEtPrenom(u"BACH", u"Anna"), bach));
    TypeContraintesProfesseur contraintes{};
    ASSERT_TRUE(b->XiContraintesProfesseur()->TryLireArticle(bach.NumeroContraintes, contraintes));
    contraintes.JoursConcernesDemiPension = TypeJoursSemaine{TypeJourSemaine(0), TypeJourSemaine(2)};
    b->XiContraintesProfesseur()->ModifierArticle(bach.NumeroContraintes, contraintes);
    // A service of half an hour: the two hours taught give an hour and a half over it.
    bach.QuotiteService = TypeDuree(0.5 / 24);
    b->XiProfesseur()->ModifierArticleSansControle(b->XiProfesseur()->ChercherParNomEtPrenom(u"BACH", u"Anna"), bach);

    TOptionsFormatImportExport options;
    TMemoryStream flux;
    EXPECT_EQ(Exporter({u"NOM", u"Occupation", u"HSA", u"CDC", u"DP", u"CLASSES"}, options, flux), 1);
    EXPECT_EQ(Octets(flux), "\xEF\xBB\xBF"
                            "BACH;2h00;1h30;0;2/6;3B, 4A\r\n");

    // Her councils of every session are counted: one in each of two sessions, and a council of
    // the first she does not sit on.
    TBaseXiBrvEssai& base = *B.Couple.BaseXi;
    const uint32_t anna = b->XiProfesseur()->ChercherParNomEtPrenom(u"BACH", u"Anna");
    for (const char16_t* libelle : {u"Trimestre 1", u"Trimestre 2"}) {
        const uint32_t session = conseils_essai::Session(base, libelle);
        for (bool membre : {true, false}) {
            TypeCours cours;
            b->XiCours()->RemplirArticleDefaut(cours);
            cours.Duree = 2;
            cours.StatutCours = ConseilDeClasse;
            const uint32_t numero = b->XiCours()->CreerArticle(cours);
            conseils_essai::Conseil(base, session, numero);
            if (!membre) continue;
            TypeRelationCoursRessource r;
            b->XiRelationCoursRessource()->InitialiserArticle(&r);
            r.NumeroCours = numero;
            r.GenreRessource = Professeur;
            r.NumeroRessource = anna;
            b->XiRelationCoursRessource()->CreerArticle(r);
        }
    }
    TMemoryStream conseils;
    EXPECT_EQ(Exporter({u"NOM", u"CDC"}, options, conseils), 1);
    EXPECT_EQ(Octets(conseils), "\xEF\xBB\xBF"
                                "BACH;2\r\n");
}

// What the export writes, the import reads back as it was: the teachers found by name and
// nothing changed, whatever their values hold (the separator, quotes, a list value holding the
// list's separator, a name that begins with an apostrophe, a decimal in the user's locale).
// A school that does not work on Monday: the half-board days are those of the working days'
// ranks, all five of them counted, Saturday included.
TEST_F(ExportProfesseurEssai, LesJoursDeDemiPensionSontCeuxDesJoursOuvres) {
    ASSERT_EQ(Importer<TImportCours>("Musique;BACH;Anna;4A;1h00;H\r\n", u"Cours",
                                     [](TImportCours& I) {
                                         return std::vector<TChampImport*>{I.FMatiereNom, I.FProfNom, I.FProfPrenom,
                                                                           I.FDiplomeNom, I.FDuree,   I.FFrequence};
                                     }),
              1);
    TBaseXiBrv* b = B.Base();
    TParametresGrille* grille = b->ParametresGrille();
    ASSERT_EQ(grille->JourGrilleEnJourSemaine(0), 2u) << "the grid starts on Monday";
    TypeJoursOuvres jours = grille->JoursOuvres();
    ASSERT_EQ(std::count(jours.begin(), jours.end(), true), 6);
    jours[0] = false;
    grille->ChargerJoursOuvres(jours);
    const uint32_t anna = b->XiProfesseur()->ChercherParNomEtPrenom(u"BACH", u"Anna");
    TypeProfesseur bach{};
    ASSERT_TRUE(b->XiProfesseur()->TryLireArticle(anna, bach));
    TypeContraintesProfesseur contraintes{};
    ASSERT_TRUE(b->XiContraintesProfesseur()->TryLireArticle(bach.NumeroContraintes, contraintes));
    // Tuesday and Saturday, the first and the last of the five working days.
    contraintes.JoursConcernesDemiPension = TypeJoursSemaine{TypeJourSemaine(0), TypeJourSemaine(4)};
    b->XiContraintesProfesseur()->ModifierArticle(bach.NumeroContraintes, contraintes);

    TOptionsFormatImportExport options;
    TMemoryStream flux;
    EXPECT_EQ(Exporter({u"NOM", u"DP"}, options, flux), 1);
    EXPECT_EQ(Octets(flux), "\xEF\xBB\xBF"
                            "BACH;2/5\r\n");
    EXPECT_EQ(TUtilitaireImport::TexteJoursProfesseur(anna, true), NomJour(b, 1, true) + u", " + NomJour(b, 5, true));
}

TEST_F(ExportProfesseurEssai, CeQueLExportEcritLImportLeRelitTel) {
    TBaseXiBrv* b = B.Base();
    const uint32_t hooft = NouveauProfesseur(u"HOOFT", u"Gerard");
    const uint32_t diaye = NouveauProfesseur(u"N'DIAYE", u"Aïssatou");
    Lier(diaye, u"Site", u"Nord, bât. B");
    Lier(diaye, u"Pôle", u"Lettres; Langues");
    Lier(diaye, u"Salle", u"\"Verte\"");
    TypeProfesseur p{};
    b->XiProfesseur()->LireArticle(hooft, p);
    p.NomJeuneFille = u"'t Hooft";
    p.NoteInspection = 14.5;
    p.DateNaissance = EncodeDate(1975, 7, 14);
    p.NumeroInsee = u"175077510012345";
    b->XiProfesseur()->ModifierArticleSansControle(hooft, p);
    TDroitsRetires retires;
    DonnerTousLesDroits(true);
    TOptionsFormatImportExport options;
    options.FSeparateurListe = u',';
    options.FOptionListe = tfelEnListe;
    TMemoryStream flux;
    ASSERT_EQ(Exporter({u"NOM", u"PRENOM", u"NOMJEUNEFILLE", u"FAMILLES", u"DATENAIS", u"NINSEE", u"NOTEINSP",
                        u"Coord~EMAIL"},
                       options, flux),
              2);

    const auto lire = [&] {
        std::vector<TypeProfesseur> r;
        for (uint32_t n : {hooft, diaye}) r.push_back(b->XiProfesseur()->GetArticleExistant(n)->Contenu());
        return r;
    };
    const auto avant = lire();
    const uint32_t professeurs = b->XiProfesseur()->NombreArticles();
    const uint32_t liens = b->XiRelationFamille()->NombreArticles();
    ASSERT_EQ(Importer<TImportProfesseur>(Octets(flux), u"Professeurs",
                                          [](TImportProfesseur& I) {
                                              return std::vector<TChampImport*>{
                                                  I.FNom,    I.FPrenom, I.FNomJeuneFille,  I.FFamilles,
                                                  I.FDDN,    I.FINSEE,  I.FNoteInspection, I.FCoordonnees->SousChamp(u"EMAIL")};
                                          }),
              2)
        << Octets(flux);
    EXPECT_EQ(b->XiProfesseur()->NombreArticles(), professeurs);
    EXPECT_EQ(b->XiRelationFamille()->NombreArticles(), liens);
    const auto apres = lire();
    for (size_t i = 0; i < apres.size(); ++i) {
        SCOPED_TRACE(ToUtf8(avant[i].Nom));
        EXPECT_EQ(apres[i].Nom, avant[i].Nom);
        EXPECT_EQ(apres[i].Prenom, avant[i].Prenom);
        EXPECT_EQ(apres[i].NomJeuneFille, avant[i].NomJeuneFille);
        EXPECT_EQ(apres[i].DateNaissance.Valeur, avant[i].DateNaissance.Valeur);
        EXPECT_EQ(apres[i].NumeroInsee, avant[i].NumeroInsee);
        EXPECT_EQ(apres[i].NoteInspection, avant[i].NoteInspection);
    }
}
