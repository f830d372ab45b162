#include "ui/controls/VqSkinPanel.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqbsSkinData.h"

#include <QEvent>
#include <QPainter>

TVqCustomSkinPanel::TVqCustomSkinPanel(QWidget* AParent)
    : QFrame(AParent), TAvecSkinnable<TVqCustomSkinnable>(this), FColor(JeuCouleurs(JeuCouleursDefaut).CouleurLight) {
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

void TVqCustomSkinPanel::SetColor(TColor AColor) {
    FColor = AColor;
    update();
}

void TVqCustomSkinPanel::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    update();
}

void TVqCustomSkinPanel::AppliquerSkin(TVqbsSkinData* ASkinData) {
    if (!ASkinData) return;
    SetColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
    if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TVqCustomSkinPanel::AvantRedimensionnement() {
    if (OnPreResize) OnPreResize(this);
}

void TVqCustomSkinPanel::ApresRedimensionnement() {
    if (OnPostResize) OnPostResize(this);
}

bool TVqCustomSkinPanel::event(QEvent* AEvent) {
    switch (AEvent->type()) {
    case QEvent::Paint:
    case QEvent::ParentChange: FVqSkinInformations.InitSiNecessaire(); break;
    case QEvent::Show:
    case QEvent::Hide: {
        if (AEvent->type() == QEvent::Show) FVqSkinInformations.InitSiNecessaire();
        const bool resultat = QFrame::event(AEvent);
        if (SurChangementAffichage) SurChangementAffichage(this);
        return resultat;
    }
    default: break;
    }
    return QFrame::event(AEvent);
}

void TVqCustomSkinPanel::paintEvent(QPaintEvent* AEvent) {
    {
        QPainter p(this);
        p.fillRect(rect(), VersQColor(FColor));
        if (!FCaption.isEmpty()) p.drawText(contentsRect(), Qt::AlignCenter, FCaption);
    }
    QFrame::paintEvent(AEvent);
    if (OnPaint) OnPaint(this);
}

// Qt tells of a resize once it is done: both hooks around the panel's own handling.
void TVqCustomSkinPanel::resizeEvent(QResizeEvent* AEvent) {
    AvantRedimensionnement();
    QFrame::resizeEvent(AEvent);
    ApresRedimensionnement();
}

void TVqCustomSkinPanel::changeEvent(QEvent* AEvent) {
    QFrame::changeEvent(AEvent);
    // The panel's own setting, not one its parent imposes.
    if (AEvent->type() == QEvent::EnabledChange && GestionActivation)
        FTransmetteur.MAJActivationDesDescandants(!testAttribute(Qt::WA_ForceDisabled));
}

void TVqSkinPanelTransparent::SetTransparent(bool AValue) {
    FTransparent = AValue;
    update();
}

void TVqSkinPanelTransparent::paintEvent(QPaintEvent* AEvent) {
    if (!FTransparent) {
        TVqSkinPanel::paintEvent(AEvent);
        return;
    }
    QPainter p(this);
    TVqDessinerObjet::DoTrans(p, this);
    p.end();
    QFrame::paintEvent(AEvent);
    if (OnPaint) OnPaint(this);
}
