#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/calendar/tests/DomaineTest.h"

#include <gtest/gtest.h>

namespace {

// The school year 2012-2013 starts on Monday 3 September 2012 (1 September was a Saturday).
const TDateTime RentreeCalendrier = Jour(2012, 9, 3);

std::string Texte(TDateTime ADate) {
    return ToUtf8(FormatDateTime(u"dddd dd/mm/yyyy", ADate));
}

TEST(MethodesCalendrier, SchoolWeekOfADate) {
    struct Cas {
        TDateTime date;
        int32_t semaine, jour;
    } cas[] = {
        {Jour(2012, 9, 3), 1, 0},   {Jour(2012, 9, 9), 1, 6},   {Jour(2012, 9, 10), 2, 0},
        {Jour(2012, 9, 12), 2, 2},  {Jour(2012, 9, 2), 0, 6},   {Jour(2012, 8, 27), 0, 0},
        {Jour(2012, 8, 26), -1, 6}, {Jour(2013, 8, 26), 52, 0}, {Jour(2012, 9, 5) + 0.99, 1, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Texte(c.date));
        EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(c.date, RentreeCalendrier + 0.75, false), c.semaine);
        int32_t semaine = 99, jour = 99;
        TMethodesCalendrier::DateEnSemaineEtJour(c.date, RentreeCalendrier, semaine, jour);
        EXPECT_EQ(semaine, c.semaine);
        EXPECT_EQ(jour, c.jour);
    }
}

TEST(MethodesCalendrier, CalendarWeeks) {
    struct Cas {
        TDateTime date;
        int32_t semaine;
    } cas[] = {
        {Jour(2012, 9, 3), 36}, {Jour(2012, 12, 30), 52}, {Jour(2012, 12, 31), 1},
        {Jour(2016, 1, 3), 53}, {Jour(2015, 12, 31), 53}, {Jour(2013, 1, 7), 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Texte(c.date));
        EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(c.date, RentreeCalendrier, true), c.semaine);
    }
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(1, RentreeCalendrier, true), u"36");
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(18, RentreeCalendrier, true), u"1");
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(18, RentreeCalendrier, false), u"18");
}

TEST(MethodesCalendrier, DateOfAWeekdayInASchoolWeek) {
    struct Cas {
        int32_t semaine, jourSemaine;
        TDateTime date;
    } cas[] = {
        {1, 2, Jour(2012, 9, 3)},  // Monday
        {1, 1, Jour(2012, 9, 9)},  // Sunday comes after the first date's Monday
        {2, 6, Jour(2012, 9, 14)}, // Friday
        {0, 7, Jour(2012, 9, 1)},  // Saturday of week 0
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Texte(c.date));
        EXPECT_EQ(TMethodesCalendrier::Date(c.semaine, c.jourSemaine, RentreeCalendrier), c.date);
    }
    // The time of day of the first date is kept.
    EXPECT_EQ(TMethodesCalendrier::Date(2, 4, RentreeCalendrier + 0.5), Jour(2012, 9, 12) + 0.5);
    // A first date on a Wednesday: Monday is the first Monday after it.
    EXPECT_EQ(TMethodesCalendrier::Date(1, 2, Jour(2012, 9, 5)), Jour(2012, 9, 10));
}

TEST(MethodesCalendrier, NearestWeekdays) {
    struct Cas {
        TDateTime date, lundi;
    } cas[] = {
        {Jour(2012, 9, 3), Jour(2012, 9, 3)},  {Jour(2012, 9, 4) + 0.7, Jour(2012, 9, 3)},
        {Jour(2012, 9, 6), Jour(2012, 9, 3)},  // Thursday: 3 days back
        {Jour(2012, 9, 7), Jour(2012, 9, 10)}, // Friday: 3 days forward
        {Jour(2012, 9, 9), Jour(2012, 9, 10)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Texte(c.date));
        EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(c.date), c.lundi);
        EXPECT_EQ(TMethodesCalendrier::PremierJourSemaineLePlusProche(2, c.date), c.lundi);
        EXPECT_EQ(TMethodesCalendrier::DernierJourSemaineLePlusProche(3, c.date),
                  c.lundi); // week from Tuesday
    }
    // Weeks from Sunday end on Saturday.
    EXPECT_EQ(TMethodesCalendrier::PremierJourSemaineLePlusProche(1, Jour(2012, 9, 5)), Jour(2012, 9, 2));
    EXPECT_EQ(TMethodesCalendrier::PremierJourSemaineLePlusProche(1, Jour(2012, 9, 6)), Jour(2012, 9, 9));
    EXPECT_EQ(TMethodesCalendrier::DernierJourSemaineLePlusProche(1, Jour(2012, 9, 5)), Jour(2012, 9, 8));
}

TEST(MethodesCalendrier, DefaultFirstDayOfTheSchoolYear) {
    struct Cas {
        TDateTime date, rentree;
    } cas[] = {
        {Jour(2012, 8, 1), Jour(2012, 9, 3)},   {Jour(2012, 9, 1), Jour(2012, 9, 3)},
        {Jour(2013, 7, 31), Jour(2012, 9, 3)},  {Jour(2013, 1, 15), Jour(2012, 9, 3)},
        {Jour(2012, 7, 31), Jour(2011, 9, 5)},  // 1 September 2011: a Thursday, forward
        {Jour(2010, 10, 1), Jour(2010, 8, 30)}, // 1 September 2010: a Wednesday, back
        {Jour(2014, 9, 1), Jour(2014, 9, 1)},   // a Monday
        {Jour(2015, 9, 1), Jour(2015, 8, 31)},  // a Tuesday
        {Jour(2013, 9, 1), Jour(2013, 9, 2)},   // a Sunday
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Texte(c.date));
        EXPECT_EQ(TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(c.date), c.rentree);
    }
}

TEST(MethodesCalendrier, Texts) {
    EXPECT_EQ(TMethodesCalendrier::StrAnneeScolaire(RentreeCalendrier), u"2012-2013");
    EXPECT_EQ(TMethodesCalendrier::PlusXSemainesEnChaine(RentreeCalendrier, 2), u"17/09/2012");
    EXPECT_EQ(TMethodesCalendrier::PlusXSemainesEnChaine(RentreeCalendrier, -1), u"27/08/2012");
    EXPECT_EQ(TMethodesCalendrier::NombreJours(2012, 2), 29);
    EXPECT_EQ(TMethodesCalendrier::NombreJours(2013, 2), 28);

    struct CasMois {
        int32_t mois;
        bool longNom, majuscule;
        const char16_t* nom;
    } mois[] = {
        {8, true, true, u"Août"},      {2, false, false, u"févr."},    {2, false, true, u"Févr."},
        {12, true, true, u"Décembre"}, {9, true, false, u"septembre"}, {0, true, true, u""},
        {13, false, false, u""},
    };
    for (const auto& c : mois) {
        SCOPED_TRACE(c.mois);
        EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(c.mois, c.longNom, c.majuscule), c.nom);
    }
    EXPECT_EQ(TMethodesCalendrier::JourSemaineToStr(1, true), u"dimanche");
    EXPECT_EQ(TMethodesCalendrier::JourSemaineToStr(2, false), u"lun.");
    EXPECT_EQ(TMethodesCalendrier::JourSemaineToStr(7, true), u"samedi");
    EXPECT_EQ(TMethodesCalendrier::JourSemaineToStr(8, true), u"");

    struct CasConversion {
        const char16_t *avant, *apres;
    } conversions[] = {
        {u"03 09 2012", u"03 Septembre 2012"},
        {u"mardi 12 2012", u"mardi Décembre 2012"},
        {u"lundi 3 septembre", u"lundi 3 septembre"}, // not two digits after the first space
        {u"03 12", u"03 Décembre"},
        {u"03 13 2012", u"03 13 2012"},
        {u"0309", u"0309"},
        {u"03 1", u"03 1"},
    };
    for (const auto& c : conversions) {
        SCOPED_TRACE(ToUtf8(c.avant));
        String texte = c.avant;
        TMethodesCalendrier::ConvertirLeMoisEnFrancais(texte, true, true);
        EXPECT_EQ(texte, c.apres);
    }
}

TEST(MethodesCalendrier, MonthRanks) {
    struct Cas {
        int32_t rang;
        int32_t annee, mois, premier, dernier;
    } cas[] = {
        {1, 2012, 9, 3, 30}, // starts on the first date's day
        {4, 2012, 12, 1, 31},  {5, 2013, 1, 1, 31},
        {6, 2013, 2, 1, 28},   {13, 2013, 9, 1, 2}, // ends the day before the first date's day
        {14, 2013, 10, 1, 31}, {0, 2012, 8, 1, 31},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.rang);
        int32_t annee = 0, mois = 0, premier = 0, dernier = 0;
        TMethodesCalendrier::AnalyserMois(c.rang, RentreeCalendrier, annee, mois, premier, dernier);
        EXPECT_EQ(annee, c.annee);
        EXPECT_EQ(mois, c.mois);
        EXPECT_EQ(premier, c.premier);
        EXPECT_EQ(dernier, c.dernier);
        EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(RentreeCalendrier, c.rang), c.mois);
        EXPECT_EQ(TMethodesCalendrier::GetNumeroMoisAbsolu(c.rang, RentreeCalendrier), c.mois);
        EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(RentreeCalendrier, c.rang, false), Jour(c.annee, c.mois, 1));
    }
    // The Monday on or before the 1st: 1 September 2012 is a Saturday, 1 October a Monday.
    EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(RentreeCalendrier, 1, true), Jour(2012, 8, 27));
    EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(RentreeCalendrier, 2, true), Jour(2012, 10, 1));
}

TEST(MethodesCalendrier, WeeksOfAMonth) {
    struct Cas {
        int32_t rang;
        bool corriger;
        int32_t debut, fin;
    } cas[] = {
        {1, true, 1, 4},                      // 1 September falls in week 0: at least 1
        {2, true, 5, 9},    {3, true, 9, 13}, // weeks shared by two months count in both
        {12, true, 48, 52}, {13, true, 52, 52}, {13, false, 52, 57},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.rang);
        int32_t debut = 0, fin = 0;
        TMethodesCalendrier::CalculerSemainesDuMoisNumero(c.rang, RentreeCalendrier, debut, fin, c.corriger);
        EXPECT_EQ(debut, c.debut);
        EXPECT_EQ(fin, c.fin);
    }
}

TEST(MethodesCalendrier, MonthOfASchoolWeek) {
    struct Cas {
        int32_t semaine;
        int32_t debut, fin, mois, rang;
    } cas[] = {
        {1, 1, 4, 9, 1},     {5, 5, 8, 10, 2},  // week 9 has only 3 days of October
        {8, 5, 8, 10, 2},    {9, 9, 13, 11, 3}, // 29 October - 4 November: 4 days of November
        {17, 14, 17, 12, 4},                    // 1 December is a Saturday, 31 December a Monday
        {18, 18, 22, 1, 5},                     // 31 December - 6 January belongs to January
        {52, 48, 52, 8, 12},                    // 26 August - 1 September 2013 stays in August
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.semaine);
        int32_t debut = 0, fin = 0, mois = 0, rang = 0;
        TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(c.semaine, RentreeCalendrier, debut, fin, mois,
                                                                       rang);
        EXPECT_EQ(debut, c.debut);
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(mois, c.mois);
        EXPECT_EQ(rang, c.rang);
    }
}

TDateTime Horloge2026() {
    return EncodeDate(2026, 3, 5) + 0.5;
}

TEST(MethodesCalendrier, ChaineEnDate) {
    DefinirHorloge(Horloge2026);
    struct Cas {
        const char16_t* texte;
        TDateTime date;
    } cas[] = {
        {u"03/09/2012", Jour(2012, 9, 3)},
        {u" 3 / 9 / 2012 ", Jour(2012, 9, 3)},
        {u"3/9/12", Jour(2012, 9, 3)}, // two-digit years within 50 years of now
        {u"3/9/75", Jour(2075, 9, 3)},
        {u"3/9/76", Jour(1976, 9, 3)},
        {u"3/9", Jour(2026, 9, 3)}, // the current year
        {u"29/02/2012", Jour(2012, 2, 29)},
        {u"29/02/2013", -1},
        {u"31/04/2012", -1},
        {u"03-09-2012", -1},
        {u"03/09/2012 10:00", -1},
        {u"lundi", -1},
        {u"", -1},
        {u"3/", -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        EXPECT_EQ(TMethodesCalendrier::ChaineEnDate(c.texte), c.date);
    }
    DefinirHorloge(nullptr);
}

} // namespace
