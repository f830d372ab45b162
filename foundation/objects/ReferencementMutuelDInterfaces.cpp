#include "foundation/objects/ReferencementMutuelDInterfaces.h"

TLX_CLASS_IMPL(TReferencementMutuelDInterfaces)
TLX_CLASS_IMPL(TLienInterfaces)

ComPtr<ILienInterfaces> TReferencementMutuelDInterfaces::GetLienInterfaces(const TGUID& AGuid) {
    auto it = FAssociations.find(AGuid);
    if (it != FAssociations.end()) return it->second;
    return new TLienInterfaces(this, AGuid);
}

void TReferencementMutuelDInterfaces::SetLienInterfaces(const TGUID& AGuid, ILienInterfaces* ALien) {
    if (ALien)
        FAssociations[AGuid] = ALien;
    else
        FAssociations.erase(AGuid);
}

void TReferencementMutuelDInterfaces::RetirerLien(const TGUID& AGuid, ILienInterfaces* ALien) {
    auto it = FAssociations.find(AGuid);
    if (it != FAssociations.end() && it->second == ALien) FAssociations.erase(it);
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* ARegistre, const TGUID& AGuid)
    : TObjetInterfacable(true), FRegistre(ARegistre), FGuid(AGuid) {
    FRegistre->SetLienInterfaces(FGuid, this);
}

TLienInterfaces::~TLienInterfaces() {
    FRegistre->RetirerLien(FGuid, this);
    if (FRegistre->NombreLiens() == 0) delete FRegistre;
}

void TLienInterfaces::GetInterface(ComPtr<IInterface>& AInterface) {
    AInterface = FInterface;
}

void TLienInterfaces::SetInterfaceDe(const TGUID& AGuid, IInterface* AInterface) {
    FRegistre->GetLienInterfaces(AGuid)->SetInterface(AInterface);
}

void TLienInterfaces::GetInterfaceDe(const TGUID& AGuid, ComPtr<IInterface>& AInterface) {
    FRegistre->GetLienInterfaces(AGuid)->GetInterface(AInterface);
}
