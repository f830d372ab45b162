#pragma once
// The serialisation context a formatter carries: objects and interfaces by name, so that
// objects being read can find the objects they refer to (the base they are read into...).
// Names are compared exactly; getting a name that is not registered raises EListError.

#include "foundation/objects/ObjetInterfacable.h"

#include <unordered_map>

struct IContexteSerialisation : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{665A926C-FCCC-4A68-93AB-744271BB08A1}");
    virtual TObject* GetObjet(const String& ANom) = 0;
    // No object removes the name; otherwise adds or replaces.
    virtual void SetObjet(const String& ANom, TObject* AObjet) = 0;
    virtual ComPtr<IInterface> GetInterface(const String& ANom) = 0;
    // No interface removes the name; otherwise adds or replaces.
    virtual void SetInterface(const String& ANom, IInterface* AInterface) = 0;
};

// Reference-counted; the objects it names are not owned, the interfaces are counted.
class TContexteSerialisation : public TObjetInterfacable, public virtual IContexteSerialisation {
    TLX_CLASS(TContexteSerialisation, TObjetInterfacable)
    TLX_INTERFACES(IContexteSerialisation)
public:
    TContexteSerialisation() : TObjetInterfacable(true) {}

    TObject* GetObjet(const String& ANom) override;
    void SetObjet(const String& ANom, TObject* AObjet) override;
    ComPtr<IInterface> GetInterface(const String& ANom) override;
    void SetInterface(const String& ANom, IInterface* AInterface) override;

private:
    std::unordered_map<String, TObject*> FObjets;
    std::unordered_map<String, ComPtr<IInterface>> FInterfaces;
};
