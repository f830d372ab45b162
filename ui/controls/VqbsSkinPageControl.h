#pragma once
// The library's tabbed page control. In its own mode (VqMode) it draws every tab itself, flat
// with a rounded top-right corner in the skin's colours, draws a rounded border round the page
// area (the active tab drawn over it), and shows its own scroll arrows while the tabs overflow
// a single line. Its pages are TVqbsSkinTabSheet, which keep a border wide enough for the
// rounded corners.

#include "foundation/text/TypesAffichage.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqCustomArrondi.h"

#include <QPainterPath>
#include <QTabBar>
#include <QTabWidget>

#include <map>

class TVqFlatBoutonImage;
class TVqbsSkinPageControl;

// The tab strip of the page control.
class TVqTabBarSkin : public QTabBar {
public:
    explicit TVqTabBarSkin(TVqbsSkinPageControl* APageControl);
    // The tab under the mouse, -1 when none.
    int OngletSurvole() const { return FSurvole; }
    void SetOngletSurvole(int AOnglet);
    // How many tabs lie (partly) beyond the strip's right edge, and before its left one.
    int OngletsCachesADroite() const;
    int OngletsCachesAGauche() const;
    // Scrolls the strip by one tab (forwards or backwards).
    void Defiler(bool AEnAvant);
    // The width every tab takes side by side, the hidden ones included: a window that keeps its
    // whole strip in view whatever tabs its state shows is at least that wide.
    int LargeurTousOnglets() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    QSize tabSizeHint(int AIndex) const override;
    QSize minimumTabSizeHint(int AIndex) const override { return tabSizeHint(AIndex); }
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void tabLayoutChange() override;

private:
    TVqbsSkinPageControl* FPageControl;
    int FSurvole = -1;
    // Each caption's width in the bold font, for the font they were measured in: a layout asks
    // every tab's size many times (about 80 at a window's opening), and measuring a text in a
    // font made for it costs far more than the layout itself.
    mutable QFont FPoliceLargeurs;
    mutable std::map<QString, int> FLargeurs;
};

class TVqbsSkinPageControl : public QTabWidget, public TAvecArrondi, public TAvecSkinnable<TVqBSCustomSkinnable> {
public:
    explicit TVqbsSkinPageControl(QWidget* AParent = nullptr);

    bool VqMode() const { return FVqMode; }
    void SetVqMode(bool AValue);
    int VqRayonCourbure() const { return FVqRayonCourbure; }
    void SetVqRayonCourbure(int AValue);
    // A strip on several lines never shows the scroll arrows (the tabs are made to fit).
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool AValue);
    void SetTabIndex(int AIndex);

    // The tab of index i within a rectangle of that size: its rectangle with a quarter circle
    // of the radius for its top-right corner.
    static QPainterPath FormeOnglet(int ALargeur, int AHauteur, int ARayon);
    // The fill and the text colour of tab i as the strip draws it now.
    TColor CouleurFondOnglet(int AIndex, bool ASurvole) const;
    TColor CouleurTexteOnglet(int AIndex, bool ASurvole) const;
    bool TexteOngletGras(int AIndex, bool ASurvole) const;
    TColor FondOnglets() const { return FFondOnglet; }
    bool AvecSkin() const { return FAvecSkin; }
    // The scroll arrows exist only while they are needed.
    bool FlechesVisibles() const;
    void MettreAJourFleches();
    TVqTabBarSkin* Barre() const { return FBarre; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void tabInserted(int AIndex) override;
    void tabRemoved(int AIndex) override;
    virtual void AppliquerSkin(TVqbsSkinData* ASkin);

private:
    void CreerFleches();
    void CacherFleches();

    TVqTabBarSkin* FBarre = nullptr;
    bool FVqMode = true;
    int FVqRayonCourbure;
    bool FMultiLine = false;
    bool FAvecSkin = false;
    TColor FFondOnglet;
    TColor FFondInactif;
    TColor FFondActif;
    TColor FTexteInactifActif;
    TColor FTexteInactifAutres;
    QWidget* FPanneauFleches = nullptr;
    TVqFlatBoutonImage* FFlecheGauche = nullptr;
    TVqFlatBoutonImage* FFlecheDroite = nullptr;
    QRegion FRegion;
};

// A page of the page control: its background is the page control's (the skin set's lightest
// shade), a border kept at least as wide as the rounded frame needs.
class TVqbsSkinTabSheet : public QWidget {
public:
    explicit TVqbsSkinTabSheet(QWidget* AParent = nullptr);
    int BorderWidth() const { return FBorderWidth; }
    // At least the page control's border width + 0.3 of its radius, rounded.
    void SetBorderWidth(int AValue);
    TVqbsSkinPageControl* PageControl() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    int FBorderWidth = 0;
};
