#include "ui/echanges/FicheModaleEchange.h"

#include <QEventLoop>

TLX_CLASS_IMPL(TFicheModaleEchange)

TFicheModaleEchange::TFicheModaleEchange(QWidget* AOwner) : TVqSkinFormArrondie(AOwner) {}

int TFicheModaleEchange::ShowModal() {
    FModalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop boucle;
    while (FModalResult == 0 && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    hide();
    if (FModalResult == 0) FModalResult = cModalAnnuler;
    return FModalResult;
}

void TFicheModaleEchange::Terminer(int AResultat) {
    FModalResult = AResultat;
    close();
}
