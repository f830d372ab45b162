#include "ui/controls/VqGrille.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqbsSkinControles.h"

#include <QEvent>
#include <QScrollBar>

TVqCustomGrille::TVqCustomGrille(QWidget* AParent) : TCustomGrille(AParent, false), TAvecSkinnable(this) {
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    QFont police = font();
    police.setPointSize(8);
    police.setBold(false);
    police.setItalic(false);
    setFont(police);
    SetGrilleBevelWidth(0);
    SetCell3D(false);
    Initialiser();
    SetLinesColor(DepuisQColor(palette().window().color()));
}

TGrilleScrollBox* TVqCustomGrille::CreerScrollBox() {
    auto* boite = new TGrilleScrollBox(this);
    boite->setHorizontalScrollBar(new TVqbsSkinScrollBar(Qt::Horizontal));
    boite->setVerticalScrollBar(new TVqbsSkinScrollBar(Qt::Vertical));
    // The bars' own signal handling is the base's: whole cells through CorrigerDefilement.
    for (bool horizontal : {true, false}) {
        QScrollBar* barre = horizontal ? boite->horizontalScrollBar() : boite->verticalScrollBar();
        QObject::connect(barre, &QAbstractSlider::actionTriggered, boite, [this, barre, horizontal](int AAction) {
            if (AAction == QAbstractSlider::SliderNoAction) return;
            barre->setSliderPosition(CorrigerDefilement(horizontal, barre->value(), barre->sliderPosition()));
        });
    }
    return boite;
}

void TVqCustomGrille::SetForceLinesColor(bool AValue) {
    if (AValue == FForceLinesColor) return;
    FForceLinesColor = AValue;
    SetLinesColor(CouleurDesLignes());
    SetLinesColorCadre(CouleurDesLignes());
}

TColor TVqCustomGrille::CouleurDesLignes() {
    TVqbsSkinData* skin = FVqSkinInformations.GetVqSkinData();
    if (FForceLinesColor || !skin) return clBlack;
    return skin->SkinJeuxCouleurs().CouleurLight;
}

void TVqCustomGrille::AppliquerSkin(TVqbsSkinData* ASkin) {
    if (!ASkin) return;
    QPalette p = palette();
    p.setColor(QPalette::Window, VersQColor(ASkin->SkinJeuxCouleurs().CouleurLight));
    setPalette(p);
    setAutoFillBackground(true);
    SetLinesColor(CouleurDesLignes());
    SetLinesColorCadre(CouleurDesLignes());
}

bool TVqCustomGrille::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::Show || AEvent->type() == QEvent::ParentChange) FVqSkinInformations.InitSiNecessaire();
    return TCustomGrille::event(AEvent);
}

TGrilleCoord TVqCustomGrille::TopLeftPour(int AHorizontale, int AVerticale) const {
    if (ColWidth() <= 0 || RowHeight() <= 0) return {};
    return {AHorizontale / ColWidth(), AVerticale / RowHeight()};
}

int TVqCustomGrille::ScrollBarWidth(bool AHorizontal) const {
    if (AHorizontal || !FScrollBox) return 0;
    return FScrollBox->verticalScrollBar()->sizeHint().width();
}

int TVqCustomGrille::ScrollBarHeight(bool AHorizontal) const {
    if (!AHorizontal || !FScrollBox) return 0;
    return FScrollBox->horizontalScrollBar()->sizeHint().height();
}

TColor TVqCustomGrille::GetCouleurSeparateurs() const {
    TVqbsSkinData* skin = const_cast<TVqCustomGrille*>(this)->FVqSkinInformations.GetVqSkinData();
    return skin ? skin->SkinJeuxCouleurs().CouleurClaire : 0;
}

int TVqCustomGrille::CorrigerDefilement(bool AHorizontal, int AAncienne, int APosition) {
    // Always whole cells: a move within the same cell leaves the position where it was.
    const int pas = AHorizontal ? ColWidth() : RowHeight();
    if (pas <= 0) return APosition;
    if (AAncienne / pas == APosition / pas) return AAncienne;
    return APosition / pas * pas;
}
