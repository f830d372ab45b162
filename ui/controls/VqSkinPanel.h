#pragma once
// The plain container panel of the skinned windows: the light colour of its skin, hooks around
// its resizes and after its painting, and, when GestionActivation is on, its enabled state
// handed explicitly to the controls it holds. The transparent one paints its parent's
// background under itself.

#include "foundation/text/TypesAffichage.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqGroupBox.h"

#include <QFrame>

#include <functional>

class TVqCustomSkinPanel : public QFrame, public TAvecSkinnable<TVqCustomSkinnable>, public ITransmetteurActivable {
public:
    explicit TVqCustomSkinPanel(QWidget* AParent = nullptr);

    bool GestionActivation = false;
    TColor Color() const { return FColor; }
    void SetColor(TColor AColor);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);

    // After the skin's colour was taken, with the skin data.
    std::function<void(TVqbsSkinData*)> OnPostInitSkinData;
    std::function<void(TVqCustomSkinPanel*)> OnPaint, OnPreResize, OnPostResize, SurChangementAffichage;

    TNotifyEvent GetSurActivation() override { return FTransmetteur.GetSurActivationB(); }
    void SetSurActivation(TNotifyEvent AEvent) override { FTransmetteur.SetSurActivationB(std::move(AEvent)); }
    void MAJActivationDesDescandants(bool AActivation) override { FTransmetteur.MAJActivationDesDescandants(AActivation); }

protected:
    virtual void AppliquerSkin(TVqbsSkinData* ASkinData);
    virtual void AvantRedimensionnement();
    virtual void ApresRedimensionnement();
    bool event(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    TVqTransmetteurActivation FTransmetteur{this};
    TColor FColor;
    QString FCaption;
};

class TVqSkinPanel : public TVqCustomSkinPanel {
public:
    using TVqCustomSkinPanel::TVqCustomSkinPanel;
};

class TVqSkinPanelTransparent : public TVqSkinPanel {
public:
    explicit TVqSkinPanelTransparent(QWidget* AParent = nullptr) : TVqSkinPanel(AParent) {}
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValue);

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    bool FTransparent = true;
};
