// The server's creations for the orientation nomenclature's loader: specialities and their
// option pairs through their services (their checks included) when the base's list has them,
// else nothing made here so that the tables make them.

#include "services/teaching/tests/EnseignementEssai.h"
#include "storedtables/conversion/ChargeurOrientations.h"

#include <gtest/gtest.h>

TEST(CreationsOrientations, TheServerMakesSpecialitiesAndPairsThroughTheirServices) {
    const TCreationsOrientations& creations = TNomenclatureOrientations::Creations();
    ASSERT_TRUE(creations.Specialite);
    ASSERT_TRUE(creations.SpecialiteOption);
    TBaseEnseignementEssai B;
    const uint32_t orientation = B.NouvelleOrientation(u"ORIENTATION ESSAI");
    const uint32_t option = B.NouvelleOption(u"OPTION ESSAI");
    uint32_t specialite = 0, paire = 0;
    ASSERT_TRUE(creations.Specialite(B.Base(), u"SPECIALITE ESSAI", orientation, specialite));
    EXPECT_EQ(B.Base()->XiSpecialite()->ChercherSpecialite(orientation, u"SPECIALITE ESSAI"), specialite);
    ASSERT_TRUE(creations.SpecialiteOption(B.Base(), specialite, option, paire));
    EXPECT_EQ(B.Base()->XiRelationSpecialiteOption()->RelationPourSpecialiteEtOption(specialite, option), paire);
    // The service's own check: a speciality of no orientation is refused.
    uint32_t refusee = 0;
    EXPECT_THROW(creations.Specialite(B.Base(), u"SANS ORIENTATION", 0, refusee), Exception);

    // A base whose list does not hold them yet: left to the tables.
    B.Base()->SetListeServices(nullptr);
    EXPECT_FALSE(creations.Specialite(B.Base(), u"AUTRE", orientation, refusee));
    EXPECT_FALSE(creations.SpecialiteOption(B.Base(), specialite, option, refusee));
    B.Base()->SetListeServices(B.Liste.get());
}
