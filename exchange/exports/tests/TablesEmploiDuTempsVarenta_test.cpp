// The exported tables around the courses of one small school base: a substitution, a memo, a
// tag, a public holiday, a room's absence, a marking period; read back by two dBase readers
// with their 52 week fields, the XML form by xmllint.

#include "exchange/exports/TablesEmploiDuTempsVarenta.h"

#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace essai_tables_export;
using namespace essai_tables_varenta;

namespace essai_tables_emploi_du_temps_varenta {

class TTablesEmploiDuTempsVarentaEssai : public TBaseTablesVarentaEssai {
protected:
    void Remplir(TBaseXiBrvEssai& b) override {
        const uint32_t normal = Creer(*b.XiCours(), Defaut(*b.XiCours()), "normal");
        const uint32_t substitut = Creer(*b.XiCours(), Defaut(*b.XiCours()), "substitut");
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
        Creer(*b.XiAbsenceRessource(), absence, "absence");
        TypePeriodeNotation periode = Defaut(*b.XiPeriodeNotation());
        periode.Libelle = u"Bilan de mi-année";
        Creer(*b.XiPeriodeNotation(), periode, "periode");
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
          TCasTableVarenta{u"TLX_LIBELLEHEURE", ExporterTableLibelleHeure, ""}}) {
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
                           ExporterTablePeriodeNotation, ExporterTableLibelleHeure});
}
