#pragma once
// The flat image button: a light control drawn from a strip of six pictures side by side
// (normal, disabled, pressed, down, hot, down and hot), with an optional caption over it.
// Buttons of one group number behave as speed buttons: one of them stays down (or none, with
// AllowAllUp). The list control, the bars and many dialogs use it for their small icon buttons.

#include "foundation/text/TypesAffichage.h"
#include "ui/controls/VqGraphicType.h"

#include <QImage>
#include <QWidget>

#include <functional>

class TVqFlatBoutonImage : public QWidget {
public:
    explicit TVqFlatBoutonImage(QWidget* AParent = nullptr);

    // The strip (null image: none); the button takes one frame's size. With Transparent the
    // strip's TransparentColor pixels let the parent show through; a PNG keeps its own alpha.
    void SetImage(const QImage& AGraphic, TClasseGraphique AClasse = TClasseGraphique::VqPngImage);
    void SetImageParNomRessource(const QString& ANom);
    void SetImageBitmapParNomRessource(const QString& ANom);
    // The strip set again from itself (after a change of Transparent or TransparentColor).
    void RechargerImage();
    const QImage& Image() const { return FImage; }
    // The frame shown for the state: 1 disabled; down 5 when hot, else 3; pressed 2; hot 4; 0.
    int NumeroImage() const;
    // The picture shown (the current frame with the caption), rebuilt when needed.
    const QImage& ImageAffichee();

    bool EstEnfonce() const { return FEnfonce; }
    bool EstSurvole() const { return FSurvole; }
    bool EstPresse() const { return FPresse; }
    void SetDown(bool ADown);

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValue);
    TColor TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(TColor AValue);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int AValue) { FGroupIndex = AValue; }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool AValue);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& AValue);

    std::function<void()> OnClick;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

    // The click of the button (as the mouse gives it): the group's rule, then OnClick.
    void Click();

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void Reconstruire();
    void SignalerGroupe();
    // Another button of the group was pressed.
    void BoutonPresse(const TVqFlatBoutonImage& AEmetteur);

    QImage FImage;        // the strip
    QImage FImageEtat;    // the current frame with its caption; null when to rebuild
    bool FTransparent = true;
    TColor FTransparentColor;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    QString FCaption;
    bool FInactif = false;
    bool FPresse = false;
    bool FEnfonce = false;
    bool FSurvole = false;
    bool FPressionIci = false;
};
