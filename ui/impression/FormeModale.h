#pragma once
// A skinned rounded form shown modally by the print windows: ShowModal runs until a modal
// result is set (OK by the window's own action, cancel by Escape or the band's close button)
// and answers it, or until the form is hidden from outside (the program's stop), answering none
// then. A form only shown (as tests and the gallery show it) hides when the result is set.

#include "ui/formes/VqFormArrondie.h"

class TBoucleModale;

inline constexpr int cResultatAucun = 0, cResultatOK = 1, cResultatAnnuler = 2;

class TFormeArrondieModale : public TVqSkinFormArrondie {
public:
    explicit TFormeArrondieModale(QWidget* AOwner = nullptr);

    int ShowModal();
    int ModalResult() const { return FModalResult; }
    // A result other than none closes the form.
    void SetModalResult(int AValue);

protected:
    void closeEvent(QCloseEvent* AEvent) override;
    // Before the form hides with its result.
    virtual void Fermeture() {}

private:
    int FModalResult = cResultatAucun;
    TBoucleModale* FBoucle = nullptr;
};
