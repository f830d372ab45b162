#pragma once
// Pictures on the clipboard and the captures the main window offers (a picture of the window
// for the user to join to a message to the support).

#include <QImage>
#include <QRect>

class QWidget;

class TVqClipboard {
public:
    TVqClipboard() = delete;

    // The clipboard's picture; a null image when it holds none (text only, for instance).
    static QImage CreateGraphicFromClipboard();
    // False for a null image.
    static bool CopyGraphicToClipboard(const QImage& AGraphic);
    // The screen area on the clipboard; an empty rectangle: the whole desktop, every screen.
    static bool CaptureEcran(QRect ARect);
    // The window of AForm as it draws itself, at its size, on the clipboard; False without one.
    static bool CaptureEcranForm(QWidget* AForm);
};
