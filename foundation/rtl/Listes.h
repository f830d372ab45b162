#pragma once
// The run-time library's lists of objects and of interfaces (TObjectList and
// TInterfaceList), as objects that other objects hand around. Positions count from 0; Add
// answers the position of the new item.

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/Object.h"

#include <vector>

// A list of objects that frees them when it owns them (on Delete, Remove, Clear and its own
// destruction); Extract takes one out without freeing it.
class TObjectList : public TObject {
    TLX_CLASS(TObjectList, TObject)
public:
    explicit TObjectList(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
    ~TObjectList() override;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;

    int32_t Count() const { return int32_t(FItems.size()); }
    // Raises EListError when AIndex is out of range.
    TObject* Items(int32_t AIndex) const;
    int32_t Add(TObject* AObject);
    int32_t IndexOf(const TObject* AObject) const;
    // Removes the first occurrence (freed when owned); its former position or -1.
    int32_t Remove(TObject* AObject);
    void Delete(int32_t AIndex);
    // Takes the object out without freeing it; null when absent.
    TObject* Extract(TObject* AObject);
    void Clear();
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool AOwnsObjects) { FOwnsObjects = AOwnsObjects; }

private:
    std::vector<TObject*> FItems;
    bool FOwnsObjects;
};

// A list of counted interface references.
class TInterfaceList : public TObject {
    TLX_CLASS(TInterfaceList, TObject)
public:
    int32_t Count() const { return int32_t(FItems.size()); }
    // Raises EListError when AIndex is out of range.
    const ComPtr<IInterface>& Items(int32_t AIndex) const;
    int32_t Add(IInterface* AItem);
    // The position of the same object (whatever interface of it is given), or -1.
    int32_t IndexOf(IInterface* AItem) const;
    // Removes the first occurrence; its former position or -1.
    int32_t Remove(IInterface* AItem);
    void Delete(int32_t AIndex);
    void Clear() { FItems.clear(); }

private:
    std::vector<ComPtr<IInterface>> FItems;
};
