#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/calendar/tests/DomaineTest.h"

#include <gtest/gtest.h>

namespace {

// Week 1 starts on Monday 3 September 2012; week 15 is calendar week 50 (10 December), week 18
// calendar week 1 of 2013 (31 December), week 52 starts on 26 August 2013.
const TDateTime Rentree = Jour(2012, 9, 3);
const TDateTime FinAnnee = Jour(2013, 8, 31);

TDateTime LundiSemaine(int32_t ASemaine) {
    return Rentree + 7.0 * (ASemaine - 1);
}

TEST(MethodesDomaineDates, CreerDepuisDate) {
    struct Cas {
        TDateTime date;
        bool remplir, comprise;
        const char16_t* domaine;
    } cas[] = {
        {Jour(2012, 9, 12), true, true, u"[1..2]"},
        {Jour(2012, 9, 12), true, false, u"[1]"},
        {Jour(2012, 9, 12), false, true, u"[2]"},
        {Jour(2012, 9, 12), false, false, u"[2]"},
        {Jour(2012, 9, 5), true, false, u"[]"},
        {Jour(2012, 9, 2), true, true, u"[]"}, // week 0
        {Jour(2012, 9, 2), false, true, u"[]"},
        {LundiSemaine(52) + 6, true, true, u"[1..52]"},
        {LundiSemaine(53), false, true, u"[]"},
        {LundiSemaine(60), true, false, u"[1..52]"}, // beyond the year: full when filling
        {LundiSemaine(60), false, true, u"[]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(DateToStr(c.date)));
        EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(c.date, Rentree, c.remplir, c.comprise), Dom(c.domaine));
    }
}

TEST(MethodesDomaineDates, CreerDepuisDates) {
    struct Cas {
        TDateTime debut, fin;
        const char16_t* domaine;
    } cas[] = {
        {Jour(2012, 9, 4), Jour(2012, 9, 20), u"[1..3]"},
        {Jour(2012, 9, 20), Jour(2012, 9, 4), u"[1..3]"}, // either order
        {Jour(2012, 9, 5), Jour(2012, 9, 5), u"[1]"},
        {Jour(2012, 9, 2), Jour(2012, 9, 20), u"[]"},
        {Jour(2012, 9, 4), LundiSemaine(53), u"[]"},
        {LundiSemaine(52), LundiSemaine(52) + 6.9, u"[52]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(DateToStr(c.debut) + u" " + DateToStr(c.fin)));
        EXPECT_EQ(TMethodesDomaine::CreerDepuisDates(c.debut, c.fin, Rentree), Dom(c.domaine));
    }
}

TEST(MethodesDomaineDates, MonthsAndTheirWeeks) {
    struct Cas {
        int32_t rang;
        const char16_t* semaines;
    } cas[] = {
        {1, u"[1..4]"}, {2, u"[5..9]"}, {3, u"[9..13]"}, {12, u"[48..52]"},
        {13, u"[52]"},  {0, u"[]"},     {14, u"[]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.rang);
        EXPECT_EQ(TMethodesDomaine::SemainesDuMois(c.rang, Rentree), Dom(c.semaines));
    }

    struct CasMois {
        const char16_t* domaine;
        TypeDomaineMensuel mois;
    } mois[] = {
        {u"[1..4]", {1}}, {u"[1..9]", {1, 2}},     {u"[5..8]", {}}, // October needs week 9 as well
        {u"[]", {}},      {u"[48..52]", {12, 13}}, {u"[1..52]", TypeDomaineMensuel::Range(1, 13)},
    };
    for (const auto& c : mois) {
        SCOPED_TRACE(ToUtf8(c.domaine));
        EXPECT_EQ(MoisDuDomaine(Dom(c.domaine), Rentree), c.mois);
    }
    EXPECT_EQ(SemainesDesMois(TypeDomaineMensuel{1, 2}, Rentree), Dom(u"[1..9]"));
    EXPECT_EQ(SemainesDesMois(TypeDomaineMensuel{1, 13}, Rentree), Dom(u"[1..4,52]"));
    EXPECT_EQ(SemainesDesMois(TypeDomaineMensuel{}, Rentree), CDomaineVide);
}

TEST(MethodesDomaineDates, WeekTexts) {
    EXPECT_EQ(TMethodesDomaine::ToStrDomaine(Dom(u"[1..5,8]"), false, Rentree), u"[1..5,8]");
    EXPECT_EQ(TMethodesDomaine::ToStrDomaine(Dom(u"[1..5,8]"), true, Rentree), u"[36..40,43]");
    // Runs are school weeks: a run across the new year reads from 50 to 2.
    EXPECT_EQ(TMethodesDomaine::ToStrDomaine(Dom(u"[15..19]"), true, Rentree), u"[50..2]");
    EXPECT_EQ(TMethodesDomaine::ToStrDomaine(CDomaineVide, true, Rentree), u"[]");

    EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(Dom(u"[3..5,7]"), Rentree, false), u"semaine 3 - 7");
    EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(Dom(u"[3]"), Rentree, false), u"semaine 3");
    EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(Dom(u"[3..7]"), Rentree, true), u"semaine 38 - 42");
}

TEST(MethodesDomaineDates, ReadingSchoolWeekTexts) {
    struct Cas {
        const char16_t *texte, *domaine;
    } cas[] = {
        {u"[1..5,8]", u"[1..5,8]"},
        {u"  [ 1 .. 5 , 8 ]  ", u"[1..5,8]"},
        {u"[8,1..5]", u"[1..5,8]"},
        {u"[50..2]", u"[1..2,50..52]"}, // walks through 53 (ignored) back to 1
        {u"[5..5]", u"[5]"},
        {u"[0,53,99999999999999999999,-4,7]", u"[7]"}, // numbers that are not weeks are ignored
        {u"[0..5,60..2,9]", u"[9]"},                   // ranges that cannot be walked list nothing
        {u"[]", u"[]"},
        {u"[1,x]", u"[]"}, // a piece that is not a number empties the result
        {u"[1..x]", u"[]"},
        {u"[1,,2]", u"[]"},
        {u"[1.5]", u"[]"},
        {u"1..5", u"[]"},
        {u"[1..5", u"[]"},
        {u"[1..5] x", u"[]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine(c.texte, false, Rentree), Dom(c.domaine));
    }
}

TEST(MethodesDomaineDates, ReadingCalendarWeekTexts) {
    struct Cas {
        const char16_t *texte, *domaine;
    } cas[] = {
        {u"[36..40,43]", u"[1..5,8]"},
        {u"[50..2]", u"[15..19]"}, // across the new year; 2012 has no week 53
        {u"[50..53,1..2]", u"[15..19]"},
        {u"[35]", u"[52]"}, // 26 August 2013
        {u"[36..35]", u"[1..52]"},
        {u"[54]", u"[]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine(c.texte, true, Rentree), Dom(c.domaine));
    }
    // A year with a week 53: 2015-2016 starts on Monday 31 August 2015 (calendar week 36).
    EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine(u"[53]", true, Jour(2015, 8, 31)), Dom(u"[18]"));
    // What is written reads back.
    for (const char16_t* texte : {u"[1..5,8]", u"[15..19,30]", u"[1..52]"}) {
        SCOPED_TRACE(ToUtf8(texte));
        const String calendaire = TMethodesDomaine::ToStrDomaine(Dom(texte), true, Rentree);
        EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine(calendaire, true, Rentree), Dom(texte));
    }
}

// Phrases of a domain with weeks from Monday (offset 0) to Friday (offset 4).
String Phrase(const char16_t* ADomaine, const char16_t* AFormat, int32_t ADeb = 0, int32_t AFin = 4,
              TDateTime ADateMin = Rentree, TDateTime ADateMax = FinAnnee) {
    return TMethodesDomaine::ToStrDate(Dom(ADomaine), Rentree, ADateMin, ADateMax, ADeb, AFin, AFormat);
}

TEST(MethodesDomaineDates, DatePhrases) {
    struct Cas {
        String obtenu;
        const char16_t* attendu;
    } cas[] = {
        {Phrase(u"[1]", u"duau jjjj d mmmm"), u"du lundi 3 au vendredi 7 septembre"},
        {Phrase(u"[1]", u"DuAu  jjjj d mmmm"), u"du lundi 3 au vendredi 7 septembre"},
        {Phrase(u"[1]", u"duaujjjj d mmmm yyyy"), u"du lundi 3 au vendredi 7 septembre 2012"},
        {Phrase(u"[4..5]", u"duau jjjj d mmmm yyyy"), u"du lundi 24 septembre au vendredi 5 octobre 2012"},
        {Phrase(u"[17..18]", u"duau jjjj d mmmm yyyy"),
         u"du lundi 24 décembre 2012 au vendredi 4 janvier 2013"},
        {Phrase(u"[1..2]", u"entrele d mmmm yyyy"), u"entre le 3 et le 14 septembre 2012"},
        {Phrase(u"[4..5]", u"au d mmm"), u"24 sept. au 5 oct."},
        {Phrase(u"[1..2]", u"tiret dd mm yyyy"), u"03/09/2012 - 14/09/2012"},
        {Phrase(u"[1..2]", u"tiret d mmmm yyyy"), u"3 septembre 2012 - 14 septembre 2012"}, // never shortened
        {Phrase(u"[1..2]", u"duau dd mm yyyy"), u"du 03/09/2012 au 14/09/2012"},
        {Phrase(u"[1..2]", u"duau dd mm"), u"du 03/09 au 14/09"},
        // The year only when the years differ.
        {Phrase(u"[1..2]", u"duau d mmm fyy"), u"du 3 au 14 sept."},
        {Phrase(u"[17..18]", u"duau d mmmm fyy"), u"du 24 décembre 12 au 4 janvier 13"},
        // Clamped to the first and last dates.
        {Phrase(u"[1]", u"duau jjjj d mmmm", 0, 4, Jour(2012, 9, 5)),
         u"du mercredi 5 au vendredi 7 septembre"},
        {Phrase(u"[52]", u"duau d mmmm yyyy", 0, 6, Rentree, FinAnnee + 0.9), u"du 26 au 31 août 2013"},
        // A single day.
        {Phrase(u"[1]", u"duau jjjj d mmmm", 2, 2), u"le mercredi 5 septembre"},
        {Phrase(u"[1]", u"entrele jjjj d mmmm", 2, 2), u"le mercredi 5 septembre"},
        {Phrase(u"[1]", u"au jjjj d mmmm", 2, 2), u"mercredi 5 septembre"},
        {Phrase(u"[1]", u"tiret d mm yyyy", 2, 2), u"5/09/2012"},
        {Phrase(u"[1..2]", u"duau d mmmm", 2, 2), u"du 5 au 12 septembre"}, // two weeks: not a single day
        {Phrase(u"[]", u"duau d mmmm"), u"?"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.attendu));
        EXPECT_EQ(c.obtenu, c.attendu);
    }
}

TEST(MethodesDomaineDates, PhrasesOfEveryRun) {
    const TypeDomaine d = Dom(u"[1..2,5]");
    EXPECT_EQ(TMethodesDomaine::ToStrDates(d, Rentree, Rentree, FinAnnee, 0, 4, u"duau jjjj d mmmm"),
              u"du lundi 3 au vendredi 14 septembre du lundi 1 au vendredi 5 octobre");
    EXPECT_EQ(TMethodesDomaine::ToStrDatesAvecSeparateur(d, Rentree, Rentree, FinAnnee, 0, 4, u"duau d mmmm",
                                                         u"et"),
              u"du 3 au 14 septembre et du 1 au 5 octobre");
    EXPECT_EQ(TMethodesDomaine::ToStrDatesAvecSeparateur(Dom(u"[1,3]"), Rentree, Rentree, FinAnnee, 1, 1,
                                                         u"duau jjjj d mmmm", u","),
              u"le mardi 4 septembre , le mardi 18 septembre");
    EXPECT_EQ(TMethodesDomaine::ToStrDates(CDomaineVide, Rentree, Rentree, FinAnnee, 0, 4, u"duau d mmmm"),
              u"");
}

TEST(MethodesDomaineDates, FirstWeekPhrase) {
    struct Cas {
        String obtenu;
        const char16_t* attendu;
    } cas[] = {
        {TMethodesDomaine::ToStrDatePremiereSemaine(Dom(u"[3..5]"), Rentree, Rentree, 0,
                                                    u"le jjjj d mmmm yyyy"),
         u"le lundi 17 septembre 2012"},
        {TMethodesDomaine::ToStrDatePremiereSemaine(Dom(u"[3..5]"), Rentree, Jour(2012, 9, 20), 0,
                                                    u"le jjjj d mmmm yyyy"),
         u"le jeudi 20 septembre 2012"},
        {TMethodesDomaine::ToStrDatePremiereSemaine(Dom(u"[3..5]"), Rentree, Rentree, 4, u"dd mm yyyy"),
         u"21/09/2012"},
        {TMethodesDomaine::ToStrDatePremiereSemaine(CDomaineVide, Rentree, Rentree, 0, u"le d mmmm"), u"?"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.attendu));
        EXPECT_EQ(c.obtenu, c.attendu);
    }
}

} // namespace
