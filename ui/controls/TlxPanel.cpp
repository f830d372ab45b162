#include "ui/controls/TlxPanel.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqPopupMenu.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

TTlxCustomPanel::TTlxCustomPanel(QWidget* AParent) : QWidget(AParent) {
    const QPalette palette = QApplication::palette();
    BevelOuterLightColor = BevelInnerLightColor = DepuisQColor(palette.color(QPalette::Light));
    BevelOuterShadowColor = BevelInnerShadowColor = DepuisQColor(palette.color(QPalette::Dark));
    Color = DisabledColor = DepuisQColor(palette.color(QPalette::Button));
    resize(185, 41);
    Recadrer();
}

int TTlxCustomPanel::LargeurCadre() const {
    return FBorderWidth + (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0);
}

void TTlxCustomPanel::Recadrer() {
    // The children are laid inside the frame.
    const int l = LargeurCadre();
    setContentsMargins(l, l, l, l);
    update();
}

void TTlxCustomPanel::SetBevelOuter(TBevelCut AValue) {
    FBevelOuter = AValue;
    Recadrer();
}
void TTlxCustomPanel::SetBevelInner(TBevelCut AValue) {
    FBevelInner = AValue;
    Recadrer();
}
void TTlxCustomPanel::SetBevelWidth(int AValue) {
    FBevelWidth = AValue;
    Recadrer();
}
void TTlxCustomPanel::SetBorderWidth(int AValue) {
    FBorderWidth = AValue;
    Recadrer();
}
void TTlxCustomPanel::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    update();
}

namespace {

// A 3-D frame of AEpaisseur: top-left in AHautGauche, bottom-right in ABasDroite; R shrinks.
void Cadre3D(QPainter& P, QRect& R, TColor AHautGauche, TColor ABasDroite, int AEpaisseur) {
    for (int k = 0; k < AEpaisseur; ++k) {
        P.fillRect(R.x(), R.y(), R.width(), 1, VersQColor(AHautGauche));
        P.fillRect(R.x(), R.y(), 1, R.height(), VersQColor(AHautGauche));
        P.fillRect(R.x(), R.bottom(), R.width(), 1, VersQColor(ABasDroite));
        P.fillRect(R.right(), R.y(), 1, R.height(), VersQColor(ABasDroite));
        R.adjust(1, 1, -1, -1);
    }
}

} // namespace

void TTlxCustomPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (FBevelOuter != bvNone) {
        const bool creux = FBevelOuter == bvLowered;
        Cadre3D(p, r, creux ? BevelOuterShadowColor : BevelOuterLightColor,
                creux ? BevelOuterLightColor : BevelOuterShadowColor, FBevelWidth);
    }
    Cadre3D(p, r, Color, Color, FBorderWidth);
    if (FBevelInner != bvNone) {
        const bool creux = FBevelInner == bvLowered;
        Cadre3D(p, r, creux ? BevelInnerShadowColor : BevelInnerLightColor,
                creux ? BevelInnerLightColor : BevelInnerShadowColor, FBevelWidth);
    }
    p.fillRect(r, VersQColor(isEnabled() || DisabledColor == clNone ? Color : DisabledColor));
    if (FCaption.isEmpty()) return;
    p.setFont(font());
    const int hauteur = p.fontMetrics().height();
    const QRect ligne(r.x(), r.y() + (r.height() - hauteur) / 2, r.width(), hauteur);
    int drapeaux = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs;
    drapeaux |= Alignment == taLeftJustify ? Qt::AlignLeft : Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
    QString texte = FCaption.left(255);
    if (AfficherEtCommercial)
        texte.replace(QStringLiteral("&"), QStringLiteral("&&"));
    drapeaux |= Qt::TextShowMnemonic;
    p.drawText(ligne, drapeaux, texte);
}

void TTlxCustomPanel::resizeEvent(QResizeEvent* AEvent) {
    if (OnPreResize) OnPreResize(this);
    QWidget::resizeEvent(AEvent);
    if (OnPostResize) OnPostResize(this);
}

void TTlxCustomPanel::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    if (AEvent->type() != QEvent::EnabledChange) return;
    const bool actif = !testAttribute(Qt::WA_ForceDisabled);
    for (QWidget* enfant : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!enfant->isWindow()) enfant->setEnabled(actif);
    update();
}

void TVqMarges::Mettre(int& AChamp, int AValue) {
    AChamp = AValue;
    if (FOwner) FOwner->update();
}

TVqCustomLabel::TVqCustomLabel(QWidget* AParent) : QLabel(AParent) {}

void TVqCustomLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r(QPoint(FMarges.Left(), FMarges.Top()), QPoint(width() - FMarges.Right() - 1, height() - FMarges.Bottom() - 1));
    p.setClipRect(r);
    style()->drawItemText(&p, r, int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0) | int(Qt::TextShowMnemonic),
                          palette(), isEnabled(), text(), foregroundRole());
}

void ViderMenuPopup(TVqPopupMenu* AMenu) {
    if (!AMenu) return;
    while (!AMenu->actions().isEmpty()) {
        QAction* action = AMenu->actions().first();
        AMenu->removeAction(action);
        if (action->parent() == AMenu) delete action;
    }
}
