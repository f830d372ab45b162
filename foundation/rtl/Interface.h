#pragma once
// COM-style interfaces.
//
// An interface is an abstract class that derives virtually from IInterface (so that a
// class implementing several interfaces of one family holds one IInterface) and names its
// GUID:
//
//     struct IResultat : virtual IInterface {
//         static constexpr TGUID IID = TGUID::Parse("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
//         virtual void GetLibelle(String& ALibelle) = 0;
//         ...
//     };
//
// Operations are declared in the order the interface declares them: method indices travel
// in invocation orders. References are held by ComPtr, which adds a reference on copy and
// releases it on destruction; QueryInterface hands out a reference already added.

#include "foundation/rtl/Guid.h"

#include <cstddef>
#include <utility>

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);

struct IInterface {
    static constexpr TGUID IID = TGUID::Parse("{00000000-0000-0000-C000-000000000046}");
    virtual HRESULT QueryInterface(const TGUID& IID, void** Obj) = 0;
    virtual int32_t _AddRef() = 0;
    virtual int32_t _Release() = 0;

protected:
    ~IInterface() = default;
};

// Asking an interface for this GUID yields the implementing TObject, without a reference
// (ObjetDe asks it).
constexpr TGUID IID_ObjetImplementeur = TGUID::Parse("{CEDF24DE-80A4-447D-8C75-EB871DC121FD}");

template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    ComPtr(T* p) : p_(p) { AddRef(); }
    ComPtr(const ComPtr& o) : p_(o.p_) { AddRef(); }
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ComPtr(const ComPtr<U>& o) : p_(o.get()) { AddRef(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ComPtr(ComPtr<U>&& o) noexcept : p_(o.Detach()) {}
    ~ComPtr() { Release(); }

    ComPtr& operator=(ComPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ComPtr& operator=(std::nullptr_t) {
        Release();
        return *this;
    }

    // Takes over a reference that was already added (what QueryInterface returns).
    static ComPtr Attach(T* p) {
        ComPtr r;
        r.p_ = p;
        return r;
    }
    T* Detach() { return std::exchange(p_, nullptr); }
    // For out parameters: releases the held reference and exposes the slot.
    T** Out() {
        Release();
        return &p_;
    }
    void** OutVoid() { return reinterpret_cast<void**>(Out()); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const ComPtr& o) const { return p_ == o.p_; }
    bool operator==(std::nullptr_t) const { return p_ == nullptr; }

private:
    void AddRef() {
        if (p_) p_->_AddRef();
    }
    void Release() {
        if (auto* p = std::exchange(p_, nullptr)) p->_Release();
    }

    T* p_ = nullptr;
};

// Supports: the interface I of `obj`, or null.
template <class I, class P>
ComPtr<I> Supports(P* obj) {
    ComPtr<I> r;
    if (obj) static_cast<IInterface*>(obj)->QueryInterface(I::IID, r.OutVoid());
    return r;
}
template <class I, class P>
ComPtr<I> Supports(const ComPtr<P>& obj) { return Supports<I>(obj.get()); }

// Whether two references designate the same object (their IInterface answers agree).
bool MemeObjet(IInterface* a, IInterface* b);
