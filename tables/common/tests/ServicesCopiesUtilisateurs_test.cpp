#include "tables/common/ServicesCopiesUtilisateurs.h"

#include <gtest/gtest.h>

TEST(ServicesCopiesUtilisateurs, OperationsInTheirWireOrderAndTheGetterWithoutList) {
    const TDeclarationService& d = IServiceCopieGroupeUtilisateur::Declaration();
    ASSERT_EQ(d.Methodes.size(), 3u);
    EXPECT_EQ(String(d.Methodes[0].Nom), u"ModifierNom");
    EXPECT_EQ(String(d.Methodes[2].Nom), u"Synchroniser");
    EXPECT_EQ(d.Methodes[2].NombreParametres, 1);
    EXPECT_EQ(DeclarationServiceDe(TGUID::Parse("{DE86CD30-9AB6-4399-A19F-8AC410E6ADB5}")), &d);
    EXPECT_FALSE(GetServiceCopieGroupeUtilisateur(nullptr));
}
