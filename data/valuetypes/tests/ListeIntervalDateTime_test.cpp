#include "data/valuetypes/ListeIntervalDateTime.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using TListe = TIntervalDatetimeDynArray;

TypeIntervalDateTime I(double ADebut, double AFin) {
    return InitIntervalDateTime(ADebut, AFin);
}

TEST(ListeIntervalDateTime, Merging) {
    EXPECT_EQ(FusionnerIntervalles(TListe{I(1, 5), I(6, 9), I(12, 12)}), (TListe{I(1, 9), I(12, 12)}));
    EXPECT_EQ(FusionnerIntervalles(TListe{I(1, 5), I(7, 9)}), (TListe{I(1, 5), I(7, 9)}));
    EXPECT_EQ(FusionnerIntervalles(TListe{I(12, 12), I(6, 9), I(1, 5)}), (TListe{I(1, 9), I(12, 12)}));
    EXPECT_EQ(FusionnerIntervalles(TListe{I(1, 20), I(3, 4)}), (TListe{I(1, 20)}));
    EXPECT_EQ(FusionnerIntervalles(TListe{I(9, 3)}), (TListe{I(9, 3)}));
}

TEST(ListeIntervalDateTime, IntersectingAndSubtracting) {
    EXPECT_EQ(IntersecterListesIntervalles(TListe{I(1, 10)}, TListe{I(5, 15)}), (TListe{I(5, 10)}));
    EXPECT_TRUE(IntersecterListesIntervalles(TListe{I(1, 10)}, TListe{}).empty());
    EXPECT_EQ(IntersecterListesIntervalles(TListe{I(1, 10), I(20, 30)}, TListe{I(5, 25)}),
              (TListe{I(5, 10), I(20, 25)}));
    EXPECT_EQ(IntersecterListesIntervalles(TListe{I(1, 10)}, TListe{I(2, 3), I(5, 10)}),
              (TListe{I(2, 3), I(5, 10)}));
    EXPECT_EQ(SoustraireListesIntervalles(TListe{I(1, 30)}, TListe{I(5, 10)}), (TListe{I(1, 4), I(11, 30)}));
    EXPECT_TRUE(SoustraireListesIntervalles(TListe{I(5, 10)}, TListe{I(1, 30)}).empty());
    EXPECT_TRUE(SoustraireListesIntervalles(TListe{}, TListe{I(1, 30)}).empty());
    EXPECT_EQ(SoustraireListesIntervalles(TListe{I(1, 30)}, TListe{}), (TListe{I(1, 30)}));
    EXPECT_EQ(SoustraireListesIntervalles(TListe{I(1, 30), I(40, 50)}, TListe{I(25, 45), I(48, 48)}),
              (TListe{I(1, 24), I(46, 47), I(49, 50)}));
    // Moved bounds are whole days.
    EXPECT_EQ(SoustraireListesIntervalles(TListe{I(1, 30)}, TListe{I(5.5, 10.25)}), (TListe{I(1, 4), I(11, 30)}));
}

TEST(ListeIntervalDateTime, ListsAndMeeting) {
    TypeListeIntervalDatetime liste;
    liste.Append({I(10, 20), I(1, 5)});
    liste.AddNoDup({I(1, 5)});
    EXPECT_EQ(liste.Count(), 2);
    liste.AddNoDup({I(1, 7)});
    EXPECT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste.GetValVerifiee(-1), I(1, 7));
    EXPECT_THROW(liste.GetValVerifiee(3), ERangeError);
    liste.SortInPlace();
    EXPECT_EQ(liste.GetValVerifiee(-1), I(10, 20));
    // An interval ending when another begins meets it.
    EXPECT_TRUE(IntervalleChevaucheListe(TListe{I(10, 20)}, I(5, 10)));
    EXPECT_FALSE(IntervalleChevaucheListe(TListe{I(10, 20)}, I(5, 9.9)));
    EXPECT_TRUE(ListesIntervallesEgales(TListe{I(1, 2)}, TListe{I(1, 2)}));
    EXPECT_FALSE(ListesIntervallesEgales(TListe{I(1, 2)}, TListe{I(1, 3)}));
    EXPECT_TRUE(DateDansIntervalle(5, 5, 6));
}

} // namespace
