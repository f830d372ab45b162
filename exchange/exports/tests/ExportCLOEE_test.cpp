// The three semicolon-separated files for the national school software, from a small school
// made the current base: a course of three teachers, a course without teacher, a subject label
// holding ";", two rooms; a weeks export where a course's chosen weeks are all cancelled; the
// pupils' memberships. Byte for byte (UTF-16 with its mark) and read by Python's csv module.

#include "exchange/exports/ExportCLOEE.h"

#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/rtl/Encoding.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <sys/stat.h>

using namespace essai_tables_export;
using namespace essai_tables_varenta;

namespace {

class ExportCLOEE : public TBaseTablesVarentaEssai {
protected:
    void SetUp() override {
        TBaseTablesVarentaEssai::SetUp();
        EnService.emplace(Couple.BaseXi.get(), 6);
    }
    void TearDown() override { EnService.reset(); }

    void Remplir(TBaseXiBrvEssai& b) override {
        std::vector<uint32_t> profs;
        for (const char16_t* nom : {u"Martin", u"Durand", u"Petit"}) {
            const uint32_t n = liens_essai::ProfesseurLiens(b, nom);
            TypeProfesseur p = b.XiProfesseur()->GetArticleExistant(n)->Contenu();
            p.AbreviationNom = String(nom).substr(0, 3);
            b.XiProfesseur()->ModifierArticle(n, p);
            profs.push_back(n);
        }
        const uint32_t c6a = liens_essai::ClasseLiens(b, u"6A");
        TypeMatiere matiere = Defaut(*b.XiMatiere());
        matiere.Code = u"HG";
        matiere.Libelle = u"Histoire; géographie";
        const uint32_t hg = Creer(*b.XiMatiere(), matiere, "hg");
        uint32_t salles[2];
        for (int i = 0; i < 2; ++i) {
            TypeSalle salle = Defaut(*b.XiSalle());
            salle.Nom = i ? u"S2" : u"S1";
            salles[i] = Creer(*b.XiSalle(), salle, i ? "s2" : "s1");
        }
        TypeCours cours = Defaut(*b.XiCours());
        cours.NumeroMatiere = hg;
        cours.Etat = Pose;
        cours.Place = 1;
        cours.Duree = 3;
        cours.DansDomaine = true;
        cours.EstExtrait = true;
        cours.DomaineCours.AjouterIntervalle(1, 4);
        cours.DomainePotentiel = cours.DomaineCours;
        const uint32_t trois = Creer(*b.XiCours(), cours, "trois");
        cours.Place = 21;
        cours.Duree = 2;
        const uint32_t seul = Creer(*b.XiCours(), cours, "seul");
        const auto lien = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
            TypeRelationCoursRessource r = Defaut(*b.XiRelationCoursRessource());
            r.NumeroCours = ACours;
            r.GenreRessource = AGenre;
            r.NumeroRessource = ARessource;
            b.XiRelationCoursRessource()->CreerArticle(r);
        };
        for (uint32_t p : profs) lien(trois, Professeur, p);
        lien(trois, Classe, c6a);
        lien(trois, Salle, salles[0]);
        lien(trois, Salle, salles[1]);
        lien(seul, Classe, c6a);
        // Weeks 3 and 4 of the lone course cancelled.
        TypeAnnulationCours annulation{0, seul, cacManuelle, 0, {}};
        annulation.DomaineAnnulation.AjouterIntervalle(3, 4);
        Creer(*b.XiAnnulationCours(), annulation, "annulation");

        // Pupils: one with a national number in 6A, its part and a group; one without number.
        // The part also follows the lone course.
        TypePartition partition = Defaut(*b.XiPartition());
        partition.Nom = u"Groupes";
        partition.NumeroClasse = c6a;
        TypePartieDeClasse partie = Defaut(*b.XiPartieDeClasse());
        partie.Nom = u"6A Grp1";
        partie.NumeroClasse = c6a;
        partie.NumeroPartition = Creer(*b.XiPartition(), partition, "partition");
        const uint32_t p6a = Creer(*b.XiPartieDeClasse(), partie, "p6a");
        lien(seul, PartieDivision, p6a);
        TypeGroupe groupe = Defaut(*b.XiGroupe());
        groupe.NomTlx = u"Latin; grec";
        groupe.NomVarenta = u"LATGREC";
        const uint32_t g = Creer(*b.XiGroupe(), groupe, "g");
        const uint32_t lea = liens_essai::EleveLiens(b, u"Léa");
        TypeEleve eleve = b.XiEleve()->GetArticleExistant(lea)->Contenu();
        eleve.NumeroNational = u"070123456AB";
        b.XiEleve()->ModifierArticle(lea, eleve);
        const uint32_t sansNumero = liens_essai::EleveLiens(b, u"Tom");
        const TDateTime debut = b.ParametresAnnee()->PremiereDate(), fin = b.ParametresAnnee()->DerniereDate();
        for (uint32_t e : {lea, sansNumero})
            for (const auto& [genre, r] : {std::pair{Classe, c6a}, std::pair{PartieDivision, p6a}, std::pair{Groupe, g}}) {
                TypeRelationRessourceEleve appartenance{0, genre, r, e, debut, fin};
                b.XiRelationRessourceEleve()->CreerArticle(appartenance);
            }
    }

    // The bytes of a text in UTF-16 little-endian after its mark, lines ended by CR LF.
    static std::string Utf16(const std::string& ALignes) {
        std::string octets = "\xFF\xFE";
        for (char16_t c : FromUtf8(ALignes)) {
            if (c == u'\n') octets += std::string("\r\0", 2);
            octets += char(c & 0xFF);
            octets += char(c >> 8);
        }
        return octets;
    }

    // The rows as Python's csv module reads them, one per line, fields joined by "|".
    static std::string LuParCsv(const std::string& AChemin) {
        int statut = -1;
        const std::string sortie = Sortie(
            "/usr/bin/python3 -c \"import csv,sys\nfor r in csv.reader(open(sys.argv[1],encoding='utf-16',newline=''),"
            "delimiter=';'): print('|'.join(r))\" " + AChemin, statut);
        return statut == 0 ? sortie : "python3 failed: " + sortie;
    }

    std::optional<TBaseEnServiceEssai> EnService;
    TDossierEssai Fichiers{"tlx-cloee-"};
};

const std::string cEnteteCours = "NUMERO;DURÉE;FRÉQUENCE;PROFESSEUR;ABREV.;CODEMAT;MATIERE;CLASSE;SALLE;DISCIPLI;"
                                 "ALT;MOD;PONDERE;REPART;JOUR;HEURE;TYPE;";
// The three teachers' rows of the first course, up to the last column.
const std::string cTroisProfesseurs =
    "1.01;1h30;[1..4];Martin;Mar;HG;\"Histoire; géographie\";6A;S1,S2;;[1..4];;1;;lundi;08h30;COURS;%\n"
    "1.02;1h30;[1..4];Durand;Dur;HG;\"Histoire; géographie\";6A;S1,S2;;[1..4];;1;;lundi;08h30;COURS;%\n"
    "1.03;1h30;[1..4];Petit;Pet;HG;\"Histoire; géographie\";6A;S1,S2;;[1..4];;1;;lundi;08h30;COURS;%\n";

std::string AvecDerniereColonne(std::string ATexte, const std::string& AValeur) {
    for (size_t p = ATexte.find('%'); p != std::string::npos; p = ATexte.find('%', p)) ATexte.replace(p, 1, AValeur);
    return ATexte;
}

TEST_F(ExportCLOEE, CoursesOfThePeriodGiveOneRowPerTeacherAndOneWithoutTeacher) {
    const std::string chemin = (Fichiers.Chemin() / TExportCLOEE::cFichierParDefaut).string();
    ASSERT_TRUE(TExportCLOEE::Exporter(FromUtf8(chemin), 0));
    const std::string lignes = cEnteteCours + "NB SEMAINES\n" + AvecDerniereColonne(cTroisProfesseurs, "4") +
                               "2;1h00;[1..4];;;HG;\"Histoire; géographie\";6A,<6A> <Groupes> 6A Grp1;;;[1..4];;1;;mardi;08h30;COURS;4\n";
    EXPECT_EQ(LireFichierEssai(chemin), Utf16(lignes));
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    std::string champs = lignes;
    for (const auto& [de, vers] : {std::pair{";", "|"}, std::pair{"\"Histoire| géographie\"", "Histoire; géographie"}})
        for (size_t p = champs.find(de); p != std::string::npos; p = champs.find(de, p + std::string(vers).size()))
            champs.replace(p, std::string(de).size(), vers);
    EXPECT_EQ(LuParCsv(chemin), champs);
}

// A grid of 55-minute sequences in two places: each row's length is its places' length rounded
// once (three places 1h23, two 0h55), not a sum of places rounded each to 28 minutes; a teacher's
// two-hour activity counts the places of 27.5 minutes it holds (four, 1h50).
TEST_F(ExportCLOEE, DurationsAreTheGridsLengthRoundedOnceNotRoundedPlaces) {
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    ComPtr<ITransactionBase> t;
    b.DebuterTransaction(false, t);
    ASSERT_EQ(b.ParametresGrille()->PlacesParSequence(), 2u);
    b.ParametresGrille()->SetDureeSequence(DureeDepuisEntierSurEntier(55, 1440));
    TypeAHE activite = Defaut(*b.XiAHE());
    activite.Code = u"COORD";
    activite.Libelle = u"Coordination";
    TypeRelationProfAHE lien = Defaut(*b.XiRelationProfAHE());
    lien.NumeroAHE = Creer(*b.XiAHE(), activite, "coord");
    for (uint32_t p : b.XiProfesseur()->TousLesNumeros())
        if (b.XiProfesseur()->GetArticleExistant(p)->Contenu().Nom == u"Martin") lien.NumeroProfesseur = p;
    lien.DureeAHE = DureeDepuisEntierSurEntier(2, 24);
    Creer(*b.XiRelationProfAHE(), lien, "lien");
    t->Valider();

    const std::string chemin = (Fichiers.Chemin() / TExportCLOEE::cFichierParDefaut).string();
    ASSERT_TRUE(TExportCLOEE::Exporter(FromUtf8(chemin), 0));
    const std::string octets = LireFichierEssai(chemin);
    ASSERT_GE(octets.size(), 2u);
    std::u16string texte;
    for (size_t i = 2; i + 1 < octets.size(); i += 2) texte += char16_t(uint8_t(octets[i]) | uint8_t(octets[i + 1]) << 8);
    // The second field of each line after the header.
    const std::string lignes = ToUtf8(texte);
    std::istringstream flux(lignes);
    std::string ligne, durees;
    std::getline(flux, ligne);
    while (std::getline(flux, ligne)) {
        const size_t champ = ligne.find(';') + 1;
        durees += ligne.substr(champ, ligne.find(';', champ) - champ) + " ";
    }
    EXPECT_EQ(durees, "1h23 1h23 1h23 0h55 1h50 ") << lignes;
}

// The lone course is cancelled in both chosen weeks: no row.
TEST_F(ExportCLOEE, CoursesOfChosenWeeksLeaveOutTheWeeksACourseIsCancelled) {
    const std::string chemin = (Fichiers.Chemin() / TExportCLOEEActualise::cFichierParDefaut).string();
    TypeDomaine semaines;
    semaines.AjouterIntervalle(3, 4);
    ASSERT_TRUE(TExportCLOEEActualise::Exporter(FromUtf8(chemin), semaines));
    EXPECT_EQ(LireFichierEssai(chemin), Utf16(cEnteteCours + "SEMAINES\n" + AvecDerniereColonne(cTroisProfesseurs, "[3..4]")));
}

// A holiday on the Monday of week 2 takes that week from the Monday course alone.
TEST_F(ExportCLOEE, CoursesOfChosenWeeksLeaveOutTheWeeksTheirDayIsAHoliday) {
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    const TDateTime lundi2 = std::trunc(double(b.ParametresAnnee()->DateDebutPremiereSemaine())) + 7;
    ComPtr<ITransactionBase> t;
    b.DebuterTransaction(false, t);
    Creer(*b.XiJourFerie(), TypeJourFerie{0, lundi2, lundi2, u"Férié"}, "ferie");
    t->Valider();
    const std::string chemin = (Fichiers.Chemin() / TExportCLOEEActualise::cFichierParDefaut).string();
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 4);
    ASSERT_TRUE(TExportCLOEEActualise::Exporter(FromUtf8(chemin), semaines));
    EXPECT_EQ(LireFichierEssai(chemin),
              Utf16(cEnteteCours + "SEMAINES\n" + AvecDerniereColonne(cTroisProfesseurs, "[1,3..4]") +
                    "2;1h00;[1..4];;;HG;\"Histoire; géographie\";6A,<6A> <Groupes> 6A Grp1;;;[1..4];;1;;mardi;08h30;COURS;[1..2]\n"));
}

// The period is told only when there is one to choose among; a period unknown reads as the year.
TEST_F(ExportCLOEE, ThePeriodIsToldWhenTheBaseHoldsMoreThanOne) {
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    ComPtr<ITransactionBase> t;
    b.DebuterTransaction(false, t);
    const uint32_t annee = b.XiPeriodeCalendrier()->CreerPeriodeAnneeComplete();
    t->Valider();
    if (b.XiPeriodeCalendrier()->TousLesNumeros().size() == 1) {
        EXPECT_EQ(NotePeriodeCLOEE(b, annee), String());
    }
    b.DebuterTransaction(false, t);
    TypePeriodeCalendrier p = Defaut(*b.XiPeriodeCalendrier());
    p.Libelle = u"Premier trimestre";
    p.DomainePeriode.Vider();
    p.DomainePeriode.AjouterIntervalle(1, 12);
    const uint32_t t1 = Creer(*b.XiPeriodeCalendrier(), p, "t1");
    t->Valider();
    EXPECT_EQ(NotePeriodeCLOEE(b, t1), u"L'export des cours se fait sur la période : Premier trimestre");
    TypePeriodeCalendrier an{};
    ASSERT_TRUE(b.XiPeriodeCalendrier()->TryLireArticle(annee, an));
    EXPECT_EQ(NotePeriodeCLOEE(b, 0), u"L'export des cours se fait sur la période : " + an.Libelle);
}

TEST_F(ExportCLOEE, MembershipsOfThePupilsWithANationalNumber) {
    const std::string chemin = (Fichiers.Chemin() / TExportCLOEEElevesAppartenance::cFichierParDefaut).string();
    ASSERT_TRUE(TExportCLOEEElevesAppartenance::Exporter(FromUtf8(chemin)));
    EXPECT_EQ(LireFichierEssai(chemin),
              Utf16("No_Eleve;CLASSE;PARTIE DE CLASSE;GROUPES\n070123456AB;6A;<6A> <Groupes> 6A Grp1;\"Latin; grec\"\n"));
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    EXPECT_EQ(LuParCsv(chemin), "No_Eleve|CLASSE|PARTIE DE CLASSE|GROUPES\n070123456AB|6A|<6A> <Groupes> 6A Grp1|Latin; grec\n");
}

// The file is made whole before it replaces the previous one: a run that fails (here: no base
// open) keeps it; a link in its place is replaced, not written through; the file is private.
TEST_F(ExportCLOEE, AFailedRunKeepsThePreviousFileAndALinkIsNotFollowed) {
    namespace fs = std::filesystem;
    const fs::path chemin = Fichiers.Chemin() / TExportCLOEEElevesAppartenance::cFichierParDefaut;
    Fichiers.Ecrire(chemin.filename().string(), "previous run");
    EnService.reset();
    EXPECT_FALSE(TExportCLOEEElevesAppartenance::Exporter(FromUtf8(chemin.string())));
    EXPECT_EQ(LireFichierEssai(chemin.string()), "previous run");

    EnService.emplace(Couple.BaseXi.get(), 6);
    fs::remove(chemin);
    const std::string cible = Fichiers.Ecrire("cible.txt", "elsewhere");
    fs::create_symlink(cible, chemin);
    ASSERT_TRUE(TExportCLOEEElevesAppartenance::Exporter(FromUtf8(chemin.string())));
    EXPECT_EQ(LireFichierEssai(cible), "elsewhere");
    EXPECT_FALSE(fs::is_symlink(chemin));
    EXPECT_EQ(LireFichierEssai(chemin.string()),
              Utf16("No_Eleve;CLASSE;PARTIE DE CLASSE;GROUPES\n070123456AB;6A;<6A> <Groupes> 6A Grp1;\"Latin; grec\"\n"));
    struct stat s{};
    ASSERT_EQ(::stat(chemin.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
}

} // namespace
