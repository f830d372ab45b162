#pragma once
// The small "Cumul par : " frame of a list: the grouping shown and a button whose menu offers the
// others; choosing a different one tells the owner (IOptionTriCategorie).

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class TVqFlatBoutonImage;
class TVqPopupMenu;

// Told of the position of the grouping the user picked.
struct IOptionTriCategorie {
    virtual ~IOptionTriCategorie() = default;
    virtual void ChoisirOptionTri(int AOption) = 0;
};

class TFrameOptionsTri : public QWidget {
public:
    TFrameOptionsTri(IOptionTriCategorie* AProprietaire, QWidget* AParent);

    // The menu's entries, the one at APosition shown.
    void RemplirMenu(const std::vector<QString>& ALibelles, int APosition);
    // The entry at that position chosen as by a click in the menu.
    void MenuTriClick(int APosition);
    void imgBtnPopupTriClick();

    QLabel* LabelPar() const { return FLabelPar; }
    QLabel* LabelTri() const { return FLabelTri; }
    TVqPopupMenu* PopupTri() const { return FPopupTri; }
    TVqFlatBoutonImage* Bouton() const { return FBouton; }

private:
    IOptionTriCategorie* FProprietaire;
    TVqFlatBoutonImage* FBouton;
    QLabel* FLabelPar;
    QLabel* FLabelTri;
    TVqPopupMenu* FPopupTri;
};
