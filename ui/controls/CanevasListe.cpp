#include "ui/controls/CanevasListe.h"

#include <QFontMetrics>
#include <QPainter>

int TCanevasListe::LargeurTexte(const QString& ATexte) const { return QFontMetrics(Police).horizontalAdvance(ATexte); }
int TCanevasListe::HauteurTexte(const QString&) const { return QFontMetrics(Police).height(); }

TCanevasQPainter::TCanevasQPainter(QPainter& APainter, const QRect& AClip) : FPainter(APainter), FClip(AClip) {
    Police = APainter.font();
}

void TCanevasQPainter::FillRect(const QRect& ARect) {
    if (!PinceauVide) FPainter.fillRect(ARect, CouleurPinceau);
}

void TCanevasQPainter::Stylo() {
    QPen stylo(CouleurStylo);
    stylo.setWidth(LargeurStylo);
    FPainter.setPen(stylo);
}

void TCanevasQPainter::FrameRect(const QRect& ARect) {
    Stylo();
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawRect(ARect.adjusted(0, 0, -1, -1));
}

void TCanevasQPainter::Ligne(QPoint ADe, QPoint AA) {
    Stylo();
    FPainter.drawLine(ADe, AA);
}

void TCanevasQPainter::Polyligne(std::initializer_list<QPoint> APoints) {
    Stylo();
    FPainter.drawPolyline(APoints.begin(), int(APoints.size()));
}

void TCanevasQPainter::TextOut(int AX, int AY, const QString& ATexte) {
    FPainter.setFont(Police);
    FPainter.setPen(CouleurPolice);
    FPainter.drawText(QPoint(AX, AY + QFontMetrics(Police).ascent()), ATexte);
}

void TCanevasQPainter::TextRect(const QRect& ARect, const QString& ATexte, int AFormat) {
    FPainter.setFont(Police);
    FPainter.setPen(CouleurPolice);
    const int format = (AFormat & Qt::TextWordWrap) ? AFormat : AFormat | Qt::TextSingleLine;
    FPainter.drawText(ARect, format, ATexte);
}

void TCanevasQPainter::Draw(int AX, int AY, const QImage& AGraphic) { FPainter.drawImage(AX, AY, AGraphic); }

bool TCanevasQPainter::RectVisible(const QRect& ARect) const { return FClip.isEmpty() || FClip.intersects(ARect); }

void DessinerTexteCellule(TCanevasListe& ACanvas, const QRect& ARect, int AMargeH, int AFormat, const QString& ATexte,
                          int AMargeHaut) {
    ACanvas.FillRect(ARect);
    const QRect zone = ARect.adjusted(AMargeH, AMargeHaut, -AMargeH, 0);
    ACanvas.TextRect(zone, ATexte, AFormat ? AFormat : int(Qt::AlignLeft | Qt::AlignTop));
}
