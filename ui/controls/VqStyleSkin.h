#pragma once
// The style of the skinned controls: the standard parts that Qt's widgets ask their style for
// (edit frames, combo boxes, scroll bars, gauges, sliders, menu items) drawn from the skin data
// of the widget (its own, its ancestors', else the standard skin): the element's pictures,
// stretched by their margins, in the skin's current colour set. What the skin does not
// describe is left to the base style.

#include <QProxyStyle>

class QImage;
class QMargins;
class QPainter;
class QRect;

class TVqStyleSkin : public QProxyStyle {
public:
    TVqStyleSkin();
    // One style for every skinned control, made with the application and freed with it. It also
    // draws Qt's own menus that the windows pop up over skinned controls (their context menus):
    // such a menu takes it as it is polished, before its size is measured.
    static TVqStyleSkin* Instance();
    // Gives the widget the skinned style (once).
    static void Appliquer(QWidget* AWidget);

    void drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                       const QWidget* AWidget) const override;
    void drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APainter,
                     const QWidget* AWidget) const override;
    void drawComplexControl(ComplexControl AControl, const QStyleOptionComplex* AOption, QPainter* APainter,
                            const QWidget* AWidget) const override;
    QRect subControlRect(ComplexControl AControl, const QStyleOptionComplex* AOption, SubControl ASub,
                         const QWidget* AWidget) const override;
    int pixelMetric(PixelMetric AMetric, const QStyleOption* AOption, const QWidget* AWidget) const override;
    QSize sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ASize,
                           const QWidget* AWidget) const override;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
};

// The part ASource of the picture drawn over ACible: its margins kept, the middle and the
// edges stretched.
void DessinerEtire(QPainter& APainter, const QRect& ACible, const QImage& AImage, const QRect& ASource,
                   const QMargins& AMarges);
