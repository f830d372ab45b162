#pragma once
// An object that answers interfaces without counting references: its owner frees it
// explicitly, and references to it are borrowed. The tables and their hooks are such
// objects.

#include "foundation/objects/ObjetInterfacable.h"

class TObjIntf : public TObject, public virtual IInterface {
    TLX_CLASS(TObjIntf, TObject)
public:
    // The interfaces that the class lists with TLX_INTERFACES; E_NOINTERFACE otherwise.
    HRESULT QueryInterface(const TGUID& IID, void** Obj) override;
    // -1: the object is never freed through its references.
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    virtual bool ChercherInterface(const TGUID& IID, void** Obj);
};
