#include "ui/controls/Skinnable.h"

#include <QWidget>

bool TOutilSkinnable::ChercherSkinData(QWidget* AControl, TVqbsSkinData*& AObjetSkinData) {
    if (auto* skinnable = dynamic_cast<ISkinnable*>(AControl); skinnable && skinnable->IsInitialized()) {
        AObjetSkinData = skinnable->GetVqSkinData();
        return true;
    }
    return ChercherSkinDataParent(AControl, AObjetSkinData);
}

bool TOutilSkinnable::ChercherSkinDataParent(QWidget* AControl, TVqbsSkinData*& ASkinData) {
    ASkinData = nullptr;
    for (QWidget* ancetre = AControl ? AControl->parentWidget() : nullptr; ancetre; ancetre = ancetre->parentWidget())
        if (auto* skinnable = dynamic_cast<ISkinnable*>(ancetre); skinnable && skinnable->IsInitialized()) {
            ASkinData = skinnable->GetVqSkinData();
            return true;
        }
    return false;
}

void TOutilSkinnable::PropagerSkinData(QWidget* AControl, TVqbsSkinData* ASkinData) {
    if (!AControl) return;
    const QList<QWidget*> enfants = AControl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* enfant : enfants) {
        auto* skinnable = dynamic_cast<ISkinnable*>(enfant);
        if (!skinnable)
            PropagerSkinData(enfant, ASkinData);
        else if (!skinnable->IsInitialized() || !ASkinData)
            skinnable->SetVqSkinData(ASkinData);
    }
}

TVqbsSkinData& TOutilSkinnable::SkinPourDessin(QWidget* AControl) {
    TVqbsSkinData* skin = nullptr;
    if (ChercherSkinData(AControl, skin) && skin) return *skin;
    return TVqbsSkinData::ParDefaut();
}

// --- TVqCustomSkinnable

TVqCustomSkinnable::~TVqCustomSkinnable() {
    if (FVqSkinData) FVqSkinData->Desabonner(this);
}

void TVqCustomSkinnable::Suivre(TVqbsSkinData* AAncienne, TVqbsSkinData* ANouvelle) {
    if (AAncienne) AAncienne->Desabonner(this);
    if (ANouvelle) ANouvelle->Abonner(this);
}

void TVqCustomSkinnable::SetVqSkinData(TVqbsSkinData* ASkinData) {
    if (ASkinData == FVqSkinData) return;
    Suivre(FVqSkinData, ASkinData);
    FVqSkinData = ASkinData;
    TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
    if (ASkinData && FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
    if (FControl) FControl->update();
}

bool TVqCustomSkinnable::Init() {
    TVqbsSkinData* skin = nullptr;
    const bool trouvee = TOutilSkinnable::ChercherSkinDataParent(FControl, skin);
    if (trouvee) SetVqSkinData(skin);
    return trouvee;
}

void TVqCustomSkinnable::InitSiNecessaire() {
    if (!IsInitialized()) Init();
}

void TVqCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
    if (ATraiteControleFils) {
        SetVqSkinData(nullptr);
        return;
    }
    Suivre(FVqSkinData, nullptr);
    FVqSkinData = nullptr;
}

void TVqCustomSkinnable::SkinChangee(TVqbsSkinData* ASkin) {
    if (FOnInitialiseSkinData) FOnInitialiseSkinData(ASkin);
    if (FControl) FControl->update();
}

void TVqCustomSkinnable::SkinDetruite(TVqbsSkinData* ASkin) {
    if (FVqSkinData == ASkin) FVqSkinData = nullptr;
}

// --- TVqBSCustomSkinnable

TVqBSCustomSkinnable::~TVqBSCustomSkinnable() {
    if (FSkinData) FSkinData->Desabonner(this);
}

bool TVqBSCustomSkinnable::Ecrire(TVqbsSkinData* ASkinData) {
    if (ASkinData == FSkinData) return false;
    if (FSkinData) FSkinData->Desabonner(this);
    FSkinData = ASkinData;
    if (FSkinData) FSkinData->Abonner(this);
    if (FChangementObjet) FChangementObjet();
    return true;
}

void TVqBSCustomSkinnable::SetVqSkinData(TVqbsSkinData* ASkinData) {
    if (Ecrire(ASkinData) && ASkinData) TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
    if (ASkinData && FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
    if (FControl) FControl->update();
}

bool TVqBSCustomSkinnable::Init() {
    TVqbsSkinData* skin = nullptr;
    const bool trouvee = TOutilSkinnable::ChercherSkinDataParent(FControl, skin);
    if (trouvee) SetVqSkinData(skin);
    return trouvee;
}

void TVqBSCustomSkinnable::InitSiNecessaire() {
    if (!IsInitialized()) Init();
}

void TVqBSCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
    if (ATraiteControleFils)
        SetVqSkinData(nullptr);
    else
        Ecrire(nullptr);
}

void TVqBSCustomSkinnable::SkinChangee(TVqbsSkinData* ASkin) {
    if (FOnInitialiseSkinData) FOnInitialiseSkinData(ASkin);
    if (FControl) FControl->update();
}

void TVqBSCustomSkinnable::SkinDetruite(TVqbsSkinData* ASkin) {
    if (FSkinData == ASkin) FSkinData = nullptr;
}
