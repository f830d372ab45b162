#include "ui/impression/FormeModale.h"

#include <QCloseEvent>
#include <QEventLoop>

TFormeArrondieModale::TFormeArrondieModale(QWidget* AOwner) : TVqSkinFormArrondie(AOwner) {}

int TFormeArrondieModale::ShowModal() {
    FModalResult = cResultatAucun;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop boucle;
    FBoucle = &boucle;
    if (FModalResult == cResultatAucun && isVisible()) boucle.exec();
    FBoucle = nullptr;
    if (isVisible()) {
        Fermeture();
        hide();
    }
    return FModalResult;
}

void TFormeArrondieModale::SetModalResult(int AValue) {
    FModalResult = AValue;
    if (AValue == cResultatAucun) return;
    Fermeture();
    hide();
    if (FBoucle) FBoucle->quit();
}

void TFormeArrondieModale::closeEvent(QCloseEvent* AEvent) {
    // Escape and the band's close button cancel.
    AEvent->ignore();
    SetModalResult(FModalResult == cResultatAucun ? cResultatAnnuler : FModalResult);
}
