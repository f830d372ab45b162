// The exported tables around the courses of one small school base: a substitution, a memo, a
// tag, a public holiday, a room's absence, a marking period; read back by two dBase readers
// with their 52 week fields, the XML form by xmllint.

#include "exchange/exports/TablesEmploiDuTempsVarenta.h"

#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace essai_tables_export;
using namespace essai_tables_varenta;

namespace essai_tables_emploi_du_temps_varenta {

class TTablesEmploiDuTempsVarentaEssai : public TBaseTablesVarentaEssai {
protected:
    void Remplir(TBaseXiBrvEssai& b) override {
        TypeCours cours = Defaut(*b.XiCours());
        cours.StatusExportationVarenta = SVA_ExporterTlx;
        const uint32_t normal = Creer(*b.XiCours(), cours, "normal");
        cours = Defaut(*b.XiCours());
        cours.StatutCours = EnseignementRemplacement;
        const uint32_t substitut = Creer(*b.XiCours(), cours, "substitut");
        TypeRelationCoursSubstitut substitution{0, normal, substitut, {}};
        substitution.Domaine.AjouterIntervalle(3, 4);
        Creer(*b.XiRelationCoursSubstitut(), substitution, "substitution");
        TypeMemoCours memo{0, u"Apporter la calculatrice", normal, {}};
        memo.Domaine.AjouterIntervalle(52, 52);
        Creer(*b.XiMemoCours(), memo, "memo");
        TypeEtiquetteCours etiquette = Defaut(*b.XiEtiquetteCours());
        etiquette.Raison = u"Visite du port";
        etiquette.Code = u"VP";
        const uint32_t e = Creer(*b.XiEtiquetteCours(), etiquette, "etiquette");
        Creer(*b.XiRelationCoursEtiquette(), TypeRelationCoursEtiquette{0, normal, e, 7}, "tag");
        Creer(*b.XiJourFerie(),
              TypeJourFerie{0, EncodeDate(2024, 11, 1), EncodeDate(2024, 11, 1) + 0.75, u"Toussaint"}, "ferie");
        TypeSalle salle = Defaut(*b.XiSalle());
        salle.Nom = u"Labo";
        const uint32_t labo = Creer(*b.XiSalle(), salle, "labo");
        TypeMotifAbsenceRessource motif = Defaut(*b.XiMotifAbsenceRessource());
        motif.Libelle = u"Travaux du labo";
        const uint32_t travaux = Creer(*b.XiMotifAbsenceRessource(), motif, "motif");
        TypeAbsenceRessource absence = Defaut(*b.XiAbsenceRessource());
        absence.PlaceDebut = 10;
        absence.PlaceFin = 13;
        absence.NumeroMotif = travaux;
        absence.GenreRessource = Salle;
        absence.NumeroRessource = labo;
        const uint32_t absenceLabo = Creer(*b.XiAbsenceRessource(), absence, "absence");
        TypePeriodeNotation periode = Defaut(*b.XiPeriodeNotation());
        periode.Libelle = u"Bilan de mi-année";
        Creer(*b.XiPeriodeNotation(), periode, "periode");
        RemplirCoursEtCalendriers(b, normal, absenceLabo, labo);
    }

    // A parent course and its child, a course out of its weeks, a council, a room on each; four cancellations; a term calendar of two periods and a calendar of none.
    void RemplirCoursEtCalendriers(TBaseXiBrvEssai& b, uint32_t ANormal, uint32_t AAbsence, uint32_t ASalle) {
        TypeMatiere matiere = Defaut(*b.XiMatiere());
        matiere.Code = u"MATH";
        matiere.Libelle = u"Mathématiques";
        const uint32_t maths = Creer(*b.XiMatiere(), matiere, "maths");
        matiere.Code = u"PHY";
        matiere.Libelle = u"Physique";
        const uint32_t physique = Creer(*b.XiMatiere(), matiere, "physique");
        TypeCours cours = Defaut(*b.XiCours());
        cours.NumeroMatiere = maths;
        cours.DansDomaine = true;
        cours.Parente = CoursPere;
        cours.Place = 22;
        cours.Duree = 2;
        cours.ModeRepartition = TypeModeRepartition::QUnProf;
        cours.CoursFilsVolatiles = true;
        cours.StatusExportationVarenta = SVA_NonExporte;
        const uint32_t pere = Creer(*b.XiCours(), cours, "pere");
        cours.Parente = CoursFils;
        cours.NumeroCoursPere = pere;
        cours.NumeroMatiere = physique;
        cours.Place = 1;
        cours.Duree = 1;
        cours.ModeRepartition = TypeModeRepartition::Simple;
        const uint32_t fils = Creer(*b.XiCours(), cours, "fils");
        cours = Defaut(*b.XiCours());
        cours.DansDomaine = false;
        const uint32_t horsDomaine = Creer(*b.XiCours(), cours, "horsdomaine");
        cours = Defaut(*b.XiCours());
        cours.StatutCours = ConseilDeClasse;
        const uint32_t conseil = Creer(*b.XiCours(), cours, "conseil");
        const auto lien = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, const char* ANom) {
            TypeRelationCoursRessource r = Defaut(*b.XiRelationCoursRessource());
            r.NumeroCours = ACours;
            r.GenreRessource = AGenre;
            r.NumeroRessource = ARessource;
            r.NomGroupe = u"G1";
            r.NumeroMatiere = maths;
            r.RessourceObligatoire = true;
            Creer(*b.XiRelationCoursRessource(), r, ANom);
        };
        lien(fils, Salle, ASalle, "lienfils");
        lien(pere, Salle, ASalle, "lienpere");
        lien(horsDomaine, Salle, ASalle, "lienhors");
        lien(conseil, Salle, ASalle, "lienconseil");
        const auto annulation = [&](TypeCauseAnnulationCours ACause, uint32_t ANumeroCause, uint32_t ASemaine,
                                    const char* ANom) {
            TypeAnnulationCours a{0, ANormal, ACause, ANumeroCause, {}};
            a.DomaineAnnulation.AjouterIntervalle(ASemaine, ASemaine);
            Creer(*b.XiAnnulationCours(), a, ANom);
        };
        annulation(cacAbsence, AAbsence, 5, "parabsence");
        annulation(cacManuelle, 0, 6, "manuelle");
        annulation(cacJourFerie, 0, 9, "parferie");
        annulation(cacTemporaire, 0, 7, "temporaire");

        TypeCalendrier calendrier = Defaut(*b.XiCalendrier());
        calendrier.Libelle = u"Trimestres";
        calendrier.ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
        calendrier.Rang = 1;
        const uint32_t trimestres = Creer(*b.XiCalendrier(), calendrier, "trimestres");
        calendrier.Libelle = u"Vide";
        calendrier.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
        calendrier.Rang = 2;
        Creer(*b.XiCalendrier(), calendrier, "vide");
        // Created in the reverse of their weeks: the export writes them in week order.
        for (const auto& [libelle, de, a, code] :
             {std::tuple{u"Deuxième trimestre", 13u, 24u, u"T2"}, std::tuple{u"Premier trimestre", 1u, 12u, u"T1"}}) {
            TypePeriodeCalendrier p = Defaut(*b.XiPeriodeCalendrier());
            p.Libelle = libelle;
            p.DomainePeriode.Vider();
            p.DomainePeriode.AjouterIntervalle(de, a);
            const uint32_t periode = Creer(*b.XiPeriodeCalendrier(), p, ToUtf8(code).c_str());
            TypeAlternance alternance = Defaut(*b.XiAlternance());
            alternance.Code = code;
            alternance.DomaineAlternance.Vider();
            alternance.DomaineAlternance.AjouterIntervalle(de, a);
            TypeRelationAlternancePeriodeCalendrierCalendrier r =
                Defaut(*b.XiRelationAlternancePeriodeCalendrierCalendrier());
            r.OrigineCreation = OCRAPCC_Utilisateur;
            r.NumeroAlternance = Creer(*b.XiAlternance(), alternance, ("alt" + ToUtf8(code)).c_str());
            r.NumeroPeriodeCalendrier = periode;
            r.NumeroCalendrier = trimestres;
            Creer(*b.XiRelationAlternancePeriodeCalendrierCalendrier(), r, ("rel" + ToUtf8(code)).c_str());
        }
    }

    // The 52 week fields of a record: "|D_1=0|D_2=1..." for the weeks given.
    static std::string Semaines(const std::string& APrefixe, std::set<int> ASemaines) {
        std::string texte;
        for (int s = 1; s <= 52; ++s)
            texte += "|" + APrefixe + std::to_string(s) + "=" + (ASemaines.count(s) ? "1" : "0");
        return texte;
    }
};

} // namespace essai_tables_emploi_du_temps_varenta

using namespace essai_tables_emploi_du_temps_varenta;
using TablesEmploiDuTempsVarenta = TTablesEmploiDuTempsVarentaEssai;

TEST_F(TablesEmploiDuTempsVarenta, EachTableIsReadBackWithItsValuesByTwoReaders) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    const int32_t minutes = Contexte.Grille.MinutesParPlace;
    const std::string substitution =
        "IDENT=#substitution|CRSNORM=#normal|CRSSUBST=#substitut" + Semaines("D_", {3, 4}) + "\n";
    const std::string memo = "IDENT=#memo|COURS=#normal|LIBELLE=Apporter la calculatrice" + Semaines("D_", {52}) + "\n";
    // Places of the year as minutes: 10 and 13 places.
    const std::string absence = "IDENT=#absence|RESSOURCE=#labo|GENRE=Salle|MOTIF=#motif|DEBUT=" +
                                std::to_string(10 * minutes) + "|FIN=" + std::to_string(13 * minutes) + "\n";
    const TCasTableVarenta cas[] = {
        {u"TLX_RELATIONCOURSSUBSTITUT", ExporterTableRelationCoursSubstitut, substitution.c_str()},
        {u"TLX_MEMOCOURS", ExporterTableMemoCours, memo.c_str()},
        {u"TLX_RELATIONCOURSETIQUETTE", ExporterTableRelationCoursEtiquette,
         "IDENT=#tag|COURS=#normal|ETIQUETTE=#etiquette|SEMAINE=7\n"},
        {u"TLX_JOURFERIE", ExporterTableJourFerie, "IDENT=#ferie|DEBUT=20241101|FIN=20241101\n"},
        {u"TLX_ABSENCE", ExporterTableAbsence, absence.c_str()},
        {u"TLX_PERIODENOTATION", ExporterTablePeriodeNotation, "IDENT=#periode|LIBELLE=Bilan de mi-année\n"},
    };
    for (const TCasTableVarenta& c : cas) VerifierFin(c.Nom, c.Routine, c.Fin);
}

// A child's place is its offset in its father, a father's its minute in the week from the first
// hour; a council has only its status, state and weeks; a substitute's export status is its
// normal course's; the reasons given for a course are its two bytes in hexadecimal.
TEST_F(TablesEmploiDuTempsVarenta, CoursesWriteTheirPlacesAndDetails) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    Contexte.Grille.PlacesParJour = 20;
    Contexte.Grille.NbPlaces = 100;
    Contexte.Grille.MinutesPremiereHeure = 480;
    const int32_t minutes = Contexte.Grille.MinutesParPlace;
    const std::map<uint32_t, TypeInfosComplementairesVarenta> infos{
        {Couple.BaseXi->XiCours()->NumeroDeIdent(Idents.at("pere")), {TICP_ADetailler_Periodes}}};
    Contexte.InfosComplementaires = &infos;
    // A course's fields from PLACEMN to TRAITAF and NONEXPORT; a new course has the base's
    // first subject (1), alternation (1), modality (2) and weighting (1).
    const auto ligne = [&](const std::string& AIdent, const std::string& AStatut, const std::string& APlaces,
                           const std::string& AMatiere, const std::string& ARepartition, const std::string& AParente,
                           const std::string& AFilsVolatiles, const std::string& ATraitement,
                           const std::string& ANonExporte) {
        return "IDENT=" + AIdent + "|STATUT=" + AStatut + "|ETAT=Echec|" + APlaces + "|PERIODE=SemaineA|MATIERE=" +
               AMatiere + "|DISCIPLINE=|MODELECT=|PRESIDENT=|MODEREPART=" + ARepartition + "|PARENTE=" + AParente +
               "|COENS=0|COURSPERE=" + (AParente == "Fils" ? "#pere" : AIdent) +
               "|ALTERNANCE=1|MODALITE=2|SITE=0|PONDERAT=1|LIBELLE=0|INTERCLAS=0|FILSVOLAT=" + AFilsVolatiles +
               "|TRAITAF=" + ATraitement + "|NONEXPORT=" + ANonExporte + "|ID_COURS=" + AIdent +
               Semaines("D_", {}) + "\n";
    };
    const std::string m = std::to_string(minutes);
    const std::string nonPlace = "PLACEMN=480|DUREEMN=0|PLACE=0|DUREE=0";
    // Status, then taught in its weeks first: the teaching courses, the council, the substitute.
    const std::string tout =
        ligne("#pere", "Enseignement",
              "PLACEMN=" + std::to_string(1440 + 2 * minutes + 480) + "|DUREEMN=" + std::to_string(2 * minutes) +
                  "|PLACE=22|DUREE=2",
              "#maths", "", "Pere", "1", "2", "0004") +
        ligne("#fils", "Enseignement", "PLACEMN=" + m + "|DUREEMN=" + m + "|PLACE=1|DUREE=1", "#physique", "Simple",
              "Fils", "", "2", "") +
        ligne("#normal", "Enseignement", nonPlace, "1", "", "", "", "1", "") +
        ligne("#horsdomaine", "Enseignement", nonPlace, "1", "", "", "", "0", "") +
        "IDENT=#conseil|STATUT=Conseil|ETAT=Echec|PLACEMN=|DUREEMN=|PLACE=|DUREE=|PERIODE=|MATIERE=|DISCIPLINE=|"
        "MODELECT=|PRESIDENT=|MODEREPART=|PARENTE=|COENS=|COURSPERE=|ALTERNANCE=|MODALITE=|SITE=|PONDERAT=|"
        "LIBELLE=|INTERCLAS=|FILSVOLAT=|TRAITAF=|NONEXPORT=|ID_COURS=" +
        Semaines("D_", {}) + "\n" + ligne("#substitut", "Remplacement", nonPlace, "1", "", "", "", "1", "");
    VerifierFin(u"TLX_COURS", ExporterTableCours, tout);
    TDossierEssai dossier("tlx-tables-cours-");
    const std::string lignes =
        LireParLeProjet(dossier.Ecrire("C.DBF", Ecrire(u"TLX_COURS", ExporterTableCours, 0)));
    EXPECT_EQ(lignes, AvecIdents(tout));
}

// A child course names its own subject, not the link's; a council writes only whether the
// resource must attend; a teaching course out of its weeks has no link written.
TEST_F(TablesEmploiDuTempsVarenta, CourseLinksFollowTheirCourse) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    VerifierFin(u"TLX_RELATIONCOURS", ExporterTableRelationCours,
                "IDENT=#lienpere|RESSOURCE=#labo|GENRE=Salle|COURS=#pere|NOMGROUPE=G1|MATIERE=#maths|"
                "ALTERNANCE=1|PONDERAT=0|OBLIGAT=\n"
                "IDENT=#lienfils|RESSOURCE=#labo|GENRE=Salle|COURS=#fils|NOMGROUPE=G1|MATIERE=#physique|"
                "ALTERNANCE=1|PONDERAT=0|OBLIGAT=\n"
                "IDENT=#lienconseil|RESSOURCE=#labo|GENRE=Salle|COURS=#conseil|NOMGROUPE=|MATIERE=|"
                "ALTERNANCE=|PONDERAT=|OBLIGAT=1\n");
    TDossierEssai dossier("tlx-tables-liens-");
    const std::string lignes =
        LireParLeProjet(dossier.Ecrire("R.DBF", Ecrire(u"TLX_RELATIONCOURS", ExporterTableRelationCours, 0)));
    EXPECT_EQ(lignes.find("COURS=" + std::to_string(Idents.at("horsdomaine"))), std::string::npos) << lignes;
}

// Each cause as its code, a public holiday's left blank; IDENT counts the records from 1.
TEST_F(TablesEmploiDuTempsVarenta, CancellationsWriteTheirCause) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    const std::string fin = "IDENT=1|COURS=#normal|CAUSE=#absence" + Semaines("D_", {5}) +
                            "\nIDENT=2|COURS=#normal|CAUSE=0" + Semaines("D_", {6}) +
                            "\nIDENT=3|COURS=#normal|CAUSE=" + Semaines("D_", {9}) +
                            "\nIDENT=4|COURS=#normal|CAUSE=-2" + Semaines("D_", {7}) + "\n";
    VerifierFin(u"TLX_ANNULATIONCOURS", ExporterTableAnnulationCours, fin);
}

// The term calendar's periods in week order, numbered within it; the calendar without periods
// writes nothing.
TEST_F(TablesEmploiDuTempsVarenta, CalendarsWriteTheirPeriodsInWeekOrder) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    std::set<int> premier, deuxieme;
    for (int s = 1; s <= 12; ++s) premier.insert(s);
    for (int s = 13; s <= 24; ++s) deuxieme.insert(s);
    const std::string fin = "NCAL=#trimestres|TYPE=T|LIBELLE=Premier trimestre|ORDRE=1|NP=2" +
                            Semaines("DOM", premier) +
                            "\nNCAL=#trimestres|TYPE=T|LIBELLE=Deuxième trimestre|ORDRE=2|NP=2" +
                            Semaines("DOM", deuxieme) + "\n";
    VerifierFin(u"TLX_CALENDRIER", ExporterTableCalendrier, fin);
}

// The labels the base is created with (from 08:00), the first place's start moved to midnight.
TEST_F(TablesEmploiDuTempsVarenta, HourLabelsGiveOneRecordPerPlaceOfTheDay) {
    TParametresLibelle& libelles = *Couple.BaseXi->ParametresLibelle();
    libelles.SetHeureLibelleHoraire(H_Debut, 0, TDateTime(0.0));
    TDossierEssai dossier("tlx-tables-heures-");
    const std::string lignes =
        LireParLeProjet(dossier.Ecrire("H.DBF", Ecrire(u"TLX_LIBELLEHEURE", ExporterTableLibelleHeure, 0)));
    const TParametresGrille& grille = *Couple.BaseXi->ParametresGrille();
    ASSERT_EQ(grille.SequencesParJour(), 10u);
    EXPECT_EQ(size_t(std::count(lignes.begin(), lignes.end(), '\n')), grille.PlacesParJour());
    // Midnight is a blank date, any later time the day of time zero; past the sequences of the
    // day, a blank sequence shown nowhere.
    for (const char* ligne :
         {"IPLACE=0|STRHEURDEB=00h00|HEUREDEB=|ECRANDEB=1|IMPRDEB=1|STRHEURFIN=08h30|HEUREFIN=18991230|ECRANFIN=0|"
          "IMPRFIN=0|NOMSEQ=1|ECRANSEQ=1|IMPRSEQ=1|AFFICHSEQ=0\n",
          "IPLACE=1|STRHEURDEB=08h30|HEUREDEB=18991230|ECRANDEB=0|IMPRDEB=0|STRHEURFIN=09h00|HEUREFIN=18991230|"
          "ECRANFIN=1|IMPRFIN=1|NOMSEQ=2|ECRANSEQ=1|IMPRSEQ=1|AFFICHSEQ=0\n",
          "IPLACE=10|STRHEURDEB=13h00|HEUREDEB=18991230|ECRANDEB=1|IMPRDEB=1|STRHEURFIN=13h30|HEUREFIN=18991230|"
          "ECRANFIN=0|IMPRFIN=0|NOMSEQ=|ECRANSEQ=0|IMPRSEQ=0|AFFICHSEQ=0\n"})
        EXPECT_NE(lignes.find(ligne), std::string::npos) << ligne;
}

TEST_F(TablesEmploiDuTempsVarenta, XmlTablesAreWellFormed) {
    int statut = -1;
    Sortie("command -v xmllint >/dev/null", statut);
    if (statut != 0) GTEST_SKIP() << "xmllint is missing: install libxml2-utils (scripts/setup)";
    TDossierEssai dossier("tlx-tables-edt-xml-");
    for (const auto& [nom, routine, fin] :
         {TCasTableVarenta{u"TLX_RELATIONCOURSSUBSTITUT", ExporterTableRelationCoursSubstitut, ""},
          TCasTableVarenta{u"TLX_MEMOCOURS", ExporterTableMemoCours, ""},
          TCasTableVarenta{u"TLX_RELATIONCOURSETIQUETTE", ExporterTableRelationCoursEtiquette, ""},
          TCasTableVarenta{u"TLX_JOURFERIE", ExporterTableJourFerie, ""},
          TCasTableVarenta{u"TLX_ABSENCE", ExporterTableAbsence, ""},
          TCasTableVarenta{u"TLX_PERIODENOTATION", ExporterTablePeriodeNotation, ""},
          TCasTableVarenta{u"TLX_LIBELLEHEURE", ExporterTableLibelleHeure, ""},
          TCasTableVarenta{u"TLX_COURS", ExporterTableCours, ""},
          TCasTableVarenta{u"TLX_RELATIONCOURS", ExporterTableRelationCours, ""},
          TCasTableVarenta{u"TLX_ANNULATIONCOURS", ExporterTableAnnulationCours, ""},
          TCasTableVarenta{u"TLX_CALENDRIER", ExporterTableCalendrier, ""}}) {
        const std::string chemin = dossier.Ecrire(ToUtf8(nom) + ".XML", Ecrire(nom, routine, 1));
        EXPECT_EQ(Sortie("xmllint --noout " + chemin + " 2>&1", statut), "");
        EXPECT_EQ(statut, 0);
    }
    EXPECT_EQ(Sortie("xmllint --xpath 'concat(count(//TLX_MEMOCOURS/*), \"|\", string(//TLX_MEMOCOURS/D_52))' " +
                         (dossier.Chemin() / "TLX_MEMOCOURS.XML").string(),
                     statut),
              "55|1\n");
}

TEST_F(TablesEmploiDuTempsVarenta, ExportsLeaveTheBaseFileAsItWas) {
    VerifierBaseInchangee({ExporterTableRelationCoursSubstitut, ExporterTableMemoCours,
                           ExporterTableRelationCoursEtiquette, ExporterTableJourFerie, ExporterTableAbsence,
                           ExporterTablePeriodeNotation, ExporterTableLibelleHeure,
                           ExporterTableCours, ExporterTableRelationCours, ExporterTableAnnulationCours,
                           ExporterTableCalendrier});
}
