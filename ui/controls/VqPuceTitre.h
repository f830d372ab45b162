#pragma once
// A section title inside a window: a small picture (the bullet), the title next to it and a
// line from the end of the text to the control's edge, all on the text's base line; mirrored
// when reading right to left. The skinned one takes the bullet from the skin's element "puce"
// (a filled circle without one) and its colours and font from the skin.

#include "foundation/text/TypesAffichage.h"
#include "ui/controls/Skinnable.h"

#include <QImage>
#include <QWidget>

class TVqCustomPuceTitre : public QWidget {
public:
    explicit TVqCustomPuceTitre(QWidget* AParent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    // The height follows the bullet, the text and the second picture (+ 3).
    bool VertAutoSize() const { return FVertAutoSize; }
    void SetVertAutoSize(bool AValeur);
    TColor CouleurTrait() const { return FCouleurTrait; }
    void SetCouleurTrait(TColor ACouleur);
    int LargeurTrait() const { return FLargeurTrait; }
    void SetLargeurTrait(int ALargeur);
    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& AImage);
    // Drawn after the text (none by default).
    void SetSecondeImage(const QImage& AImage);
    TColor Color() const { return FColor; }
    void SetColor(TColor ACouleur);
    // Drawn over its parent's background instead of its colour.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur);

    virtual int LargeurPuce() const;
    virtual int HauteurPuce() const;
    virtual QImage GraphiquePuce() const;

    // Where each part goes for the current size (exposed for the tests and the gallery).
    struct TDisposition {
        QRect Puce, Texte, SecondeImage, Trait;
    };
    TDisposition Disposer() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    bool DroiteAGauche() const { return layoutDirection() == Qt::RightToLeft; }
    void AjusterHauteur();

    QImage FPicture;
    QImage FSecondeImage;
    TColor FCouleurTrait;
    TColor FColor = 0xFFFFFF;

private:
    QString FCaption;
    bool FVertAutoSize = true;
    bool FTransparent = false;
    int FLargeurTrait = 1;
};

class TVqPuceTitre : public TVqCustomPuceTitre {
public:
    using TVqCustomPuceTitre::TVqCustomPuceTitre;
};

class TVqSkinPuceTitre : public TVqCustomPuceTitre, public TAvecSkinnable<TVqCustomSkinnable> {
public:
    explicit TVqSkinPuceTitre(QWidget* AParent = nullptr);
    int LargeurPuce() const override;
    int HauteurPuce() const override;
    QImage GraphiquePuce() const override;

protected:
    bool event(QEvent* AEvent) override;

private:
    void AppliquerSkin(TVqbsSkinData* ASkin);
    QImage FImageElement;
};
