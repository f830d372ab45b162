#include "data/verification/ServiceVerifiables.h"

#include "data/verification/Verifiable.h"
#include "host/ApplicationCommuneVeltrane.h"

#include <atomic>

TLX_CLASS_IMPL(TStockageVerifiablesParThread)
TLX_CLASS_IMPL(TServiceVerifiables)

namespace {

// A storage's identity, never reused, so that a thread's memory of a freed storage is not taken
// for that of a new one at the same address.
std::atomic<uint64_t> g_prochaineIdentite{1};

struct TMemoireThread {
    uint64_t Identite = 0;
    TObject* Donnees = nullptr;
};
thread_local TMemoireThread t_memoire;

// The application follows the errors found (host/ApplicationCommuneVeltrane.h).
TInvocateurMultiple<TypeProcSurErreurService>* ErreursVerifiables(bool ACreer) {
    ComPtr<IServiceVeltrane> service;
    TSingletonVerifiables::GetService(ACreer, service);
    return service ? &ObjetDe<TServiceVeltrane>(service.get())->SurErreurService() : nullptr;
}
const bool g_accesErreursVerifiablesInstalle = [] {
    InstallerAccesErreursVerifiables(&ErreursVerifiables);
    return true;
}();

} // namespace

TStockageVerifiablesParThread::TStockageVerifiablesParThread() : FIdentite(g_prochaineIdentite++) {}

TObject* TStockageVerifiablesParThread::GetDonnees() {
    if (FEnDestruction) return TStockageParThread::GetDonnees();
    if (t_memoire.Identite != FIdentite) t_memoire = {FIdentite, TStockageParThread::GetDonnees()};
    return t_memoire.Donnees;
}

void TStockageVerifiablesParThread::BeforeDestruction() {
    FEnDestruction = true;
    if (t_memoire.Identite == FIdentite) t_memoire = {};
    TStockageInterfacesParThread::BeforeDestruction();
}

void TServiceVerifiables::Executer(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    std::vector<ComPtr<IInterface>> objets;
    const TInterfaceList& liste = Interfaces();
    for (int32_t i = 0; i < liste.Count(); ++i) objets.push_back(liste.Items(i));
    for (const ComPtr<IInterface>& objet : objets) {
        ComPtr<IVerifiable> verifiable = Supports<IVerifiable>(objet.get());
        if (!verifiable) continue;
        ComPtr<IErreur> resultat;
        verifiable->Verifier(nullptr, resultat);
        if (!resultat) continue;
        if (!AErreur) AErreur = new TErreur(u"TServiceVerifiables.Verifier");
        AErreur->AjouterResultat(resultat.get());
    }
}

ComPtr<IServiceVeltrane> TSingletonVerifiables::CreerService() {
    auto* verifiables = new TServiceVerifiables(u"TSingletonVerifiables", new TStockageVerifiablesParThread);
    verifiables->Stockage()->FProprietaire = verifiables;
    ComPtr<IServiceVeltrane> service(static_cast<IServiceInterfaces*>(verifiables));
    TServicesApplication::Ajouter(service.get(), S_Defaut, 0, false);
    return service;
}

void TSingletonVerifiables::Finaliser() {
    if (FService) TServicesApplication::Enlever(FService.get());
    FService = nullptr;
}

bool TSingletonVerifiables::Ajouter(IInterface* AInterface) {
    if (!Supports<IVerifiable>(AInterface)) return false;
    return TSingletonServiceInterfaces::Ajouter(AInterface);
}

bool TSingletonVerifiables::Enlever(IInterface* AInterface) {
    if (!Supports<IVerifiable>(AInterface)) return false;
    return TSingletonServiceInterfaces::Enlever(AInterface);
}

void TSingletonVerifiables::GetSurErreurService(TInvocateurMultiple<TypeProcSurErreurService>*& ASurErreur) {
    ASurErreur = &ObjetDe<TServiceVeltrane>(Service(true).get())->SurErreurService();
}
