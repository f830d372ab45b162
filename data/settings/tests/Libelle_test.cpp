#include "data/settings/OptionsBrivel.h"
#include "data/settings/tests/ParametresEssai.h"
#include "data/valuetypes/Temps.h"
#include "foundation/serialisation/DictionnaireParametres.h"

#include <gtest/gtest.h>

using namespace essai_parametres;

namespace {

class Libelles : public ::testing::Test {
protected:
    void SetUp() override {
        FCopie.Reinitialiser();
        FCopie.Lier(FJournal);
    }
    TDateTime Heure(int32_t AHeures, int32_t AMinutes) { return TCustomTime::EncoderHeures(AHeures, AMinutes); }

    THorlogeFixe FHorloge;
    TCopieParametres FCopie;
    std::vector<TEnregistrement> FJournal;
};

TEST_F(Libelles, DefaultLabelsOfTheGrid) {
    const TParametresLibelle& l = FCopie.Libelle;
    EXPECT_EQ(l.LibelleSemaineA(), u"Q1");
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Debut, 0), u"08h00");
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Debut, 1), u"08h30");
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Fin, 19), u"18h00");
    for (uint32_t p = 0; p < 20; ++p) {
        EXPECT_EQ(l.GetAffichageHeureLibelleHoraire(H_Debut, p, Ecran), p % 2 == 0) << p;
        EXPECT_EQ(l.GetAffichageHeureLibelleHoraire(H_Fin, p, Imprimante), p % 2 == 1) << p;
    }
    EXPECT_TRUE(l.LibellesHoraireDefinis());
    EXPECT_EQ(l.GetStrSequence(9), u"10");
    EXPECT_TRUE(l.GetAffichageSequence(9, Imprimante));
    EXPECT_EQ(l.StrHeureDebutPlace(20), u"18h00");
    EXPECT_EQ(l.StrHeureFinPlace(19), u"18h00");
    EXPECT_EQ(l.StrHeureFinPlace(3), u"10h00");
    // Beyond the arrays.
    EXPECT_EQ(double(l.GetHeureLibelleHoraire(H_Debut, 40)), 0);
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Fin, 40), u"");
    EXPECT_FALSE(l.GetAffichageHeureLibelleHoraire(H_Fin, 40, Ecran));
    EXPECT_EQ(l.GetStrSequence(10), u"");
}

TEST_F(Libelles, FullHoursInTheAfternoon) {
    TParametresGrille& g = FCopie.Grille;
    g.SetDemiPensionDebutFin(8, 9); // a lunch break ending at place 9, sequences of 2 places
    g.SetAvecHeuresPleinesApresMidi(true);
    FCopie.Libelle.RemplirLibelleHeures(0, H_Debut, Heure(8, 0), false, false);
    EXPECT_TRUE(FCopie.Libelle.GetAffichageHeureLibelleHoraire(H_Debut, 8, Ecran));
    EXPECT_TRUE(FCopie.Libelle.GetAffichageHeureLibelleHoraire(H_Debut, 9, Ecran));
    EXPECT_FALSE(FCopie.Libelle.GetAffichageHeureLibelleHoraire(H_Debut, 10, Ecran));
    EXPECT_TRUE(FCopie.Libelle.GetAffichageHeureLibelleHoraire(H_Debut, 11, Imprimante));
    EXPECT_TRUE(FCopie.Libelle.GetAffichageHeureLibelleHoraire(H_Fin, 10, Ecran));
    EXPECT_TRUE(FCopie.Libelle.GetAffichageHeureLibelleHoraire(H_Fin, 8, Imprimante)); // the end before it
}

TEST_F(Libelles, TypedTimesAndTheirCarryingOver) {
    TParametresLibelle& l = FCopie.Libelle;
    // A start time of place 3 carried over moves the labels of places 3 to the end of the day.
    l.RemplirLibelleHeures(3, H_Debut, Heure(9, 45), true, true);
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Debut, 2), u"09h00");
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Debut, 3), u"09h45");
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Fin, 3), u"10h15");
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Fin, 20), u"18h45");
    EXPECT_EQ(FJournal.back().Operation, TParametresLibelle::opRemplirLibelleHeures);
    // An end time of place 5 carried over leaves the start of place 5.
    l.RemplirLibelleHeures(5, H_Fin, Heure(11, 30), true, true);
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Debut, 5), u"10h45");
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Fin, 5), u"11h30");
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Debut, 6), u"11h30");
    // The same time again: nothing is published.
    FJournal.clear();
    l.RemplirLibelleHeures(5, H_Fin, Heure(11, 30), true, true);
    EXPECT_TRUE(FJournal.empty());
    // A text typed by hand is replaced when the time is set.
    l.SetStrLibelleHoraire(H_Debut, 0, u"8 h");
    l.SetHeureLibelleHoraire(H_Debut, 0, Heure(8, 0));
    EXPECT_EQ(l.GetStrHeureLibelleHoraire(H_Debut, 0), u"08h00");
}

TEST_F(Libelles, ApplyingTakesEveryKeyOrNothing) {
    TDictionnaireParametres p;
    p.Add(u"HORAIREPOS", TParametresBase::ParametreCardinal(0, u"HORAIREPOS"));
    p.Add(u"HORAIREPLACE", TParametresBase::ParametreCardinal(1, u"HORAIREPLACE"));
    FCopie.Libelle.AppliquerModification(TParametresLibelle::opHeureLibelleHoraire, p);
    EXPECT_EQ(FCopie.Libelle.GetStrHeureLibelleHoraire(H_Debut, 1), u"08h30");
    p.Add(u"HORAIREHEURE", TParametresBase::ParametreDateTime(Heure(7, 5), u"HORAIREHEURE"));
    FCopie.Libelle.AppliquerModification(TParametresLibelle::opHeureLibelleHoraire, p);
    EXPECT_EQ(FCopie.Libelle.GetStrHeureLibelleHoraire(H_Debut, 1), u"07h05");
}

TEST(TexteHeure, ReadingAndNormalising) {
    EXPECT_EQ(double(HeureDepuisTexte(u"abc")), 0);
    EXPECT_EQ(double(HeureDepuisTexte(u"")), 0);
    EXPECT_DOUBLE_EQ(double(HeureDepuisTexte(u"8h30")), 8.5 / 24);
    EXPECT_DOUBLE_EQ(double(HeureDepuisTexte(u"9h")), 9.0 / 24);
    int32_t h, m;
    DecomposerTexteHeure(u" 10 ", h, m);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(m, 0);
    String t = u"8h30";
    NormaliserTexteHeure(t);
    EXPECT_EQ(t, u"08h30");
    t = u"08:30";
    NormaliserTexteHeure(t);
    EXPECT_EQ(t, u"08h30");
    t = u"8:30";
    NormaliserTexteHeure(t);
    EXPECT_EQ(t, u"08h30");
}

TEST_F(Libelles, NamingOfPartsAndGroups) {
    const TParametresRessources& r = FCopie.Ressources;
    EXPECT_EQ(r.NommagePartie().FPrefixeStd, u"P&#");
    EXPECT_EQ(r.NommagePartie().FSuffixePartiesDbl, u"P.&#");
    EXPECT_EQ(r.NommagePartie().FPartitionGarconsFilles, u"Fille/Garçon");
    EXPECT_EQ(r.NommageGroupe().SuffixeNom, u"Gr.");
    EXPECT_EQ(double(r.GetQuotiteProfesseurParDefaut()), 0.75);
    TypeNommageGroupe g = r.NommageGroupe();
    g.SuffixeNom = u"G";
    FCopie.Ressources.SetNommageGroupes(g);
    ASSERT_EQ(FJournal.size(), 1u);
    ASSERT_EQ(FJournal[0].Parametres.size(), 1u);
    EXPECT_EQ(FJournal[0].Parametres[0]->GetNom(), u"SuffixeNom");
    EXPECT_EQ(TParametresRessources::PatternEnCardinal({eongClasse, eongCodeMatiere, eongSuff, eongNum123}),
              0x06040302u);
    EXPECT_EQ(TParametresRessources::CardinalEnPattern(0x06040302u)[3], eongNum123);
}

TEST_F(Libelles, ForecastSiteAndAbsences) {
    // Forecast: the hidden columns alone, in the low byte.
    TypePreferencesPrev p = FCopie.Previsionnel.Preferences();
    p.ColsMasquees = {ColServiceME, ColServiceHeuresGEP};
    FCopie.Previsionnel.SetPreferences(p);
    ASSERT_EQ(FJournal.size(), 1u);
    ASSERT_EQ(FJournal[0].Parametres.size(), 1u);
    EXPECT_EQ(FJournal[0].Parametres[0]->GetNom(), u"COLSMASQ");
    EXPECT_EQ(static_cast<TParametreCardinal*>(FJournal[0].Parametres[0]->GetParametre())->GetValeur(), 6u);
    TDictionnaireParametres date;
    date.Add(u"DATERECUP", TParametresBase::ParametreDateTime(45000, u"DATERECUP"));
    FCopie.Previsionnel.AppliquerModification(TParametresPrevisionnel::opPreferences, date);
    EXPECT_EQ(FCopie.Previsionnel.Preferences().ColsMasquees, p.ColsMasquees);
    EXPECT_EQ(double(FCopie.Previsionnel.Preferences().DateDerniereRecup), 45000);
    EXPECT_EQ(FCopie.Previsionnel.Valeurs().NombreElevesParClasseParDefaut, 30u);
    EXPECT_EQ(TMethodesOptionsColService::CardinalEnEnsemble(0xFF01), TypeOptionsColService{ColServicePond});

    // Site: the grid's places per day at the reset, breaks 1 to 3 only.
    EXPECT_EQ(FCopie.Site.PositionPause(2), 10u);
    EXPECT_EQ(FCopie.Site.PositionPause(3), 19u);
    EXPECT_EQ(FCopie.Site.MaxChangementsEleves(), 3u);
    FJournal.clear();
    FCopie.Site.SetActivationPause(4, true);
    TDictionnaireParametres gres;
    gres.Add(u"GRES", TParametresBase::ParametreCardinal(2, u"GRES"));
    gres.Add(u"MAX", TParametresBase::ParametreCardinal(1, u"MAX"));
    FCopie.Site.AppliquerModification(TParametresSite::opMaxChangements, gres);
    EXPECT_TRUE(FJournal.empty());
    struct TCas {
        uint32_t Places, P1, P2, P3, Max;
    };
    for (const TCas& c : {TCas{1, 1, 1, 1, 3}, TCas{3, 1, 1, 2, 2}, TCas{4, 1, 2, 3, 3}, TCas{5, 1, 2, 4, 3},
                          TCas{20, 1, 10, 19, 3}}) {
        TParametresSite site;
        site.InitialiserSelonPlacesParJour(c.Places);
        EXPECT_EQ(site.PositionPause(1), c.P1) << c.Places;
        EXPECT_EQ(site.PositionPause(2), c.P2) << c.Places;
        EXPECT_EQ(site.PositionPause(3), c.P3) << c.Places;
        EXPECT_EQ(site.MaxChangementsProfs(), c.Max) << c.Places;
        EXPECT_EQ(site.MaxChangementsEleves(), c.Max) << c.Places;
    }
    TParametresSite copie;
    copie.CopierDepuis(FCopie.Site, 2, 4, 6);
    EXPECT_EQ(copie.PositionPause(3), 6u);
    EXPECT_EQ(copie.MaxChangementsProfs(), 3u);

    // Absences.
    FCopie.AbsenceEleve.SetDureeRetardDefaut(5);
    EXPECT_TRUE(FJournal.empty());
    FCopie.AbsenceEleve.SetModelesMotifInconnu({0, 0, 3, 0});
    ASSERT_EQ(FJournal.size(), 1u);
    EXPECT_EQ(FJournal[0].Parametres[0]->GetNom(), u"STA");
    EXPECT_TRUE(FCopie.AbsenceEleve.GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
    OptionsBrivel().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = true;
    EXPECT_FALSE(FCopie.AbsenceEleve.GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
    OptionsBrivel().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
    EXPECT_EQ(FCopie.AbsenceEleve.Valeurs().SeuilDJAlerteAcademie, 13);
    EXPECT_TRUE(FCopie.Statistiques.CompterTrousAutourDPProf());
}

} // namespace
