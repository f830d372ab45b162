#include "ui/shell/PressePapier.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QWidget>

QImage TVqClipboard::CreateGraphicFromClipboard() {
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    if (!donnees || !donnees->hasImage()) return {};
    return qvariant_cast<QImage>(donnees->imageData());
}

bool TVqClipboard::CopyGraphicToClipboard(const QImage& AGraphic) {
    if (AGraphic.isNull()) return false;
    QGuiApplication::clipboard()->setImage(AGraphic);
    return true;
}

bool TVqClipboard::CaptureEcran(QRect ARect) {
    const QList<QScreen*> ecrans = QGuiApplication::screens();
    if (ecrans.isEmpty()) return false;
    if (ARect.width() <= 0 || ARect.height() <= 0) {
        ARect = QRect();
        for (QScreen* e : ecrans) ARect |= e->geometry();
    }
    // Each screen's part of the rectangle, at its place, also at negative coordinates.
    QImage image(ARect.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter peintre(&image);
    for (QScreen* e : ecrans) {
        const QRect partie = e->geometry() & ARect;
        if (partie.isEmpty()) continue;
        const QRect locale = partie.translated(-e->geometry().topLeft());
        const QPixmap copie = e->grabWindow(0, locale.x(), locale.y(), locale.width(), locale.height());
        peintre.drawPixmap(partie.topLeft() - ARect.topLeft(), copie);
    }
    peintre.end();
    return CopyGraphicToClipboard(image);
}

bool TVqClipboard::CaptureEcranForm(QWidget* AForm) {
    QWidget* fenetre = AForm ? AForm->window() : nullptr;
    if (!fenetre) return false;
    return CopyGraphicToClipboard(fenetre->grab().toImage());
}
