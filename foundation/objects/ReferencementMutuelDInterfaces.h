#pragma once
// Two objects that reach each other without a reference cycle. A creator takes from one
// registry the links of two GUIDs, stores in each the interface it designates, and gives
// each object a counted reference to the link of the other; each object then reaches the
// other through its link. Links and the interfaces they designate are not counted by the
// registry and the links, and the registry lives exactly as long as its links: the last
// link to go frees it.

#include "foundation/objects/ObjetInterfacable.h"

#include <unordered_map>

struct ILienInterfaces : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{AD4279C9-5EB6-4632-A027-22506A81D04F}");
    // A counted reference to the designated interface, null when there is none.
    virtual void GetInterface(ComPtr<IInterface>& AInterface) = 0;
    // Stored without counting.
    virtual void SetInterface(IInterface* AInterface) = 0;
    virtual void SetInterfaceDe(const TGUID& AGuid, IInterface* AInterface) = 0;
    virtual void GetInterfaceDe(const TGUID& AGuid, ComPtr<IInterface>& AInterface) = 0;
};

class TReferencementMutuelDInterfaces : public TObject {
    TLX_CLASS(TReferencementMutuelDInterfaces, TObject)
public:
    TReferencementMutuelDInterfaces() = default;
    TReferencementMutuelDInterfaces(const TReferencementMutuelDInterfaces&) = delete;
    TReferencementMutuelDInterfaces& operator=(const TReferencementMutuelDInterfaces&) = delete;

    // The link of the GUID, created when there is none. Once the registry has links, it
    // must not be used after the last of them has gone.
    ComPtr<ILienInterfaces> GetLienInterfaces(const TGUID& AGuid);
    // Registers the link under the GUID; null removes the GUID.
    void SetLienInterfaces(const TGUID& AGuid, ILienInterfaces* ALien);
    int32_t NombreLiens() const { return int32_t(FAssociations.size()); }

private:
    friend class TLienInterfaces;
    // Removes the GUID when ALien is still the link registered under it.
    void RetirerLien(const TGUID& AGuid, ILienInterfaces* ALien);

    std::unordered_map<TGUID, ILienInterfaces*> FAssociations; // not counted
};

class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces {
    TLX_CLASS(TLienInterfaces, TObjetInterfacable)
    TLX_INTERFACES(ILienInterfaces)
public:
    // Registers itself in ARegistre under AGuid.
    TLienInterfaces(TReferencementMutuelDInterfaces* ARegistre, const TGUID& AGuid);
    // Unregisters itself, and frees the registry when it was its last link.
    ~TLienInterfaces() override;

    void GetInterface(ComPtr<IInterface>& AInterface) override;
    void SetInterface(IInterface* AInterface) override { FInterface = AInterface; }
    void SetInterfaceDe(const TGUID& AGuid, IInterface* AInterface) override;
    void GetInterfaceDe(const TGUID& AGuid, ComPtr<IInterface>& AInterface) override;

private:
    TReferencementMutuelDInterfaces* FRegistre;
    TGUID FGuid;
    IInterface* FInterface = nullptr; // not counted
};
