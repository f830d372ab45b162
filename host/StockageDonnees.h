#pragma once
// Where an application service keeps its objects: one list for all, or one list per thread,
// so that objects registered from other threads are handled by the thread that runs the
// service. A thread that has ended leaves its list behind; the next clean-up takes over or
// frees what it held.

#include "foundation/rtl/Listes.h"

#include <memory>
#include <cstdint>
#include <mutex>
#include <vector>

class TServiceVeltrane;

class TStockageDonnees : public TObject {
    TLX_CLASS(TStockageDonnees, TObject)
public:
    virtual TObject* GetDonnees() = 0;
    virtual void Nettoyer() {}
    // The service that owns the storage (and frees it), if any.
    TServiceVeltrane* FProprietaire = nullptr;
};

// One list of interfaces for every thread.
class TStockageInterfaces : public TStockageDonnees {
    TLX_CLASS(TStockageInterfaces, TStockageDonnees)
public:
    TObject* GetDonnees() override { return &FInterfaces; }

private:
    TInterfaceList FInterfaces;
};

// The identity of a thread: whether it is the calling thread, whether it has ended (its
// thread-local marker is gone once it has, or once it is ending).
class TObjetDeThread {
public:
    explicit TObjetDeThread(TObject* AObjet);
    bool EstThreadCourant() const;
    bool EstThreadTermine() const { return FHandleThread.expired(); }
    TObject* FObjet;

private:
    std::weak_ptr<void> FHandleThread;
    uint64_t FNumeroThread;
};

// One data object per thread, created at the thread's first request.
class TStockageParThread : public TStockageDonnees {
    TLX_CLASS(TStockageParThread, TStockageDonnees)
public:
    TStockageParThread() = default;
    ~TStockageParThread() override;
    TStockageParThread(const TStockageParThread&) = delete;
    TStockageParThread& operator=(const TStockageParThread&) = delete;

    // The calling thread's object.
    TObject* GetDonnees() override;
    // Hands the objects of ended threads to LibererDonneesThreadsTermines.
    void Nettoyer() override;
    int32_t NombreThreads();

    // Frees every object, through LibererDonnees (a destructor could not reach the derived
    // classes' versions).
    void BeforeDestruction() override;

protected:
    virtual TObject* CreerDonnees() = 0;
    virtual void LibererDonnees(TObject* AObjet, bool AThreadCourant, bool AThreadTermine);
    // Frees the objects of ended threads (AListe does not own them).
    virtual void LibererDonneesThreadsTermines(TObjectList& AListe);

private:
    std::mutex FVerrou;
    std::vector<std::unique_ptr<TObjetDeThread>> FObjetsParThread;
};

// A list of objects per thread, owning its objects when FOwnsObjects. The objects of an ended
// thread are taken over by the thread that cleans up; those of a live thread are never freed
// by another.
class TStockageObjetsParThread : public TStockageParThread {
    TLX_CLASS(TStockageObjetsParThread, TStockageParThread)
public:
    explicit TStockageObjetsParThread(bool AOwnsObjects) : FOwnsObjects(AOwnsObjects) {}

protected:
    TObject* CreerDonnees() override { return new TObjectList(FOwnsObjects); }
    void LibererDonnees(TObject* AObjet, bool AThreadCourant, bool AThreadTermine) override;
    void LibererDonneesThreadsTermines(TObjectList& AListe) override;

private:
    bool FOwnsObjects;
};

// A list of interfaces per thread.
class TStockageInterfacesParThread : public TStockageParThread {
    TLX_CLASS(TStockageInterfacesParThread, TStockageParThread)
protected:
    TObject* CreerDonnees() override { return new TInterfaceList; }
};
