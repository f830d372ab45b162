// The timetable text file of one period for a small school: two teachers on one course given
// to a group of two classes and a part, at 08:30 for 90 minutes, a holiday, the weeks of the
// fortnight; written byte for byte, the base left as it was.

#include "exchange/exports/ExportCharlemagne.h"

#include "exchange/exports/ExportationVarenta.h"
#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "data/xi/TransactionBase.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "users/tests/FichierUtilisateursEssai.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using namespace essai_tables_export;
using namespace essai_tables_varenta;

namespace {

class ExportCharlemagne : public TBaseTablesVarentaEssai {
protected:
    void Remplir(TBaseXiBrvEssai& b) override {
        const uint32_t dr = Creer(*b.XiCivilite(), TypeCivilite{0, OCC_Utilisateur, u"Dr"}, "dr");
        uint32_t madame = 0;
        PourChaqueArticleVarenta(*b.XiCivilite(), [&](uint32_t n, const TypeCivilite& c) {
            if (c.OrigineCreation == OCC_Pre_Madame) madame = n;
        });
        const uint32_t martin = Enseignant(b, u"Martin", u"Anne", madame, "martin");
        const uint32_t durand = Enseignant(b, u"Durand", u"Paul", dr, "durand");
        // On a course not placed only: not written.
        const uint32_t oubli = Enseignant(b, u"Oubli", u"Zoé", dr, "oubli");
        // The whole year on the courses' calendar (none), which the in-period flag looks for.
        TypeRelationAlternancePeriodeCalendrierCalendrier annee =
            Defaut(*b.XiRelationAlternancePeriodeCalendrierCalendrier());
        annee.OrigineCreation = OCRAPCC_Vide;
        annee.NumeroAlternance = b.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
        annee.NumeroPeriodeCalendrier = b.XiPeriodeCalendrier()->CreerPeriodeAnneeComplete();
        annee.NumeroCalendrier = 0;
        if (!b.XiRelationAlternancePeriodeCalendrierCalendrier()->ExisteRelationPeriodeCalendrier(
                annee.NumeroPeriodeCalendrier, 0))
            Creer(*b.XiRelationAlternancePeriodeCalendrierCalendrier(), annee, "annee");

        const uint32_t c6b = NouvelleClasse(b, u"6B", "c6b");
        const uint32_t c6a = NouvelleClasse(b, u"6A", "c6a");
        const uint32_t c5a = NouvelleClasse(b, u"5A", "c5a");
        const uint32_t c4c = NouvelleClasse(b, u"4C", "c4c");
        TypePartieDeClasse partie = Defaut(*b.XiPartieDeClasse());
        partie.Nom = u"5A Grp1";
        partie.NumeroClasse = c5a;
        const uint32_t p5a = Creer(*b.XiPartieDeClasse(), partie, "p5a");
        TypeGroupe groupe = Defaut(*b.XiGroupe());
        groupe.NomTlx = u"LV2 esp";
        groupe.NomVarenta = u"LV2ESP";
        const uint32_t g = Creer(*b.XiGroupe(), groupe, "g");
        for (const auto& [genre, composante, nom] : {std::tuple{Classe, c6a, "gc6a"}, std::tuple{Classe, c6b, "gc6b"},
                                                     std::tuple{PartieDivision, p5a, "gp5a"}})
            Creer(*b.XiRelationGroupeComposante(), TypeRelationGroupeComposante{0, g, composante, genre}, nom);

        TypeMatiere matiere = Defaut(*b.XiMatiere());
        matiere.Code = u"ESP";
        matiere.Libelle = u"Espagnol";
        const uint32_t espagnol = Creer(*b.XiMatiere(), matiere, "espagnol");
        matiere.Code = u"LAT";
        matiere.Libelle = u"Latin";
        const uint32_t latin = Creer(*b.XiMatiere(), matiere, "latin");
        TypeSalle salle = Defaut(*b.XiSalle());
        salle.Nom = u"S12";
        const uint32_t s12 = Creer(*b.XiSalle(), salle, "s12");

        TypeCours cours = Defaut(*b.XiCours());
        cours.NumeroMatiere = espagnol;
        cours.Etat = Pose;
        cours.Place = Place830;
        cours.Duree = 3;
        cours.Periode = SemaineB;
        cours.DomaineCours.AjouterIntervalle(1, 52);
        cours.DomainePotentiel = cours.DomaineCours;
        const uint32_t c = Creer(*b.XiCours(), cours, "cours");
        // Tuesday 08:30 for an hour, every week, to a class and one of its parts.
        cours.NumeroMatiere = latin;
        cours.Place = Place830 + b.ParametresGrille()->PlacesParJour();
        cours.Duree = 2;
        cours.Periode = SemaineAB;
        const uint32_t mardi = Creer(*b.XiCours(), cours, "mardi");
        // Not placed: not exported.
        cours.Etat = APoser;
        const uint32_t nonPlace = Creer(*b.XiCours(), cours, "nonplace");
        const auto lien = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, const char* ANom) {
            TypeRelationCoursRessource r = Defaut(*b.XiRelationCoursRessource());
            r.NumeroCours = ACours;
            r.GenreRessource = AGenre;
            r.NumeroRessource = ARessource;
            Creer(*b.XiRelationCoursRessource(), r, ANom);
        };
        lien(c, Professeur, martin, "l1");
        lien(c, Professeur, durand, "l2");
        lien(c, Groupe, g, "l3");
        lien(c, Salle, s12, "l4");
        lien(mardi, Professeur, martin, "l5");
        lien(mardi, Classe, c5a, "l6");
        lien(mardi, PartieDivision, p5a, "l7");
        lien(nonPlace, Professeur, oubli, "l8");
        lien(nonPlace, Classe, c4c, "l9");

        TXiEtablissementBase& bases = *b.XiEtablissementBase();
        const uint32_t entree =
            bases.GetArticleExistant(bases.TrouverOuCreerEtablissementPrincipal(false))->Contenu().NumeroEtablissement;
        TypeEtablissement etablissement = b.XiEtablissement()->GetArticleExistant(entree)->Contenu();
        etablissement.Nom = u"Lycée de la mer";
        etablissement.NumeroRNE = u"0350001A";
        b.XiEtablissement()->ModifierArticle(entree, etablissement);

        Creer(*b.XiJourFerie(), TypeJourFerie{0, EncodeDate(2024, 11, 2), EncodeDate(2024, 11, 10), u"Toussaint"},
              "toussaint");
    }
    uint32_t Enseignant(TBaseXiBrvEssai& b, const String& ANom, const String& APrenom, uint32_t ACivilite,
                        const char* ACle) {
        const uint32_t n = liens_essai::ProfesseurLiens(b, ANom.c_str());
        TypeProfesseur p = b.XiProfesseur()->GetArticleExistant(n)->Contenu();
        p.Prenom = APrenom;
        p.NumeroCivilite = ACivilite;
        b.XiProfesseur()->ModifierArticle(n, p);
        Idents[ACle] = b.XiProfesseur()->IdentDeNumero(n);
        return n;
    }
    uint32_t NouvelleClasse(TBaseXiBrvEssai& b, const char16_t* ANom, const char* ACle) {
        const uint32_t n = liens_essai::ClasseLiens(b, ANom);
        Idents[ACle] = b.XiClasse()->IdentDeNumero(n);
        return n;
    }
    static constexpr uint32_t Place830 = 1;

    std::string Exporter() const {
        TDossierEssai dossier("tlx-charlemagne-");
        const std::string chemin = (dossier.Chemin() / "emploi.txt").string();
        ExporterCharlemagne(Couple.BaseXi.get(), FromUtf8(chemin), 0);
        return LireFichierEssai(chemin);
    }
};

TEST_F(ExportCharlemagne, TheFileOfThePeriodIsWrittenByteForByte) {
    std::string semaines;
    for (int s = 1; s <= 52; ++s) semaines += "0350001A\t" + std::to_string(s) + (s % 2 ? "\tA\r\n" : "\tB\r\n");
    const std::string groupe = "\tB\tLu\t0830\t1000\t#PROF\t#g\t";
    std::string cours;
    for (const char* prof : {"#durand", "#martin"}) {
        std::string g = groupe;
        g.replace(g.find("#PROF"), 5, prof);
        cours += "#c6b" + g + "\t#espagnol\tS12\tG\r\n" + "#c6a" + g + "\t#espagnol\tS12\tG\r\n" + "#c5a" + g +
                 "#p5a\t#espagnol\tS12\tG\r\n";
    }
    cours += "#c5a\t\tMa\t0830\t0930\t#martin\t\t\t#latin\t\tC\r\n"
             "#c5a\t\tMa\t0830\t0930\t#martin\t\t#p5a\t#latin\t\tC\r\n";
    const std::string attendu = AvecIdents("PROFESSEUR\t2\r\n"
                                           "#durand\tx\tDURAND\tPaul\r\n"
                                           "#martin\t2\tMARTIN\tAnne\r\n"
                                           "CLASSE\t1\r\n"
                                           "#c5a\t5A\r\n"
                                           "GROUPE\t1\r\n"
                                           "#g\tLV2 esp\r\n"
                                           "PARTIE\t1\r\n"
                                           "#p5a\t5A Grp1\r\n"
                                           "MATIERE\t2\r\n"
                                           "#espagnol\tEspagnol\r\n"
                                           "#latin\tLatin\r\n"
                                           "ETABLISSEMENT\r\n"
                                           "0350001A\tLyc\xE9" "e de la mer\r\n"
                                           "SEMAINE\r\n" +
                                           semaines +
                                           "0350001A\t53\tA\r\n"
                                           "CONGES\t1\r\n"
                                           "0350001A\t20241102\t20241110\r\n"
                                           "COURS\t8\r\n" +
                                           cours);
    EXPECT_EQ(Exporter(), attendu);
}

// A name that cannot lead to a file stops the driver's run with one message and False; a link
// in the file's place is replaced, not written through, and the file is its owner's alone.
TEST_F(ExportCharlemagne, ABadNameFailsOnceAndALinkIsNotFollowed) {
    TDossierEssai dossier("tlx-charlemagne-noms-");
    const auto exporter = [&](const std::filesystem::path& AChemin) {
        TExportationVarenta e(Couple.BaseXi.get(), TypeModeImportExport::ExportCharlemagne);
        e.FFileOrPathToExport = FromUtf8(AChemin.string());
        return e.Exporter(false, false);
    };
    for (const auto& chemin : {dossier.Chemin() / "absent" / "emploi.txt", dossier.Chemin()}) {
        SCOPED_TRACE(chemin.string());
        essai_fichier_utilisateurs::TMessagesEssai messages;
        EXPECT_FALSE(exporter(chemin));
        EXPECT_EQ(messages.Messages, std::vector<String>{u"Nom de fichier incorrect."});
    }

    const std::string cible = dossier.Ecrire("cible.txt", "ailleurs");
    const std::filesystem::path lien = dossier.Chemin() / "emploi.txt";
    std::filesystem::create_symlink(cible, lien);
    essai_fichier_utilisateurs::TMessagesEssai messages;
    ASSERT_TRUE(exporter(lien));
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(LireFichierEssai(cible), "ailleurs");
    EXPECT_FALSE(std::filesystem::is_symlink(lien));
    EXPECT_EQ(LireFichierEssai(lien.string()), Exporter());
    struct stat s{};
    ASSERT_EQ(::stat(lien.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
}

// Without UAI the establishment is still written, its weeks and holidays are not; the flags set
// for the export do not reach the base's file.
TEST_F(ExportCharlemagne, WithoutUaiNoWeeksNorHolidaysAndTheBaseUnchanged) {
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    ComPtr<ITransactionBase> t;
    b.DebuterTransaction(false, t);
    const uint32_t entree = b.XiEtablissementBase()
                                ->GetArticleExistant(b.XiEtablissementBase()->NumeroEtablissementPrincipal())
                                ->Contenu()
                                .NumeroEtablissement;
    TypeEtablissement etablissement = b.XiEtablissement()->GetArticleExistant(entree)->Contenu();
    etablissement.NumeroRNE.clear();
    b.XiEtablissement()->ModifierArticle(entree, etablissement);
    t->Valider();
    const std::string fichier = Dossier.Chemin + "/ecole.tlx";
    const std::string avant = LireFichierEssai(fichier);

    const std::string texte = Exporter();
    EXPECT_NE(texte.find("ETABLISSEMENT\r\n\tLyc\xE9" "e de la mer\r\nCOURS\t8\r\n"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("SEMAINE"), std::string::npos);
    EXPECT_EQ(texte.find("CONGES"), std::string::npos);
    EXPECT_TRUE(LireFichierEssai(fichier) == avant);
    for (const uint32_t c : {1u, 2u, 3u}) EXPECT_FALSE(b.XiCours()->GetArticleExistant(c)->Contenu().DansDomaine);
}

// Names typed or pasted with a tab or a line break keep their line and their field: the file has
// no quoting, so such characters go out as blanks.
TEST_F(ExportCharlemagne, ATabOrALineBreakInANameStaysInItsField) {
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    ComPtr<ITransactionBase> t;
    b.DebuterTransaction(false, t);
    const auto renommer = [](auto& ATable, uint32_t ANumero, auto AChangement) {
        auto article = ATable.GetArticleExistant(ANumero)->Contenu();
        AChangement(article);
        ATable.ModifierArticle(ANumero, article);
    };
    renommer(*b.XiProfesseur(), b.XiProfesseur()->NumeroDeIdent(Idents.at("martin")),
             [](TypeProfesseur& p) { p.Prenom = u"Anne\tMarie"; });
    renommer(*b.XiGroupe(), b.XiGroupe()->NumeroDeIdent(Idents.at("g")),
             [](TypeGroupe& g) { g.NomTlx = u"LV2\r\nesp"; });
    renommer(*b.XiSalle(), b.XiSalle()->NumeroDeIdent(Idents.at("s12")),
             [](TypeSalle& s) { s.Nom = u"S\x0B" u"12\n"; });
    t->Valider();

    const std::string texte = Exporter();
    EXPECT_NE(texte.find(AvecIdents("#martin\t2\tMARTIN\tAnne Marie\r\n")), std::string::npos) << texte;
    EXPECT_NE(texte.find(AvecIdents("GROUPE\t1\r\n#g\tLV2  esp\r\n")), std::string::npos) << texte;
    EXPECT_NE(texte.find(AvecIdents("\t#espagnol\tS 12 \tG\r\n")), std::string::npos) << texte;
    // Every record on its own line: the same lines as the byte-for-byte file.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), std::count(texte.begin(), texte.end(), '\r'));
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 79);
}

// A grid of 55-minute sequences in two places: a course of two places ends one sequence after
// its start, not two rounded half-sequences (56 minutes) after it.
TEST_F(ExportCharlemagne, TheEndOfACourseIsItsLengthInTheGridNotItsRoundedPlaces) {
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    ComPtr<ITransactionBase> t;
    b.DebuterTransaction(false, t);
    ASSERT_EQ(b.ParametresGrille()->PlacesParSequence(), 2u);
    b.ParametresGrille()->SetDureeSequence(DureeDepuisEntierSurEntier(55, 1440));
    t->Valider();

    const std::string texte = Exporter();
    // The Tuesday course of two places: its start and end fields.
    const size_t ligne = texte.find("	Ma	");
    ASSERT_NE(ligne, std::string::npos) << texte;
    const std::string debut = texte.substr(ligne + 4, 4), fin = texte.substr(ligne + 9, 4);
    const auto minutes = [](const std::string& AHeure) { return std::stoi(AHeure.substr(0, 2)) * 60 + std::stoi(AHeure.substr(2)); };
    EXPECT_EQ(minutes(fin) - minutes(debut), 55) << debut << " " << fin;
}

// A school that does not work on Monday: the week's first day of courses is Tuesday, its second
// Wednesday, whatever rank they have among the working days.
TEST_F(ExportCharlemagne, TheDayIsTheWorkingDayOfTheCoursesRank) {
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    ComPtr<ITransactionBase> t;
    b.DebuterTransaction(false, t);
    ASSERT_EQ(b.ParametresGrille()->JourGrilleEnJourSemaine(0), 2u) << "the grid starts on Monday";
    TypeJoursOuvres jours = b.ParametresGrille()->JoursOuvres();
    jours[0] = false;
    b.ParametresGrille()->SetJoursOuvres(jours);
    t->Valider();

    const std::string texte = Exporter();
    EXPECT_NE(texte.find(AvecIdents("\tB\tMa\t0830\t1000\t#martin\t#g\t")), std::string::npos) << texte;
    EXPECT_NE(texte.find(AvecIdents("#c5a\t\tMe\t0830\t0930\t#martin\t\t\t#latin\t\tC\r\n")), std::string::npos)
        << texte;
    EXPECT_EQ(texte.find("\tLu\t"), std::string::npos) << texte;
}

// The file is in the ANSI code page: a letter it cannot hold is written "?", and the run says
// which values lost some, once; a file without such letters says nothing.
TEST_F(ExportCharlemagne, LettersTheCodePageCannotHoldAreQuestionMarksAndTold) {
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    ComPtr<ITransactionBase> t;
    b.DebuterTransaction(false, t);
    PourChaqueArticleVarenta(*b.XiProfesseur(), [&](uint32_t n, const TypeProfesseur& p) {
        if (p.Nom != u"Martin") return;
        TypeProfesseur r = p;
        r.Prenom = u"Ștefania";  // s with a comma below: not in Windows-1252
        b.XiProfesseur()->ModifierArticle(n, r);
    });
    PourChaqueArticleVarenta(*b.XiMatiere(), [&](uint32_t n, const TypeMatiere& m) {
        if (m.Libelle != u"Latin") return;
        TypeMatiere r = m;
        r.Libelle = u"Latin \U0001F4DA";
        b.XiMatiere()->ModifierArticle(n, r);
    });
    PourChaqueArticleVarenta(*b.XiSalle(), [&](uint32_t n, const TypeSalle& s) {
        TypeSalle r = s;
        r.Nom += u" Ω";  // on each of its six courses' lines, told once
        b.XiSalle()->ModifierArticle(n, r);
    });
    t->Valider();

    TDossierEssai dossier("tlx-charlemagne-pertes-");
    const std::filesystem::path chemin = dossier.Chemin() / "emploi.txt";
    TExportationVarenta e(Couple.BaseXi.get(), TypeModeImportExport::ExportCharlemagne);
    e.FFileOrPathToExport = FromUtf8(chemin.string());
    essai_fichier_utilisateurs::TMessagesEssai messages;
    ASSERT_TRUE(e.Exporter(false, false));
    const std::string texte = LireFichierEssai(chemin.string());
    EXPECT_NE(texte.find("\t2\tMARTIN\t?tefania\r\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\tLatin ?\r\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\tS12 ?\tG\r\n"), std::string::npos) << texte;
    EXPECT_EQ(messages.Messages,
              std::vector<String>{u"3 valeur(s) contiennent des caractères que la page de codes du fichier ne peut pas "
                                  u"contenir, écrits \"?\" :\r\n\tȘtefania\r\n\tLatin \U0001F4DA\r\n\tS12 Ω"});
}

} // namespace
