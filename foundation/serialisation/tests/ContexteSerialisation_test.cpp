#include "foundation/serialisation/ContexteSerialisation.h"

#include <gtest/gtest.h>

namespace {

TEST(ContexteSerialisation, ObjectsByExactNameAndNoneRemoves) {
    ComPtr<IContexteSerialisation> contexte(new TContexteSerialisation);
    TObject base, autre;
    contexte->SetObjet(u"NetBase", &base);
    EXPECT_EQ(contexte->GetObjet(u"NetBase"), &base);
    contexte->SetObjet(u"NetBase", &autre); // replaces
    EXPECT_EQ(contexte->GetObjet(u"NetBase"), &autre);

    EXPECT_THROW(contexte->GetObjet(u"netbase"), EListError); // case counts
    contexte->SetObjet(u"NetBase", nullptr);
    try {
        contexte->GetObjet(u"NetBase");
        FAIL() << "a removed name is absent";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), u"Elément non trouvé");
    }
}

TEST(ContexteSerialisation, InterfacesAreCountedWhileHeld) {
    auto* objet = new TContexteSerialisation; // any counted object will do
    ComPtr<IContexteSerialisation> contexte(new TContexteSerialisation);
    contexte->SetInterface(u"BaseXi", static_cast<IContexteSerialisation*>(objet));
    EXPECT_EQ(objet->CompteurReferences(), 1);
    EXPECT_TRUE(MemeObjet(contexte->GetInterface(u"BaseXi").get(), objet));
    EXPECT_THROW(contexte->GetInterface(u"Absent"), EListError);
    ComPtr<IInterface> garde(static_cast<IContexteSerialisation*>(objet));
    contexte->SetInterface(u"BaseXi", nullptr);
    EXPECT_EQ(objet->CompteurReferences(), 1);
    EXPECT_THROW(contexte->GetInterface(u"BaseXi"), EListError);
}

} // namespace
