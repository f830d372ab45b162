#pragma once
// A panel with rounded corners: its rounded shape is its mask, rebuilt as it is resized; the
// container from which rounded children inherit their radius and corners.

#include "ui/controls/VqCustomArrondi.h"

#include <QWidget>

class TVqCustomPanelArrondi : public QWidget, public TAvecArrondi {
public:
    // The parent's background, the library's font, radius and corners inherited, no border
    // (border width 1 when one is asked for).
    explicit TVqCustomPanelArrondi(QWidget* AOwner = nullptr);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    QRegion FRegion;
};

class TVqPanelArrondi : public TVqCustomPanelArrondi {
public:
    using TVqCustomPanelArrondi::TVqCustomPanelArrondi;
};
