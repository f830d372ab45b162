// The small enumerations of older stored layouts and their conversions.

#include "foundation/rtl/Exceptions.h"
#include "storage/Type_OldStatutCours.h"
#include "storage/Type_OptionVisibiliteMessage.h"
#include "storage/Type_OrigineCreationSMSType.h"

#include <gtest/gtest.h>

namespace {

TEST(EnumerationsStockees, OldCourseStatusesGiveTodaysStatus) {
    const std::pair<uint8_t, TypeStatutCours> cas[] = {
        {0, EnseignementNormal},     {1, EnseignementAnnule}, {2, EnseignementRemplacement},
        {3, EnseignementPermanence}, {7, EnseignementNormal}, {255, EnseignementNormal},
    };
    for (auto [ancien, statut] : cas)
        EXPECT_EQ(StatutCoursDepuisOldStatut(TypeOldStatutCours(ancien)), statut) << int(ancien);
}

TEST(EnumerationsStockees, VisibilityOptionsTravelAsACardinal) {
    using M = TMethodesEnsembleOptionVisibiliteMessage;
    EXPECT_EQ(M::EnsembleEnCardinal({OVM_Client, OVM_HTTP}), 10u);
    EXPECT_EQ(M::CardinalEnEnsemble(10), (TypeOptionsVisibiliteMessage{OVM_Client, OVM_HTTP}));
    EXPECT_EQ(M::CardinalEnEnsemble(0x105), (TypeOptionsVisibiliteMessage{OVM_Administrateur, OVM_Eleves}));
    EXPECT_EQ(M::EnsembleEnCardinal({}), 0u);
    EXPECT_EQ(M::EnsembleEnCardinal({OVM_VS}), 32u);
}

TEST(EnumerationsStockees, TheOriginOfATextTemplateHasItsOrdinal) {
    EXPECT_EQ(OrdinalOrigineCreationSMSType(OCSMST_Utilisateur), 0);
    EXPECT_EQ(OrdinalOrigineCreationSMSType(OCSMST_Expl_ProfBonneRentree), 5);
    try {
        OrdinalOrigineCreationSMSType(TypeOrigineCreationSMSType(6));
        ADD_FAILURE() << "no error";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), u"Valeur hors limites");
    }
}

} // namespace
