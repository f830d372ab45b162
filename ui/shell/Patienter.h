#pragma once
// The simple wait window: a borderless picture with the text on a band below it, shown while a
// procedure runs on the main thread, without skin nor progress. Application-modal while shown.

#include "foundation/rtl/String.h"

#include <QWidget>
#include <functional>

class QLabel;
class TGraphicPanel;

class TPatienter : public QWidget {
public:
    explicit TPatienter(const QString& ATexte, QWidget* AParent = nullptr);

    QLabel* Image1() const { return FImage; }
    TGraphicPanel* Texte() const { return FTexte; }

private:
    QLabel* FImage;
    TGraphicPanel* FTexte;
};

// Shows a TPatienter with the text while the procedure runs; the window goes in every case,
// what the procedure raises passes on.
void PatienterSimple(const String& ATexte, const std::function<void()>& AProcedure);
