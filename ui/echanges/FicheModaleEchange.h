#pragma once
// What the exchange windows share: the rounded skinned form shown modally (its own loop until a
// button gives the result or the window closes); the string conversions come with it.

#include "foundation/rtl/String.h"
#include "ui/controls/ChainesQt.h"
#include "ui/formes/VqFormArrondie.h"

#include <QString>

inline constexpr int cModalOK = 1;
inline constexpr int cModalAnnuler = 2;

class TFicheModaleEchange : public TVqSkinFormArrondie {
    TLX_CLASS(TFicheModaleEchange, TVqSkinFormArrondie)
public:
    explicit TFicheModaleEchange(QWidget* AOwner = nullptr);

    // Shown application-modal until closed; cModalAnnuler when closed without a result.
    int ShowModal();
    int ModalResult() const { return FModalResult; }
    // Closes the window with that result.
    void Terminer(int AResultat);

private:
    int FModalResult = 0;
};
