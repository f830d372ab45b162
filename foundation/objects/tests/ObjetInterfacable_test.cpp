#include "foundation/objects/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

struct ITest : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{11111111-2222-3333-4444-555555555555}");
    virtual int Valeur() = 0;
};
struct IAutre : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{66666666-2222-3333-4444-555555555555}");
};

int g_detruitsObjetInterfacable = 0;

class TTest : public TObjetInterfacable, public virtual ITest {
    TLX_INTERFACES(ITest)
public:
    using inherited = TObjetInterfacable;
    explicit TTest(bool compte, int valeur = 7) : TObjetInterfacable(compte), FValeur(valeur) {}
    ~TTest() override { ++g_detruitsObjetInterfacable; }
    int Valeur() override { return FValeur; }

private:
    int FValeur;
};

class TExtensible : public TObjetInterfacableExtensible {
public:
    using TObjetInterfacableExtensible::TObjetInterfacableExtensible;
    ~TExtensible() override { ++g_detruitsObjetInterfacable; }
};

class ObjetInterfacable : public ::testing::Test {
protected:
    void SetUp() override { g_detruitsObjetInterfacable = 0; }
};

TEST_F(ObjetInterfacable, CountingChosenAtConstruction) {
    {
        ComPtr<ITest> i(new TTest(true));
        EXPECT_EQ(i->Valeur(), 7);
    }
    EXPECT_EQ(g_detruitsObjetInterfacable, 1);

    auto* possede = new TTest(false);
    {
        ComPtr<ITest> i(possede);
    }
    EXPECT_EQ(g_detruitsObjetInterfacable, 1);
    EXPECT_EQ(possede->CompteurReferences(), 0);
    delete possede;
    EXPECT_EQ(g_detruitsObjetInterfacable, 2);
}

TEST_F(ObjetInterfacable, DestroyedByOwnerWhileReferencedKeepsItsMemory) {
    auto* objet = new TTest(false);
    ITest* brut = nullptr;
    {
        ComPtr<ITest> i(objet);
        brut = ComPtr<ITest>(i).Detach(); // one reference outlives the object
    }
    void* memoire = dynamic_cast<void*>(objet);
    delete objet;
    EXPECT_EQ(g_detruitsObjetInterfacable, 1);
    EXPECT_EQ(brut->_Release(), 0); // harmless: the memory stayed, nothing is destroyed again
    EXPECT_EQ(g_detruitsObjetInterfacable, 1);
    TObject::operator delete(memoire); // kept for good by design; freed here so leak checkers stay quiet
}

TEST_F(ObjetInterfacable, QueryInterfaceAnswersItsTablesAndItsObject) {
    ComPtr<ITest> i(new TTest(true));
    EXPECT_TRUE(Supports<IAvecConteneur>(i));
    EXPECT_TRUE(Supports<IInterface>(i));
    EXPECT_FALSE(Supports<IAutre>(i));
    void* obj = reinterpret_cast<void*>(1);
    EXPECT_EQ(i->QueryInterface(IAutre::IID, &obj), E_NOINTERFACE);
    EXPECT_EQ(obj, nullptr);
    EXPECT_EQ(ObjetDe<TTest>(i)->Valeur(), 7);
    EXPECT_TRUE(MemeObjet(i.get(), Supports<IAvecConteneur>(i).get()));
}

TEST_F(ObjetInterfacable, ContainerTakesOverTheCount) {
    ComPtr<ITest> conteneur(new TTest(true, 1));
    auto* contenu = new TTest(true, 2);
    ComPtr<ITest> r1(contenu), r2(contenu), r3(contenu);
    ASSERT_EQ(contenu->CompteurReferences(), 3);

    EXPECT_TRUE(contenu->SetConteneur(conteneur.get(), false));
    EXPECT_EQ(contenu->CompteurReferences(), 0);
    EXPECT_EQ(ObjetDe<TTest>(conteneur)->CompteurReferences(), 4);
    EXPECT_FALSE(contenu->SetConteneur(conteneur.get(), false));

    // Without delegation the contained object still answers for itself.
    EXPECT_EQ(Supports<ITest>(r1)->Valeur(), 2);
    r1 = r2 = r3 = nullptr;
    EXPECT_EQ(ObjetDe<TTest>(conteneur)->CompteurReferences(), 1);
    EXPECT_EQ(g_detruitsObjetInterfacable, 0);
    // The container's last release destroys it, and with it the contained object, whose
    // forwarded release saw the count reach 0.
    ComPtr<ITest> dernier(contenu);
    conteneur = nullptr;
    EXPECT_EQ(g_detruitsObjetInterfacable, 0);
    dernier = nullptr;
    EXPECT_EQ(g_detruitsObjetInterfacable, 2);
}

TEST_F(ObjetInterfacable, AddedInterfacesLiveAsLongAsTheExtendedObject) {
    ComPtr<IInterfaceExtensible> ext(new TExtensible(true));
    auto* ajoute = new TTest(true, 9);
    ComPtr<IAvecConteneur> garde(ajoute);
    EXPECT_TRUE(ext->AjouterInterface(ITest::IID, garde.get()));
    garde = nullptr;

    ComPtr<ITest> i = Supports<ITest>(ext);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->Valeur(), 9);
    // The added object delegates its questions to the extended one.
    EXPECT_TRUE(MemeObjet(Supports<IInterfaceExtensible>(i).get(), ext.get()));
    i = nullptr;

    EXPECT_EQ(g_detruitsObjetInterfacable, 0);
    ext = nullptr;
    EXPECT_EQ(g_detruitsObjetInterfacable, 2);
}

// The extended object's last reference is one taken through its added object: releasing it
// destroys both, the added object once and only after its release is over.
TEST_F(ObjetInterfacable, TheLastReferenceThroughAnAddedObjectDestroysBothOnce) {
    ComPtr<IInterfaceExtensible> ext(new TExtensible(true));
    ComPtr<IAvecConteneur> garde(new TTest(true, 9));
    ASSERT_TRUE(ext->AjouterInterface(ITest::IID, garde.get()));
    garde = nullptr;
    ComPtr<ITest> i = Supports<ITest>(ext);
    ComPtr<ITest> j = i;
    ext = nullptr;
    i = nullptr;
    EXPECT_EQ(g_detruitsObjetInterfacable, 0);
    j = nullptr;
    EXPECT_EQ(g_detruitsObjetInterfacable, 2);
}

TEST_F(ObjetInterfacable, AddingAnInterfaceFailsWithoutChangingAnything) {
    ComPtr<IInterfaceExtensible> ext(new TExtensible(true));
    ComPtr<IInterfaceExtensible> autreExt(new TExtensible(true));
    ComPtr<IAvecConteneur> x(new TTest(true));
    ComPtr<IAvecConteneur> y(new TTest(true));

    EXPECT_FALSE(ext->AjouterInterface(IAutre::IID, x.get())); // not implemented
    EXPECT_EQ(ObjetDe<TTest>(x)->CompteurReferences(), 1);
    EXPECT_TRUE(ext->AjouterInterface(ITest::IID, x.get()));
    EXPECT_FALSE(ext->AjouterInterface(ITest::IID, y.get())); // already added
    EXPECT_TRUE(autreExt->AjouterInterface(IAutre::IID, nullptr) == false);
    EXPECT_FALSE(autreExt->AjouterInterface(ITest::IID, x.get())); // x already has a container
    EXPECT_EQ(ObjetDe<TTest>(y)->CompteurReferences(), 1);
}

TEST_F(ObjetInterfacable, LibererSiPossible) {
    (new TTest(false))->LibererSiPossible();
    EXPECT_EQ(g_detruitsObjetInterfacable, 1);

    auto* reference = new TTest(false);
    ComPtr<ITest> i(reference);
    reference->LibererSiPossible();
    EXPECT_EQ(g_detruitsObjetInterfacable, 1);
    EXPECT_TRUE(reference->AvecComptageReferences());
    i = nullptr;
    EXPECT_EQ(g_detruitsObjetInterfacable, 2);
}

TEST_F(ObjetInterfacable, ConstructionGuardDefersDestruction) {
    struct TSeDonne : TTest {
        TSeDonne() : TTest(true) {
            TGardeConstruction garde(this);
            ComPtr<ITest> moi(this); // handed out and taken back during construction
        }
    };
    auto* objet = new TSeDonne();
    EXPECT_EQ(g_detruitsObjetInterfacable, 0);
    ComPtr<ITest> i(objet);
    i = nullptr;
    EXPECT_EQ(g_detruitsObjetInterfacable, 1);
}

TEST_F(ObjetInterfacable, ConteneurRacineFollowsTheChain) {
    // o is released last, so that the chain's last release goes through it and frees all three.
    ComPtr<ITest> o(new TTest(true, 3));
    ComPtr<ITest> a(new TTest(true, 2));
    ComPtr<ITest> b(new TTest(true, 1));
    ObjetDe<TTest>(a)->SetConteneur(b.get(), false);
    ObjetDe<TTest>(o)->SetConteneur(a.get(), false);

    ComPtr<IInterface> racine;
    ConteneurRacine(o.get(), racine);
    EXPECT_TRUE(MemeObjet(racine.get(), b.get()));
    ConteneurRacine(nullptr, racine);
    EXPECT_FALSE(racine);
}

// The cross cast to IInterface, kept per virtual table, answers as dynamic_cast does: for
// classes whose IInterface lies at different places, for an object without one, and while a
// constructor runs (the virtual base then lies where the complete object puts it, not where
// it lies in a complete object of the class being built).
struct ISondeCroisement : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{7A1C0D3E-2222-3333-4444-555555555555}");
};
std::vector<std::pair<IInterface*, IInterface*>> g_vusALaConstruction; // (InterfaceDe, dynamic_cast)

class TSondeCroisement : public TObjetInterfacable, public virtual ISondeCroisement {
public:
    TSondeCroisement() : TObjetInterfacable(false) {
        TObject* objet = this;
        g_vusALaConstruction.emplace_back(InterfaceDe(objet), dynamic_cast<IInterface*>(objet));
    }
};
class TSondeCroisementEtendue : public TSondeCroisement, public virtual IAutre {
    char FRembourrage[40] = {};
};
class TSansInterface : public TObject {};

TEST(InterfaceDe, AnswersAsTheCrossCastForEveryLayoutAndStage) {
    g_vusALaConstruction.clear();
    std::vector<std::unique_ptr<TObject>> objets;
    for (int tour = 0; tour < 2; ++tour) { // the second round is answered from what was kept
        objets.emplace_back(new TSondeCroisement);
        objets.emplace_back(new TSondeCroisementEtendue);
        objets.emplace_back(new TSansInterface);
        objets.emplace_back(new TTest(false));
    }
    for (const auto& objet : objets) {
        EXPECT_EQ(InterfaceDe(objet.get()), dynamic_cast<IInterface*>(objet.get()));
        EXPECT_EQ(InterfaceDe(objet.get()) == nullptr, dynamic_cast<TSansInterface*>(objet.get()) != nullptr);
    }
    ASSERT_EQ(g_vusALaConstruction.size(), 4u);
    for (const auto& [vu, attendu] : g_vusALaConstruction) {
        EXPECT_NE(attendu, nullptr);
        EXPECT_EQ(vu, attendu);
    }
    EXPECT_EQ(InterfaceDe(nullptr), nullptr);
}

std::vector<int> g_ordre;
int g_croissances = 0;
void FinA() { g_ordre.push_back(1); }
void FinB() {
    g_ordre.push_back(2);
    DeclarerFinaliseur(FinA); // a finaliser that declares another: it runs next
}
void FinSansFin() {
    ++g_croissances;
    DeclarerFinaliseur(FinSansFin);
}

TEST(Finaliseurs, RunInReverseOrderWithGrowthBounded) {
    TPorteeFinaliseurs portee; // the process's singletons stay untouched
    g_ordre.clear();
    DeclarerFinaliseur(FinA);
    DeclarerFinaliseur(FinB);
    FinaliserClasses();
    EXPECT_EQ(g_ordre, (std::vector<int>{2, 1, 1}));

    DeclarerFinaliseur(FinSansFin);
    FinaliserClasses();
    EXPECT_EQ(g_croissances, 101);
}

} // namespace
