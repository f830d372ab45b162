#include "host/ServicesApplication.h"
#include "host/StockageDonnees.h"

#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

int g_detruits = 0;

class TCompte : public TObject {
public:
    explicit TCompte(int AValeur = 0) : valeur(AValeur) {}
    ~TCompte() override { ++g_detruits; }
    int valeur;
};

TObjectList& Liste(TStockageDonnees& s) {
    return static_cast<TObjectList&>(*s.GetDonnees());
}

TEST(StockageDonnees, EachThreadHasItsListAndEndedThreadsAreTakenOver) {
    g_detruits = 0;
    auto* stockage = new TStockageObjetsParThread(true);
    TObject* a = new TCompte(1);
    Liste(*stockage).Add(a);
    EXPECT_EQ(&Liste(*stockage), &Liste(*stockage));
    TObject* b = new TCompte(2);
    TObject* c = new TCompte(3);
    std::thread([&] {
        Liste(*stockage).Add(b);
        Liste(*stockage).Add(a); // already the main thread's: not taken twice
        Liste(*stockage).Add(c);
    }).join();
    // Two lists, one of them the ended thread's: only clean-up takes them over.
    EXPECT_EQ(stockage->NombreThreads(), 2);
    auto* ailleurs = &Liste(*stockage);
    stockage->Nettoyer();
    EXPECT_EQ(stockage->NombreThreads(), 1);
    EXPECT_EQ(&Liste(*stockage), ailleurs);
    ASSERT_EQ(Liste(*stockage).Count(), 3);
    EXPECT_EQ(Liste(*stockage).Items(1), b);
    EXPECT_EQ(Liste(*stockage).Items(2), c);
    EXPECT_EQ(g_detruits, 0);
    delete stockage;
    EXPECT_EQ(g_detruits, 3);
}

TEST(StockageDonnees, TheObjectsOfALiveThreadAreNotFreedByAnother) {
    g_detruits = 0;
    auto* stockage = new TStockageObjetsParThread(true);
    std::promise<void> pret, fin;
    TObject* sien = nullptr;
    std::thread t([&] {
        sien = new TCompte;
        Liste(*stockage).Add(sien);
        pret.set_value();
        fin.get_future().wait();
    });
    pret.get_future().wait();
    Liste(*stockage).Add(new TCompte);
    stockage->Nettoyer(); // the worker still runs: its list stays
    EXPECT_EQ(stockage->NombreThreads(), 2);
    delete stockage;
    EXPECT_EQ(g_detruits, 1); // the main thread's object only
    fin.set_value();
    t.join();
    delete sien; // still the worker's to free
    EXPECT_EQ(g_detruits, 2);
}

TEST(StockageDonnees, WithoutOwnershipEndedThreadsListsAreJustFreed) {
    g_detruits = 0;
    TCompte objet;
    auto* stockage = new TStockageObjetsParThread(false);
    std::thread([&] { Liste(*stockage).Add(&objet); }).join();
    stockage->Nettoyer();
    EXPECT_EQ(Liste(*stockage).Count(), 0);
    delete stockage;
    EXPECT_EQ(g_detruits, 0);
}

// What a thread's last destructors ask for, after its marker is gone (as the main thread's static
// finalisers do at process exit), is still that thread's object; once the thread has ended,
// clean-up frees it, and no marker is revived on the way.
TEST(StockageDonnees, AThreadStillFindsItsObjectWhileItEnds) {
    auto* stockage = new TStockageObjetsParThread(false);
    struct TDemandeEnFin {
        TStockageObjetsParThread* Stockage = nullptr;
        TObject** Derniere = nullptr;
        ~TDemandeEnFin() { *Derniere = &Liste(*Stockage); }
    };
    TObject* premiere = nullptr;
    TObject* derniere = nullptr;
    std::thread([&] {
        // Made before the marker, so destroyed after it.
        thread_local TDemandeEnFin enFin;
        enFin.Stockage = stockage;
        enFin.Derniere = &derniere;
        premiere = &Liste(*stockage);
    }).join();
    EXPECT_EQ(derniere, premiere);
    EXPECT_EQ(stockage->NombreThreads(), 1);
    stockage->Nettoyer();
    EXPECT_EQ(stockage->NombreThreads(), 0);
    delete stockage;
}

class TServiceListe : public TServiceObjets {
public:
    TServiceListe() : TServiceObjets(u"liste", new TStockageObjetsParThread(false)) {
        FStockage->FProprietaire = this;
    }
    void Executer(ComPtr<IErreur>&) override {}
};

class TSingletonListe : public TSingletonServiceObjets<TSingletonListe> {
public:
    static ComPtr<IServiceVeltrane> CreerService() {
        ++crees;
        return ComPtr<IServiceVeltrane>(static_cast<IServiceObjets*>(new TServiceListe));
    }
    static inline int crees = 0;
};

TEST(StockageDonnees, SingletonCreatesItsServiceOnlyWhenNeeded) {
    TCompte o;
    EXPECT_FALSE(TSingletonListe::GetServiceActif());
    TSingletonListe::SetServiceActif(false);
    EXPECT_FALSE(TSingletonListe::Enlever(&o));
    EXPECT_EQ(TSingletonListe::Chercher(&o), -1);
    EXPECT_EQ(TSingletonListe::crees, 0);

    EXPECT_TRUE(TSingletonListe::Ajouter(&o));
    EXPECT_FALSE(TSingletonListe::Ajouter(&o));
    EXPECT_EQ(TSingletonListe::crees, 1);
    EXPECT_EQ(TSingletonListe::Chercher(&o), 0);
    String nom;
    TSingletonListe::GetNom(nom);
    EXPECT_EQ(nom, u"liste");
    TSingletonListe::SetServiceActif(true);
    EXPECT_TRUE(TSingletonListe::GetServiceActif());
    EXPECT_TRUE(TSingletonListe::Enlever(&o));
    EXPECT_EQ(TSingletonListe::Chercher(&o), -1);
    TSingletonListe::Finaliser();
    EXPECT_FALSE(TSingletonListe::GetServiceActif());
}

class TServiceTest : public TServiceInterfaces {
public:
    using TServiceInterfaces::TServiceInterfaces;
    void Executer(ComPtr<IErreur>&) override {}
};

TEST(StockageDonnees, InterfaceServiceKeepsOneReferenceOfEachObject) {
    ComPtr<TServiceTest> s(new TServiceTest(u"interfaces", nullptr));
    ComPtr<TServiceTest> autre(new TServiceTest(u"autre", nullptr));
    IInterface* i = static_cast<IServiceVeltrane*>(autre.get());
    EXPECT_TRUE(s->Ajouter(i));
    EXPECT_FALSE(s->Ajouter(static_cast<IServiceInterfaces*>(autre.get()))); // the same object
    EXPECT_EQ(autre->CompteurReferences(), 2);
    EXPECT_TRUE(s->Enlever(i));
    EXPECT_FALSE(s->Enlever(i));
    EXPECT_EQ(autre->CompteurReferences(), 1);
}

} // namespace
