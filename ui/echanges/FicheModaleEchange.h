#pragma once
// What the exchange windows share: the rounded skinned form shown modally (its own loop until a
// button gives the result or the window closes) and the conversions between the program's
// strings and Qt's.

#include "foundation/rtl/String.h"
#include "ui/formes/VqFormArrondie.h"

#include <QString>

inline QString QTexte(const String& ATexte) {
    return QString::fromUtf16(ATexte.data(), qsizetype(ATexte.size()));
}
inline String STexte(const QString& ATexte) {
    return String(reinterpret_cast<const char16_t*>(ATexte.utf16()), size_t(ATexte.size()));
}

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
