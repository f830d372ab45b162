#pragma once
// Application services: work that runs when the main loop's queue is empty, never in the
// middle of a message. TServicesApplication keeps them by kind and priority; the main loop
// invokes the default kind whenever its queue is empty and the idle kind from its idle
// event.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/TypeInfo.h"
#include "host/InvocateurMultiple.h"

#include <memory>

enum TypeGenreService : uint8_t { S_Defaut, S_OnIdle };
TLX_ENUM(TypeGenreService, S_Defaut, S_OnIdle)

struct IServiceVeltrane : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
    virtual String GetNom() = 0;
    virtual bool GetServiceActif() = 0;
    virtual void SetServiceActif(bool AServiceActif) = 0;
    virtual bool GetInvoquerUneSeuleFois() = 0;
    virtual void SetInvoquerUneSeuleFois(bool AUneSeuleFois) = 0;
    virtual bool Invoquer() = 0;
};

// The registry of the services: two kinds times three priorities (0, 1, 2), each a list in
// order of registration. A service sits in at most one list. Main thread only.
class TServicesApplication : public TClasseFinalisable {
    TLX_CLASS(TServicesApplication, TClasseFinalisable)
public:
    static constexpr uint8_t NombrePriorites = 3;

    // Moves the service to the list of (AGenre, APriorite), switching it on when AActiver.
    // True when it was not registered before. A priority above 2 raises ERangeError.
    static bool Ajouter(IServiceVeltrane* AService, TypeGenreService AGenre, uint8_t APriorite,
                        bool AActiver);
    static bool Enlever(IServiceVeltrane* AService);
    // Invokes every active service of the kind, priority 0 first; the "and" of their answers
    // (True when none ran).
    static bool Invoquer(TypeGenreService AGenre);
    // Switches every registered service off.
    static void Arreter();
    static void Finaliser();
};

// Where a service keeps its objects.
class TStockageDonnees : public TObject {
    TLX_CLASS(TStockageDonnees, TObject)
public:
    virtual TObject* GetDonnees() = 0;
    virtual void Nettoyer() {}
    class TServiceVeltrane* FProprietaire = nullptr;
};

// Subscribers told of the error a run produced. The error is the result object of the run
// (an IErreur of the results, handed as its IInterface).
using TypeProcSurErreurService = void(IInterface* AErreur);

// The base of services: reference-counted, inactive at creation.
class TServiceVeltrane : public TObjetInterfacable, public virtual IServiceVeltrane {
    TLX_CLASS(TServiceVeltrane, TObjetInterfacable)
    TLX_INTERFACES(IServiceVeltrane)
public:
    // The service owns the storage when the storage's owner is the service.
    TServiceVeltrane(const String& ANom, TStockageDonnees* AStockage);
    ~TServiceVeltrane() override;

    String GetNom() override { return FNomService; }
    bool GetServiceActif() override { return FServiceActif; }
    void SetServiceActif(bool AServiceActif) override { FServiceActif = AServiceActif; }
    bool GetInvoquerUneSeuleFois() override { return FInvoquerUneSeuleFois; }
    void SetInvoquerUneSeuleFois(bool AUneSeuleFois) override { FInvoquerUneSeuleFois = AUneSeuleFois; }

    // The service's work; AErreur receives what went wrong, if anything.
    virtual void Executer(ComPtr<IInterface>& AErreur) = 0;
    // Runs Executer unless a run is under way (then False); tells the subscribers of the
    // error found; switches the service off after a run when it runs once.
    bool Invoquer() override;

    TInvocateurMultiple<TypeProcSurErreurService>& SurErreurService() { return *FSurErreurService; }
    TStockageDonnees* Stockage() const { return FStockage; }

protected:
    String FNomService;
    bool FInvoquerUneSeuleFois = false;
    bool FEnCours = false;
    bool FServiceActif = false;
    TStockageDonnees* FStockage;
    std::unique_ptr<TInvocateurMultiple<TypeProcSurErreurService>> FSurErreurService;
};
