#pragma once
// Enabling a container enables what it holds. TVqTransmetteurActivation does it for its
// container, explicitly on every descendant (so that re-enabling a block also re-enables a
// control that had been disabled on its own), and stops at a container that carries
// ITransmetteurActivable: that one receives the new value and hands it on itself. The group
// box carries a transmitter, draws its caption in a band over a rounded frame, and keeps its
// children inside the frame (its contents margins).

#include "foundation/rtl/Guid.h"
#include "ui/controls/CouleurActive.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqCustomArrondi.h"

#include <QWidget>

#include <functional>
#include <span>

using TNotifyEvent = std::function<void(QWidget* ASender)>;

class ITransmetteurActivable {
public:
    static constexpr TGUID IID = TGUID::Parse("{FA3FC292-502A-49F1-B424-7FA518C6347D}");
    virtual TNotifyEvent GetSurActivation() = 0;
    virtual void SetSurActivation(TNotifyEvent AEvent) = 0;
    virtual void MAJActivationDesDescandants(bool AActivation) = 0;

protected:
    ~ITransmetteurActivable() = default;
};

class TVqTransmetteurActivation {
public:
    explicit TVqTransmetteurActivation(QWidget* AParent) : FParent(AParent) {}
    ~TVqTransmetteurActivation() { FParent = nullptr; }

    TNotifyEvent GetSurActivationB() const { return FSurActivation; }
    void SetSurActivationB(TNotifyEvent AEvent) { FSurActivation = std::move(AEvent); }
    // The descendants take the value; then, when enabling, SurActivation; then a repaint.
    void MAJActivationDesDescandants(bool AActivation);
    // Each child not excluded takes the value; a child that does not hand it on itself has
    // its own children take it (without exclusions).
    static void TransmettreActivation(QWidget* AControl, bool AActivation, std::span<QWidget* const> AExclus = {});

private:
    QWidget* FParent; // the container, not owned
    TNotifyEvent FSurActivation;
};

class TVqCustomGroupBox : public QWidget, public ITransmetteurActivable, public TAvecArrondi {
public:
    explicit TVqCustomGroupBox(QWidget* AParent = nullptr);

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    bool GestionActivation() const { return FGestionActivation; }
    void SetGestionActivation(bool AValue) { FGestionActivation = AValue; }
    int BorderWidth() const { return FBorderWidth; }
    // At least the frame's width + 0.3 of the radius, rounded.
    void SetBorderWidth(int AValue);
    // The caption's colour while disabled.
    TColor CouleurInactive() const { return FCouleurInactive; }
    // The height of the caption's band.
    int HauteurTitre() const;

    TNotifyEvent GetSurActivation() override { return FTransmetteur.GetSurActivationB(); }
    void SetSurActivation(TNotifyEvent AEvent) override { FTransmetteur.SetSurActivationB(std::move(AEvent)); }
    void MAJActivationDesDescandants(bool AActivation) override { FTransmetteur.MAJActivationDesDescandants(AActivation); }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void MettreAJourMarges();

    TColor FCouleurInactive;

private:
    QString FCaption;
    bool FGestionActivation = true;
    int FBorderWidth = 0;
    TVqTransmetteurActivation FTransmetteur;
    QRegion FRegion;
};

class TVqSkinGroupBox : public TVqCustomGroupBox, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TVqSkinGroupBox(QWidget* AParent = nullptr);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    void AppliquerSkin(TVqbsSkinData* ASkin);
};
