#pragma once
// The verifiables service: the application service (default kind, priority 0) that asks every
// verifiable object registered by the calling thread to verify itself with its default options,
// whenever the main loop is idle. It is registered switched off: whoever wants the idle-time
// checks switches it on. The errors found reach the subscribers of SurErreurService as one
// "TServiceVerifiables.Verifier" error with one child per object that found problems.

#include "host/ServicesApplication.h"

#include <cstdint>

// One list of interfaces per thread; a thread's list is remembered by the thread once found.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
    TLX_CLASS(TStockageVerifiablesParThread, TStockageInterfacesParThread)
public:
    TStockageVerifiablesParThread();
    TObject* GetDonnees() override;
    void BeforeDestruction() override;

private:
    uint64_t FIdentite;
    bool FEnDestruction = false;
};

class TServiceVerifiables : public TServiceInterfaces {
    TLX_CLASS(TServiceVerifiables, TServiceInterfaces)
public:
    using TServiceInterfaces::TServiceInterfaces;
    void Executer(ComPtr<IErreur>& AErreur) override;
};

class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables> {
public:
    static ComPtr<IServiceVeltrane> CreerService();
    // Takes the service out of the application services and frees it.
    static void Finaliser();
    // Only objects that are IVerifiable; others are refused with False.
    static bool Ajouter(IInterface* AInterface);
    static bool Enlever(IInterface* AInterface);
    // Creates the service when needed.
    static void GetSurErreurService(TInvocateurMultiple<TypeProcSurErreurService>*& ASurErreur);
};
