#include "ui/controls/GraphicPanel.h"

#include "ui/controls/CouleursQt.h"

#include <QPainter>

TGraphicPanel::TGraphicPanel(QWidget* AParent) : QFrame(AParent) {}

void TGraphicPanel::paintEvent(QPaintEvent* AEvent) {
    {
        QPainter p(this);
        p.fillRect(rect(), VersQColor(Color));
        p.setPen(VersQColor(FontColor));
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, Caption);
    }
    QFrame::paintEvent(AEvent);
    if (OnPaint) {
        QPainter p(this);
        OnPaint(this, p);
    }
}
