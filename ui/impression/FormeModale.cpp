#include "ui/impression/FormeModale.h"

#include "ui/controls/BoucleModale.h"

#include <QCloseEvent>

TFormeArrondieModale::TFormeArrondieModale(QWidget* AOwner) : TVqSkinFormArrondie(AOwner) {}

int TFormeArrondieModale::ShowModal() {
    FModalResult = cResultatAucun;
    setWindowModality(Qt::ApplicationModal);
    show();
    // Hidden without a result (the program's stop hides it), it answers none.
    TBoucleModale boucle(this);
    FBoucle = &boucle;
    if (FModalResult == cResultatAucun) boucle.Executer();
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
    if (FBoucle) FBoucle->Quitter();
}

void TFormeArrondieModale::closeEvent(QCloseEvent* AEvent) {
    // Escape and the band's close button cancel.
    AEvent->ignore();
    SetModalResult(FModalResult == cResultatAucun ? cResultatAnnuler : FModalResult);
}
