#include "data/settings/VacancesScolaires.h"
#include "data/settings/tests/ParametresEssai.h"
#include "foundation/files/File.h"
#include "foundation/files/Path.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/xml/DocumentXML.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

using namespace essai_parametres;

namespace {

class Annee : public ::testing::Test {
protected:
    void SetUp() override {
        FGrille.InitialiserValeurs();
        FAnnee.InitialiserValeurs();
    }
    THorlogeFixe FHorloge;
    TParametresGrille FGrille;
    TParametresAnnee FAnnee{&FGrille};
};

TEST_F(Annee, DefaultsOfANewBase) {
    // Not a French distribution: 1 September of this year, moved to the first Monday.
    EXPECT_EQ(double(FAnnee.PremiereDate()), double(EncodeDate(2025, 9, 1))); // a Monday already
    EXPECT_EQ(double(FAnnee.DerniereDate()), double(EncodeDate(2025, 9, 1) + 363));
    EXPECT_EQ(FAnnee.NombreSemaines(), 36);
    EXPECT_EQ(FAnnee.DomaineAnnee(), CDomainePlein);
    EXPECT_EQ(FAnnee.CouleurFrequence(QZ1), 3718890);
    EXPECT_EQ(FAnnee.CouleurFrequence(QZ2), 16763289);
    EXPECT_TRUE(FAnnee.FrequencesActives());
    EXPECT_EQ(FAnnee.AnneeScolaire(), u"2025-2026");
    EXPECT_EQ(double(FAnnee.DateNotationFin()), double(FAnnee.DerniereDate()));
    EXPECT_EQ(double(FAnnee.GetDateFinPeriodeNotation(PremierTrimestre)), double(FAnnee.PremiereDate() + 363 / 4));
    EXPECT_EQ(double(FAnnee.GetDateFinPeriodeNotation(PremierSemestre)), double(FAnnee.PremiereDate() + 363 / 2));
    EXPECT_TRUE(FAnnee.DomainesFrequences()[QZ1].Contient(1));
    EXPECT_TRUE(FAnnee.DomainesFrequences()[QZ2].Contient(52));
}

TEST_F(Annee, WeeksOfTheYear) {
    FAnnee.SetPremiereEtDerniereDate(false, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
    EXPECT_EQ(double(FAnnee.DateDebutPremiereSemaine()), double(EncodeDate(2024, 9, 2)));
    EXPECT_EQ(double(FAnnee.DateFinDerniereSemaine()), double(EncodeDate(2025, 7, 6)));
    bool dansAnnee = false;
    EXPECT_EQ(FAnnee.NumeroSemaineDeDate(EncodeDate(2025, 7, 6), dansAnnee), 44);
    EXPECT_FALSE(dansAnnee); // after the last date
    EXPECT_EQ(FAnnee.NumeroSemaineDeDate(EncodeDate(2024, 9, 10), dansAnnee), 2);
    EXPECT_TRUE(dansAnnee);
    EXPECT_EQ(FAnnee.NumeroSemaineDeDate(EncodeDate(2024, 8, 30), dansAnnee), 0);
    EXPECT_EQ(FAnnee.NumeroSemaineDeDate(EncodeDate(2025, 8, 30), dansAnnee), 44);
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 44);
    EXPECT_EQ(FAnnee.DomaineAnnee(), annee);
    EXPECT_EQ(double(FAnnee.DateDeSemaine(3)), double(EncodeDate(2024, 9, 16)));
    EXPECT_EQ(double(FAnnee.DateDeSemaine(0)), 0);
    // A span of 364 days or more is cut to 52 weeks.
    FAnnee.SetPremiereEtDerniereDate(false, EncodeDate(2025, 9, 30), EncodeDate(2024, 9, 2));
    EXPECT_EQ(FAnnee.DomaineAnnee(), CDomainePlein);
    EXPECT_EQ(double(FAnnee.DerniereDate()), double(EncodeDate(2024, 9, 2) + 363));
    EXPECT_EQ(double(FAnnee.DateFinDerniereSemaine()), double(FAnnee.DerniereDate()));
}

TEST_F(Annee, DatesAndDomains) {
    FAnnee.SetPremiereEtDerniereDate(false, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 4)); // a Wednesday
    TDateTime premiere, derniere;
    FAnnee.DatesDuDomaine(TypeDomaine(), premiere, derniere);
    EXPECT_EQ(double(premiere), double(FAnnee.DerniereDate()));
    EXPECT_EQ(double(derniere), double(FAnnee.DerniereDate()));
    TypeDomaine d;
    d.AjouterIntervalle(1, 2);
    d.AjouterSemaine(4);
    FAnnee.DatesDuDomaine(d, premiere, derniere);
    EXPECT_EQ(double(premiere), double(EncodeDate(2024, 9, 4))); // not before the first date
    EXPECT_EQ(double(derniere), double(EncodeDate(2024, 9, 29)));
    const TIntervalDatetimeDynArray intervalles = FAnnee.IntervallesDuDomaine(d);
    ASSERT_EQ(intervalles.size(), 2u);
    EXPECT_EQ(double(intervalles[0].DateFin), double(EncodeDate(2024, 9, 15)));
    EXPECT_EQ(double(intervalles[1].DateDebut), double(EncodeDate(2024, 9, 23)));
    EXPECT_TRUE(FAnnee.IntervallesDuDomaine(TypeDomaine()).empty());
    EXPECT_EQ(FAnnee.DomaineDepuisDates(EncodeDate(2024, 9, 10), EncodeDate(2024, 9, 24)), [] {
        TypeDomaine r;
        r.AjouterIntervalle(2, 4);
        return r;
    }());
    EXPECT_FALSE(FAnnee.EstAvantAnneeScolaire(true, 0));
    EXPECT_TRUE(FAnnee.EstAvantAnneeScolaire(false, FAnnee.PremiereDate()));
    EXPECT_FALSE(FAnnee.EstAvantAnneeScolaire(true, FAnnee.PremiereDate()));
    EXPECT_EQ(double(FAnnee.DateDansAnnee(0)), double(EncodeDate(2025, 3, 1))); // today
    EXPECT_EQ(double(FAnnee.DateDansAnnee(EncodeDate(2026, 1, 1))), double(FAnnee.DerniereDate()));
    EXPECT_EQ(FAnnee.SemaineCourante(), 26);
    EXPECT_EQ(FAnnee.AnneeDeDebut(), 2024);
    String debut, fin, libelle;
    FAnnee.DatesSemaineEnChaine(1, debut, fin);
    EXPECT_EQ(debut, u"04/09/2024");
    EXPECT_EQ(fin, u"07/09/2024"); // Monday + the grid day of the last working day (Saturday)
    FAnnee.LibelleSemaine(1, u"S1", u"Semaine ", libelle);
    EXPECT_EQ(libelle, u"Semaine S1 (04/09/2024 - 07/09/2024)");
    FAnnee.DatesSemaineEnChaine(0, debut, fin);
    EXPECT_TRUE(debut.empty() && fin.empty());
}

// A period that runs past an end of the year's 52 weeks keeps the weeks it shares with them:
// a council session made in the last days of the year ends 7 days later, after them.
TEST_F(Annee, PeriodsReachingPastTheYearKeepTheirWeeksInIt) {
    // 1 September 2026 is a Tuesday: week 1 starts on Monday 31 August, week 52 ends on 29 August
    // 2027, to which the year is cut; week 18 runs over the new year (28 December to 3 January).
    FAnnee.SetPremiereEtDerniereDate(false, EncodeDate(2027, 8, 31), EncodeDate(2026, 9, 1));
    ASSERT_EQ(double(FAnnee.DerniereDate()), double(EncodeDate(2027, 8, 29)));
    const auto semaines = [](uint32_t APremiere, uint32_t ADerniere) {
        TypeDomaine r;
        if (APremiere) r.AjouterIntervalle(APremiere, ADerniere);
        return r;
    };
    struct Cas {
        TDateTime debut, fin;
        TypeDomaine attendu;
    } cas[] = {
        {EncodeDate(2026, 12, 28), EncodeDate(2027, 1, 3), semaines(18, 18)},
        {EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), semaines(14, 18)},
        {EncodeDate(2027, 8, 25), EncodeDate(2027, 9, 1), semaines(52, 52)}, // a session's default end
        {EncodeDate(2027, 9, 1), EncodeDate(2027, 8, 25), semaines(52, 52)}, // either order
        {EncodeDate(2026, 9, 1), EncodeDate(2027, 8, 31), semaines(1, 52)},
        {EncodeDate(2026, 8, 20), EncodeDate(2026, 9, 8), semaines(1, 2)},
        {EncodeDate(2027, 8, 31), EncodeDate(2027, 9, 7), semaines(0, 0)}, // wholly after
        {EncodeDate(2026, 8, 1), EncodeDate(2026, 8, 30), semaines(0, 0)}, // wholly before
        {EncodeDate(2026, 12, 28), TDateTime(0), semaines(0, 0)},          // no end date
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(DateToStr(c.debut) + u" " + DateToStr(c.fin)));
        EXPECT_EQ(FAnnee.DomaineDepuisDates(c.debut, c.fin), c.attendu);
    }
}

TEST_F(Annee, ForcedDatesArePublishedUnchanged) {
    std::vector<TEnregistrement> journal;
    TLienEssai lien(u"ANNEE", &journal);
    FAnnee.SetPersistance(&lien);
    FAnnee.SetPremiereEtDerniereDate(false, FAnnee.DerniereDate(), FAnnee.PremiereDate());
    EXPECT_TRUE(journal.empty());
    FAnnee.SetPremiereEtDerniereDate(true, FAnnee.DerniereDate(), FAnnee.PremiereDate());
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].Operation, TParametresAnnee::opPremiereEtDerniereDate);
    EXPECT_NE(journal[0].Parametre(u"PF"), nullptr);
    FAnnee.SetPersistance(nullptr);
}

TEST(Frequences, DefaultAlternationAndReassignment) {
    TypeDomaine exclues = CDomainePlein;
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 44);
    exclues.EnleverDomaine(annee);
    TypeDomainesFrequences f;
    TParametresAnnee::FrequencesParDefaut(exclues, f);
    EXPECT_EQ(f[H], annee);
    for (uint32_t s = 1; s <= 44; ++s) {
        EXPECT_EQ(f[QZ1].Contient(s), s % 2 == 1) << s;
        EXPECT_EQ(f[QZ2].Contient(s), s % 2 == 0) << s;
    }
    EXPECT_FALSE(f[QZ1].Contient(45) || f[QZ2].Contient(45));
    // Week 3 put in B, and the weeks after it alternate again; week 6 is fixed.
    TypeDomaine fixes;
    fixes.AjouterSemaine(6);
    TParametresAnnee::AffecterFrequenceSemaine(f, 3, QZ2, fixes, true);
    EXPECT_TRUE(f[QZ2].Contient(3));
    EXPECT_TRUE(f[QZ1].Contient(4));
    EXPECT_TRUE(f[QZ2].Contient(5));
    EXPECT_TRUE(f[QZ2].Contient(6)); // kept
    EXPECT_TRUE(f[QZ1].Contient(7));
    TParametresAnnee::AffecterFrequenceSemaine(f, 6, QZ1, fixes, false);
    EXPECT_TRUE(f[QZ2].Contient(6));
    EXPECT_EQ(TParametresAnnee::FrequenceDeSemaine(f, 56), 0);
    EXPECT_EQ(TParametresAnnee::AutreQuinzaine(1), 2u);
    EXPECT_EQ(TParametresAnnee::AutreQuinzaine(0), 1u);
}

class Vacances : public ::testing::Test {
protected:
    void Ecrire(const std::string& AContenu) {
        std::ofstream(ToUtf8(FFichier), std::ios::binary) << AContenu;
    }
    void TearDown() override { TFile::Delete(FFichier); }
    String FFichier = TPath::Make(TPath::CheminTemporaire(), u"vacances_essai_" + IntToStr(::getpid()) + u".xml");
};

TEST_F(Vacances, TheSchoolYearOfAZone) {
    Ecrire(R"(<?xml version="1.0" encoding="UTF-8"?>
<racine><calendrier>
  <zone libelle="B"><vacances debut="2024-10-19" fin="2024-11-04"/></zone>
  <zone libelle="A">
    <vacances debut="2023-10-21" fin="2023-11-06"/>
    <vacances debut="2024-04-13" fin="2024-04-29"/>
    <vacances debut="2024-07-06" fin="2024-09-02"/>
    <vacances debut="2024-10-19" fin="2024-11-04"/>
    <vacances debut="2024-12-21" fin="2025-01-06"/>
    <vacances debut="2025-07-05" fin="2025-09-01"/>
    <vacances debut="2025-10-18" fin="2025-11-03"/>
  </zone>
</calendrier></racine>)");
    const TRecuperateurDatesAnneeScolaireZone r(ZoneA, EncodeDate(2025, 8, 30), EncodeDate(2024, 9, 1), FFichier);
    EXPECT_EQ(r.AnneePourCalcul(), 2024);
    ASSERT_TRUE(r.LesVacancesScolairesSontDefinies());
    ASSERT_EQ(r.Vacances().size(), 4u); // 2023 and April skipped, the autumn of 2025 ends the reading
    EXPECT_EQ(double(r.Vacances()[0].DateDebut), double(EncodeDate(2024, 7, 31))); // clipped
    EXPECT_EQ(double(r.Vacances()[3].DateFin), double(EncodeDate(2025, 8, 31)));
    EXPECT_EQ(double(r.GetDateDebutAnneeScolaire()), double(EncodeDate(2024, 9, 2)));
    EXPECT_EQ(double(r.GetDateFinAnneeScolaire()), double(EncodeDate(2025, 7, 5)));
    TIntervalDatetimeDynArray feries;
    r.GetVacancesFeries(feries);
    EXPECT_EQ(double(feries[1].DateDebut), double(EncodeDate(2024, 10, 20)));
    EXPECT_EQ(double(feries[1].DateFin), double(EncodeDate(2024, 11, 3)));
    // A limit before August reads the year before.
    const TRecuperateurDatesAnneeScolaireZone avant(ZoneA, EncodeDate(2024, 6, 1), EncodeDate(2024, 3, 1), FFichier);
    EXPECT_EQ(avant.AnneePourCalcul(), 2023);
    // Two holidays or fewer: undefined.
    const TRecuperateurDatesAnneeScolaireZone b(ZoneB, EncodeDate(2025, 8, 30), EncodeDate(2024, 9, 1), FFichier);
    EXPECT_FALSE(b.LesVacancesScolairesSontDefinies());
    EXPECT_EQ(double(b.GetDateDebutAnneeScolaire()), 0);
}

TEST_F(Vacances, MissingAndMalformedFiles) {
    const TRecuperateurDatesAnneeScolaireZone absent(ZoneA, 0, EncodeDate(2024, 9, 1), FFichier + u".absent");
    EXPECT_FALSE(absent.LesVacancesScolairesSontDefinies());
    Ecrire("<calendrier><zone libelle=\"A\"><vacances debut=\"2024-xx-06\" fin=\"2024-09-02\"/></zone></calendrier>");
    EXPECT_THROW(TRecuperateurDatesAnneeScolaireZone(ZoneA, 0, EncodeDate(2024, 9, 1), FFichier), EConvertError);
    Ecrire("<calendrier><zone");
    EXPECT_THROW(TRecuperateurDatesAnneeScolaireZone(ZoneA, 0, EncodeDate(2024, 9, 1), FFichier), EDOMException);
    EXPECT_EQ(LibelleZoneDeVacances(ZoneReunion), u"Réunion");
    EXPECT_TRUE(EstZoneAnneeCivile(ZoneWallisFutuna));
}

} // namespace
