#pragma once
// The modal window "Administration des utilisateurs": the tab and display bar across the top,
// one tab holding three displays (the groups and their rights, the groups and their users, the
// summary of the users a school base still refers to), the active display's frame under it,
// created when the display is chosen and destroyed when another is, and "Fermer". A display is
// not changed while an in-place entry runs (the entry is ended, taken); a frame that cannot be
// built leaves the window empty but open.

#include "ui/administration/FrameBaseUtilisateur.h"
#include "ui/formes/VqFormArrondie.h"

#include <functional>
#include <memory>

class TAffichage;
class TGroupeDeTravail;
class TObjetAffichage;
class TOnglet;
class TVqControleOngletsEtAffichages;
class TVqFlatBoutonImage;
class TVqbsSkinButton;
class TVqSkinPanelArrondi;

class TFicheBaseUtilisateur : public TVqSkinFormArrondie {
public:
    // ARecapitulatif builds the third display's frame; none: that display is not offered (no
    // base loaded, or a base without copies of users).
    using TCreationRecapitulatif = std::function<QWidget*(QWidget* AParent)>;

    TFicheBaseUtilisateur(QWidget* AOwner, const TContexteAdministrationUtilisateurs& AContexte,
                          TCreationRecapitulatif ARecapitulatif = {});
    ~TFicheBaseUtilisateur() override;

    static constexpr int NombreAffichages = 3;
    // As a click on the display's button: false when refused (an in-place entry runs), hidden,
    // or when its frame could not be built.
    bool ActiverAffichage(int AIndice);
    int AffichageActif() const { return FActif; }
    QWidget* FrameActive() const { return FFrame; }
    // The bar's button of that display; null while the display is not offered.
    TVqFlatBoutonImage* BoutonAffichage(int AIndice) const;
    TVqControleOngletsEtAffichages* ControleOnglets() const { return FControleOnglets; }
    TVqbsSkinButton* BtnFermer() const { return FBtnFermer; }
    // The active frame refreshed.
    void Actualiser();
    int ShowModal();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void ActualiserAffichages();
    void AffichageActive(TObjetAffichage* AAffichage);
    void Disposer();

    TContexteAdministrationUtilisateurs FContexte;
    TCreationRecapitulatif FRecapitulatif;
    std::unique_ptr<TGroupeDeTravail> FGroupeDeTravail;
    TOnglet* FOnglet;
    TAffichage* FAffichages[NombreAffichages];
    TVqControleOngletsEtAffichages* FControleOnglets;
    QWidget* FPanelContainer;
    TVqSkinPanelArrondi* FPanelArrondi;
    TVqbsSkinButton* FBtnFermer;
    QWidget* FFrame = nullptr;
    int FActif = -1;
    int FModalResult = 0;
};

// Opens the window modal; false when something raised.
bool OuvrirAdministrationUtilisateurs(const TContexteAdministrationUtilisateurs& AContexte,
                                      TFicheBaseUtilisateur::TCreationRecapitulatif ARecapitulatif = {});
