#include "data/settings/tests/ParametresEssai.h"

#include <gtest/gtest.h>

using namespace essai_parametres;

namespace {

TypeParametresGrilleNouvelleBase Grille(uint32_t ASequences, uint32_t APlaces, uint32_t AJours, uint32_t APremierJour = 2,
                                        double AHeuresSequence = 1) {
    TypeParametresGrilleNouvelleBase g;
    g.SequencesParJour = ASequences;
    g.PlacesParSequence = APlaces;
    g.DureeSequence = TypeDuree(AHeuresSequence / 24);
    g.PremierJourSemaine = APremierJour;
    for (uint32_t j = 0; j < 7; ++j) g.JoursOuvres[j] = j < AJours;
    return g;
}

TEST(PaysDistribution, CodesAndDefaults) {
    EXPECT_EQ(CodePaysDistribution(MAROC), u"ar");
    EXPECT_EQ(CodePaysDistribution(FRANCE), u"fr");
    EXPECT_EQ(CodePaysDistribution(TypePaysDistribution(0x80)), u"fr"); // masked to seven bits
    EXPECT_EQ(CodePaysDistribution(TypePaysDistribution(42)), u"");
    EXPECT_EQ(CodePaysDistribution(), u"ne");
    TypeParametresSelonPays p;
    InitialiserParametresSelonPays(p, ALLEMAGNE);
    EXPECT_EQ(p.SequencesParJourDef, 8u);
    EXPECT_EQ(p.PlacesParSequenceDef, 4u);
    EXPECT_EQ(p.IndicatifTelephoniqueDef, u"+49");
    InitialiserParametresSelonPays(p, ITALIE);
    EXPECT_EQ(p.OptionsCalculDef[TrouProf], -100);
    EXPECT_FALSE(p.JoursLibresDef[ApresMidi][2]);
    EXPECT_TRUE(p.JoursLibresDef[ApresMidi][5]);
    EXPECT_EQ(double(p.QuotiteProfesseurParDefautDef), 0);
    InitialiserParametresSelonPays(p);
    EXPECT_EQ(p.IndicatifTelephoniqueDef, u"+31");
    EXPECT_EQ(p.NombreSemainesParDefaut, 36);
    EXPECT_EQ(p.OptionsCalculDef[DemiHeureStupide], -200);
    TypeParametresGrilleNouvelleBase g;
    g.InitSelonPays();
    EXPECT_EQ(g.SequencesParJour, 10u);
    EXPECT_EQ(g.PremierJourSemaine, 2u);
    EXPECT_FALSE(g.JoursOuvres[6]);
}

TEST(PaysDistribution, SetsTravelAsCardinals) {
    using TOptionsCol = TSet<TypeGenreOption>;
    const TOptionsCol options{Regroupement, TrouQuinzaine};
    EXPECT_EQ(TMethodesSetOf<TOptionsCol>::EnsembleEnCardinal(options), 0x402u);
    EXPECT_EQ(TMethodesSetOf<TOptionsCol>::CardinalEnEnsemble(0xFFFF802u), (TOptionsCol{Regroupement}));
    EXPECT_TRUE(TMethodesSetOf<TOptionsCol>::CheckValue(0x7FF));
    EXPECT_FALSE(TMethodesSetOf<TOptionsCol>::CheckValue(0x800));
    TypeEnsemble256 droits{0, 9, 255};
    TBytes octets;
    Ensemble256EnOctets(droits, octets);
    ASSERT_EQ(octets.size(), 32u);
    EXPECT_EQ(octets[0], 1);
    EXPECT_EQ(octets[1], 2);
    EXPECT_EQ(octets[31], 0x80);
    TypeEnsemble256 relu;
    OctetsEnEnsemble256(octets, relu);
    EXPECT_EQ(relu, droits);
}

TEST(Grille, DerivedSizes) {
    TParametresGrille grille;
    grille.InitialiserDepuisGrilleNouvelleBase(Grille(10, 2, 6));
    EXPECT_EQ(grille.PlacesParJour(), 20u);
    EXPECT_EQ(grille.PlacesParSemaine(), 120u);
    EXPECT_EQ(grille.DureePlaceEnMinutes(), 30);
    EXPECT_EQ(grille.DureeSequenceEnMinutes(), 60);
    EXPECT_EQ(grille.BitsetsParSemaineMoins1(), 3u);
    EXPECT_EQ(grille.BitsetsParSemaine(), 4u);
    EXPECT_EQ(grille.PlacesParSemaineComplete(), 140u);
    // The lunch break four hours into the day, one sequence long.
    EXPECT_EQ(grille.DemiPension().FDebutDemiPension, 8u);
    EXPECT_EQ(grille.DemiPension().FFinDemiPension, 10u);
    EXPECT_EQ(grille.PlaceDemiJourneeAbsence(), 10u);
    EXPECT_EQ(grille.DemiPension().FServices[3].FFinService, 9u);
    EXPECT_EQ(grille.InterClassePlace(1), 255);
    // 128 places (4 days of 32): a multiple of 32 still takes one word more.
    grille.ChargerJoursOuvres({true, true, true, true, false, false, false});
    grille.ChargerSequencesParJour(16);
    TypeInfoGrilleCalcul info;
    grille.GetInfoGrilleCalcul(info);
    EXPECT_EQ(info.PlacesParSemaine, 128u);
    EXPECT_EQ(info.BitsetsParSemaineMoins1, 4u);
    EXPECT_EQ(info.BitsetsParSemaine, 5u);
    // A dimension of 0 keeps the derived values.
    grille.ChargerSequencesParJour(0);
    EXPECT_EQ(grille.PlacesParSemaine(), 128u);
    EXPECT_EQ(grille.SequencesParJour(), 0u);
}

// The tables of the timetable are sized by the sequences and places of a day: a grid of more
// than 1440 of either (a stored block, a journalled change, a new base's grid) is refused and
// changes nothing.
TEST(Grille, MoreThanAMinutePerPlaceIsRefused) {
    TParametresGrille grille;
    grille.InitialiserDepuisGrilleNouvelleBase(Grille(24, 60, 1));
    EXPECT_EQ(grille.PlacesParJour(), 1440u);
    std::vector<TEnregistrement> journal;
    TLienEssai lien(u"GRL", &journal);
    grille.SetPersistance(&lien);
    EXPECT_THROW(grille.SetSequencesParJour(25), ERangeError);
    EXPECT_THROW(grille.SetPlacesParSequence(61), ERangeError);
    // 2^32 / 2 + 1 sequences of 2 places: the 32-bit product would wrap to 2.
    grille.SetPlacesParSequence(2);
    EXPECT_THROW(grille.SetSequencesParJour(0x80000001u), ERangeError);
    EXPECT_EQ(grille.SequencesParJour(), 24u);
    EXPECT_EQ(grille.PlacesParJour(), 48u);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_THROW(grille.InitialiserDepuisGrilleNouvelleBase(Grille(1441, 1, 1)), ERangeError);
    EXPECT_THROW(TParametresGrille::VerifierPlacesParJour(0xFFFFFFFFu, 0xFFFFFFFFu), ERangeError);
    EXPECT_NO_THROW(TParametresGrille::VerifierPlacesParJour(1440, 1));
    EXPECT_EQ(grille.PlacesParJour(), 48u);
    // A dimension of 0 keeps the sizes computed before: the other one is bounded all the same,
    // and both are loaded at once, so that the sizes never come from half a grid (33554442
    // sequences with the 2 places of the grid before once made 67 million places a day).
    EXPECT_THROW(grille.ChargerDecoupage(33554442, 0), ERangeError);
    EXPECT_THROW(TParametresGrille::VerifierPlacesParJour(0, 1441), ERangeError);
    grille.ChargerDecoupage(1440, 0);
    EXPECT_EQ(grille.SequencesParJour(), 1440u);
    EXPECT_EQ(grille.PlacesParJour(), 48u);
    grille.ChargerDecoupage(8, 3);
    EXPECT_EQ(grille.PlacesParJour(), 24u);
}

TEST(Grille, ShortDayIsContinuous) {
    TParametresGrille grille;
    grille.InitialiserDepuisGrilleNouvelleBase(Grille(3, 2, 5));
    EXPECT_TRUE(grille.JourneeContinue());
    EXPECT_EQ(grille.DemiPension().FDebutDemiPension, 6u);
    EXPECT_EQ(grille.DemiPension().FFinDemiPension, 6u);
}

TEST(Grille, SettersPublishWhatChanged) {
    TParametresGrille grille;
    grille.InitialiserValeurs();
    std::vector<TEnregistrement> journal;
    TLienEssai lien(u"GRL", &journal);
    grille.SetPersistance(&lien);
    // The current days: nothing published, but the sizes are computed again.
    grille.ChargerSequencesParJour(10);
    grille.SetJoursOuvres(grille.JoursOuvres());
    EXPECT_TRUE(journal.empty());
    TypeJoursOuvres jours = grille.JoursOuvres();
    jours[5] = false;
    jours[6] = true;
    grille.SetJoursOuvres(jours);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].Parametres.size(), 2u);
    EXPECT_NE(journal[0].Parametre(u"JO5"), nullptr);
    EXPECT_NE(journal[0].Parametre(u"JO6"), nullptr);
    // The continuous day wipes the lunch break, services included.
    grille.SetDemiPensionServiceActif(1, true);
    grille.SetJourneeContinue(true);
    EXPECT_FALSE(grille.DemiPension().FServices[1].FServiceActif);
    EXPECT_EQ(grille.DemiPension().FDebutDemiPension, grille.PlacesParJour());
    // A whole fill table: one publication per changed cell.
    journal.clear();
    TypeRemplissage remplissage{};
    remplissage[0][0] = 5;
    remplissage[51][6] = 9;
    grille.SetDemiPensionServiceRemplissageTout(0, remplissage);
    EXPECT_EQ(journal.size(), 2u);
    grille.SetDemiPensionServiceRemplissageTout(0, remplissage);
    EXPECT_EQ(journal.size(), 2u);
    // Services from 2 made inactive: only when one of them is active.
    journal.clear();
    grille.MettreDemiPensionServicesInactifFrom(2);
    EXPECT_TRUE(journal.empty());
    grille.SetDemiPensionServiceActif(3, true);
    grille.MettreDemiPensionServicesInactifFrom(2);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_FALSE(grille.DemiPension().FServices[3].FServiceActif);
    // Cells that do not exist change nothing.
    journal.clear();
    grille.SetDemiPensionServiceActif(4, true);
    grille.SetDemiPensionServiceRemplissage(0, 53, 0, 1);
    grille.SetInterClasseActive(3, true);
    grille.SetJoursLibres(Matin, 7, true);
    EXPECT_TRUE(journal.empty());
    grille.SetPersistance(nullptr);
}

TEST(Grille, DaysOfTheWeekAndDates) {
    TParametresGrille grille;
    grille.InitialiserDepuisGrilleNouvelleBase(Grille(10, 2, 6, 1)); // weeks from Sunday
    const TDateTime mercredi = EncodeDate(2025, 3, 5);
    EXPECT_EQ(double(grille.FinDeSemaine(mercredi)), double(EncodeDate(2025, 3, 8))); // Saturday
    EXPECT_EQ(double(grille.DebutDeSemaine(mercredi)), double(EncodeDate(2025, 3, 2)));
    EXPECT_EQ(grille.JourLundiEnJourGrille(0), 1u);
    EXPECT_EQ(grille.JourGrilleDeDate(mercredi), 3u);
    EXPECT_EQ(grille.JourGrilleEnJourSemaine(6), 7u);
    grille.InitialiserDepuisGrilleNouvelleBase(Grille(10, 2, 6, 2)); // weeks from Monday
    EXPECT_EQ(grille.JourLundiEnJourGrille(0), 0u);
    EXPECT_EQ(grille.JourGrilleEnJourSemaine(6), 1u);
    EXPECT_EQ(grille.DernierJourOuvre(), 5);
    // Grid days 1 to 5 worked only.
    grille.ChargerJoursOuvres({false, true, true, true, true, true, false});
    EXPECT_EQ(grille.NombreJoursOuvresParmi(1), 0u);
    EXPECT_EQ(grille.RangJourOuvreDeDate(EncodeDate(2025, 3, 4)), 0u); // a Tuesday: grid day 1
    EXPECT_EQ(grille.JourGrilleDuRangOuvre(0), 1u);
    EXPECT_EQ(grille.JourGrilleDuRangOuvre(9), 9u);
    const TDateTime lundi = EncodeDate(2025, 3, 3);
    EXPECT_EQ(grille.NombreJoursOuvresEntre(lundi, lundi), 0);
    EXPECT_EQ(grille.NombreJoursOuvresEntre(mercredi, mercredi), 1);
    EXPECT_EQ(grille.NombreJoursOuvresEntre(lundi, lundi + 20), 15);
    EXPECT_EQ(grille.NombreJoursOuvresEntre(mercredi, lundi), 0);
    EXPECT_EQ(double(grille.AjouterJoursOuvres(3, EncodeDate(2025, 3, 6))), double(EncodeDate(2025, 3, 11)));
    EXPECT_EQ(double(grille.AjouterJoursOuvres(0, lundi)), double(lundi));
    grille.ChargerJoursOuvres({});
    EXPECT_EQ(grille.DernierJourOuvre(), -1);
    EXPECT_EQ(double(grille.AjouterJoursOuvres(2, lundi)), double(lundi)); // no day worked: no endless walk
}

TEST(Grille, FreeHalfDaysAndPlaces) {
    TParametresGrille grille;
    grille.InitialiserDepuisGrilleNouvelleBase(Grille(10, 2, 6));
    // Default: afternoons of working days 2 and 5 free; lunch break at places 8 to 9.
    const uint32_t jour2 = 2 * 20;
    EXPECT_FALSE(grille.EstPlaceDansDemiJourneeLibre(jour2 + 7));
    EXPECT_FALSE(grille.EstPlaceDansDemiJourneeLibre(jour2 + 8)); // inside the lunch break
    EXPECT_TRUE(grille.EstPlaceDansDemiJourneeLibre(jour2 + 10));
    EXPECT_TRUE(grille.EstPlaceDansDemiJourneeLibreAbsence(jour2 + 10));
    EXPECT_FALSE(grille.EstPlaceDansDemiJourneeLibreAbsence(jour2 + 9));
    grille.SetJoursLibres(Matin, 2, true);
    EXPECT_TRUE(grille.EstPlaceDansDemiJourneeLibre(jour2 + 8)); // the whole day is free
    EXPECT_FALSE(grille.EstPlaceDansDemiJourneeLibre(7 * 20)); // beyond the week
    EXPECT_EQ(grille.NombrePlacesDansDuree(TypeDuree(95.0 / 1440)), 3u);
    EXPECT_NEAR(double(grille.DureeDeNPlaces(3)), 1.5 / 24, 1E-15);
    grille.SetJoursConcernesDemiPension(1, false);
    EXPECT_EQ(grille.GetJoursConcernesDemiPension(), (TypeJoursSemaine{0, 2, 3, 4, 5}));
    EXPECT_EQ(TParametresGrille::DebutServiceDemiPension(grille.DemiPension(), 0x81), 8u); // masked
    EXPECT_EQ(TParametresGrille::FinServiceDemiPension(grille.DemiPension(), 7), 0u);
}

} // namespace
