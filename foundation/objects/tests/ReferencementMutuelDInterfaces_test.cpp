#include "foundation/objects/ReferencementMutuelDInterfaces.h"

#include <gtest/gtest.h>

namespace {

constexpr TGUID GA = TGUID::Parse("{0000000A-0000-0000-0000-000000000000}");
constexpr TGUID GB = TGUID::Parse("{0000000B-0000-0000-0000-000000000000}");

bool g_registreDetruit = false;
class TRegistreTest : public TReferencementMutuelDInterfaces {
public:
    ~TRegistreTest() override { g_registreDetruit = true; }
};

int g_detruitsReferencementMutuel = 0;
// An object that reaches its partner through a link it holds.
class TPartenaire : public TObjetInterfacable {
public:
    TPartenaire() : TObjetInterfacable(true) {}
    ~TPartenaire() override { ++g_detruitsReferencementMutuel; }
    ComPtr<ILienInterfaces> LienVersAutre;
};

class Liens : public ::testing::Test {
protected:
    void SetUp() override {
        g_registreDetruit = false;
        g_detruitsReferencementMutuel = 0;
    }
};

TEST_F(Liens, TwoObjectsReachEachOtherWithoutCycle) {
    auto* registre = new TRegistreTest;
    ComPtr<IInterface> a(InterfaceDe(new TPartenaire)), b(InterfaceDe(new TPartenaire));
    {
        ComPtr<ILienInterfaces> lienA = registre->GetLienInterfaces(GA);
        ComPtr<ILienInterfaces> lienB = registre->GetLienInterfaces(GB);
        EXPECT_EQ(registre->NombreLiens(), 2);
        lienA->SetInterface(a.get());
        lienB->SetInterface(b.get());
        ObjetDe<TPartenaire>(a.get())->LienVersAutre = lienB;
        ObjetDe<TPartenaire>(b.get())->LienVersAutre = lienA;
    }
    ComPtr<IInterface> vu;
    ObjetDe<TPartenaire>(a.get())->LienVersAutre->GetInterface(vu);
    EXPECT_EQ(vu, b);
    ObjetDe<TPartenaire>(a.get())->LienVersAutre->GetInterfaceDe(GA, vu);
    EXPECT_EQ(vu, a);
    vu = nullptr;
    EXPECT_EQ(ObjetDe<TPartenaire>(a.get())->CompteurReferences(), 1); // the links count nothing

    a = nullptr; // frees a and with it the link to b; the registry lives on
    EXPECT_EQ(g_detruitsReferencementMutuel, 1);
    EXPECT_FALSE(g_registreDetruit);
    EXPECT_EQ(registre->NombreLiens(), 1);
    b = nullptr; // the last link goes, and the registry with it
    EXPECT_EQ(g_detruitsReferencementMutuel, 2);
    EXPECT_TRUE(g_registreDetruit);
}

TEST_F(Liens, SameLinkWhileAliveThenANewOne) {
    auto* registre = new TRegistreTest;
    ComPtr<ILienInterfaces> garde = registre->GetLienInterfaces(GB); // keeps the registry alive
    ComPtr<ILienInterfaces> premier = registre->GetLienInterfaces(GA);
    EXPECT_EQ(registre->GetLienInterfaces(GA), premier);
    premier = nullptr;
    EXPECT_EQ(registre->NombreLiens(), 1);
    ComPtr<ILienInterfaces> nouveau = registre->GetLienInterfaces(GA);
    EXPECT_EQ(registre->NombreLiens(), 2);
    nouveau->SetInterface(nullptr);
    ComPtr<IInterface> vu;
    nouveau->GetInterface(vu);
    EXPECT_FALSE(vu);

    // Through one link, the link of another GUID.
    garde->SetInterfaceDe(GA, garde.get());
    nouveau->GetInterface(vu);
    EXPECT_EQ(vu.get(), static_cast<IInterface*>(garde.get()));
    // A GUID without a link gets one only for the time of the call.
    const TGUID GC = TGUID::Parse("{0000000C-0000-0000-0000-000000000000}");
    garde->SetInterfaceDe(GC, garde.get());
    garde->GetInterfaceDe(GC, vu);
    EXPECT_FALSE(vu);
    EXPECT_EQ(registre->NombreLiens(), 2);
    nouveau = nullptr;
    garde = nullptr;
    EXPECT_TRUE(g_registreDetruit);
}

TEST_F(Liens, RegistrationByHand) {
    auto* registre = new TRegistreTest;
    ComPtr<ILienInterfaces> lien = registre->GetLienInterfaces(GA);
    registre->SetLienInterfaces(GB, lien.get()); // the same link under a second GUID
    EXPECT_EQ(registre->GetLienInterfaces(GB), lien);
    registre->SetLienInterfaces(GB, nullptr);
    EXPECT_EQ(registre->NombreLiens(), 1);
    lien = nullptr;
    EXPECT_TRUE(g_registreDetruit);
}

} // namespace
