#pragma once
// Frames: the reusable panels from which the dialogs are assembled. A frame's layout is built
// in code by the function given at its creation (in place of a designed form); a frame given
// none takes the frame size of the skin. TVqSkinFrame adds a skin holder and lifecycle events
// so that the code behind a frame reacts without deriving: created (after its layout, so that
// handlers the layout sets are called), destroyed (first), loaded (after its layout), shown or
// hidden, skin applied.

#include "ui/controls/Skinnable.h"

#include <QWidget>

#include <functional>

class TVqCustomFrame : public QWidget {
public:
    using TDisposition = std::function<void(TVqCustomFrame&)>;
    // ADisposition builds the frame's children; without one the frame has the default size.
    explicit TVqCustomFrame(QWidget* AOwner = nullptr, const TDisposition& ADisposition = {});

    // The first form or frame up the parents, or null.
    static QWidget* FormeOuFrameProprietaire(QWidget* AControl);

protected:
    // The frame itself paints nothing: its background and its children do.
    void paintEvent(QPaintEvent*) override {}
    void AppliquerTailleParDefaut();
};

class TVqFrame : public TVqCustomFrame {
public:
    using TVqCustomFrame::TVqCustomFrame;
};

using TFrameEvent = std::function<void()>;

class TVqSkinFrame : public TVqFrame, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    using TDispositionSkin = std::function<void(TVqSkinFrame&)>;
    // Layout (which may set the events below), name cleared, OnLoaded, then OnCreate.
    explicit TVqSkinFrame(QWidget* AOwner = nullptr, const TDispositionSkin& ADisposition = {});
    // The same with the holder's skin data set before OnCreate.
    TVqSkinFrame(QWidget* AOwner, TVqbsSkinData* ASkinData, const TDispositionSkin& ADisposition = {});
    ~TVqSkinFrame() override;

    TFrameEvent OnCreate;
    TFrameEvent OnDestroy;
    TFrameEvent OnLoaded;
    TFrameEvent OnShowingChanged;
    std::function<void(TVqbsSkinData* ASender)> OnPostInitSkinData;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    void Construire(TVqbsSkinData* ASkinData, const TDispositionSkin& ADisposition);
    void AppliquerSkin(TVqbsSkinData* ASkin);
    bool FDestruction = false;
};
