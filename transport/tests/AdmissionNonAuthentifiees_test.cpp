#include "transport/AdmissionNonAuthentifiees.h"

#include <gtest/gtest.h>

namespace {

// The place a newcomer takes follows each connection's progress as it changes, up and back
// down; a connection followed again after a cancelled log-in keeps what it did; a ceiling or a
// share with nobody to displace is full with no one to close.
TEST(AdmissionNonAuthentifiees, TheLeastAdvancedOfAllOrOfTheAddressGivesWay) {
    TAdmissionNonAuthentifiees admission;
    EXPECT_EQ(admission.PlacePour(1, 0, 0, 0).Plein, false);
    EXPECT_EQ(admission.PlacePour(1, 1, 0, 0).Ident, 0); // nothing followed: room
    admission.Ajouter(10, 1, 0);
    admission.Ajouter(11, 2, 0);
    admission.Ajouter(12, 2, 0);
    admission.MarquerTrame(10);
    admission.MarquerHote(11);
    auto place = admission.PlacePour(3, 3, 0, 0);
    EXPECT_TRUE(place.Plein);
    EXPECT_FALSE(place.ParAdresse);
    EXPECT_EQ(place.Ident, 12);
    EXPECT_EQ(place.Progres, PL_Aucun);
    EXPECT_FALSE(admission.PlacePour(3, 4, 0, 0).Plein);

    // Below the ceiling, address 2 at its share of 2: its own least advanced goes, not 10.
    admission.MarquerHote(12);
    admission.SetEtape(11, PL_Authentifiee);
    place = admission.PlacePour(2, 10, 2, 0);
    EXPECT_TRUE(place.ParAdresse);
    EXPECT_EQ(place.Ident, 12);
    EXPECT_EQ(place.Progres, PL_Hote);
    EXPECT_FALSE(admission.PlacePour(1, 10, 2, 0).Plein);

    // A failed step: back to the host record, and older than 12 among equals.
    admission.SetEtape(11, PL_Aucun);
    EXPECT_EQ(admission.PlacePour(2, 10, 2, 0).Ident, 11);

    // Followed again with its frames and host record.
    admission.Retirer(10);
    EXPECT_EQ(admission.Progres(10), PL_Aucun);
    admission.Ajouter(10, 1, 0, true, true);
    EXPECT_EQ(admission.Progres(10), PL_Hote);
    EXPECT_EQ(admission.NombreDe(1), 1u);
    admission.Retirer(11);
    admission.Retirer(12);
    EXPECT_EQ(admission.NombreDe(2), 0u);
    EXPECT_EQ(admission.PlacePour(1, 1, 0, 0).Ident, 10);
    admission.Vider();
    EXPECT_EQ(admission.Nombre(), 0u);
}

// A connection younger than the protection delay is chosen only when every one is, and then
// the oldest of them whatever it did; past their delay, connections are chosen by progress.
TEST(AdmissionNonAuthentifiees, ANewConnectionIsSparedWhileAnOlderOneCanGive) {
    TAdmissionNonAuthentifiees admission;
    admission.SetDelaiProtection(2000);
    admission.Ajouter(1, 7, 0, true, true);
    admission.SetEtape(1, PL_Identifiee);
    admission.Ajouter(2, 7, 1000, true, true);
    admission.Ajouter(3, 7, 1500);
    const std::pair<int64_t, int32_t> cas[] = {
        {1999, 1}, // all young: the oldest, the most advanced though it is
        {2500, 1}, // 1 had its time, 2 and 3 not yet
        {3000, 2}, // 1 and 2 had theirs: 2 only sent its host record
    };
    for (const auto& [maintenant, remplacee] : cas)
        EXPECT_EQ(admission.PlacePour(7, 3, 0, maintenant).Ident, remplacee) << maintenant;
    // Followed again: protected from then on, whatever its earlier arrival.
    admission.Retirer(2);
    admission.Ajouter(2, 7, 3000);
    EXPECT_EQ(admission.PlacePour(7, 3, 0, 3500).Ident, 3);
    EXPECT_EQ(admission.PlacePour(7, 3, 0, 5000).Ident, 2);
}

} // namespace
