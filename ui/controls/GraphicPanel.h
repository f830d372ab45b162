#pragma once
// A plain panel whose owner paints on it: its colour, its centred caption in its font, then
// OnPaint with a painter on the panel.

#include "foundation/text/TypesAffichage.h"

#include <QFrame>
#include <QString>
#include <functional>

class QPainter;

class TGraphicPanel : public QFrame {
public:
    explicit TGraphicPanel(QWidget* AParent = nullptr);

    TColor Color = 0xFFFFFF;
    TColor FontColor = 0;
    QString Caption;
    std::function<void(TGraphicPanel*, QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
};
