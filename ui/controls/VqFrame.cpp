#include "ui/controls/VqFrame.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqbsSkinData.h"

#include <QDialog>
#include <QEvent>

TVqCustomFrame::TVqCustomFrame(QWidget* AOwner, const TDisposition& ADisposition) : QWidget(AOwner) {
    if (ADisposition)
        ADisposition(*this);
    else
        AppliquerTailleParDefaut();
}

void TVqCustomFrame::AppliquerTailleParDefaut() {
    const TObjetSkin& objet = TVqbsSkinData::Standard().Objet(QStringLiteral("frame"));
    resize(objet.Entier(QStringLiteral("largeur")), objet.Entier(QStringLiteral("hauteur")));
}

QWidget* TVqCustomFrame::FormeOuFrameProprietaire(QWidget* AControl) {
    for (QWidget* w = AControl ? AControl->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w->isWindow() || dynamic_cast<TVqCustomFrame*>(w)) return w;
    return nullptr;
}

TVqSkinFrame::TVqSkinFrame(QWidget* AOwner, const TDispositionSkin& ADisposition)
    : TVqFrame(AOwner, [](TVqCustomFrame&) {}), TAvecSkinnable(this) {
    Construire(nullptr, ADisposition);
}

TVqSkinFrame::TVqSkinFrame(QWidget* AOwner, TVqbsSkinData* ASkinData, const TDispositionSkin& ADisposition)
    : TVqFrame(AOwner, [](TVqCustomFrame&) {}), TAvecSkinnable(this) {
    Construire(ASkinData, ADisposition);
}

void TVqSkinFrame::Construire(TVqbsSkinData* ASkinData, const TDispositionSkin& ADisposition) {
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    if (ADisposition) {
        ADisposition(*this);
        if (OnLoaded) OnLoaded();
    } else {
        AppliquerTailleParDefaut();
    }
    // Several frames of one kind live on one form: none keeps a name.
    setObjectName(QString());
    if (ASkinData) FVqSkinInformations.SetVqSkinData(ASkinData);
    if (OnCreate) OnCreate();
}

TVqSkinFrame::~TVqSkinFrame() {
    FDestruction = true;
    if (OnDestroy) OnDestroy();
}

void TVqSkinFrame::AppliquerSkin(TVqbsSkinData* ASkin) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, VersQColor(ASkin->SkinJeuxCouleurs().CouleurLight));
    setPalette(p);
    if (OnPostInitSkinData) OnPostInitSkinData(ASkin);
}

bool TVqSkinFrame::event(QEvent* AEvent) {
    const bool fait = TVqFrame::event(AEvent);
    if (AEvent->type() == QEvent::ParentChange && !FDestruction && parentWidget()) FVqSkinInformations.InitSiNecessaire();
    return fait;
}

void TVqSkinFrame::changeEvent(QEvent* AEvent) { TVqFrame::changeEvent(AEvent); }

void TVqSkinFrame::showEvent(QShowEvent* AEvent) {
    FVqSkinInformations.InitSiNecessaire();
    TVqFrame::showEvent(AEvent);
    if (OnShowingChanged) OnShowingChanged();
}

void TVqSkinFrame::hideEvent(QHideEvent* AEvent) {
    TVqFrame::hideEvent(AEvent);
    if (!FDestruction && OnShowingChanged) OnShowingChanged();
}
