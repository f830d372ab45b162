#pragma once
// Collectables: objects that give memory back at a quiet moment (freed external indices,
// stored article objects, spare array capacity). Every kernel table registers one when it is
// created and withdraws it when it is destroyed; the collection service, an application
// service of the default kind run after the others (priority 2), asks each registered
// collectable of the calling thread to collect whenever the main loop is idle.
//
// A request carries a mode, a set of options; a collectable honours only the options it has
// switched on (OptionsCollecte), and nothing at all while CollecteActive is off.
//
// Options are written "[OC_Globale,OC_AvecTrace..OC_AvecMessage]": runs of consecutive members.

#include "data/verification/ServiceVerifiables.h"
#include "foundation/diagnostics/CustomTracable.h"
#include "foundation/rtl/Set.h"
#include "foundation/serialisation/Erreur.h"
#include "host/ServicesApplication.h"

#include <functional>
#include <memory>
#include <vector>

enum TypeOptionCollecte : uint8_t { OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage };
TLX_ENUM(TypeOptionCollecte, OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage)
using TypeOptionsCollecte = TSet<TypeOptionCollecte>;

inline constexpr TypeOptionsCollecte OptionsCollecteParDefaut{OC_Globale, OC_AvecTrace, OC_AvecMessage};

struct ICollectable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1EE055C0-D5B4-48C8-897A-B737F2B99A5B}");
    virtual TypeOptionsCollecte GetOptionsCollecte() = 0;
    virtual void SetOptionsCollecte(TypeOptionsCollecte AOptions) = 0;
    virtual bool GetCollecteActive() = 0;
    virtual void SetCollecteActive(bool AValeur) = 0;
    virtual void ActiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) = 0;
    virtual void DesactiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) = 0;
    // Collects for a mode; AErreur receives what failed (null when all went well).
    virtual void Collecter(TypeOptionsCollecte AModeCollectable, ComPtr<IErreur>& AErreur) = 0;
};

using TOnCollecteActiveChange = std::function<void(ICollectable* ASender)>;
using TOnErreurCollecte = std::function<void(ICollectable* ASender, IErreur* AErreur)>;

// A list of objects that answers IInterface without counting references (its owner frees
// it): _AddRef and _Release answer 1. QueryInterface goes to the container when there is one.
class TListeObjetsInterfacable : public TObject, public virtual IInterface {
    TLX_CLASS(TListeObjetsInterfacable, TObject)
public:
    // Owns (frees) its objects when ATenirListe. The container is not counted: it owns this
    // object, and a counted reference back would keep both alive.
    TListeObjetsInterfacable(bool ATenirListe, IInterface* AConteneur);
    ~TListeObjetsInterfacable() override;
    TListeObjetsInterfacable(const TListeObjetsInterfacable&) = delete;
    TListeObjetsInterfacable& operator=(const TListeObjetsInterfacable&) = delete;

    HRESULT QueryInterface(const TGUID& IID, void** Obj) final;
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }
    // The object's own interfaces (descendants list theirs with TLX_INTERFACES).
    virtual bool ChercherInterface(const TGUID& IID, void** Obj);

    int32_t Count() const { return int32_t(FObjets.size()); }
    TObject* Items(int32_t AIndex) const { return FObjets[size_t(AIndex)]; }

protected:
    int32_t AjouterObjet(TObject* AObjet);

private:
    std::vector<TObject*> FObjets;
    bool FTenirListe;
    IInterface* FConteneur;
};

// A collectable whose list elements are child collectables, asked in turn.
class TCustomCollectable : public TListeObjetsInterfacable,
                           public virtual ITracable,
                           public virtual ICollectable {
    TLX_CLASS(TCustomCollectable, TListeObjetsInterfacable)
    TLX_INTERFACES(ITracable, ICollectable)
public:
    TCustomCollectable(bool ATenirListe, IInterface* AConteneur);
    ~TCustomCollectable() override;

    // Appends a child and answers its position; -1 for none.
    int32_t Add(TCustomCollectable* ACollectable);
    static bool IsCollectable(TObject* AInstance);
    // Collecter of the object when it is a collectable; nothing otherwise.
    static void CollectInstance(TObject* AInstance, TypeOptionsCollecte AModeCollectable,
                                ComPtr<IErreur>& AErreur);

    TypeOptionsCollecte GetOptionsCollecte() override { return FOptionsCollecte; }
    void SetOptionsCollecte(TypeOptionsCollecte AOptions) override { FOptionsCollecte = AOptions; }
    bool GetCollecteActive() override { return FCollecteActive; }
    // Calls OnCollecteActiveChange when the value changes.
    void SetCollecteActive(bool AValeur) override;
    // Adds (removes) options here, then on every child.
    void ActiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) override;
    void DesactiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) override;
    // Nothing while inactive or when no option of the mode is on; else each child with the
    // options in common, its errors gathered under "TCustomCollectable.Collecter", then
    // OnErreurCollecte once.
    void Collecter(TypeOptionsCollecte AModeCollectable, ComPtr<IErreur>& AErreur) override;

    // "Options" and "CollecteActive"; the children's traces; the paragraph "classe".
    bool GetTracageActif() override;
    void SetTracageActif(bool ATracageActif) override;
    String TracerAttributs(TCustomTraceur* ATraceur) override;
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    String DescriptionTrace() override { return TraceDebug(); }
    // Tracer(False) to the default tracer while tracing is on.
    String TraceDebug();

    TOnCollecteActiveChange OnCollecteActiveChange;
    TOnErreurCollecte OnErreurCollecte;

protected:
    // The options of this object that a request of AModeCollectable honours; empty when
    // collection is off.
    TypeOptionsCollecte OptionsHonorees(TypeOptionsCollecte AModeCollectable) const {
        return FCollecteActive ? FOptionsCollecte * AModeCollectable : TypeOptionsCollecte{};
    }

private:
    TCustomTracable& Tracable();

    TypeOptionsCollecte FOptionsCollecte = OptionsCollecteParDefaut;
    bool FCollecteActive = true;
    std::unique_ptr<TCustomTracable> FDelegueTracable;
};

class TChaineCollectable {
public:
    TChaineCollectable() = delete;
    // "OC_Globale"... ; "Inconnu" for any other ordinal.
    static String StrOptionCollecte(int32_t AOptionCollecte);
    static String StrOptionsCollecte(TypeOptionsCollecte AOptionsCollecte);
};

// One interface list per thread, found through a thread-local cache once per thread: the
// verifiables' storage, whose cache tells storages apart by an identity of their own.
class TStockageCollectablesParThread : public TStockageVerifiablesParThread {
    TLX_CLASS(TStockageCollectablesParThread, TStockageVerifiablesParThread)
public:
    using TStockageVerifiablesParThread::TStockageVerifiablesParThread;
};

// The collection service: each registered collectable of the calling thread collects with
// the service's own options.
class TServiceCollectables : public TServiceInterfaces, public virtual ICollectable {
    TLX_CLASS(TServiceCollectables, TServiceInterfaces)
    TLX_INTERFACES(ICollectable)
public:
    // Options [OC_Globale].
    TServiceCollectables(const String& ANom, TStockageDonnees* AStockage);

    // Only interfaces that are collectables; adding one already held answers False.
    bool Ajouter(IInterface* AInterface) override;
    bool Enlever(IInterface* AInterface) override;

    TypeOptionsCollecte GetOptionsCollecte() override { return FOptionsCollecte; }
    void SetOptionsCollecte(TypeOptionsCollecte AOptions) override { FOptionsCollecte = AOptions; }
    bool GetCollecteActive() override { return GetServiceActif(); }
    void SetCollecteActive(bool AValeur) override { SetServiceActif(AValeur); }
    // Passed on to every registered collectable; the service's own options stay.
    void ActiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) override;
    void DesactiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) override;
    // Each registered collectable with the service's whole option set, errors gathered under
    // "TServiceCollectables.Collecter"; nothing when no option of the mode is the service's.
    void Collecter(TypeOptionsCollecte AModeCollectable, ComPtr<IErreur>& AErreur) override;

    void Executer(ComPtr<IErreur>& AErreur) override;

private:
    std::vector<ComPtr<ICollectable>> Collectables();

    TypeOptionsCollecte FOptionsCollecte{OC_Globale};
};

class TSingletonCollectables : public TSingletonServiceInterfaces<TSingletonCollectables> {
public:
    // Registered with the application services, default kind, priority 2, switched on.
    static ComPtr<IServiceVeltrane> CreerService();
    // Takes the service out of the application services and frees it.
    static void Finaliser();
    static bool Ajouter(IInterface* ACollectable);
    // Nothing when the service does not exist.
    static bool Enlever(IInterface* ACollectable);
    // The service's interface; created first when ACreer.
    static ComPtr<IServiceVeltrane> GetInstance(bool ACreer);
};
