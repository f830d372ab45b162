#pragma once
// How skin data flows through the control tree. Every skinned control carries ISkinnable and
// answers it through a holder it owns: giving skin data to a form or a panel hands it to every
// child that has none yet (through children that are not skinnable), and a control that has
// none looks it up among its ancestors, lazily, when it is first shown or painted.
//
// Two holders: TVqCustomSkinnable (the library's own controls) forgets the skin in the
// children when it is reset and raises its event only for a new value; TVqBSCustomSkinnable
// (the wrappers of Qt's standard controls) keeps the control's skin as those controls' skin
// member did: a reset is not handed down, and its event comes with every non-null value.
//
// The controls are found from a QWidget by dynamic_cast: they are owned by their parent widget,
// never counted, and the interface never crosses the network.

#include "foundation/rtl/Guid.h"
#include "ui/controls/VqbsSkinData.h"

#include <functional>

class QWidget;

using TEventInitSkinData = std::function<void(TVqbsSkinData* ASkinData)>;

class ISkinnable {
public:
    static constexpr TGUID IID = TGUID::Parse("{ADFAF31E-B697-40A4-917B-A68180A263C9}");
    virtual TVqbsSkinData* GetVqSkinData() = 0;
    virtual void SetVqSkinData(TVqbsSkinData* ASkinData) = 0;
    virtual bool IsInitialized() = 0;
    virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
    virtual void SetOnInitialiseSkinData(TEventInitSkinData AEventInitSkinData) = 0;
    virtual bool GetUseSkinFont() = 0;
    virtual void SetUseSkinFont(bool AUseSkinFont) = 0;
    virtual void ResetSkinData(bool ATraiteControleFils) = 0;

protected:
    ~ISkinnable() = default;
};

class TOutilSkinnable {
public:
    TOutilSkinnable() = delete;
    // The control's own skin data when it has some, else its ancestors'.
    static bool ChercherSkinData(QWidget* AControl, TVqbsSkinData*& AObjetSkinData);
    // The skin data of the nearest ancestor that carries ISkinnable and has some.
    static bool ChercherSkinDataParent(QWidget* AControl, TVqbsSkinData*& ASkinData);
    // To every skinnable child without skin data (every one when ASkinData is null), looking
    // through children that are not skinnable; a skinnable child hands it on itself.
    static void PropagerSkinData(QWidget* AControl, TVqbsSkinData* ASkinData);
    // The skin data the control paints with: its own or its ancestors', else the standard skin.
    static TVqbsSkinData& SkinPourDessin(QWidget* AControl);
};

// The holder of the library's own controls.
class TVqCustomSkinnable : public IAbonneSkin {
public:
    explicit TVqCustomSkinnable(QWidget* AControl) : FControl(AControl) {}
    ~TVqCustomSkinnable();
    TVqCustomSkinnable(const TVqCustomSkinnable&) = delete;
    TVqCustomSkinnable& operator=(const TVqCustomSkinnable&) = delete;

    TVqbsSkinData* GetVqSkinData() const { return FVqSkinData; }
    // Nothing when unchanged; else stores it, hands it down (null too: the children forget
    // theirs), then raises the event for a non-null value.
    void SetVqSkinData(TVqbsSkinData* ASkinData);
    bool IsInitialized() const { return FVqSkinData != nullptr; }
    bool Init();
    void InitSiNecessaire();
    void ResetSkinData(bool ATraiteControleFils);
    TEventInitSkinData GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
    void SetOnInitialiseSkinData(TEventInitSkinData AEvent) { FOnInitialiseSkinData = std::move(AEvent); }
    bool GetUseSkinFont() const { return FUseSkinFont; }
    void SetUseSkinFont(bool AUseSkinFont) { FUseSkinFont = AUseSkinFont; }

    void SkinChangee(TVqbsSkinData* ASkin) override;
    void SkinDetruite(TVqbsSkinData* ASkin) override;

private:
    void Suivre(TVqbsSkinData* AAncienne, TVqbsSkinData* ANouvelle);

    TVqbsSkinData* FVqSkinData = nullptr; // not owned
    TEventInitSkinData FOnInitialiseSkinData;
    bool FUseSkinFont = true;
    QWidget* FControl;
};

// The holder of the wrapped standard controls. AChangementObjet runs when the skin data
// changes, for the control to drop what it took from the previous skin.
class TVqBSCustomSkinnable : public IAbonneSkin {
public:
    explicit TVqBSCustomSkinnable(QWidget* AControl, std::function<void()> AChangementObjet = {})
        : FControl(AControl), FChangementObjet(std::move(AChangementObjet)) {}
    ~TVqBSCustomSkinnable();
    TVqBSCustomSkinnable(const TVqBSCustomSkinnable&) = delete;
    TVqBSCustomSkinnable& operator=(const TVqBSCustomSkinnable&) = delete;

    TVqbsSkinData* GetVqSkinData() const { return FSkinData; }
    // Writes the control's skin data (handed down when it changed and is not null), then
    // raises the event for every non-null value, also an unchanged one.
    void SetVqSkinData(TVqbsSkinData* ASkinData);
    bool IsInitialized() const { return FSkinData != nullptr; }
    bool Init();
    void InitSiNecessaire();
    // With ATraiteControleFils false the skin data alone is cleared, without event.
    void ResetSkinData(bool ATraiteControleFils);
    TEventInitSkinData GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
    void SetOnInitialiseSkinData(TEventInitSkinData AEvent) { FOnInitialiseSkinData = std::move(AEvent); }
    bool GetUseSkinFont() const { return FUseSkinFont; }
    void SetUseSkinFont(bool AUseSkinFont) { FUseSkinFont = AUseSkinFont; }

    void SkinChangee(TVqbsSkinData* ASkin) override;
    void SkinDetruite(TVqbsSkinData* ASkin) override;

private:
    bool Ecrire(TVqbsSkinData* ASkinData);

    TVqbsSkinData* FSkinData = nullptr; // the control's skin data, not owned
    TEventInitSkinData FOnInitialiseSkinData;
    bool FUseSkinFont = true;
    QWidget* FControl;
    std::function<void()> FChangementObjet;
};

// ISkinnable answered by delegation to the holder H, for a control class to derive from.
template <class H>
class TAvecSkinnable : public ISkinnable {
public:
    template <class... A>
    explicit TAvecSkinnable(QWidget* AControl, A&&... AArgs) : FVqSkinInformations(AControl, std::forward<A>(AArgs)...) {}

    H& VqSkinInformations() { return FVqSkinInformations; }
    TVqbsSkinData* GetVqSkinData() override { return FVqSkinInformations.GetVqSkinData(); }
    void SetVqSkinData(TVqbsSkinData* ASkinData) override { FVqSkinInformations.SetVqSkinData(ASkinData); }
    bool IsInitialized() override { return FVqSkinInformations.IsInitialized(); }
    TEventInitSkinData GetOnInitialiseSkinData() override { return FVqSkinInformations.GetOnInitialiseSkinData(); }
    void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override {
        FVqSkinInformations.SetOnInitialiseSkinData(std::move(AEvent));
    }
    bool GetUseSkinFont() override { return FVqSkinInformations.GetUseSkinFont(); }
    void SetUseSkinFont(bool AUseSkinFont) override { FVqSkinInformations.SetUseSkinFont(AUseSkinFont); }
    void ResetSkinData(bool ATraiteControleFils) override { FVqSkinInformations.ResetSkinData(ATraiteControleFils); }

protected:
    H FVqSkinInformations;
};
