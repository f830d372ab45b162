#pragma once
// The check tree control: a skinned panel that draws the tree of TModeleArbreCoche (check
// boxes, radio buttons, labels, expand buttons, drawn in the skin's colours), toggles a node
// clicked on its box, expands and collapses on the buttons, and reorders siblings that share
// an order list by dragging them or with two arrow buttons.

#include "ui/controls/ArbreCoche.h"
#include "ui/controls/CouleurActive.h"
#include "ui/controls/Skinnable.h"

#include <QAbstractScrollArea>

#include <functional>

class QToolButton;

class TVqSkinTreeControl : public QAbstractScrollArea, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    enum class TZone : uint8_t { Dehors, Bouton, Texte, Case };

    explicit TVqSkinTreeControl(QWidget* AParent = nullptr);

    TModeleArbreCoche& Modele() { return FModele; }
    int Indent() const { return FIndent; }
    void SetIndent(int AValue);
    bool AvecChoixReduction() const { return FModele.AvecChoixReduction; }
    void SetAvecChoixReduction(bool AValue);
    bool AvecGlisserDeplacer() const { return FAvecGlisserDeplacer; }
    void SetAvecGlisserDeplacer(bool AValue);
    bool ToutDeploye = true;
    // Where the tree starts inside the white panel.
    int EcartGauche() const { return FEcartGauche; }
    void SetEcartGauche(int AValue);
    int EcartHaut() const { return FEcartHaut; }
    void SetEcartHaut(int AValue);
    // The control's own colour, around the white panel, and its border's (enabled, disabled):
    // the skin's CouleurMoyen1 once skin data is given.
    TColor Color() const { return FColor; }
    void SetColor(TColor AValue);
    TVqCouleurActive& GetCouleurBordure() { return FCouleurBordure; }
    // Texts wider than the tree scroll it sideways with a bar of its own; without it they are
    // cut, the tree kept at its left.
    bool AvecScrollBarHorizontal() const { return FAvecScrollBarHorizontal; }
    void SetAvecScrollBarHorizontal(bool AValue);
    // The line that shows where a dragged node would go: the skin's darkest colour, or without
    // TraitInsertionSkin (or skin data) CouleurTraitInsertion.
    bool TraitInsertionSkin = true;
    QColor CouleurTraitInsertion;
    int HauteurLigne() const { return FHauteurLigne; }

    TVqSkinDataNoeud* AjouterNoeud(TVqSkinDataNoeud* APere, TypeControlNoeud AType, bool ACoche, const QString& ATexte,
                                   int32_t AIdent, TOrdresNodeTreeControl* AOrdres = nullptr, int32_t AElement = -1,
                                   bool AReductionPossible = true);
    void Vider();
    bool GetCoche(int32_t AIdent) const { return FModele.GetCoche(AIdent); }
    bool GetValide(int32_t AIdent) const { return FModele.GetValide(AIdent); }
    void SetCoche(int32_t AIdent, bool AEtat);
    TVqSkinDataNoeud* NoeudEn(int AX, int AY) const;
    TZone ZoneEn(int AX, int AY) const;
    TVqSkinDataNoeud* Selection() const { return FSelection; }
    void Selectionner(TVqSkinDataNoeud* ANoeud);
    void ToutDeployer();
    void ToutReduire();
    void MonterSelection();
    void DescendreSelection();
    QToolButton* BoutonMonter() const { return FMonter; }
    QToolButton* BoutonDescendre() const { return FDescendre; }
    // The row rectangle of a visible node in the viewport, empty when hidden.
    QRect RectNoeud(const TVqSkinDataNoeud* ANoeud) const;
    // Where a visible node's text is written, in the viewport.
    QRect RectTexteNoeud(const TVqSkinDataNoeud* ANoeud) const { return RectTexte(ANoeud); }
    // The node whose expand button is under the pointer (drawn larger), null when none.
    TVqSkinDataNoeud* BoutonSurvole() const { return FSurvolBouton; }

    std::function<void(TVqSkinTreeControl*)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void keyReleaseEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void MettreAJour();
    void AppliquerSkin(TVqbsSkinData* ASkin);
    int LignesVisibles() const;
    void MettreAJourBoutons();
    void Disposer();
    void PlacerBarre();
    int Decalage(const TVqSkinDataNoeud* ANoeud) const;
    QFont PoliceNoeud(const TVqSkinDataNoeud* ANoeud) const;
    QRect RectTexte(const TVqSkinDataNoeud* ANoeud) const;
    // The pointer over the tree, no drag running: the expand button under it drawn larger, and
    // the hint of a node's text.
    void Survoler(QPoint APoint, QPoint AGlobal);

    QWidget* FConteneurBarre = nullptr; // the vertical bar's, whose place is followed
    TModeleArbreCoche FModele;
    int FIndent = 16;
    int FEcartGauche = 1;
    int FEcartHaut = 0;
    TColor FColor;
    TVqCouleurActive FCouleurBordure;
    int FHauteurLigne = 18;
    bool FAvecGlisserDeplacer = false;
    bool FAvecScrollBarHorizontal = false;
    TVqSkinDataNoeud* FSelection = nullptr;
    TVqSkinDataNoeud* FPresse = nullptr;
    TVqSkinDataNoeud* FGlisse = nullptr;
    TVqSkinDataNoeud* FCible = nullptr;
    TVqSkinDataNoeud* FSurvolBouton = nullptr;
    TVqSkinDataNoeud* FDernierHint = nullptr;
    bool FCibleAvant = true;
    bool FGlissement = false;
    bool FAspectEnfonce = false;
    bool FDoubleClicDeploie = false;
    QPoint FDepart;
    QToolButton* FMonter;
    QToolButton* FDescendre;
};
