#pragma once
// The re-open menus of the bases opened recently: every re-open sub-menu and pop-up menu of the
// main window filled from the server's list of recent bases (the most recent first), an item per
// base shown whose file still exists (a missing one keeps its place, hidden), a separator, and
// "Paramétrage..." which opens the dialog choosing how many bases the menus show.

#include "foundation/rtl/String.h"
#include "ui/formes/VqFormArrondie.h"

#include <functional>
#include <vector>

class QAction;
class QMenu;
class TVqbsSkinButton;
class TVqbsSkinComboBox;
struct IGestionDernieresBasesOuvertes;

class TGestionMenuDernieresBasesOuvertes {
public:
    // AOnClickReouvrir receives the full file name of the base of the item clicked.
    TGestionMenuDernieresBasesOuvertes(IGestionDernieresBasesOuvertes* AGestion, std::vector<QMenu*> AMenusContextuels,
                                       std::vector<QMenu*> AMenusReouvrir,
                                       std::function<void(const String&)> AOnClickReouvrir);
    ~TGestionMenuDernieresBasesOuvertes();

    void ActualiserMenus();
    // The base of an item: base number (its data) of the list.
    String GetBaseDuMenuReouvrir(const QAction* AMenu) const;
    // "Paramétrage...": the dialog shown; on OK the number given to the list.
    void Parametrer();

private:
    IGestionDernieresBasesOuvertes* FGestion;
    std::vector<QMenu*> FMenusContextuels;
    std::vector<QMenu*> FMenusReouvrir;
    std::function<void(const String&)> FOnClickReouvrir;
};

// How many of the bases remembered the menus show.
class TFicheNombreBases : public TVqSkinFormArrondie {
    TLX_CLASS(TFicheNombreBases, TVqSkinFormArrondie)
public:
    TFicheNombreBases(int ANombre, int AMaximum, QWidget* AOwner = nullptr);
    int Nombre() const { return FNombre; }
    int ShowModal();
    void Choisir(int ANombre);
    TVqbsSkinComboBox* ComboNombreBases() const { return FCombo; }
    TVqbsSkinButton* BtnValider() const { return FBtnValider; }
    TVqbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

private:
    void SuivreSelection();
    int FNombre;
    int FResultat = 0;
    TVqbsSkinComboBox* FCombo = nullptr;
    TVqbsSkinButton* FBtnAnnuler = nullptr;
    TVqbsSkinButton* FBtnValider = nullptr;
};
// The dialog while it shows; null otherwise.
TFicheNombreBases* FicheNombreBasesOuverte();
