// The exported council and meeting tables of one small school base: a council session of two
// places per sequence starting at the grid's third place, a placed council and an unplaced one, a
// session hour, two people convened; a meeting session at 17:00 for two hours with one meeting
// about a subject and one about none. Read back by two dBase readers, the XML form by xmllint.

#include "exchange/exports/TablesConseilsVarenta.h"

#include "exchange/exports/TablesEmploiDuTempsVarenta.h"
#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesRencontresEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

using namespace essai_tables_export;
using namespace essai_tables_varenta;

namespace essai_tables_conseils_varenta {

// Monday 4 November 2024, in days from the date origin.
constexpr int64_t cLundi = 45600;

class TTablesConseilsVarentaEssai : public TBaseTablesVarentaEssai {
protected:
    void SetUp() override {
        TBaseTablesVarentaEssai::SetUp();
        const TParametresGrille& grille = *Couple.BaseXi->ParametresGrille();
        Contexte.Grille.PlacesParJour = int32_t(grille.PlacesParJour());
        Contexte.Grille.NbPlaces = 5 * Contexte.Grille.PlacesParJour;
        Contexte.Grille.MinutesPremiereHeure = 480;
    }

    void Remplir(TBaseXiBrvEssai& b) override {
        b.ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        TypePeriodeNotation periode = Defaut(*b.XiPeriodeNotation());
        periode.Libelle = u"Bilan de novembre";
        const uint32_t trimestre = Creer(*b.XiPeriodeNotation(), periode, "trimestre");
        TypeSessionConseil session = Defaut(*b.XiSessionConseil());
        session.Libelle = u"Conseils du premier trimestre";
        session.DateDebut = EncodeDate(2024, 11, 4);
        session.DateFin = EncodeDate(2024, 11, 8);
        session.PlaceRelativeATlx = 2;
        session.PlacesParSequence = 2;
        session.DureeParJour = 8;
        session.JoursDansSession = 5;
        session.PlacesDansSession = 40;
        session.NumeroPeriodeNotation = trimestre;
        const uint32_t s = Creer(*b.XiSessionConseil(), session, "session");
        const auto conseil = [&](uint32_t APlace, const char* ACours, const char* AConseil) {
            TypeCours cours = Defaut(*b.XiCours());
            cours.StatutCours = ConseilDeClasse;
            cours.Place = APlace;
            cours.Duree = 2;
            TypeConseilDeClasse c = Defaut(*b.XiConseilDeClasse());
            c.NumeroSession = s;
            c.NumeroCours = Creer(*b.XiCours(), cours, ACours);
            c.ClotureNotes = EncodeDate(2024, 10, 31);
            return Creer(*b.XiConseilDeClasse(), c, AConseil);
        };
        // Tuesday, the fourth place of the session's day.
        const uint32_t place = conseil(8 + 3, "coursconseil", "conseil");
        conseil(65535, "coursnonplace", "nonplace");
        TypeHoraireSession horaire = Defaut(*b.XiHoraireSession());
        horaire.NumeroSession = s;
        horaire.PlaceDansJour = 1;
        horaire.PositionPlage = H_Fin;
        horaire.Horaire = EncodeTime(9, 30, 0, 0);
        Creer(*b.XiHoraireSession(), horaire, "horaire");

        const uint32_t a = CreerClasse(b, u"2A", "2A");
        const uint32_t alice = Nommer(*b.XiEleve(), conseils_essai::Eleve(b, u"Durand"), "alice");
        Creer(*b.XiRelationRessourceEleve(),
              TypeRelationRessourceEleve{0, Classe, a, alice, EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4)}, "dans2A");
        const uint32_t proviseur = Nommer(*b.XiPersonnel(), conseils_essai::Personnel(b, u"Leroy"), "proviseur");
        Creer(*b.XiConvocationConseil(), TypeConvocationConseil{0, place, GCC_President, proviseur, true}, "president");
        Creer(*b.XiConvocationConseil(), TypeConvocationConseil{0, place, GCC_Eleve, alice, false}, "deleguee");

        TypeSessionRencontre rencontres = Defaut(*b.XiSessionRencontre());
        rencontres.Libelle = u"Rencontres de janvier";
        rencontres.Jour = EncodeDate(2025, 1, 23);
        rencontres.DebutSession = 1020;
        rencontres.Duree = 120;
        const uint32_t sr = Creer(*b.XiSessionRencontre(), rencontres, "rencontres");
        const uint32_t petit = Nommer(*b.XiProfesseur(), rencontres_essai::Professeur(b, u"Petit"), "petit");
        TypeMatiere matiere = Defaut(*b.XiMatiere());
        matiere.Code = u"MATH";
        matiere.Libelle = u"Mathématiques";
        const uint32_t maths = Creer(*b.XiMatiere(), matiere, "maths");
        const auto rencontre = [&](uint32_t APlace, const char* ANom) {
            TypeRencontre r = Defaut(*b.XiRencontre());
            r.NumeroSessionRencontre = sr;
            r.NumeroEleve = alice;
            r.NumeroProfesseur = petit;
            r.Place = APlace;
            r.Duree = 10;
            return Creer(*b.XiRencontre(), r, ANom);
        };
        const uint32_t avecMatiere = rencontre(1030, "avecmatiere");
        rencontre(1050, "sansmatiere");
        Creer(*b.XiRelationRencontreMatiere(), TypeRelationRencontreMatiere{0, avecMatiere, maths, 0}, "sujet");
    }
};

} // namespace essai_tables_conseils_varenta

using namespace essai_tables_conseils_varenta;
using TablesConseilsVarenta = TTablesConseilsVarentaEssai;

// The grid the base is created with: places of 30 minutes, sequences of 60, from 08:00 here; the
// session's places are half sequences (30 minutes) from the third place of the day (09:00).
TEST_F(TablesConseilsVarenta, EachTableIsReadBackWithItsValuesByTwoReaders) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    const TParametresGrille& grille = *Couple.BaseXi->ParametresGrille();
    ASSERT_EQ(grille.DureePlaceEnMinutes(), 30);
    ASSERT_EQ(grille.DureeSequenceEnMinutes(), 60);
    const int64_t debutSession = cLundi * 1440 + 540;
    // Tuesday: one working day on, then three places of 30 minutes.
    const std::string placeConseil = std::to_string(debutSession + 1440 + 90);
    const std::string horaires = "IDENT=#horaire|SESSION=#session|LIBELLE=09:30|PLACEDSJ=" +
                                 std::to_string(debutSession + 30) + "|POSPLAGE=Fin\n";
    const TCasTableVarenta cas[] = {
        {u"TLX_SESSIONCONSEIL", ExporterTableSessionConseil,
         "IDENT=#session|LIBELLE=Conseils du premier trimestre|DATEDEBUT=20241104|DATEFIN=20241108|PLACEEDT=540|"
         "PLACEPARH=2|DUREEPARJ=240|JDSSESSION=5|PLDSSESS=40|PERSESSCON=#trimestre\n"},
        {u"TLX_CONSEILDECLASSE", ExporterTableConseilDeClasse,
         "IDENT=#conseil|SESSION=#session|COURS=#coursconseil|CLOTURE=20241031\n"
         "IDENT=#nonplace|SESSION=#session|COURS=#coursnonplace|CLOTURE=20241031\n"},
        {u"TLX_HORAIRESESSION", ExporterTableHoraireSession,
horaires.c_str()},
        {u"TLX_CONVOCATION", ExporterTableConvocation,
         "IDENT=#president|CONSEIL=#conseil|GENRE=President|CONVOQUE=#proviseur\n"
         "IDENT=#deleguee|CONSEIL=#conseil|GENRE=Eleve|CONVOQUE=#alice\n"},
        {u"TLX_SESSIONSRENCONTRE", ExporterTableSessionsRencontre,
         "IDENT=#rencontres|LIBELLE=Rencontres de janvier|JOUR=20250123|DEBUT=1020|FIN=1140\n"},
        // The pupil's class on the session's day; no linked subject: 0.
        {u"TLX_RENCONTRES", ExporterTableRencontres,
         "IDENT=#avecmatiere|NOSESSION=#rencontres|NOELEVE=#alice|NOCLASSE=#2A|NOPROF=#petit|NOMATIERE=#maths|"
         "DEBUT=1030|FIN=1040\n"
         "IDENT=#sansmatiere|NOSESSION=#rencontres|NOELEVE=#alice|NOCLASSE=#2A|NOPROF=#petit|NOMATIERE=0|"
         "DEBUT=1050|FIN=1060\n"},
    };
    for (const TCasTableVarenta& c : cas) VerifierFin(c.Nom, c.Routine, c.Fin);

    // A council course's place and duration are minutes of its session; unplaced, -1.
    TDossierEssai dossier("tlx-tables-conseils-cours-");
    const std::string cours = LireParLeProjet(dossier.Ecrire("C.DBF", Ecrire(u"TLX_COURS", ExporterTableCours, 0)));
    EXPECT_NE(cours.find(AvecIdents("IDENT=#coursconseil|STATUT=Conseil|ETAT=Echec|PLACEMN=|DUREEMN=|PLACE=" +
                                    placeConseil + "|DUREE=60|PERIODE=|")),
              std::string::npos)
        << cours;
    EXPECT_NE(cours.find(AvecIdents("IDENT=#coursnonplace|STATUT=Conseil|ETAT=Echec|PLACEMN=|DUREEMN=|PLACE=-1|DUREE=60|")),
              std::string::npos)
        << cours;
}

// JOUR is a date ten characters wide: the date, then two spaces.
TEST_F(TablesConseilsVarenta, AMeetingSessionsDayIsTenCharactersWide) {
    const std::string octets = Ecrire(u"TLX_SESSIONSRENCONTRE", ExporterTableSessionsRencontre, 0);
    ASSERT_GT(octets.size(), 32u);
    const size_t entete = uint8_t(octets[8]) | size_t(uint8_t(octets[9])) << 8;
    const std::string ident = std::to_string(Idents.at("rencontres"));
    const std::string attendu = " " + std::string(10 - ident.size(), ' ') + ident + "Rencontres de janvier" +
                                std::string(19, ' ') + "20250123  " + "      1020" + "      1140";
    ASSERT_EQ(octets.size(), entete + attendu.size() + 1);
    EXPECT_EQ(octets.substr(entete, attendu.size()), attendu);
}

TEST_F(TablesConseilsVarenta, XmlTablesAreWellFormed) {
    int statut = -1;
    Sortie("command -v xmllint >/dev/null", statut);
    if (statut != 0) GTEST_SKIP() << "xmllint is missing: install libxml2-utils (scripts/setup)";
    TDossierEssai dossier("tlx-tables-conseils-xml-");
    for (const auto& [nom, routine, fin] :
         {TCasTableVarenta{u"TLX_SESSIONCONSEIL", ExporterTableSessionConseil, ""},
          TCasTableVarenta{u"TLX_CONSEILDECLASSE", ExporterTableConseilDeClasse, ""},
          TCasTableVarenta{u"TLX_HORAIRESESSION", ExporterTableHoraireSession, ""},
          TCasTableVarenta{u"TLX_CONVOCATION", ExporterTableConvocation, ""},
          TCasTableVarenta{u"TLX_SESSIONSRENCONTRE", ExporterTableSessionsRencontre, ""},
          TCasTableVarenta{u"TLX_RENCONTRES", ExporterTableRencontres, ""}}) {
        const std::string chemin = dossier.Ecrire(ToUtf8(nom) + ".XML", Ecrire(nom, routine, 1));
        EXPECT_EQ(Sortie("xmllint --noout " + chemin + " 2>&1", statut), "");
        EXPECT_EQ(statut, 0);
    }
    EXPECT_EQ(Sortie("xmllint --xpath 'string(//TLX_SESSIONSRENCONTRE/FIN)' " +
                         (dossier.Chemin() / "TLX_SESSIONSRENCONTRE.XML").string(),
                     statut),
              "1140\n");
}

TEST_F(TablesConseilsVarenta, ExportsLeaveTheBaseFileAsItWas) {
    VerifierBaseInchangee({ExporterTableSessionConseil, ExporterTableConseilDeClasse, ExporterTableHoraireSession,
                           ExporterTableConvocation, ExporterTableSessionsRencontre, ExporterTableRencontres,
                           ExporterTableCours});
}
