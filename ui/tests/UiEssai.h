#pragma once
// What the window module's tests share.

#include "foundation/graphics/UtilitairesCouleur.h"
#include "ui/controls/Skinnable.h"

#include <QWidget>

inline TColor Rvb(int r, int g, int b) { return TUtilitairesCouleur::SetRGB(uint8_t(r), uint8_t(g), uint8_t(b)); }

// A form that holds skin data, as the library's forms do.
class TFormeEssai : public QWidget, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    TFormeEssai() : TAvecSkinnable(this) {}
};

inline const QString CheminPeauStandard = QStringLiteral(":/tlx/peaux/standard/standard.peau");
