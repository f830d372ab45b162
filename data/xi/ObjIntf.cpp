#include "data/xi/ObjIntf.h"

TLX_CLASS_IMPL(TObjIntf)

HRESULT TObjIntf::QueryInterface(const TGUID& IID, void** Obj) {
    *Obj = nullptr;
    if (IID == IID_ObjetImplementeur) {
        *Obj = static_cast<TObject*>(this);
        return S_OK;
    }
    if (IID == IInterface::IID) {
        *Obj = static_cast<IInterface*>(this);
        return S_OK;
    }
    return ChercherInterface(IID, Obj) ? S_OK : E_NOINTERFACE;
}

bool TObjIntf::ChercherInterface(const TGUID&, void**) {
    return false;
}
