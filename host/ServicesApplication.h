#pragma once
// Application services: work that runs when the main loop's queue is empty, never in the
// middle of a message. TServicesApplication keeps them by kind and priority; the main loop
// invokes the default kind whenever its queue is empty and the idle kind from its idle
// event.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/TypeInfo.h"
#include "foundation/serialisation/Erreur.h"
#include "host/InvocateurMultiple.h"
#include "host/StockageDonnees.h"

#include <memory>

// The kinds of service. The school tables have a TypeGenreService of their own (a subject or a
// sub-subject), so this one lives in a namespace: one name for two types would break the
// one-definition rule of their type information. Its values are unique and stay global.
namespace services_application {
enum TypeGenreService : uint8_t { S_Defaut, S_OnIdle };
}
TLX_ENUM(services_application::TypeGenreService, services_application::S_Defaut,
         services_application::S_OnIdle)
using services_application::S_Defaut;
using services_application::S_OnIdle;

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
    static bool Ajouter(IServiceVeltrane* AService, services_application::TypeGenreService AGenre,
                        uint8_t APriorite, bool AActiver);
    static bool Enlever(IServiceVeltrane* AService);
    // Invokes every active service of the kind, priority 0 first; the "and" of their answers
    // (True when none ran).
    static bool Invoquer(services_application::TypeGenreService AGenre);
    // Switches every registered service off.
    static void Arreter();
    static void Finaliser();
};

// Subscribers told of the error a run produced.
using TypeProcSurErreurService = void(IErreur* AErreur);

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
    virtual void Executer(ComPtr<IErreur>& AErreur) = 0;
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

struct IServiceObjets : virtual IServiceVeltrane {
    static constexpr TGUID IID = TGUID::Parse("{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}");
    virtual bool Ajouter(TObject* AObjet) = 0;
    virtual bool Enlever(TObject* AObjet) = 0;
    virtual int32_t Chercher(TObject* AObjet) = 0;
};

struct IServiceInterfaces : virtual IServiceVeltrane {
    static constexpr TGUID IID = TGUID::Parse("{F8BCB4C7-9BA5-4079-A002-0A0301413796}");
    virtual bool Ajouter(IInterface* AInterface) = 0;
    virtual bool Enlever(IInterface* AInterface) = 0;
};

// A service over a list of objects (a TObjectList) that its storage gives.
class TServiceObjets : public TServiceVeltrane, public virtual IServiceObjets {
    TLX_CLASS(TServiceObjets, TServiceVeltrane)
    TLX_INTERFACES(IServiceObjets)
public:
    using TServiceVeltrane::TServiceVeltrane;
    // Appends the object when it is not there yet; True when appended.
    bool Ajouter(TObject* AObjet) override;
    // Takes the object out of the list without freeing it; True when it was there.
    bool Enlever(TObject* AObjet) override;
    int32_t Chercher(TObject* AObjet) override;

protected:
    TObjectList& Objets();
};

// A service over a list of interfaces (a TInterfaceList) that its storage gives; without a
// storage it makes a TStockageInterfaces of its own.
class TServiceInterfaces : public TServiceVeltrane, public virtual IServiceInterfaces {
    TLX_CLASS(TServiceInterfaces, TServiceVeltrane)
    TLX_INTERFACES(IServiceInterfaces)
public:
    TServiceInterfaces(const String& ANom, TStockageDonnees* AStockage);
    bool Ajouter(IInterface* AInterface) override;
    bool Enlever(IInterface* AInterface) override;

protected:
    TInterfaceList& Interfaces();
};

// The class-level access to one service: the service is created by the first call that needs
// it (Derive::CreerService) and freed by the class finalisers, or by Finaliser earlier.
//
//     class TSingletonTaches : public TSingletonServiceObjets<TSingletonTaches> {
//     public:
//         static ComPtr<IServiceVeltrane> CreerService();
//     };
template <class Derive>
class TSingletonService : public TClasseFinalisable {
public:
    static void GetService(bool ACreer, ComPtr<IServiceVeltrane>& AService) {
        if (!FService && ACreer) {
            FService = Derive::CreerService();
            DeclarerFinaliseur(&Derive::Finaliser);
        }
        AService = FService;
    }
    static void Finaliser() { FService = nullptr; }

    static void GetNom(String& ANom) { ANom = Service(true)->GetNom(); }
    static bool GetServiceActif() { return FService && FService->GetServiceActif(); }
    static void SetServiceActif(bool AServiceActif) {
        if (auto s = Service(AServiceActif)) s->SetServiceActif(AServiceActif);
    }
    static bool GetInvoquerUneSeuleFois() { return FService && FService->GetInvoquerUneSeuleFois(); }
    static void SetInvoquerUneSeuleFois(bool AUneSeuleFois) {
        if (auto s = Service(AUneSeuleFois)) s->SetInvoquerUneSeuleFois(AUneSeuleFois);
    }
    // Invokes the service, active or not.
    static bool Invoquer() { return Service(true)->Invoquer(); }

protected:
    static ComPtr<IServiceVeltrane> Service(bool ACreer) {
        ComPtr<IServiceVeltrane> s;
        Derive::GetService(ACreer, s);
        return s;
    }
    static inline ComPtr<IServiceVeltrane> FService;
};

template <class Derive>
class TSingletonServiceObjets : public TSingletonService<Derive> {
public:
    static bool Ajouter(TObject* AObjet) { return Objets(true)->Ajouter(AObjet); }
    static bool Enlever(TObject* AObjet) {
        auto s = Objets(false);
        return s && s->Enlever(AObjet);
    }
    static int32_t Chercher(TObject* AObjet) {
        auto s = Objets(false);
        return s ? s->Chercher(AObjet) : -1;
    }

private:
    static ComPtr<IServiceObjets> Objets(bool ACreer) {
        return Supports<IServiceObjets>(TSingletonService<Derive>::Service(ACreer));
    }
};

template <class Derive>
class TSingletonServiceInterfaces : public TSingletonService<Derive> {
public:
    static bool Ajouter(IInterface* AInterface) { return Interfaces(true)->Ajouter(AInterface); }
    static bool Enlever(IInterface* AInterface) {
        auto s = Interfaces(false);
        return s && s->Enlever(AInterface);
    }

private:
    static ComPtr<IServiceInterfaces> Interfaces(bool ACreer) {
        return Supports<IServiceInterfaces>(TSingletonService<Derive>::Service(ACreer));
    }
};
