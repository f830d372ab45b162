#pragma once
// The galleries' tests draw in the font scripts/screenshots gives them (Liberation Sans, the
// metrics of the Arial the library asks for), so that what they check of the captions is what a
// person sees in the pictures; the application's font is given back after.

#include "ui/galerie/Galerie.h"

#include <QApplication>
#include <QFont>

class TPoliceGalerieEssai {
public:
    TPoliceGalerieEssai() : FAvant(QApplication::font()) { PoliceGalerie(QStringLiteral("Liberation Sans")); }
    ~TPoliceGalerieEssai() {
        QFont::removeSubstitutions(QStringLiteral("Arial"));
        QApplication::setFont(FAvant);
    }
    TPoliceGalerieEssai(const TPoliceGalerieEssai&) = delete;
    TPoliceGalerieEssai& operator=(const TPoliceGalerieEssai&) = delete;

private:
    QFont FAvant;
};
