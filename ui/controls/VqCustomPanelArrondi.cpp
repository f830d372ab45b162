#include "ui/controls/VqCustomPanelArrondi.h"

#include "ui/controls/VqbsSkinData.h"

#include <QPainter>

TVqCustomPanelArrondi::TVqCustomPanelArrondi(QWidget* AOwner) : QWidget(AOwner), TAvecArrondi(this) {
    const TVqbsSkinData& skin = TVqbsSkinData::Standard();
    setFont(skin.Objet(QStringLiteral("charte")).Police(QStringLiteral("police")));
    FArrondi.SetLargeurBordure(uint32_t(skin.Objet(QStringLiteral("arrondi")).Entier(QStringLiteral("bordurePanneau"))));
    FArrondi.SetParentRayonCourbure(true);
    FArrondi.SetParentCoinsArrondis(true);
    FArrondi.SetMAJRegion(true);
}

void TVqCustomPanelArrondi::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    if (autoFillBackground()) peintre.fillRect(rect(), palette().window());
    FArrondi.AppliquerArrondis(true, peintre, FRegion, rect(), true);
}

void TVqCustomPanelArrondi::resizeEvent(QResizeEvent* AEvent) {
    FArrondi.AppliquerMasque(rect());
    QWidget::resizeEvent(AEvent);
}
