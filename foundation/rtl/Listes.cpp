#include "foundation/rtl/Listes.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"

#include <algorithm>

TLX_CLASS_IMPL(TObjectList)
TLX_CLASS_IMPL(TInterfaceList)

namespace {

[[noreturn]] void ErreurIndice(int32_t AIndex) {
    throw EListError(Format(rtl_messages::SListIndexError, AIndex));
}

// The identity of the object behind an interface: its IInterface answer.
IInterface* Identite(IInterface* AItem) {
    if (!AItem) return nullptr;
    IInterface* racine = nullptr;
    if (AItem->QueryInterface(IInterface::IID, reinterpret_cast<void**>(&racine)) != S_OK) return AItem;
    racine->_Release(); // only compared, the caller's reference keeps it alive
    return racine;
}

} // namespace

TObjectList::~TObjectList() {
    Clear();
}

TObject* TObjectList::Items(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) ErreurIndice(AIndex);
    return FItems[size_t(AIndex)];
}

int32_t TObjectList::Add(TObject* AObject) {
    FItems.push_back(AObject);
    return Count() - 1;
}

int32_t TObjectList::IndexOf(const TObject* AObject) const {
    auto it = std::find(FItems.begin(), FItems.end(), AObject);
    return it == FItems.end() ? -1 : int32_t(it - FItems.begin());
}

int32_t TObjectList::Remove(TObject* AObject) {
    int32_t i = IndexOf(AObject);
    if (i >= 0) Delete(i);
    return i;
}

void TObjectList::Delete(int32_t AIndex) {
    TObject* o = Items(AIndex);
    FItems.erase(FItems.begin() + AIndex);
    if (FOwnsObjects) delete o;
}

TObject* TObjectList::Extract(TObject* AObject) {
    int32_t i = IndexOf(AObject);
    if (i < 0) return nullptr;
    FItems.erase(FItems.begin() + i);
    return AObject;
}

void TObjectList::Clear() {
    std::vector<TObject*> items;
    items.swap(FItems);
    if (FOwnsObjects)
        for (TObject* o : items) delete o;
}

const ComPtr<IInterface>& TInterfaceList::Items(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) ErreurIndice(AIndex);
    return FItems[size_t(AIndex)];
}

int32_t TInterfaceList::Add(IInterface* AItem) {
    FItems.emplace_back(AItem);
    return Count() - 1;
}

int32_t TInterfaceList::IndexOf(IInterface* AItem) const {
    IInterface* id = Identite(AItem);
    for (size_t i = 0; i < FItems.size(); ++i)
        if (Identite(FItems[i].get()) == id) return int32_t(i);
    return -1;
}

int32_t TInterfaceList::Remove(IInterface* AItem) {
    int32_t i = IndexOf(AItem);
    if (i >= 0) Delete(i);
    return i;
}

void TInterfaceList::Delete(int32_t AIndex) {
    Items(AIndex);
    FItems.erase(FItems.begin() + AIndex);
}
