#pragma once
// What a list draws its cells on: a canvas with a brush, a pen and a font, that fills, frames,
// writes text and draws pictures. On screen it is a QPainter; the export of a list as text
// swaps in a canvas that draws nothing and records, per cell, the texts written and the last
// picture drawn (TCanvasExportCSV).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <initializer_list>

class QPainter;

class TCanevasListe {
public:
    virtual ~TCanevasListe() = default;

    QColor CouleurPinceau = Qt::white;
    bool PinceauVide = false;
    QColor CouleurStylo = Qt::black;
    int LargeurStylo = 1;
    QFont Police;
    QColor CouleurPolice = Qt::black;

    // With the brush (nothing with a clear brush).
    virtual void FillRect(const QRect& ARect) = 0;
    // The outline in the pen's colour.
    virtual void FrameRect(const QRect& ARect) = 0;
    virtual void Ligne(QPoint ADe, QPoint AA) = 0;
    virtual void Polyligne(std::initializer_list<QPoint> APoints) = 0;
    virtual void TextOut(int AX, int AY, const QString& ATexte) = 0;
    // AFormat: Qt alignment and text flags; one line unless word wrap is asked.
    virtual void TextRect(const QRect& ARect, const QString& ATexte, int AFormat) = 0;
    virtual void Draw(int AX, int AY, const QImage& AGraphic) = 0;
    // Whether some of the rectangle is to be painted (within the clip).
    virtual bool RectVisible(const QRect& ARect) const = 0;
    virtual int LargeurTexte(const QString& ATexte) const;
    virtual int HauteurTexte(const QString& ATexte) const;
};

// The screen's canvas: over a QPainter (not owned).
class TCanevasQPainter : public TCanevasListe {
public:
    // AClip: the region to paint (empty: everything).
    TCanevasQPainter(QPainter& APainter, const QRect& AClip);
    void FillRect(const QRect& ARect) override;
    void FrameRect(const QRect& ARect) override;
    void Ligne(QPoint ADe, QPoint AA) override;
    void Polyligne(std::initializer_list<QPoint> APoints) override;
    void TextOut(int AX, int AY, const QString& ATexte) override;
    void TextRect(const QRect& ARect, const QString& ATexte, int AFormat) override;
    void Draw(int AX, int AY, const QImage& AGraphic) override;
    bool RectVisible(const QRect& ARect) const override;

private:
    void Stylo();
    QPainter& FPainter;
    QRect FClip;
};

// Draws nothing; keeps the texts written into the current cell (joined by one space) and the
// last picture drawn there.
class TCanvasExportCSV : public TCanevasListe {
public:
    void FillRect(const QRect&) override {}
    void FrameRect(const QRect&) override {}
    void Ligne(QPoint, QPoint) override {}
    void Polyligne(std::initializer_list<QPoint>) override {}
    void TextOut(int, int, const QString& ATexte) override { AjouterTexte(ATexte); }
    void TextRect(const QRect&, const QString& ATexte, int) override { AjouterTexte(ATexte); }
    void Draw(int, int, const QImage& AGraphic) override {
        FGraphic = AGraphic;
        FAvecGraphic = !AGraphic.isNull();
    }
    bool RectVisible(const QRect&) const override { return true; }

    void ViderInfos() {
        FTextes.clear();
        FGraphic = QImage();
        FAvecGraphic = false;
    }
    void AjouterTexte(const QString& ATexte) {
        if (!FTextes.isEmpty()) FTextes += QLatin1Char(' ');
        FTextes += ATexte;
    }
    const QString& GetTexte() const { return FTextes; }
    // The last picture drawn, null when none.
    const QImage* Graphic() const { return FAvecGraphic ? &FGraphic : nullptr; }

private:
    QString FTextes;
    QImage FGraphic;
    bool FAvecGraphic = false;
};

// Fills the rectangle with the brush, then writes the text on one line, without prefix
// processing, in the rectangle narrowed by the horizontal margin on both sides and the top
// margin at the top. The list passes margins 3 and 2, left aligned.
void DessinerTexteCellule(TCanevasListe& ACanvas, const QRect& ARect, int AMargeH, int AFormat, const QString& ATexte,
                          int AMargeHaut);
