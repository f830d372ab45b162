#pragma once
// The endless gauge: a row of squares (or of copies of a picture) that crosses the gauge from
// left to right and re-enters from the left, telling that work goes on without saying how much.
// Stopped, nothing moves; started, a timer of the main thread moves the squares one pixel every
// 10 ms. The operation the gauge waits for runs on the main thread too, so the squares move
// whenever the wait window lets the pending events through; a thread of its own would only
// paint, which a widget may not do from outside the main thread.

#include "foundation/text/TypesAffichage.h"

#include <QImage>
#include <QWidget>

class QTimer;

class TVqGaugeInfinie : public QWidget {
public:
    static constexpr int IntervalleAnimation = 10;

    explicit TVqGaugeInfinie(QWidget* AParent = nullptr);

    // Started while visible, stopped while hidden.
    bool StartAuto = false;
    TColor Couleur() const { return FCouleur; }
    void SetCouleur(TColor AValeur);
    TColor CouleurFond = 0xFFFFFF;
    int NbImage() const { return FNbImage; }
    void SetNbImage(int AValeur);
    bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
    void SetChangeCouleurPicture(bool AValeur);
    TColor CouleurTransparente = 0xFF00FF;
    // The picture copied NbImage times; empty (the default when the program has none): squares.
    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& AImage);

    void Demarrer();
    void Arreter();
    bool EnMarche() const;
    // One step of the animation, as the timer runs it.
    void DessinerEtape();
    // The x of the first square, negative while the row enters.
    int Position() const { return FPosition; }
    int LargeurCarre() const { return FLargeurCarre; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    int PositionDepart() const;
    void ConstruireBande();
    void RecolorerImage();

    QTimer* FAnimation;
    TColor FCouleur = 255;
    int FNbImage = 3;
    bool FChangeCouleurPicture = false;
    QImage FPicture;
    QImage FBande;
    int FPosition = 2;
    int FLargeurCarre = 0;
    int FHauteurCarre = 0;
};
