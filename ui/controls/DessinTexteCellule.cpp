#include "ui/controls/DessinTexteCellule.h"

#include "ui/controls/CanevasListe.h"
#include "ui/controls/CouleursQt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace {

// Right and bottom one past the last pixel, as the cells' rectangles are given.
int DroiteCellule(const QRect& R) { return R.x() + R.width(); }
int BasCellule(const QRect& R) { return R.y() + R.height(); }

} // namespace

int DrapeauxQt(uint16_t AFormat) {
    int drapeaux = 0;
    drapeaux |= (AFormat & DT_CENTER) ? Qt::AlignHCenter : (AFormat & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    const bool uneLigne = AFormat & DT_SINGLELINE;
    if (uneLigne && (AFormat & DT_VCENTER))
        drapeaux |= Qt::AlignVCenter;
    else if (uneLigne && (AFormat & DT_BOTTOM))
        drapeaux |= Qt::AlignBottom;
    else
        drapeaux |= Qt::AlignTop;
    if (AFormat & DT_WORDBREAK) drapeaux |= Qt::TextWordWrap;
    if (uneLigne) drapeaux |= Qt::TextSingleLine;
    if (!(AFormat & DT_NOPREFIX)) drapeaux |= Qt::TextShowMnemonic;
    return drapeaux;
}

QFont CreerPoliceOrientee(const QFont& AFont, int) {
    QFont police(AFont);
    police.setWeight(AFont.bold() ? QFont::Bold : QFont::Normal);
    return police;
}

void DessinerTexteOriente(QPainter& ACanvas, const QRect& ARect, int ADecalageGauche, int ADecalageBas, int AAngle,
                          const QString& ATexte) {
    ACanvas.save();
    ACanvas.setClipRect(ARect, Qt::IntersectClip);
    ACanvas.setBackgroundMode(Qt::TransparentMode);
    ACanvas.setFont(CreerPoliceOrientee(ACanvas.font(), AAngle));
    ACanvas.translate(ARect.x() + ADecalageGauche, BasCellule(ARect) - ADecalageBas);
    ACanvas.rotate(-AAngle);
    // The text's top at the starting point, as the system draws a turned text.
    ACanvas.drawText(QPoint(0, ACanvas.fontMetrics().ascent()), ATexte.left(255));
    ACanvas.restore();
}

QRect DessinerTexteFormate(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, uint16_t AFormat) {
    QRect rect = ARect;
    uint16_t format = AFormat;
    if ((format & DT_CENTER) && ARect.width() + 1 < ACanvas.fontMetrics().horizontalAdvance(ATexte) + 4) {
        // Too long for its cell: from the left with a margin of 3, cut at the right.
        rect.adjust(3, 0, -3, 0);
        if (!(format & DT_WORDBREAK)) format &= uint16_t(~DT_CENTER);
    }
    if (!(format & DT_WORDBREAK)) format |= DT_SINGLELINE;
    format |= DT_NOPREFIX;
    const Qt::BGMode mode = ACanvas.backgroundMode();
    ACanvas.setBackgroundMode(Qt::TransparentMode);
    ACanvas.save();
    ACanvas.setClipRect(rect, Qt::IntersectClip);
    ACanvas.drawText(rect, DrapeauxQt(format), ATexte);
    ACanvas.restore();
    ACanvas.setBackgroundMode(mode);
    return rect;
}

void DessinerTexteCellule(QPainter& ACanvas, const QRect& ARect, int AMargeH, int AMargeV, const QString& ATexte,
                          uint16_t AFormat) {
    ACanvas.fillRect(ARect, ACanvas.brush());
    DessinerTexteFormate(ACanvas, ARect.adjusted(AMargeH, AMargeV, -AMargeH, 0), ATexte, AFormat);
}

QRect DessinerTexteMultiLigneCentre(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, bool AActif) {
    ACanvas.fillRect(ARect, ACanvas.brush());
    if (ATexte.isEmpty()) return ARect;
    const int drapeaux = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop;
    const QRect mesure = ACanvas.fontMetrics().boundingRect(QRect(ARect.x(), ARect.y(), ARect.width(), 1 << 20), drapeaux, ATexte);
    QRect rect = ARect;
    const int a = AActif ? 1 : 0;
    const int d = ARect.width() - mesure.width() - 4;
    if (d > 0) rect.adjust((d - a) / 2, 0, -((d - a) / 2), 0);
    const int v = ARect.height() - mesure.height();
    if (v > 0) rect.adjust(0, (v - a) / 2, 0, -((v - a) / 2));
    const Qt::BGMode mode = ACanvas.backgroundMode();
    const QPen crayon = ACanvas.pen();
    ACanvas.setBackgroundMode(Qt::TransparentMode);
    if (AActif) {
        ACanvas.drawText(rect, drapeaux, ATexte);
    } else {
        const QPalette palette = QApplication::palette();
        ACanvas.setPen(palette.color(QPalette::Light));
        ACanvas.drawText(rect.translated(1, 1), drapeaux, ATexte);
        ACanvas.setPen(palette.color(QPalette::Dark));
        ACanvas.drawText(rect, drapeaux, ATexte);
        ACanvas.setPen(crayon);
    }
    ACanvas.setBackgroundMode(mode);
    return rect;
}

void DessinerHachuresAlternees(QPainter& ACanvas, const QRect& ARect, int APas, TColor ACouleurA, TColor ACouleurB) {
    if (APas <= 0) return;
    const int gauche = ARect.x(), haut = ARect.y(), droite = DroiteCellule(ARect), bas = BasCellule(ARect);
    const int h = bas - haut;
    QPen crayon = ACanvas.pen();
    for (int d = gauche; d < droite + h; d += APas) {
        const QPoint debut = d <= droite ? QPoint(d - 1, haut) : QPoint(droite - 1, haut + d - droite);
        const QPoint fin = d <= gauche + h ? QPoint(gauche - 1, haut + d - gauche) : QPoint(d - 1 - h, bas);
        ACanvas.setPen(crayon);
        ACanvas.drawLine(debut, fin);
        crayon.setColor(DepuisQColor(crayon.color()) == ACouleurA ? VersQColor(ACouleurB) : VersQColor(ACouleurA));
    }
    ACanvas.setPen(crayon);
}

// --- on a list's canvas

QRect DessinerTexteFormate(TCanevasListe& ACanvas, const QRect& ARect, const QString& ATexte, uint16_t AFormat) {
    QRect rect = ARect;
    uint16_t format = AFormat;
    if ((format & DT_CENTER) && ARect.width() + 1 < ACanvas.LargeurTexte(ATexte) + 4) {
        rect.adjust(3, 0, -3, 0);
        if (!(format & DT_WORDBREAK)) format &= uint16_t(~DT_CENTER);
    }
    if (!(format & DT_WORDBREAK)) format |= DT_SINGLELINE;
    format |= DT_NOPREFIX;
    ACanvas.TextRect(rect, ATexte, DrapeauxQt(format));
    return rect;
}

QRect DessinerTexteMultiLigneCentre(TCanevasListe& ACanvas, const QRect& ARect, const QString& ATexte, bool AActif) {
    ACanvas.FillRect(ARect);
    if (ATexte.isEmpty()) return ARect;
    const int drapeaux = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop;
    const QRect mesure =
        QFontMetrics(ACanvas.Police).boundingRect(QRect(ARect.x(), ARect.y(), ARect.width(), 1 << 20), drapeaux, ATexte);
    QRect rect = ARect;
    const int a = AActif ? 1 : 0;
    const int d = ARect.width() - mesure.width() - 4;
    if (d > 0) rect.adjust((d - a) / 2, 0, -((d - a) / 2), 0);
    const int v = ARect.height() - mesure.height();
    if (v > 0) rect.adjust(0, (v - a) / 2, 0, -((v - a) / 2));
    if (AActif) {
        ACanvas.TextRect(rect, ATexte, drapeaux);
    } else {
        const QColor couleur = ACanvas.CouleurPolice;
        const QPalette palette = QApplication::palette();
        ACanvas.CouleurPolice = palette.color(QPalette::Light);
        ACanvas.TextRect(rect.translated(1, 1), ATexte, drapeaux);
        ACanvas.CouleurPolice = palette.color(QPalette::Dark);
        ACanvas.TextRect(rect, ATexte, drapeaux);
        ACanvas.CouleurPolice = couleur;
    }
    return rect;
}

void DessinerHachuresAlternees(TCanevasListe& ACanvas, const QRect& ARect, int APas, TColor ACouleurA, TColor ACouleurB) {
    if (APas <= 0) return;
    const int gauche = ARect.x(), haut = ARect.y(), droite = DroiteCellule(ARect), bas = BasCellule(ARect);
    const int h = bas - haut;
    for (int d = gauche; d < droite + h; d += APas) {
        const QPoint debut = d <= droite ? QPoint(d - 1, haut) : QPoint(droite - 1, haut + d - droite);
        const QPoint fin = d <= gauche + h ? QPoint(gauche - 1, haut + d - gauche) : QPoint(d - 1 - h, bas);
        ACanvas.Ligne(debut, fin);
        ACanvas.CouleurStylo = DepuisQColor(ACanvas.CouleurStylo) == ACouleurA ? VersQColor(ACouleurB) : VersQColor(ACouleurA);
    }
}
